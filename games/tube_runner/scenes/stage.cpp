/*
 * Puts a stage together from its design: the controller with its tuning, the rig with camera and
 * ship, the tube, the rings and the screens. BuildStage makes the controller first, and the
 * helpers then store what they build in its fields, so that it can drive them during play. What
 * has to appear later, such as the ship, its death effect and the curtain, is built in the scene
 * once and kept as a Template.
 */
#include "games/tube_runner/looks.h"
#include "games/tube_runner/scenes/scenes.h"
#include "games/tube_runner/ship.h"
#include "games/tube_runner/utilities.h"
#include "hub/in_game.h"
#include "kit/effects.h"
#include "kit/sounds.h"
#include "kit/stage_screens.h"

namespace tapyard::tube_runner {
namespace {

// This has to be an object of its own, because the ship switches itself off when it dies and would
// take a child effect with it.
Object& MakeDeathEffect(Object& scene) {
  Object& effect = scene.AddChild("DeathEffect");
  Object& blast = effect.AddChild("Blast").At(0, 0.3f, -1.2f);
  Emission wreckage = kit::Chips({kWhite, kGold, kCalm}, 0.9f);
  wreckage.burst = 40;
  // Without gravity the chips drift outwards in all directions, and the drag alone slows them.
  wreckage.gravity = {};
  wreckage.drag = 1.6f;
  wreckage.lifetime = {1.5f, 2.8f};
  blast.Add<Particles>(wreckage);
  blast.Add<Particles>(Emission{.burst = 16,
                                .lifetime = {0.5f, 1.1f},
                                .speed = {1, 4},
                                .size = {0.7f, 1.4f},
                                .drag = 3,
                                .colors = {kGold, Hex(0xff8a3c), kPaper}},
                       9);
  blast.Add<Particles>(kit::Shockwave(kWhite, 2.4f));
  auto& shake = effect.Add<ZphShakeCamera>();
  shake.strength = {0.6f, 0.6f, 0};
  shake.decay = 0.92f;
  effect.Add<ZphPlaySound>().sound = CrashSound();
  // The longest-lived chip lasts 2.8 seconds, so the effect goes just after the last one has
  // faded.
  effect.Add<ZphRemoveAfterTime>(2.9f);
  return effect;
}

// Each bubble fades as the next one comes.
Particles& AddShield(Object& ship) {
  Particles& shield = ship.AddChild("ShieldEffect")
                          .Add<Particles>(Emission{.burst = 1,
                                                   .loops = true,
                                                   .lifetime = {0.7f},
                                                   .speed = {0},
                                                   .size = {2.6f},
                                                   .endSize = 1.15f,
                                                   .fadeIn = 0.2f,
                                                   .picture = "tube_runner/bubble.svg",
                                                   .space = Space::Own});
  // The emitter waits for ZphPlayer::ShowShield, which plays it when a shield begins. Otherwise a
  // new ship would show a bubble that protects nothing.
  shield.playOnEnable = false;
  return shield;
}

Object& MakeShip(Object& scene) {
  Object& ship = scene.AddChild("Ship").Tagged("Player").Scaled(0.85f);
  // The model comes with a child named "Model", which both clips below address by that name. They
  // move the child alone, so the bobbing and the surge never shift the collider off the ship's
  // path.
  AddShipModel(ship);
  ship.Add<SphereCollider>(0.42f).AsFast();
  // The last key equals the first, so the loop closes without a jump.
  Clip cruise{"Cruise", {{"Model", Property::Position, {{0, 0.f}, {0.6f, kUp * 0.08f}, {1.2f, 0.f}}}}, true};
  // The roll is one full turn and ends upright after 0.7 seconds, while the dash forward settles
  // back at 1. The model thus returns to where the cruise begins.
  Clip surge{"Surge",
             {{"Model", Property::Position, {{0, 0.f}, {0.3f, kForward * 2.f}, {1, 0.f}}},
              {"Model", Property::Angles, {{0, 0.f}, {0.7f, kForward * 360.f}}}}};
  // The "SpeedUp" trigger starts the surge, and its end leads back to the cruise with no further
  // trigger.
  ship.Add<Animator>(std::vector<AnimatorState>{{cruise}, {surge}},
                     std::vector<Transition>{{.from = "Cruise", .to = "Surge", .trigger = "SpeedUp"},
                                             {.from = "Surge", .to = "Cruise", .atEnd = true}});
  auto& player = ship.Add<ZphPlayer>();
  player.deathEffect = Template(MakeDeathEffect(scene));
  player.shieldEffect = AddShield(ship);
  return ship;
}

Particles& AddHighSpeedEffect(Object& rig) {
  Object& object = rig.AddChild("HighSpeedEffect");
  // At a speed of 70 for 0.5 seconds a mote covers 35 units. One that starts at 30 passes the ship
  // and ends at -5, short of the camera at -7.5. As the motes move in the rig's own space, the
  // flight speed does not change this.
  Particles& effect = object.AddChild("Dust").At(0, 0, 30).Add<Particles>(Emission{.rate = 50,
                                                                                   .loops = true,
                                                                                   .lifetime = {0.5f},
                                                                                   .speed = {70},
                                                                                   .size = {0.06f, 0.12f},
                                                                                   .direction = -kForward,
                                                                                   .spread = 1,
                                                                                   .area = {7, 7, 4},
                                                                                   .endSize = 1,
                                                                                   .fadeIn = 0.3f,
                                                                                   .space = Space::Own});
  effect.playOnEnable = false;
  AddStreaks(object).Add<ShownWith>(effect);
  return effect;
}

// The rig lies on the tube's axis, with the ship below it and the camera behind.
void AddRig(Object& scene, ZphGameController& game, const StageDesign& design) {
  Object& rig = *(game.playerController = scene.AddChild("Rig"));
  // The mark lies one orbit below the axis, so a roll of the rig about that axis carries it round
  // the circle on which the ship flies.
  rig.AddChild("StartPosition").At(0, -kOrbit);
  AddView(rig, {0, -1.5f, -7.5f}, design.depths).Owner().Turned(3, 0, 0);
  game.rotateCamera = true;
  game.playerTemplate = Template(MakeShip(scene));
  game.highSpeedEffect = AddHighSpeedEffect(rig);
}

Object& AddBanner(Object& canvas) {
  Object& banner = AddWidget(canvas, "LevelUp", {0, 330});
  AddLabel(banner, "Text", "SPEED UP!", {}, {.size = 76, .color = kGold}).outline = kInk;
  Vec3 aside = kRight * 700.f;
  // The text rushes in from the left in 0.25 seconds, creeps 16 units while it is read, and is off
  // to the right at 1.5. The second track then hides it, and its first key shows it again on a
  // replay.
  Clip sweep{"Sweep",
             {{"Text", Property::Position, {{0, -aside}, {0.25f, 0.f}, {1.2f, kRight * 16.f}, {1.5f, aside}}},
              {"Text", Property::Active, {{1.5f, 1.f}, {1.51f, 0.f}}}}};
  // The animation sits on the banner, because on the text it would be switched off along with it.
  banner.Add<Animation>(sweep).playOnEnable = false;
  return banner;
}

void AddDashboard(Object& canvas, ZphGameController& game) {
  constexpr Color kGlass = Hex(0x15143a, 0.85f);
  game.scoreText = AddLabel(canvas, "Score", "0", kit::kTopCentre, {.size = 92, .width = 440});
  game.scoreText->outline = kInk;
  // A corner radius of half the side, 56 of 112, makes the box a circle. The meter below gets
  // round ends in the same way, with 28 of 56.
  Object& dial = AddBox(canvas, "Dial", {0, 446}, {112, 112}, kGlass, 56).Owner();
  game.progressCanvas = kit::AddRing(dial, "Progress", {}, 100).Owner();
  AddLabel(*game.progressCanvas, "Text", "1", {}, {.size = 48, .width = 70});
  Object& meter = AddBox(canvas, "Distance", {0, -500}, {200, 56}, kGlass, 28).Owner();
  AddLabel(meter, "Flag", kit::icon::kFlag, {-70, 0}, {.size = 32, .color = kMist});
  game.distanceText = AddLabel(meter, "Text", "0", {-2, 0}, {.size = 32, .width = 100, .align = Align::Right});
  AddLabel(meter, "Unit", "m", {70, -2}, {.size = 28, .color = kMist});
  game.levelUpCanvas = AddBanner(canvas);

  Object& hint = kit::AddHint(canvas, "Hold left or right. Fly through the gaps!", -420);
  // The group lets the fade take the hint as a whole when its 6 seconds are over.
  hint.Add<Group>();
  hint.Add<ZphRemoveAfterTime>(6).removeAnimation = kit::FadeAway(0.5f);
}

// The curtain outlives the load, and lifts in the next scene.
ZphLoadLevel& AddLoader(Object& scene) {
  Object& curtain = kit::AddCurtain(scene);
  // The time allows for two curtain lengths and a little more. Without keepBetweenScenes the
  // curtain would go with the old scene and bare the new one at once.
  auto& removal = curtain.Add<ZphRemoveAfterTime>(2 * kit::kCurtainSeconds + 0.05f);
  removal.keepBetweenScenes = true;
  removal.removeAnimation = kit::FadeAway(kit::kCurtainSeconds);
  auto& loader = scene.AddChild("Loader").Add<ZphLoadLevel>();
  loader.transitionEffect = Template(curtain);
  return loader;
}

void AddGameOverPanel(Object& scene, ZphGameController& game) {
  Object& canvas = AddCanvas(scene, "GameOverCanvas", kit::kPanelOrder);
  // The card must already have its "Row" when the button below is added, so the panel is built
  // first.
  kit::Panel panel = kit::AddResultPanel(canvas, "GameOverPanel", game, AddLoader(scene));
  game.gameOverCanvas = panel.root;
  kit::AddResultTexts(panel.root);
  panel.title.Owner().Add<ZphRandomText>().textList = {"Crashed!", "So close!", "Wiped out!", "What a ride!"};
  // A run can be continued once.
  Button& revive =
      kit::Clicking(AddButton(panel.card.Child("Row"), "Continue", "Continue", {}, kit::kHalfButton, kGold));
  // The run goes on first, and then the button hides itself for good. The lambda holds a Ref by
  // value because it is called long after this function's local reference is gone.
  revive.Calls(game, &ZphGameController::Continue).Calls([used = Ref<Object>(revive.Owner())] {
    used->SetActive(false);
  });
}

void Tune(ZphGameController& game, const StageDesign& design) {
  game.mainMenuLevelName = kMenuScene;
  game.speedIncrease = 2;
  // One step is taken off so that the first increase brings the speed to the design's own: 18 and
  // then 20 for a start of 20. The high speed mark is then 23, which the steps 20, 22, 24 pass at
  // the third increase.
  game.targetSpeed = design.startSpeed - game.speedIncrease;
  game.highSpeedAt = design.startSpeed + 3;
  game.rotateSpeed = 200;
  // Sections are laid a little over two seconds apart.
  game.gapToSpeedRatio = 0.22f;
  // This is three seconds of flight at the starting speed, 60 units for a speed of 20, before the
  // first ring.
  game.sectionPosition = 3 * design.startSpeed;
  game.soundLevelUp = LevelUpSound();
  game.soundGameOver = kit::LoseSound();
}

}  // namespace

void BuildStage(Object& scene, const StageDesign& design) {
  auto& game = AddSoundSources(scene).Add<ZphGameController>();
  Tune(game, design);
  AddRig(scene, game, design);
  game.tubeObject = AddTube(scene, design);
  game.sections = MakeSections(scene, design);
  AddDashboard(kit::AddStageScreens(scene, game), game);
  // This reads the pause canvas from the controller, and nothing before AddStageScreens sets it
  // here, so the switch has to come after the screens.
  kit::AddSoundSwitch<ZphToggleSound>(*game.pauseCanvas);
  AddGameOverPanel(scene, game);
  game.FullReklam = hub::AddAdvertObject(scene);
  hub::AddExitPanel(scene);
}

}  // namespace tapyard::tube_runner
