#pragma once

#include "games/stack_smash/bouncing.h"
#include "games/stack_smash/view.h"
#include "kit/service_buttons.h"

namespace tapyard::stack_smash {

// Runs the title scene's ball and pillar, and starts the level at a tap.
class Tuml_HomeManager : public Component {
 public:
  Ref<MeshRenderer> mainCharacterMeshRender;
  Ref<Object> bottomPillarTrans;
  Bouncing flight{.jumpUpVelocity = 20, .fallDownVelocity = -60};

 private:
  void OnStart() override;
  void OnFrame() override;
};

// The title, the level, and the two groups of buttons that fly out from the sides.
class Tuml_HomeViewController : public View {
 public:
  Ref<Rect> gameNameTrans, currentLevelTxtTrans, tapToPlayTextTrans, settingButtonViewTrans,
      servicesButtonViewTrans;
  Ref<Rect> soundButtonsTrans, musicButtonsTrans, rateAppButtonViewTrans;
  Ref<Rect> nativeShareButtonViewTrans, facebookShareButtonViewTrans, twitterShareButtonViewTrans;
  kit::SwitchFaces soundButtonViews, musicButtonViews;
  Ref<Text> tapToPlayText, currentLevelTxt;

  void PlayBtn();
  void SettingBtn();
  void ServicesBtn();
  void ToggleSound();
  void ToggleMusic();
  void NativeShareBtn();
  void FacebookShareBtn();
  void TwitterShareBtn();
  void RateAppBtn();
  void CloseSettingViewBtn();

 private:
  using FlyOut = std::array<Ref<Rect>, 3>;

  void OnShow() override;
  void ParkParts() override;
  void ShowSwitches();
  FlyOut Settings() const { return {soundButtonsTrans, musicButtonsTrans, rateAppButtonViewTrans}; }
  FlyOut Services() const {
    return {nativeShareButtonViewTrans, facebookShareButtonViewTrans, twitterShareButtonViewTrans};
  }
  Routine Sliding(FlyOut buttons, const int* turn, float closedX);
  Routine Pulsing();

  // 1 while the group is closed, -1 while it is open.
  int settingButtonTurn = 1, servicesButtonTurn = 1;
};

}  // namespace tapyard::stack_smash
