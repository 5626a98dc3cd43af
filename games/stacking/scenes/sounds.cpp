/*
 * Writes the music and the effects of the game as notes and waves to be synthesised.
 * AddSoundSources puts the theme and one tagged source in a scene, GiveSounds fills the
 * controller's sound fields, and ReadySound answers the two steps of the countdown. The named
 * notes of the effects belong to the F major chord, the theme's first and last.
 */
#include "kit/sounds.h"

#include "games/stacking/game_controller.h"
#include "games/stacking/scenes/scenes.h"
#include "games/stacking/utilities.h"

namespace tapyard::stacking {
namespace {

// Sixteen chords stand against sixteen bars of eight steps, one chord to a bar: the first bar's
// A4, C5 and F5 spell its F. A bar added to the melody needs a chord as well.
Sound Theme() {
  return kit::Music({.name = "stacking/theme",
                     .beatsPerMinute = 96,
                     .chords = "F C Dm Bb F Am Bb C  Dm Am Bb F Gm Bb C F",
                     .melody =
                         "A4 - C5 - F5 - E5 F5 | G5 - E5 - C5 - . . | D5 - F5 - A5 - G5 F5 | D5 - - - . . C5 Bb4 | "
                         "A4 - C5 - F5 - G5 A5 | C6 - A5 - E5 - . . | D5 F5 Bb5 - A5 - F5 - | G5 - - - . . . . | "
                         "A5 - . A5 F5 - D5 - | E5 - . E5 C5 - A4 - | Bb4 D5 F5 - G5 - F5 D5 | C5 - - - A4 - . . | "
                         "Bb4 - D5 - G5 - A5 Bb5 | F5 - D5 - F5 - . . | E5 G5 C6 - Bb5 - G5 E5 | F5 - - - - - . .",
                     .lead = Instrument::Pluck,
                     .groove = kit::Groove::Calm});
}

}  // namespace

void AddSoundSources(Object& scene) {
  kit::AddMusic<PlbGlobalMusic>(scene, Theme());
  // PlbPlaySound looks for the tag "Sound" unless told otherwise, so a renamed tag would leave it
  // without this source.
  scene.AddChild("SoundSource").Tagged("Sound").Add<AudioSource>();
}

// The perfect drop and the growth are played at the pace of the slide, and so are written low.
void GiveSounds(PlbGameController& game) {
  game.soundSlice = Synthesise(
      "stacking/slice",
      {{.from = 300, .to = 110, .length = 0.13f, .volume = 0.6f, .attack = 0.002f},
       {.wave = Wave::Noise, .from = 6000, .to = 1200, .length = 0.09f, .volume = 0.32f, .attack = 0.002f}});
  game.soundPerfect =
      Synthesise("stacking/perfect", {{.wave = Wave::Bell, .from = Pitch("F4"), .length = 0.8f, .volume = 0.4f},
                                      {.from = 150, .to = 70, .length = 0.14f, .volume = 0.4f}});
  game.soundExpand = Synthesise(
      "stacking/expand", Arpeggio("C5 F5 A5 C6", 0.07f, {.wave = Wave::Triangle, .length = 0.3f, .volume = 0.16f}));
  game.soundMiss =
      Synthesise("stacking/miss",
                 {{.wave = Wave::Triangle, .from = 620, .to = 110, .length = 0.7f, .volume = 0.4f, .decay = 1},
                  {.wave = Wave::Noise, .from = 1400, .to = 200, .length = 0.3f, .volume = 0.3f}});
  game.soundGameOver = kit::LoseSound();
}

// The second step comes 0.9 s after the first, just when "GO!" begins to grow in MakeReadyGo;
// change both together.
Sound ReadySound() {
  return Synthesise("stacking/ready",
                    Arpeggio("C5 F5+C6", 0.9f, {.wave = Wave::Bell, .length = 0.35f, .volume = 0.24f}));
}

}  // namespace tapyard::stacking
