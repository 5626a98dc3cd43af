/*
 * Fills a scene with a crowd whose members all move in every frame, so that transforms, colliders
 * and drawing are loaded together. The members hang under one object, and its Swayer shifts each
 * of them separately instead of moving the parent once.
 */
#include "tools/bench/stress_scene.h"

namespace tapyard::tools {
namespace {

// Moves each of its children by itself.
class Swayer : public Component {
  void OnFrame() override {
    Vec3 step(Direction(GameTime() * 120) * FrameTime(), 0);
    for (Object* child : Owner().Children()) child->SetLocalPosition(child->LocalPosition() + step);
  }
};

}  // namespace

void BuildStressScene(Object& scene) {
  scene.AddChild("Camera").At(0, 0, -24).Add<Camera>();
  Object& crowd = scene.AddChild("Crowd");
  crowd.Add<Swayer>();
  SharedMesh ball = Sphere(0.35f, 8);
  for (int index = 0; index < 1000; ++index) {
    Object& one = crowd.AddChild("One").At(RandomReal(-7, 7), RandomReal(-13, 13), RandomReal(0, 10));
    // Every tenth is a trigger, 100 in all. Indexes from 500 up have a collider and no picture.
    one.Add<SphereCollider>(0.3f).isTrigger = index % 10 == 0;
    if (index < 300) one.Add<MeshRenderer>(ball, Hsv(RandomReal(), 0.6f, 1));
    else if (index < 500) one.Add<Sprite>(SpotPicture(Spot::Star)).size = Vec2(0.7f);
  }
}

}  // namespace tapyard::tools
