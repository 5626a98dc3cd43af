/*
 * Keeps the list of cameras that have been enabled and converts points between world, view and
 * screen. The list's references can go empty, so lookups pass over cameras that are gone or not
 * live. The conversions share the half size of the view at a distance, and screen points go by way
 * of view points, which accounts for a viewport smaller than the screen.
 */
#include "platform/render/camera.h"

#include <map>

#include "platform/input/input.h"
#include "platform/scene/per_run.h"

namespace tapyard {
namespace {
PerRun<std::vector<Ref<Camera>>> cameras;
PerRun<Atmosphere> atmosphere;
PerRun<std::map<std::string, float>> globalValues;
}  // namespace

void Camera::OnEnable() {
  // Removing itself first keeps a camera that is enabled again from being listed, and so drawn,
  // twice.
  std::erase_if(*cameras, [this](const Ref<Camera>& camera) { return !camera || camera.Get() == this; });
  cameras->push_back(this);
}

std::vector<Camera*> Camera::All() {
  std::vector<Camera*> live;
  for (const Ref<Camera>& camera : *cameras)
    if (camera && camera->IsLive()) live.push_back(camera.Get());
  std::stable_sort(live.begin(), live.end(), [](Camera* a, Camera* b) { return a->depth < b->depth; });
  return live;
}

Ref<Camera> Camera::Main() {
  std::vector<Camera*> live = All();
  for (Camera* camera : live)
    if (camera->Owner().tag == "MainCamera") return camera;
  return live.empty() ? nullptr : live.front();
}

float Camera::Aspect() const {
  Vec2 size = viewport.Size() * kScreenSize;
  return size.x / size.y;
}

Vec2 Camera::HalfViewAt(float distance) const {
  return Vec2(Aspect(), 1) * (orthographic ? orthographicSize : distance * std::tan(glm::radians(fieldOfView / 2)));
}

Mat4 Camera::View() const {
  return glm::translate(glm::mat4_cast(glm::conjugate(Owner().Rotation())), -Owner().Position());
}

Mat4 Camera::Projection() const {
  if (!orthographic) return glm::perspectiveLH_NO(glm::radians(fieldOfView), Aspect(), nearClip, farClip);
  Vec2 half = HalfViewAt(1);
  return glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearClip, farClip);
}

Vec3 Camera::WorldToView(Vec3 point) const {
  Vec3 seen(View() * Vec4(point, 1));
  // A perspective view divides by the distance, so one near zero becomes 1e-6. With an
  // orthographic half height of 5, a point 2.5 up gives 2.5 / 5 / 2 + 0.5 = 0.75.
  return {Vec2(seen) / HalfViewAt(std::abs(seen.z) < 1e-6f ? 1e-6f : seen.z) / 2.f + 0.5f, seen.z};
}

Vec3 Camera::ViewToWorld(Vec3 point) const {
  return Owner().Position() + Owner().Rotation() * Vec3((Vec2(point) * 2.f - 1.f) * HalfViewAt(point.z), point.z);
}

Vec3 Camera::WorldToScreen(Vec3 point) const {
  Vec3 view = WorldToView(point);
  return {(viewport.min + Vec2(view) * viewport.Size()) * kScreenSize, view.z};
}

Vec2 Camera::ScreenToView(Vec2 point) const { return (point / kScreenSize - viewport.min) / viewport.Size(); }

Vec3 Camera::ScreenToWorld(Vec3 point) const { return ViewToWorld({ScreenToView(Vec2(point)), point.z}); }

// Starts on the near plane, not at the camera. The direction comes from two depths under one
// screen point, so orthographic rays are parallel.
Ray Camera::ScreenRay(Vec2 point) const {
  Vec3 start = ScreenToWorld({point, nearClip});
  return {start, Normalized(ScreenToWorld({point, nearClip + 10}) - start)};
}

Atmosphere& Atmosphere::Get() { return *atmosphere; }
void SetGlobalValue(const std::string& name, float value) { (*globalValues)[name] = value; }
// A name that was never set reads as 0.
float GlobalValue(const std::string& name) { return (*globalValues)[name]; }

}  // namespace tapyard
