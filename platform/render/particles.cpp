/*
 * Releases, moves and draws the small pictures of an effect. Begin only arms it; the next
 * OnLateFrame lets out the burst, runs any warm-up and then calls Advance, which emits at the set
 * rate, moves the particles and drops those whose life is over. Paint reads what these leave and
 * changes nothing. NewParticle stores positions in world space or in the object's own, and Paint
 * has to place the painter to match.
 */
#include "platform/render/particles.h"

#include "platform/scene/random.h"
#include "platform/scene/scenes.h"
#include "platform/scene/time.h"

namespace tapyard {
namespace {

constexpr size_t kMostParticles = 1000;

float Draw(Range range) { return DecorDice().Real(range.least, range.most); }

Vec3 DrawDirection(const Emission& emission) {
  Dice& dice = DecorDice();
  if (emission.flat) return {Direction(AngleOf(Vec2(emission.direction)) + dice.Real(-1, 1) * emission.spread), 0};
  // Equal slices of a sphere's height have equal area, so an even z fills the cone evenly instead
  // of crowding its axis. A spread of 180 gives z from -1 to 1, the whole sphere.
  float z = dice.Real(std::cos(glm::radians(emission.spread)), 1);
  return LookRotation(emission.direction) *
         Vec3(Direction(dice.Real(0, 360)) * std::sqrt(std::max(0.f, 1 - z * z)), z);
}

}  // namespace

Particles::Particles(Emission emission, int order) : emission(std::move(emission)) { this->order = order; }

void Particles::OnEnable() {
  if (playOnEnable) Begin();
}

void Particles::OnDisable() {
  Clear();
  emitting_ = starting_ = false;
}

// The burst waits for the end of the frame, by when the effect has been put in its place.
void Particles::Begin() {
  emitting_ = starting_ = true;
  time_ = 0;
}

void Particles::Play() {
  for (Particles* effect : Owner().AllBelow<Particles>()) effect->Begin();
}

void Particles::Stop() {
  // Clearing `starting_` too cancels a burst that was armed but not yet released.
  for (Particles* effect : Owner().AllBelow<Particles>()) effect->emitting_ = effect->starting_ = false;
}

void Particles::Emit(int count) {
  for (; count > 0 && particles_.size() < kMostParticles; --count) particles_.push_back(NewParticle());
}

Particles::Particle Particles::NewParticle() const {
  Dice& dice = DecorDice();
  Particle particle{
      .position = emission.area * Vec3{dice.Real(-0.5f, 0.5f), dice.Real(-0.5f, 0.5f), dice.Real(-0.5f, 0.5f)},
      .velocity = DrawDirection(emission),
      .color = emission.colors.at(size_t(dice.Int(0, int(emission.colors.size())))),
      .size = Draw(emission.size),
      .lifetime = Draw(emission.lifetime),
      .angle = emission.spin != 0 ? dice.Real(0, 360) : 0,
      .spin = dice.Real(-1, 1) * emission.spin};
  particle.velocity *= Draw(emission.speed);
  if (emission.space == Space::Own) return particle;
  particle.position = Owner().ToWorld(particle.position);
  // Turned but not scaled, so speeds stay in world units.
  particle.velocity = Owner().Rotation() * particle.velocity;
  return particle;
}

void Particles::OnLateFrame() {
  constexpr float kWarmStep = 0.1f;
  // Taken before anything advances, so that an effect that was never begun does not destroy its
  // object for being idle.
  bool wasPlaying = IsPlaying();
  if (std::exchange(starting_, false)) {
    Emit(emission.burst);
    for (float warmed = 0; prewarm && warmed < Lifetime(); warmed += kWarmStep) Advance(kWarmStep);
  }
  Advance(inRealTime ? RealFrameTime() : FrameTime());
  if (destroysObject && wasPlaying && !IsPlaying()) Destroy(Owner());
}

void Particles::Advance(float seconds) {
  time_ += seconds;
  // With a rate of 0 this ends at the first step, and the effect then plays only as long as its
  // burst lives.
  emitting_ = emitting_ && emission.rate > 0 && (emission.loops || time_ <= emission.duration);
  if (emitting_) owed_ += emission.rate * seconds;
  Emit(int(owed_));
  // Carries the fraction over: 25 a second over 0.1 seconds owes 2.5, so two come now and a half
  // waits. Those refused at the limit are not owed again.
  owed_ -= std::floor(owed_);
  // An exponential slows particles equally however the time is cut into frames.
  float kept = std::exp(-emission.drag * seconds);
  for (Particle& particle : particles_) {
    particle.velocity = particle.velocity * kept + emission.gravity * seconds;
    particle.position += particle.velocity * seconds;
    particle.angle += particle.spin * seconds;
    particle.age += seconds;
  }
  std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

void Particles::Paint(Painter& painter) const {
  if (emission.space == Space::World) painter.Place(Mat4(1));
  Vec2 shape = emission.picture.Size() / std::max(emission.picture.Size().x, emission.picture.Size().y);
  for (const Particle& particle : particles_) {
    float life = particle.age / particle.lifetime;
    // The small term keeps a fade of 0 from dividing by zero. With `fadeOut` 0.4, a particle at
    // 0.8 of its life has about half its alpha.
    float alpha =
        std::min({1.f, (life + 1e-4f) / (emission.fadeIn + 1e-4f), (1 - life) / (emission.fadeOut + 1e-4f)});
    painter.Billboard(emission.picture, particle.position,
                      shape * particle.size * Lerp(1.f, emission.endSize, life), particle.angle,
                      WithAlpha(particle.color, particle.color.a * alpha));
  }
}

}  // namespace tapyard
