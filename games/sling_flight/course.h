#pragma once

#include "games/sling_flight/game_controller.h"

namespace tapyard::sling_flight {

// Builds the course: a column of anchors on whole-number places, and the finish above the last.
class Aerl_AnchorCreation : public Component {
 public:
  int numberOfAnchors = 0;
  float anchorPosXAxisMin = 0, anchorPosXAxisMax = 0;
  // The step from one anchor up to the next.
  float anchorPosYAxisMin = 0, anchorPosYAxisMax = 0;
  std::vector<Template> typesOfAnchors;
  bool useRandomColorArray = false;
  std::vector<Color> anchorColors;
  Vec3 currentAnchorPos{0, 10, 0};
  Template finishTemplate;

 private:
  void OnCreate() override { GenerateAllAnchors(); }
  void GenerateAllAnchors();
  void GenerateAnchor();
};

// The finish.
class Aerl_ClearedEntireLevel : public Component {
  void OnStart() override { gc = Ref<Object>(FindTagged(kControllerTag))->Get<Aerl_GameController>(); }
  void OnTriggerEnter(Collider& other) override;

  Ref<Aerl_GameController> gc;
};

// Spins an anchor, or the first body within it, by `rotation` degrees a second.
class Aerl_AnchorRotation : public Component {
 public:
  Vec3 rotation{};
  bool startSpinning = false;
  Space space = Space::Own;

  void StartSpinningObject(Vec3 newRotation);
  void StopSpinningObject();

 private:
  void OnEnable() override { childRB = Owner().FirstBelow<Body>(); }
  void OnFrame() override;

  Ref<Body> childRB;
};

}  // namespace tapyard::sling_flight
