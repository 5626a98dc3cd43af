/*
 * Moves a content within its view, and lays children out in a grid. Grab, Drag and Drop come from
 * the finger; Drag gathers a velocity, and once the finger has let go OnLateFrame glides on with
 * it and springs back from beyond the ends. The content moves only through MoveTo, which leaves an
 * axis that does not scroll alone.
 */
#include "platform/ui/scroll_view.h"

#include "platform/scene/time.h"

namespace tapyard {

// Content smaller than the view keeps to the top left.
Area ScrollView::Limits() const {
  Area view = Owner().Get<Rect>().Local(), inside = content->Local();
  // With a view from -300 to 300 and a content from -1000 to 0, y may lie between 300 and 700. A
  // content only 400 high would give 300 and 100, so the max below holds it at 300.
  Vec2 lowest = view.max - inside.max, highest = view.min - inside.min;
  return {{std::min(lowest.x, highest.x), lowest.y}, {highest.x, std::max(lowest.y, highest.y)}};
}

void ScrollView::MoveTo(Vec2 position) {
  position = glm::mix(Position(), position, Axes());
  if (position != Position()) content->Owner().SetLocalPosition({position, 0});
}

void ScrollView::Reveal(const Object& object) {
  // Otherwise an old glide would carry the object away again.
  velocity_ = {};
  MoveTo(Held(Position() + Owner().Get<Rect>().Local().Centre() - Vec2(Owner().ToLocal(object.Position()))));
}

void ScrollView::Grab() {
  held_ = true;
  velocity_ = {};
}

void ScrollView::Drag(Vec2 movement) {
  constexpr float kGiveAtEnds = 0.3f, kFastest = 5000;
  MoveTo(Position() + movement * (Along(Held(Position()) - Position()) > 0 ? kGiveAtEnds : 1));
  // Blends in 40 percent of the newest speed, so one uneven frame does not decide the glide.
  velocity_ = glm::clamp(Lerp(velocity_, movement / RealFrameTime(), 0.4f), -kFastest, kFastest);
}

void ScrollView::OnLateFrame() {
  constexpr float kFriction = 3, kSpring = 14, kStill = 5;
  if (held_ || !content) return;
  Vec2 position = Position() + velocity_ * RealFrameTime(), over = position - Held(position);
  // Friction is ten times as strong beyond an end. The exponential makes the slowing the same at
  // any frame rate.
  velocity_ *= std::exp(-(Along(over) > 0 ? 10 * kFriction : kFriction) * RealFrameTime());
  if (glm::length(velocity_) < kStill) velocity_ = {};
  // What hangs over shrinks by a share of itself in each frame, and the last half pixel goes at
  // once.
  MoveTo(Held(position) + (Along(over) < 0.5f ? Vec2(0) : over * std::exp(-kSpring * RealFrameTime())));
}

void Layout::Arrange() {
  std::vector<Object*> shown = Owner().Children();
  std::erase_if(shown, [](const Object* child) { return !child->IsActive(); });
  int count = int(shown.size()), across = columns > 0 ? columns : std::max(count, 1);
  Rect& rect = Owner().Get<Rect>();
  // Rounds the rows up, so 7 children in 3 columns take 3 rows. The last cell has no gap after it,
  // and without children the max keeps the size from going below zero.
  rect.size = glm::max(Vec2(0), Vec2(across, (count + across - 1) / across) * (cell + gap) - gap) + 2.f * padding;
  // Needs the size set above, since the corner is taken from the Rect.
  Vec2 first = Vec2(rect.Local().min.x, rect.Local().max.y) + (padding + cell / 2.f) * Vec2(1, -1);
  for (int index = 0; index < count; ++index) {
    Vec3 place(first + Vec2(index % across, -(index / across)) * (cell + gap), 0);
    if (shown[size_t(index)]->LocalPosition() != place) shown[size_t(index)]->SetLocalPosition(place);
  }
}

}  // namespace tapyard
