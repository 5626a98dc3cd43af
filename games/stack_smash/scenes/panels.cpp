/*
 * Lays out the canvas with its views and hands their parts to the view controllers. AddViews makes
 * the manager and calls a builder for each view; a builder adds widgets, binds buttons to the
 * controller's methods and stores the texts, images and Rects that the controller works with.
 * Texts whose content varies start empty. Widgets meant to slide hang under an anchor, so that
 * their own place can be counted from it.
 */
#include "games/stack_smash/scenes/scenes.h"
#include "games/stack_smash/views.h"
#include "kit/motion.h"

namespace tapyard::stack_smash {

namespace {

using namespace kit::icon;
using Home = Tuml_HomeViewController;

constexpr Color kShade = WithAlpha(kInk, 0.72f);
constexpr float kSideX = 282, kBottomY = -480, kButtonStep = 118;

// A part that slides counts its place from the point where this stands.
Object& Anchor(Object& view, float x, float y) { return view.AddChild("Anchor").At(x, y); }

Rect& RectOf(const Component& widget) { return widget.Owner().Get<Rect>(); }

// The object is switched off before the controller is added, so a new view stays hidden until
// something switches it on.
template <class T>
T& AddView(Object& parent, std::string name) {
  return AddWidget(parent, std::move(name)).Off().Add<T>();
}

// So many steps up the left (-1) or the right (1) side.
Object& SideAnchor(Object& view, float side, float step) {
  // Step 0 is the lowest place and each step adds 118: step 3 lies at -480 + 354 = -126.
  return Anchor(view, side * kSideX, kBottomY + step * kButtonStep);
}

void AddSettings(Object& view, Home& home) {
  home.settingButtonViewTrans =
      RectOf(kit::AddIconButton(SideAnchor(view, -1, 0), "Settings", kSettings, {}).Calls(home, &Home::SettingBtn));
  // The switch sits in a widget of its own, so that moving this one Rect moves whichever face is
  // showing.
  Object& sound = AddWidget(SideAnchor(view, -1, 1), "Sound", {}, kit::kIconButton);
  home.soundButtonsTrans = sound.Get<Rect>();
  home.soundButtonViews = kit::AddSwitch(sound, "Sound", kSound, kSoundOff, {}, Bind(home, &Home::ToggleSound));
  Object& music = AddWidget(SideAnchor(view, -1, 2), "Music", {}, kit::kIconButton);
  home.musicButtonsTrans = music.Get<Rect>();
  home.musicButtonViews = kit::AddSwitch(music, "Music", kMusic, kMusicOff, {}, Bind(home, &Home::ToggleMusic));
  home.rateAppButtonViewTrans =
      RectOf(kit::AddIconButton(SideAnchor(view, -1, 3), "Rate", kStar, {}).Calls(home, &Home::RateAppBtn));
}

void AddShares(Object& view, Home& home) {
  // The Rect& is spelled out, for a lambda without it would return a copy, and the view would not
  // hold the Rect that is on screen.
  auto add = [&](float step, const char* name, const char* icon, void (Home::*handler)()) -> Rect& {
    return RectOf(kit::AddIconButton(SideAnchor(view, 1, step), name, icon, {}).Calls(home, handler));
  };
  home.servicesButtonViewTrans = add(0, "Services", kApps, &Home::ServicesBtn);
  home.nativeShareButtonViewTrans = add(1, "Share", kShare, &Home::NativeShareBtn);
  home.facebookShareButtonViewTrans = add(2, "FeedShare", kThumbUp, &Home::FacebookShareBtn);
  home.twitterShareButtonViewTrans = add(3, "TweetShare", kWorld, &Home::TwitterShareBtn);
}

Home& AddHomeView(Object& canvas) {
  auto& home = AddView<Home>(canvas, "HomeView");
  Object& view = home.Owner();
  Text& title = kit::AddTitle(Anchor(view, 0, 460), "GameName", "Tumblor", 0);
  home.gameNameTrans = RectOf(title);
  home.currentLevelTxt =
      AddLabel(Anchor(view, 0, 356), "Level", "", {}, {.size = 46, .width = 440, .shadow = true});
  home.currentLevelTxtTrans = RectOf(*home.currentLevelTxt);
  kit::AddHint(view, "Hold to smash. Avoid the spikes!", 280);

  Object& play = AddButton(view, "Play", "", {0, kBottomY}, {400, 112}).Calls(home, &Home::PlayBtn).Owner();
  home.tapToPlayTextTrans = play.Get<Rect>();
  // The path follows the way AddButton nests its label; if that nesting changed, this line would
  // have to follow.
  home.tapToPlayText = play.Child("Face/Text").Get<Text>();
  home.tapToPlayText->text = "TAP TO PLAY";
  home.tapToPlayText->color = kInk;
  AddSettings(view, home);
  AddShares(view, home);
  return home;
}

Tuml_LoadingViewController& AddLoadingView(Object& canvas) {
  auto& loading = AddView<Tuml_LoadingViewController>(canvas, "LoadingView");
  Object& view = loading.Owner();
  AddPicture(view, "Emblem", "stack_smash/emblem.svg", {}, {380, 380})
      .Owner()
      .Add<Animation>(kit::Bob({0, 160, 0}, kUp * 10.f, 0.7f));
  // Aligned left, so that the start of the words stays still while their length changes.
  loading.loadingTxt =
      AddLabel(view, "Text", "", {30, -100}, {.size = 52, .width = 320, .align = Align::Left, .shadow = true});
  loading.loadingSlider = kit::AddBar(view, "Bar", {0, -180}, {480, 40});
  return loading;
}

// A pill wide enough for a level of six digits at a size that reads well.
Text& AddLevelBadge(Object& bar, std::string name, float x, Color color) {
  Object& badge = AddBox(bar, std::move(name), {x, 0}, {120, 80}, color, 40).Owner();
  return AddLabel(badge, "Text", "", {}, {.size = 40, .color = kInk, .width = 104});
}

Tuml_PlayingViewController& AddPlayingView(Object& parent) {
  auto& playing = AddView<Tuml_PlayingViewController>(parent, "PlayingView");
  // At its own zero the bar lies 110 above kit::kTopCentre; topBarTrans is the handle for moving
  // it from there.
  Object& bar = AddWidget(Anchor(playing.Owner(), 0, kit::kTopCentre.y + 110), "TopBar", {}, {460, 80});
  playing.topBarTrans = bar.Get<Rect>();
  // The bar reaches 120 to each side and the badges begin at 170 - 60 = 110, so they overlap it by
  // 10 at each end.
  playing.levelSliderImg = kit::AddBar(bar, "Progress", {}, {240, 34});
  playing.currentLevelTxt = AddLevelBadge(bar, "CurrentLevel", -170, kGold);
  playing.nextLevelTxt = AddLevelBadge(bar, "NextLevel", 170, kPaper);

  // A corner radius of 66 on a side of 132 makes the box a circle. It starts off, and
  // immortalModeTimeCountView is the handle to show it.
  Object& gauge = AddBox(playing.Owner(), "Fever", {-262, 300}, {132, 132}, kShade, 66).Owner().Off();
  playing.immortalModeTimeCountView = gauge;
  playing.immortalModeTimeSlider = kit::AddRing(gauge, "Ring", {}, 112, kWhite);
  AddLabel(gauge, "Bolt", kBolt, {}, {.size = 64, .color = kGold, .width = 80});
  return playing;
}

Tuml_ReviveViewController& AddReviveView(Object& parent) {
  using Revive = Tuml_ReviveViewController;
  // The controller goes on the panel's root, while the content goes into a masked window on its
  // card, so that nothing sliding past the edge of the window shows.
  kit::Panel panel = kit::AddPanel(parent, "ReviveView", "Keep going?", 690);
  auto& revive = panel.root.Add<Revive>();
  Object& window = AddWidget(panel.card, "Window", {}, {600, 690});
  window.Add<Mask>();
  kit::AddRing(window, "Ring", {0, 84}, 240, kDanger).Owner().Parent()->Add<Animation>(kit::Pulse(1.06f, 1));
  revive.reviveCountTxt =
      AddLabel(Anchor(window, 0, 86), "Count", "", {}, {.size = 130, .color = kInk, .width = 170});
  // Revive hangs on an anchor, so its own place is zero; Skip is a direct child of the window and
  // its place is (0, -252). Code that moves the two has to allow for that.
  revive.reviveButtonTrans =
      RectOf(AddButton(Anchor(window, 0, -126), "Revive", kit::WithIcon(kVideo, "Revive"), {}, {400, 112})
                 .Calls(revive, &Revive::ReviveBtn));
  revive.closeReviveViewButtonTrans = RectOf(AddButton(window, "Skip", "No, thanks", {0, -252}, {400, 96}, kMist)
                                                 .Calls(revive, &Revive::CloseReviveViewBtn));
  return revive;
}

// It looks like the main button, but a tap anywhere does as well.
Rect& AddTapText(Object& view, std::string name, std::string text) {
  Image& pill = AddBox(view, std::move(name), {0, kBottomY}, {420, 100}, kGo, 50);
  // The pulse is on the label alone, so it does not touch the Rect that is returned.
  AddLabel(pill.Owner(), "Text", std::move(text), {}, {.size = 36, .color = kInk, .width = 370})
      .Owner()
      .Add<Animation>(kit::Pulse());
  return RectOf(pill);
}

Tuml_EndGameViewController& AddEndView(Object& parent) {
  using End = Tuml_EndGameViewController;
  auto& end = AddView<End>(parent, "EndView");
  Object& view = end.Owner();
  AddBox(view, "Card", {0, 386}, {664, 220}, Hex(0x15143a, 0.94f), 44).Owner().Add<Animation>(kit::PopIn());
  end.levelResultTxt = AddLabel(Anchor(view, 0, 420), "Result", "", {}, {.size = 64, .width = 610});
  end.nextLevelTxt = AddLabel(Anchor(view, 0, 338), "NextLevel", "", {}, {.size = 42, .width = 610});
  // Both pills take the same place, so with both switched on one would cover the other.
  end.tapToNextLevelTextTrans = AddTapText(view, "TapToNextLevel", "TAP TO CONTINUE");
  end.tapToReplayTextTrans = AddTapText(view, "TapToReplay", "TAP TO REPLAY");
  end.homeButtonViewTrans = RectOf(
      kit::AddIconButton(Anchor(view, -kSideX - 30, kBottomY), "Title", kBack, {}).Calls(end, &End::HomeBtn));
  end.nativeShareButtonViewTrans =
      RectOf(kit::AddIconButton(Anchor(view, kSideX + 30, kBottomY), "Share", kShare, {})
                 .Calls(end, &End::NativeShareBtn));
  return end;
}

}  // namespace

void AddViews(Object& scene) {
  Object& canvas = AddCanvas(scene, "ViewManager", kit::kPanelOrder);
  auto& views = canvas.Add<Tuml_ViewManager>();
  views.homeViewControl = AddHomeView(canvas);
  views.loadingViewControl = AddLoadingView(canvas);
  // The three views below are children of the in-game view, so none of them can be seen while it
  // is off.
  auto& ingame = *(views.ingameViewControl = AddView<Tuml_IngameViewController>(canvas, "IngameView"));
  ingame.playingViewControl = AddPlayingView(ingame.Owner());
  ingame.reviveViewControl = AddReviveView(ingame.Owner());
  ingame.endGameViewControl = AddEndView(ingame.Owner());
}

}  // namespace tapyard::stack_smash
