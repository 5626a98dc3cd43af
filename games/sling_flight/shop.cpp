/*
 * Runs the ship shop. A press is traced from the button's name to a ship number, and that ship is
 * then selected if owned, bought if the gem bank covers its price, or refused, each with a message
 * window. A ship is owned when its key is present in the store. The bank and the selection live
 * both in the shared variables and in the store, so a change has to write the two together.
 */
#include "games/sling_flight/shop.h"

#include "games/sling_flight/fader.h"
#include "games/sling_flight/menus.h"
#include "kit/motion.h"

namespace tapyard::sling_flight {
namespace {

std::string OwnershipKey(int ship) { return fmt::format("p{}Unlocked", ship); }

}  // namespace

void Aerl_PlayerSelectCanvas::OnStart() {
  SetGemText();
  // The first ship is owned from the outset. Its key must be stored before the icons are drawn
  // below, since they look for it.
  prefs::SetInt(OwnershipKey(0), 1);
  cGroup = Owner().FirstBelow<Group>();
  for (const Ref<Button>& button : playerPurchaseButtons)
    button->Calls(*this, &Aerl_PlayerSelectCanvas::CheckIfPlayerButton);
  UpdateLockIconsAndText();
  closePanelButton->Calls(*this, &Aerl_PlayerSelectCanvas::ClosePanel);
  backButton->Calls(*this, &Aerl_PlayerSelectCanvas::BackMethod);
  UpdateShipIcon();
}

void Aerl_PlayerSelectCanvas::SetGemText() {
  playerSelectSceneGemText->text = fmt::format("x{}", Variables().playerHighestGemScore);
  if (Ref<Aerl_UIManager> menus = Aerl_UIManager::Instance()) menus->SetGemScore();
}

void Aerl_PlayerSelectCanvas::UpdateLockIconsAndText() {
  // There must be a button and a price for each lock image, because at() throws when either list
  // is shorter.
  for (size_t ship = 0; ship < buttonLockImages.size(); ++ship) {
    bool owned = prefs::Has(OwnershipKey(int(ship)));
    buttonLockImages[ship]->picture = owned ? unlockSprite : lockSprite;
    Ref<Text> caption = playerPurchaseButtons.at(ship)->Owner().FirstBelow<Text>();
    caption->text = owned ? "Owned" : std::to_string(playerPrices.at(ship));
    // A ship that is owned has no price, so its caption stands alone.
    caption->Owner().At(owned ? 0 : 20, -76).Parent()->Child("Gem").SetActive(!owned);
  }
}

void Aerl_PlayerSelectCanvas::UpdateShipIcon() {
  currentShip->picture = allPossibleShips.at(size_t(StoredShip()))->picture;
}

// The button calls carry no argument, so the pressed button is known only by being the selected
// object.
void Aerl_PlayerSelectCanvas::CheckIfPlayerButton() {
  if (Ref<Object> pressed = SelectedObject()) CheckPlayerFunds(pressed->name);
}

void Aerl_PlayerSelectCanvas::CheckPlayerFunds(const std::string& name) {
  // The position in the table is the ship number, so "NonDefaultPlayer2" gives 2. A name that is
  // not there gives the end of the table, 6, which equals kShipCount and is ignored.
  int ship = int(std::find(kShipButtons.begin(), kShipButtons.end(), name) - kShipButtons.begin());
  if (ship == kShipCount) return;
  if (prefs::Has(OwnershipKey(ship))) ShowPurchaseWindowWithDifferentMessage(ship);
  else PurchasePlayerBall(playerPrices.at(size_t(ship)), ship);
}

void Aerl_PlayerSelectCanvas::ShowPurchaseWindowWithDifferentMessage(int index) {
  SelectShip(index);
  ShowWindow("Already Purchased - Selected!");
}

void Aerl_PlayerSelectCanvas::PurchasePlayerBall(int amount, int index) {
  // A reference, so the subtraction below changes the shared count that SetGemText shows.
  int& bank = Variables().playerHighestGemScore;
  // An exact sum is enough: a bank of 50 buys a ship at 50 and is left with 0.
  if (bank < amount) {
    LogInfo("no money for it son");
    return ShowInsuffiecentFundsWindow();
  }
  bank -= amount;
  prefs::SetInt(kBankKey, bank);
  prefs::SetInt(OwnershipKey(index), 1);
  SelectShip(index);
  // The ownership key has to be stored by now, or the ship would still be drawn locked with its
  // price.
  UpdateLockIconsAndText();
  SetGemText();
  ShowWindow("Purchase Complete!", fmt::format("- {}", amount));
  onPurchase.Raise();
}

void Aerl_PlayerSelectCanvas::SelectShip(int index) {
  Variables().selectedPlayer = index;
  prefs::SetInt(kShipKey, index);
  UpdateShipIcon();
  kit::Punch(currentShip->Owner());
}

void Aerl_PlayerSelectCanvas::ShowWindow(std::string message, std::string priceLine) {
  // Without a price line, as for a refusal or an owned ship, the gem beside it is hidden too.
  purchaseWindowGemIcon->SetEnabled(!priceLine.empty());
  windowText->text = std::move(message);
  minusPriceText->text = std::move(priceLine);
  if (!cGroup) return;
  SetShown(*cGroup, true);
  kit::Punch(*windowText->Owner().Parent(), 0.86f);
}

void Aerl_PlayerSelectCanvas::ClosePanel() {
  if (cGroup) SetShown(*cGroup, false);
}

// The fader's step goes back and forth between the two scenes, so a second press would return to the shop.
void Aerl_PlayerSelectCanvas::BackMethod() {
  backButton->interactable = false;
  if (Ref<Aerl_UIManager> menus = Aerl_UIManager::Instance()) menus->PlayButtonClickedSound();
  Aerl_ScreenFaderSingleton::Instance()->FadeAndLoadPlayerSelectScene();
}

}  // namespace tapyard::sling_flight
