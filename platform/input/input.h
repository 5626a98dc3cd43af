#pragma once

#include <deque>
#include <set>
#include <string>

#include "platform/scene/math.h"

namespace tapyard {

// The screen that games see, origin bottom left, whatever the window's size.
inline constexpr Vec2 kScreenSize{720, 1280};

// The mouse or the first touch. A release that arrives in the frame of its press is delivered in the next.
struct FingerState {
  Vec2 position = kScreenSize / 2.f, delta{};
  bool pressed = false, held = false, released = false;
};
const FingerState& Finger();
// Fingers on the screen, counting one that was lifted in this frame.
int TouchCount();

// Keys go by SDL's names: "Escape", "Return", "Left", "O".
bool KeyPressed(const std::string& key);
bool KeyHeld(const std::string& key);
inline bool BackPressed() { return KeyPressed("Escape"); }
// "Cancel" is Escape, "Submit" is Enter and "Fire1" is the finger.
bool ButtonPressed(const std::string& button);
bool ButtonHeld(const std::string& button);
// "Horizontal" and "Vertical" are the arrow keys: -1, 0 or 1.
float Axis(const std::string& axis);
// The device's tilt in units of gravity; zero unless the host hands one in.
Vec3 Acceleration();

// Collects what the host reports and hands it to the frame.
class Input {
 public:
  static Input& Get();

  void Press(Vec2 position) { queue_.push_back({Kind::Press, position}); }
  void Move(Vec2 position) { queue_.push_back({Kind::Move, position}); }
  void Release() { queue_.push_back({Kind::Release}); }
  void KeyDown(std::string key) { queue_.push_back({Kind::KeyDown, {}, std::move(key)}); }
  void KeyUp(std::string key) { queue_.push_back({Kind::KeyUp, {}, std::move(key)}); }
  void Type(std::string text) { queue_.push_back({Kind::Text, {}, std::move(text)}); }

  // While the game is covered only `screenFinger` moves on; the game catches up when it is uncovered.
  void BeginFrame(bool gameIsCovered);
  // A scene has come. The press that the finger holds now was meant for what was there before, and so are those
  // that begin before the scene has been shown for a quarter of a second, or within a quarter of a second of such a
  // press's lift: none of them acts in it, neither on controls nor in the play, until the finger lifts.
  void SceneArrived();
  // Whether a press that began now would act.
  bool TakesPresses() const;

  // The finger as the host reports it, and as the screen takes it, without a press that is not meant for it.
  FingerState reportedFinger, screenFinger, gameFinger;
  std::set<std::string> keysHeld, keysPressed;
  std::string typed;
  int furtherTouches = 0;
  Vec3 acceleration{};

 private:
  enum class Kind { Press, Move, Release, KeyDown, KeyUp, Text };
  struct Report {
    Kind kind;
    Vec2 position{};
    std::string text{};
  };

  bool MustWait(const Report& report) const;
  void Apply(const Report& report);
  bool IsQuiet() const;

  std::deque<Report> queue_;
  double sceneShownAt_ = -1e9, quietFrom_ = -1e9;
  bool sceneArriving_ = false, covered_ = false, pressIgnored_ = false;
};

}  // namespace tapyard
