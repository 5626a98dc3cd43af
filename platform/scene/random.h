#pragma once

#include <cstdint>
#include <iterator>

#include "platform/scene/fault.h"
#include "platform/scene/math.h"

namespace tapyard {

// A small generator that gives the same numbers on every machine.
class Dice {
 public:
  explicit Dice(uint64_t seed = 0) : state_(seed) {}

  uint64_t Next();
  // The upper bound is excluded; with equal bounds the result is that bound.
  int Int(int from, int below);
  // Both ends are included.
  float Real(float from = 0, float to = 1);
  Vec2 InCircle();
  Vec3 OnSphere();

 private:
  uint64_t state_;
};

// The one generator that the rules of all games draw from.
Dice& GameDice();
// For what is only seen or heard, so that decoration never changes play.
Dice& DecorDice();

inline int RandomInt(int from, int below) { return GameDice().Int(from, below); }
inline float RandomReal(float from = 0, float to = 1) { return GameDice().Real(from, to); }

template <class List>
auto& RandomOf(List& list) {
  if (std::empty(list)) throw Fault("a draw from an empty list");
  return list[RandomInt(0, int(std::size(list)))];
}

// The run's own seed is mixed in, so runs with different seeds still differ afterwards.
void ReseedRandom(int seed);
void SeedRun(uint64_t seed);

}  // namespace tapyard
