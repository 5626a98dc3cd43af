#pragma once

#include "platform/platform.h"

namespace tapyard::lattice {

// A run along a curve that a scene sets up and a rule plays.
class Orvik_TweenBase : public Component {
 public:
  enum class PlayType { Deful, One, Loop, PingPong };

  PlayType playType = PlayType::Deful;
  Curve curve{{{0, 0.f}, {1, 1.f}}, [](float t) { return t * t * (3 - 2 * t); }};
  float animationTime = 1;
  bool enablePlay = false, awakePlay = true, isLocal = true;
  // Against its name: set, the tween reads game time, and clear, real time.
  bool lgnoreTimeScale = true;
  bool isPlaying = false;

  virtual void Play();
  virtual void StopPlay();
  // Reading it at the end of a run ends that run.
  float currentCurveValue();
  void AddOnFinished(std::function<void()> callback) { m_onFinish.Add(std::move(callback)); }
  void ClearOnFinished() { m_onFinish.Clear(); }

 protected:
  virtual void Apply(float value) = 0;

  float playTimeNote = 0;

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnFrame() override;
  float ReadClock() const { return lgnoreTimeScale ? GameTime() : RealTime(); }
  void NoteTime() { playTimeNote = ReadClock(); }

  Event<> m_onFinish;
  bool isPing = true;
};

class Orvik_AlphaTween : public Orvik_TweenBase {
 public:
  float fromAlpha = 0, toAlpha = 1;
  bool isStartRandomValue = false;

  void Play() override;

 private:
  void Apply(float value) override;
};

class Orvik_ColorTween : public Orvik_TweenBase {
 public:
  Color fromColor = kWhite, toColor = kWhite;

 private:
  void Apply(float value) override;
};

// A tween of a part of the transform, which jumps to its start when it is played.
class VectorTween : public Orvik_TweenBase {
 public:
  Vec3 fromVector{}, toVector{};

  void Play() override;

 protected:
  virtual void Set(Vec3 vector) = 0;

 private:
  void Apply(float value) override { Set(glm::mix(fromVector, toVector, value)); }
};

class Orvik_PositionTween : public VectorTween {
 public:
  void SetStartToCurrentValue() { fromVector = Current(); }
  void SetEndToCurrentValue() { toVector = Current(); }
  void SetCurrentValueToStart() { Set(fromVector); }
  void SetCurrentValueToEnd() { Set(toVector); }

 private:
  Vec3 Current() const { return isLocal ? Owner().LocalPosition() : Owner().Position(); }
  void Set(Vec3 place) override { isLocal ? Owner().SetLocalPosition(place) : Owner().SetPosition(place); }
};

class Orvik_RotateTween : public VectorTween {
  void Set(Vec3 angles) override { isLocal ? Owner().SetLocalAngles(angles) : Owner().SetAngles(angles); }
};

class Orvik_ScaleTween : public VectorTween {
 public:
  Orvik_ScaleTween() { fromVector = toVector = Vec3(1); }

 private:
  void Set(Vec3 scale) override { Owner().SetLocalScale(scale); }
};

}  // namespace tapyard::lattice
