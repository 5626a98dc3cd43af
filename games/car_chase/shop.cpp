/*
 * Runs the garage, where the player looks through the cars, buys them and starts a game. Buttons
 * and keys both end in ChangeItem or SelectItem, and ChangeItem replaces the car on show and reads
 * its lock. Money, unlocked cars and the last unlocked choice are kept in prefs. OnEnable must
 * load these and find the maxima before the first car is shown.
 */
#include "games/car_chase/shop.h"

#include "games/car_chase/car.h"
#include "games/car_chase/game_controller.h"
#include "kit/scene_utilities.h"

namespace tapyard::car_chase {

// With four cars, 4 gives 0 and -1 gives 3. A saved index past the end also gives 0, as does an
// empty list.
int RvkShop::Wrapped(int index) const {
  int last = int(items.size()) - 1;
  return index > last ? 0 : index < 0 ? std::max(last, 0) : index;
}

void RvkShop::OnStart() {
  if (items.empty()) return;
  if (!gameController) gameController = FindFirst<RvkGameController>();
  if (buttonNextItem) buttonNextItem->Calls(*this, &RvkShop::ChangeItem, 1);
  if (buttonPrevItem) buttonPrevItem->Calls(*this, &RvkShop::ChangeItem, -1);
  if (buttonSelectItem) buttonSelectItem->Calls(*this, &RvkShop::SelectItem);
}

void RvkShop::OnEnable() {
  kit::SetActiveIfSet(shopCamera, true);
  moneyLeft = std::max(0, prefs::GetInt(moneyKey, moneyLeft));
  ShowMoney();
  // The maxima are taken only while all four are zero, so values set beforehand stay. This
  // precedes ChangeItem, whose bars are measured against them.
  if (speedMax == 0 && rotateSpeedMax == 0 && healthMax == 0 && damageMax == 0) TakeMaxima();
  currentItem = prefs::GetInt(currentCarKey, currentItem);
  // A step of 0 shows the loaded car and brings a saved index that is out of range back into the
  // list.
  ChangeItem(0);
}

void RvkShop::OnDisable() {
  kit::SetActiveIfSet(shopCamera, false);
  PutAwayIcon();
}

void RvkShop::TakeMaxima() {
  for (const ShopItem& item : items) {
    const RvkCar* car = item.itemIcon ? item.itemIcon->TryGet<RvkCar>() : nullptr;
    if (!car) continue;
    speedMax = std::max(speedMax, car->speed);
    rotateSpeedMax = std::max(rotateSpeedMax, car->rotateSpeed);
    healthMax = std::max(healthMax, car->health);
    damageMax = std::max(damageMax, float(car->damage));
  }
}

void RvkShop::PutAwayIcon() {
  if (!currentIcon) return;
  // The angle is kept for the next car, which then carries on from the same turn. The reference is
  // emptied as the object is destroyed.
  itemRotation = currentIcon->Angles().y;
  Destroy(std::exchange(currentIcon, {}));
}

void RvkShop::ChangeItem(int changeValue) {
  if (items.empty()) return;
  currentItem = Wrapped(currentItem + changeValue);
  PutAwayIcon();
  ShopItem& item = items[size_t(currentItem)];
  if (item.itemIcon) ShowIcon(item);
  // The icon's name is the key for its lock, so an item without an icon keeps the lockState it was
  // given.
  std::string lockKey = currentIcon ? currentIcon->name : "";
  if (!lockKey.empty()) item.lockState = prefs::GetInt(lockKey, item.lockState);
  if (item.lockState == 1) {
    if (priceText) priceText->text = "GO!";
    // Only an unlocked car is saved as the current one, so looking at a locked car doesn't change
    // what the next visit opens with.
    prefs::SetInt(currentCarKey, currentItem);
    return;
  }
  if (Object* body = currentIcon ? currentIcon->FindChild("Base/Chasis") : nullptr) {
    // The icon takes a material of its own before it is blackened, so that cars sharing the
    // material keep their colours.
    Material& look = body->Get<MeshRenderer>().OwnMaterial();
    look.color = kBlack;
    look.emission = kBlack;
  }
  if (priceText) priceText->text = std::to_string(item.price) + moneySign;
}

void RvkShop::ShowIcon(const ShopItem& item) {
  currentIcon = Copy(*item.itemIcon, itemIconPosition, Euler(0, itemRotation, 0));
  kit::PlayAnimationOf(currentIcon);
  if (const auto* car = currentIcon->TryGet<RvkCar>()) ShowStats(*car);
}

// A bar shows the car's share of the best value: 6 against a best of 8 fills 0.75. A best of zero
// gives an empty bar instead of a division by zero.
void RvkShop::ShowStats(const RvkCar& car) const {
  struct Stat {
    const char* name;
    float value, most;
    std::string words;
  };
  const Stat stats[] = {{"Speed", car.speed, speedMax, fmt::format("{:g}", car.speed)},
                        {"RotateSpeed", car.rotateSpeed, rotateSpeedMax, fmt::format("{:g}", car.rotateSpeed)},
                        {"Health", car.health, healthMax, fmt::format("{:g}", car.health)},
                        {"Damage", float(car.damage), damageMax, std::to_string(car.damage)}};
  for (const Stat& stat : stats) {
    std::string path = std::string("Base/Stats/") + stat.name;
    if (Object* full = Owner().FindChild(path + "/Full"))
      full->Get<Image>().fillAmount = stat.most > 0 ? Clamp01(stat.value / stat.most) : 0;
    if (Object* text = Owner().FindChild(path + "/Text")) text->Get<Text>().text = stat.words;
  }
}

void RvkShop::ShowMoney() const {
  if (moneyText) moneyText->text = std::to_string(moneyLeft) + moneySign;
}

void RvkShop::SelectItem() {
  if (items.empty()) return;
  ShopItem& item = items[size_t(currentItem)];
  if (item.lockState == 1) {
    // The controller gets the car of the item's template, not the spinning icon, which is
    // destroyed just below. It must be set before StartGame.
    if (gameController && item.itemIcon) gameController->playerObject = item.itemIcon->TryGet<RvkCar>();
    if (gameController) gameController->StartGame();
    PutAwayIcon();
    kit::SetActiveIfSet(shopCamera, false);
    Owner().SetActive(false);
  } else if (moneyLeft >= item.price && currentIcon) {
    // Money equal to the price is enough: 300 for a car at 300 leaves 0. The burst is placed
    // before ChangeItem(0), which replaces the blackened icon with a fresh one in its colours.
    item.lockState = 1;
    prefs::SetInt(currentIcon->name, 1);
    moneyLeft -= item.price;
    prefs::SetInt(moneyKey, moneyLeft);
    ShowMoney();
    if (unlockEffect) Copy(unlockEffect, currentIcon->Position(), currentIcon->Rotation());
    ChangeItem(0);
  }
}

void RvkShop::OnFrame() {
  if (items.empty()) return;
  if (currentIcon) currentIcon->Rotate(AngleAxis(itemSpinSpeed * FrameTime(), kUp), Space::World);
  AnswerKeys();
}

void RvkShop::AnswerKeys() {
  float axis = Axis(changeItemButton);
  if (!buttonPressed) {
    if (axis > 0 && buttonNextItem) buttonNextItem->OnClick();
    if (axis < 0 && buttonPrevItem) buttonPrevItem->OnClick();
    if (ButtonPressed(selectItemButton) && buttonSelectItem) buttonSelectItem->OnClick();
    // Once a key has been answered, this flag blocks further steps, so holding a direction moves
    // by one car until the axis returns to zero.
    if (axis != 0 || ButtonHeld(selectItemButton)) buttonPressed = true;
  } else if (axis == 0 || (selectWasHeld_ && !ButtonHeld(selectItemButton))) {
    buttonPressed = false;
  }
  // Stored last, so that the test above compares with the previous frame.
  selectWasHeld_ = ButtonHeld(selectItemButton);
}

}  // namespace tapyard::car_chase
