/*
 * Lists the game's scenes with the functions that build them, and sets up the sound and advert
 * objects that both scenes ask for first. The theme and the effects made here are described as
 * notes and tones in code. AddServices puts an audio source for each sound on one holder and
 * stores the references in the sound controller, through which they can be played.
 */
#include "games/tree_shooter/scenes/scenes.h"

#include "games/tree_shooter/ad_manager.h"
#include "games/tree_shooter/menu.h"
#include "kit/sounds.h"

namespace tapyard::tree_shooter {
namespace {

Sound Theme() {
  // Chords and melody must stay in step: there are 16 chords and 16 bars of melody, each bar with
  // eight slots. The string pieces join into one, so the bar mark at the end of a piece is needed
  // to part it from the next.
  return kit::Music({.name = "tree_shooter/theme",
                     .beatsPerMinute = 112,
                     .chords = "C Am F G C Am Dm G F G Em Am F G C C",
                     .melody =
                         "E5 . G5 . C6 - B5 A5 | A5 . E5 . C5 - D5 E5 | F5 . A5 . C6 - A5 F5 | "
                         "G5 - - . D5 . G5 . | E5 G5 C6 . B5 . G5 . | C5 E5 A5 . G5 . E5 . | "
                         "D5 F5 A5 . G5 F5 D5 . | B4 D5 G5 - - . . . | A5 . F5 . C5 . F5 A5 | "
                         "B5 . G5 . D5 . G5 B5 | G5 . E5 . B4 . E5 G5 | A5 - E5 . C5 . E5 . | "
                         "F5 A5 C6 . A5 . F5 . | G5 B5 D6 . B5 . G5 . | C6 . G5 . E5 . G5 . | C6 - - - . . . .",
                     .lead = Instrument::Flute,
                     .groove = kit::Groove::Bouncy});
}

Sound Pop() {
  // A rising tone carries the sound, while a shorter and quieter burst of falling noise gives it
  // an edge.
  return Synthesise(
      "tree_shooter/shot",
      {{.wave = Wave::Triangle,
        .from = 520,
        .to = 760,
        .length = 0.07f,
        .volume = 0.22f,
        .attack = 0.003f,
        .decay = 3},
       {.wave = Wave::Noise, .from = 3000, .to = 1200, .length = 0.04f, .volume = 0.08f, .attack = 0.002f}});
}

// A wooden knock with a little bell, as a segment takes its colour.
Sound Knock() {
  return Synthesise(
      "tree_shooter/hit",
      {{.from = 300, .to = 180, .length = 0.12f, .volume = 0.45f, .attack = 0.002f},
       {.wave = Wave::Bell, .from = 1320, .length = 0.25f, .volume = 0.12f},
       {.wave = Wave::Noise, .from = 1800, .to = 600, .length = 0.05f, .volume = 0.18f, .attack = 0.001f}});
}

Sound Chime() {
  return Synthesise("tree_shooter/tree",
                    Arpeggio("C5 E5 G5 C6", 0.07f, {.wave = Wave::Bell, .length = 0.6f, .volume = 0.22f}));
}

Sound Crash() {
  // The notes wait 0.12 seconds, so the noise and the low falling tone below, which have no delay,
  // are heard first as the blow.
  std::vector<Tone> tones =
      Arpeggio("E4 C4 A3", 0.15f, {.wave = Wave::Triangle, .start = 0.12f, .length = 0.35f, .volume = 0.3f});
  tones.push_back(
      {.wave = Wave::Noise, .from = 4200, .to = 400, .length = 0.25f, .volume = 0.4f, .attack = 0.001f});
  tones.push_back({.wave = Wave::Square, .from = 180, .to = 60, .length = 0.22f, .volume = 0.16f, .cutoff = 900});
  return Synthesise("tree_shooter/fail", tones);
}

// Returns a reference to the new source so that the caller can keep it and change it further, as
// is done to loop the music.
Ref<AudioSource> AddSource(Object& object, Sound sound, float volume = 1) {
  AudioSource& source = object.Add<AudioSource>(std::move(sound));
  source.volume = volume;
  return source;
}

}  // namespace

// The build functions are only named here, not called; each scene is filled when its entry is
// used.
SceneList Scenes() { return {{kMenuScene, 55, BuildMenu}, {kGameScene, 56, BuildGame}}; }

void AddServices(Object& scene) {
  Object& holder = scene.AddChild("SoundController").Tagged("Sound");
  auto& sounds = holder.Add<Klv_SoundController>();
  sounds.BGMusic = AddSource(holder, Theme(), 0.7f);
  // The music is the one source set to loop here. The music and the shot are also turned down, to
  // 0.7 and 0.8, while the others keep full volume.
  sounds.BGMusic->loop = true;
  sounds.WinSound = AddSource(holder, kit::WinSound());
  sounds.TreeCompleteSound = AddSource(holder, Chime());
  sounds.FailSound = AddSource(holder, Crash());
  sounds.ShotSound = AddSource(holder, Pop(), 0.8f);
  sounds.HitSound = AddSource(holder, Knock());
  scene.AddChild("AdvertManager").Add<Klv_AdManager>();
}

}  // namespace tapyard::tree_shooter
