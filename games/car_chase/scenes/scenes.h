#pragma once

#include "games/car_chase/game_controller.h"
#include "games/car_chase/shop.h"

namespace tapyard::car_chase {

inline constexpr const char* kGameScene = "RvkGame";
// Cars meet cars, obstacles and pickups; the ground is only for rays, and the markers only for the minimap.
enum Layer { kGroundLayer = 1, kCarLayer, kObstacleLayer, kItemLayer, kMapLayer, kShowLayer };
// The showroom lies far off, out of the field's sight.
inline constexpr Vec3 kShowroom{1000, 0, 0};
// Everything in the field is seen from about this high, so effects are made this much larger.
inline constexpr float kEffectScale = 1.6f;

SceneList Scenes();
void BuildGame(Object& scene);

// What sets one car apart, in looks and in driving.
struct CarDesign {
  std::string name;
  Color body, trim;
  // Length, width and height of the body, and the wheels' radius.
  Vec3 size;
  float wheelRadius;
  enum class Kind { Hatch, Van, Sports, Muscle, Monster, Police, Interceptor, Armoured } kind;
  float speed, rotateSpeed, health;
  int damage;
  float driftAngle, leanAngle;
  int price = 0;
};

const std::vector<CarDesign>& PlayerCars();
const std::vector<CarDesign>& ChaserCars();
struct CarEffects {
  Template hit, death;
};
CarEffects MakeCarEffects(Object& scene);
// A car's template. A chaser has a health bar and hunts; the player's car is steered.
Template MakeCar(Object& scene, const CarDesign& design, bool isChaser, const CarEffects& effects);

// The ground that follows the player, the camera rig and the minimap.
void AddField(Object& scene, RvkGameController& game);
void AddShowroom(Object& scene, RvkShop& shop);
void AddSpawners(Object& scene, RvkGameController& game, const CarEffects& effects);

// Smoke behind the rear wheels, as the car's child "Smoke".
void AddSkidSmoke(Object& car, const CarDesign& design);
// Sparkles and a sound, then gone.
Template MakeBurst(Object& scene, const std::string& name, Emission emission, Sound sound);

// The start screen, the shop's panel, the play screen, the pause and the end.
void AddScreens(Object& scene, RvkGameController& game);
RvkShop& AddShop(Object& scene, RvkGameController& game, const CarEffects& effects);

void AddSoundSources(Object& scene);
Sound CrashSound();
Sound BlastSound();
Sound PickupSound();
Sound RepairSound();
Sound ReadySound();
Sound GameOverSound();

}  // namespace tapyard::car_chase
