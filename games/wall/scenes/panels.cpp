/*
 * Lays out the panels of the play scene and fills in the references that Brk_UIManager works with.
 * The title and the end card both hang under gameOverUI, and the manager later shows one or the
 * other. AddScreens therefore creates that panel before the two functions that dereference it. The
 * reward panel is part of the end card and reports to its own controller.
 */
#include "games/wall/scenes/scenes.h"
#include "games/wall/screens.h"
#include "kit/motion.h"

namespace tapyard::wall {
namespace {

void AddTitle(Brk_UIManager& screens) {
  screens.gameName = kit::AddTitle(*screens.gameOverUI, "GameName", "Brakka", 420).Owner();
  // The hint is a child of the name, so hiding gameName takes the hint along.
  kit::AddHint(*screens.gameName, "Hold left or right to roll to the hole", -625);
  kit::AddPlayButton(screens);
}

// It lies over the card's picture, and leaves the buttons free.
Brk_RewardedCoinsController& AddRewardPanel(Object& card, Vec2 at) {
  Image& ground = AddBox(card, "Reward", at, {444, 444}, kCalm, 28);
  ground.bottomTint = Hex(0x9a88c0);
  // Starts off. RewardingCoins switches the panel on just before it starts the count.
  Object& panel = ground.Owner().Off();
  panel.Add<Animation>(kit::PopIn());
  auto& reward = panel.Add<Brk_RewardedCoinsController>();
  reward.sunbrust = AddPicture(panel, "Sunburst", "wall/sunburst.svg", {}, {436, 436}).Owner();
  AddPicture(panel, "Coin", "kit/coin.svg", {0, 60}, {160, 160}).Owner().Add<Animation>(kit::Pulse(1.08f, 0.5f));
  // The controller overwrites this "0" with the running count, beginning at 1.
  reward.coinTxt = AddLabel(panel, "Count", "0", {0, -90}, {.size = 110, .width = 400, .shadow = true});
  reward.coinTxt->outline = kInk;
  return reward;
}

void AddGameOverCard(Brk_UIManager& screens) {
  kit::EndCard card = kit::AddEndCard(*screens.gameOverUI, 0.44f);
  kit::WireEndCard(card, screens);
  screens.bestScoreTxt = card.panel.title;
  screens.finalScoreTxt = kit::AddHeading(card.panel.root, "FinalScore");
  screens.finalScoreTxt->size = 96;
  // The text was raised to 96, so its box is made 120 high to hold it.
  screens.finalScoreTxt->Owner().Get<Rect>().size.y = 120;
  screens.shareImg = card.picture;
  screens.dailyRewardTxt = card.DailyRewardCaption();
  screens.watchAdForCoinsBtn = kit::Wire(card.freeCoins, screens, &Brk_UIManager::WatchAdForCoinsBtn);
  // The picture's position is relative to its parent, and the panel is placed with it under the
  // card. Moving either to another parent would pull them apart.
  screens.rewardCoinsControl = AddRewardPanel(card.panel.card, Vec2(card.picture.Owner().LocalPosition()));
}

}  // namespace

void AddScreens(Object& scene) {
  Object& canvas = AddCanvas(scene, "Panels", kit::kPanelOrder);
  auto& screens = canvas.Add<Brk_UIManager>();
  screens.gameplayUI = AddWidget(canvas, "GameplayUI");
  screens.scoreTxt = kit::AddScore(*screens.gameplayUI, "Score");
  screens.scoreTxt->Owner().At(0, 530);
  // Stays off until Brk_UIManager's OnStart shows it as the title. After a restart that step is
  // left out.
  screens.gameOverUI = AddWidget(canvas, "GameOverUI").Off();
  AddTitle(screens);
  AddGameOverCard(screens);
  kit::AddServicesRow(screens, "servicesUI");
  kit::AddSettingsRow(screens, "settingUI");
  kit::AddReviveOffer(canvas, screens);
  // Hangs on the canvas and not in a panel, so ShowOnly never hides the coin count.
  screens.coinTxt = kit::AddCounter(canvas, "Coins");
}

}  // namespace tapyard::wall
