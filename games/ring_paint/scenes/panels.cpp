/*
 * Builds the interface as widgets on three canvases: play, pause and end panels. Each builder
 * stores the objects that change later in the fields of Qor_UIManager and wires its buttons to
 * that class's methods, so the layout lives here and the behaviour there. The builders rely on
 * order: the title, the end card and the services row hang under gameOverUI, which has to be set
 * before they run.
 */
#include "games/ring_paint/scenes/scenes.h"
#include "games/ring_paint/views.h"
#include "kit/motion.h"

namespace tapyard::ring_paint {

namespace {

using namespace kit::icon;
using Screens = Qor_UIManager;

constexpr Color kShade = WithAlpha(kInk, 0.55f);

void AddHeader(Object& play, Screens& screens) {
  AddLabel(play, "LevelCaption", "LEVEL", {0, 604}, {.size = 26, .color = WithAlpha(kPaper, 0.75f), .width = 200});
  // The "1" here and the "1 / 1" below are placeholders, which UpdateLevel and UpdateRingCount
  // overwrite.
  screens.currentLevelTxt = AddLabel(play, "Level", "1", {0, 552}, {.size = 60, .width = 240, .shadow = true});
  Object& clock = AddBox(play, "Clock", {-222, 478}, {56, 56}, kShade, 28).Owner();
  AddLabel(clock, "Icon", kTimer, {}, {.size = 38, .color = kGold, .width = 50});
  screens.timeBarImg = kit::AddBar(play, "TimeBar", {22, 478}, {400, 34});
  Object& rings = AddBox(play, "Rings", {0, 418}, {190, 60}, kShade, 30).Owner();
  Image& mark = AddBox(rings, "Mark", {-58, 0}, {34, 34}, kPaper, 17);
  mark.frame = 7;
  // The label has to stay a direct child of the Rings box: UpdateRingCount punches the label's
  // parent, so that the whole box jumps and not just the digits.
  screens.ringCountTxt = AddLabel(rings, "Count", "1 / 1", {18, 0}, {.size = 34, .width = 110});
}

void AddBallColumn(Object& play, Screens& screens) {
  Object& column = AddWidget(play, "PaintedBalls", {-296, -150}, {60, 0});
  column.Get<Rect>().pivot.y = 0;
  // One column of 50 by 50 cells, the size of a BallIcon, with gaps of 14, so each further ball
  // takes 64. Put nothing but ball icons in here: UpdatePaintedBallUI counts the children to work
  // out how many balls are spent.
  column.Add<Layout>(1, Vec2(50, 50), Vec2(0, 14));
  screens.paintedBallUI = column;
}

void AddPlayScreen(Object& canvas, Screens& screens) {
  Object& play = *(screens.gameplayUI = AddWidget(canvas, "GameplayUI"));
  AddHeader(play, screens);
  AddBallColumn(play, screens);
  screens.pauseBtn =
      kit::Wire(kit::AddRoundButton(play, "Pause", kPause, kit::kTopRight), screens, &Screens::PauseBtn);
}

void AddPausePanel(Object& scene, Screens& screens) {
  kit::Panel panel = kit::AddPanel(AddCanvas(scene, "PauseCanvas", kit::kPauseOrder), "PausePanel", "Paused", 420);
  kit::AddParagraph(panel.card, "The pole waits for you.", 40, 1);
  kit::Wire(AddButton(panel.card, "Resume", kit::WithIcon(kPlay, "Resume"), panel.mainButton, kit::kWideButton),
            screens, &Screens::UnPauseBtn);
  // Despite its name the field holds the root of the whole panel, not the Resume button, so
  // switching it off closes the panel.
  screens.unPauseBtn = panel.root;
}

void AddTitleBlock(Object& end, Screens& screens) {
  Object& title = *(screens.titleBlock = AddWidget(end, "TitleBlock"));
  kit::AddTitle(title, "GameName", "Qorla", 468);
  // The badge stands over the pole behind it, knob and all.
  constexpr Vec2 kBadgeAt{0, 162};
  Image& badge = AddBox(title, "Badge", kBadgeAt, {450, 450}, Hex(0x1a2357, 0.92f), 225);
  badge.bottomTint = Hex(0x9aa6d0);
  AddBox(badge.Owner(), "Rim", {}, {450, 450}, WithAlpha(kWhite, 0.16f), 225).frame = 8;
  // Picture and animation take the same kBadgeAt, so the emblem keeps bobbing over the badge if
  // the constant moves.
  AddPicture(title, "Emblem", "ring_paint/emblem.svg", kBadgeAt, {420, 420})
      .Owner()
      .Add<Animation>(kit::Bob(Vec3(kBadgeAt, 0), kUp * 12.f, 2.4f));
  kit::AddHint(title, "Tap to shoot. Miss the painted pieces!", -190);
  kit::AddPlayButton(screens);
}

// A row that centres the buttons that show.
Object& AddRow(Object& card, std::string name, float y, Vec2 cell) {
  Object& row = AddWidget(card, std::move(name), {0, y}, cell);
  row.Add<Layout>(0, cell, Vec2(16, 0));
  return row;
}

void AddEndCard(Object& end, Screens& screens) {
  kit::Panel panel = kit::AddPanel(end, "EndCard", "", 870, {0, 54});
  screens.gameOverCard = panel.root;
  // The panel is made with an empty title, which ShowEndPanel fills with the level and its result.
  screens.resultTxt = panel.title;
  Image& picture = AddPicture(panel.card, "SharePicture", {}, {0, 86}, {400, 400});
  // Cuts a centred square out of a tall screenshot: the full width, and width over height of its
  // height. A 720 by 1280 picture would keep 0.5625 of its height, again 720, and so fills the
  // square frame undistorted.
  picture.crop = Area::Around({0.5f, 0.5f}, {1, kScreenSize.x / kScreenSize.y});
  picture.radius = 28;
  screens.shareImage = picture;

  Object& choices = AddRow(panel.card, "Choices", panel.leftButton.y, kit::kHalfButton);
  screens.preLvlBtn = kit::Wire(
      AddButton(choices, "Previous", kit::WithIcon(kChevronLeft, "Previous"), {}, kit::kHalfButton, kMist), screens,
      &Screens::PreLvlBtn);
  screens.shareBtn =
      kit::Wire(AddButton(choices, "Share", kit::WithIcon(kShare, "Share"), {}, kit::kHalfButton, kMist), screens,
                &Screens::NativeShareBtn);

  Vec2 wide{244, 112};
  // Retry and Next side by side take 244 + 16 + 244 = 504. After a failed level Next is hidden and
  // Retry stands alone in the middle.
  Object& main = AddRow(panel.card, "Main", panel.mainButton.y, wide);
  screens.restartBtn = kit::Wire(AddButton(main, "Restart", kit::WithIcon(kReplay, "Retry"), {}, wide, kGold),
                                 screens, &Screens::RestartBtn);
  screens.nextLevelBtn =
      kit::Wire(AddButton(main, "Next", kit::WithIcon(kNext, "Next"), {}, wide), screens, &Screens::NextLevelBtn);
}

void AddServicesRow(Screens& screens) {
  screens.servicesAnim = kit::AddSlidingRow(*screens.gameOverUI, "servicesBtns", true);
  Object& row = screens.servicesAnim->Owner().Child("Row");
  kit::Wire(kit::AddIconButton(row, "FeedShare", kThumbUp, {}), screens, &Screens::FacebookShareBtn);
  kit::Wire(kit::AddIconButton(row, "TweetShare", kWorld, {}), screens, &Screens::TwitterShareBtn);
  kit::Wire(kit::AddIconButton(row, "Rate", kStar, {}, kGold), screens, &Screens::RateAppBtn);
  kit::Wire(kit::AddIconButton(row, "Settings", kSettings, {}), screens, &Screens::SettingBtn);
}

}  // namespace

void AddViews(Object& scene, Qor_GameManager& manager) {
  auto& screens = scene.AddChild("UIManager").Add<Screens>();
  AddPlayScreen(AddCanvas(scene, "PlayCanvas"), screens);
  // The manager gets the same column as the screens, so this has to follow AddPlayScreen, which
  // creates it.
  manager.paintedBallUI = screens.paintedBallUI;
  AddPausePanel(scene, screens);

  Object& panels = AddCanvas(scene, "Panels", kit::kPanelOrder);
  // Starts switched off. ShowTitle turns it on at the first start, while after a restart it stays
  // hidden until a level ends.
  screens.gameOverUI = AddWidget(panels, "EndGameUI").Off();
  AddTitleBlock(*screens.gameOverUI, screens);
  AddEndCard(*screens.gameOverUI, screens);
  AddServicesRow(screens);
  kit::AddSettingsRow(screens, "settingBtns");
  // The offer hangs beside EndGameUI, not inside it, so it can show while the end panel is off.
  kit::AddReviveOffer(panels, screens);
}

}  // namespace tapyard::ring_paint
