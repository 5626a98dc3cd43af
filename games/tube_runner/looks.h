#pragma once

#include "kit/scene_utilities.h"

// Components that only change how the game looks.
namespace tapyard::tube_runner::inline VeloraKit {

// Blends its object's material through a list of colours.
class ZphAnimateColors : public kit::ColorCycle {
 public:
  bool randomStartColor = true;

  void SetColor(int setValue);
  bool OnMessage(const Message& message) override;

 private:
  void OnStart() override;
  void OnFrame() override;
};

// Scrolls its object's texture.
class ZphAnimateUVW : public Component {
 public:
  Vec3 animationSpeed{1}, currentUVW{};

 private:
  void OnFrame() override;
};

// Rattles the main camera less and less, and leaves its z alone.
class ZphShakeCamera : public Component {
 public:
  Ref<Object> cameraObject;
  Vec3 strength{};
  // What the strength is multiplied by in each frame.
  float decay = 0.8f;
  float shakeTime = 1, delay = 0;
  bool playOnAwake = true, isShaking = false;

  void StartShake();
  bool OnMessage(const Message& message) override;

 private:
  void OnStart() override;
  void OnFrame() override;
  Routine ShakeLater();

  Vec3 cameraOrigin{}, strengthDefault{};
  float shakeTimeDefault = 0;
};

// Shows its object's mesh while an effect plays.
class ShownWith : public Component {
 public:
  explicit ShownWith(Particles& effect) : effect_(effect) {}

 private:
  void OnFrame() override { Owner().Get<MeshRenderer>().SetEnabled(effect_->IsPlaying()); }

  Ref<Particles> effect_;
};

inline namespace Types {

// Puts one of its texts in its object's Text.
class ZphRandomText : public Component {
 public:
  std::vector<std::string> textList;

 private:
  void OnStart() override;
};

class ZphTextByPlatform : public kit::TextByPlatform {};

}  // namespace Types
}  // namespace tapyard::tube_runner::inline VeloraKit
