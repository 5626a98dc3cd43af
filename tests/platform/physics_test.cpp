/*
 * Checks rays, triggers, bodies and pointer events against objects placed at known spots.
 * EitherPhysics runs its tests twice, with the parameter 2 for flat colliders and bodies and 3 for
 * solid ones, and its helpers choose the matching kind. Probes write what happens to their object
 * into calls. Settle comes after the setup and before the part that is measured, and leaves calls
 * empty.
 */
#include "tests/platform/platform_test.h"

namespace tapyard {
namespace {

// The rules that hold in two and in three dimensions alike.
class EitherPhysics : public PlatformTest, public testing::WithParamInterface<int> {
 protected:
  Collider& AddBlock(Object& object, Vec3 size) {
    // The depth is dropped in two dimensions, so a test can give one size for both.
    if (GetParam() == 2) return object.Add<RectCollider>(Vec2(size));
    return object.Add<BoxCollider>(size);
  }
  Collider& NewBlock(std::string name, Vec3 at, Vec3 size = Vec3(1)) {
    return AddBlock(NewObject(std::move(name)).At(at), size);
  }
  RayHit Cast(Vec3 from, Vec3 direction, float length, LayerMask layers = kAllLayers) {
    return GetParam() == 2 ? Raycast2D(Vec2(from), Vec2(direction), length, layers)
                           : Raycast(from, direction, length, layers);
  }
};
INSTANTIATE_TEST_SUITE_P(Dimensions, EitherPhysics, testing::Values(2, 3));

TEST_P(EitherPhysics, ARaySeesChangesOfTheSameFrame) {
  Object& parent = NewObject("Parent");
  Object& block = AddBlock(parent.AddChild("Block").OnLayer(4), Vec3(1)).Owner();
  Settle();
  parent.SetPosition({5, 0, 0});
  // No frame runs between the move and the ray, so the query itself must take up the new place.
  // The block is 1 wide with its middle at 5, so its near face is at 4.5.
  EXPECT_NEAR(Cast({}, kRight, 10).distance, 4.5f, 0.02f);
  // A negative scale mirrors the block but must leave it solid: 4 wide around 5, it begins at 3,
  // just beyond the ray of 2.9 below.
  block.SetLocalScale({-4, 1, 1});
  EXPECT_TRUE(Near(Cast({}, kRight, 10).point, {3, 0, 0}, 0.02f));
  EXPECT_FALSE(Cast({}, kRight, 2.9f));
  EXPECT_FALSE(Cast({}, kRight, 10, ~LayerBit(4)));
  // The two dimensions differ here: a ray that starts inside a collider hits it in 2D and passes
  // it in 3D.
  EXPECT_EQ(bool(Cast({5, 0, 0}, kRight, 10)), GetParam() == 2) << "from inside";
  block.SetActive(false);
  EXPECT_FALSE(Cast({}, kRight, 10));
  // A block without any size must get through a few steps; nothing else is checked.
  block.Scaled(0).SetActive(true);
  driver->Wait(0.1f);
}

TEST_P(EitherPhysics, TriggersReportBetweenThingsMovedByTransforms) {
  Collider &zone = NewBlock("Zone", {}), &mover = NewBlock("Mover", {3, 0, 0});
  zone.isTrigger = true;
  zone.Owner().Add<Probe>(calls);
  mover.Owner().Add<Probe>(calls);
  Settle();
  auto moveTo = [&](float x) {
    mover.Owner().At(x, 0);
    driver->Wait(0.05f);
    return TakeCalls();
  };
  EXPECT_THAT(moveTo(1.05f), IsEmpty());
  // Unit blocks meet at a distance of 1, so 1.05 is apart and 0.9 overlaps. Both sides are told
  // although only one is a trigger, and in no promised order.
  EXPECT_THAT(moveTo(0.9f), testing::UnorderedElementsAre("Zone.Enter Mover", "Mover.Enter Zone"));
  EXPECT_THAT(moveTo(1.1f), testing::UnorderedElementsAre("Zone.Exit Mover", "Mover.Exit Zone"));
  moveTo(0);
  mover.SetEnabled(false);
  EXPECT_THAT(moveTo(0), IsEmpty()) << "a collider that goes off reports no end";
  // Both blocks are on layer 0, so barring that layer from itself keeps the enabled mover from
  // entering again.
  SetLayersMeet(0, 0, false);
  mover.SetEnabled(true);
  EXPECT_THAT(moveTo(0), IsEmpty());
}

// A touch of a single step is heard as staying too, so that what acts while things touch acts on a graze.
TEST_P(EitherPhysics, ATouchStaysFromItsFirstStep) {
  struct Stays : Component {
    int count = 0;
    void OnTriggerStay(Collider&) override { ++count; }
  };
  Collider &zone = NewBlock("Zone", {}), &mover = NewBlock("Mover", {3, 0, 0});
  zone.isTrigger = true;
  zone.Owner().Add<Probe>(calls);
  Stays &zoneStays = zone.Owner().Add<Stays>(), &moverStays = mover.Owner().Add<Stays>();
  Settle();
  mover.Owner().At(0.5f, 0);
  driver->Frame();
  // One frame of overlap gives one stay on each side, along with the enter and not a step later.
  EXPECT_EQ(std::pair(zoneStays.count, moverStays.count), std::pair(1, 1));
  mover.Owner().At(3, 0);
  driver->Frame();
  driver->Frame();
  EXPECT_THAT(TakeCalls(), ElementsAre("Zone.Enter Mover", "Zone.Exit Mover"));
  EXPECT_EQ(std::pair(zoneStays.count, moverStays.count), std::pair(1, 1));
}

TEST_P(EitherPhysics, AFastColliderSlipsThroughNoThinTriggerButMayJumpIt) {
  NewBlock("Gate", {}, {0.02f, 5, 5}).isTrigger = true;
  Collider& shot = NewBlock("Shot", {}, Vec3(0.1f));
  shot.fast = true;
  shot.Owner().Add<Probe>(calls);
  auto fly = [&](float from, float step) {
    // High above the gate, so that going back from the end of one flight to the start of the next
    // does not cross it.
    shot.Owner().At(from, 20);
    Settle();
    for (float x = from; x < 8; x += step) {
      shot.Owner().At(x, 0);
      driver->Frame();
    }
    // Settle has emptied calls, so this counts the present flight alone.
    return std::count(calls.begin(), calls.end(), "Shot.Enter Gate");
  };
  // Each step covers 0.83, while shot and gate overlap for only 0.12 of the way, so most flights
  // have no frame in which they touch. The shifting start moves the steps to different places
  // around the gate.
  for (float from = -3; from < -2; from += 0.037f) EXPECT_EQ(fly(from, 50.f / 60), 1) << from;
  // From -3 the shot is next at 3. So long a step counts as a jump to a new place, not as a flight
  // through what lies between.
  EXPECT_EQ(fly(-3, 6), 0);
}

TEST_P(EitherPhysics, ABodyFallsLandsAndTakesImpulses) {
  NewBlock("Floor", {0, -0.5f, 0}, {20, 1, 20});
  Object& box = NewBlock("Box", {0, 2, 0}).Owner();
  box.Add<Probe>(calls);
  if (GetParam() == 2) box.Add<Body2D>().mass = 2;
  else box.Add<Body>().mass = 2;
  Settle();
  driver->Wait(2);
  EXPECT_THAT(TakeCalls(), testing::Contains("Box.Hit Floor"));
  // The floor's top is at 0, so a box of height 1 rests with its middle at 0.5.
  EXPECT_TRUE(Near(box.Position(), {0, 0.5f, 0}, 0.06f));
  if (GetParam() == 2) box.Get<Body2D>().AddImpulse({0, 2 * 9.81f});
  else box.Get<Body>().AddImpulse({0, 2 * 9.81f, 0});
  driver->Wait(1);
  // An impulse of 2 * 9.81 on a mass of 2 gives a speed of 9.81. After a second under gravity the
  // box is 9.81 - 9.81 / 2 above its rest, at the top of its flight.
  EXPECT_NEAR(box.Position().y, 0.5f + 9.81f / 2, 0.15f);
  box.At(5, 30);
  driver->Frame();
  EXPECT_TRUE(Near(box.Position(), {5, 30, 0}, 0.1f));
}

using Physics = PlatformTest;

TEST_F(Physics, ABallRollsAlongADrawnLineFromEitherSideWithoutSnagging) {
  for (bool backward : {false, true}) {
    std::vector<Vec2> points;
    // Puts in each point twice, so the line also holds edges without length, which must not stop
    // the ball.
    for (float x = -1; x < 12; x += 0.05f) points.insert(points.end(), 2, {x, -0.2f * x});
    if (backward) std::reverse(points.begin(), points.end());
    Object &line = NewObject("Line"), &ball = NewObject("Ball").At(0, 0.32f);
    line.Add<EdgeCollider>(points, 0.05f);
    ball.Add<CircleCollider>(0.25f);
    Body2D& body = ball.Add<Body2D>();
    driver->Wait(0.3f);
    for (int frame = 0; frame < 150; ++frame) {
      float speed = body.velocity.x;
      driver->Frame();
      // Downhill the speed has to grow in every frame; catching on a joint would show as a loss.
      ASSERT_GT(body.velocity.x, speed);
      // The ball's radius of 0.25 and the line's of 0.05 keep the middle about 0.3 above the
      // slope.
      ASSERT_NEAR(ball.Position().y + 0.2f * ball.Position().x, 0.3f, 0.03f);
    }
    // Negative is clockwise: the ball rolls to the right and does not merely slide.
    EXPECT_LT(body.angularVelocity, -300);
    DestroyNow(line);
    DestroyNow(ball);
  }
}

TEST_F(Physics, AKinematicPartIsThrownAndPutBack) {
  Object& ring = NewObject("Ring");
  Object& part = ring.AddChild("Part");
  part.Add<HullCollider>(RingSector(1, 2, 0.4f, 0, 45));
  part.Add<HullCollider>(RingSector(1, 2, 0.4f, 45, 90));
  Body& body = part.Add<Body>(true);
  Settle();
  ring.Turned(0, 90, 0);
  // Turning the parent carries the part along. The sectors are 0.4 high around 0, so a ray from 2
  // meets their top at 0.2, after 1.8.
  EXPECT_NEAR(Raycast({1, 2, -1.1f}, -kUp, 5).distance, 1.8f, 0.02f);
  EXPECT_THAT(OverlapSphere({1, 0, 1}, 0.2f), IsEmpty());
  // The box lies across the seam between the two hulls and finds both.
  EXPECT_THAT(OverlapBox({1, 0, -1}, Vec3(0.6f)), testing::SizeIs(2));
  body.SetKinematic(false);
  // Pushes at the origin, away from the part's own middle, so that it spins as well as flies.
  body.AddImpulseAt(kUp * 3.f, {});
  driver->Wait(1.5f);
  EXPECT_LT(part.Position().y, -3);
  EXPECT_GT(glm::length(body.angularVelocity), 1);
  body.SetKinematic(true);
  part.At({}).Turned(0, 0, 0);
  driver->Wait(0.5f);
  EXPECT_TRUE(Raycast({1, 2, -1.1f}, -kUp, 5));
}

TEST_F(Physics, TheFingerPressesDragsAndReleasesAColliderUnlessAPanelIsInTheWay) {
  NewObject("Camera").At(0, 0, -10).Add<Camera>().orthographic = true;
  NewObject("Block").Add<RectCollider>(Vec2(1)).Owner().Add<Probe>(calls);
  Settle();
  driver->Drag({360, 640}, {100, 100}, 1);
  EXPECT_THAT(TakeCalls(), ElementsAre("Block.PointerEnter", "Block.Press", "Block.Drag", "Block.Release"));
  // The dimmer covers the screen, so the same spot no longer reaches the block.
  AddDimmer(AddCanvas(NewObject("Panels"), "Canvas"), "Dimmer");
  driver->Tap({360, 640});
  EXPECT_THAT(TakeCalls(), IsEmpty());
}

}  // namespace
}  // namespace tapyard
