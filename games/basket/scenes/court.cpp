/*
 * Assembles the game's one scene: camera and bounds, the baskets with their pool, the ball, the
 * recycling area and the screens. The court's objects hang from GameItems, which stays off until
 * Play switches it on. The tags, object names and trigger names given here are what the ball, the
 * baskets and the animations look for, so they must change together.
 */
#include "games/basket/ball.h"
#include "games/basket/baskets.h"
#include "games/basket/camera_follow.h"
#include "games/basket/scenes/scenes.h"
#include "hub/in_game.h"
#include "kit/motion.h"

namespace tapyard::basket {
namespace {

constexpr float kBallRadius = 0.42f, kRimRadius = 0.88f;
// The gap between a basket and its wall is wider than the ball, which so cannot lodge there.
constexpr float kWallX = 4.38f;
constexpr Vec3 kFirstNet{-1.6f, -3, 0}, kFirstTarget{kBasketX, 0.4f, 0};
// Drawing order from back to front. The trail and the dots share a layer behind the ball.
enum Order { kBackOrder, kTrailOrder, kBallOrder, kNetOrder, kRimOrder };

Animator& AddSwish(Object& net) {
  // A single key holds the mesh at its natural size until a goal.
  Clip hang{"Hang", {{"Look/Mesh", Property::Scale, {{0, 1.f}}}}};
  Clip swish{"Swish",
             {{"Look/Mesh",
               Property::Scale,
               {{0, 1.f},
                {0.1f, Vec3(0.94f, 1.35f, 1)},
                {0.24f, Vec3(1.02f, 0.92f, 1)},
                {0.38f, Vec3(1, 1.08f, 1)},
                {0.55f, 1.f}}}}};
  // SinkInto sets IsGoal, and a blend of 0 starts the stretch at the moment of the catch.
  return net.Add<Animator>(
      std::vector<AnimatorState>{{hang}, {swish}},
      std::vector<Transition>{{.from = "Hang", .to = "Swish", .trigger = "IsGoal", .blend = 0}});
}

// The ball passes between the back of the rim and the mesh.
Object& MakeLook(Object& parent) {
  Object& look = parent.AddChild("Look");
  look.AddChild("RimBack").Add<Sprite>("basket/rim_back.svg", kBackOrder);
  // With the pivot at its top edge the mesh hangs from the rim and stretches downward only.
  // AddSwish finds it by the path Look/Mesh.
  look.AddChild("Mesh").Add<Sprite>("basket/net.svg", kNetOrder).pivot.y = 1;
  look.AddChild("RimFront").Add<Sprite>("basket/rim_front.svg", kRimOrder);
  return look;
}

// The ball has no bounce of its own: rims and walls throw it back, and the cup does not.
Object& MakeBasket(Object& scene, const Template& ghost) {
  Object& basket = scene.AddChild("Basket");
  // The cup is an open line from one rim to the other, with nothing across the top, so the ball
  // can drop in.
  basket
      .Add<EdgeCollider>(std::vector<Vec2>{{-kRimRadius, 0},
                                           {-0.6f, -0.66f},
                                           {-0.36f, -0.97f},
                                           {0, -1.06f},
                                           {0.36f, -0.97f},
                                           {0.6f, -0.66f},
                                           {kRimRadius, 0}})
      .WithFriction(0.8f);
  for (float x : {-kRimRadius, kRimRadius})
    basket.AddChild("Rim").Tagged(kRimTag).At(x, 0).Add<CircleCollider>(0.08f).WithBounce(0.5f);
  Object& net = basket.AddChild("Net").Tagged(kNetTag);
  MakeLook(net);
  AddSwish(net);
  basket.Add<Animation>(kit::PopIn(0.35f, "Net/Look"));
  auto& controller = basket.Add<HprBasketController>();
  // The ball's radius of 0.42 and the trigger's 0.2 meet once their centres are 0.62 apart, so a
  // ball falling straight in scores when its centre is 0.12 below the rim. One touching the cup
  // from beneath is 0.74 away and does not score.
  controller.coll = net.Add<CircleCollider>(0.2f).CentredAt({0, -0.74f, 0}).AsTrigger();
  controller.ghost = ghost;
  return basket;
}

// The net that the ball starts in scores nothing and is not pooled; the pool's first basket is the first target.
void AddBaskets(Object& items) {
  // Made before the baskets, since each carries this template for its shrinking likeness.
  Template ghost(MakeLook(items));
  MakeBasket(items, ghost).At(kFirstNet).Get<HprBasketController>().coll->SetEnabled(false);
  auto& pool = items.AddChild("BasketPool").Add<HprBasketPoolManager>();
  // The template already has the first target's place and tilt, so the pool's OnStart need only
  // switch one copy on. Later ones are moved by PlaceNextBasket.
  pool.objectToPool = Template(MakeBasket(items, ghost).At(kFirstTarget).Turned(0, 0, kBasketTilt));
  pool.amountToPool = 4;
}

Object& MakeDot(Object& parent) {
  Object& dot = parent.AddChild("Dot");
  dot.Add<Sprite>("basket/dot.svg", kTrailOrder);
  return dot;
}

HprBallController& MakeBall(Object& items) {
  // The cup's lowest point is 1.06 below the rim and the ball's 1.02, so the ball starts just
  // clear of the net.
  Object& object = items.AddChild("Ball").At(kFirstNet - kUp * 0.6f);
  object.Add<Sprite>("basket/ball.svg", kBallOrder);
  object.Add<Trail>(0.66f, Hex(0xfff3c4, 0.4f), 0.22f).order = kTrailOrder;
  object.Add<CircleCollider>(kBallRadius).WithFriction(0.5f);
  Body2D& body = object.Add<Body2D>();
  body.gravityScale = 2.1f;
  body.angularDrag = 1;
  auto& ball = object.Add<HprBallController>();
  ball.power = 4;
  // Dots lie a thirtieth of a second apart, so 28 of them show the first 0.9 seconds of flight.
  // More than 31 would bring the shrinking scale to 0 and below.
  ball.dotsValut = 28;
  ball.dotTemplate = Template(MakeDot(items));
  ball.dotsTransform = items.AddChild("Dots");
  return ball;
}

// They climb with the camera. The walls are higher than the hardest shot, and the floor lies just out of sight.
void AddBounds(Object& camera) {
  for (float side : {-1.f, 1.f}) {
    // A wall 4 wide, centred 2 beyond kWallX, has its inner face at 4.38. A basket at 2.5 tilted
    // by 30 degrees has its outer rim near 3.26, or 3.34 with the rim's collider, which leaves
    // about 1.04 for a ball 0.84 across.
    Object& wall = camera.AddChild("Wall").Tagged(kWallTag).At(side * (kWallX + 2), 0, 10);
    wall.Add<RectCollider>(Vec2(4, 1000)).WithBounce(0.8f).WithFriction(0);
  }
  camera.AddChild("Floor").Tagged(kFloorTag).At(0, -11, 10).Add<RectCollider>(Vec2(12, 4)).WithBounce(0.35f);
}

Object& AddRecyclingArea(Object& leftBehind) {
  // Centred 4 below the net and 8 high, it reaches from the net's own height downward. The next
  // basket, placed 4 to 6 above the ball, stays out of it.
  Object& area = leftBehind.AddChild("DestroyPool").Tagged(kRecyclingTag).At(0, -4).Off();
  area.Add<RectCollider>(Vec2(16, 8)).AsTrigger();
  return area;
}

void BuildCourt(Object& scene) {
  Object& camera = AddBackdrop(scene).Owner();
  AddBounds(camera);
  scene.AddChild("AudioController").Add<HprAudioController>().Furnish("basket", 1);
  auto& manager = scene.AddChild("GameManager").Add<HprGameManager>();
  Object& items = *manager.gameItems.emplace_back(scene.AddChild("GameItems").Off());
  AddBaskets(items);
  HprBallController& ball = MakeBall(items);
  ball.gameManager = manager;
  // Far below the court until the first shot moves it. At the origin, an early release would let
  // the area reach the first target, whose cup hangs below 0.
  ball.leftBehind = scene.AddChild("LeftBehind").At(kUp * -20.f);
  auto& follow = camera.Add<HprCameraFollow>();
  follow.target = ball.Owner();
  follow.destroyColl = AddRecyclingArea(*ball.leftBehind);
  AddScreens(scene, manager);
  manager.FullReklam = hub::AddAdvertObject(scene);
  hub::AddExitPanel(scene);
}

}  // namespace

// HprGameManager::Restart loads the scene by this name.
SceneList Scenes() { return {{"Demo", 60, BuildCourt}}; }

}  // namespace tapyard::basket
