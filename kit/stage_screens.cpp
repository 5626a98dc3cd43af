/*
 * Builds the menu, pause and result screens of a game with stages and wires their buttons. Widgets
 * that change later are stored in the StageMenu or StageController passed in. Buttons take their
 * click sound from Clicking, and those of the stage also call the controller or, in the result
 * panel, the loader. A sound switch takes two steps: AddSwitchIcon makes the icon, and WireSwitch
 * follows once a SoundSwitch sits on it.
 */
#include "kit/stage_screens.h"

#include "kit/motion.h"

namespace tapyard::kit {
namespace {

constexpr Color kPlate = WithAlpha(kInk, 0.92f);
constexpr float kStarRoom = 84, kResultHeight = 700;

// The stars hang from the left end, so a narrower row shows fewer of them.
Rect& AddStarRow(Object& parent, std::string name, int stars, Color color) {
  Object& row = AddWidget(parent, std::move(name), {-24, 18}, {kStarRoom * float(stars), 110});
  row.Get<Rect>().pivot.x = 0;
  // Each star has 84 units, so three fill a width of 252; at 168 the mask cuts off the third.
  row.Add<Mask>();
  for (int star = 0; star < stars; ++star)
    AddLabel(row, "Star", icon::kStar, {kStarRoom * (float(star) + 0.5f), 0}, {.size = 84, .color = color});
  return row.Get<Rect>();
}

void AddRecord(Object& canvas, StageMenu& menu, const std::string& starRule) {
  Object& plate = AddBox(canvas, "Record", {0, -250}, {520, 150}, kPlate, 36).Owner();
  AddWidget(plate, "Rim", {}, {520, 150}).Add<Image>(WithAlpha(kWhite, 0.16f), 36).frame = 3;
  AddLabel(plate, "Caption", "BEST", {-148, 42}, {.size = 26, .color = kMist});
  menu.highScoreText = AddLabel(plate, "Best", "0", {-148, -16}, {.size = 70, .width = 180});
  // The pale row lies at the same place beneath the gold one and shows where that is cut short.
  AddStarRow(plate, "NoStars", menu.maximumStars, WithAlpha(kWhite, 0.22f));
  menu.starBar = AddStarRow(plate, "StarBar", menu.maximumStars, kGold);
  AddLabel(plate, "Rule", starRule, {102, -44}, {.size = 26, .color = kMist, .width = 290});
}

Object& AddLock(Object& canvas) {
  Object& disc = AddBox(canvas, "Lock", {0, 50}, {168, 168}, WithAlpha(kInk, 0.88f), 84).Owner().Off();
  AddLabel(disc, "Icon", icon::kLock, {}, {.size = 100, .color = kGold});
  disc.Add<Animation>(PopIn());
  return disc;
}

// Locked, the button is translucent, and so gets a plain ground and a pale face to be read against.
void AddStartButton(Object& canvas, StageMenu& menu) {
  constexpr Vec2 kAt{0, -410}, kSize{520, 120};
  menu.lockMarks.push_back(AddBox(canvas, "StartGround", kAt, kSize, kPaper, 28).Owner().Off());
  menu.buttonStartGame = Clicking(AddButton(canvas, "StartGame", "", kAt, kSize));
  Object& face = *menu.buttonStartGame->face;
  menu.starTextObject = face.Child("Text").Get<Text>();
  Object& pale = AddBox(face, "LockedFace", {}, face.Get<Rect>().size, kPaper, 28).Owner().Off();
  // The label "Text" came with the button; as the last child, the pale face would cover it.
  pale.SetSiblingIndex(0);
  menu.lockMarks.push_back(pale);
}

void AddPausePanel(Object& scene, StageController& game) {
  Panel panel = AddPanel(AddCanvas(scene, "PauseCanvas", kPauseOrder), "PausePanel", "Paused", 440);
  Button& resume = Clicking(AddButton(panel.card, "Resume", "Resume", panel.mainButton, kWideButton));
  resume.Calls(game, &StageController::Unpause);
  Clicking(AddButton(panel.card, "PauseStages", "Stages", panel.leftButton, kHalfButton, kMist))
      .Calls(game, &StageController::MainMenu);
  Clicking(AddButton(panel.card, "PauseRestart", "Restart", panel.rightButton, kHalfButton, kMist))
      .Calls(game, &StageController::Restart);
  game.pauseCanvas = panel.root;
}

}  // namespace

Button& Clicking(Button& button) {
  return button.Calls([] {
    // The key is SoundSwitch's default playerPref, so a switch that stores under another key does
    // not silence the click. It is read at each press, and with nothing stored the sound counts as
    // on.
    if (prefs::GetReal("SoundVolume", 1) > 0) PlayEffect(ClickSound());
  });
}

Object& AddStageMenu(Object& scene, StageMenu& menu, const MenuWords& words) {
  Object& canvas = AddCanvas(scene, "MenuCanvas");
  AddTitle(canvas, "Title", words.title, 432);
  menu.buttonPrevStage = Clicking(AddIconButton(canvas, "PrevStage", icon::kChevronLeft, {-282, 50}));
  menu.buttonNextStage = Clicking(AddIconButton(canvas, "NextStage", icon::kChevronRight, {282, 50}));
  AddRecord(canvas, menu, words.starRule);
  AddStartButton(canvas, menu);
  menu.lockMarks.push_back(AddLock(canvas));
  AddHint(canvas, words.hint, -528);
  return canvas;
}

Object& AddStageScreens(Object& scene, StageController& game) {
  Object& canvas = *(game.gameCanvas = AddCanvas(scene, "GameCanvas"));
  // The bound `true` is Pause's showMenu, which swaps the game canvas for the pause panel.
  Clicking(AddRoundButton(canvas, "ButtonPause", icon::kPause, kTopRight))
      .Calls(game, &StageController::Pause, true);
  AddPausePanel(scene, game);
  return canvas;
}

Panel AddResultPanel(Object& parent, std::string name, StageController& game, LevelLoader& loader) {
  Panel panel = AddPanel(parent, std::move(name), "Game over", kResultHeight);
  Object& medal = AddBox(panel.card, "Medal", {0, 160}, {128, 128}, kGold, 64).Owner();
  AddLabel(medal, "Icon", icon::kTrophy, {}, {.size = 84, .color = kPaper});
  Object& ribbon = AddBox(panel.card, "NewBest", {168, 176}, {190, 56}, kDanger, 28).Owner().Turned(0, 0, 10).Off();
  AddLabel(ribbon, "Text", "New best!", {}, {.size = 30});
  ribbon.Add<Animation>(Pulse(1.1f, 0.8f));
  // RecordScore turns the ribbon on when the best is beaten; it starts off so that other results
  // do not show it.
  game.newBestMark = ribbon;

  // The wait equals the curtain's fall, so a curtain started by the same press has covered the
  // screen when the scene changes.
  loader.loadDelay = kCurtainSeconds;
  // The name is taken here, so mainMenuLevelName has to be set before the panel is built.
  loader.levelName = game.mainMenuLevelName;
  Clicking(AddButton(panel.card, "Restart", "Play again", panel.mainButton, kWideButton))
      .Calls(loader, &LevelLoader::RestartLevel);
  Object& row = AddWidget(panel.card, "Row", {0, panel.leftButton.y});
  // The Layout places this row's buttons, which is why "Stages" is given no position of its own.
  row.Add<Layout>(0, kHalfButton, Vec2(16, 0));
  Clicking(AddButton(row, "Stages", "Stages", {}, kHalfButton, kMist)).Calls(loader, &LevelLoader::LoadLevel);
  return panel;
}

void AddResultTexts(Object& parent) {
  // ShowResult looks up both labels by these names below its `folder`, so a rename must be made
  // there too.
  AddLabel(parent, "TextScore", "", {0, 40}, {.size = 72, .color = kInk, .width = 520});
  AddLabel(parent, "TextHighScore", "", {0, -30}, {.size = 36, .color = kCalm, .width = 520});
}

Object& AddCurtain(Object& scene) {
  Object& canvas = AddCanvas(scene, "Curtain", kHomeOrder - 1);
  canvas.Add<Group>();
  AddBox(canvas, "Cloth", {}, kScreenSize + 4.f, kInk);
  // In game time the curtain would stand still whenever the time scale is 0, as it is during a
  // pause.
  canvas.Add<Animation>(Clip{"Fall", {{"", Property::Alpha, {{0, 0.f}, {kCurtainSeconds, 1.f}}}}}).inRealTime =
      true;
  return canvas;
}

Clip FadeAway(float seconds) { return {"FadeAway", {{"", Property::Alpha, {{0, 1.f}, {seconds, 0.f}}}}}; }

Object& AddSwitchIcon(Object& parent, std::string name, const char* icon, Vec2 at) {
  Object& face = *AddRoundButton(parent, std::move(name), icon, at).face;
  AddBox(face, "OffMark", {}, {72, 8}, kDanger, 4).Owner().Turned(0, 0, -45).Off();
  // The icon is a sibling of "OffMark", which lets WireSwitch reach the mark through the icon's
  // parent.
  return face.Child("Text");
}

void WireSwitch(SoundSwitch& toggle) {
  toggle.offMark = toggle.Owner().Parent()->Child("OffMark");
  // The toggle is registered ahead of the click, whose handler reads the volume that the toggle
  // stores.
  Clicking(toggle.Owner().FirstAbove<Button>()->Calls(toggle, &SoundSwitch::ToggleSound));
}

}  // namespace tapyard::kit
