#pragma once

#include "platform/platform.h"

namespace tapyard::car_chase::inline Pursuvan {

class RvkGameController;
class RvkCar;

inline namespace Types {

struct ShopItem {
  // The car's template, which is both the shop's model and the player's car.
  Template itemIcon;
  // 1 is owned.
  int lockState = 0;
  int price = 1000;
};

}  // namespace Types

// A carousel of cars, one shown at a time, spinning, with its stats and its price. Select buys a locked car that
// the money covers, or starts the run with an owned one.
class RvkShop : public Component {
 public:
  Ref<RvkGameController> gameController;
  int moneyLeft = 0;
  Ref<Text> moneyText, priceText;
  std::string moneySign = "$", moneyKey = "Money";
  int currentItem = 0;
  std::string currentCarKey = "CurrentCar";
  std::vector<ShopItem> items;
  Ref<Object> currentIcon;
  Template unlockEffect;
  Ref<Button> buttonNextItem, buttonPrevItem, buttonSelectItem;
  std::string changeItemButton = "Horizontal", selectItemButton = "Submit";
  // One step for each press of the axis or the button.
  bool buttonPressed = false;
  Ref<Object> shopCamera;
  Vec3 itemIconPosition{};
  float itemSpinSpeed = 100, itemRotation = 0;
  // The largest stats of all the cars, which fill the bars.
  float speedMax = 0, rotateSpeedMax = 0, healthMax = 0, damageMax = 0;

  void ChangeItem(int changeValue);
  void SelectItem();
  // Past the last index is the first, and before the first the last.
  int Wrapped(int index) const;

 private:
  void OnStart() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnFrame() override;
  void TakeMaxima();
  void PutAwayIcon();
  void ShowIcon(const ShopItem& item);
  void ShowStats(const RvkCar& car) const;
  void ShowMoney() const;
  void AnswerKeys();

  bool selectWasHeld_ = false;
};

}  // namespace tapyard::car_chase::inline Pursuvan
