// The cars: their designs, their models and their templates.
#include "games/car_chase/car.h"
#include "games/car_chase/scenes/scenes.h"
#include "games/car_chase/utilities.h"
#include "kit/motion.h"

namespace tapyard::car_chase {
namespace {

using Kind = CarDesign::Kind;

constexpr Color kGlass = Hex(0x2c3a78), kGlassTop = Hex(0x9cc4ff), kTyre = Hex(0x2a2838), kHub = Hex(0xd8dcf0);
constexpr Color kHeadlight = Hex(0xfff6c8), kTaillight = Hex(0xff3b52), kBumper = Hex(0x3a3854);
constexpr Color kSiren = Hex(0xff2d48), kSirenBlue = Hex(0x3d6bff), kSirenOff = Hex(0x2a2440);

bool HasSiren(Kind kind) { return kind == Kind::Police || kind == Kind::Interceptor; }

// Glass from the side: a sloped windscreen at the front, a steeper back, or upright for a van.
Mesh Cabin(float width, float length, float height, bool upright) {
  // Where the top edge ends, as fractions of the length from the middle; the bottom runs from -0.5
  // to 0.5. The sloped windscreen thus leans back by 0.3 of the length and the rear by 0.14,
  // against 0.08 and 0.03 when upright.
  float front = upright ? 0.42f : 0.2f, rear = upright ? -0.47f : -0.36f;
  std::vector<Vec2> side{{-length / 2, 0}, {length / 2, 0}, {front * length, height}, {rear * length, height}};
  // The outline is drawn with the length along x; the turn lays it along z, with the windscreen
  // toward the front.
  return Extrusion(side, width).Turned(0, -90, 0).Painted(kGlass, kGlassTop);
}

// The body, without the wheels, standing on the ground at the origin and facing +z.
Mesh BodyMesh(const CarDesign& car) {
  // The body's underside hangs a little below the axles, at 0.9 of the wheel radius. For RvkPip,
  // 0.78 high on wheels of 0.3, lift is 0.27, lower 0.39 and top 0.66.
  float length = car.size.z, width = car.size.x, height = car.size.y, lift = car.wheelRadius * 0.9f;
  float lower = height * 0.5f, top = lift + lower;
  Mesh mesh = RoundedBox({width, lower, length}, 0.14f, 2)
                  .Painted(Shade(car.body, -0.25f), car.body)
                  .Moved({0, lift + lower / 2, 0});
  // The cabin: glass with a roof of the body's colour.
  float cabinLength = length * 0.46f, cabinAt = -length * 0.08f, cabinHeight = height * 0.38f;
  // These changes must come before the cabin and roof are built, since both use the lengths. A van
  // 2.5 long gets a cabin of 1.75 instead of 1.15.
  if (car.kind == Kind::Van || car.kind == Kind::Armoured) cabinLength = length * 0.7f, cabinAt = -length * 0.1f;
  if (car.kind == Kind::Sports) cabinHeight *= 0.75f, cabinAt = -length * 0.04f;
  // The glass starts 0.03 inside the body, so no gap shows where they meet.
  mesh.Add(Cabin(width * 0.84f, cabinLength, cabinHeight, car.kind == Kind::Van || car.kind == Kind::Armoured)
               .Moved({0, top - 0.03f, cabinAt}));
  float roofFront = car.kind == Kind::Van ? 0.42f : 0.2f, roofRear = car.kind == Kind::Van ? -0.47f : -0.36f;
  mesh.Add(RoundedBox({width * 0.86f, 0.08f, cabinLength * (roofFront - roofRear) + 0.1f}, 0.04f, 1)
               .Painted(Shade(car.body, 0.12f))
               .Moved({0, top + cabinHeight - 0.02f, cabinAt + cabinLength * (roofFront + roofRear) / 2}));
  // Bumpers and lights.
  for (float end : {1.f, -1.f}) {
    // An end of 1 is the front and -1 the rear. Bumper and lights both stand out 0.06 beyond the
    // body: 0.08 - 0.02 for the bumper, 0.04 + 0.02 for the lights.
    mesh.Add(RoundedBox({width * 1.02f, lower * 0.32f, 0.16f}, 0.06f, 1)
                 .Painted(kBumper)
                 .Moved({0, lift + lower * 0.2f, end * (length / 2 - 0.02f)}));
    for (float side : {-1.f, 1.f})
      mesh.Add(RoundedBox({width * 0.2f, lower * 0.22f, 0.08f}, 0.03f, 1)
                   .Painted(end > 0 ? kHeadlight : kTaillight)
                   .Moved({side * width * 0.32f, lift + lower * 0.62f, end * (length / 2 + 0.02f)}));
  }
  switch (car.kind) {
    case Kind::Sports:
      mesh.Add(RoundedBox({width * 0.96f, 0.06f, 0.3f}, 0.03f, 1)
                   .Painted(car.trim)
                   .Moved({0, top + 0.28f, -length / 2 + 0.16f}));
      // The posts are 0.28 high and centred 0.14 above the body, so they reach from its top to the
      // middle of the wing.
      for (float side : {-1.f, 1.f})
        mesh.Add(Box({0.06f, 0.28f, 0.1f})
                     .Painted(car.trim)
                     .Moved({side * width * 0.3f, top + 0.14f, -length / 2 + 0.16f}));
      break;
    case Kind::Muscle:
    case Kind::Interceptor:
      // The stripes rise 0.015 above the body and are slightly longer than it, which keeps their
      // faces from lying in the same plane as the paint and flickering.
      for (float side : {-0.12f, 0.12f})
        mesh.Add(
            Box({width * 0.1f, 0.02f, length * 1.003f}).Painted(car.trim).Moved({side * width, top + 0.005f, 0}));
      mesh.Add(RoundedBox({width * 0.36f, 0.12f, length * 0.22f}, 0.05f, 1)
                   .Painted(kBumper)
                   .Moved({0, top + 0.05f, length * 0.3f}));
      break;
    case Kind::Police:
      // Slightly wider than the body, so the band shows on both sides instead of sharing a plane
      // with them.
      mesh.Add(
          Box({width * 1.004f, lower * 0.4f, length * 0.34f}).Painted(kPaper).Moved({0, lift + lower * 0.55f, 0}));
      break;
    case Kind::Armoured:
      // Each plate is centred on the body's side, so half its thickness, 0.04, stands out.
      for (float side : {-1.f, 1.f})
        mesh.Add(RoundedBox({0.08f, lower * 0.7f, length * 0.8f}, 0.03f, 1)
                     .Painted(car.trim)
                     .Moved({side * width / 2, lift + lower * 0.55f, 0}));
      break;
    case Kind::Van:
      // The roof ends 0.02 above cabinHeight and this panel begins at 0.03, so the two do not
      // overlap.
      mesh.Add(Box({width * 0.86f, 0.04f, cabinLength * 0.5f})
                   .Painted(car.trim)
                   .Moved({0, top + cabinHeight + 0.05f, cabinAt - cabinLength * 0.1f}));
      break;
    default: break;
  }
  return mesh;
}

Mesh WheelMesh(float radius) {
  // Built standing and then turned onto its side, so the axle runs along x. The hub is 0.02 wider
  // than the tyre and shows on both faces; the bar reaches past the hub and makes the spin visible
  // on an otherwise round wheel.
  return Cylinder(radius, 0.3f, 14, 0.05f)
      .Painted(kTyre)
      .Add(Cylinder(radius * 0.55f, 0.32f, 10).Painted(kHub))
      .Add(Box({0.12f, 0.31f, radius * 1.5f}).Painted(Shade(kHub, -0.3f)))
      .Turned(0, 0, 90);
}

void AddWheels(Object& base, RvkCar& car, const CarDesign& design) {
  // The design's name is part of the key because wheel sizes differ between cars.
  SharedMesh tyre("car_chase/" + design.name + "/wheel", [r = design.wheelRadius] { return WheelMesh(r); });
  float x = design.size.x / 2 - 0.1f, z = design.size.z * 0.32f;
  // The front pair first, since those steer.
  for (Vec3 at : {Vec3(-x, 0, z), Vec3(x, 0, z), Vec3(-x, 0, -z), Vec3(x, 0, -z)}) {
    // Lifted by its radius, the tyre just touches the ground. The outer object can steer while the
    // inner one spins, so the two rotations do not mix.
    Object& wheel = base.AddChild("Wheel").At(at + kUp * design.wheelRadius);
    wheel.AddChild("WheelObject").Add<MeshRenderer>(tyre);
    car.wheels.push_back(wheel);
  }
}

// Two halves that flash red and blue in turn.
void AddSiren(Object& chassis, const CarDesign& design) {
  // The cabin's top lies at lift plus 0.88 of the height, 0.5 for the body and 0.38 for the glass.
  // The last 0.07 is half the bar's thickness, so the bar rests on that level.
  float y = design.wheelRadius * 0.9f + design.size.y * 0.88f + 0.07f;
  Object& bar = chassis.AddChild("Siren").At(0, y, -design.size.z * 0.1f);
  for (float side : {-1.f, 1.f}) {
    Object& half = bar.AddChild(side < 0 ? "Red" : "Blue").At(side * design.size.x * 0.2f, 0, 0);
    // Both halves share one mesh, but each gets its own material, since their colours change
    // separately.
    half.Add<MeshRenderer>(SharedMesh("car_chase/siren",
                                      [] {
                                        return RoundedBox({0.4f, 0.14f, 0.22f}, 0.05f, 1);
                                      }),
                           NewMaterial({.lit = false}));
    auto& flash = half.Add<RvkAnimateColors>();
    Color lit = side < 0 ? kSiren : kSirenBlue;
    // The lists run in opposite order, so one half starts lit while the other starts dark.
    flash.colorList = side < 0 ? std::vector{lit, kSirenOff} : std::vector{kSirenOff, lit};
    flash.changeTime = 0.16f;
    flash.changeSpeed = 40;
    Sprite& glow =
        half.AddChild("Glow").At(0, 0.15f, 0).Add<Sprite>(SpotPicture(Spot::Glow), 2, WithAlpha(lit, 0.55f));
    glow.size = Vec2(1.5f);
    glow.additive = glow.facesCamera = true;
    // The glow shrinks and grows in step with the colours: its keys are 0.16 apart, the same as
    // changeTime, and the clip covers one change there and one back. Change these times together.
    glow.Owner().Add<Animation>(
        Clip{"Blink",
             {{"",
               Property::Scale,
               {{0, side < 0 ? 1.f : 0.2f}, {0.16f, side < 0 ? 0.2f : 1.f}, {0.32f, side < 0 ? 1.f : 0.2f}},
               ease::Linear}},
             true});
  }
}

void AddHealthBar(Object& car, const CarDesign& design) {
  // The scale turns canvas units into world units: the box 124 wide below becomes about 1.49
  // across, floating 1.1 above the body and wheels.
  Object& bar = AddCanvas(car, "HealthBar", 0, Canvas::Mode::InWorld)
                    .At(0, design.size.y + design.wheelRadius + 1.1f, 0)
                    .Scaled(0.012f);
  Object& empty = AddBox(bar, "Empty", {}, {124, 22}, WithAlpha(kInk, 0.85f), 11).Owner();
  // Four units smaller on every side, so the dark box remains as a frame. Filling from the left
  // makes lost health disappear at the right end.
  AddBox(empty, "Full", {}, {116, 14}, kDanger, 7).fill = Image::Fill::FromLeft;
}

void AddMarker(Object& car, bool isChaser) {
  // On the map layer the mark is drawn by the minimap's camera and left out by the main one.
  Object& marker = car.AddChild("Marker").OnLayer(kMapLayer).At(0, 0.5f, 0);
  // Fog must be off: the map camera hangs 60 above the ground, where fog that runs from 30 to 62
  // would nearly hide the mark.
  auto material = NewMaterial({.lit = false, .fogged = false});
  if (isChaser) {
    marker.Add<MeshRenderer>(
        SharedMesh("car_chase/chaser_mark", [] { return Cylinder(1.5f, 0.1f, 12).Painted(kDanger); }), material);
  } else {
    marker.Add<MeshRenderer>(SharedMesh("car_chase/player_mark",
                                        [] {
                                          // The arrow is drawn upright with its tip at 2.4 and
                                          // then laid flat, so that the tip points where the car
                                          // is heading.
                                          return Extrusion({{0, 2.4f}, {1.7f, -1.6f}, {0, -0.8f}, {-1.7f, -1.6f}},
                                                           0.1f)
                                              .Turned(90, 0, 0)
                                              .Painted(kGo);
                                        }),
                             material);
  }
}

// Skidding puffs smoke from the rear wheels.
Animator& AddDrivingStates(Object& car) {
  // Both clips find the smoke by the name of the car's child, which AddSkidSmoke creates; renaming
  // one side breaks the link.
  Clip move{"Move", {{"Smoke", Property::Active, {{0, 0.f}}}}, true};
  Clip skid{"Skid", {{"Smoke", Property::Active, {{0, 1.f}}}}, true};
  return car.Add<Animator>(std::vector<AnimatorState>{{move}, {skid}});
}

}  // namespace

const std::vector<CarDesign>& PlayerCars() {
  // Built on the first call and kept, so the returned reference stays valid for callers that hold
  // on to it.
  static const std::vector<CarDesign> cars{
      {"RvkPip", kGold, kWhite, {1.2f, 0.78f, 2.1f}, 0.3f, Kind::Hatch, 9, 200, 10, 1, 26, 8, 0},
      {"RvkBolt", Hex(0x3ee0c8), kWhite, {1.3f, 1.0f, 2.5f}, 0.32f, Kind::Van, 8.5f, 185, 15, 2, 18, 12, 900},
      {"RvkDash", Hex(0xf4f6ff), kDanger, {1.25f, 0.6f, 2.4f}, 0.3f, Kind::Sports, 11.5f, 240, 8, 1, 34, 6, 2500},
      {"RvkBrute", Hex(0xff8a3c), kInk, {1.35f, 0.76f, 2.55f}, 0.33f, Kind::Muscle, 10.5f, 215, 12, 3, 30, 9, 5000},
      {"RvkTitan", Hex(0xa66cff), kGold, {1.5f, 0.95f, 2.4f}, 0.55f, Kind::Monster, 8.5f, 175, 22, 4, 18, 14, 9000},
  };
  return cars;
}

const std::vector<CarDesign>& ChaserCars() {
  // These rows stop one value short of the player's rows, so the last member keeps its default.
  static const std::vector<CarDesign> cars{
      {"RvkPatrol", Hex(0x283a8c), kPaper, {1.25f, 0.74f, 2.3f}, 0.3f, Kind::Police, 8.6f, 190, 3, 1, 22, 8},
      {"RvkInterceptor",
       Hex(0x2a2838),
       kDanger,
       {1.3f, 0.68f, 2.45f},
       0.31f,
       Kind::Interceptor,
       9.4f,
       210,
       5,
       2,
       26,
       7},
      {"RvkArmoured",
       Hex(0x4b5a6e),
       Hex(0x2e3848),
       {1.55f, 1.05f, 2.9f},
       0.4f,
       Kind::Armoured,
       7.6f,
       140,
       9,
       3,
       14,
       5},
  };
  return cars;
}

Template MakeCar(Object& scene, const CarDesign& design, bool isChaser, const CarEffects& effects) {
  Object& object = scene.AddChild(design.name).OnLayer(kCarLayer);
  auto& car = object.Add<RvkCar>();
  // Wheels and chassis hang under Base, which the appearing and leaving animations scale. The
  // collider, shadow and marker stay outside it and keep their size.
  Object& base = object.AddChild("Base");
  Object& chassis = base.AddChild("Chasis");
  chassis.Add<MeshRenderer>(SharedMesh("car_chase/" + design.name, [&] { return BodyMesh(design); }),
                            NewMaterial({.shine = 0.6f}));
  // The body is a separate child beside the wheels, so it can lean without tilting them.
  car.chassis = chassis;
  AddWheels(base, car, design);
  if (HasSiren(design.kind)) AddSiren(chassis, design);
  object.AddChild("Shadow").Add<BlobShadow>(Vec2(design.size.x * 1.5f, design.size.z * 1.25f), 0.02f);
  AddSkidSmoke(object, design);
  AddMarker(object, isChaser);
  // The box starts at axle height: for RvkPip its centre is 0.39 + 0.3 = 0.69, and it reaches from
  // 0.3 to 1.08.
  object.Add<BoxCollider>(Vec3(design.size.x, design.size.y, design.size.z))
      .AsTrigger()
      .CentredAt(kUp * (design.size.y / 2 + design.wheelRadius));
  AddDrivingStates(object);
  object.Add<Animation>(kit::PopIn(0.35f, "Base"));

  car.speed = design.speed;
  car.rotateSpeed = design.rotateSpeed;
  car.health = design.health;
  car.damage = design.damage;
  car.driftAngle = design.driftAngle;
  car.leanAngle = design.leanAngle;
  car.hurtFlashColor = Hex(0x8a8a8a);
  car.hitEffect = effects.hit;
  car.deathEffect = effects.death;
  if (isChaser) {
    AddHealthBar(object, design);
    // Scaled from the width, so wider cars feel further to the sides: 1.75 for RvkPatrol and 2.17
    // for RvkArmoured.
    car.detectAngle = design.size.x * 1.4f;
    car.detectDistance = 3.5f;
    car.speedVariation = 1.6f;
    // Patrols and interceptors hunt the player alone; armoured cars go after any car.
    car.chaseOtherCars = design.kind == Kind::Armoured;
    // A chaser leaves after 60 seconds even if nothing destroys it, shrinking away over 0.4
    // seconds.
    object.Add<RvkRemoveAfterTime>(60).removeAnimation =
        Clip{"Leave", {{"Base", Property::Scale, {{0, 1.f}, {0.4f, 0.f}}, ease::InBack}}};
  } else {
    car.chaseOtherCars = false;
    // With no variation the player's car keeps exactly the speed of its design.
    car.speedVariation = 0;
  }
  // Made last, when the object has all its parts and values.
  return Template(object);
}

}  // namespace tapyard::car_chase
