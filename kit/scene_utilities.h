#pragma once

#include "platform/platform.h"

// Small components that scenes put on their buttons, panels and effects.
namespace tapyard::kit {

// Does nothing without an object.
void SetActiveIfSet(const Ref<Object>& object, bool active);
// Plays the first clip of the object's Animation, if there is an object and it has one.
void PlayAnimationOf(const Ref<Object>& object);

// Loads a scene or opens a link a moment after a button is pressed, with a sound and a transition.
// It belongs on an object that stays on meanwhile.
class LevelLoader : public Component {
 public:
  float loadDelay = 1;
  std::string urlName, levelName;
  Template transitionEffect;
  Sound soundLoad;
  std::string soundSourceTag = "GameController";
  Ref<Object> soundSource;

  void LoadURL() { Request(&LevelLoader::ExecuteLoadURL); }
  void LoadLevel() { Request(&LevelLoader::ExecuteLoadLevel); }
  void RestartLevel() { Request(&LevelLoader::ExecuteRestartLevel); }

 protected:
  using Execute = void (LevelLoader::*)();

  void OnStart() override;
  // Starts Delay, and then shows the transition and plays the sound.
  virtual void Request(Execute execute);
  // Sets the time scale to 1 and waits in game time.
  virtual Routine Delay(Execute execute);
  void ShowTransition();
  void ExecuteLoadURL();
  void ExecuteLoadLevel() { LoadScene(levelName); }
  void ExecuteRestartLevel() { LoadScene(ActiveScene().name); }
};

// Destroys its object after some seconds of game time. An exit clip is timed to end just then.
class TimedRemoval : public Component {
 public:
  explicit TimedRemoval(float seconds = 10) : removeAfterTime(seconds) {}

  float removeAfterTime;
  std::optional<Clip> removeAnimation;

 protected:
  void OnStart() override;
  Routine RemoveAfterTime(float delay);
  virtual void OnRemoval() {}
};

// Selects a button whenever it is enabled.
class DefaultSelection : public Component {
 public:
  Ref<Object> selectedButton;

 private:
  void OnEnable() override;
};

// Stops game time, and gives back the scale that it had.
class TimePause : public Component {
 public:
  float prevTimeScale = 1;
  bool pauseOnStart = true;

  void Pause();
  void Resume() { SetTimeScale(prevTimeScale); }

 private:
  void OnStart() override;
};

// Plays a clip of its object's Animation in real time, so also in a pause.
class RealTimeIntro : public Component {
 public:
  explicit RealTimeIntro(std::string clip = "") : introAnimation(std::move(clip)) {}

  // The clip's name; without one nothing plays.
  std::string introAnimation;
  bool playOnEnabled = true;

  void PlayAnimation();

 private:
  void OnEnable() override;
};

// Words its object's Text for the kind of device.
class TextByPlatform : public Component {
 public:
  std::string computerText = "CLICK TO START", mobileText = "TAP TO START", consoleText = "PRESS 'A' TO START";

 private:
  void OnStart() override;
};

// Steps through a list of colours. A subclass says what is painted with them.
class ColorCycle : public Component {
 public:
  std::vector<Color> colorList;
  int colorIndex = 0;
  // Seconds a colour; with 0 or less it does not step.
  float changeTime = 1, changeTimeCount = 0;
  float changeSpeed = 1;
  bool isPaused = false, isLooping = true;

  void Pause(bool pauseState) { isPaused = pauseState; }

 protected:
  // Once a frame.
  void StepColor();
  // That colour, moved this frame's part of the way to the current one.
  Color Blended(Color color) const;
};

}  // namespace tapyard::kit
