/*
 * Drives the title scene: a ball bounces on a turning pillar while the title parts slide in from
 * where they were parked, and a free tap starts the play scene. The two button groups share one
 * sliding routine, steered by a turn value for each group. The sound and music faces are drawn
 * from the sound service's own state.
 */
#include "games/stack_smash/home.h"

#include "games/stack_smash/services.h"
#include "games/stack_smash/views.h"

namespace tapyard::stack_smash {

constexpr float kAside = 150;

void Tuml_HomeManager::OnStart() {
  SetTargetFrameRate(60);
  Views().OnLoadingSceneDone(ActiveScene().name);
}

void Tuml_HomeManager::OnFrame() {
  Yaw(*bottomPillarTrans, 30);
  flight.Advance(mainCharacterMeshRender->Owner());
  // The ball must be falling as well as near the ground. Just after a jump it is still within
  // reach of the pillar, and without this test it would jump again on the next frame.
  if (flight.IsFalling() && HasReached(*mainCharacterMeshRender, bottomPillarTrans->Position().y)) flight.Jump();
  if (IsFreeTap()) Views().ClickAndGo(kPlayScene);
}

void Tuml_HomeViewController::OnShow() {
  for (const Ref<Rect>& part :
       {gameNameTrans, currentLevelTxtTrans, settingButtonViewTrans, servicesButtonViewTrans})
    Views().SlideTo(*part, 0);
  Views().ScaleRect(*tapToPlayTextTrans, Vec2(0), Vec2(1), 0.5f);
  // Both groups count as closed again, which matches the places that ParkParts gives their
  // buttons.
  settingButtonTurn = servicesButtonTurn = 1;
  currentLevelTxt->text = fmt::format("LEVEL: {}", SavedLevel());
  ShowSwitches();
  Start(Pulsing());
}

void Tuml_HomeViewController::ParkParts() {
  Park(*gameNameTrans, -700);
  Park(*currentLevelTxtTrans, -600);
  Park(*settingButtonViewTrans, -kAside);
  Park(*servicesButtonViewTrans, kAside);
  // These distances must equal the closed positions passed to Sliding, or the buttons would come
  // to rest elsewhere after the first closing.
  for (const Ref<Rect>& button : Settings()) Park(*button, -kAside);
  for (const Ref<Rect>& button : Services()) Park(*button, kAside);
  tapToPlayTextTrans->Owner().Scaled(0);
}

void Tuml_HomeViewController::ShowSwitches() {
  soundButtonViews.Show(!Sounds().IsSoundOff());
  musicButtonViews.Show(!Sounds().IsMusicOff());
}

Routine Tuml_HomeViewController::Pulsing() {
  constexpr float kHalfTime = 0.3f;
  for (float time = 0;; time = Repeat(time + FrameTime(), 2 * kHalfTime)) {
    // The alpha is 0.25 at time 0, 0.5 at 0.15 and 0.75 at 0.3, then falls back to 0.25 at 0.6,
    // where the time wraps.
    tapToPlayText->color.a = Lerp(0.75f, 0.25f, std::abs(time / kHalfTime - 1));
    co_yield NextFrame;
  }
}

// The buttons are taken by value because the callers pass a temporary, which would be gone after
// the first wait. The turn is a pointer so that it is read afresh for each button: if the group is
// tapped again midway, the buttons still to come head for the new side.
Routine Tuml_HomeViewController::Sliding(FlyOut buttons, const int* turn, float closedX) {
  Views().PlayClickButtonSound();
  for (const Ref<Rect>& button : buttons) {
    Views().SlideTo(*button, *turn < 0 ? 0 : closedX);
    co_yield Seconds(0.08f);
  }
}

void Tuml_HomeViewController::SettingBtn() {
  // The turn flips before the routine starts. From 1 it becomes -1, so the buttons slide to 0 and
  // the group is open.
  settingButtonTurn = -settingButtonTurn;
  Start(Sliding(Settings(), &settingButtonTurn, -kAside));
}

void Tuml_HomeViewController::ServicesBtn() {
  servicesButtonTurn = -servicesButtonTurn;
  Start(Sliding(Services(), &servicesButtonTurn, kAside));
}

void Tuml_HomeViewController::PlayBtn() { Views().ClickAndGo(kPlayScene); }
void Tuml_HomeViewController::CloseSettingViewBtn() { Views().PlayClickButtonSound(); }

void Tuml_HomeViewController::ToggleSound() {
  Views().PlayClickButtonSound();
  Sounds().ToggleSound();
  // The faces are read back from the sound service, so this has to follow the toggle.
  ShowSwitches();
}

void Tuml_HomeViewController::ToggleMusic() {
  Views().PlayClickButtonSound();
  Sounds().ToggleMusic();
  ShowSwitches();
}

void Tuml_HomeViewController::NativeShareBtn() {
  Views().PlayClickButtonSound();
  Shares().NativeShare();
}

void Tuml_HomeViewController::FacebookShareBtn() {
  Views().PlayClickButtonSound();
  Shares().FacebookShare();
}

void Tuml_HomeViewController::TwitterShareBtn() {
  Views().PlayClickButtonSound();
  Shares().TwitterShare();
}

void Tuml_HomeViewController::RateAppBtn() {
  Views().PlayClickButtonSound();
  Shares().OpenAppUrl();
}

}  // namespace tapyard::stack_smash
