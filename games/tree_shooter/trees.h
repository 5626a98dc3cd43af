#pragma once

#include "games/tree_shooter/level_flow.h"

// A tree of the tree shooter: a stack of rings that cubes fill one after the other, each guarded by a turning
// obstacle but the last, which carries a gem. A full tree grows a new one and hands over to the next.
namespace tapyard::tree_shooter {

class Klv_TreeScript : public Component {
 public:
  int treesize = 3;
  Ref<Object> Bark, LastRound, thirdlineGem, forthlineGem, TreeToGrow, CenterObject;
  // The rings in play order.
  std::vector<Ref<Object>> TreeLevel;
  Ref<Klv_LevelScript> levelscript;
  int currentObject = 0;
  std::vector<Ref<Object>> objecttodeactivateAfterComplete;
  std::vector<Ref<Object>> treegroup;
  Ref<Object> SphereObj;
  // Child k holds the obstacle variants of ring k.
  Ref<Object> ObstacleObject;
  Ref<Object> currentGem;

  void NextCirclef() { Start(NextCircle()); }
  Routine NextCircle();
  Routine afterComplete();

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;
  void BringRingIntoPlay();
  // The size that the grown tree reaches.
  Vec3 grownScale_{1};
  bool completing_ = false;
};

// A ring of segments, each coloured by the cube that fills it. The ring turns one segment a hit.
class Klv_Circle : public Component {
 public:
  Ref<Klv_TreeScript> treeScript;
  int chil = 0;
  float angle = 0;
  int i = 0;

  void OnTriggerEnter(Collider& other) override;

 private:
  void OnStart() override;
  void Finish();
  void Colour(Object& segment, Object& cube);
};

// The middle of a tree, where cubes that went through its rings end.
class Klv_CenterObject : public Component {
 public:
  void OnTriggerEnter(Collider& other) override;
};

// The active shooter of the scene, if there is one.
class Klv_Shooter;
Ref<Klv_Shooter> ActiveShooter();

}  // namespace tapyard::tree_shooter
