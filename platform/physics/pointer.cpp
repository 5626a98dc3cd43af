/*
 * Turns the finger's state into calls on the object under it. Two references last between frames,
 * the object hovered and the one pressed. The hover is brought up to date first, because a press
 * takes its target from it.
 */
#include "platform/physics/pointer.h"

#include "platform/physics/physics_2d.h"
#include "platform/physics/physics_3d.h"
#include "platform/scene/per_run.h"
#include "platform/ui/taps.h"

namespace tapyard {
namespace {

PerRun<Ref<Object>> hovered, pressed;

Ref<Object> UnderFinger() {
  Ref<Camera> camera = Camera::Main();
  if (!camera || IsFingerOnInterface()) return {};
  Ray ray = camera->ScreenRay(Finger().position);
  // A 3D hit wins, even over a flat collider nearer the camera.
  if (RayHit hit = Raycast(ray.origin, ray.direction, camera->farClip, camera->layers)) return hit.Target();
  // Flat colliders are looked up where the ray meets z = 0; a ray nearly parallel to that plane
  // would divide by almost zero.
  if (std::abs(ray.direction.z) < 1e-3f) return {};
  auto flat = CollidersAt(Vec2(ray.At(-ray.origin.z / ray.direction.z)), camera->layers);
  auto nearest = std::min_element(flat.begin(), flat.end(), [](Collider2D* a, Collider2D* b) {
    return a->Owner().Position().z < b->Owner().Position().z;
  });
  return flat.empty() ? nullptr : &(*nearest)->Owner();
}

void Call(Ref<Object> object, void (Component::*call)()) {
  if (object) object->Tell(call);
}

}  // namespace

void DeliverPointerCalls() {
  const FingerState& finger = Finger();
  if (finger.held || finger.delta != Vec2(0)) {
    Ref<Object> now = UnderFinger(), before = std::exchange(*hovered, now);
    if (now != before) Call(before, &Component::OnPointerExit);
    if (now != before) Call(now, &Component::OnPointerEnter);
  }
  // The pressed object keeps getting the drags and the release after the finger has left it.
  if (finger.pressed) Call(*pressed = *hovered, &Component::OnPointerPress);
  else if (finger.held) Call(*pressed, &Component::OnPointerDrag);
  if (!finger.released) return;
  Call(std::exchange(*pressed, {}), &Component::OnPointerRelease);
  Call(std::exchange(*hovered, {}), &Component::OnPointerExit);
}

}  // namespace tapyard
