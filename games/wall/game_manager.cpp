/*
 * Runs the play scene from its set-up to game over. OnStart skins and copies the layouts and fills
 * the pools, and PlayingGame then starts the music, the pace and the sky and lays the first
 * layout. State changes go through SetGameState, whose event drives listeners such as the cube.
 * Tiles, walls, coins and bursts are switched on and off rather than made anew, and
 * previousWallHoleIndex tells which layout is current.
 */
#include "games/wall/game_manager.h"

#include "games/wall/characters.h"
#include "games/wall/score_keeper.h"
#include "games/wall/services.h"
#include "games/wall/walls.h"

namespace tapyard::wall {
namespace {

// Coins beyond this many are not placed, because TakeFrom finds none idle and PlaceCoins goes on.
constexpr int kPoolSize = 10;
constexpr float kMusicDelay = 0.5f;

// Switches the first idle object of a pool on at that place. A pool that is all in use gives none.
Object* TakeFrom(const std::vector<Ref<Object>>& pool, Vec3 position) {
  for (const Ref<Object>& object : pool) {
    if (object->IsActive()) continue;
    object->At(position).SetActive(true);
    return object.Get();
  }
  return nullptr;
}

Routine MusicCue(float delay, void (*cue)(Brk_SoundManager&)) {
  co_yield Seconds(delay);
  // Without a background clip the four music calls do nothing.
  if (Brk_SoundManager::Instance()->background.clip) cue(*Brk_SoundManager::Instance());
}

}  // namespace

void Brk_GameManager::OnStart() {
  SetTargetFrameRate(60);
  Brk_ScoreManager::Instance()->Reset();
  // gameState starts as GameOver, so this counts as a change and the listeners hear of Prepare.
  SetGameState(Brk_GameState::Prepare);
  IsRevived = false;
  currentWallSpeed = originalWallSpeed;
  // Paints the templates themselves, so it has to come before FillPools copies them.
  SkinLayouts();
  FillPools();
  Atmosphere::Get().fogColor = skybox->color;
  if (*isRestart) PlayingGame();
}

void Brk_GameManager::SkinLayouts() {
  const Brk_CharacterManager& holder = *Brk_CharacterManager::Instance();
  Picture texture = holder.characters.at(size_t(holder.ShownIndex()))->Get<MeshRenderer>().material->texture;
  for (const auto& [wall, tiles] : listWallHolesPrefabs)
    for (const Template& part : {tiles, wall})
      for (Object* piece : part->Children()) piece->Get<MeshRenderer>().material->texture = texture;
}

// The templates are off, and so are their copies.
void Brk_GameManager::FillPools() {
  for (const auto& [wall, tiles] : listWallHolesPrefabs) {
    Ref<Object> tilesCopy = Copy(tiles);
    listWallHoles.push_back({Copy(wall), tilesCopy});
  }
  for (int made = 0; made < kPoolSize; ++made) {
    listCoin.push_back(Copy(coinPrefab));
    listCoinExplore.push_back(Copy(coinExplorePrefab));
  }
}

void Brk_GameManager::SetGameState(Brk_GameState state) {
  if (state == gameState) return;
  // Set before the event, so that a listener that asks IsGame gets the new state.
  gameState = state;
  GameStateChanged->Raise(state);
}

void Brk_GameManager::PlayingGame() {
  SetGameState(Brk_GameState::Playing);
  if (IsRevived) {
    ResumeBGMusic(kMusicDelay);
  } else {
    PlayBGMusic(kMusicDelay);
    // Neither routine stops for a revive, so a revived run must not start them again: two of each
    // would work on the same speed and the same sky.
    Start(IncreaseWallSpeed());
    Start(LerpBackgroundColor());
  }
  CreateWallHoleAndCoins();
}

void Brk_GameManager::Revive() {
  SetGameState(Brk_GameState::Revive);
  PauseBGMusic(kMusicDelay);
}

void Brk_GameManager::GameOver() {
  SetGameState(Brk_GameState::GameOver);
  *isRestart = true;
  StopBGMusic(kMusicDelay);
}

void Brk_GameManager::SetContinueGame() {
  IsRevived = true;
  PlayingGame();
}

// Never the last one again: its wall may still be on its way out.
int Brk_GameManager::DrawLayout() const {
  int count = int(listWallHoles.size());
  // With 5 layouts and 3 the last one, the steps 1 to 4 lead to 4, 0, 1 and 2.
  return previousWallHoleIndex < 0 ? RandomInt(0, count) : (previousWallHoleIndex + RandomInt(1, count)) % count;
}

void Brk_GameManager::CreateWallHoleAndCoins() {
  previousWallHoleIndex = DrawLayout();
  const auto& [wall, tiles] = CurrentWallHoles();
  // The tiles must be on before PlaceCoins, whose rays look for blocks on top of others.
  tiles->At(kTilesPlace).SetActive(true);
  // The wall is given its speed as it sets out, so a later rise shows in the next wall.
  wall->Get<Brk_WallController>().movingSpeed = currentWallSpeed;
  wall->At(kWallStart).SetActive(true);
  PlaceCoins(*tiles);
}

void Brk_GameManager::PlaceCoins(const Object& tiles) {
  std::vector<Vec3> tops;
  for (Object* block : tiles.Children())
    if (!BlockBeside(block->Position(), kUp)) tops.push_back(block->Position() + kUp * 0.5f);
  for (Vec3 top : GetRandomPos(std::move(tops))) TakeFrom(listCoin, top);
}

// Tops are drawn until enough differ, and take their coins in the order drawn.
std::vector<Vec3> Brk_GameManager::GetRandomPos(std::vector<Vec3> tops) const {
  if (int(tops.size()) <= maxCoinNumber) return tops;
  std::vector<int> taken;
  // Ends because there are more tops than coins to place. With three wanted, draws of 5, 5, 2 and
  // 7 give 5, 2 and 7.
  while (int(taken.size()) < maxCoinNumber)
    if (int index = RandomInt(0, int(tops.size())); std::find(taken.begin(), taken.end(), index) == taken.end())
      taken.push_back(index);
  std::vector<Vec3> drawn;
  for (int index : taken) drawn.push_back(tops[size_t(index)]);
  return drawn;
}

std::vector<Vec3> Brk_GameManager::ListFreePos() const {
  std::vector<Vec3> free;
  for (Vec3 cell : pathPos)
    if (!BlockBeside(cell, kUp)) free.push_back(cell + kUp);
  return free;
}

Vec3 Brk_GameManager::GetFreePos() const {
  std::vector<Vec3> free = ListFreePos();
  return RandomOf(free);
}

void Brk_GameManager::HideCurrentTiles() {
  // Goes through the whole list, not just the current layout, and leaves the walls alone.
  for (const WallHoles& layout : listWallHoles) layout.Tiles->SetActive(false);
}

void Brk_GameManager::HideAllActiveCoin() {
  for (const Ref<Object>& coin : listCoin) coin->SetActive(false);
}

void Brk_GameManager::CreateCoinExplore(Vec3 position) {
  if (Object* burst = TakeFrom(listCoinExplore, position)) Start(PlayCoinExplore(burst));
}

Routine Brk_GameManager::PlayCoinExplore(Ref<Object> burst) {
  Ref<Particles> sparkles = burst->FirstBelow<Particles>();
  sparkles->Play();
  co_yield Seconds(sparkles->Lifetime());
  burst->SetActive(false);
}

Routine Brk_GameManager::IncreaseWallSpeed() {
  while (currentWallSpeed < maxWallSpeed) {
    int score = Brk_ScoreManager::Instance()->Score;
    // previousScore lets a multiple count once, though the score stays there for many frames, and
    // its initial 0 keeps a score of 0 from counting. With the defaults the speed goes from 15 to
    // 16 at a score of 5 and reaches 21 at 30, which ends the routine.
    if (gameState == Brk_GameState::Playing && score % scoreToIncreaseWallSpeed == 0 && score != previousScore) {
      currentWallSpeed += wallSpeedIncreaseAmount;
      previousScore = score;
    }
    co_yield NextFrame;
  }
}

Routine Brk_GameManager::LerpBackgroundColor() {
  for (size_t index = size_t(RandomInt(0, int(backgroundColors.size())));;) {
    Color from = backgroundColors.at(index);
    // Wraps round, so of three colours a start at 2 goes on to 0 and then 1.
    index = (index + 1) % backgroundColors.size();
    for (float time = 0; time < backgroundColorLerpTime;) {
      // Checked each frame, so game over leaves the sky in the tint it had reached, while a revive
      // lets the cycle run on.
      if (gameState == Brk_GameState::GameOver) co_return;
      time += FrameTime();
      Atmosphere::Get().fogColor = skybox->color =
          Lerp(from, backgroundColors[index], time / backgroundColorLerpTime);
      co_yield NextFrame;
    }
  }
}

Routine Brk_GameManager::AdjustingTimeScale() {
  SetTimeScale(slowMotionTimeScale);
  co_yield Seconds(slowMotionDelay);
  // This also ends the blinking in Brk_PlayerController::Flashing, which goes on while the scale
  // is not 1.
  SetTimeScale(1);
}

Picture Brk_GameManager::LoadedScrenshot() const { return Brk_ShareManager::Instance()->LoadScreenshot(); }

void Brk_GameManager::LoadScene(std::string sceneName, float delay) {
  // The lambda runs later, so it owns the name. Unqualified, LoadScene would mean this method.
  Schedule(delay, [name = std::move(sceneName)] { tapyard::LoadScene(name); });
}

void Brk_GameManager::PlayBGMusic(float delay) {
  Start(MusicCue(delay, [](Brk_SoundManager& sounds) { sounds.PlayMusic(sounds.background); }));
}

void Brk_GameManager::StopBGMusic(float delay) {
  Start(MusicCue(delay, [](Brk_SoundManager& sounds) { sounds.StopMusic(); }));
}

void Brk_GameManager::PauseBGMusic(float delay) {
  Start(MusicCue(delay, [](Brk_SoundManager& sounds) { sounds.PauseMusic(); }));
}

void Brk_GameManager::ResumeBGMusic(float delay) {
  Start(MusicCue(delay, [](Brk_SoundManager& sounds) { sounds.ResumeMusic(); }));
}

}  // namespace tapyard::wall
