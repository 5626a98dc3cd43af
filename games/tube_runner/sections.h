#pragma once

#include "platform/platform.h"

// What lies in the tube, and the named messages by which it acts.
namespace tapyard::tube_runner {

// How far the tube's texture coordinate moves for a unit of flight.
inline constexpr float kTubeScroll = 0.12f;

// A message without a number gives 0.
float NumberOf(const Message& message);
// Does nothing if no object has the tag.
void SendToTagged(const std::string& tag, const Message& message);

inline namespace VeloraKit {
inline namespace Types {

struct Spawn {
  Template spawnObject;
  int spawnChance = 1;
};

// A message that a block sends when it is touched. The tag "TouchTarget" means what touched it.
struct TouchFunction {
  std::string functionName = "ChangeScore", targetTag = "GameController";
  float functionParameter = 0;
};

}  // namespace Types

// A ring of walls, of which a random few are left out, at a random roll.
class ZphSection : public Component {
 public:
  std::vector<Ref<Object>> walls;
  int hiddenWalls = 7;
  Vec2 randomRotation{0, 360};

  static std::vector<Ref<Object>>& Shuffle(std::vector<Ref<Object>>& objects);

 private:
  void OnStart() override;
};

// A pickup or an obstacle: it sends its messages the first time that the ship touches it.
class ZphBlock : public Component {
 public:
  std::string touchTargetTag = "Player";
  std::vector<TouchFunction> touchFunctions;
  Template pickupEffect;
  bool destroyOnTouch = false, isTouched = false;
  Sound soundPickup;
  std::string soundSourceTag = "GameController";

 private:
  void OnTriggerEnter(Collider& other) override;
};

// Puts one of its items in its place.
class ZphItemSpawner : public Component {
 public:
  Ref<Object> currentItem;
  std::vector<Template> itemsToSpawn;

 private:
  void OnStart() override;
};

// Sends a message for a button.
class ZphButtonFunction : public Component {
 public:
  std::string targetTag = "GameController";
  Ref<Object> targetObject;
  std::string mouseDownFunction = "ChangeLane";
  int parameter = 0;

  void ExecuteMouseDown();

 private:
  void OnStart() override;
};

}  // namespace VeloraKit

inline namespace HuevoltGame {

// Destroys its object once the camera is that far past it.
class ZphDestroyAfterDistance : public Component {
 public:
  float destroyAfterDistance = 10, checkTime = 5;

 private:
  void OnStart() override;
  void CheckDistance();
};

}  // namespace HuevoltGame
}  // namespace tapyard::tube_runner
