/*
 * Lays out the end card from the top down, the picture first, then a row of three rewards and the
 * restart button, and hands back references for WireEndCard to connect.
 */
#include "kit/end_screen.h"

namespace tapyard::kit {

EndCard AddEndCard(Object& parent, float pictureMiddle) {
  constexpr Vec2 kRewardButton{160, 96};
  Panel panel = AddPanel(parent, "GameOverCard", "", 880, {0, 50});
  Image& picture = AddPicture(panel.card, "SharePicture", {}, {0, 84}, {440, 440});
  // Full width, and the share of the height that makes a square: on a screen of 1080 by 1920 that
  // is 0.5625.
  picture.crop = Area::Around({0.5f, pictureMiddle}, {1, kScreenSize.x / kScreenSize.y});
  picture.radius = 28;
  Object& row = AddWidget(panel.card, "Rewards", {0, panel.leftButton.y});
  row.Add<Layout>(0, kRewardButton, Vec2(12, 0));
  Button& daily = AddButton(row, "DailyReward", "Grap", {}, kRewardButton, kGold);
  AddPicture(daily.Owner(), "Coin", "kit/coin.svg", {-68, 42}, {40, 40});
  return {panel,
          picture,
          daily,
          AddButton(row, "FreeCoins", WithIcon(icon::kVideo, "Coins"), {}, kRewardButton, kGold),
          AddButton(row, "Share", "Share", {}, kRewardButton, kMist),
          AddButton(panel.card, "Restart", "Play again", panel.mainButton, kWideButton)};
}

}  // namespace tapyard::kit
