/*
 * Builds the theme and the sound effects from notes and tone settings written in code. Each effect
 * function hands Synthesise a name of its own and a list of tones to be mixed. Only
 * AddSoundSources touches the scene, adding the music and the tagged source.
 */
#include "kit/sounds.h"

#include "games/car_chase/audio_control.h"
#include "games/car_chase/scenes/scenes.h"

namespace tapyard::car_chase {
namespace {

// The tune has 16 bars of eight steps, one bar for each of the 16 chords. A change to one string
// must keep that match, or melody and harmony drift apart.
Sound Theme() {
  return kit::Music(
      {.name = "car_chase/theme",
       .beatsPerMinute = 128,
       .chords = "Am F C G  Am F G E  Dm Am F C  Dm F E E",
       .melody = "E5 . E5 G5 A5 - G5 E5 | F5 . F5 A5 C6 - A5 F5 | E5 - G5 - C6 - B5 G5 | D5 - B4 - D5 G5 B5 - | "
                 "A5 . A5 G5 E5 - C5 E5 | F5 - A5 - C6 - A5 - | G5 - B5 - D6 - B5 G5 | G#5 - - - E5 - . . | "
                 "D5 F5 A5 - D6 - A5 F5 | E5 - A5 - C6 - A5 E5 | F5 A5 C6 - F6 - C6 A5 | G5 - E5 - C5 - E5 G5 | "
                 "A5 - F5 - D5 - F5 A5 | C6 - A5 - F5 - A5 C6 | B5 - G#5 - E5 - B4 - | E5 - - - . . . .",
       .lead = Instrument::Lead,
       .groove = kit::Groove::Driving});
}

}  // namespace

void AddSoundSources(Object& scene) {
  kit::AddMusic<RvkGlobalMusic>(scene, Theme());
  scene.AddChild("SoundSource").Tagged("Sound").Add<AudioSource>();
}

Sound CrashSound() {
  return Synthesise(
      "car_chase/crash",
      {{.wave = Wave::Noise, .from = 3600, .to = 600, .length = 0.22f, .volume = 0.45f, .attack = 0.002f},
       {.from = 160, .to = 60, .length = 0.2f, .volume = 0.5f, .attack = 0.002f},
       {.wave = Wave::Square, .from = 420, .to = 300, .length = 0.08f, .volume = 0.12f, .cutoff = 1800}});
}

// The noise sweeps from 2600 down to 90 in 0.95 seconds, outlasting the 0.8 of the low tone
// beneath it.
Sound BlastSound() {
  return Synthesise(
      "car_chase/blast",
      {{.wave = Wave::Noise, .from = 2600, .to = 90, .length = 0.95f, .volume = 0.55f, .attack = 0.003f},
       {.from = 110, .to = 30, .length = 0.8f, .volume = 0.55f, .attack = 0.003f, .decay = 1.5f}});
}

Sound PickupSound() {
  std::vector<Tone> tones = Arpeggio("E6 B6", 0.07f, {.wave = Wave::Bell, .length = 0.35f, .volume = 0.22f});
  // A short glide up one octave, from 660 to 1320, is laid over the two bell notes.
  tones.push_back({.wave = Wave::Triangle, .from = 660, .to = 1320, .length = 0.12f, .volume = 0.18f});
  return Synthesise("car_chase/pickup", tones);
}

Sound RepairSound() {
  return Synthesise(
      "car_chase/repair",
      Arpeggio("C5 E5 G5 C6", 0.06f, {.wave = Wave::Triangle, .length = 0.4f, .volume = 0.22f, .vibrato = 0.01f}));
}

// The 0.85 between the notes equals the moment in the "ReadyGo" clip when GO! starts to grow, so
// change both together.
Sound ReadySound() {
  return Synthesise(
      "car_chase/ready",
      Arpeggio("A4 A5", 0.85f, {.wave = Wave::Square, .length = 0.3f, .volume = 0.16f, .cutoff = 2400}));
}

Sound GameOverSound() {
  std::vector<Tone> tones =
      Arpeggio("A4 F4 D4 A3", 0.16f, {.wave = Wave::Triangle, .length = 0.4f, .volume = 0.3f});
  // This faint, wavering tone lasts 1.2 seconds against the 0.4 of a single falling note, which
  // gives the ending its tail.
  tones.push_back({.wave = Wave::Square,
                   .from = 880,
                   .to = 660,
                   .length = 1.2f,
                   .volume = 0.08f,
                   .decay = 1,
                   .cutoff = 2000,
                   .vibrato = 0.06f});
  return Synthesise("car_chase/over", tones);
}

}  // namespace tapyard::car_chase
