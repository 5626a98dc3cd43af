#pragma once

#include "platform/ui/canvas.h"

namespace tapyard {

// Takes the taps that land on its Rect, so that they reach nothing behind it.
class TapTarget : public Component {
 public:
  TapTarget() : Component(Role::TapTarget) {}
};

// A tap target that answers the finger.
class Control : public TapTarget {
 public:
  bool interactable = true;
  // The back key clicks it while a tap would reach it, as a phone's back key closes the panel on top. That key
  // then reaches nothing else in its frame.
  bool answersBack = false;

  virtual void OnPress() {}
  // Every frame while the finger that pressed it is down.
  virtual void OnHold() {}
  virtual void OnRelease() {}
  // After a release on the control, unless the finger scrolled.
  virtual void OnClick() {}

 protected:
  // The finger's place in this object's own space.
  Vec2 LocalFinger() const;
};

// The control that was pressed last; a press elsewhere, or its going off, clears it.
Ref<Object> SelectedObject();
void Select(Ref<Object> object);
// Whether the finger is on a control or on something else that takes taps.
bool IsFingerOnInterface();
// Whether the finger's present press, or its last one, began on something that takes taps. Such a press is meant
// for the interface (Home, the exit panel, a game's buttons), so the play beneath ignores it until the finger
// lifts.
bool IsPressOnInterface();

// A tap target as it lies on the screen now.
struct Reach {
  TapTarget* target;
  Area area;
  bool answers;
};
// From the lowest to the top one.
std::vector<Reach> TapTargets();
const Reach* TopmostAt(const std::vector<Reach>& targets, Vec2 point);

// Turns this frame's finger, and the back key, into calls on controls. A scene load that a control asks for wins
// over those that the game asks for in the same frame.
void DeliverTaps();

}  // namespace tapyard
