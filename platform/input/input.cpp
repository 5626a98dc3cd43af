#include "platform/input/input.h"

#include "platform/scene/per_run.h"

namespace tapyard {
namespace {

PerRun<Input> input;

std::string KeyOf(const std::string& button) {
  return button == "Cancel" ? "Escape" : button == "Submit" ? "Return" : "";
}

}  // namespace

Input& Input::Get() { return *input; }

void Input::BeginFrame(bool gameIsCovered) {
  Vec2 before = screenFinger.position;
  screenFinger.pressed = screenFinger.released = false;
  keysPressed.clear();
  typed.clear();
  for (; !queue_.empty() && !MustWait(queue_.front()); queue_.pop_front()) Apply(queue_.front());
  screenFinger.delta = screenFinger.pressed ? Vec2(0) : screenFinger.position - before;
  if (gameIsCovered) return;
  bool wasHeld = gameFinger.held;
  gameFinger = screenFinger;
  gameFinger.held = screenFinger.pressed || (wasHeld && screenFinger.held);
  gameFinger.released = wasHeld && !gameFinger.held;
}

// A frame sees one change of the finger, at the place where it happened.
bool Input::MustWait(const Report& report) const {
  if (report.kind == Kind::KeyUp) return keysPressed.contains(report.text);
  bool ofFinger = report.kind == Kind::Press || report.kind == Kind::Move || report.kind == Kind::Release;
  return ofFinger && (screenFinger.pressed || screenFinger.released);
}

void Input::Apply(const Report& report) {
  switch (report.kind) {
    case Kind::Press: screenFinger.pressed = !std::exchange(screenFinger.held, true); [[fallthrough]];
    case Kind::Move: screenFinger.position = report.position; break;
    case Kind::Release: screenFinger.released = std::exchange(screenFinger.held, false); break;
    case Kind::KeyDown:
      keysHeld.insert(report.text);
      keysPressed.insert(report.text);
      break;
    case Kind::KeyUp: keysHeld.erase(report.text); break;
    case Kind::Text: typed += report.text; break;
  }
}

const FingerState& Finger() { return input->gameFinger; }
int TouchCount() { return (Finger().held || Finger().released) + input->furtherTouches; }
bool KeyPressed(const std::string& key) { return input->keysPressed.contains(key); }
bool KeyHeld(const std::string& key) { return input->keysHeld.contains(key); }
bool ButtonPressed(const std::string& button) {
  return button == "Fire1" ? Finger().pressed : KeyPressed(KeyOf(button));
}
bool ButtonHeld(const std::string& button) { return button == "Fire1" ? Finger().held : KeyHeld(KeyOf(button)); }
Vec3 Acceleration() { return input->acceleration; }

float Axis(const std::string& axis) {
  if (axis == "Mouse X") return Finger().delta.x;
  if (axis == "Mouse Y") return Finger().delta.y;
  if (axis == "Horizontal") return float(KeyHeld("Right") - KeyHeld("Left"));
  return axis == "Vertical" ? float(KeyHeld("Up") - KeyHeld("Down")) : 0;
}

}  // namespace tapyard
