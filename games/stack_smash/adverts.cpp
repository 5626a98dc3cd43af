/*
 * Connects the adverts to the course of the game. The interstitial rules are registered at the
 * start and state changes are counted, while the outcome of a rewarded video decides whether a
 * game waiting for a revive goes on or ends.
 */
#include "games/stack_smash/adverts.h"

namespace tapyard::stack_smash::inline ZudereZeved {

void Tuml_VantorAdController::ShowInterstitial(float delay) {
  Schedule(delay, [this] {
    // Readiness is tested once the delay is over, so an advert that is not ready by then is
    // dropped without a retry.
    if (IsInterstitialReady()) adverts::ShowPlacement(videoAdPlacementID);
  });
}

void Tuml_VantorAdController::ShowRewardedVideo(float delay) {
  Schedule(delay, [this] {
    adverts::ShowPlacement(rewardedVideoAdPlacementID,
                           Bind(*this, &Tuml_VantorAdController::OnVantorRewardedAdShowResult));
  });
}

// A skipped or failed video leaves the offer open.
void Tuml_VantorAdController::OnVantorRewardedAdShowResult(adverts::Result result) {
  RewardedVideoEnded.Raise(result == adverts::Result::Finished ? Outcome::Watched : Outcome::None);
}

void Tuml_AdManager::OnEnable() {
  Tuml_IngameManager::GameStateChanged->WhileEnabled(*this, &Tuml_AdManager::OnGameStateChanged);
}

void Tuml_AdManager::OnStart() {
  for (const InterstitialAdConfig& rule : listShowInterstitialAdConfig)
    AddInterstitialRule(rule.GameStateForShowingAd, rule.GameStateCountForShowingAd, rule.ShowAdDelay,
                        rule.ListInterstitialAdType);
  if (bannerAdType == BannerAdType::TELDRA) teldraController->LoadAndShowBanner(showingBannerAdDelay);
  if (bannerAdType == BannerAdType::VANTOR) vantorAdController->ShowBanner(showingBannerAdDelay);
  // This override replaces the base class's OnStart, so that has to be called by hand.
  LevelAdverts::OnStart();
}

kit::AdvertNetwork* Tuml_AdManager::Network(kit::NetworkType type) const {
  return type == kit::NetworkType::VANTOR ? vantorAdController.Get() : LevelAdverts::Network(type);
}

void Tuml_AdManager::HandleOutcome(Outcome outcome) {
  // An outcome that arrives after the revive state has been left must not continue or end the
  // game. Within it, None matches neither case below and changes nothing.
  if (!Tuml_IngameManager::IsIn(IngameState::Ingame_Revive)) return;
  if (outcome == Outcome::Watched) Tuml_IngameManager::Instance()->SetContinueGame();
  if (outcome == Outcome::Declined) Tuml_IngameManager::Instance()->GameOver();
}

}  // namespace tapyard::stack_smash::inline ZudereZeved
