/*
 * Lists the game's two scenes and sets up the services that both of their builders add first. The
 * sounds are composed here as notes and tones and assigned to the fields of Brk_SoundManager,
 * where Play finds them by member pointer. AddServices also builds the characters, so the play
 * scene has them as well as the carousel.
 */
#include "games/wall/scenes/scenes.h"

#include "games/wall/adverts.h"
#include "games/wall/characters.h"
#include "games/wall/score_keeper.h"
#include "kit/sounds.h"

namespace tapyard::wall {
namespace {

Sound Theme() {
  // Chords and melody run side by side: sixteen chords against sixteen bars, with eight steps in a
  // bar. A bar added to one needs its partner in the other.
  return kit::Music(
      {.name = "wall/theme",
       .beatsPerMinute = 116,
       .chords = "Dm Bb F C Dm Bb C C Gm Dm Bb F Gm Bb C A",
       .melody = "D5 . F5 A5 . F5 A5 . | Bb5 - A5 F5 . D5 F5 . | A5 . F5 C5 . F5 A5 C6 | G5 - - E5 C5 - . . | "
                 "D5 . F5 A5 . F5 D6 . | D6 - C6 Bb5 . F5 Bb5 . | C6 . G5 E5 . G5 A5 Bb5 | C6 - - - . . G5 A5 | "
                 "Bb5 - G5 . D5 G5 Bb5 . | A5 - F5 . D5 F5 A5 . | F5 G5 F5 D5 . Bb4 D5 F5 | A5 - - G5 F5 - . . | "
                 "G5 . Bb5 D6 . Bb5 G5 . | F5 . Bb5 D6 . C6 Bb5 . | C6 - G5 E5 . E5 G5 . | A5 - E5 - C#5 - E5 .",
       .groove = kit::Groove::Driving});
}

// The rush of the wall, and a chime.
Sound Pass() {
  std::vector<Tone> tones = Arpeggio("F5 A5 D6", 0.06f, {.wave = Wave::Bell, .length = 0.4f, .volume = 0.24f});
  // Has no start of its own, so the rush sounds together with the first note of the chime.
  tones.push_back({.wave = Wave::Noise, .from = 3600, .to = 400, .length = 0.3f, .volume = 0.3f, .attack = 0.02f});
  return Synthesise("wall/pass", tones);
}

Sound Shatter() {
  // The falling notes wait 0.12 s for the crash and the low thump below, which begin at once. With
  // a step of 0.11 s the last note enters at about 0.45 s.
  std::vector<Tone> tones =
      Arpeggio("A4 F4 D4 A3", 0.11f, {.wave = Wave::Triangle, .start = 0.12f, .length = 0.3f, .volume = 0.28f});
  tones.push_back({.wave = Wave::Noise, .from = 4200, .to = 150, .length = 0.5f, .volume = 0.45f});
  tones.push_back({.from = 150, .to = 38, .length = 0.4f, .volume = 0.5f});
  return Synthesise("wall/burst", tones);
}

void AddSounds(Object& object) {
  object.Add<AudioSource>();
  // A sound field added to Brk_SoundManager has to be filled here too, or Play would pass on an
  // empty Sound.
  auto& sounds = object.Add<Brk_SoundManager>();
  sounds.background = {Theme()};
  sounds.button = {ClickSound()};
  sounds.coin = {kit::CoinSound()};
  sounds.scored = {Pass()};
  sounds.gameOver = {Shatter()};
  sounds.rewarded = {kit::WinSound()};
  sounds.unlock = {kit::UnlockSound()};
  sounds.tick = {kit::TickSound()};
}

}  // namespace

// The names are keys as well: CharacterBtn loads "Brk_Character" by this very string, and
// RestartBtn reloads the active scene by its name.
SceneList Scenes() { return {{"Brk_Gameplay", 4, BuildGameplay}, {"Brk_Character", 5, BuildCarousel}}; }

// Both scenes call this, so the services are there whichever scene loads first.
void AddServices(Object& scene) {
  AddSounds(scene.AddChild("Brk_SoundManager"));
  scene.AddChild("Brk_ScoreManager").Add<Brk_ScoreManager>();
  scene.AddChild("Brk_CoinManager").Add<Brk_CoinManager>();
  scene.AddChild("Brk_DailyRewardManager").Add<Brk_DailyRewardManager>();
  scene.AddChild("Brk_ShareManager").Add<Brk_ShareManager>();
  // Adds one entry with the default settings to the list of interstitial configurations.
  scene.AddChild("Brk_AdManager").Add<Brk_AdManager>().listShowInterstitialAdConfig.emplace_back();
  // The templates' objects are made in the scene that is being built, hence the scene argument.
  scene.AddChild("Brk_CharacterManager").Add<Brk_CharacterManager>().characters = MakeCharacters(scene);
}

}  // namespace tapyard::wall
