/*
 * Follows one finger from press to release and turns it into calls on controls and scroll views.
 * Press finds what lies on top and keeps it in `touch`; Hold either passes the finger on to the
 * control or, past a small distance, takes the control away and scrolls; Release clicks if the
 * same control is still under the finger. Targets are listed from the lowest to the top one, so
 * searches run from the back.
 */
#include "platform/ui/taps.h"

#include "platform/scene/per_run.h"
#include "platform/scene/world.h"
#include "platform/ui/scroll_view.h"

namespace tapyard {
namespace {

// How far the finger must go along the view's own axes before a press becomes a scroll.
constexpr float kDragSlop = 14;

struct Touch {
  Ref<Object> selected;
  // The object's period at the time of selection; once it differs, SelectedObject no longer
  // answers with that object.
  uint32_t selectedPeriod = 0;
  Ref<Control> control;
  Ref<ScrollView> scroller;
  Vec2 start{};
  bool scrolling = false;
  bool onInterface = false;
};
PerRun<Touch> touch;

// What controls do while it lasts, they do at the player's tap.
struct PlayersTurn {
  // Tied to a scope, so the flag falls however DeliverTaps ends.
  PlayersTurn() { World::Get().playerTapping = true; }
  ~PlayersTurn() { World::Get().playerTapping = false; }
};

const FingerState& ScreenFinger() { return Input::Get().screenFinger; }

Control* AnsweringControlAt(const std::vector<Reach>& targets, Vec2 point) {
  // Only the top target counts: one that does not answer still hides the controls behind it.
  // `answers` is set for controls alone, which the cast relies on.
  const Reach* top = TopmostAt(targets, point);
  return top && top->answers ? static_cast<Control*>(top->target) : nullptr;
}

void Press() {
  std::vector<Reach> targets = TapTargets();
  const Reach* top = TopmostAt(targets, ScreenFinger().position);
  touch->start = ScreenFinger().position;
  touch->scrolling = false;
  touch->onInterface = top != nullptr;
  touch->control = AnsweringControlAt(targets, touch->start);
  // Looked up from the top target and not the control, so a list can also be dragged by something
  // that does not answer.
  touch->scroller = top ? top->target->Owner().FirstAbove<ScrollView>() : nullptr;
  Select(touch->control ? &touch->control->Owner() : nullptr);
  if (touch->scroller) touch->scroller->Grab();
  if (touch->control) Guard([] { touch->control->OnPress(); });
}

void LetGo() {
  // Emptied before the call, so a press gets a single OnRelease, whether by scrolling or by
  // lifting.
  if (Ref<Control> control = std::exchange(touch->control, {})) Guard([&] { control->OnRelease(); });
}

void Hold() {
  if (touch->scroller && !touch->scrolling &&
      touch->scroller->Along(ScreenFinger().position - touch->start) > kDragSlop) {
    touch->scrolling = true;
    LetGo();
    // Makes up for the way before this frame, and the Drag below adds the rest: from 100 to 120
    // with a delta of 8, that is 12 and then 8.
    touch->scroller->Drag(ScreenFinger().position - ScreenFinger().delta - touch->start);
  }
  if (touch->scroller && touch->scrolling) touch->scroller->Drag(ScreenFinger().delta);
  if (touch->control && touch->control->IsLive()) Guard([] { touch->control->OnHold(); });
}

void Release() {
  Ref<Control> control = touch->control;
  // Decided before OnRelease runs, as that may change what is under the finger. After a scroll the
  // control is empty, so there is no click.
  bool clicked = control && AnsweringControlAt(TapTargets(), ScreenFinger().position) == control.Get();
  if (Ref<ScrollView> scroller = std::exchange(touch->scroller, {})) scroller->Drop();
  LetGo();
  if (clicked && control) Guard([&] { control->OnClick(); });
}

// The topmost control that answers the back key and that a tap on its middle would reach.
void AnswerBack() {
  std::vector<Reach> targets = TapTargets();
  for (auto reach = targets.rbegin(); reach != targets.rend(); ++reach) {
    auto* control = static_cast<Control*>(reach->target);
    // `answers` is tested first because only then is the target known to be a Control.
    if (!reach->answers || !control->answersBack || TopmostAt(targets, reach->area.Centre()) != &*reach) continue;
    Input::Get().keysPressed.erase("Escape");
    Guard([&] { control->OnClick(); });
    return;
  }
}

}  // namespace

Vec2 Control::LocalFinger() const {
  const Rect& rect = Owner().Get<Rect>();
  // Takes the finger's share of the rectangle on the screen: at 150 in 100 to 300 it is a quarter,
  // which in a Rect from -40 to 40 gives -20. An empty rectangle gives zero rather than a division
  // by zero.
  Area screen = rect.OnScreen();
  return screen.IsEmpty() ? Vec2(0)
                          : rect.Local().min + (ScreenFinger().position - screen.min) / screen.Size() * rect.size;
}

Ref<Object> SelectedObject() {
  Ref<Object> selected = touch->selected;
  return selected && selected->IsOn() && selected->OnPeriod() == touch->selectedPeriod ? selected : nullptr;
}

void Select(Ref<Object> object) {
  touch->selected = object;
  if (object) touch->selectedPeriod = object->OnPeriod();
}

bool IsFingerOnInterface() { return TopmostAt(TapTargets(), ScreenFinger().position) != nullptr; }

bool IsPressOnInterface() { return touch->onInterface; }

std::vector<Reach> TapTargets() {
  std::vector<Reach> targets;
  Canvas::VisitAll([&](Object& object, const Canvas::Inherited& inherited) {
    auto* target = static_cast<TapTarget*>(object.WithRole(Component::Role::TapTarget));
    if (!target || !target->IsLive() || !inherited.takesTaps || !Rect::Of(object)) return;
    // Cut to the inherited clip, so a part that is scrolled out of sight takes no taps.
    Area area = Rect::Of(object)->OnScreen().Within(inherited.clip);
    // A control that is not interactable is still listed, and so goes on covering what is behind
    // it.
    auto* control = dynamic_cast<Control*>(target);
    if (!area.IsEmpty())
      targets.push_back({target, area, control && control->interactable && inherited.interactable});
  });
  return targets;
}

const Reach* TopmostAt(const std::vector<Reach>& targets, Vec2 point) {
  auto top = std::find_if(targets.rbegin(), targets.rend(),
                          [&](const Reach& reach) { return reach.area.Contains(point); });
  return top == targets.rend() ? nullptr : &*top;
}

void DeliverTaps() {
  PlayersTurn turn;
  if (BackPressed()) AnswerBack();
  // Hold also runs in the frame of the release, so the last movement can still turn the press into
  // a scroll. A press and release within one frame run Press and then Release.
  if (ScreenFinger().pressed) Press();
  else if (ScreenFinger().held || ScreenFinger().released) Hold();
  if (ScreenFinger().released) Release();
}

}  // namespace tapyard
