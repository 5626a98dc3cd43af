#include "platform/input/input.h"

#include "platform/scene/per_run.h"
#include "platform/scene/time.h"

namespace tapyard {
namespace {

PerRun<Input> input;
// How long a new scene takes no new press, once it is shown or once a press that it ignored has lifted: a burst of
// taps meant for the scene before goes on into this one. However long the burst, a scene takes presses a second
// after it is shown.
constexpr double kQuietSeconds = 0.25, kMostQuietSeconds = 1;

std::string KeyOf(const std::string& button) {
  return button == "Cancel" ? "Escape" : button == "Submit" ? "Return" : "";
}

}  // namespace

Input& Input::Get() { return *input; }

void Input::BeginFrame(bool gameIsCovered) {
  covered_ = gameIsCovered;
  if (!covered_ && std::exchange(sceneArriving_, false)) sceneShownAt_ = quietFrom_ = Clock::Get().real;
  Vec2 before = reportedFinger.position;
  reportedFinger.pressed = reportedFinger.released = false;
  keysPressed.clear();
  typed.clear();
  for (; !queue_.empty() && !MustWait(queue_.front()); queue_.pop_front()) Apply(queue_.front());
  reportedFinger.delta = reportedFinger.pressed ? Vec2(0) : reportedFinger.position - before;
  screenFinger = reportedFinger;
  if (pressIgnored_) screenFinger = {.position = reportedFinger.position};
  if (pressIgnored_ && !reportedFinger.held) quietFrom_ = Clock::Get().real;
  pressIgnored_ = pressIgnored_ && reportedFinger.held;
  if (gameIsCovered) return;
  bool wasHeld = gameFinger.held;
  gameFinger = screenFinger;
  gameFinger.held = screenFinger.pressed || (wasHeld && screenFinger.held);
  gameFinger.released = wasHeld && !gameFinger.held;
}

void Input::SceneArrived() {
  sceneArriving_ = true;
  pressIgnored_ = reportedFinger.held;
  gameFinger.held = false;
}

bool Input::TakesPresses() const { return covered_ || !IsQuiet(); }

// An advert that covers the game takes its own taps, and the scene's quarter of a second starts when it is
// uncovered.
bool Input::IsQuiet() const {
  constexpr double kRounding = 1e-6;
  double now = Clock::Get().real;
  bool quiet = now - quietFrom_ <= kQuietSeconds + kRounding && now - sceneShownAt_ < kMostQuietSeconds;
  return !covered_ && (sceneArriving_ || quiet);
}

// A frame sees one change of the finger, at the place where it happened.
bool Input::MustWait(const Report& report) const {
  if (report.kind == Kind::KeyUp) return keysPressed.contains(report.text);
  bool ofFinger = report.kind == Kind::Press || report.kind == Kind::Move || report.kind == Kind::Release;
  return ofFinger && (reportedFinger.pressed || reportedFinger.released);
}

void Input::Apply(const Report& report) {
  switch (report.kind) {
    case Kind::Press:
      reportedFinger.pressed = !std::exchange(reportedFinger.held, true);
      if (reportedFinger.pressed) pressIgnored_ = IsQuiet();
      [[fallthrough]];
    case Kind::Move: reportedFinger.position = report.position; break;
    case Kind::Release: reportedFinger.released = std::exchange(reportedFinger.held, false); break;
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
