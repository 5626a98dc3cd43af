#pragma once

#include "platform/platform.h"

// Sound for games that play through one tagged AudioSource, and keep their music on an object tagged "Music".
namespace tapyard::kit {

// Plays once on that object's AudioSource, after setting its pitch if one is given. Either may be missing.
void PlayOn(const Ref<Object>& source, const Sound& sound, std::optional<float> pitch = {});
// An empty tag names nothing.
Ref<Object> TaggedOrNone(const std::string& tag);

// Keeps one music playing: it removes its own object if it wakes beside another with the tag.
class GlobalMusic : public Component {
 public:
  std::string musicTag = "Music";
  float instanceTime = 0;

 protected:
  void OnCreate() override;
};

// The object "Music", which loops that tune unless another is there already.
template <class Keeper>
Keeper& AddMusic(Object& scene, Sound tune) {
  Object& object = scene.AddChild("Music").Tagged("Music");
  Keeper& keeper = object.Add<Keeper>();
  AudioSource& source = object.Add<AudioSource>(std::move(tune));
  source.loop = source.playOnEnable = true;
  return keeper;
}

// Switches a tagged AudioSource on and off, and stores the choice. It sits on its button's icon, which it pales.
class SoundSwitch : public Component {
 public:
  explicit SoundSwitch(std::string tag) : soundObjectTag(std::move(tag)) {}

  std::string soundObjectTag, playerPref = "SoundVolume";
  Ref<Object> soundObject;
  // The source's volume: 1 or 0.
  float currentState = 1;
  // Shows while the sound is off.
  Ref<Object> offMark;

  void SetSound();
  void ToggleSound();
  void StartSound();

 private:
  void OnCreate() override;
  AudioSource* FindSource();
};

}  // namespace tapyard::kit
