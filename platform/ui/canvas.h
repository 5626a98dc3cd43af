#pragma once

#include "platform/input/input.h"
#include "platform/render/camera.h"

namespace tapyard {

// The rectangle of a widget. The object's position is the rectangle's pivot, so widgets move by their transforms.
class Rect : public Component {
 public:
  explicit Rect(Vec2 size = {}, Vec2 pivot = Vec2(0.5f)) : Component(Role::Rect), size(size), pivot(pivot) {}

  // The object's rectangle, or none.
  static Rect* Of(const Object& object) { return static_cast<Rect*>(object.WithRole(Role::Rect)); }

  Vec2 size, pivot;
  // The point of the parent's rectangle, in fractions, that the anchored position counts from.
  Vec2 anchor{0.5f};

  Area Local() const { return {-pivot * size, (1.f - pivot) * size}; }
  // The upright rectangle that it covers on the screen.
  Area OnScreen() const;
  Vec2 AnchoredPosition() const { return Vec2(Owner().LocalPosition()) - AnchorPoint(); }
  void SetAnchoredPosition(Vec2 position);

 private:
  Vec2 AnchorPoint() const;
};

// Fades everything below it, and can make it deaf or let taps pass through it.
class Group : public Component {
 public:
  Group() : Component(Role::Group) {}

  float alpha = 1;
  bool interactable = true, takesTaps = true;
};

// Clips everything below it to its rectangle.
class Mask : public Component {
 public:
  Mask() : Component(Role::Mask) {}
};

// The top of a tree of widgets. Its space is in pixels with the origin in the middle of the screen.
class Canvas : public Component {
 public:
  enum class Mode { OverScreen, BeforeCamera, InWorld };

  // What the objects above a widget do to it.
  struct Inherited {
    float alpha = 1;
    bool interactable = true, takesTaps = true, masked = false;
    Area clip{{0, 0}, kScreenSize};
  };
  using Visitor = std::function<void(Object&, const Inherited&)>;

  explicit Canvas(int order = 0, Mode mode = Mode::OverScreen)
      : Component(Role::Canvas), order(order), mode(mode) {}

  // Higher lies on top. A canvas below another canvas is just a part of that one.
  int order;
  Mode mode;
  // For Mode::BeforeCamera: how far ahead of the main camera it fills the view.
  float distance = 10;

  // Goes through the objects that are on, in drawing order.
  void Visit(const Visitor& visit) const;
  // The same over all canvases, from the lowest to the top one.
  static void VisitAll(const Visitor& visit);
  static void PlaceAll();

 private:
  void OnEnable() override;
  void Place();
};

// Where a world point of that object, in a canvas or not, is on the screen.
Vec2 ScreenPoint(const Object& object, Vec3 worldPoint);

}  // namespace tapyard
