#pragma once

#include "platform/render/picture.h"
#include "platform/scene/scenes.h"
#include "platform/scene/time.h"
#include "platform/storage/files.h"

namespace tapyard {

// Where frames are seen: the window, or the driver's picture.
class Display {
 public:
  virtual ~Display() = default;

  virtual void Show() = 0;
  virtual Bitmap Photograph() = 0;
  // Where the drawing goes on after the frame, starts reading the picture back, to be delivered once it is drawn,
  // and answers true; a reading under way is left to go on.
  virtual bool PhotographLater() { return false; }
};

struct Launch {
  SceneList scenes;
  // Empty for the scene at build position 0.
  std::string firstScene{};
  Path dataFolder = DefaultDataFolder(), configFile{};
  uint64_t seed = 0;
  Date date = std::chrono::system_clock::now();
  bool verbose = false;
};

// One run of the program; there is one at a time. The same launch and the same input give the same run.
class Application {
 public:
  // Throws a StartError if it cannot start. The first scene is loaded by Begin.
  explicit Application(Launch launch);
  Application(const Application&) = delete;
  ~Application();

  void Begin();
  // Runs one frame, `seconds` of real time after the last. Answers whether it ended by loading a scene.
  bool RunFrame(double seconds, Display& display);
  void SetPaused(bool paused);
  bool IsPaused() const { return paused_; }
  bool WantsToQuit() const;

 private:
  // Ends the run also when the constructor throws.
  struct Run {
    ~Run();
  };

  bool RunGameFrame(double seconds, Display& display);
  void RunCoveredFrame(double seconds, Display& display);

  Run run_;
  const SceneEntry* firstScene_ = nullptr;
  bool paused_ = false;
};

// The window's size is the player's, so a request for another resolution is only logged.
void RequestResolution(int width, int height);
// Whether the screen may go to sleep while the program runs.
void AllowScreenSleep(bool allowed);
bool IsScreenSleepAllowed();

}  // namespace tapyard
