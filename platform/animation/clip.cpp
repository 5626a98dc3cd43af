/*
 * Turns keyframes into poses. Clip::Sample finds each track's value at a moment and writes it to
 * the object or to a named child, and it keeps no state of its own. Animation adds the clock: it
 * advances its time, stops a clip that doesn't loop at its end, and samples. Keys must be in order
 * of time, since both the search and the length rely on it.
 */
#include "platform/animation/clip.h"

#include "platform/scene/containers.h"
#include "platform/scene/time.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"

namespace tapyard {
namespace {

Vec4 ValueAt(const std::vector<Key>& keys, Ease ease, float time) {
  // This finds the first key later than `time`, so of two keys at one moment the second wins,
  // which makes a jump. The two keys mixed below then differ in time. With 0.8 at 0 s and 1 at 0.3
  // s, a linear ease gives 0.9 at 0.15 s.
  auto next =
      std::upper_bound(keys.begin(), keys.end(), time, [](float at, const Key& key) { return at < key.time; });
  if (next == keys.begin()) return keys.empty() ? Vec4(0) : next->value;
  const Key& last = next[-1];
  return next == keys.end() ? last.value
                            : glm::mix(last.value, next->value, ease(InverseLerp(last.time, next->time, time)));
}

void SetAlpha(Object& object, float alpha) {
  if (Group* group = object.TryGet<Group>()) group->alpha = Clamp01(alpha);
  else object.Get<Renderer>().color.a = Clamp01(alpha);
}

void Apply(Object& object, Property property, Vec4 value, float weight) {
  switch (property) {
    case Property::Position: return object.SetLocalPosition(glm::mix(object.LocalPosition(), Vec3(value), weight));
    case Property::Angles:
      return object.SetLocalRotation(Slerp(object.LocalRotation(), Euler(Vec3(value)), weight));
    case Property::Scale: return object.SetLocalScale(glm::mix(object.LocalScale(), Vec3(value), weight));
    // From here on the weight is ignored: colours, fill and switching take their new value at
    // once, even during a blend.
    case Property::Tint: object.Get<Renderer>().color = value; return;
    case Property::Alpha: return SetAlpha(object, value.x);
    case Property::FillAmount: object.Get<Image>().fillAmount = value.x; return;
    case Property::Active: return object.SetActive(value.x > 0.5f);
  }
}

}  // namespace

Vec4 Curve::At(float time) const { return ValueAt(keys, ease, time); }

float Clip::Length() const {
  float length = 0;
  for (const Track& track : tracks)
    if (!track.keys.empty()) length = std::max(length, track.keys.back().time);
  return length;
}

void Clip::Sample(Object& object, float time, float weight) const {
  // A looping clip of 2 s sampled at 5.5 s shows its pose at 1.5 s. One without length has nothing
  // to wrap around.
  if (loops && Length() > 0) time = Repeat(time, Length());
  for (const Track& track : tracks)
    Apply(track.path.empty() ? object : object.Child(track.path), track.property,
          ValueAt(track.keys, track.ease, time), weight);
}

const Clip& Animation::ClipNamed(std::string_view name) const {
  auto found = name.empty() ? clips_->begin() : FindBy(*clips_, &Clip::name, name);
  if (found == clips_->end()) throw Fault("\"" + Owner().name + "\" has no clip \"" + std::string(name) + "\"");
  return *found;
}

void Animation::Play(std::string_view name) {
  current_ = size_t(&ClipNamed(name) - clips_->data());
  time = speed < 0 ? CurrentClip().Length() : 0;
  playing_ = true;
  if (IsLive()) Sample();
}

void Animation::OnEnable() {
  // This goes back to the first clip, so a clip chosen while the object was off is kept only if
  // playOnEnable is false.
  if (playOnEnable) Play();
}

void Animation::OnAnimate() {
  if (!playing_) return;
  time += speed * (inRealTime ? RealFrameTime() : FrameTime());
  if (const Clip& clip = CurrentClip(); !clip.loops) {
    // The end is tested before the clamp, and the pose is still taken after it. A clip of 0.3 s
    // that reaches 0.32 s stops, posed exactly at 0.3 s.
    playing_ = speed < 0 ? time > 0 : time < clip.Length();
    time = std::clamp(time, 0.f, clip.Length());
  }
  Sample();
}

}  // namespace tapyard
