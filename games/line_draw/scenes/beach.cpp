/*
 * Builds the one scene of the game in code: backdrop, field, basket, line template, ball and
 * screens. Colliders carry the tags by which the ball decides between a score, a loss and a mere
 * sound, so tags and shapes here are part of the rules. The builder then links the parts through
 * their public references, which the game code uses without testing them.
 */
#include "games/line_draw/ball.h"
#include "games/line_draw/scenes/scenes.h"
#include "hub/in_game.h"
#include "kit/backdrop.h"
#include "kit/effects.h"
#include "kit/motion.h"

namespace tapyard::line_draw {
namespace {

constexpr kit::Sky kSky{Hex(0x24398c), Hex(0xf2877c)};
constexpr float kHalfHeight = 5.4f, kFloorY = -5, kAwningY = 5.15f;
constexpr float kBallRadius = 0.27f, kRimRadius = 0.56f, kLineWidth = 0.12f;
// Listed from back to front. The ball lies between the back of the rim and the net, so it seems to
// drop into the basket.
enum Order { kBoardOrder, kBackOrder, kLineOrder, kBallOrder, kNetOrder, kFrontOrder };

void AddBackdrop(Object& scene) {
  Object& scenery = kit::AddSceneryCanvas(scene, kit::AddFlatCamera(scene, kSky, kHalfHeight));
  AddPicture(scenery, "Cloud", "line_draw/cloud.svg", {-210, 190}, {260, 60});
  AddPicture(scenery, "Cloud", "line_draw/cloud.svg", {220, -90}, {312, 72});
  AddPicture(scenery, "Shore", "line_draw/shore.svg", {0, -420}, {724, 362});
  kit::AddMotes(scenery);
}

// The ball has no bounce of its own: each thing that it meets has its own.
Collider2D& AddFloor(Object& scene) {
  // The centre lies half the collider's height below kFloorY, which puts the walking surface at
  // exactly -5.
  Object& floor = scene.AddChild("Bottom").Tagged(kBottomTag).At(0, kFloorY - 0.22f);
  floor.Add<Sprite>("line_draw/boardwalk.svg", kFrontOrder);
  return floor.Add<RectCollider>(Vec2(8, 0.44f)).WithBounce(0.45f);
}

// A launched ball just reaches it and turns back smartly, so the top of its flight costs no slow time.
void AddAwning(Object& scene) {
  // The basket's tag gives a bounce sound without ending the game. The collider's underside lies
  // at kAwningY.
  Object& awning = scene.AddChild("Awning").Tagged(kBasketTag).At(0, kAwningY + 0.12f);
  awning.Add<Sprite>("line_draw/awning.svg", kFrontOrder);
  awning.Add<RectCollider>(Vec2(6.2f, 0.24f)).WithBounce(0.6f).WithFriction(0);
}

// It lies out of sight all round the field and counts as floor, also while the floor itself lets the ball through.
void AddFence(Object& scene) {
  // The first point is repeated at the end to close the loop. Its bottom at -7 leaves room for the
  // ball, which returns at -6.
  scene.AddChild("Fence")
      .Tagged(kBottomTag)
      .Add<EdgeCollider>(std::vector<Vec2>{{-3.7f, -7}, {3.7f, -7}, {3.7f, 6.5f}, {-3.7f, 6.5f}, {-3.7f, -7}});
}

// The net's collider lies inside the cup, so only a ball that came through the rim can touch it.
void AddBasket(Object& scene, Skv_GameManager& manager) {
  Object& basket = *(manager.basket = scene.AddChild("Basket").Tagged(kBasketTag));
  // The cup is open at the top and narrows from 1.12 to 0.68 across, still wider than the ball's
  // 0.54, so the ball can sink as far as the net.
  basket.Add<EdgeCollider>(std::vector<Vec2>{{-kRimRadius, 0}, {-0.34f, -0.76f}, {0.34f, -0.76f}, {kRimRadius, 0}});
  basket.AddChild("Net").Tagged(kNetTag).At(0, -0.66f).Add<RectCollider>(Vec2(0.5f, 0.08f));
  // The ball reads the tag of the object that holds the collider, so the rim ends, net and board
  // are objects of their own.
  for (float x : {-kRimRadius, kRimRadius})
    basket.AddChild("Rim").Tagged(kRimTag).At(x, 0).Add<CircleCollider>(0.05f).WithBounce(0.45f);
  Object& board = basket.AddChild("Board").Tagged(kBasketTag).At(-0.7f, 0.5f);
  manager.basketBoardColl = board.Add<RectCollider>(Vec2(0.16f, 1.6f)).WithBounce(0.35f).WithFriction(0.1f);
  // The drawn parts hang under one child, the one named in the pop clip below, apart from the
  // colliders. The board's sprite must keep the same offset as its collider.
  Object& look = basket.AddChild("Look");
  manager.basketBoardSprite =
      look.AddChild("Board").At(-0.7f, 0.5f).Add<Sprite>("line_draw/board.svg", kBoardOrder);
  look.AddChild("RimBack").Add<Sprite>("line_draw/rim_back.svg", kBackOrder);
  look.AddChild("Mesh").Add<Sprite>("line_draw/net.svg", kNetOrder).pivot.y = 1;
  look.AddChild("RimFront").Add<Sprite>("line_draw/rim_front.svg", kFrontOrder);
  basket.Add<Animation>(kit::PopIn(0.4f, "Look"));
  // PlaceBasket switches the board's sprite and collider, so both must be set before this call.
  manager.PlaceBasket({-1.4f, -1.2f});
}

Object& MakeLine(Object& scene) {
  Object& object = scene.AddChild("Line").Tagged(kLineTag);
  auto& line = object.Add<Skv_Line>();
  line.currentLineRenderer = object.Add<Line>(kLineWidth, Hex(0xffe58a), kLineOrder);
  // It starts without points. A radius of half the line width lets the ball touch the drawn edge,
  // 0.06 from the middle of the stroke.
  line.currentEdgeCollider2D =
      object.Add<EdgeCollider>(std::vector<Vec2>{}, kLineWidth / 2).WithBounce(0.25f).WithFriction(0.15f);
  return object;
}

// It is played half a unit to the right of the basket, so what is seen of it lies as far to the left.
Particles& MakePuff(Object& scene) {
  Emission cloud{
      .burst = 16, .lifetime = {0.4f, 0.7f}, .speed = {1, 3.2f}, .size = {0.35f, 0.7f}, .flat = true, .drag = 4};
  // The parent emits nothing itself and serves to place and play the three parts together.
  Particles& puff = scene.AddChild("Poof").Add<Particles>(Emission{});
  for (const Emission& emission : {cloud, kit::Sparkles(kGold), kit::Shockwave(kWhite)})
    puff.Owner().AddChild("Part").At(-0.5f, -0.3f).Add<Particles>(emission);
  // Otherwise the puff could go off when the scene appears instead of at a score.
  for (Particles* part : puff.Owner().AllBelow<Particles>(true)) part->playOnEnable = false;
  return puff;
}

Object& MakeWarning(Object& scene) {
  // It stays off until the manager shows it for a second at the spot where the ball will come up.
  Object& warning = scene.AddChild("Warning").Off();
  warning.Add<Sprite>("line_draw/warning.svg", kFrontOrder).pivot.y = 0.2f;
  warning.Add<Animation>(kit::Pulse(1.15f, 0.33f));
  return warning;
}

Sound PencilSound() {
  return Synthesise(
      "line_draw/pencil",
      {{.wave = Wave::Noise, .from = 2200, .to = 4800, .length = 0.14f, .volume = 0.25f, .attack = 0.02f}});
}

Skv_BallBontroller& MakeBall(Object& scene) {
  Object& object = scene.AddChild("Ball").At(1.5f, 1.7f);
  object.Add<Sprite>("line_draw/ball.svg", kBallOrder);
  object.Add<Trail>(0.42f, WithAlpha(kWhite, 0.28f), 0.25f).order = kLineOrder;
  object.Add<CircleCollider>(kBallRadius).WithFriction(0.5f);
  auto& ball = object.Add<Skv_BallBontroller>();
  ball.ballRB = object.Add<Body2D>();
  // Gravity and the launch force in ball.cpp together set how high the ball flies. Change either
  // and the awning's height no longer fits the top of the flight.
  ball.ballRB->gravityScale = 0.62f;
  ball.ballRB->angularDrag = 0.6f;
  ball.poofFX = MakePuff(scene);
  return ball;
}

// The order matters: the manager comes before the floor, warning and basket that it refers to, the
// basket before the ball that takes its reference, and the manager and pen before the screens that
// fill in their panels and counter.
void BuildBeach(Object& scene) {
  AddBackdrop(scene);
  AddAwning(scene);
  AddFence(scene);
  scene.AddChild("AudioController").Add<Skv_AudioController>().Furnish("line_draw", 1.4f);
  auto& manager = scene.AddChild("GameManager").Add<Skv_GameManager>();
  manager.bottomColl = AddFloor(scene);
  manager.warningObject = MakeWarning(scene);
  AddBasket(scene, manager);
  auto& pen = scene.AddChild("DrawController").Add<Skv_DrawController>();
  pen.lineTemplate = Template(MakeLine(scene));
  pen.strokeSound = PencilSound();
  Skv_BallBontroller& ball = MakeBall(scene);
  ball.basketTransform = manager.basket;
  ball.drawController = pen;
  ball.gameManager = manager;
  manager.ball = ball.Owner();
  AddScreens(scene, manager, pen);
  manager.FullReklam = hub::AddAdvertObject(scene);
  hub::AddExitPanel(scene);
}

}  // namespace

// The name must match the one that RestartButton loads.
SceneList Scenes() { return {{"Skivet", 65, BuildBeach}}; }

}  // namespace tapyard::line_draw
