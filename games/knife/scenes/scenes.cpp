/*
 * Names the game's scenes, synthesises its sounds and sets up what the game and shop scenes have
 * in common. Each scene entry pairs a name with the function that fills the scene, and LoadScene
 * takes those same names. The game and shop builders call AddServices and then AddBackdrop before
 * adding their own objects; the leaderboard test takes only the backdrop.
 */
#include "games/knife/scenes/scenes.h"

#include "games/knife/adverts.h"
#include "games/knife/services.h"
#include "games/knife/shop.h"
#include "games/knife/stage_keeper.h"
#include "kit/backdrop.h"
#include "kit/motion.h"
#include "kit/sounds.h"

namespace tapyard::knife {
namespace {

constexpr kit::Sky kSky{Hex(0x35307f), Hex(0xb85490)};

Sound Thud() {
  return Synthesise(
      "knife/hit",
      {{.from = 210, .to = 70, .length = 0.14f, .volume = 0.7f, .attack = 0.002f},
       {.wave = Wave::Noise, .from = 2600, .to = 500, .length = 0.06f, .volume = 0.45f, .attack = 0.001f},
       {.wave = Wave::Triangle, .from = 430, .to = 380, .length = 0.09f, .volume = 0.2f}});
}

Sound Clang() {
  // The falling notes wait 0.2, so the clang is heard first.
  std::vector<Tone> tones =
      Arpeggio("E4 C4 A3", 0.14f, {.wave = Wave::Triangle, .start = 0.2f, .length = 0.35f, .volume = 0.3f});
  // The pitches stand at about 1 : 1.47 : 2.38. Ratios that aren't whole numbers make the sound
  // ring like metal and not like a musical note.
  for (float pitch : {1180.f, 1730.f, 2810.f})
    tones.push_back({.from = pitch, .length = 0.5f, .volume = 0.2f, .attack = 0.001f, .decay = 4});
  tones.push_back({.wave = Wave::Noise, .from = 7000, .length = 0.04f, .volume = 0.3f, .attack = 0.001f});
  return Synthesise("knife/miss", tones);
}

// A crash with a fanfare over it.
Sound Break(const std::string& name, float length, const std::string& notes) {
  // The fanfare starts 0.1 after the crash. The length parameter stretches only the noise and the
  // low tone: 0.3 for a normal stage, 0.8 for a boss.
  std::vector<Tone> tones =
      Arpeggio(notes, 0.08f, {.wave = Wave::Bell, .start = 0.1f, .length = 0.5f, .volume = 0.24f});
  tones.push_back({.wave = Wave::Noise, .from = 3000, .to = 200, .length = length, .volume = 0.55f});
  tones.push_back({.from = 130, .to = 40, .length = length, .volume = 0.5f});
  return Synthesise(name, tones);
}

void AddSounds(Object& object) {
  object.Add<AudioSource>();
  auto& sounds = object.Add<SoundManager>();
  sounds.button = {ClickSound()};
  // Noise sweeping upwards gives the swish, and the slower attack keeps it from starting with a
  // click.
  sounds.throwKnife = {Synthesise("knife/throw", {{.wave = Wave::Noise,
                                                   .from = 900,
                                                   .to = 5200,
                                                   .length = 0.11f,
                                                   .volume = 0.35f,
                                                   .attack = 0.03f,
                                                   .decay = 1}})};
  sounds.hitTarget = {Thud()};
  sounds.hitCoin = {kit::CoinSound()};
  sounds.finishState = {Break("knife/finish", 0.3f, "G5 C6 E6")};
  sounds.bossExplode = {Break("knife/boss", 0.8f, "C5 E5 G5 C6 E6 G6+C6")};
  sounds.gameOver = {Clang()};
  sounds.unlock = {kit::UnlockSound()};
}

}  // namespace

SceneList Scenes() {
  return {
      {"Gameplay", 2, BuildGameplay}, {"Character", 3, BuildShop}, {"LeaderboardTest", -1, BuildLeaderboardTest}};
}

void AddServices(Object& scene) {
  scene.AddChild("StateManager").Add<StateManager>();
  scene.AddChild("CoinManager").Add<CoinManager>();
  scene.AddChild("DailyRewardManager").Add<DailyRewardManager>();
  scene.AddChild("ShareManager").Add<ShareManager>();
  scene.AddChild("AdManager").Add<AdManager>().listShowInterstitialAdConfig = {ShowAdConfig{}};
  // The tiles are built here and not in the shop builder, because the manager reads the selected
  // knife's picture from them in the game scene too.
  scene.AddChild("CharacterManager").Add<CharacterManager>().characters = MakeKnifeTiles(scene);
  AddSounds(scene.AddChild("SoundManager"));
}

void AddBackdrop(Object& scene, float haloY) {
  Object& scenery = kit::AddSceneryCanvas(scene, kit::AddFlatCamera(scene, kSky));
  // A radius of 330 on a box of 660 makes a circle. The halo is added before the hills and pines,
  // so they are drawn over it.
  AddBox(scenery, "Halo", {0, haloY}, {660, 660}, WithAlpha(kWhite, 0.055f), 330)
      .Owner()
      .Add<Animation>(kit::Pulse(1.03f, 4));
  kit::AddHills(scenery, -380, Hex(0x7c3f86, 0.55f), 2);
  AddPicture(scenery, "Pines", "knife/pines.svg", {0, -490}, {724, 302});
  kit::AddMotes(scenery);
}

}  // namespace tapyard::knife
