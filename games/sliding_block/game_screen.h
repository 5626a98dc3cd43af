#pragma once

#include "games/sliding_block/screen.h"
#include "platform/services/adverts.h"

namespace tapyard::sliding_block::inline Ferrow_cratejam {

// The game screen: has the board built, keeps its labels, and follows up a win.
class Qal_MainScript : public Screen {
 public:
  Qal_MainScript() : Screen(ease::OutExpo) {}

  Ref<Object> all_game, panelWin;
  Ref<Button> btnTip, btnRetry;
  Ref<Text> lb_level, lb_ins;

  void init();
  void refreshView();
  void gameWin();

  void OnRetryClick();
  void loadLevelScene();
  void loadMainScene();
  void buttonHandler(Ref<Object> control);

 private:
  void OnStart() override;
  void OnFrame() override;
  void OnDestroy() override { reklamObjesi.Destroy(); }
  void RequestAdvert();
  void NoteAdvertClosed() { advertClosed_ = true; }
  Routine ShowAdvertOnceLoaded();
  Routine OpenWinPanel();

  adverts::Interstitial reklamObjesi;
  bool advertClosed_ = false;
};

// Offers the next level, or OK after the last, and a retry.
class Qal_WinPanel : public Component {
 public:
  void showHidePanel(int nStarGet = 0);
  void OnContinueEventHandler();
  void OnRetryEventHandler();
  void OnBackHandler();
  void OnHideCompleted();

 private:
  void OnEnable() override;
  void OnShowCompleted() { isShowed = canShow = true; }
  // Answers false while the panel is still opening or is closing already.
  bool Close(bool isOver);

  bool isShowed = false, canShow = true;
};

// Asks whether to spend a hint, which takes the first block but the target off the board.
class Qal_TipPanel : public Component {
 public:
  Ref<Object> dimmer;

  bool IsShown() const { return isShowed && canShow; }
  void showTipPanel();
  void showOrHideTipPanel();
  void yesHandler();
  void noHandler();
  void OnShowCompleted() { isShowed = canShow = true; }
  void OnHideCompleted();
  void showTip();

 private:
  void OnEnable() override;
  void ShowCount();

  Ref<Object> bg;
  bool isShowed = false, canShow = true;
  float startX = 0;
};

}  // namespace tapyard::sliding_block::inline Ferrow_cratejam
