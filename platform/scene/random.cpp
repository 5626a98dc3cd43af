/*
 * Draws numbers by stepping a 64-bit state and scrambling it, so a seed fixes the whole sequence.
 */
#include "platform/scene/random.h"

#include "platform/scene/per_run.h"

namespace tapyard {
namespace {
PerRun<Dice> gameDice, decorDice;
PerRun<uint64_t> runSeed;
}  // namespace

uint64_t Dice::Next() {
  uint64_t bits = state_ += 0x9e3779b97f4a7c15;
  bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
  bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
  return bits ^ bits >> 31;
}

int Dice::Int(int from, int below) {
  // The 64-bit difference cannot overflow, even from -2000000000 to 2000000000.
  return below <= from ? from : int(from + int64_t(Next() % uint64_t(int64_t(below) - from)));
}

// The 24 bits kept fit a float exactly, and their highest value divides to exactly 1.
float Dice::Real(float from, float to) { return from + (to - from) * (float(Next() >> 40) / 0xffffff); }

Vec2 Dice::InCircle() {
  // The square root spreads points evenly by area; without it they would crowd the centre.
  float reach = std::sqrt(Real());
  return Direction(Real(0, 360)) * reach;
}

Vec3 Dice::OnSphere() {
  float z = Real(-1, 1);
  return {Direction(Real(0, 360)) * std::sqrt(1 - z * z), z};
}

Dice& GameDice() { return *gameDice; }
Dice& DecorDice() { return *decorDice; }

void ReseedRandom(int seed) { *gameDice = Dice(*runSeed ^ Dice(uint64_t(seed)).Next()); }

void SeedRun(uint64_t seed) {
  *runSeed = Dice(seed).Next();
  *gameDice = Dice(*runSeed);
  *decorDice = Dice(~*runSeed);
}

}  // namespace tapyard
