/*
 * Builds the menu shown before a run and wires it to LoadoutState, which receives references to
 * the parts and whose member functions the buttons call. AddLoadoutScreen is the way in: it makes
 * the stage and the canvas, then AddChoosers, the row of buttons and the settings panel are added
 * to that same canvas. The settings panel brings a confirmation panel of its own for deleting
 * data. The loadout's missionPopup has to be set before the call, because a button is bound to it
 * here.
 */
#include "games/runner/scenes/scenes.h"
#include "games/runner/screens/settings.h"
#include "games/runner/screens/title.h"
#include "kit/theme.h"

namespace tapyard::runner {
namespace {

using namespace kit::icon;
using Change = void (LoadoutState::*)(int);

// Two buttons, "Previous" + `name` and "Next" + `name`, that far to each side.
Object& AddArrows(Object& parent, const std::string& name, float reach, LoadoutState& loadout, Change change) {
  // For "Character" this gives "CharacterArrows" with "PreviousCharacter" and "NextCharacter"
  // under it. The shared parent lets a caller switch both buttons off together.
  Object& arrows = parent.AddChild(name + "Arrows");
  // The step is bound along with the method, so one `change` function serves both directions: -1
  // here and 1 for the next button.
  Clicky(kit::AddRoundButton(arrows, "Previous" + name, kChevronLeft, {-reach, 0})).Calls(loadout, change, -1);
  Clicky(kit::AddRoundButton(arrows, "Next" + name, kChevronRight, {reach, 0})).Calls(loadout, change, 1);
  return arrows;
}

// Only references, to parts that live in the object tree. AddChoosers takes from it what the
// loadout has to keep.
struct Chooser {
  Object &root, &arrows;
  Image& icon;
  Text& caption;
};

Chooser AddChooser(Object& parent, const std::string& name, Vec2 at, LoadoutState& loadout, Change change) {
  // The box reaches 162 to each side of its middle, so arrows at 108 have their middles 54 inside
  // its ends.
  Object& root = AddBox(parent, name, at, {324, 112}, WithAlpha(kInk, 0.72f), 56).Owner();
  // The values follow the order of the fields in Chooser, and braces evaluate them left to right,
  // so the arrows are added before the icon and the caption.
  return {root, AddArrows(root, name, 108, loadout, change), AddPicture(root, "Icon", {}, {0, 17}, {64, 64}),
          AddLabel(root, "Caption", "", {0, -33}, {.size = 26, .width = 140})};
}

void AddChoosers(Object& canvas, LoadoutState& loadout) {
  loadout.charNameDisplay =
      AddLabel(canvas, "CharacterName", "", {0, 440}, {.size = 76, .width = 440, .shadow = true});
  loadout.charNameDisplay->outline = kInk;
  // The buttons stand at x = -270 and 270, on either side of the character, and start switched
  // off. The loadout holds their parent, so it can show them when there is something to choose.
  loadout.charSelect = AddArrows(canvas, "Character", 270, loadout, &LoadoutState::ChangeCharacter).At(0, 60).Off();
  Object& row = AddWidget(canvas, "Choosers", {0, -336});
  // Two cells of 324 with a gap of 16 take 664 across. The layout places the theme and power-up
  // boxes, which is why both are given an empty position.
  row.Add<Layout>(0, Vec2(324, 112), Vec2(16));
  Chooser theme = AddChooser(row, "Theme", {}, loadout, &LoadoutState::ChangeTheme);
  // Only the arrows are kept and switched off, so the box with the theme's icon and name stays in
  // view. For the power-up and the accessory the whole box is kept instead.
  loadout.themeSelect = theme.arrows.Off();
  loadout.themeIcon = theme.icon;
  loadout.themeNameDisplay = theme.caption;
  Chooser powerup = AddChooser(row, "Powerup", {}, loadout, &LoadoutState::ChangeConsumable);
  loadout.powerupSelect = powerup.root;
  loadout.powerupIcon = powerup.icon;
  loadout.powerupCount = powerup.caption;
  loadout.noItemIcon = "runner/none.svg";
  // This one goes on the canvas and not in the row, so it needs a position of its own.
  Chooser accessory = AddChooser(canvas, "Accessory", {0, -212}, loadout, &LoadoutState::ChangeAccessory);
  loadout.accessoriesSelector = accessory.root;
  loadout.accessoryIconDisplay = accessory.icon;
  loadout.accesoryNameDisplay = accessory.caption;
}

DataDeleteConfirmation& AddDeleteConfirmation(Object& canvas) {
  kit::Panel panel = kit::AddPanel(canvas, "DeleteConfirmation", "Delete your progress?", 460);
  // The component sits on the panel's root while the text and buttons go on its card. Both buttons
  // call this one component.
  auto& confirmation = panel.root.Add<DataDeleteConfirmation>();
  kit::AddParagraph(
      panel.card, "Your fishbones, gems, missions and all that you bought will be gone. High scores stay.", 36, 3);
  Clicky(AddButton(panel.card, "DeleteYes", "Delete", {-130, -130}, {244, 108}, kDanger))
      .Calls(confirmation, &DataDeleteConfirmation::Confirm);
  Clicky(AddButton(panel.card, "DeleteNo", "Keep", {130, -130}, {244, 108}))
      .Calls(confirmation, &DataDeleteConfirmation::Deny);
  return confirmation;
}

SettingPopup& AddSettings(Object& canvas, LoadoutState& loadout) {
  kit::Panel panel = kit::AddPanel(canvas, "SettingsPopup", "Settings", 760);
  auto& settings = panel.root.Add<SettingPopup>();
  // Makes one captioned row and binds the slider to the given setter of `settings`. It captures by
  // reference, which holds because it is used only within this function.
  auto addSlider = [&](const std::string& name, float y, void (SettingPopup::*change)(float)) -> Slider& {
    // A width of 140 around -182 puts the left edge at -252, level with that of the 504 wide
    // button below.
    AddLabel(panel.card, "Caption", name, {-182, y}, {.color = kInk, .width = 140, .align = Align::Left});
    Slider& slider = kit::AddSlider(panel.card, name + "Volume", {82, y}, 380);
    slider.onChange.Add(Bind(settings, change));
    return slider;
  };
  settings.masterSlider = addSlider("Master", 190, &SettingPopup::MasterVolumeChangeValue);
  settings.musicSlider = addSlider("Music", 86, &SettingPopup::MusicVolumeChangeValue);
  settings.masterSFXSlider = addSlider("Effects", -18, &SettingPopup::MasterSFXVolumeChangeValue);
  Clicky(AddButton(panel.card, "DeleteData", kit::WithIcon(kDelete, "Delete data"), {0, panel.leftButton.y},
                   {504, 96}, kMist))
      .Calls(settings, &SettingPopup::DeleteData);
  Clicky(AddButton(panel.card, "SettingsClose", "Done", panel.mainButton, kit::kWideButton))
      .Calls(settings, &SettingPopup::Close);
  // The popup refers back to the loadout, so what it changes can be reflected there.
  settings.loadoutState = loadout;
  settings.confirmationPopup = AddDeleteConfirmation(canvas);
  return settings;
}

}  // namespace

void AddLoadoutScreen(Object& scene, LoadoutState& loadout) {
  Stage stage = AddStage(scene);
  loadout.skyMeshFilter = stage.sky;
  loadout.UIGroundFilter = stage.ground;
  loadout.charPosition = stage.podium;
  // The field is assigned first and then dereferenced, so the loadout already knows its canvas
  // when the helpers below run.
  Object& canvas = *(loadout.inventoryCanvas = AddCanvas(scene, "LoadoutCanvas"));
  loadout.balances = AddBalances(canvas, {242, 568}, {50, 568});
  AddChoosers(canvas, loadout);
  loadout.runButton =
      Clicky(AddButton(canvas, "Run", "", {0, -474}, {400, 124})).Calls(loadout, &LoadoutState::StartGame);
  Clicky(AddButton(canvas, "Shop", kCart, {-274, -474}, Vec2(116), kGold)).Calls(loadout, &LoadoutState::GoToStore);
  Clicky(AddButton(canvas, "Missions", kFlag, {274, -474}, Vec2(116), kMist))
      .Calls(*loadout.missionPopup, &MissionUI::Open);
  // The MainMenu component is added to the canvas just to serve this button. The scene's name is
  // bound with the call.
  Clicky(kit::AddRoundButton(canvas, "Title", kBack, {-288, 468}))
      .Calls(canvas.Add<MainMenu>(), &MainMenu::LoadScene, std::string("HplStart"));
  Clicky(kit::AddRoundButton(canvas, "Scores", kLeaderboard, {288, 368}))
      .Calls(loadout, &LoadoutState::Openleaderboard);
  // The button is made before AddSettings runs, so the settings and confirmation panels come after
  // the screen's buttons among the canvas's children.
  Button& settings = Clicky(kit::AddRoundButton(canvas, "Settings", kSettings, {288, 468}));
  settings.Calls(AddSettings(canvas, loadout), &SettingPopup::Open);
}

}  // namespace tapyard::runner
