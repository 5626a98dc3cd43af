// Steers away from the chasers and obstacles ahead, toward the pickups, and through the menus.
#include "games/car_chase/car.h"
#include "games/car_chase/game_controller.h"
#include "games/car_chase/pickups.h"
#include "games/car_chase/shop.h"
#include "tools/driver/driver.h"

namespace tapyard::car_chase {
namespace {

class CarChasePlayer : public tools::Player {
 public:
  void Move(tools::Driver& driver) override {
    auto* game = FindFirst<RvkGameController>();
    if (game && game->gameStarted && !game->isGameOver && !game->isPaused && !FindObject("ExitPanel") &&
        game->playerObject) {
      Steer(driver, *game);
      return;
    }
    if (Finger().held) return driver.Release();
    auto* shop = FindFirst<RvkShop>();
    if (shop && driver.CanTap("SelectItem")) return Shop(driver, *shop);
    driver.ClickAny({"ExitNo", "Resume", "Restart", "Play"});
  }

 private:
  // Goes to the dearest car that it owns or can buy, buys it if need be, and drives it.
  static void Shop(tools::Driver& driver, const RvkShop& shop) {
    int best = 0;
    for (int index = 0; index < int(shop.items.size()); ++index) {
      const ShopItem& item = shop.items[size_t(index)];
      bool owned = prefs::GetInt(item.itemIcon->name, item.lockState) == 1;
      if (owned || item.price <= shop.moneyLeft) best = index;
    }
    driver.Click(shop.currentItem == best ? "SelectItem" : "NextItem");
  }

  // Holds the wheel at the place that gives that steering.
  static void Steer(tools::Driver& driver, const RvkGameController& game) {
    float turn = Choose(game.playerObject->Owner());
    Vec2 spot{360 + turn * 300, 240};
    if (Finger().held) driver.Move(spot);
    else driver.Press(spot);
  }

  // Each thing near the car pulls it toward its side, or pushes it away, the more the nearer it is and the more
  // it lies ahead. Answers the steering, from -1 to 1.
  static float Choose(const Object& car) {
    Vec3 at = car.Position(), forward = car.Forward(), right = car.Right();
    float pull = 0;
    auto weigh = [&](Vec3 where, float strength, float reach) {
      Vec3 toward = where - at;
      toward.y = 0;
      float distance = glm::length(toward);
      if (distance < 0.01f || distance > reach) return;
      float ahead = glm::dot(toward, forward) / distance, side = glm::dot(toward, right) / distance;
      float weight = strength * (1 - distance / reach) * (ahead > -0.3f ? 1 : 0.3f);
      pull += side >= 0 ? weight : -weight;
    };
    for (RvkCar* other : FindAll<RvkCar>())
      if (&other->Owner() != &car) weigh(other->Owner().Position(), -1.5f, 9);
    for (RvkObstacle* obstacle : FindAll<RvkObstacle>()) weigh(obstacle->Owner().Position(), -1.2f, 6);
    for (RvkItem* item : FindAll<RvkItem>()) weigh(item->Owner().Position(), 0.8f, 14);
    return std::clamp(pull * 1.5f, -1.f, 1.f);
  }
};

}  // namespace

std::unique_ptr<tools::Player> MakePlayer() { return std::make_unique<CarChasePlayer>(); }

}  // namespace tapyard::car_chase
