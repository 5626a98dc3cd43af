#pragma once

#include "platform/render/renderers.h"

namespace tapyard {

// A pair of values between which each particle draws its own.
struct Range {
  float least = 0, most = least;
};

// What an effect looks like. Lengths are in the units of its object: pixels below a canvas.
struct Emission {
  // `burst` particles come at once, then `rate` a second for `duration`, or for good if it loops.
  int burst = 0;
  float rate = 0, duration = 1;
  bool loops = false;
  Range lifetime{0.5f, 0.8f}, speed{2, 4}, size{0.1f, 0.2f};
  // They leave within `spread` degrees of `direction`, from anywhere in a box of size `area`.
  Vec3 direction = kUp;
  float spread = 180;
  Vec3 area{};
  // They keep to the plane of x and y.
  bool flat = false;
  Vec3 gravity{};
  float drag = 0, spin = 0;
  // What the size is multiplied by at the end of the life, and the parts of the life spent fading in and out.
  float endSize = 0.3f, fadeIn = 0, fadeOut = 0.4f;
  std::vector<Color> colors{kWhite};
  Picture picture = SpotPicture(Spot::Disc);
  // In Space::Own they move with the object.
  Space space = Space::World;
};

// An effect made of many small pictures.
class Particles : public Renderer {
 public:
  explicit Particles(Emission emission, int order = 10);

  Emission emission;
  bool playOnEnable = true;
  // A looping effect begins as if it had been running for a while.
  bool prewarm = false;
  bool inRealTime = false;
  bool destroysObject = false;

  // Play and Stop also reach the effects on the objects below. After Stop the particles live out their time.
  void Play();
  void Stop();
  void Emit(int count);
  void Clear() { particles_.clear(); }
  bool IsPlaying() const { return emitting_ || !particles_.empty(); }
  float Lifetime() const { return emission.lifetime.most; }

  void Paint(Painter& painter) const override;

 private:
  struct Particle {
    Vec3 position, velocity;
    Color color;
    float size, lifetime, angle, spin, age = 0;
  };

  void OnEnable() override;
  void OnDisable() override;
  void OnLateFrame() override;
  void Begin();
  void Advance(float seconds);
  Particle NewParticle() const;

  std::vector<Particle> particles_;
  float time_ = 0, owed_ = 0;
  bool emitting_ = false, starting_ = false;
};

}  // namespace tapyard
