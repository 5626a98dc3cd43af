/*
 * Lists the game's single scene and sets up the services that every build of it asks for: sharing,
 * sound and adverts. The sounds are synthesised from tone descriptions and stored in the fields of
 * Qor_SoundManager, from which Play picks one by pointer to member. BuildGameplay calls
 * AddServices before it makes anything else.
 */
#include "games/ring_paint/scenes/scenes.h"

#include "games/ring_paint/services.h"
#include "kit/sounds.h"

namespace tapyard::ring_paint {

namespace {

Sound Theme() {
  // Chords and melody have to stay in step: there are sixteen chords and sixteen bars, each bar
  // with eight steps. The last bar ends in four rests, a breath before the tune comes round again.
  return kit::Music({.name = "ring_paint/theme",
                     .beatsPerMinute = 116,
                     .chords = "F C Dm Bb F C Bb C Dm Am Bb F Gm C F F",
                     .melody = "C5 . A4 F4 . A4 C5 F5 | E5 . C5 G4 . G4 C5 E5 | D5 . A4 F4 . F4 A4 D5 | "
                               "F5 - D5 - Bb4 - C5 . | A5 . F5 C5 . C5 F5 A5 | G5 . E5 C5 . E5 G5 C6 | "
                               "Bb5 - F5 . D5 . F5 Bb5 | A5 - G5 - E5 - C5 . | D5 D5 . F5 . A5 F5 . | "
                               "E5 E5 . A5 . C6 A5 . | F5 F5 . Bb5 . D6 Bb5 . | C6 - A5 - F5 - C5 . | "
                               "Bb5 A5 G5 . D5 . G5 . | C6 Bb5 A5 . G5 . E5 . | F5 . C5 . A4 . C5 E5 | "
                               "F5 - - - . . . .",
                     .lead = Instrument::Bells,
                     .groove = kit::Groove::Bouncy});
}

// A soft rush of air that rises.
Sound Whoosh() {
  // The noise sweeps upwards while the triangle climbs one octave, from 320 to 640, and stops a
  // little sooner, at 0.08 against 0.12.
  return Synthesise(
      "ring_paint/throw",
      {{.wave = Wave::Noise, .from = 700, .to = 3800, .length = 0.12f, .volume = 0.3f, .attack = 0.03f},
       {.wave = Wave::Triangle, .from = 320, .to = 640, .length = 0.08f, .volume = 0.16f}});
}

// A wet slap with a little pitch to it.
Sound Splat() {
  return Synthesise(
      "ring_paint/splat",
      {{.wave = Wave::Noise, .from = 1800, .to = 300, .length = 0.12f, .volume = 0.42f, .attack = 0.002f},
       {.from = 260, .to = 110, .length = 0.13f, .volume = 0.45f, .attack = 0.002f},
       {.wave = Wave::Triangle, .from = 620, .to = 520, .length = 0.06f, .volume = 0.14f}});
}

// A rising chime, as the whole ring takes its colour.
Sound RingDone() {
  std::vector<Tone> tones = Arpeggio("C6 E6 G6", 0.06f, {.wave = Wave::Bell, .length = 0.45f, .volume = 0.22f});
  tones.push_back(
      {.wave = Wave::Noise, .from = 5000, .to = 9000, .length = 0.25f, .volume = 0.06f, .attack = 0.05f});
  return Synthesise("ring_paint/ring", tones);
}

// A splat of the wrong colour, and a falling phrase.
Sound Ruined() {
  // The start of 0.16 holds the phrase back, so that the splat is heard first; the two tones added
  // below name no start of their own.
  std::vector<Tone> tones =
      Arpeggio("E4 C4 G3", 0.14f, {.wave = Wave::Triangle, .start = 0.16f, .length = 0.34f, .volume = 0.32f});
  tones.push_back({.wave = Wave::Noise, .from = 2200, .to = 160, .length = 0.3f, .volume = 0.42f});
  tones.push_back({.from = 170, .to = 50, .length = 0.3f, .volume = 0.42f});
  return Synthesise("ring_paint/ruined", tones);
}

// The audio source sits on the same object as the manager that plays through it. A new effect
// needs both a field in Qor_SoundManager and a line here.
void AddSounds(Object& object) {
  object.Add<AudioSource>();
  auto& sounds = object.Add<Qor_SoundManager>();
  sounds.background = {Theme()};
  sounds.button = {ClickSound()};
  sounds.throwBall = {Whoosh()};
  sounds.paintRingPiece = {Splat()};
  sounds.finishedRing = {RingDone()};
  sounds.passLevel = {kit::WinSound()};
  sounds.gameOver = {Ruined()};
}

void AddAdverts(Object& object) {
  using enum kit::NetworkType;
  object.Add<Qor_TeldraController>();
  auto& adverts = object.Add<Qor_AdManager>();
  adverts.bannerAdType = Qor_BannerAdType::TELDRA;
  // One config with one network in it; the outer braces are the list of configs, the inner ones
  // the list of networks.
  adverts.listShowInterstitialAdConfig = {{.ListInterstitialAdType = {TELDRA}}};
  adverts.listRewardedAdType = {TELDRA};
}

}  // namespace

// Title, play and end panel all live in this one scene. Going to another level loads it again by
// name, which runs BuildGameplay afresh.
SceneList Scenes() { return {{kGameScene, 17, BuildGameplay}}; }

// Runs on each load of the scene, yet the first instance of each service goes on serving.
void AddServices(Object& scene) {
  scene.AddChild("ShareManager").Add<Qor_ShareManager>();
  AddSounds(scene.AddChild("SoundManager"));
  AddAdverts(scene.AddChild("AdManager"));
}

}  // namespace tapyard::ring_paint
