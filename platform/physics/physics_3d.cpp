/*
 * Runs the 3D physics on Bullet, with the components' own fields as the truth and Bullet's objects
 * as a copy made from them. Changed colliders wait in a queue, and each query or step first works
 * it off, so Bullet is up to date when it is asked. A step pushes velocities and poses into the
 * dynamic bodies, lets Bullet solve, reports the solid contacts, pulls the results back, and then
 * looks for triggers at the new positions. Rigid bodies are thrown away when one of their parts
 * changes and built again when next needed.
 */
#include "platform/physics/physics_3d.h"

#include <btBulletDynamicsCommon.h>

#include <list>

#include "platform/physics/contacts.h"
#include "platform/scene/containers.h"
#include "platform/scene/per_run.h"
#include "platform/scene/time.h"

namespace tapyard {

// Every collider has an object of its own in Bullet, which queries and triggers see, and which stops
// dynamic bodies unless it belongs to one.
struct Placed3D {
  Collider3D* owner = nullptr;
  // Its own place in the list, so that it can be erased without a search.
  std::list<Placed3D>::iterator self;
  btCollisionObject object;
  std::unique_ptr<btConvexShape> shape;
  // The dynamic body this is a part of; null for a trigger, and for a collider whose body is
  // kinematic or off.
  Simulated3D* carrier = nullptr;
  // Set for triggers and under kinematic bodies too, unlike the carrier, so that colliders of one
  // body can be kept from triggering each other.
  const Object* bodyObject = nullptr;
  // Scale and layer as last built; a difference from the object's present ones calls for a
  // rebuild.
  Vec3 scale{};
  int layer = 0;
  // Where the last sweep ended. It outlives a rebuild, so the next sweep still starts from there.
  std::optional<btVector3> lastStep;
};

// A dynamic body, made of the shapes of its solid colliders.
struct Simulated3D {
  Body* owner = nullptr;
  // In the order of the compound's children, since a contact's child index is used to look up the
  // part.
  std::vector<Placed3D*> parts;
  std::unique_ptr<btCollisionShape> compound;
  // Null from any change of the parts until Prepare builds it again.
  std::unique_ptr<btRigidBody> rigid;
  // From the object to the centre of mass.
  btTransform offset = btTransform::getIdentity();
};

namespace {

// The least half extent of a shape, and the gap within which solid things still count as touching.
// The second is also the margin of hulls and the shortest travel worth a sweep.
constexpr float kThinnest = 0.002f, kTouching = 0.005f;

btVector3 ToBullet(Vec3 vector) { return {vector.x, vector.y, vector.z}; }
Vec3 FromBullet(const btVector3& vector) { return {vector.x(), vector.y(), vector.z()}; }
btTransform Pose(Vec3 position, Quat turn) {
  return btTransform({turn.x, turn.y, turn.z, turn.w}, ToBullet(position));
}
btTransform PoseOf(const Object& object) { return Pose(object.Position(), object.Rotation()); }

// The user pointer is a Simulated3D on a rigid body and a Placed3D on other objects, so the type
// must be tested before the cast. The probe of an overlap query has no user pointer and gives null
// too.
Placed3D* PlacedOf(const btCollisionObject* object) {
  return btRigidBody::upcast(object) ? nullptr : static_cast<Placed3D*>(object->getUserPointer());
}

// A body answers through the part that was touched.
Placed3D& PartOf(const btCollisionObject* object, int index = 0) {
  // A body with a single part has no compound, so its index may name no child; the first part then
  // answers. A body without parts must not get here.
  if (Placed3D* placed = PlacedOf(object)) return *placed;
  auto& parts = static_cast<Simulated3D*>(object->getUserPointer())->parts;
  return *parts[index >= 0 && size_t(index) < parts.size() ? size_t(index) : 0];
}

std::unique_ptr<btConvexShape> NewShape(const Solid& solid, Vec3 scale) {
  // A mirrored object has a negative scale, hence the absolute value; a flat one still gets some
  // thickness.
  Vec3 half = glm::max(glm::abs(solid.size * scale) / 2.f, kThinnest);
  float across = std::max(half.x, half.z);
  // Bullet's spheres can't be stretched, so the longest side decides: a diameter of 1 under a
  // scale of (1, 2, 1) gives a radius of 1.
  if (solid.kind == Solid::Kind::Sphere) return std::make_unique<btSphereShape>(std::max(across, half.y));
  // Bullet wants the length between the centres of the caps. A radius of 0.5 and a height of 2
  // give 2 * (1 - 0.5) = 1; a height below the diameter gives 0, which is a sphere.
  if (solid.kind == Solid::Kind::Capsule)
    return std::make_unique<btCapsuleShape>(across, 2 * std::max(half.y - across, 0.f));
  if (solid.kind == Solid::Kind::Box) {
    auto box = std::make_unique<btBoxShape>(ToBullet(half));
    // The margin rounds a box's corners in some of Bullet's tests, so it is kept small, and
    // smaller still where Bullet has already chosen less.
    box->setMargin(std::min(box->getMargin(), 0.01f));
    return box;
  }
  auto hull = std::make_unique<btConvexHullShape>();
  // The box around the points is worked out once at the end, not for each point; it includes the
  // margin, which therefore has to be set before it.
  for (Vec3 point : *solid.points) hull->addPoint(ToBullet(point * scale), false);
  hull->setMargin(kTouching);
  hull->recalcLocalAabb();
  return hull;
}

// Colliders on one object without a body share their bodyObject as well, so they don't trigger
// each other either.
bool IsTriggerPair(const Placed3D& one, const Placed3D& other) {
  return (one.owner->isTrigger || other.owner->isTrigger) && one.bodyObject != other.bodyObject &&
         LayersMeet(one.layer, other.layer);
}

struct PairFilter : btOverlapFilterCallback {
  // Two placed objects can only be a trigger pair. Solid contact has a rigid body on at least one
  // side, and a body meets triggers through its parts' own objects.
  bool needBroadphaseCollision(btBroadphaseProxy* first, btBroadphaseProxy* second) const override {
    auto *one = static_cast<btCollisionObject*>(first->m_clientObject),
         *other = static_cast<btCollisionObject*>(second->m_clientObject);
    if (PlacedOf(one) && PlacedOf(other)) return IsTriggerPair(*PlacedOf(one), *PlacedOf(other));
    // Stops has to come first: it turns away a body without parts, for which PartOf would have
    // nothing to return.
    return Stops(one) && Stops(other) && LayersMeet(PartOf(one).layer, PartOf(other).layer);
  }

  // A carried collider doesn't stop anything itself, since its rigid body does; otherwise a body
  // would collide with its own parts.
  static bool Stops(const btCollisionObject* object) {
    Placed3D* placed = PlacedOf(object);
    return placed ? !placed->carrier && !placed->owner->isTrigger : object->hasContactResponse();
  }
};

// Keeps a query to the colliders on some layers.
template <class Callback>
struct OnLayers : Callback {
  using Callback::Callback;

  // Rigid bodies are left out, so a carried collider is found once, through its own object, and
  // every hit has a Placed3D.
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    Placed3D* placed = PlacedOf(static_cast<btCollisionObject*>(proxy->m_clientObject));
    return placed && (layers & LayerBit(placed->layer));
  }

  LayerMask layers = kAllLayers;
};

// Colliders are told to Bullet as they move, so only the bodies need their boxes renewed in each step; and of
// those only the ones that meet something, for no pair and no query takes in a body without a solid collider.
struct Dynamics : btDiscreteDynamicsWorld {
  using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;

  void updateAabbs() override {
    for (int index = 0; index < m_nonStaticRigidBodies.size(); ++index)
      if (m_nonStaticRigidBodies[index]->hasContactResponse()) updateSingleAabb(m_nonStaticRigidBodies[index]);
  }
};

}  // namespace

class World3D {
 public:
  World3D() {
    broadphase_.getOverlappingPairCache()->setOverlapFilterCallback(&filter_);
    // Placed objects are all static to Bullet, so both sides of a trigger pair are static; the
    // flag tells Bullet to expect that.
    dispatcher_.setDispatcherFlags(dispatcher_.getDispatcherFlags() |
                                   btCollisionDispatcher::CD_STATIC_STATIC_REPORTED);
    // Push adds gravity itself, scaled for each body; Bullet's own would come on top.
    world_.setGravity({0, 0, 0});
    // Pairs are looked for once a step over the whole tree, not for each collider as it moves.
    broadphase_.m_deferedcollide = true;
  }

  void Notify(Collider3D& collider, bool reshaped) {
    // Only ever raised here, so a plain move after a change of shape doesn't lose the rebuild.
    // Place lowers it.
    collider.link_.reshaped |= reshaped;
    // Taken out at once and not in the next Sync, because the placed object holds a bare pointer
    // to the collider.
    if (!collider.IsLive()) return Unplace(collider);
    if (!std::exchange(collider.link_.queued, true)) stale_.push_back(collider);
  }

  void Relink(Body& body) {
    if (Simulated3D* old = std::exchange(body.link_.simulated, nullptr)) {
      Dismantle(*old);
      // Goes through a copy, because Withdraw erases each part from the list itself.
      for (Placed3D* part : std::vector(old->parts)) {
        Withdraw(*part);
        Notify(*part->owner, true);
      }
      simulated_.remove_if([old](const Simulated3D& one) { return &one == old; });
    }
    if (body.IsLive() && !body.kinematic_) (body.link_.simulated = &simulated_.emplace_back())->owner = &body;
    // The body's coming or going can change the carrier of any collider below it, so all of them
    // are queued to be built anew.
    for (Collider3D* collider : body.Owner().AllBelow<Collider3D>()) Notify(*collider, true);
  }

  // The body as it is now, or none while it is kinematic or off.
  btRigidBody* RigidOf(Body& body) {
    Sync();
    return body.link_.simulated ? &Prepare(*body.link_.simulated) : nullptr;
  }

  void Step() {
    Sync();
    if (placed_.empty() && simulated_.empty()) return;
    for (Simulated3D& simulated : simulated_) Push(simulated);
    if (!simulated_.empty()) {
      // With 0 substeps Bullet advances by exactly the time given, in one go, and keeps no
      // remainder.
      world_.stepSimulation(kFixedStep, 0);
      // Before Pull, while the bodies still hold their velocities from before the step; afterwards
      // the speed of impact would be gone.
      ReportManifolds(false);
      for (Simulated3D& simulated : simulated_) Pull(simulated);
      // Takes the colliders along with the bodies that Pull has moved, so that triggers are tested
      // where things are now.
      Sync();
    }
    broadphase_.calculateOverlappingPairs(&dispatcher_);
    dispatcher_.dispatchAllCollisionPairs(broadphase_.getOverlappingPairCache(), world_.getDispatchInfo(),
                                          &dispatcher_);
    ReportManifolds(true);
    for (Placed3D& placed : placed_)
      if (placed.owner->fast) Sweep(placed);
  }

  std::vector<RayHit> Raycast(Vec3 from, Vec3 to, LayerMask layers) {
    Sync();
    OnLayers<btCollisionWorld::AllHitsRayResultCallback> found(ToBullet(from), ToBullet(to));
    found.layers = layers;
    // A ray of no length has no direction for Bullet to work with, so it finds nothing.
    if (from != to) world_.rayTest(ToBullet(from), ToBullet(to), found);
    std::vector<RayHit> hits;
    for (int index = 0; index < found.m_collisionObjects.size(); ++index) {
      hits.push_back({PlacedOf(found.m_collisionObjects[index])->owner, FromBullet(found.m_hitPointWorld[index]),
                      FromBullet(found.m_hitNormalWorld[index]),
                      found.m_hitFractions[index] * glm::distance(from, to)});
    }
    std::stable_sort(hits.begin(), hits.end(),
                     [](const RayHit& a, const RayHit& b) { return a.distance < b.distance; });
    return hits;
  }

  std::vector<Collider3D*> Overlap(const Solid& solid, const btTransform& pose, LayerMask layers) {
    struct Query : OnLayers<btCollisionWorld::ContactResultCallback> {
      btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* one, int, int,
                               const btCollisionObjectWrapper* other, int, int) override {
        Placed3D* placed = PlacedOf(one->getCollisionObject());
        // The collider may be on either side; the probe is the one without a Placed3D.
        Collider3D* collider = (placed ? placed : PlacedOf(other->getCollisionObject()))->owner;
        // Bullet also gives points that are merely near, and several for one collider.
        if (point.getDistance() <= 0 && !Contains(found, collider)) found.push_back(collider);
        return 0;
      }
      std::vector<Collider3D*> found;
    } query;
    Sync();
    auto shape = NewShape(solid, Vec3(1));
    btCollisionObject probe;
    probe.setCollisionShape(shape.get());
    probe.setWorldTransform(pose);
    query.layers = layers;
    world_.contactTest(&probe, query);
    return query.found;
  }

 private:
  // The rigid body points to the shapes of its parts, so this has to happen before any of them is
  // replaced or freed. It must leave the world before it is deleted.
  void Dismantle(Simulated3D& simulated) {
    if (simulated.rigid) world_.removeRigidBody(simulated.rigid.get());
    simulated.rigid.reset();
  }

  void Withdraw(Placed3D& placed) {
    if (Simulated3D* carrier = std::exchange(placed.carrier, nullptr)) {
      Dismantle(*carrier);
      std::erase(carrier->parts, &placed);
    }
    if (placed.object.getBroadphaseHandle()) world_.removeCollisionObject(&placed.object);
  }

  void Unplace(Collider3D& collider) {
    Placed3D* placed = std::exchange(collider.link_.placed, nullptr);
    if (!placed) return;
    Withdraw(*placed);
    placed_.erase(placed->self);
  }

  void Sync() {
    // The queue is emptied before the work starts, so what is queued meanwhile waits for the next
    // Sync. A collider destroyed since then shows as an empty Ref.
    for (const Ref<Collider3D>& collider : std::exchange(stale_, {})) {
      if (!collider) continue;
      collider->link_.queued = false;
      if (collider->IsLive()) Place(*collider);
    }
  }

  void Place(Collider3D& collider) {
    const Object& object = collider.Owner();
    if (!collider.link_.placed) {
      collider.link_.placed = &placed_.emplace_back();
      collider.link_.placed->owner = &collider;
      collider.link_.placed->self = std::prev(placed_.end());
    }
    Placed3D& placed = *collider.link_.placed;
    placed.object.setWorldTransform(Pose(object.ToWorld(collider.centre), object.Rotation()));
    // Without a dynamic body in the world there can be no carrier, so the search up the tree can
    // be spared.
    Body* body = simulated_.empty() && placed.bodyObject == &object ? nullptr : object.FirstAbove<Body>();
    Simulated3D* carrier = body && !collider.isTrigger ? body->link_.simulated : nullptr;
    bool same = placed.object.getBroadphaseHandle() && placed.carrier == carrier &&
                placed.layer == object.Layer() && glm::distance(placed.scale, object.WorldScale()) < 1e-3f;
    // The exchange stands first so that the flag is cleared in either case. A mere move only needs
    // the new box.
    if (std::exchange(collider.link_.reshaped, false) || !same) Build(placed, carrier);
    else world_.updateSingleAabb(&placed.object);
  }

  void Build(Placed3D& placed, Simulated3D* carrier) {
    const Collider3D& collider = *placed.owner;
    // Both the placed object and the carrier's rigid body still point to the old shape, so they
    // leave the world before it is replaced.
    Withdraw(placed);
    placed.scale = collider.Owner().WorldScale();
    placed.layer = collider.Owner().Layer();
    placed.bodyObject = &collider.BodyObject();
    placed.shape = NewShape(collider.GetSolid(), placed.scale);
    if (!placed.lastStep) placed.lastStep = placed.object.getWorldTransform().getOrigin();
    if ((placed.carrier = carrier)) {
      // The carrier is built again with the new part when it is next prepared.
      Dismantle(*carrier);
      carrier->parts.push_back(&placed);
    }
    placed.object.setCollisionShape(placed.shape.get());
    placed.object.setUserPointer(&placed);
    placed.object.setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT |
                                    (collider.isTrigger ? btCollisionObject::CF_NO_CONTACT_RESPONSE : 0));
    SetSurface(placed.object, collider);
    world_.addCollisionObject(&placed.object);
  }

  // Bullet multiplies the two sides' values; with a bounce of 1 on still things, the body's own decides.
  static void SetSurface(btCollisionObject& object, const Collider& collider) {
    // The product of two roots is the root of the product: 0.4 against 0.9 gives 0.6.
    object.setFriction(std::sqrt(collider.friction));
    object.setRestitution(btRigidBody::upcast(&object) ? collider.bounce : 1);
    // Bullet neither moves a sleeping body nor tests two sleeping objects against each other, so
    // nothing may fall asleep.
    object.forceActivationState(DISABLE_DEACTIVATION);
  }

  // Also sets the offset, which the caller needs to place the body. Bullet takes the origin of a
  // shape as its centre of mass, so the shape is built around that point.
  static btCollisionShape* ShapeOf(Simulated3D& simulated) {
    btTransform pose = PoseOf(simulated.owner->Owner());
    simulated.offset.setIdentity();
    // Never touched by anything; it only gives the body an inertia, 0.1 for a mass of 1.
    if (simulated.parts.empty()) return (simulated.compound = std::make_unique<btSphereShape>(0.5f)).get();
    if (simulated.parts.size() == 1) {
      simulated.offset = pose.inverseTimes(simulated.parts[0]->object.getWorldTransform());
      return simulated.parts[0]->shape.get();
    }
    // Each part counts the same, whatever its size. Parts at x = 0 and x = 2 put the centre at 1
    // and the children at -1 and 1.
    for (Placed3D* part : simulated.parts)
      simulated.offset.getOrigin() +=
          pose.invXform(part->object.getWorldTransform().getOrigin()) / float(simulated.parts.size());
    auto compound = std::make_unique<btCompoundShape>(false);
    for (Placed3D* part : simulated.parts)
      compound->addChildShape((pose * simulated.offset).inverseTimes(part->object.getWorldTransform()),
                              part->shape.get());
    return (simulated.compound = std::move(compound)).get();
  }

  void Assemble(Simulated3D& simulated) {
    // The mass of 1 only makes the body dynamic; Prepare sets the real mass and inertia.
    simulated.rigid = std::make_unique<btRigidBody>(1, nullptr, ShapeOf(simulated));
    btRigidBody& rigid = *simulated.rigid;
    rigid.setUserPointer(&simulated);
    rigid.setWorldTransform(PoseOf(simulated.owner->Owner()) * simulated.offset);
    rigid.forceActivationState(DISABLE_DEACTIVATION);
    // The first part's friction and bounce stand for the whole body.
    if (simulated.parts.empty()) rigid.setCollisionFlags(btCollisionObject::CF_NO_CONTACT_RESPONSE);
    else SetSurface(rigid, *simulated.parts[0]->owner);
    if (simulated.parts.size() == 1 && simulated.parts[0]->owner->fast) {
      Vec3 size = simulated.parts[0]->owner->WorldBounds().Size();
      // Bullet sweeps a sphere once the body moves further than this in a step. Bounds of 0.2 by 1
      // by 1 give a threshold of 0.1 and a sphere of radius 0.08, which fits inside.
      rigid.setCcdMotionThreshold(std::min({size.x, size.y, size.z}) / 2);
      rigid.setCcdSweptSphereRadius(rigid.getCcdMotionThreshold() * 0.8f);
    }
    world_.addRigidBody(&rigid);
  }

  // Mass and pose are read again each time, since both can change between steps. The pose is set
  // after the mass because that also renews the inertia in world space, which callers read.
  btRigidBody& Prepare(Simulated3D& simulated) {
    if (!simulated.rigid) Assemble(simulated);
    btRigidBody& rigid = *simulated.rigid;
    btVector3 inertia;
    rigid.getCollisionShape()->calculateLocalInertia(simulated.owner->mass, inertia);
    rigid.setMassProps(simulated.owner->mass, inertia);
    rigid.setCenterOfMassTransform(PoseOf(simulated.owner->Owner()) * simulated.offset);
    return rigid;
  }

  void Push(Simulated3D& simulated) {
    Body& own = *simulated.owner;
    btRigidBody& rigid = Prepare(simulated);
    // Taking the force out as it is read makes it act for one step only.
    Vec3 pull = kGravity * own.gravityScale + std::exchange(own.link_.force, {}) / own.mass;
    Vec3 twist = FromBullet(rigid.getInvInertiaTensorWorld() * ToBullet(std::exchange(own.link_.torque, {})));
    Vec3 turn = (own.angularVelocity + twist * kFixedStep) * own.freeToTurn / (1 + own.angularDrag * kFixedStep);
    rigid.setLinearFactor(ToBullet(own.freeToMove));
    rigid.setAngularFactor(ToBullet(own.freeToTurn));
    // Dividing by the drag slows a body without ever turning it round: drag * step = 1 halves the
    // velocity. The result goes only to Bullet; the body's own field keeps the old value until
    // Pull.
    rigid.setLinearVelocity(
        ToBullet((own.velocity + pull * kFixedStep) * own.freeToMove / (1 + own.drag * kFixedStep)));
    rigid.setAngularVelocity(ToBullet(MoveTowards(Vec3(0), turn, own.fastestTurn)));
  }

  static void Pull(Simulated3D& simulated) {
    Body& own = *simulated.owner;
    // Undoes the offset that Prepare applied, to get from the centre of mass back to the object.
    btTransform pose = simulated.rigid->getWorldTransform() * simulated.offset.inverse();
    btQuaternion turn = pose.getRotation();
    own.velocity = FromBullet(simulated.rigid->getLinearVelocity());
    own.angularVelocity = FromBullet(simulated.rigid->getAngularVelocity());
    Guard([&] {
      own.Owner().SetPosition(FromBullet(pose.getOrigin()));
      own.Owner().SetRotation({turn.w(), turn.x(), turn.y(), turn.z()});
    });
  }

  // Zero for triggers too, even on a moving body, as they have no carrier.
  static Vec3 VelocityOf(const Placed3D& placed) {
    return placed.carrier ? placed.carrier->owner->velocity : Vec3(0);
  }

  void ReportManifolds(bool triggers) {
    for (int index = 0; index < dispatcher_.getNumManifolds(); ++index) {
      const btPersistentManifold& manifold = *dispatcher_.getManifoldByIndexInternal(index);
      if ((PlacedOf(manifold.getBody0()) && PlacedOf(manifold.getBody1())) != triggers) continue;
      for (int at = 0; at < manifold.getNumContacts(); ++at) {
        const btManifoldPoint& point = manifold.getContactPoint(at);
        // Resting bodies may hover a little or have just been pushed apart, so a small gap or an
        // impulse counts for solid ones. Triggers have to overlap.
        if (point.getDistance() > (triggers ? 0 : kTouching) && point.getAppliedImpulse() <= 0) continue;
        Placed3D &one = PartOf(manifold.getBody0(), point.m_index0),
                 &other = PartOf(manifold.getBody1(), point.m_index1);
        Vec3 normal = FromBullet(point.m_normalWorldOnB);
        // Only the part along the normal counts: falling at 5 on level ground gives 5, sliding
        // over it at 5 gives 0.
        float speed = std::abs(glm::dot(VelocityOf(one) - VelocityOf(other), normal));
        Contacts::Get().Report(*one.owner, *other.owner, FromBullet(point.getPositionWorldOnB()), normal, speed);
        // One point is enough for a manifold, which may hold several for the same touch.
        break;
      }
    }
  }

  // Finds the triggers that a fast collider passed between two steps without overlapping them at
  // either end.
  void Sweep(Placed3D& placed) {
    struct Query : OnLayers<btCollisionWorld::ConvexResultCallback> {
      bool needsCollision(btBroadphaseProxy* proxy) const override {
        // The base test comes first, as it makes sure that there is a Placed3D to look at.
        return OnLayers::needsCollision(proxy) &&
               IsTriggerPair(*mover, *PlacedOf(static_cast<btCollisionObject*>(proxy->m_clientObject)));
      }
      btScalar addSingleResult(btCollisionWorld::LocalConvexResult& hit, bool) override {
        // At fraction 0 the two overlapped at the start already, which is no passing through.
        if (hit.m_hitFraction > 0)
          Contacts::Get().Report(*mover->owner, *PlacedOf(hit.m_hitCollisionObject)->owner);
        // Keeps the full length of the sweep open, so every trigger on the way is reported and not
        // just the nearest.
        return 1;
      }
      Placed3D* mover = nullptr;
    } query;
    // The start is renewed even when no sweep follows. Only the movement is swept, with the
    // present rotation throughout.
    btTransform now = placed.object.getWorldTransform(),
                before(now.getBasis(), *std::exchange(placed.lastStep, now.getOrigin()));
    float travel = now.getOrigin().distance(before.getOrigin());
    query.mover = &placed;
    // A jump longer than the limit is not swept, so the triggers between its ends are not
    // reported.
    if (travel > kTouching && travel <= kLongestSweep)
      world_.convexSweepTest(placed.shape.get(), before, now, query);
  }

  // Bullet's own pools would take 20 MiB.
  static btDefaultCollisionConstructionInfo SmallPools() {
    btDefaultCollisionConstructionInfo pools;
    // Counted in entries; when a pool is full, Bullet takes further ones from the heap.
    pools.m_defaultMaxPersistentManifoldPoolSize = pools.m_defaultMaxCollisionAlgorithmPoolSize = 256;
    return pools;
  }

  // Lists, because Bullet and the components keep pointers to the entries. Both are declared
  // before the world, which is therefore destroyed first and can still reach its objects while it
  // lets go of them.
  std::list<Placed3D> placed_;
  std::list<Simulated3D> simulated_;
  std::vector<Ref<Collider3D>> stale_;
  PairFilter filter_;
  btDefaultCollisionConfiguration configuration_{SmallPools()};
  btCollisionDispatcher dispatcher_{&configuration_};
  btDbvtBroadphase broadphase_;
  btSequentialImpulseConstraintSolver solver_;
  Dynamics world_{&dispatcher_, &broadphase_, &solver_, &configuration_};
};

namespace {

PerRun<World3D> world;

// A body that is kinematic or off has no rigid body, so its object's position stands in.
Vec3 CentreOfMass(Body& body) {
  btRigidBody* rigid = world->RigidOf(body);
  return rigid ? FromBullet(rigid->getCenterOfMassPosition()) : body.Owner().Position();
}

}  // namespace

void Body::Relink() { world->Relink(*this); }

void Body::SetKinematic(bool kinematic) {
  if (kinematic) velocity = angularVelocity = link_.force = link_.torque = {};
  // Relink reads kinematic_, so the exchange goes first. A body that is off is linked when it is
  // enabled.
  if (std::exchange(kinematic_, kinematic) != kinematic && IsLive()) Relink();
}

void Body::AddImpulse(Vec3 impulse) {
  if (!kinematic_) velocity += impulse / mass;
}

void Body::AddImpulseAt(Vec3 impulse, Vec3 worldPoint) {
  AddImpulse(impulse);
  // The lever is measured from the centre of mass: 1 along x with an impulse of 2 along y turns
  // with 2 about z, and an impulse through the centre doesn't turn at all.
  AddTurningImpulse(glm::cross(worldPoint - CentreOfMass(*this), impulse));
}

void Body::AddTurningImpulse(Vec3 impulse) {
  if (btRigidBody* rigid = world->RigidOf(*this))
    angularVelocity += FromBullet(rigid->getInvInertiaTensorWorld() * ToBullet(impulse));
}

void Body::AddForce(Vec3 force) {
  if (!kinematic_) link_.force += force;
}

void Body::AddForceAt(Vec3 force, Vec3 worldPoint) {
  AddForce(force);
  AddTorque(glm::cross(worldPoint - CentreOfMass(*this), force));
}

void Body::AddTorque(Vec3 torque) {
  if (!kinematic_) link_.torque += torque;
}

// It pushes at the near side of the body, which sets that turning.
void Body::AddExplosionForce(float force, Vec3 centre, float radius) {
  // The nearest point of the first collider's bounds sets the strength: 1 away with a radius of 4
  // leaves 3/4 of the force. A centre inside the bounds gives all of it.
  Vec3 middle = CentreOfMass(*this), near = middle;
  if (auto* collider = Owner().FirstBelow<Collider3D>())
    near = glm::clamp(centre, collider->WorldBounds().min, collider->WorldBounds().max);
  AddForceAt(Normalized(middle - centre) * force * (1 - InverseLerp(0, radius, glm::distance(near, centre))), near);
}

Object& Collider3D::BodyObject() const {
  Body* body = Owner().FirstAbove<Body>();
  return body ? body->Owner() : Owner();
}

// Worked out from the component itself and not from Bullet, so it needs no Sync. It is the box
// around the turned box, so it grows as the object turns.
Bounds Collider3D::WorldBounds() const {
  Vec3 half = GetSolid().size / 2.f;
  return Bounds{centre - half, centre + half}.Transformed(Owner().Matrix());
}

void Collider3D::Notify(bool reshaped) { world->Notify(*this, reshaped); }

HullCollider::HullCollider(const Mesh& mesh)
    : points_(std::make_shared<std::vector<Vec3>>()), size_(mesh.GetBounds().Size()) {
  centre = mesh.GetBounds().Centre();
  // Points are kept relative to the centre, where Place puts the shape. Meshes often repeat a
  // corner for each face, so a cube's 24 vertices shrink to 8 points; each is compared with all
  // those kept so far.
  for (const Mesh::Vertex& vertex : mesh.vertices)
    if (!Contains(*points_, vertex.position - centre)) points_->push_back(vertex.position - centre);
}

std::vector<RayHit> RaycastAll(Vec3 origin, Vec3 direction, float length, LayerMask layers) {
  // The cap also lets an infinite length through, which would otherwise give NaN on an axis where
  // the direction is 0.
  return world->Raycast(origin, origin + Normalized(direction) * std::min(length, 2000.f), layers);
}

RayHit Raycast(Vec3 origin, Vec3 direction, float length, LayerMask layers) {
  std::vector<RayHit> hits = RaycastAll(origin, direction, length, layers);
  return hits.empty() ? RayHit{} : hits.front();
}

std::vector<Collider3D*> OverlapSphere(Vec3 centre, float radius, LayerMask layers) {
  return world->Overlap({Solid::Kind::Sphere, Vec3(2 * radius)}, Pose(centre, kNoTurn), layers);
}

std::vector<Collider3D*> OverlapBox(Vec3 centre, Vec3 size, Quat rotation, LayerMask layers) {
  return world->Overlap({Solid::Kind::Box, size}, Pose(centre, rotation), layers);
}

void StepPhysics3D() { world->Step(); }

}  // namespace tapyard
