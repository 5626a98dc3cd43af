/*
 * Lists the scenes and builds the services object with its sounds, sharing and adverts. Scenes
 * pairs each scene's name with the function that fills it. AddServices puts the managers and what
 * they use on one object and wires them together; each of the three scene builders calls it before
 * anything else. The theme and the effects defined here are made by code from notes and tones.
 */
#include "games/stack_smash/scenes/scenes.h"

#include "games/stack_smash/services.h"
#include "games/stack_smash/views.h"
#include "kit/sounds.h"

namespace tapyard::stack_smash {

namespace {

Sound Theme() {
  // Sixteen chords go with sixteen bars of melody, and each bar has eight places. A change to one
  // has to keep the other in step.
  return kit::Music({.name = "stack_smash/theme",
                     .beatsPerMinute = 132,
                     .chords = "D A Bm G D A G A Bm G D A G A D D",
                     .melody =
                         "A5 . F#5 D5 . D5 E5 F#5 | E5 . C#5 A4 . A4 C#5 E5 | F#5 . D5 B4 . B4 D5 F#5 | "
                         "G5 - F#5 - E5 - D5 . | A5 . F#5 D5 . D5 F#5 A5 | C#6 . A5 E5 . E5 A5 C#6 | "
                         "B5 - G5 . D5 . G5 B5 | A5 - - . E5 F#5 G5 A5 | B5 B5 . F#5 . D5 F#5 . | "
                         "G5 G5 . D5 . B4 D5 . | F#5 F#5 . A5 . D6 A5 . | E5 - C#5 - E5 - A5 . | "
                         "B5 A5 G5 . D5 . G5 . | C#6 B5 A5 . E5 . A5 . | D6 . A5 . F#5 . E5 F#5 | D5 - - - . . . .",
                     .groove = kit::Groove::Driving});
}

// Rings break more than twenty times a second, so this is short and quiet.
Sound Crack(const std::string& name, float pitch, float length) {
  // The noise falls from six times the pitch down to it, and the tone drops an octave below it.
  // The normal break sweeps from 4680 to 780 over a tone from 780 to 390; the fever break, at 260,
  // is lower and longer.
  return Synthesise(name,
                    {{.wave = Wave::Noise, .from = pitch * 6, .to = pitch, .length = length, .volume = 0.2f},
                     {.wave = Wave::Triangle, .from = pitch, .to = pitch / 2, .length = length, .volume = 0.2f}});
}

Sound Splat() {
  // The three notes are held back by 0.18, which leaves the front to the noise and the falling
  // tone.
  std::vector<Tone> tones =
      Arpeggio("F#4 D4 B3", 0.13f, {.wave = Wave::Triangle, .start = 0.18f, .length = 0.3f, .volume = 0.3f});
  tones.push_back({.wave = Wave::Noise, .from = 2400, .to = 150, .length = 0.3f, .volume = 0.45f});
  tones.push_back({.from = 190, .to = 45, .length = 0.3f, .volume = 0.45f});
  return Synthesise("stack_smash/died", tones);
}

Tuml_SoundManager& AddSounds(Object& services) {
  auto& sounds = services.Add<Tuml_SoundManager>();
  // Two sources, so that music and effects can play and be silenced apart.
  sounds.soundSource = services.Add<AudioSource>();
  sounds.musicSource = services.Add<AudioSource>();
  sounds.background = {Theme()};
  sounds.button = {ClickSound()};
  sounds.jump = {Synthesise("stack_smash/jump", {{.from = 190, .to = 470, .length = 0.13f, .volume = 0.42f}})};
  sounds.normalBreakStack = {Crack("stack_smash/break", 780, 0.07f)};
  sounds.immortalBreakStack = {Crack("stack_smash/fever_break", 260, 0.12f)};
  sounds.passedLevel = {kit::WinSound()};
  sounds.playerDied = {Splat()};
  return sounds;
}

Tuml_AdManager& AddAdverts(Object& services) {
  using enum kit::NetworkType;
  auto& mobile = services.Add<Tuml_TeldraController>();
  auto& video = services.Add<Tuml_VantorAdController>();
  auto& manager = services.Add<Tuml_AdManager>();
  manager.teldraController = mobile;
  manager.vantorAdController = video;
  manager.bannerAdType = BannerAdType::TELDRA;
  // Both networks stand in this list and in the one for rewarded adverts, but in opposite order.
  manager.listShowInterstitialAdConfig = {{.ListInterstitialAdType = {VANTOR, TELDRA}}};
  manager.listRewardedAdType = {TELDRA, VANTOR};
  return manager;
}

}  // namespace

SceneList Scenes() {
  return {{kHomeScene, 13, BuildHome}, {kLoadingScene, 14, BuildLoading}, {kPlayScene, 15, BuildPlay}};
}

void AddServices(Object& scene) {
  Object& object = scene.AddChild("ServicesManager");
  auto& services = object.Add<Tuml_ServicesManager>();
  services.soundManager = AddSounds(object);
  services.shareManager = object.Add<Tuml_ShareManager>();
  services.adManager = AddAdverts(object);
}

}  // namespace tapyard::stack_smash
