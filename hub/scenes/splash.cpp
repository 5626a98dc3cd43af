/*
 * Builds two scenes from flat pictures, shapes and text: the opening screen, and the card that
 * stands in for a game that is not included. The small builders each hang one part under the
 * canvas and set its fields while the scene is being put together. The opening screen makes two
 * grounds, each with its own moving cart, and hands both to one Random_Ground. Order counts in
 * places, since a cart's target and the camera's far clip are read just once.
 */
#include "hub/decoration.h"
#include "hub/in_game.h"
#include "hub/scenes/scenes.h"
#include "kit/motion.h"

namespace tapyard::hub {
namespace {

void Loop(Object& prop, Vec3 localTarget, float speed) {
  auto& movement = prop.Add<PropMovementScript>();
  movement.isMoving = true;
  // The target is fixed in world space here, once, so the parent must already have its place and
  // slant.
  movement.targetPosition = prop.Parent()->ToWorld(localTarget);
  movement.speed = speed;
}

void AddCart(Object& ground) {
  Object& cart = AddPicture(ground, "Cart", "hub/cart.svg", {-330, 128}, {260, 200}).Owner();
  auto& rotator = cart.Add<WheelRotator>();
  rotator.direction = -kForward;
  rotator.speed = 4.5f;
  // The wheels stand on the ground: with the cart at 128, a wheel's centre at -92 and its radius
  // of 36, they reach down to 128 - 92 - 36 = 0, the top of the grass.
  for (float x : {-68.f, 68.f})
    rotator.wheels.push_back(AddPicture(cart, "Wheel", "hub/wheel.svg", {x, -92}, {72, 72}).Owner());
  Loop(cart, {520, 128, 0}, 165);
}

Object& AddGround(Object& canvas, std::string name, float slant) {
  // Placed and turned before AddCart, which needs the final slant to work out where the cart is
  // bound. Both grounds start switched off.
  Object& ground = canvas.AddChild(std::move(name)).At(0, -470).Turned(0, 0, slant).Off();
  AddBox(ground, "Earth", {0, -130}, {900, 260}, Hex(0x23a673)).bottomTint = Hex(0x507090);
  AddBox(ground, "Grass", {0, -9}, {900, 18}, kGo);
  AddCart(ground);
  return ground;
}

void AddRays(Object& canvas) {
  Object& rays = canvas.AddChild("Rays").At(0, 250);
  // Twelve rays, from 0 to 330 degrees, each 13 wide with a gap of 17 before the next.
  for (float angle = 0; angle < 360; angle += 30)
    rays.AddChild("Ray").Add<Shape>(std::vector{Vec2(0), Direction(angle) * 1100.f, Direction(angle + 13) * 1100.f},
                                    WithAlpha(kWhite, 0.035f));
  auto& spinner = rays.Add<RotatingScript>();
  spinner.zRotation = 1;
  spinner.SpeedRotation = 0.15f;
}

void AddEmblem(Object& canvas) {
  Object& emblem = canvas.AddChild("Emblem").At(0, 250);
  emblem.AddChild("Ripples").Add<Particles>(Emission{.burst = 1,
                                                     .rate = 1.1f,
                                                     .loops = true,
                                                     .lifetime = {1.8f},
                                                     .speed = {0},
                                                     .size = {240},
                                                     .endSize = 2.3f,
                                                     .fadeOut = 1,
                                                     .colors = {WithAlpha(kGold, 0.35f)},
                                                     .picture = "hub/ripple.svg",
                                                     .space = Space::Own});
  Object& disc = AddBox(emblem, "Disc", {0, -12}, {250, 250}, Shade(kGold, -0.26f), 125).Owner();
  AddBox(disc, "Face", {0, 14}, {250, 250}, kGold, 125).bottomTint = Hex(0xffe0c0);
  AddLabel(disc, "Finger", kit::icon::kTouch, {2, 18}, {.size = 176, .color = kInk});
  disc.Add<Animation>(kit::Pulse(0.94f, 0.9f));
}

}  // namespace

void BuildSplash(Object& scene) {
  scene.AddChild("Splash").Add<Zel_SplashScreen>();
  kit::AddFlatCamera(scene, {Hex(0x302e72), Hex(0x7a4a9c)});
  Object& canvas = AddCanvas(scene, "Canvas");
  AddRays(canvas);
  kit::AddMotes(canvas);
  kit::AddHills(canvas, -290, Hex(0x45398a), 1);
  auto& grounds = canvas.Add<Random_Ground>();
  grounds.Ground_Duz = AddGround(canvas, "FlatGround", 0);
  grounds.Ground_Egik = AddGround(canvas, "SlantedGround", -5);
  AddEmblem(canvas);
  kit::AddTitle(canvas, "Title", "Tapyard", 10);
  AddLabel(canvas, "Line", "Fourteen games, one finger", {0, -100}, {.size = 38, .color = kGold, .shadow = true});
  AddSavingNote(canvas, -556);
}

void BuildAbsentGame(Object& scene, const std::string& title) {
  // The camera comes first because the scenery canvas takes its distance from that camera's far
  // clip.
  kit::AddMotes(kit::AddSceneryCanvas(scene, kit::AddFlatCamera(scene, kHubSky)));
  Object& card = AddCard(AddCanvas(scene, "Canvas"), "Card", {0, 20}, {600, 660});
  AddPicture(card, "Picture", "hub/absent.svg", {0, 128}, {552, 349}).radius = 28;
  AddLabel(card, "Title", title, {0, -112}, {.size = 60, .color = kInk});
  kit::AddParagraph(card, "This game is not included. Tap Home to go back.", -220);
  AddExitPanel(scene);
}

}  // namespace tapyard::hub
