/*
 * Builds the title, loading and play scenes out of the parts that the other builders supply. Each
 * scene gets services and views first, then a sky with its camera, then its own content, and the
 * exit panel last. The title scene has a short tower just for show; the play scene makes one ring
 * of each type as a template for the pool and fills in the settings of the in-game manager. The
 * camera looks towards +z, so a smaller z is nearer to the player.
 */
#include "games/stack_smash/ball.h"
#include "games/stack_smash/effects.h"
#include "games/stack_smash/scenes/scenes.h"
#include "games/stack_smash/views.h"
#include "hub/in_game.h"
#include "kit/backdrop.h"
#include "kit/effects.h"

namespace tapyard::stack_smash {

namespace {

constexpr float kAxisZ = 4, kTopOfPillar = 3.7f, kDropHeight = 1;

void AddCloud(Object& parent, Vec3 at, float width) {
  // The tilt of 22 nearly matches the camera, which looks 12 down over 28 forward, about 23
  // degrees, so the flat picture faces it.
  Object& cloud = parent.AddChild("Cloud").At(at).Turned(22, 0, 0);
  cloud.Add<Sprite>("stack_smash/cloud.svg", -1, WithAlpha(kWhite, 0.3f)).size = {width, width * 0.42f};
}

// The clouds go down as far as the tallest tower, so that they drift up as the ball falls.
Camera& AddSky(Object& scene, float lookY) {
  LevelConfig first = LevelTable().front();
  Camera& camera = kit::AddDeepCamera(scene, {first.BackgroundTopColor(), first.BackgroundBottomColor()},
                                      {0, lookY + 12, kAxisZ - 28}, {0, lookY, kAxisZ}, 45);
  kit::AddMotes(kit::AddSceneryCanvas(scene, camera));
  Atmosphere::Get().skyLight = Hex(0xa2a4ae);
  Atmosphere::Get().groundLight = Hex(0x7d7890);
  // A fixed seed gives the same sky each time. The clouds alternate between right and left, 9.5
  // apart in height, and the last of the thirty is at -2 - 9.5 * 29 = -277.5.
  Dice dice(7);
  for (int index = 0; index < 30; ++index)
    AddCloud(scene, {dice.Real(8, 13) * (index % 2 == 0 ? 1 : -1), -2 - 9.5f * float(index), 32}, dice.Real(8, 13));
  return camera;
}

Particles& AddEffect(Object& parent, std::string name, Emission emission, Vec3 at = {}) {
  return parent.AddChild(std::move(name)).At(at).Add<Particles>(std::move(emission));
}

Particles& AddFire(Object& ball) {
  // The flames live in their own object's space, and that object hangs on the ball, so they fall
  // with it and do not trail behind.
  Particles& fire = AddEffect(ball, "Fire",
                              {.rate = 110,
                               .loops = true,
                               .lifetime = {0.25f, 0.45f},
                               .speed = {10, 18},
                               .size = {1.1f, 2},
                               .spread = 13,
                               .area = Vec3(0.6f),
                               .endSize = 0.1f,
                               .colors = {Hex(0xff4a2b), Hex(0xff8a2b), Hex(0xffd23f)},
                               .space = Space::Own},
                              kUp * 0.7f);
  Emission sparks = kit::Sparkles(kGold, 1.6f);
  sparks.rate = 30;
  sparks.loops = true;
  AddEffect(fire.Owner(), "Sparks", sparks);
  return fire;
}

void MakePlayerBall(Object& scene) {
  // The ball is at z 4 - 2.9 = 1.1, in front of the pillar and over the outer half of the rings.
  MeshRenderer& body = MakeBall(scene, {0, kDropHeight, kAxisZ - kBallOffset});
  Object& object = body.Owner();
  auto& ball = object.Add<Tuml_PlayerController>();
  ball.flight = {.jumpUpVelocity = 12.5f, .fallDownVelocity = -27, .minScale = 0.88f, .maxScale = 1.12f};
  ball.immortalModeTime = 2;
  ball.meshRender = body;
  ball.playerMaterial = body.material;
  ball.trailEffect = object.AddChild("Trail");
  ball.trailEffect->Add<Trail>(0.9f, kWhite, 0.22f);
  ball.fireEffect = AddFire(object);
  Emission drops = kit::Chips({kWhite}, 2.6f);
  drops.burst = 44;
  drops.picture = SpotPicture(Spot::Disc);
  ball.explodeEffect = AddEffect(object, "Explosion", drops);
  // The shockwave stands 2 nearer to the camera than the ball, so the ball's radius of 0.78 does
  // not hide it.
  AddEffect(ball.explodeEffect->Owner(), "Ring", kit::Shockwave(kWhite, 3), {0, 0.5f, -2});
}

void AddEffectPools(Object& scene) {
  auto& effects = scene.AddChild("EffectManager").Add<Tuml_EffectManager>();
  // The wave, the splash and the dust are each set up once as a scene object and then handed over
  // as a template.
  Object& wave = scene.AddChild("Wave");
  wave.Add<MeshRenderer>(SharedMesh("stack_smash/wave", [] { return RingSector(2.1f, 2.3f, 0.15f, 0, 360); }),
                         NewMaterial({.lit = false}))
      .color = Hex(0xffffff, 0.4f);
  wave.Add<Tuml_FadingStackController>();
  effects.fadingStackTemplate = Template(wave);

  Object& splash = scene.AddChild("Splash");
  splash.Add<Sprite>("stack_smash/splash.svg").size = Vec2(2.3f);
  splash.Add<SplashesTextureController>();
  effects.splashesTextureTemplate = Template(splash);

  Emission dust{.burst = 10, .lifetime = {0.3f, 0.5f}, .speed = {3, 7}, .size = {0.2f, 0.42f}, .spread = 75};
  dust.gravity = {0, -16, 0};
  effects.splashesDustTemplate = Template(AddEffect(scene, "Dust", dust).Owner());
}

void AddFinish(Object& scene, Tuml_IngameManager& manager) {
  // The effects below are children of the podium, so they go along wherever it is moved.
  Object& podium = *(manager.bottomPillarTrans = MakePodium(scene, {0, -6, kAxisZ}));
  Emission confetti = kit::Confetti(2.2f);
  confetti.spread = 40;
  for (float x : {-4.5f, 4.5f})
    manager.completedLevelEffects.push_back(AddEffect(podium, "Confetti", confetti, {x, 0, -2}));
  Emission stars = kit::Sparkles(kGold, 2);
  stars.rate = 10;
  stars.loops = true;
  stars.area = {10, 6, 2};
  manager.completedLevelEffects.push_back(AddEffect(podium, "Stars", stars, {0, 3, -3}));
}

// A short tower for the title scene. Its place is the top of its first ring.
Object& MakeShowTower(Object& scene, const LevelConfig& row) {
  constexpr int kRings = 20;
  Object& tower = scene.AddChild("Tower").At(0, 0, kAxisZ);
  // Scaled by 30, the pillar reaches from 4.2 down to -25.8, past the last ring at -0.29 - 1.1 *
  // 19 = -21.19.
  MakePillar(tower, {0, 4.2f, 0}).Scaled({1, 30, 1});
  MakeFinial(tower, {0, 4.2f, 0});
  for (int index = 0; index < kRings; ++index) {
    Object& ring = MakeRing(tower, StackType::STACK_8_PARTS).At(0, -kRingHeight / 2 - kRingSpacing * float(index));
    Color color = Lerp(kGold, kDanger, float(index) / 13);
    // The first three rings have no deadly part; the rest have two opposite ones. As each ring is
    // turned 7 degrees further than the one above, the spikes wind down the tower.
    ring.Get<StackController>().InitValues(float(index) * 7, index < 3 ? std::vector<int>{} : std::vector{0, 4},
                                           GlowingMaterial(color), GlowingMaterial(row.DeadlyPartColor()));
  }
  return tower;
}

}  // namespace

void BuildHome(Object& scene) {
  AddServices(scene);
  AddViews(scene);
  AddSky(scene, 1.4f);
  LevelConfig row = LevelTable().front();
  auto& home = scene.AddChild("HomeManager").Add<Tuml_HomeManager>();
  home.bottomPillarTrans = MakeShowTower(scene, row);
  home.flight = {.jumpUpVelocity = 17, .fallDownVelocity = -60, .maxScale = 1.12f};
  home.mainCharacterMeshRender = MakeBall(scene, {0, 3, kAxisZ - kBallOffset});
  home.mainCharacterMeshRender->material = GlowingMaterial(row.PlayerColor());
  home.mainCharacterMeshRender->Owner().Add<BlobShadow>(Vec2(1.8f));

  Object& orbit = scene.AddChild("Orbit").At(0, -1, kAxisZ);
  // The stars below live in the orbit's own space, so turning it carries them slowly round the
  // tower while the camera stands still.
  orbit.Add<Tuml_CameraRotator>();
  Emission stars = kit::Sparkles(kWhite, 1.5f);
  // Prewarmed, so the stars are already there when the scene opens. Just their size and picture
  // come from the kit's sparkles.
  AddEffect(orbit, "Stars",
            {.rate = 6,
             .loops = true,
             .lifetime = {2, 3},
             .speed = {0.2f},
             .size = stars.size,
             .area = Vec3(14),
             .fadeIn = 0.3f,
             .picture = stars.picture,
             .space = Space::Own})
      .prewarm = true;
  hub::AddExitPanel(scene);
}

void BuildLoading(Object& scene) {
  AddServices(scene);
  AddViews(scene);
  AddSky(scene, 0);
  scene.AddChild("SceneLoader").Add<Tuml_SceneLoader>();
  hub::AddExitPanel(scene);
}

void BuildPlay(Object& scene) {
  AddServices(scene);
  AddViews(scene);
  // The camera looks at 1 - 3 = -2, the same height that firstStackYPosition gets below.
  Camera& camera = AddSky(scene, kDropHeight - 3);
  // Shorter than the controller's default of 0.2, so the camera catches up with the ball sooner.
  camera.Owner().Add<Tuml_CameraController>().smoothTime = 0.12f;
  MakePlayerBall(scene);
  AddEffectPools(scene);

  auto& pool = scene.AddChild("PoolManager").Add<Tuml_PoolManager>();
  // One template for each value from 0 to STACK_16_PARTS. The loop relies on the enum counting up
  // without gaps and ending there; asking GetStackController for a type that has no template
  // throws.
  for (int kind = 0; kind <= int(StackType::STACK_16_PARTS); ++kind)
    pool.stackTemplates.emplace_back(MakeRing(scene, StackType(kind)));

  auto& manager = scene.AddChild("IngameManager").Add<Tuml_IngameManager>();
  manager.firstStackYPosition = -2;
  manager.stackSpace = kRingSpacing;
  manager.listLevelConfig = LevelTable();
  manager.background = camera;
  manager.sunTrans = scene.AddChild("Sun").At(5, 8, -6);
  manager.deadlyStackPartMaterial = GlowingMaterial(kInk);
  // The top stays at 3.7, and the scale of 12 brings the lower end to -8.3.
  Object& pillar = MakePillar(scene, {0, kTopOfPillar, kAxisZ}).Scaled({1, 12, 1});
  manager.centerPillarControl = pillar.Add<Tuml_CenterPillarController>();
  MakeFinial(scene, {0, kTopOfPillar, kAxisZ});
  AddFinish(scene, manager);
  hub::AddExitPanel(scene);
}

}  // namespace tapyard::stack_smash
