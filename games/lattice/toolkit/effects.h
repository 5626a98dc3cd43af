#pragma once

#include "platform/platform.h"

namespace tapyard::lattice {

// Pulses the alpha of an image and of a sprite, in real time.
class ObjectColorFlash : public Component {
 public:
  float minValue = 0, maxValue = 1, flashSpeed = 1, curAlpha = 1;
  int speed = 1;
  Ref<Sprite> spriteRender;
  Ref<Image> image;
  bool startRandom = true;

 private:
  void OnStart() override;
  void OnFrame() override;
};

// Scrolls the texture of its mesh.
class ObjectMaterialOffset : public Component {
  void OnFrame() override { Owner().Get<MeshRenderer>().OwnMaterial().offset.x -= FrameTime(); }
};

// Turns its object about its own axes.
class ObjectRotate : public Component {
 public:
  explicit ObjectRotate(Vec3 dir = kUp, float speed = 60) : dir(dir), speed(speed) {}

  Vec3 dir;
  float speed;

 private:
  void OnFrame() override { Owner().Rotate(Euler(dir * FrameTime() * speed)); }
};

}  // namespace tapyard::lattice
