// What is low is jumped, what hangs is slid under, and what is tall is dodged.
#include "games/runner/track/obstacles.h"

#include "games/runner/scenes/models.h"
#include "games/runner/scenes/sounds.h"
#include "games/runner/support.h"

namespace tapyard::runner {
namespace {

// Three lanes 1.4 apart lie at -1.4, 0 and 1.4. Half a lane more gives 2.1, so an obstacle across
// the whole track is 4.2 wide.
constexpr float kHalfTrack = 1.5f * kLaneOffset;

// Lets an obstacle be heard only when it is near.
class HeardNearby : public Component {
  // Silent from the start, so nothing is heard at full volume before the first frame has measured
  // the distance. The AudioSource must already be there, and Outfit adds it first.
  void OnEnable() override { Owner().Get<AudioSource>().volume = 0; }

  void OnFrame() override {
    float distance = glm::distance(Owner().Position(), Camera::Main()->Owner().Position());
    // The limits are given far to near, so the volume grows as the obstacle approaches: 0 at 30, 1
    // at 8 and, for example, (30 - 19) / 22 = 0.5 at 19. The distance is taken from the camera,
    // not from the runner.
    Owner().Get<AudioSource>().volume = InverseLerp(30, 8, distance);
  }
};

// Its collider reaches from `bottom` to `top`, and its child "Model" shows it.
template <class Kind>
Kind& Outfit(Object& object, Mesh (*model)(), Vec2 footprint, float bottom, float top) {
  object.OnLayer(k_ObstacleLayerIndex);
  // The second part of the footprint is the depth along the track. From -0.3 to 0.55 the box is
  // 0.85 high with its middle at 0.125.
  object.Add<BoxCollider>(Vec3(footprint.x, top - bottom, footprint.y)).CentredAt(kUp * (top + bottom) / 2.f);
  object.Add<BlobShadow>(footprint + Vec2(0.3f, 0.5f));
  // The mesh is shared under the object's name, so obstacles with different models need different
  // names. The model is passed as a function, not as a finished mesh.
  object.AddChild("Model").Add<MeshRenderer>(SharedMesh("runner/" + object.name, model));
  AddEffectSource(object);
  object.Add<HeardNearby>();
  Kind& obstacle = object.Add<Kind>();
  obstacle.impactedSound = sounds::Crash();
  return obstacle;
}

// Takes half a second and moves only the child "Model", so the collider on the parent stays where
// it was. The turn bounces as it lands while the shift just slows down.
Clip Topple(const char* name, Vec3 angles, Vec3 lands) {
  return {name,
          {{"Model", Property::Angles, {{0, Vec3(0)}, {0.5f, angles}}, ease::OutBounce},
           {"Model", Property::Position, {{0, Vec3(0)}, {0.5f, lands}}, ease::OutCubic}}};
}

template <class Kind>
Template MakeStanding(const char* name, Mesh (*model)(), Vec2 footprint, float bottom, float top) {
  Template object(name);
  Outfit<Kind>(object, model, footprint, bottom, top);
  // It ends up flat, so that the runner can go on over it.
  Clip fall = Topple("Topple", {88, 0, 0}, {0, 0.04f, 0.5f});
  // The scale works along the model's own axes. After the turn of 88 degrees its depth points
  // upwards, so squeezing the depth to 0.15 makes it low: a crate 1.1 deep ends up about 0.17
  // high.
  fall.tracks.push_back({"Model", Property::Scale, {{0.1f, 1.f}, {0.5f, Vec3(1, 1, 0.15f)}}});
  // Otherwise the obstacle would fall over as soon as it appeared.
  object->Add<Animation>(fall).playOnEnable = false;
  return object;
}

// Points up at 0 degrees.
Mesh Chevron(Vec3 at, float angle, Color color) {
  // The outline is symmetrical about x = 0. It is turned about its own origin before being moved,
  // so the angle does not affect where it ends up.
  return Extrusion({{0, 0.2f}, {0.3f, -0.06f}, {0.19f, -0.18f}, {0, -0.01f}, {-0.19f, -0.18f}, {-0.3f, -0.06f}},
                   0.04f)
      .Turned(0, 0, angle)
      .Painted(color)
      .Moved(at);
}

Mesh Hurdle() {
  Mesh hurdle = RoundedBox({2 * kHalfTrack, 0.5f, 0.24f}, 0.08f, 1).Painted(Hex(0xff4560)).Moved(kUp * 0.33f);
  hurdle.Add(Block({2 * kHalfTrack, 0.07f, 0.3f}, kUp * 0.58f, kWhite));
  // One arrow for each lane, pointing up for a jump. The bar's front face is at z = -0.12, so at
  // -0.13 the arrows stand out on the side from which the runner comes.
  for (float lane : {-1.f, 0.f, 1.f}) hurdle.Add(Chevron({lane * kLaneOffset, 0.32f, -0.13f}, 0, kWhite));
  // Each post is mirrored, which gives four: two near the edges and two at 0.7, where the lanes
  // meet.
  for (float x : {kLaneOffset / 2, kHalfTrack - 0.05f})
    hurdle.Add(Pair(Block({0.14f, 0.66f, 0.4f}, {x, 0.33f, 0}, kPaper)));
  return hurdle;
}

Mesh Gate() {
  Mesh gate = RoundedBox({2 * kHalfTrack, 0.62f, 0.16f}, 0.07f, 1).Painted(Hex(0x3542c8)).Moved(kUp * 1.46f);
  for (float y : {1.14f, 1.78f}) gate.Add(Block({2 * kHalfTrack, 0.1f, 0.22f}, kUp * y, kGold));
  // Turned by 180 degrees the arrows point down, for a slide. They are scaled at the origin and
  // moved afterwards, since scaling after the move would also push them away from their lanes.
  for (float lane : {-1.f, 0.f, 1.f})
    gate.Add(Chevron({}, 180, kWhite).Scaled(Vec3(1.15f)).Moved({lane * kLaneOffset, 1.46f, -0.1f}));
  return gate.Add(
      Pair(Post(0.1f, 1.95f, {kHalfTrack, 0, 0}, kPaper, 8).Add(Ball(0.17f, {kHalfTrack, 2.02f, 0}, kGold))));
}

Mesh Crate(float size, Color color) {
  Color slat = Shade(color, -0.3f);
  // For a size of 1.1 the edge is 0.5. A slat 0.13 wide centred there reaches 0.565, while the
  // body ends at 0.52, so the slats stand proud of it.
  float edge = size / 2 - 0.05f;
  Mesh crate = Block(Vec3(size - 0.06f), {}, color).Add(Pair(Block({0.13f, size, size}, {edge, 0, 0}, slat)));
  // The crossbars and the diagonals are put only on the face at negative z, which is the one
  // towards the runner.
  for (float y : {-edge, edge}) crate.Add(Block({size, 0.13f, 0.1f}, {0, y, -edge - 0.01f}, slat));
  for (float angle : {-45.f, 45.f})
    crate.Add(Box({size * 1.25f, 0.12f, 0.06f}).Turned(0, 0, angle).Painted(slat).Moved({0, 0, -edge}));
  return crate;
}

Mesh Crates() {
  // The lower crate ends at 1.1 and the upper one, 0.95 high around 1.58, starts at 1.105, so they
  // do not cut into each other. The upper one is turned before it is moved, about its own middle.
  return Crate(1.1f, Hex(0xf0a052))
      .Moved({0, 0.55f, 0.1f})
      .Add(Crate(0.95f, Hex(0xffbc6b)).Turned(0, 12, 0).Moved({0, 1.58f, 0.1f}));
}

Mesh Crab() {
  constexpr Color kShell = Hex(0xff5a3c);
  // Only the half at positive x is modelled: claw, eye and three legs. Pair adds the other half,
  // so the crab has six legs.
  Mesh side = Blob({0.17f, 0.2f, 0.13f}, {0.52f, 0.52f, -0.2f}, kShell, 8)
                  .Add(Blob({0.07f, 0.15f, 0.07f}, {0.37f, 0.62f, -0.2f}, Shade(kShell, 0.3f), 6))
                  .Add(Ball(0.1f, {0.14f, 0.56f, -0.2f}, kWhite))
                  .Add(Ball(0.05f, {0.14f, 0.58f, -0.28f}, kInk, 6));
  for (float z : {-0.14f, 0.02f, 0.18f})
    side.Add(Box({0.42f, 0.07f, 0.07f}).Turned(0, 0, -32).Painted(Shade(kShell, -0.2f)).Moved({0.48f, 0.12f, z}));
  return Blob({0.46f, 0.24f, 0.34f}, kUp * 0.29f, kShell).Add(Pair(side));
}

constexpr Color kBeak = Hex(0xff9a2e);

Mesh Goose() {
  // The wings are not part of this mesh, because they flap. MakeGoose adds them as children.
  return Blob({0.46f, 0.44f, 0.56f}, kUp * 0.78f, kWhite)
      .Add(Post(0.15f, 0.8f, {0, 0.95f, 0.28f}, kWhite, 8))
      .Add(Ball(0.25f, {0, 1.8f, 0.32f}, kWhite, 10))
      .Add(Blob({0.15f, 0.08f, 0.22f}, {0, 1.73f, 0.58f}, kBeak, 8))
      .Add(Torus(0.17f, 0.12f, 10, 5).Painted(kDanger).Moved({0, 1.28f, 0.28f}))
      .Add(Pair(Ball(0.05f, {0.12f, 1.87f, 0.52f}, kInk, 6)
                    .Add(Box({0.16f, 0.04f, 0.04f}).Turned(0, 0, 25).Painted(kInk).Moved({0.12f, 1.96f, 0.51f}))
                    .Add(Post(0.04f, 0.45f, {0.18f, 0, 0}, kBeak, 4))
                    .Add(Blob({0.14f, 0.04f, 0.2f}, {0.18f, 0.04f, 0.1f}, kBeak, 6))));
}

// Keys that go to and fro between two values.
std::vector<Key> Wobble(Vec3 one, Vec3 other, int times, float seconds) {
  // There are 2 * `times` + 1 keys, evenly spaced, with `one` at the even ones. The last equals
  // the first, so a looping clip does not jump. Twelve times in one second gives 25 keys, 1/24 of
  // a second apart. `times` must be at least 1, as it divides.
  std::vector<Key> keys;
  for (int key = 0; key <= 2 * times; ++key)
    keys.emplace_back(seconds * float(key) / float(2 * times), key % 2 ? other : one);
  return keys;
}

Template MakeCrab() {
  Template object("Crab");
  auto& crab = Outfit<PatrollingObstacle>(object, Crab, {0.9f, 0.5f}, 0, 0.55f);
  crab.patrollingSound = {sounds::Clicking()};
  Clip walk{"Walk", {{"Model", Property::Angles, Wobble({0, 0, -9}, {0, 0, 9}, 12, 1)}}, true};
  // The walk plays at the rate of "SpeedRatio". When dead, the crab turns over by 180 degrees
  // about the ground and is lifted by 0.55, because its shell, 0.53 high, would otherwise lie
  // below the road.
  crab.animator = object->Add<Animator>(
      std::vector<AnimatorState>{{walk, 1, "SpeedRatio"}, {Topple("Dead", {0, 0, 180}, {0, 0.55f, 0.6f})}},
      std::vector<Transition>{{"Walk", "Dead", "Dead"}});
  return object;
}

Template MakeGoose() {
  Template object("Goose");
  auto& goose = Outfit<Missile>(object, Goose, {0.9f, 0.8f}, 0, 2);
  goose.movingSound = {sounds::Honk()};
  Clip run{"Run", {{"Model", Property::Angles, Wobble({12, 0, -9}, {12, 0, 9}, 1, 0.34f)}}, true};
  for (float side : {-1.f, 1.f}) {
    // The child's origin is the shoulder, and the wing's mesh begins there and extends outwards,
    // so turning the child swings the wing as on a hinge. `side` mirrors the offsets and angles.
    Object& wing = object->Child("Model")
                       .AddChild(side < 0 ? "Left" : "Right")
                       .At(0.3f * side, 0.95f)
                       .Turned(0, 0, -50 * side);
    wing.Add<MeshRenderer>(Blob({0.36f, 0.08f, 0.3f}, {0.3f * side, 0, 0}, kMist, 8));
    // The path is made from the child's name, so the two must agree. The flap takes 0.34 seconds
    // like the body's rocking, which keeps them in step.
    run.tracks.push_back(
        {"Model/" + wing.name, Property::Angles, Wobble({0, 0, -20 * side}, {0, 0, 55 * side}, 1, 0.34f)});
  }
  goose.animator = object->Add<Animator>(
      std::vector<AnimatorState>{{{"Wait"}}, {run}, {Topple("Death", {0, 0, 85}, {0.6f, 0.3f, -1})}},
      std::vector<Transition>{{"Wait", "Run", "Run"}, {"", "Death", "Death"}});
  return object;
}

}  // namespace

// The hurdle's collider reaches into the ground, where the mission that counts jumped barriers looks for it.
ObstacleSet MakeObstacles() {
  // The order is that of the fields in ObstacleSet. The gate's collider goes up to 3, well above
  // the runner's jump height of 1.3, and starts at 0.95, below the head of a standing runner. The
  // crates are 1 wide, less than a lane, so the other lanes stay free.
  return {MakeStanding<AllLaneObstacle>("Hurdle", Hurdle, {2 * kHalfTrack, 0.36f}, -0.3f, 0.55f),
          MakeStanding<AllLaneObstacle>("Gate", Gate, {2 * kHalfTrack, 0.36f}, 0.95f, 3),
          MakeStanding<SimpleBarricade>("Crates", Crates, {1, 0.9f}, 0, 2.1f), MakeCrab(), MakeGoose()};
}

}  // namespace tapyard::runner
