#pragma once

#include "platform/animation/ease.h"
#include "platform/scene/object.h"

namespace tapyard {

// A value at a moment. A single number stands for all its parts, as for an even scale.
struct Key {
  Key(float time, float value) : time(time), value(value) {}
  Key(float time, Vec3 value) : time(time), value(value, 0) {}
  Key(float time, Color value) : time(time), value(value) {}

  float time;
  Vec4 value;
};

// Values over time; before the first key and after the last, it holds.
struct Curve {
  std::vector<Key> keys;
  // Shapes the way from each key to the next.
  Ease ease = ease::InOutSine;

  Vec4 At(float time) const;
  float Evaluate(float time) const { return At(time).x; }
};

// Transforms are local. Tint is a renderer's colour, Alpha that of a Group or else of a renderer,
// FillAmount an Image's, and Active switches the object on above 0.5.
enum class Property { Position, Angles, Scale, Tint, Alpha, FillAmount, Active };

struct Track {
  // From the animated object to a child; empty for that object itself.
  std::string path;
  Property property;
  std::vector<Key> keys;
  Ease ease = ease::InOutSine;
};

// Keyframed motion, as long as its last key:
//   Clip{"Pop", {{"Card", Property::Scale, {{0, 0.8f}, {0.3f, 1.f}}, ease::OutBack}}}
struct Clip {
  std::string name;
  std::vector<Track> tracks{};
  bool loops = false;

  float Length() const;
  // With a weight below 1, transforms go only that part of the way from where they are.
  void Sample(Object& object, float time, float weight = 1) const;
};

// Plays one of its clips at a time. While it is disabled the clip stands where it is.
class Animation : public Component {
 public:
  explicit Animation(std::vector<Clip> clips) : clips_(std::make_shared<std::vector<Clip>>(std::move(clips))) {}
  explicit Animation(Clip clip) : Animation(std::vector{std::move(clip)}) {}

  // Plays the first clip from its start whenever the component is enabled or its object comes on.
  bool playOnEnable = true;
  bool inRealTime = false;
  // Below 0 it plays backward.
  float speed = 1;
  float time = 0;

  // From the start, or from the end if `speed` is below 0. No name means the first clip.
  void Play(std::string_view name = {});
  // Plays on from `time`.
  void Resume() { playing_ = true; }
  void Stop() { playing_ = false; }
  bool IsPlaying() const { return playing_; }
  const Clip& CurrentClip() const { return clips_->at(current_); }
  const Clip& ClipNamed(std::string_view name) const;
  // Poses the object as the current clip has it at `time`.
  void Sample() { CurrentClip().Sample(Owner(), time); }

 private:
  void OnEnable() override;
  void OnAnimate() override;

  std::shared_ptr<const std::vector<Clip>> clips_;
  size_t current_ = 0;
  bool playing_ = false;
};

}  // namespace tapyard
