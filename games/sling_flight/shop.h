#pragma once

#include "games/sling_flight/variables.h"

namespace tapyard::sling_flight {

// The names of the purchase buttons, by ship.
inline constexpr std::array<const char*, kShipCount> kShipButtons{"Default_Player",    "NonDefaultPlayer1",
                                                                  "NonDefaultPlayer2", "NonDefaultPlayer3",
                                                                  "NonDefaultPlayer4", "NonDefaultPlayer5"};

// The shop: buys a ship from the gem bank, or selects one that is owned.
class Aerl_PlayerSelectCanvas : public Component {
 public:
  std::vector<int> playerPrices;
  std::vector<Ref<Button>> playerPurchaseButtons;
  std::vector<Ref<Image>> buttonLockImages;
  std::vector<Ref<Sprite>> allPossibleShips;
  Picture lockSprite, unlockSprite;
  Ref<Button> closePanelButton, backButton;
  Ref<Text> windowText, minusPriceText, playerSelectSceneGemText;
  Ref<Image> purchaseWindowGemIcon;
  Ref<Sprite> currentShip;
  // Raised when a ship has been bought.
  Event<> onPurchase;

 private:
  void OnStart() override;
  void CheckIfPlayerButton();
  void CheckPlayerFunds(const std::string& name);
  void PurchasePlayerBall(int amount, int index);
  void ShowPurchaseWindowWithDifferentMessage(int index);
  void ShowInsuffiecentFundsWindow() { ShowWindow("Insufficient Gems, Sorry."); }
  void ShowWindow(std::string message, std::string priceLine = "");
  void SelectShip(int index);
  void UpdateLockIconsAndText();
  void UpdateShipIcon();
  void SetGemText();
  void ClosePanel();
  void BackMethod();

  Ref<Group> cGroup;
};

}  // namespace tapyard::sling_flight
