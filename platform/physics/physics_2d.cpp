/*
 * Runs the two-dimensional physics on Box2D. A dynamic body has a Box2D body, and a collider has
 * fixtures on that body or on a static one of its own. Changes to colliders are queued, and Sync
 * carries them out before a step or a query looks at the world. A step takes velocities, forces
 * and moved transforms from the objects into Box2D, lets it simulate, writes the results back and
 * then searches for triggers. Touches of both sorts go to Contacts, which tells the objects later.
 */
#include "platform/physics/physics_2d.h"

#include <box2d/b2_distance.h>
#include <box2d/box2d.h>

#include <list>

#include "platform/physics/contacts.h"
#include "platform/scene/containers.h"
#include "platform/scene/per_run.h"
#include "platform/scene/time.h"

namespace tapyard {

// A dynamic body as Box2D has it, and the pose that its object was last seen in.
struct Simulated2D {
  Body2D* owner;
  b2Body* body;
  // FollowTransform compares this with the object's present pose to see whether something other
  // than the simulation moved it.
  Vec3 pose;
};

// A collider as Box2D has it: fixtures on its dynamic body, or on a static body of its own.
struct Placed2D {
  Collider2D* owner;
  b2Body* body = nullptr;
  bool ownsBody = false;
  // A chain has two fixtures for each piece, in the order of the pieces; AddChains and Extend
  // count on that.
  std::vector<b2Fixture*> fixtures{};
  // The object's transform as seen from the body, which is built into the fixtures.
  glm::mat3x2 baked{};
  // The points that its chains were built from.
  std::vector<b2Vec2> chain{};
  int layer = 0;
  // Where the body was when triggers were last sought. It outlives a rebuild of the fixtures, so a
  // sweep goes on from there.
  std::optional<b2Transform> lastStep{};
};

namespace {

// Box2D aborts on points that lie closer together than about this.
constexpr float kFinest = 0.012f;
// A line is built in pieces of this many edges, so that one that grows rebuilds only its last piece.
constexpr size_t kPieceEdges = 16;

b2Vec2 ToBox(Vec2 vector) { return {vector.x, vector.y}; }
Vec2 FromBox(b2Vec2 vector) { return {vector.x, vector.y}; }
Placed2D& PlacedOf(b2Fixture* fixture) { return *reinterpret_cast<Placed2D*>(fixture->GetUserData().pointer); }

// x, y and the turn about z in radians.
Vec3 PoseOf(const Object& object) { return {Vec2(object.Position()), glm::radians(AngleOf(Vec2(object.Right())))}; }

glm::mat3x2 SeenFrom(Vec3 pose, const Object& object) {
  // Takes away the pose's place, then its turn. With a body at (2, 0) turned by 90 degrees, an
  // object at (2, 1) is seen at (1, 0). Scale and tilt stay in the result, since a Box2D transform
  // can hold neither.
  Mat4 seen = glm::translate(glm::rotate(Mat4(1), -pose.z, kForward), -Vec3(Vec2(pose), 0)) * object.Matrix();
  return {Vec2(seen[0]), Vec2(seen[1]), Vec2(seen[3])};
}

bool AreAlike(const glm::mat3x2& one, const glm::mat3x2& other) {
  // The tolerance absorbs rounding, which would otherwise rebuild the fixtures of a collider that
  // merely rides on its body.
  return glm::length(one[0] - other[0]) + glm::length(one[1] - other[1]) + glm::length(one[2] - other[2]) < 2e-3f;
}

bool HasArea(const std::vector<b2Vec2>& points) {
  for (size_t at = 2; at < points.size(); ++at) {
    b2Vec2 side = points[at - 1] - points[0], across = points[at] - points[0];
    // The cross product over the longer side is about the triangle's height. For (0, 0), (1, 0)
    // and (2, 0.01) it is 0.01, below the limit of 0.024, so these points count as a line, from
    // which Box2D can make no polygon.
    if (std::abs(b2Cross(side, across)) > kFinest * std::max(side.Length(), across.Length())) return true;
  }
  return false;
}

bool MayMeet(const Placed2D& one, const Placed2D& other) {
  return LayersMeet(one.layer, other.layer) && &one.owner->BodyObject() != &other.owner->BodyObject();
}

template <class Visit>
void ForEachPart(b2Fixture& one, b2Fixture& other, Visit visit) {
  // A chain has one child for each edge; circles and polygons have one in all.
  for (int part = 0; part < one.GetShape()->GetChildCount(); ++part)
    for (int otherPart = 0; otherPart < other.GetShape()->GetChildCount(); ++otherPart) visit(part, otherPart);
}

bool Overlap(b2Fixture& one, b2Fixture& other) {
  bool found = false;
  ForEachPart(one, other, [&](int part, int otherPart) {
    found = found || b2TestOverlap(one.GetShape(), part, other.GetShape(), otherPart, one.GetBody()->GetTransform(),
                                   other.GetBody()->GetTransform());
  });
  return found;
}

// Whether the fixture, which has just moved by `travel`, ran into the other on its way.
bool Swept(b2Fixture& mover, b2Vec2 travel, b2Fixture& other) {
  bool found = false;
  ForEachPart(mover, other, [&](int part, int otherPart) {
    b2ShapeCastInput cast;
    cast.proxyA.Set(other.GetShape(), otherPart);
    cast.proxyB.Set(mover.GetShape(), part);
    cast.transformA = other.GetBody()->GetTransform();
    // The mover is cast from where it was before the travel, with the turn it has now. A lambda of
    // zero would mean that the two touched at the start already, which is no new hit.
    cast.transformB = {mover.GetBody()->GetPosition() - travel, mover.GetBody()->GetTransform().q};
    cast.translationB = travel;
    b2ShapeCastOutput result;
    found = found || (b2ShapeCast(&result, &cast) && result.lambda > 0);
  });
  return found;
}

}  // namespace

// Box2D moves the dynamic bodies and finds their collisions. It has no triggers between still bodies,
// so all triggers are found here with its queries.
class World2D : b2ContactListener, b2ContactFilter {
 public:
  World2D() {
    // Box2D stops updating contacts between sleeping bodies, so PreSolve would fall silent and a
    // resting touch would be told as an exit.
    world_.SetAllowSleeping(false);
    world_.SetContactListener(this);
    world_.SetContactFilter(this);
  }

  void Notify(Collider2D& collider, bool reshaped) {
    // The flag gathers until Place reads it, so a plain move that follows a change of shape does
    // not hide the change.
    collider.link_.reshaped |= reshaped;
    if (!collider.IsLive()) return Unplace(collider);
    if (!std::exchange(collider.link_.queued, true)) stale_.push_back(collider);
  }

  void Relink(Body2D& body) {
    std::erase_if(kinematic_, [&](const Ref<Body2D>& other) { return !other || other.Get() == &body; });
    // The colliders give up their fixtures while the old Box2D body still exists, since destroying
    // the body frees whatever is left on it. They are queued again and find their new body in the
    // next Sync.
    for (Collider2D* collider : body.Owner().AllBelow<Collider2D>(true)) {
      Unplace(*collider);
      Notify(*collider, true);
    }
    if (Simulated2D* old = std::exchange(body.link_.simulated, nullptr)) {
      for (Placed2D& placed : placed_)
        if (placed.body == old->body) Forget(placed);
      world_.DestroyBody(old->body);
      simulated_.remove_if([old](const Simulated2D& one) { return &one == old; });
    }
    // Without a simulated body, whether kinematic, static or not live, the colliders below are
    // placed on static bodies of their own.
    if (!body.IsLive()) return;
    if (body.type_ == BodyType::Kinematic) kinematic_.push_back(body);
    if (body.type_ != BodyType::Dynamic) return;
    Vec3 pose = PoseOf(body.Owner());
    body.link_.simulated = &simulated_.emplace_back(Simulated2D{&body, NewBody(b2_dynamicBody, pose), pose});
  }

  float InertiaOf(Body2D& body) {
    Sync();
    float own = 0, area = 0;
    if (Simulated2D* simulated = body.link_.simulated) {
      // Measures the shapes at density 1, leaving out sensors, and scales the result to the body's
      // mass. A centred circle of radius 0.5 has a ratio of 0.125, so a mass of 2 gives 0.25. An
      // inertia set by hand goes first, and a body without any area falls back on its mass.
      for (b2Fixture* fixture = simulated->body->GetFixtureList(); fixture; fixture = fixture->GetNext()) {
        b2MassData data;
        fixture->GetShape()->ComputeMass(&data, fixture->IsSensor() ? 0 : 1);
        own += data.I;
        area += data.mass;
      }
    }
    return body.inertia > 0 ? body.inertia : own > 0 ? body.mass * own / area : body.mass;
  }

  void Step() {
    // Kinematic objects glide first, so that the Sync after it hands their new places to Box2D
    // before the dynamic bodies run into them.
    for (const Ref<Body2D>& body : kinematic_) Glide(*body);
    Sync();
    if (!simulated_.empty()) {
      for (Simulated2D& simulated : simulated_) Push(simulated);
      world_.Step(kFixedStep, 8, 3);
      for (Simulated2D& simulated : simulated_) Pull(simulated);
      // Pull has moved objects, which may have queued colliders; they must be in place before
      // triggers are sought.
      Sync();
    }
    for (Placed2D& placed : placed_)
      if (placed.body && (placed.owner->isTrigger || placed.owner->fast)) FindTriggers(placed);
  }

  RayHit Raycast(Vec2 from, Vec2 to, LayerMask layers, const Object* ignored) {
    RayHit nearest;
    auto offer = [&](Collider* collider, float fraction, Vec2 normal) {
      float distance = fraction * glm::distance(from, to);
      if (&collider->Owner() == ignored || (nearest && distance >= nearest.distance)) return;
      nearest = {collider, {glm::mix(from, to, fraction), 0}, {normal, 0}, distance};
    };
    for (b2Fixture* fixture : Near({ToBox(glm::min(from, to)), ToBox(glm::max(from, to))}, layers)) {
      // A ray that starts inside a shape hits it at distance 0, with a normal that points back
      // along the ray. From (0, 0) to (10, 0), a fraction of 0.3 further on means a distance of 3.
      if (fixture->TestPoint(ToBox(from))) offer(PlacedOf(fixture).owner, 0, Normalized(from - to));
      b2RayCastOutput hit;
      for (int part = 0; from != to && part < fixture->GetShape()->GetChildCount(); ++part)
        if (fixture->RayCast(&hit, {ToBox(from), ToBox(to), 1}, part))
          offer(PlacedOf(fixture).owner, hit.fraction, FromBox(hit.normal));
    }
    return nearest;
  }

  std::vector<b2Fixture*> Near(const b2AABB& box, LayerMask layers) {
    struct Query : b2QueryCallback {
      bool ReportFixture(b2Fixture* fixture) override {
        // Box2D reports a chain once for each edge whose box is met. These boxes are padded, so
        // the result holds candidates that callers still have to test exactly.
        if (!Contains(found, fixture)) found.push_back(fixture);
        return true;
      }
      std::vector<b2Fixture*> found;
    } query;
    Sync();
    world_.QueryAABB(&query, box);
    std::erase_if(query.found, [&](b2Fixture* fixture) { return !(layers & LayerBit(PlacedOf(fixture).layer)); });
    return query.found;
  }

 private:
  b2Body* NewBody(b2BodyType type, Vec3 pose) {
    b2BodyDef definition;
    definition.type = type;
    definition.position = {pose.x, pose.y};
    definition.angle = pose.z;
    return world_.CreateBody(&definition);
  }

  // For a collider that has left the tree of a body that is about to go.
  void Forget(Placed2D& placed) {
    // Cleared before Notify, so that nothing later tries to destroy fixtures that go with the old
    // body.
    placed.body = nullptr;
    placed.fixtures.clear();
    Notify(*placed.owner, true);
  }

  void RemoveFixtures(Placed2D& placed) {
    // Destroying a static body of its own takes the fixtures along. On a shared body they go one
    // by one, and a collider without a body has none, so the loop does not run.
    if (placed.body && placed.ownsBody) world_.DestroyBody(placed.body);
    else
      for (b2Fixture* fixture : placed.fixtures) placed.body->DestroyFixture(fixture);
    placed.fixtures.clear();
    placed.body = nullptr;
  }

  void Unplace(Collider2D& collider) {
    Placed2D* placed = std::exchange(collider.link_.placed, nullptr);
    if (!placed) return;
    RemoveFixtures(*placed);
    placed_.remove_if([placed](const Placed2D& one) { return &one == placed; });
  }

  void Sync() {
    // The queue is taken out first, and `queued` is cleared before Place, so a collider that
    // changes meanwhile can queue again for the next Sync.
    for (const Ref<Collider2D>& collider : std::exchange(stale_, {})) {
      if (!collider) continue;
      collider->link_.queued = false;
      if (collider->IsLive()) Place(*collider);
    }
  }

  static void FollowTransform(Simulated2D& simulated) {
    Vec3 pose = PoseOf(simulated.owner->Owner());
    // A body whose object was not moved from outside keeps Box2D's own transform, and is not set
    // back to a rounded copy.
    if (std::exchange(simulated.pose, pose) != pose) simulated.body->SetTransform({pose.x, pose.y}, pose.z);
  }

  void Place(Collider2D& collider) {
    if (!collider.link_.placed) collider.link_.placed = &placed_.emplace_back(Placed2D{&collider});
    Placed2D& placed = *collider.link_.placed;
    Body2D* body = collider.Owner().FirstAbove<Body2D>();
    Simulated2D* simulated = body ? body->link_.simulated : nullptr;
    if (simulated) FollowTransform(*simulated);
    Vec3 pose = simulated ? simulated->pose : PoseOf(collider.Owner());
    glm::mat3x2 baked = SeenFrom(pose, collider.Owner());
    bool onSameBody = placed.body && (simulated ? placed.body == simulated->body : placed.ownsBody);
    placed.layer = collider.Owner().Layer();
    bool reshaped = std::exchange(collider.link_.reshaped, false);
    // If the collider looks the same from its body, the fixtures can stay, and a static body
    // merely moves. Extend comes last because it alters the fixtures, which is right only when the
    // other tests have passed.
    if (onSameBody && AreAlike(baked, placed.baked) && (!reshaped || Extend(placed, collider.Outline()))) {
      if (placed.ownsBody) placed.body->SetTransform({pose.x, pose.y}, pose.z);
      return;
    }
    RemoveFixtures(placed);
    placed.baked = baked;
    placed.ownsBody = !simulated;
    placed.body = simulated ? simulated->body : NewBody(b2_staticBody, pose);
    if (!placed.lastStep) placed.lastStep = placed.body->GetTransform();
    // Makes Box2D sweep the body against other dynamic bodies too; against static ones it does so
    // anyway.
    if (simulated && collider.fast) placed.body->SetBullet(true);
    AddFixtures(placed, collider.Outline());
  }

  static void AddFixture(Placed2D& placed, const b2Shape& shape) {
    b2FixtureDef definition;
    definition.shape = &shape;
    definition.friction = placed.owner->friction;
    definition.restitution = placed.owner->bounce;
    definition.isSensor = placed.owner->isTrigger;
    // PlacedOf reads this pointer back, so the entry must keep its address while the fixture
    // lives. The density stays 0, as Push sets the mass.
    definition.userData.pointer = reinterpret_cast<uintptr_t>(&placed);
    placed.fixtures.push_back(placed.body->CreateFixture(&definition));
  }

  // A chain is solid from one side only, so each piece has one for each. Its neighbours smooth its ends.
  static void AddPiece(Placed2D& placed, size_t first, float radius) {
    const std::vector<b2Vec2>& line = placed.chain;
    // Neighbouring pieces share a point: with 40 points they run from 0 to 16, 16 to 32 and 32 to
    // 39. At an open end the point next to the end stands in for the missing neighbour.
    size_t last = std::min(first + kPieceEdges, line.size() - 1);
    std::vector<b2Vec2> points(&line[first], &line[last] + 1);
    b2Vec2 before = line[first > 0 ? first - 1 : 1], after = line[last + 1 < line.size() ? last + 1 : last - 1];
    for (int side = 0; side < 2; ++side, std::reverse(points.begin(), points.end()), std::swap(before, after)) {
      b2ChainShape chain;
      chain.CreateChain(points.data(), int(points.size()), before, after);
      AddFixture(placed, chain);
      // Box2D copies the shape when it makes the fixture, and a copied chain starts with the
      // default radius, so the radius has to be set on the copy.
      placed.fixtures.back()->GetShape()->m_radius = std::max(radius, b2_polygonRadius);
    }
  }

  // Adds the pieces that the line still lacks.
  static void AddChains(Placed2D& placed, std::vector<b2Vec2> points, float radius) {
    placed.chain = std::move(points);
    // Two fixtures make a piece, so four that were kept stand for 32 edges and building resumes at
    // point 32.
    for (size_t first = placed.fixtures.size() / 2 * kPieceEdges; first + 1 < placed.chain.size();
         first += kPieceEdges)
      AddPiece(placed, first, radius);
    // Sets the transform that the body has already, which makes Box2D renew the fixtures' boxes;
    // they were made before the radius was set.
    placed.body->SetTransform(placed.body->GetPosition(), placed.body->GetAngle());
  }

  static std::vector<b2Vec2> BakedPoints(const Placed2D& placed, const Outline2D& outline) {
    std::vector<b2Vec2> points;
    for (Vec2 point : outline.points) {
      b2Vec2 seen = ToBox(placed.baked * Vec3(point + Vec2(placed.owner->centre), 1));
      // Compares with the last point kept, so a run of tiny steps still yields a point once it has
      // gone far enough.
      if (points.empty() || b2Distance(seen, points.back()) > kFinest) points.push_back(seen);
    }
    return points;
  }

  static float BakedRadius(const Placed2D& placed, const Outline2D& outline) {
    // A circle stays a circle under uneven scale and takes the larger one: radius 0.5 under scales
    // 2 and 1 becomes 1.
    return outline.radius * std::max(glm::length(placed.baked[0]), glm::length(placed.baked[1]));
  }

  // Answers whether the change was only that a line grew at its end, and has been made.
  static bool Extend(Placed2D& placed, const Outline2D& outline) {
    if (outline.kind != Outline2D::Kind::Chain || placed.fixtures.empty()) return false;
    std::vector<b2Vec2> points = BakedPoints(placed, outline);
    float radius = BakedRadius(placed, outline);
    const b2Fixture& old = *placed.fixtures.front();
    // Friction, bounce, trigger and radius must be as built, and the old points must be the exact
    // beginning of a longer line. Otherwise Place builds it all anew.
    if (old.GetFriction() != placed.owner->friction || old.GetRestitution() != placed.owner->bounce ||
        old.IsSensor() != placed.owner->isTrigger ||
        old.GetShape()->m_radius != std::max(radius, b2_polygonRadius) || points.size() <= placed.chain.size() ||
        !std::equal(placed.chain.begin(), placed.chain.end(), points.begin()))
      return false;
    // Drops both sides of the last piece. Even a full one has to go, because the point after its
    // end has changed.
    for (int side = 0; side < 2; ++side, placed.fixtures.pop_back())
      placed.body->DestroyFixture(placed.fixtures.back());
    AddChains(placed, std::move(points), radius);
    return true;
  }

  static void AddFixtures(Placed2D& placed, const Outline2D& outline) {
    std::vector<b2Vec2> points = BakedPoints(placed, outline);
    float radius = BakedRadius(placed, outline);
    if (outline.kind == Outline2D::Kind::Chain && points.size() >= 2) AddChains(placed, points, radius);
    if (outline.kind == Outline2D::Kind::Circle && radius > 0) {
      b2CircleShape circle;
      circle.m_p = points[0];
      circle.m_radius = radius;
      AddFixture(placed, circle);
    }
    // Box2D takes no more corners than this, so further ones are dropped. An outline that fits
    // none of the cases gets no fixture, and its collider touches nothing.
    points.resize(std::min<size_t>(points.size(), b2_maxPolygonVertices));
    if (outline.kind == Outline2D::Kind::Polygon && HasArea(points)) {
      b2PolygonShape polygon;
      polygon.Set(points.data(), int(points.size()));
      AddFixture(placed, polygon);
    }
  }

  static void Glide(Body2D& body) {
    // Moves the object and not a Box2D body, as a kinematic body has none. The angular velocity is
    // in degrees per second.
    if (body.velocity != Vec2(0)) body.Owner().Translate({body.velocity * kFixedStep, 0});
    if (body.angularVelocity != 0)
      body.Owner().Rotate(Euler(0, 0, body.angularVelocity * kFixedStep), Space::World);
  }

  void Push(Simulated2D& simulated) {
    Body2D& own = *simulated.owner;
    b2Body& body = *simulated.body;
    FollowTransform(simulated);
    body.SetFixedRotation(own.fixedRotation);
    b2MassData mass{own.mass, {0, 0}, InertiaOf(own)};
    // Comes after SetFixedRotation, which recomputes the mass from the fixtures when the setting
    // changes and would undo this.
    body.SetMassData(&mass);
    body.SetGravityScale(own.gravityScale);
    body.SetLinearDamping(own.drag);
    body.SetAngularDamping(own.angularDrag);
    body.SetLinearVelocity(ToBox(own.velocity));
    body.SetAngularVelocity(own.fixedRotation ? 0 : glm::radians(own.angularVelocity));
    // The force is taken out as it is applied, so it acts for one step unless it is added again.
    body.ApplyForceToCenter(ToBox(std::exchange(own.link_.force, {})), true);
  }

  static void Pull(Simulated2D& simulated) {
    Object& object = simulated.owner->Owner();
    const b2Body& body = *simulated.body;
    simulated.owner->velocity = FromBox(body.GetLinearVelocity());
    simulated.owner->angularVelocity = glm::degrees(body.GetAngularVelocity());
    object.SetPosition({FromBox(body.GetPosition()), object.Position().z});
    // Turns by the difference, which leaves a tilt about other axes alone: from 0.1 to 0.15 it
    // turns by 0.05. The pose is then read back from the object, so FollowTransform does not take
    // this move for one from outside.
    object.Rotate(glm::angleAxis(body.GetAngle() - simulated.pose.z, kForward), Space::World);
    simulated.pose = PoseOf(object);
  }

  void FindTriggers(Placed2D& placed) {
    b2Transform now = placed.body->GetTransform();
    // The first time there is no earlier place, so the travel is zero and nothing is swept.
    b2Vec2 travel = now.p - std::exchange(placed.lastStep, now).value_or(now).p;
    bool sweeps = placed.owner->fast && travel.Length() > kFinest && travel.Length() <= kLongestSweep;
    for (b2Fixture* fixture : placed.fixtures) {
      b2AABB box = fixture->GetAABB(0);
      for (int part = 1; part < fixture->GetShape()->GetChildCount(); ++part) box.Combine(fixture->GetAABB(part));
      // Stretches the box back to the start: one from 4 to 5 after a travel of 3 also covers 1 to
      // 2.
      if (sweeps) box.Combine({box.lowerBound - travel, box.upperBound - travel});
      for (b2Fixture* near : Near(box, kAllLayers)) {
        Placed2D& other = PlacedOf(near);
        if (!(placed.owner->isTrigger || other.owner->isTrigger) || !MayMeet(placed, other)) continue;
        if (Overlap(*fixture, *near) || (sweeps && Swept(*fixture, travel, *near)))
          Contacts::Get().Report(*placed.owner, *other.owner);
      }
    }
  }

  bool ShouldCollide(b2Fixture* one, b2Fixture* other) override {
    // Refusing sensors keeps Box2D from making contacts for triggers, which FindTriggers reports
    // instead.
    return !one->IsSensor() && !other->IsSensor() && LayersMeet(PlacedOf(one).layer, PlacedOf(other).layer);
  }

  void PreSolve(b2Contact* contact, const b2Manifold*) override {
    b2WorldManifold touch;
    contact->GetWorldManifold(&touch);
    // Box2D's normal points from A to B, so B has to be `one` to match what Report expects. The
    // solver has not yet changed the velocities: a body falling at 3 onto a still floor gives a
    // speed of 3.
    b2Fixture *one = contact->GetFixtureB(), *other = contact->GetFixtureA();
    float speed = b2Dot(other->GetBody()->GetLinearVelocity() - one->GetBody()->GetLinearVelocity(), touch.normal);
    Contacts::Get().Report(*PlacedOf(one).owner, *PlacedOf(other).owner, {FromBox(touch.points[0]), 0},
                           {FromBox(touch.normal), 0}, std::abs(speed));
  }

  b2World world_{{kGravity.x, kGravity.y}};
  // Lists, because `link_` and the fixtures hold pointers to the entries, which must not move when
  // others come and go.
  std::list<Simulated2D> simulated_;
  std::list<Placed2D> placed_;
  std::vector<Ref<Body2D>> kinematic_;
  std::vector<Ref<Collider2D>> stale_;
};

namespace {
PerRun<World2D> world;
}

void Body2D::Relink() { world->Relink(*this); }

void Body2D::SetType(BodyType type) {
  if (type == BodyType::Static) {
    velocity = {};
    angularVelocity = 0;
  }
  if (std::exchange(type_, type) != type && IsLive()) Relink();
}

void Body2D::AddImpulse(Vec2 impulse) {
  // Changes the velocity at once, and Push hands it to Box2D in the next step. An impulse of 6 on
  // a mass of 2 adds 3.
  if (type_ == BodyType::Dynamic) velocity += impulse / mass;
}

void Body2D::AddImpulseAt(Vec2 impulse, Vec2 worldPoint) {
  AddImpulse(impulse);
  AddTurningImpulse(b2Cross(ToBox(worldPoint - Vec2(Owner().Position())), ToBox(impulse)));
}

void Body2D::AddTurningImpulse(float impulse) {
  // Box2D's units give radians, while the field holds degrees: 2 over an inertia of 4 is 0.5
  // radians, or about 28.6 degrees, per second.
  if (type_ == BodyType::Dynamic && !fixedRotation)
    angularVelocity += glm::degrees(impulse / world->InertiaOf(*this));
}

void Body2D::AddForce(Vec2 force) {
  if (type_ == BodyType::Dynamic) link_.force += force;
}

Object& Collider2D::BodyObject() const {
  Body2D* body = Owner().FirstAbove<Body2D>();
  return body ? body->Owner() : Owner();
}

void Collider2D::Notify(bool reshaped) { world->Notify(*this, reshaped); }

RayHit Raycast2D(Vec2 origin, Vec2 direction, float length, LayerMask layers, const Object* ignored) {
  // The cap keeps the end point finite; an infinite length times a zero in the direction would not
  // be a number.
  return world->Raycast(origin, origin + Normalized(direction) * std::min(length, 1e4f), layers, ignored);
}

std::vector<Collider2D*> CollidersAt(Vec2 point, LayerMask layers) {
  std::vector<Collider2D*> found;
  for (b2Fixture* fixture : world->Near({ToBox(point), ToBox(point)}, layers))
    if (fixture->TestPoint(ToBox(point))) found.push_back(PlacedOf(fixture).owner);
  return found;
}

void StepPhysics2D() { world->Step(); }

}  // namespace tapyard
