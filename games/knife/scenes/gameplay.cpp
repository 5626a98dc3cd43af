/*
 * Builds the game scene out of objects, components and templates. BuildGameplay creates the game
 * manager, gives it the stage tables and the target, then hands it a template for each thing that
 * the scene needs copies of. The screens come after the manager, because AddScreens stores the
 * knife counter in it. Sizes are in world units, except in the canvas widgets and the backdrop.
 */
#include "games/knife/coin.h"
#include "games/knife/knives.h"
#include "games/knife/scenes/scenes.h"
#include "games/knife/screens.h"
#include "games/knife/target.h"
#include "hub/in_game.h"
#include "kit/effects.h"

namespace tapyard::knife {
namespace {

constexpr float kTargetY = 1.5f, kTargetRadius = 1.75f;
// Half of a stuck knife lies hidden behind the target.
constexpr Vec2 kKnifeSize{0.4f, 3.4f};
// The order runs from back to front. Knives have the lowest value so that the target covers their
// inner half, and the pieces have the highest.
enum Order { kKnifeOrder, kRimOrder, kTargetOrder, kPieceOrder };

// The body starts static, so its mass and gravity move nothing until its type is changed.
Body2D& AddBody(Object& object, float mass = 1, float gravityScale = 3) {
  Body2D& body = object.Add<Body2D>(BodyType::Static);
  body.mass = mass;
  body.gravityScale = gravityScale;
  return body;
}

// The piece is a child of the whole and starts switched off, so it stays hidden while the whole is
// intact.
Object& MakePiece(Object& whole, const char* picture, Vec2 at, float angle) {
  Object& piece = whole.AddChild("Piece").At({at, 0}).Turned(0, 0, angle).Off();
  piece.Add<Sprite>(picture, kPieceOrder);
  AddBody(piece, 1.5f).inertia = 2.5f;
  return piece;
}

TargetController& MakeTarget(Object& scene) {
  Object& object = scene.AddChild("Target").Tagged(kTargetTag).At(0, kTargetY);
  object.Add<Sprite>("knife/log.svg", kTargetOrder);
  object.Add<CircleCollider>(kTargetRadius);
  object.Add<BossController>();
  auto& target = object.Add<TargetController>();
  // One quarter picture is turned four times. Adding 45 degrees aims each piece at the middle of
  // its own quarter: the piece turned by 90 sits 1.13 units from the centre along Direction(135).
  for (float angle : {0.f, 90.f, 180.f, 270.f})
    target.brokenPieces.push_back(MakePiece(object, "knife/log_piece.svg", Direction(angle + 45) * 1.13f, angle));
  return target;
}

Object& MakeThrownKnife(Object& scene) {
  Object& knife = scene.AddChild("Knife").Tagged(kThrownKnifeTag);
  // The picture starts empty, so a thrown knife shows nothing until one is set.
  knife.Add<Sprite>(Picture(), kKnifeOrder);
  AddBody(knife);
  knife.Add<RectCollider>(kKnifeSize);
  knife.Add<DynamicKnifeController>();
  return knife;
}

// The up direction of a thing on the rim points outward, so this picture is of a knife with its point down.
Object& MakeStuckKnife(Object& scene) {
  Object& knife = scene.AddChild("StaticKnife");
  knife.Add<Sprite>("knife/stuck_knife.svg", kKnifeOrder);
  AddBody(knife);
  knife.Add<RectCollider>(kKnifeSize);
  knife.Add<StaticKnifeController>();
  return knife;
}

Object& MakeObstacle(Object& scene) {
  Object& spikes = scene.AddChild("Obstacle");
  // A pivot a fifth of the way up sinks the base of the spikes below the object's origin, and the
  // collider likewise starts at -0.1.
  spikes.Add<Sprite>("knife/spikes.svg", kRimOrder).pivot = {0.5f, 0.2f};
  AddBody(spikes);
  // The outline is an open chain: up the left side, over the tip at 0.78 and down the right. The
  // base has no edge.
  spikes.Add<EdgeCollider>(
      std::vector<Vec2>{{-0.34f, -0.1f}, {-0.36f, 0.5f}, {0, 0.78f}, {0.36f, 0.5f}, {0.34f, -0.1f}});
  spikes.Add<ObstacleController>();
  return spikes;
}

Object& MakeCoin(Object& scene) {
  constexpr float kSize = 0.62f, kLift = 0.36f;
  Object& coin = scene.AddChild("Coin").OnLayer(kCoinLayer);
  Sprite& sprite = coin.Add<Sprite>("kit/coin.svg", kRimOrder);
  sprite.size = Vec2(kSize);
  // A pivot is a fraction of the size, so a lift of 0.36 on a coin of 0.62 is about 0.58. Lowering
  // the pivot by that much raises the picture by kLift, to where the trigger below is centred.
  sprite.pivot.y -= kLift / kSize;
  AddBody(coin, 2, 2).inertia = 4;
  coin.Add<RectCollider>(Vec2(0.5f)).AsTrigger().CentredAt(kUp * kLift);
  // Both halves use one picture, the right one turned by 180 degrees. They share the coin's lift,
  // so they appear where the whole coin was.
  coin.Add<CoinController>().coinPieces = {MakePiece(coin, "knife/coin_half.svg", {-0.15f, kLift}, 0),
                                           MakePiece(coin, "knife/coin_half.svg", {0.15f, kLift}, 180)};
  return coin;
}

Object& MakeEffect(Object& parent, std::string name, Emission emission) {
  Object& effect = parent.AddChild(std::move(name));
  effect.Add<Particles>(std::move(emission));
  return effect;
}

// It is played upside down, so the chips fly away from the target.
Object& MakeHitEffect(Object& scene) {
  Emission chips = kit::Chips({Hex(0xf5bd7d), Hex(0xffe0b0), Hex(0xb8672f)});
  chips.spread = 75;
  chips.flat = true;
  Object& effect = MakeEffect(scene, "HitEffect", chips);
  // The ring is a child of the chips, so a single template carries both.
  MakeEffect(effect, "Ring", kit::Shockwave(WithAlpha(kWhite, 0.6f), 0.5f));
  return effect;
}

Object& MakeBossExplosion(Object& scene) {
  Object& effect = MakeEffect(scene, "BossExplosion", kit::Confetti());
  MakeEffect(effect, "Ring", kit::Shockwave(kGold, 3.5f));
  MakeEffect(effect, "Sparkles", kit::Sparkles(kGold, 2.2f));
  return effect;
}

void MakeTemplates(Object& scene, SpndGameManager& manager) {
  manager.dynamicKnifePrefab = Template(MakeThrownKnife(scene));
  manager.staticKnifePrefab = Template(MakeStuckKnife(scene));
  manager.obstaclePrefab = Template(MakeObstacle(scene));
  manager.coinPrefab = Template(MakeCoin(scene));
  // AddPicture gives back the image, while the template needs the object that owns it.
  manager.knifeImgPrefab = Template(AddPicture(scene, "KnifeIcon", "knife/count.svg", {}, {72, 26}).Owner());
  manager.hitTargetParticlePrefab = Template(MakeHitEffect(scene));
  manager.coinExplodeParticlePrefab = Template(MakeEffect(scene, "CoinEffect", kit::Sparkles(kGold, 0.6f)));
  manager.bossExplodeParticlePrefab = Template(MakeBossExplosion(scene));
}

}  // namespace

void BuildGameplay(Object& scene) {
  AddServices(scene);
  // The backdrop counts 100 canvas units to a world unit, so a target at 1.5 puts the halo behind
  // it at 150.
  AddBackdrop(scene, kTargetY * 100);
  auto& manager = scene.AddChild("GameManager").Add<SpndGameManager>();
  manager.knifeEnableColor = kWhite;
  manager.knifeDisableColor = WithAlpha(kInk, 0.35f);
  manager.listNormalStateConfig = NormalStages();
  manager.listBossStateConfig = BossStages();
  manager.listSavedState = Checkpoints();
  manager.targetControl = MakeTarget(scene);
  MakeTemplates(scene, manager);
  scene.AddChild("PlayerController").Add<SpndPlayerController>();
  AddScreens(scene, manager);
  hub::AddExitPanel(scene);
}

}  // namespace tapyard::knife
