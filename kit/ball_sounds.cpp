/*
 * Makes four sounds from short tones and plays them through one source. Furnish has to run before
 * a sound can be heard, as it adds the source and makes the clips. Its `pitch` scales frequencies
 * in three of them, and the swish stays the same.
 */
#include "kit/ball_sounds.h"

namespace tapyard::kit {
namespace {

std::vector<Tone> Bounce(float pitch) {
  return {{.from = 190 * pitch, .to = 80 * pitch, .length = 0.15f, .volume = 0.55f, .attack = 0.002f},
          {.wave = Wave::Triangle, .from = 520 * pitch, .to = 460 * pitch, .length = 0.07f, .volume = 0.12f}};
}

std::vector<Tone> Clank(float pitch) {
  std::vector<Tone> tones{{.from = 240, .to = 120, .length = 0.08f, .volume = 0.3f}};
  // The rings are not whole multiples of each other, which gives a metallic sound. The low thud
  // before them keeps its frequency at any pitch.
  for (float ring : {620.f, 935.f, 1580.f})
    tones.push_back({.from = ring * pitch, .length = 0.32f, .volume = 0.13f, .attack = 0.002f, .decay = 4});
  return tones;
}

std::vector<Tone> Swish() {
  // The notes start 0.07 seconds in, once the noise has risen.
  std::vector<Tone> tones =
      Arpeggio("G5 C6 E6", 0.06f, {.wave = Wave::Bell, .start = 0.07f, .length = 0.4f, .volume = 0.2f});
  tones.push_back(
      {.wave = Wave::Noise, .from = 6500, .to = 1500, .length = 0.26f, .volume = 0.35f, .attack = 0.03f});
  return tones;
}

std::vector<Tone> Whoosh(float pitch) {
  return {{.wave = Wave::Triangle, .from = 170 * pitch, .to = 520 * pitch, .length = 0.18f, .volume = 0.3f},
          {.wave = Wave::Noise, .from = 700, .to = 3600, .length = 0.2f, .volume = 0.25f, .attack = 0.04f}};
}

}  // namespace

void BallSounds::PlayAudio(const Sound& clip) const {
  if (clip) audioSource->PlayOneShot(clip);
}

void BallSounds::Furnish(const std::string& game, float pitch) {
  audioSource = Owner().Add<AudioSource>();
  bounseSound = Synthesise(game + "/bounce", Bounce(pitch));
  rimSound = Synthesise(game + "/rim", Clank(pitch));
  netSound = Synthesise(game + "/net", Swish());
  shotSound = Synthesise(game + "/shot", Whoosh(pitch));
}

}  // namespace tapyard::kit
