/*
 * Puts together the scene in which the game is played and links its parts to each other. BuildMain
 * creates the three states, then the track with its camera and runner, then the popups, and only
 * after that the screens that use them. The run and game-over states share one track manager, and
 * the loadout and game-over states share the mission popup and the full leaderboard. The manager
 * gets the list of states at the end, when what they refer to is in place.
 */
#include "games/runner/character/controller.h"
#include "games/runner/scenes/models.h"
#include "games/runner/scenes/scenes.h"
#include "games/runner/scenes/sounds.h"
#include "games/runner/screens/game_over_state.h"
#include "games/runner/screens/loadout_state.h"
#include "hub/in_game.h"
#include "kit/backdrop.h"
#include "kit/effects.h"
#include "kit/sounds.h"
#include "kit/theme.h"

namespace tapyard::runner {
namespace {

// Used twice: for the camera and for the sky, whose mesh is made to be seen from its own origin.
constexpr Vec3 kEye{0, 4.5f, -5.8f};

// Switched off until the collider's koParticle is wanted. The particles live in the object's own
// space, so they keep with the body instead of trailing behind.
Object& AddKnockOutStars(Object& body) {
  Object& stars = body.AddChild("KnockOut").At(0, 0.8f, -0.8f).Off();
  stars.Add<Particles>(Emission{.burst = 6,
                                .rate = 6,
                                .loops = true,
                                .lifetime = {0.7f, 1},
                                .speed = {0.8f, 1.3f},
                                .size = {0.25f, 0.4f},
                                .spread = 70,
                                .spin = 240,
                                .colors = {kGold},
                                .picture = SpotPicture(Spot::Star),
                                .space = Space::Own});
  return stars;
}

Particles& AddPickupSparkles(Object& body) {
  Emission sparkles = kit::Sparkles(kGold, 0.7f);
  // Takes away the burst that the shared effect comes with. The sparkles also stay in the body's
  // space, so they travel with the runner.
  sparkles.burst = 0;
  sparkles.space = Space::Own;
  return body.AddChild("Sparkles").At(0, 0.9f, 0.3f).Add<Particles>(sparkles);
}

CharacterCollider& AddBody(Object& runner) {
  Object& object = runner.AddChild("Body");
  // Centred at half its height, the box runs from the feet at 0 up to 1.3. Obstacle heights are
  // set against this: a hurdle's collider ends at 0.55 and a gate's begins at 0.95.
  object.Add<BoxCollider>(Vec3(0.6f, 1.3f, 0.6f)).CentredAt(kUp * 0.65f).AsTrigger();
  AddEffectSource(object);
  auto& body = object.Add<CharacterCollider>();
  body.koParticle = AddKnockOutStars(object);
  body.pickupSparkles = AddPickupSparkles(object);
  body.coinSound = sounds::Fishbone();
  body.premiumSound = kit::UnlockSound();
  return body;
}

CharacterInputController& AddRunner(Object& scene) {
  Object& object = scene.AddChild("Runner").Off();
  AddEffectSource(object);
  auto& runner = object.Add<CharacterInputController>();
  runner.laneChangeSpeed = 12;
  // Both moves cover the same stretch of track, 7 units.
  runner.jumpLength = runner.slideLength = 7;
  runner.jumpHeight = 1.3f;
  runner.slideSound = sounds::Slide();
  runner.laneSound = sounds::Swerve();
  runner.powerUpUseSound = sounds::PowerUp();
  // A source of its own, because looping is set for a whole source and would otherwise apply to
  // the slide and lane sounds too.
  runner.powerupSource = AddEffectSource(object.AddChild("PowerupSound"));
  runner.powerupSource->loop = true;
  runner.characterCollider = AddBody(object);
  // Runner and collider refer to each other, so this link can be made only once AddBody has
  // returned.
  runner.characterCollider->controller = runner;
  runner.blobShadow = object.AddChild("Shadow");
  // Turned to lie flat and lifted by 0.02 so that it does not flicker against the road. As a child
  // it keeps this turn and height when the shadow object itself is moved.
  Object& blot = runner.blobShadow->AddChild("Blot").At(0, 0.02f).Turned(90, 0, 0);
  blot.Add<Sprite>(SpotPicture(Spot::Glow), -10, WithAlpha(kInk, 0.7f)).size = Vec2(1.6f);
  return runner;
}

TrackManager& AddTrack(Object& scene, const ConsumableDatabase& powerups) {
  Camera& camera = kit::AddDeepCamera(scene, {kInk, kInk}, kEye, {0, 0, 7.6f}, 62);
  // Every layer except the UI's.
  camera.layers = ~LayerBit(k_UILayer);
  camera.farClip = 80;
  // Created switched off, like the runner, so its fields can be filled in before it starts to
  // work.
  auto& track = scene.AddChild("TrackManager").Off().Add<TrackManager>();
  track.minSpeed = 8;
  track.maxSpeed = 16;
  track.laneOffset = kLaneOffset;
  track.consumableDatabase = powerups;
  track.parallaxRoot = scene.AddChild("Clouds");
  track.characterController = AddRunner(scene);
  // The runner has to exist by now, since the sky is its child and moves along with it, so it is
  // never reached.
  track.skyMeshFilter =
      track.characterController->Owner().AddChild("Sky").At(kEye).Add<MeshRenderer>(SharedMesh(), SkyMaterial());
  return track;
}

}  // namespace

// The manager comes last: it enters the first state as soon as it wakes.
void BuildMain(Object& scene) {
  RegisterBundles();
  AddSoundSystem(scene);
  ConsumableDatabase powerups{MakePowerups()};
  auto& loadout = scene.AddChild("LoadoutState").Add<LoadoutState>();
  auto& run = scene.AddChild("GameState").Add<HplGameState>();
  auto& over = scene.AddChild("GameOverState").Add<HplGameOverState>();
  run.trackManager = over.trackManager = AddTrack(scene, powerups);
  loadout.menuTheme = sounds::MenuTheme();
  run.gameTheme = sounds::RunTheme();
  over.gameOverTheme = sounds::GameOverTheme();
  // One above the order of the panels, so these popups lie over them.
  Object& popups = AddCanvas(scene, "Popups", kit::kPanelOrder + 1);
  // Must come before AddLoadoutScreen, which dereferences missionPopup to bind its button.
  loadout.missionPopup = over.missionPopup = AddMissionPopup(popups);
  loadout.leaderboard = over.fullLeaderboard = AddFullLeaderboard(popups);
  AddLoadoutScreen(scene, loadout);
  AddRunScreens(scene, run);
  AddGameOverScreen(scene, over);
  hub::AddExitPanel(scene);
  auto& manager = scene.AddChild("GameManager").Add<HplGameManager>();
  // The loadout stands first, which makes it the state the game opens with.
  manager.states = {loadout, run, over};
  manager.m_ConsumableDatabase = powerups;
}

}  // namespace tapyard::runner
