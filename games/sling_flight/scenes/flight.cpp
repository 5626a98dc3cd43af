#include "games/sling_flight/course.h"
#include "games/sling_flight/fader.h"
#include "games/sling_flight/gems.h"
#include "games/sling_flight/menus.h"
#include "games/sling_flight/scenes/scenes.h"
#include "hub/in_game.h"
#include "kit/effects.h"
#include "kit/motion.h"

namespace tapyard::sling_flight {
namespace {

// The widest swing, round the outermost anchor, stays in view and clear of the next anchor.
constexpr float kHalfWidth = 10, kReach = 8, kAnchorRadius = 1.25f, kLookAhead = 8;
constexpr Color kTetherColor = Hex(0xbff6ff), kFlame = Hex(0xff9a4d);

enum Order { kBoundaryOrder = -10, kLineOrder, kGlowOrder, kPathOrder, kAnchorOrder, kTrailOrder, kShipOrder };

Sprite& AddSprite(Object& object, Picture picture, float size, int order, Color color = kWhite) {
  Sprite& sprite = object.Add<Sprite>(std::move(picture), order, color);
  sprite.size = Vec2(size);
  return sprite;
}

Aerl_ObjectFollow& AddRisingFollower(Object& object, Object& ship) {
  auto& follower = object.Add<Aerl_ObjectFollow>();
  follower.target = ship;
  follower.smoothing = 3;
  follower.useSmoothing = follower.axisOnlyFollowing = follower.followY = true;
  return follower;
}

Object& MakeBurst(Object& scene, std::string name, std::vector<Emission> emissions) {
  Object& burst = scene.AddChild(std::move(name));
  for (Emission& emission : emissions) {
    emission.flat = true;
    burst.AddChild("Effect").Add<Particles>(std::move(emission));
  }
  auto& remover = burst.Add<Aerl_Wreck>();
  remover.destroyChildren = true;
  remover.delay = 2;
  return burst;
}

Object& MakeExplosion(Object& scene) {
  Emission fire{.burst = 22,
                .lifetime = {0.4f, 0.9f},
                .speed = {2, 13},
                .size = {1, 2.6f},
                .drag = 4,
                .endSize = 0.1f,
                .colors = {kGold, kFlame, kDanger, kPaper}};
  return MakeBurst(scene, "Explosion", {fire, kit::Sparkles(kGold, 4), kit::Shockwave(kWhite, 5)});
}

Object& MakeWreck(Object& scene) {
  Object& wreck = scene.AddChild("Wreck");
  for (int index = 0; index < 9; ++index) {
    float angle = 40.f * float(index), rank = float(index % 3);
    Object& piece = wreck.AddChild("Piece").At({Direction(angle) * (0.8f - 0.25f * rank), 0}).Turned(0, 0, angle);
    AddSprite(piece, "sling_flight/shard.svg", 0.8f + 0.25f * rank, kShipOrder, index % 2 ? kPaper : kMist);
    piece.Add<SphereCollider>(0.1f).AsTrigger();
    Body& body = piece.Add<Body>();
    body.gravityScale = 0;
    body.drag = 1.2f;
    body.freeToTurn = kForward;
  }
  auto& burst = wreck.Add<Aerl_Wreck>();
  burst.pushChildAmount = 700;
  burst.delay = 3;
  return wreck;
}

// A fence that the collider carries on far beyond the view, so a ship that is let go behind it crashes too.
void AddBoundary(Object& holder, float side) {
  constexpr float kThickness = 30, kHeight = 120, kFenceWidth = 9, kGlow = 1.1f;
  Object& boundary = holder.AddChild("Boundary").Tagged(kBoundaryTag).At(side * kHalfWidth, 0);
  boundary.Turned(0, 0, side > 0 ? 0 : 180);
  boundary.Add<BoxCollider>(Vec3(kThickness, kHeight, 4)).AsTrigger().CentredAt(kRight * kThickness / 2.f);
  Mesh fence = Plane({kFenceWidth, kHeight}).Turned(-90, 0, 0).Moved(kRight * (kFenceWidth / 2 - kGlow));
  boundary.Add<MeshRenderer>(std::move(fence)).order = kBoundaryOrder;
}

SharedMaterial FenceMaterial(Color color) {
  return NewMaterial({.color = color,
                      .texture = "sling_flight/fence.svg",
                      .tiling = {0.96f, 54},
                      .offset = {0.02f, 0},
                      .lit = false,
                      .transparent = true});
}

void AddBoundaries(Object& scene, Aerl_PlayerController& ship) {
  ship.boundaryHolder = scene.AddChild("Boundaries").At(0, kLookAhead);
  for (float side : {-1.f, 1.f}) AddBoundary(*ship.boundaryHolder, side);
  ship.boundaryOnMaterial = FenceMaterial(kWhite);
  ship.boundaryOffMaterial = FenceMaterial(Hex(0xb8c8ff, 0.33f));
  ship.gc->boundariesGameObejct = AddRisingFollower(*ship.boundaryHolder, ship.Owner());
}

void AddTether(Object& scene, Aerl_PlayerController& ship) {
  ship.lR = scene.AddChild("Tether").Add<Line>(0.2f, kTetherColor, kPathOrder);
  ship.lRSourceImage = scene.AddChild("TetherAtShip").Off();
  AddSprite(*ship.lRSourceImage, SpotPicture(Spot::Glow), 5, kGlowOrder, WithAlpha(kTetherColor, 0.5f));
  Object& mark = *(ship.lRDestinationImage = scene.AddChild("TetherAtAnchor").Off());
  AddSprite(mark, "sling_flight/grip.svg", 4.6f, kTrailOrder, kTetherColor);
  mark.Add<Animation>(kit::PopIn(0.25f));
  mark.Add<Animation>(kit::Spin(kForward * 360.f, 3));
  Object& marker = scene.AddChild("PathMarker");
  AddSprite(marker, SpotPicture(Spot::Disc), 0.32f, kPathOrder, WithAlpha(kWhite, 0.7f));
  ship.anchorCirclePathSprite = Template(marker);
  ship.anchorPathCirclesCount = 36;
}

Object& AddHull(Object& ship) {
  Object& hull = ship.AddChild("Hull");
  for (int index = 0; index < kShipCount; ++index)
    AddSprite(hull.AddChild("Picture"), ShipPicture(index), 3, kShipOrder);
  Object& engine = hull.AddChild("Engine").At(0, -1);
  engine.Add<Trail>(0.7f, WithAlpha(kFlame, 0.85f), 0.7f).order = kTrailOrder;
  engine.Add<Particles>(Exhaust(1), kTrailOrder);
  return hull;
}

// It has a body of its own, or the ship would take its contacts for crashes.
Aerl_AnchorDetectionArea& AddDetectionArea(Object& ship) {
  Object& area = ship.AddChild("DetectionArea");
  area.Add<Body>(true);
  area.Add<SphereCollider>(kReach + 2).AsTrigger();
  return area.Add<Aerl_AnchorDetectionArea>();
}

Aerl_PlayerController& MakeShip(Object& scene) {
  Object& object = scene.AddChild("Ship").Tagged(kShipTag);
  object.Add<Body>(true);
  object.Add<SphereCollider>(0.5f).AsTrigger();
  object.Add<Aerl_AnchorSeeking>().anchorDetectScript = AddDetectionArea(object);
  auto& ship = object.Add<Aerl_PlayerController>();
  ship.meshForPointingDir = AddHull(object);
  ship.maxSwingDistance = kReach;
  ship.topSpeed = 13;
  ship.shipRotationSpeed = 24;
  ship.playerGibs = Template(MakeWreck(scene));
  ship.deathParticles = Template(MakeExplosion(scene));
  AddTether(scene, ship);
  return ship;
}

// The first sprite takes the anchor's colour; the light that lies over it stays as it is.
Object& MakeAnchor(Object& scene, const char* kind, float spin) {
  constexpr float kSize = 4.6f;
  Object& anchor = scene.AddChild("Anchor");
  anchor.Add<SphereCollider>(kAnchorRadius).AsTrigger();
  Object& surface = anchor.AddChild("Surface");
  AddSprite(surface, fmt::format("sling_flight/anchors/{}.svg", kind), kSize, kAnchorOrder);
  if (spin != 0) surface.Add<Aerl_AnchorRotation>().StartSpinningObject(kForward * spin);
  AddSprite(anchor.AddChild("Light").At(0, 0, -0.1f), "sling_flight/anchors/light.svg", kSize, kAnchorOrder);
  return anchor;
}

Object& MakeLine(Object& scene, std::string name) {
  Object& line = scene.AddChild(std::move(name));
  line.Add<Sprite>("sling_flight/line.svg", kLineOrder).size = {2 * kHalfWidth, 1};
  return line;
}

Object& MakeFinish(Object& scene) {
  Object& finish = MakeLine(scene, "Finish");
  finish.Add<BoxCollider>(Vec3(60, 4, 4)).AsTrigger().CentredAt(kUp * 2.f);
  finish.Add<Aerl_ClearedEntireLevel>();
  return finish;
}

void AddCourse(Object& scene) {
  auto& course = scene.AddChild("Course").Add<Aerl_AnchorCreation>();
  course.numberOfAnchors = 110;
  course.anchorPosXAxisMin = -4.99f;
  course.anchorPosXAxisMax = 4.99f;
  course.anchorPosYAxisMin = 11;
  course.anchorPosYAxisMax = 15.99f;
  course.currentAnchorPos.y = 21;
  for (auto [kind, spin] : {std::pair("cratered", 25.f), {"banded", 0.f}, {"ringed", 0.f}, {"ocean", -18.f}})
    course.typesOfAnchors.emplace_back(MakeAnchor(scene, kind, spin));
  course.useRandomColorArray = true;
  course.anchorColors = {Hex(0x3fe6a0), kGold, Hex(0xff8fc7), Hex(0x74b9ff), Hex(0xff9f5e)};
  course.finishTemplate = Template(MakeFinish(scene));
}

Object& MakeGem(Object& scene) {
  Object& gem = scene.AddChild("Gem");
  gem.Add<SphereCollider>(1.4f).AsTrigger();
  AddSprite(gem, SpotPicture(Spot::Glow), 4.2f, kGlowOrder, WithAlpha(kGemColor, 0.45f));
  Object& stone = gem.AddChild("Stone");
  stone.Add<Body>(true);
  AddSprite(stone, kGemPicture, 1.9f, kAnchorOrder);
  auto& pickUp = gem.Add<Aerl_GemPickUp>();
  pickUp.eulerAngleVelocity = {0, 150, 0};
  pickUp.burstTemplate =
      Template(MakeBurst(scene, "GemBurst", {kit::Sparkles(kGemColor, 2.4f), kit::Shockwave(kGemColor, 2)}));
  return gem;
}

void AddGems(Object& scene, Object& rig) {
  auto& spawner = rig.AddChild("GemSpawner").At(0, -kLookAhead).Add<Aerl_RandomGemSpawning>();
  spawner.minTimeTillSpawn = 1;
  spawner.maxTimeTillSpawn = 2.2f;
  spawner.numOfGemsToPool = 12;
  spawner.gemTemplate = Template(MakeGem(scene));
}

Object& AddCameraRig(Object& scene, Aerl_PlayerController& ship) {
  Object& rig = scene.AddChild("CameraRig").At(0, kLookAhead);
  Camera& camera = AddSpace(rig);
  ship.gc->shipAndBoundaryCamera = camera;
  ship.gc->cameraFollower = AddRisingFollower(rig, ship.Owner());
  ship.camShake = camera.Owner().Add<Aerl_SimpleCameraShake>();
  ship.camShake->shakeMagnitude = 0.3f;
  ship.chromoAb = camera.Owner().Add<Aerl_ChromaticAberration>();
  ship.chromoAb->speedMulti = 16;
  return rig;
}

void AddEnding(Object& scene, Object& rig, Aerl_GameController& controller) {
  controller.startAndFinishLine = MakeLine(scene, "StartLine").At(0, -1);
  controller.endHeightText = controller.startAndFinishLine->AddChild("Height").At(0, -3.4f).Add<Text>("", 4, kGold);
  controller.endHeightText->outline = kInk;
  controller.endHeightText->order = kShipOrder + 1;
  controller.moveTimeFinishLine = controller.moveTimeCameraPosAndZoom = 2.5f;
  controller.celebration = rig.AddChild("Celebration").Off();
  controller.celebration->Add<Particles>(kit::Confetti(3));
  controller.FullReklam = hub::AddAdvertObject(scene);
}

// The object sounds whenever it comes on, as loud as the effects slider says.
void AddCue(Object& object, Sound clip, Aerl_UIManager& menus) {
  menus.sFxSources.emplace_back(AddEffectSource(object, std::move(clip)))->playOnEnable = true;
}

}  // namespace

void BuildFlight(Object& scene) {
  AddFader(scene);
  Aerl_UIManager& menus = AddMenus(scene);
  menus.bStrapper = scene.Child("FaderCanvas").Get<Aerl_FaderReferenceSetup>().bStrapper;
  auto& controller = scene.AddChild("GameController").Tagged(kControllerTag).Add<Aerl_GameController>();
  Aerl_PlayerController& ship = MakeShip(scene);
  ship.gc = controller;
  controller.playerShipTrans = ship.Owner().At(0, 1);
  Object& rig = AddCameraRig(scene, ship);
  AddBoundaries(scene, ship);
  AddCourse(scene);
  AddGems(scene, rig);
  AddEnding(scene, rig, controller);
  AddCue(*ship.lRDestinationImage, TetherSound(), menus);
  AddCue(*controller.celebration, FanfareSound(), menus);
  hub::AddExitPanel(scene);
}

}  // namespace tapyard::sling_flight
