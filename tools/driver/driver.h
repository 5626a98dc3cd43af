#pragma once

#include "platform/host/application.h"
#include "platform/platform.h"
#include "platform/render/graphics.h"

namespace tapyard::tools {

class Driver;

// Plays one game. It may read the scene, but changes it only by finger.
class Player {
 public:
  virtual ~Player() = default;

  // Does the next short thing: a tap, a swipe, a button, or nothing. It is called again and again, in every
  // scene of its game, and at least one frame passes in between. Adverts and sheets are closed for it.
  virtual void Move(Driver& driver) = 0;
};
using PlayerMaker = std::function<std::unique_ptr<Player>(const std::string& game)>;

struct ControlPlace {
  std::string name;
  Area area;
};

// What frames took, in milliseconds. The frames that load a scene count only as loads.
struct Timings {
  std::vector<double> frame, logic, load;
};
double Percentile(std::vector<double> values, double fraction);

// The application with a simulated clock. Finger places are in screen pixels. It has no window of its own, or it
// is attached to an application that a host plays and draws, between the host's frames.
class Driver : Display {
 public:
  explicit Driver(Launch launch, PlayerMaker makePlayer = {}, glm::ivec2 size = {540, 960});
  // Draws with the host's graphics, at the size of the host's picture.
  Driver(Application& application, Graphics& graphics, std::function<glm::ivec2()> size, PlayerMaker makePlayer);

  void Frame();
  // Runs that much real time, and at least one frame.
  void Wait(float seconds);
  // Answers whether it came true in time.
  bool WaitUntil(const std::function<bool()>& condition, float seconds = 10);

  // One frame each, and one more to lift a finger that is down before it presses.
  void Press(Vec2 at);
  void Move(Vec2 to);
  void Release();
  // Presses and releases, once the scene takes presses.
  void Tap(Vec2 at);
  // Presses, moves over that many frames and releases.
  void Drag(Vec2 from, Vec2 to, int frames = 6);
  // Taps the control of that name, after scrolling it into view and once the scene takes presses. Answers false if
  // no tap can reach it.
  bool Click(const std::string& name);
  // Clicks the first of these that a tap would reach now.
  bool ClickAny(std::initializer_list<const char*> names);
  void Key(const std::string& name);
  void Type(const std::string& text);
  void SetInBackground(bool inBackground) { application_.SetPaused(inBackground); }

  // Lets the open game's player play until the condition holds. Answers whether it did in time.
  bool PlayUntil(const std::function<bool()>& condition, float seconds);
  void Play(float seconds);
  bool HasPlayer();
  // Draws and finishes every frame of what `run` does, and times it.
  Timings Measure(const std::function<void()>& run);
  // Watches an advert to its end and closes it, or closes another sheet. Answers whether there was one.
  bool CloseSheet();

  // Those that a tap would reach now: none while a new scene takes no presses yet.
  std::vector<ControlPlace> Controls() const;
  bool CanTap(const std::string& name) const;
  std::vector<std::string> Texts() const;
  bool Shows(const std::string& text) const;
  Bitmap Shot();
  bool WantsToQuit() const { return application_.WantsToQuit(); }
  // Goes on although the quit button was pressed.
  void ForgetQuit();
  // Real time since the start, including that under adverts.
  double Elapsed() const { return elapsed_; }

 private:
  void Show() override;
  Bitmap Photograph() override;
  void ScrollTo(const std::string& name);
  Graphics& Drawing();

  std::unique_ptr<Application> owned_;
  Application& application_;
  // Made when it first draws, if the driver has no host.
  Graphics* graphics_ = nullptr;
  std::function<glm::ivec2()> size_;
  PlayerMaker makePlayer_;
  std::map<std::string, std::unique_ptr<Player>> players_;
  std::vector<float> sound_;
  std::optional<Timings> timings_;
  double elapsed_ = 0, drawing_ = 0;
  bool justLoaded_;
};

}  // namespace tapyard::tools
