/*
 * Describes the theme as chords and melody in text, and five effects as short lists of tones,
 * which the kit and the platform turn into sound. AddSoundSources also makes the tagged controller
 * object to which blocks send their messages and through whose source they play, so a stage calls
 * it first.
 */
#include "kit/sounds.h"

#include "games/tube_runner/scenes/scenes.h"
#include "games/tube_runner/utilities.h"

namespace tapyard::tube_runner {
namespace {

Sound Theme() {
  // Sixteen chords face sixteen melody bars of eight steps each. A chord added or dropped needs
  // the same change in the melody, or the two drift apart.
  return kit::Music(
      {.name = "tube_runner/theme",
       .beatsPerMinute = 138,
       .chords = "Em Em C D Em Em Am B  C D Em G Am C D B",
       .melody = "E5 - B4 E5 . G5 F#5 E5 | B5 - - G5 - - E5 . | E5 - C5 E5 . G5 A5 G5 | F#5 - - D5 - - A4 . | "
                 "E5 - B4 E5 . G5 A5 B5 | D6 - - B5 - - G5 . | C6 - B5 A5 . E5 A5 C6 | B5 - - F#5 - - D#5 . | "
                 "G5 - - E5 - - G5 - | A5 - - F#5 - - A5 - | B5 - G5 B5 E6 - D6 - | B5 - - - G5 - . . | "
                 "A5 . A5 C6 - B5 A5 - | G5 . G5 C6 - G5 E5 - | F#5 . A5 D6 - A5 F#5 - | D#5 - F#5 - B5 - . .",
       .lead = Instrument::Lead,
       .groove = kit::Groove::Driving});
}

}  // namespace

Object& AddSoundSources(Object& scene) {
  kit::AddMusic<ZphGlobalMusic>(scene, Theme());
  Object& controller = scene.AddChild("GameController").Tagged("GameController");
  controller.Add<AudioSource>();
  return controller;
}

Sound LevelUpSound() {
  // Three layers sound together: the bell notes, a swelling rush of noise, and a saw that climbs
  // two octaves from 90 to 360.
  std::vector<Tone> tones = Arpeggio("E5 B5 E6", 0.08f, {.wave = Wave::Bell, .length = 0.45f, .volume = 0.22f});
  tones.push_back({.wave = Wave::Noise, .from = 400, .to = 5000, .length = 0.7f, .volume = 0.25f, .attack = 0.25f});
  tones.push_back({.wave = Wave::Saw, .from = 90, .to = 360, .length = 0.6f, .volume = 0.16f, .cutoff = 1200});
  return Synthesise("tube_runner/level", tones);
}

Sound CrashSound() {
  return Synthesise("tube_runner/crash",
                    {{.wave = Wave::Noise, .from = 4200, .to = 120, .length = 0.9f, .volume = 0.5f},
                     {.from = 150, .to = 32, .length = 0.7f, .volume = 0.45f}});
}

// Sparks lie 3 apart, so at a speed of 20 they come every 0.15 seconds, and a tone of 0.14 is over
// before the next.
Sound SparkSound() {
  return Synthesise("tube_runner/spark",
                    {{.wave = Wave::Bell, .from = Pitch("B5"), .length = 0.14f, .volume = 0.22f}});
}

Sound ShieldSound() {
  return Synthesise("tube_runner/shield",
                    Arpeggio("E4 B4 E5 G#5+B5", 0.06f,
                             {.wave = Wave::Triangle, .length = 0.5f, .volume = 0.22f, .vibrato = 0.015f}));
}

Sound SlowSound() {
  return Synthesise("tube_runner/slow", {{.wave = Wave::Triangle,
                                          .from = 880,
                                          .to = 130,
                                          .length = 0.9f,
                                          .volume = 0.4f,
                                          .decay = 1,
                                          .vibrato = 0.03f}});
}

}  // namespace tapyard::tube_runner
