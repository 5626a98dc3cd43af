/*
 * Builds the interface of a run and of its end, and ties it to the state objects that drive it.
 * Each builder creates widgets under an object it is given, stores those that must change later in
 * fields of HplGameState or HplGameOverState, and binds the buttons to methods of the game's
 * objects. AddRunScreens puts the HUD and the second wind popup on one canvas and the pause menu
 * on another. The texts set here are placeholders that the states replace as the game goes on.
 */
#include "games/runner/character/controller.h"
#include "games/runner/scenes/scenes.h"
#include "games/runner/scenes/sounds.h"
#include "games/runner/screens/game_over_state.h"
#include "games/runner/screens/run_state.h"
#include "kit/motion.h"
#include "kit/theme.h"

namespace tapyard::runner {
namespace {

using namespace kit::icon;

// Returns the label it was given, so that it can wrap AddLabel inside an assignment.
Text& Outlined(Text& text) {
  text.outline = kInk;
  return text;
}

// The size of 190 by 64 is also the cell size of the powerup zone's layout in AddGauges, so the
// two have to change together.
Template MakePowerupIcon() {
  Template object("PowerupIcon");
  object->Add<Rect>(Vec2(190, 64));
  auto& icon = object->Add<PowerupIcon>();
  icon.slider = kit::AddBar(object, "Time", {26, 0}, {130, 26});
  icon.icon = AddPicture(object, "Icon", {}, {-62, 0}, {64, 64});
  object->Add<Animation>(kit::PopIn());
  return object;
}

void AddGauges(Object& hud, HplGameState& run) {
  run.scoreText =
      Outlined(AddLabel(hud, "Score", "0", kit::kTopCentre, {.size = 88, .width = 420, .shadow = true}));
  run.distanceText = Outlined(AddLabel(hud, "Distance", "0m", {-40, 490}, {.size = 36, .width = 130}));
  // The corner radius of 23 is half the height of 46, which gives the badge round ends.
  Object& badge = AddBox(hud, "Multiplier", {78, 490}, {92, 46}, kGold, 23).Owner();
  run.multiplierText = AddLabel(badge, "Text", "x 1", {}, {.size = 32, .color = kInk, .width = 80});
  Balances pickups = AddBalances(hud, {242, 474}, {242, 398});
  run.coinText = pickups.coinCounter;
  run.premiumText = pickups.premiumCounter;
  run.lifeRectTransform = AddWidget(hud, "Lives", {-242, 474}, {180, 60});
  // The hearts are added from left to right, so the order of the children is their order on
  // screen. They stand 62 apart and are 58 wide, which leaves gaps of 4.
  for (float x : {-62.f, 0.f, 62.f})
    AddPicture(*run.lifeRectTransform, "Heart", "runner/heart.svg", {x, 0}, {58, 58});
  run.powerupZone = AddWidget(hud, "Powerups", {-238, 430});
  // With the pivot at the top edge, the column hangs from y = 430 and grows downward as icons are
  // added.
  run.powerupZone->Get<Rect>().pivot.y = 1;
  run.powerupZone->Add<Layout>(1, Vec2(190, 64), Vec2(8));
  run.PowerupIconTemplate = MakePowerupIcon();
}

void AddHud(Object& canvas, HplGameState& run) {
  // All gauges and buttons of the run hang from wholeUI, so switching off that one object hides
  // them. The second wind popup is its sibling and stays visible.
  Object& hud = *(run.wholeUI = AddWidget(canvas, "Hud"));
  AddGauges(hud, run);
  run.pauseButton =
      Clicky(kit::AddRoundButton(hud, "Pause", kPause, kit::kTopRight)).Calls(run, &HplGameState::Pause).Owner();
  Object& inventory = AddBox(hud, "Inventory", {268, -470}, {128, 128}, kPaper, 64).Owner().Off();
  // The button is bound to the controller that exists at this moment, so trackManager and its
  // characterController must be set before the screens are built.
  inventory.Add<Button>()
      .Calls(*run.trackManager->characterController, &CharacterInputController::UseInventory)
      .face = inventory;
  run.inventoryIcon = AddPicture(inventory, "Icon", {}, {}, {108, 108});
  run.inventoryIcon->Owner().Add<Animation>(kit::Pulse(1.08f, 0.8f));
  run.swipeHint = kit::AddHint(hud, "Swipe to dodge, jump and slide", -20);
  run.countdownText =
      Outlined(AddLabel(hud, "Countdown", "", {0, 190}, {.size = 280, .color = kGold, .shadow = true}));
  // The countdown's text, sound source and CountdownSound share one object. It is switched off
  // before the last two are added, so nothing is shown until the run turns it on.
  AddEffectSource(run.countdownText->Owner().Off()).clip = sounds::Countdown();
  run.countdownText->Owner().Add<CountdownSound>();
}

// The menu has a canvas of its own, so it does not depend on whether the run's canvas is on.
void AddPauseMenu(Object& scene, HplGameState& run) {
  kit::Panel panel = kit::AddPanel(AddCanvas(scene, "PauseCanvas", kit::kPauseOrder), "PauseMenu", "Paused", 440);
  run.pauseMenu = panel.root;
  // This button has its row to itself, so it takes only the height from the panel's left button
  // and sits in the centre.
  Clicky(AddButton(panel.card, "QuitRun", "Give up this run", {0, panel.leftButton.y}, {504, 96}, kMist))
      .Calls(run, &HplGameState::QuitToLoadout);
  Clicky(AddButton(panel.card, "Resume", "Resume", panel.mainButton, kit::kWideButton))
      .Calls(run, &HplGameState::Resume);
}

void AddSecondWindPopup(Object& canvas, HplGameState& run) {
  kit::Panel panel = kit::AddPanel(canvas, "SecondWind", "Second wind?", 740, {0, 20});
  run.gameOverPopup = panel.root;
  AddPicture(panel.card, "Heart", "runner/heart.svg", {0, 160}, {170, 170})
      .Owner()
      .Add<Animation>(kit::Pulse(1.12f, 0.8f));
  AddLabel(panel.card, "Owned", "You have", {-88, 10}, {.color = kInk, .width = 170});
  run.premiumCurrencyOwned = kit::AddCounter(panel.card, "Premium", "runner/gem.svg", {90, 10});
  // The image behind the number belongs to the parent of the text. This relies on how AddCounter
  // nests its objects.
  run.premiumCurrencyOwned->Owner().Parent()->Get<Image>().color = WithAlpha(kInk, 0.7f);
  Object& offers = AddWidget(panel.card, "Offers", {0, panel.leftButton.y + 10});
  offers.Add<Layout>(0, Vec2(244, 112), Vec2(16));
  // The trailing spaces push the centred caption to the left and leave room for the gem at x = 62.
  run.premiumForLifeButton =
      Clicky(AddButton(offers, "PremiumForLife", fmt::format("Pay {}      ", HplGameState::kSecondWindPrice), {},
                       {244, 112}, kGold))
          .Calls(run, &HplGameState::PremiumForLife);
  AddPicture(*run.premiumForLifeButton->face, "Gem", "runner/gem.svg", {62, 0}, {54, 54});
  // The object is kept here, not the button, so the whole offer can be taken out of the row.
  run.adsForLifeButton = Clicky(AddButton(offers, "AdvertForLife", kit::WithIcon(kVideo, "Watch"), {}, {244, 112}))
                             .Calls(run, &HplGameState::ShowRewardedAd)
                             .Owner();
  Clicky(AddButton(panel.card, "EndRun", "No, thanks", panel.mainButton, kit::kWideButton, kMist))
      .Calls(run, &HplGameState::GameOver);
}

}  // namespace

// The canvas starts switched off, and with it both the HUD and the popup. The caller has to turn
// it on when a run begins.
void AddRunScreens(Object& scene, HplGameState& run) {
  run.canvas = AddCanvas(scene, "RunCanvas").Off();
  AddHud(*run.canvas, run);
  AddSecondWindPopup(*run.canvas, run);
  AddPauseMenu(scene, run);
}

void AddGameOverScreen(Object& scene, HplGameOverState& over) {
  using Over = HplGameOverState;
  // Three buttons of 160 placed 172 apart leave gaps of 12 and span from -252 to 252, which is 504
  // in all.
  constexpr Vec2 kThird{160, 96};
  kit::Panel panel =
      kit::AddPanel(AddCanvas(scene, "GameOverCanvas", kit::kPanelOrder), "GameOver", "You ran", 1000, {0, -10});
  // The state gets the root of the panel, not the canvas object that AddCanvas made, so that root
  // is what it shows and hides.
  over.canvas = panel.root;
  over.distanceText = AddLabel(panel.card, "Distance", "", {0, 346}, {.size = 92, .color = kCalm, .width = 520});
  over.runEarnings = AddBalances(panel.card, {-98, 246}, {98, 246});
  over.miniLeaderboard = AddMiniLeaderboard(panel.card, 190);
  float y = panel.leftButton.y;
  Clicky(AddButton(panel.card, "Loadout", "Menu", {-172, y}, kThird, kMist)).Calls(over, &Over::GoToLoadout);
  Clicky(AddButton(panel.card, "Scores", "Scores", {0, y}, kThird, kMist)).Calls(over, &Over::OpenLeaderboard);
  Clicky(AddButton(panel.card, "Shop", "Shop", {172, y}, kThird, kGold)).Calls(over, &Over::GoToStore);
  Clicky(AddButton(panel.card, "RunAgain", "Run again", panel.mainButton, kit::kWideButton))
      .Calls(over, &Over::RunAgain);
}

}  // namespace tapyard::runner
