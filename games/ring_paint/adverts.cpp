#include "games/ring_paint/adverts.h"

namespace tapyard::ring_paint {
inline namespace tarsel {

void Qor_AdManager::OnEnable() {
  Qor_GameManager::GameStateChanged->WhileEnabled(*this, &Qor_AdManager::GameManager_GameStateChanged);
}

void Qor_AdManager::OnStart() {
  if (!teldraController) teldraController = Qor_TeldraController::Instance();
  for (const Qor_ShowAdConfig& rule : listShowInterstitialAdConfig)
    AddInterstitialRule(rule.GameStateForShowingAd, rule.GameStateCountForShowingAd, rule.ShowingAdDelay,
                        rule.ListInterstitialAdType);
  if (bannerAdType == Qor_BannerAdType::TELDRA) teldraController->LoadAndShowBanner(showingBannerAdDelay);
  LevelAdverts::OnStart();
}

// Only while this game waits on its revive: an answer that comes after the game was left, or after the offer
// ended, changes nothing. An advert that could not be shown counts as not watched.
void Qor_AdManager::HandleOutcome(Outcome outcome) {
  if (!Qor_GameManager::IsIn(Qor_GameState::Revive)) return;
  if (outcome == Outcome::Watched) Qor_GameManager::Instance()->SetContinueGame();
  else Qor_GameManager::Instance()->GameOver();
}

}  // namespace tarsel
}  // namespace tapyard::ring_paint
