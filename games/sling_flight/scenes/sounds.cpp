// The sliders start low, so everything here is made near full level.
#include "kit/sounds.h"

#include "games/sling_flight/scenes/scenes.h"
#include "games/sling_flight/variables.h"

namespace tapyard::sling_flight {
namespace {

Sound Theme() {
  kit::Song song{.name = "sling_flight/theme",
                 .beatsPerMinute = 116,
                 .chords = "Em C G D Em C Am B C D Em G Am C D D",
                 .melody =
                     "B4 - E5 - G5 - F#5 E5 | G5 - - E5 C5 - . . | B4 - D5 - G5 - A5 B5 | A5 - - F#5 D5 - . . | "
                     "B4 - E5 - G5 - B5 - | C6 - B5 G5 E5 - . . | A5 - G5 E5 C5 - E5 - | D#5 - F#5 - B5 - . . | "
                     "E5 G5 C6 - B5 - G5 - | F#5 A5 D6 - C6 - A5 - | B5 - - G5 E5 - G5 A5 | B5 - D6 - B5 - . . | "
                     "C6 - B5 A5 E5 - A5 - | G5 - E5 G5 C6 - B5 - | A5 - - F#5 D5 - E5 - | F#5 - - - . . . .",
                 .lead = Instrument::Bells,
                 .groove = kit::Groove::Driving};
  return Compose(song.name, song.beatsPerMinute, kit::Arrange(song), 0.9f);
}

}  // namespace

AudioSource& AddMusic(Object& scene) {
  auto& source = scene.AddChild("Music").Add<AudioSource>(Theme());
  source.playOnEnable = source.loop = true;
  source.volume = VolumeOfStep(StoredMusicStep());
  return source;
}

AudioSource& AddEffectSource(Object& object, Sound clip) {
  auto& source = object.Add<AudioSource>(std::move(clip));
  source.volume = VolumeOfStep(StoredEffectsStep());
  return source;
}

Sound ExplosionSound() {
  return Synthesise("sling_flight/explosion",
                    {{.wave = Wave::Noise, .from = 4200, .to = 120, .length = 0.9f, .volume = 0.8f},
                     {.from = 150, .to = 34, .length = 0.7f, .volume = 0.7f}});
}

Sound ButtonSound() {
  return Synthesise("sling_flight/click", {{.from = 560, .to = 980, .length = 0.09f, .volume = 0.9f}});
}

Sound GemSound() {
  return Synthesise("sling_flight/gem",
                    Arpeggio("E6 B6", 0.07f, {.wave = Wave::Bell, .length = 0.4f, .volume = 0.65f}));
}

Sound TetherSound() {
  return Synthesise(
      "sling_flight/tether",
      {{.wave = Wave::Triangle, .from = 220, .to = 660, .length = 0.22f, .volume = 0.65f},
       {.wave = Wave::Noise, .from = 600, .to = 2400, .length = 0.45f, .volume = 0.3f, .attack = 0.08f}});
}

Sound FanfareSound() {
  return Synthesise("sling_flight/fanfare",
                    Arpeggio("G4 B4 D5 G5 B5 D6", 0.1f, {.wave = Wave::Bell, .length = 0.6f, .volume = 0.55f}));
}

}  // namespace tapyard::sling_flight
