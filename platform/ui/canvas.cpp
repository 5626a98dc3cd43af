/*
 * Keeps a list of enabled canvases, places them and walks their trees in drawing order. OnEnable
 * enters a canvas in the list, and PlaceAll and VisitAll go through those that are live and
 * topmost, lowest first. Walk carries fading, input flags and clipping down the tree. ScreenPoint
 * turns world points into screen points, and Rect builds its covered area on it.
 */
#include "platform/ui/canvas.h"

#include "platform/scene/per_run.h"

namespace tapyard {
namespace {

PerRun<std::vector<Ref<Canvas>>> canvases;

// Climbs to the root without stopping at the first canvas, so the outermost one wins.
const Canvas* TopCanvas(const Object* object) {
  const Component* top = nullptr;
  for (; object; object = object->Parent())
    if (const Component* canvas = object->WithRole(Component::Role::Canvas)) top = canvas;
  return static_cast<const Canvas*>(top);
}

std::vector<Canvas*> LiveCanvases() {
  std::vector<Canvas*> live;
  for (const Ref<Canvas>& canvas : *canvases)
    if (canvas && canvas->IsLive() && TopCanvas(&canvas->Owner()) == canvas.Get()) live.push_back(canvas.Get());
  auto drawnLater = [](Canvas* canvas) {
    return std::pair(canvas->mode == Canvas::Mode::OverScreen, canvas->order);
  };
  // False sorts before true, so a canvas in the world with order 9 still lies below one over the
  // screen with order 0. Equal ones keep the order in which they were enabled.
  std::stable_sort(live.begin(), live.end(), [&](Canvas* a, Canvas* b) { return drawnLater(a) < drawnLater(b); });
  return live;
}

// `inherited` is a copy, so what one child adds never reaches its siblings.
void Walk(Object& object, Canvas::Inherited inherited, const Canvas::Visitor& visit) {
  if (!object.IsOn()) return;
  // Applied before the visit, so a group affects its own object too. Alphas multiply: 0.5 within
  // 0.5 gives 0.25.
  if (auto* group = static_cast<Group*>(object.WithRole(Component::Role::Group)); group && group->IsLive()) {
    inherited.alpha *= group->alpha;
    inherited.interactable &= group->interactable;
    inherited.takesTaps &= group->takesTaps;
  }
  visit(object, inherited);
  // Applied after the visit, so a mask clips what is below it but not its own object.
  if (object.WithRole(Component::Role::Mask) && Rect::Of(object)) {
    inherited.masked = true;
    inherited.clip = inherited.clip.Within(Rect::Of(object)->OnScreen());
  }
  for (int index = 0; index < object.ChildCount(); ++index) Walk(object.Child(index), inherited, visit);
}

}  // namespace

Area Rect::OnScreen() const {
  Bounds world = Bounds{{Local().min, 0}, {Local().max, 0}}.Transformed(Owner().Matrix());
  Vec2 one = ScreenPoint(Owner(), world.min), other = ScreenPoint(Owner(), world.max);
  return {glm::min(one, other), glm::max(one, other)};
}

// For a parent of 200 by 100 with its pivot in the middle, anchor (1, 0.5) gives (-100, -50) +
// (200, 50) = (100, 0).
Vec2 Rect::AnchorPoint() const {
  const Rect* parent = Owner().Parent() ? Of(*Owner().Parent()) : nullptr;
  return parent ? parent->Local().min + anchor * parent->size : Vec2(0);
}

void Rect::SetAnchoredPosition(Vec2 position) { Owner().SetLocalPosition({AnchorPoint() + position, 0}); }

void Canvas::OnEnable() {
  // Enabling again moves the canvas to the end instead of listing it twice, and entries of
  // vanished canvases go as well.
  std::erase_if(*canvases, [this](const Ref<Canvas>& canvas) { return !canvas || canvas.Get() == this; });
  canvases->push_back(this);
  if (TopCanvas(&Owner()) == this) Place();
}

void Canvas::Place() {
  Object& object = Owner();
  if (mode == Mode::OverScreen && object.Rotation() != kNoTurn) object.SetRotation(kNoTurn);
  if (mode == Mode::OverScreen && object.Position() != Vec3(kScreenSize / 2.f, 0))
    object.SetPosition({kScreenSize / 2.f, 0});
  Ref<Camera> camera = mode == Mode::BeforeCamera ? Camera::Main() : nullptr;
  if (!camera) return;
  Vec3 centre = camera->ViewToWorld({0.5f, 0.5f, distance});
  // The two points lie one view height apart. If that is 10 units and the screen is 1000 pixels
  // high, a pixel becomes 0.01 units.
  Vec3 scale(glm::distance(centre, camera->ViewToWorld({0.5f, 1.5f, distance})) / kScreenSize.y);
  if (object.Position() == centre && object.LocalScale() == scale) return;
  object.SetPosition(centre);
  object.SetRotation(camera->Owner().Rotation());
  object.SetLocalScale(scale);
}

void Canvas::PlaceAll() {
  for (Canvas* canvas : LiveCanvases()) canvas->Place();
}

void Canvas::Visit(const Visitor& visit) const { Walk(Owner(), {}, visit); }

void Canvas::VisitAll(const Visitor& visit) {
  for (Canvas* canvas : LiveCanvases()) canvas->Visit(visit);
}

Vec2 ScreenPoint(const Object& object, Vec3 worldPoint) {
  const Canvas* canvas = TopCanvas(&object);
  // In a canvas over the screen, world units are already pixels. Without a main camera the point
  // also passes unchanged.
  Ref<Camera> camera = canvas && canvas->mode == Canvas::Mode::OverScreen ? nullptr : Camera::Main();
  return Vec2(camera ? camera->WorldToScreen(worldPoint) : worldPoint);
}

}  // namespace tapyard
