/*
 * Runs a stage from preparation to its end and tells listeners of each change of state. Preparing
 * builds the stage; playing glides the next knife into place, and a tap throws it. The knife then
 * reports its outcome by asking for the next knife, a revive, the end of the run or the finish.
 * Touch stays locked between a throw and the arrival of the next knife.
 */
#include "games/knife/game_manager.h"

#include "games/knife/coin.h"
#include "games/knife/knives.h"
#include "games/knife/screens.h"
#include "games/knife/services.h"
#include "games/knife/shop.h"
#include "games/knife/stage_keeper.h"

namespace tapyard::knife {

void SpndGameManager::OnStart() {
  SetTargetFrameRate(60);
  PrepareGame();
}

void SpndGameManager::SetGameState(GameState state) {
  // The new state is stored before the event, so listeners that ask for it get the new one.
  // Setting the same state again raises nothing.
  if (std::exchange(gameState, state) != state) GameStateChanged->Raise(state);
}

void SpndGameManager::PrepareGame() {
  SetGameState(GameState::Prepare);
  // The picture goes on the template before the stage is built, so knives copied from it
  // afterwards carry it.
  dynamicKnifePrefab->Get<Sprite>().picture = CharacterManager::Instance()->SelectedPicture();
  IsRevived = IsBossState = false;
  float halfKnife = dynamicKnifePrefab->Get<RectCollider>().size.y / 2;
  // Half a knife above the bottom edge of the view: a knife 2 high has its centre 1 above the
  // edge.
  knifePosition = Vec2(Camera::Main()->ViewToWorld({0.5f, 0, 0})) + Vec2(0, halfKnife);
  BuildStage();
  LockTouch();
  Start(EnableTouch(1));
}

void SpndGameManager::PlayingGame() {
  SetGameState(GameState::Playing);
  MoveKnifeToKnifePosition();
}

void SpndGameManager::MoveKnifeToKnifePosition() {
  knifeIsOut_ = false;
  LockTouch();
  // Knives are used from the end of the list: with 7 left this is index 6, and the last knife is
  // index 0. At least one must be left, or at() throws.
  currentDynamicKnifeControl = listDynamicKnifeControl.at(size_t(knifeCount - 1));
  currentDynamicKnifeControl->Owner().SetActive(true);
  currentDynamicKnifeControl->MoveToPosition(knifePosition, knifeDelayTime);
  // The extra hundredth of a second lets the glide end before touch is unlocked.
  Start(EnableTouch(knifeDelayTime + 0.01f));
}

// Only the unlock of the latest lock counts: one that a throw or a newer glide has overtaken is void, so a knife
// in flight is never thrown again and a gliding one not before it is in place.
Routine SpndGameManager::EnableTouch(float delay) {
  int locksBefore = touchLocks_;
  co_yield Seconds(delay);
  // If this began at lock 3 and a throw has since made it 4, touch stays locked.
  if (touchLocks_ == locksBefore) disableTouch = false;
}

void SpndGameManager::LockTouch() {
  disableTouch = true;
  ++touchLocks_;
}

void SpndGameManager::OnFrame() {
  if (CanThrow() && Finger().pressed) Throw();
}

void SpndGameManager::Throw() {
  SoundManager::Play(&SoundManager::throwKnife);
  LockTouch();
  knifeIsOut_ = true;
  // Counted down before the flight, so a knife that sticks can tell from a count of 0 that it was
  // the last.
  --knifeCount;
  currentDynamicKnifeControl->MoveUp(knifeUpSpeed);
  ShowKnifeCount();
}

void SpndGameManager::ShowKnifeCount() const {
  SpndUIManager::Instance()->UpdateKnifesImg(knifeCount, knifeDisableColor, knifeEnableColor);
}

void SpndGameManager::Revive() {
  if (gameState == GameState::Playing) SetGameState(GameState::Revive);
}

void SpndGameManager::SetContinueGame() {
  IsRevived = true;
  // Gives back the missed knife: 3 become 2 at the throw and 3 again here, so the same index is
  // played once more.
  knifeCount += knifeIsOut_;
  ShowKnifeCount();
  PlayingGame();
}

void SpndGameManager::GameOver() {
  SetGameState(GameState::GameOver);
  *IsRestart = true;
  StateManager::Instance()->ResetState();
}

void SpndGameManager::FinishState() {
  SetGameState(GameState::FinishState);
  *IsRestart = true;
  StoreProgress();
  SoundManager::Play(IsBossState ? &SoundManager::bossExplode : &SoundManager::finishState);
}

// A reward that arrives after a restart is credited without the show.
void SpndGameManager::CreateCoinsForReward(int coinNumber, float delay) {
  if (gameState != GameState::GameOver) return CoinManager::Instance()->AddCoins(coinNumber);
  // Owed from before the wait, so leaving during the delay still pays the full sum.
  unpaidCoins_ += coinNumber;
  SpndUIManager::Instance()->DisableGameOverUI();
  Start(PayRewardCoins(coinNumber, delay));
}

Routine SpndGameManager::PayRewardCoins(int coinNumber, float delay) {
  co_yield Seconds(delay);
  Vec3 left = Camera::Main()->ViewToWorld({0.4f, 0, 0}), right = Camera::Main()->ViewToWorld({0.9f, 0, 0});
  for (int paid = 0; paid < coinNumber; ++paid) {
    ReseedRandom(TickCount());
    Copy(coinPrefab, {RandomReal(left.x, right.x), left.y, 0}).Get<CoinController>().PlayRewardCoinsEffect();
    CoinManager::Instance()->AddCoins(1);
    // No wait lies between the credit and this line, so a coin is neither paid twice nor lost. If
    // 20 were promised and 8 paid, OnDestroy credits 12.
    --unpaidCoins_;
    co_yield NextFrame;
  }
}

// Leaving the scene, or quitting, must not cost the player coins that were still to come.
void SpndGameManager::OnDestroy() {
  if (unpaidCoins_ > 0) CoinManager::Instance()->AddCoins(unpaidCoins_);
}

Picture SpndGameManager::LoadedScrenshot() const { return ShareManager::Instance()->LoadScreenshot(); }

Routine SpndGameManager::LoadingScene(std::string sceneName, float delay) {
  co_yield Seconds(delay);
  tapyard::LoadScene(sceneName);
}

void SpndGameManager::PlayPooled(std::vector<Ref<Object>>& pool, const Template& prefab, Vec2 point) {
  // PlayOnce switches an effect off when it ends, which makes it free for reuse here. The pool
  // grows only when all its effects are still playing.
  auto idle = std::find_if(pool.begin(), pool.end(), [](const Ref<Object>& effect) { return !effect->IsActive(); });
  Object& effect = idle != pool.end() ? **idle : *pool.emplace_back(Copy(prefab));
  Start(PlayOnce(effect.At({point, 0}).Turned(180, 0, 0)));
}

void SpndGameManager::PlayBossExplodeParticle(Vec2 point) {
  Start(PlayOnce(Copy(bossExplodeParticlePrefab, {point, 0})));
}

Routine PlayOnce(Ref<Object> effect) {
  effect->SetActive(true);
  effect->Get<Particles>().Play();
  float lifetime = effect->Get<Particles>().Lifetime();
  co_yield Seconds(lifetime);
  effect->SetActive(false);
}

}  // namespace tapyard::knife
