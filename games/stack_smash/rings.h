#pragma once

#include "games/stack_smash/level_table.h"
#include "kit/singleton.h"

namespace tapyard::stack_smash {

class StackController;

// One slice of a ring. Its body is simulated only while it flies, for a tower has thousands.
class StackPartController : public Component {
 public:
  Ref<Body> rigid;
  // The spikes show only on a deadly part.
  Ref<MeshRenderer> meshRenderer, spikes;
  Ref<StackController> StackControllerParent;

  bool IsDeadlyPart() const { return isDeadly_; }
  void SetDeadlyPart(bool isDeadlyPart);
  void SetMaterial(SharedMaterial material) { meshRenderer->material = std::move(material); }
  void Shatter();
  void RemoveAllChilds();
  Vec3 GetCenterMeshPosition() const { return meshRenderer->WorldBounds().Centre(); }

 private:
  void OnEnable() override;
  void OnDisable() override;
  Routine Flying();

  Vec3 originalLocalPos{}, originalLocalAngles{};
  bool isDeadly_ = false;
};

// One ring of the tower. Once smashed it flies apart for a second and then returns to the pool.
class StackController : public Component {
 public:
  StackType stackType = StackType::STACK_8_PARTS;
  Ref<MeshRenderer> stackPartMeshRender;
  std::vector<Ref<StackPartController>> stackPartControls;

  bool IsShattered() const { return isShattered_; }
  void InitValues(float yAngle, const std::vector<int>& listDeadlyPartIndex, const SharedMaterial& normalPart,
                  const SharedMaterial& deadlyPart);
  void ShatterAllParts();
  // The part under the ball.
  Ref<StackPartController> GetClosestStackPartController() const;
  Ref<StackPartController> PartNearest(Vec3 point) const;
  float GetYSize() const { return stackPartMeshRender->WorldBounds().Size().y; }
  float GetTopYAxis() const { return Owner().Position().y + GetYSize() / 2; }

 private:
  Routine ReturningToPool();

  bool isShattered_ = false;
};

class Tuml_PoolManager : public kit::PerScene<Tuml_PoolManager> {
 public:
  std::vector<Template> stackTemplates;
  std::vector<Ref<StackController>> listStackControl;

  // The ring is off; the caller places it and switches it on.
  StackController& GetStackController(StackType stackType);
};

}  // namespace tapyard::stack_smash
