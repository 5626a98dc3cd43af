#pragma once

#include "kit/scene_utilities.h"

// Components that only change how the game looks.
namespace tapyard::stacking::inline PilebrimKit {

// The light of one time of day. Its object also carries what is in the sky then.
class Daylight : public Component {
 public:
  Color key = kWhite, ambient = kWhite, zenith = kWhite;

 private:
  void OnEnable() override;
};

// Moves on to the next mood, which each start of a stage does.
class PlbTimesOfDay : public Component {
 public:
  struct TimeOfDay {
    Ref<Daylight> light;
    Color fogColor;
  };

  static inline PerRun<int> timeOfDayIndex{0};
  std::vector<TimeOfDay> timesOfDay;
  bool changeOnStart = false;

  void NextTimeOfDay();

 private:
  void OnStart() override;
};

// Paints its object's mesh white and fades it away.
class PlbFadeOut : public Component {
 public:
  float transparency = 1, fadeSpeed = 3;

 private:
  void OnFrame() override;
};

// Stands its object upright, facing any way.
class PlbRandomizeTransform : public Component {
  void OnStart() override { Owner().SetAngles({0, DecorDice().Int(0, 360), 0}); }
};

// Colours a slab by its height, and has one that falls crumble and be cleared away.
class SlabLook : public Component {
 public:
  SlabLook(std::vector<Color> palette, float groundY) : palette_(std::move(palette)), groundY_(groundY) {}

  // The palette goes round, blending from one colour to the next over a few floors.
  static Color ColorOfFloor(const std::vector<Color>& palette, float floor);

 private:
  void OnCreate() override;
  void OnLateFrame() override;

  std::vector<Color> palette_;
  float groundY_;
};

class PlbAnimateUI : public kit::RealTimeIntro {
  using RealTimeIntro::RealTimeIntro;
};

inline namespace Types {
class PlbTextByPlatform : public kit::TextByPlatform {};
}  // namespace Types

}  // namespace tapyard::stacking::inline PilebrimKit
