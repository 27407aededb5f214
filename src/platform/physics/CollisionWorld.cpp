#include "platform/physics/CollisionWorld.h"

#include <btBulletCollisionCommon.h>

#include <BulletCollision/BroadphaseCollision/btOverlappingPairCache.h>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <span>
#include <unordered_map>

#include "platform/core/Matrix3.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleSweep.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/Collider.h"
#include "platform/physics/GroundGrid.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/reflect/ClassInfo.h"

namespace sp {

// The role of a shape in the world, as Bullet filter groups: each query names the roles it sees.
enum Role : int {
  kLevelSolid = 1,   // a solid that stays where it is: walls, crates, buildings
  kMovingSolid = 2,  // a solid on a kinematic rigid body: it moves and blocks
  kBodyShape = 4,    // a character's hit box or a thrown thing: hit by rays, blocks nothing
  kBelowFloor = 8,   // a solid wholly under the floor plane (the ground slab): only rays reach it
  kTrigger = 16,
  kCapsule = 32,  // a character controller's capsule
};
constexpr int kRayRoles = kLevelSolid | kMovingSolid | kBodyShape | kBelowFloor;
constexpr int kColliderRoles = kRayRoles | kTrigger;
constexpr int kBlocksCharacters = kLevelSolid | kMovingSolid | kCapsule;
constexpr int kBlocksBodies = kLevelSolid | kMovingSolid;
// A ray longer than this (metres) is cut: the levels are far smaller, and Bullet's fractions
// lose precision on absurd lengths.
constexpr float kLongestRay = 10000;
// A solid whose top is this close to the floor plane, or lower, lies under the ground.
constexpr float kFloorTolerance = 0.001f;
// Shapes that may join before the broadphase tree is rebalanced.
constexpr int kTidyAfter = 32;
// The leaves a rebalanced broadphase tree pairs up bottom-up, below its top-down splits.
constexpr int kTidyGroup = 8;
// The side (metres) of the cells of the grid that the characters' sweeps look things up in: about
// two bodies across, so a step's sweep looks at a few cells.
constexpr float kSweepCell = 2;

// One shape in the collision world.
struct PhysicsProxy {
  btCollisionObject object;
  std::unique_ptr<btConvexShape> shape;
  Collider* collider = nullptr;               // or
  CharacterController* controller = nullptr;  // the capsule's owner
  const BoxCollider* box = nullptr;           // the collider as what it is
  const SphereCollider* sphere = nullptr;
  int role = 0;
  bool dirty = false;
  // Joined since the last query: its role is decided at the next one, once the code that made
  // it has set its fields (a trigger flag, a kinematic body).
  bool fresh = true;
  // The shape's last dimensions (box half extents, sphere radius, capsule radius and height),
  // so a change of size builds a new shape.
  Vec3 dims{-1, -1, -1};
  std::size_t slot = 0;  // index in Impl::proxies
  GridPlace gridPlace;   // in Impl::blockers, while it blocks characters

  const SceneObject& Owner() const {
    return collider ? collider->Object() : static_cast<const Component*>(controller)->Object();
  }
};

namespace {

btVector3 Bt(const Vec3& v) {
  return {v.x, v.y, v.z};
}

Vec3 FromBt(const btVector3& v) {
  return {static_cast<float>(v.x()), static_cast<float>(v.y()), static_cast<float>(v.z())};
}

btMatrix3x3 Basis(const Vec3& eulerDegrees) {
  const Matrix3 r = Matrix3::FromEuler(eulerDegrees);
  return {r.m[0][0], r.m[0][1], r.m[0][2], r.m[1][0], r.m[1][1],
          r.m[1][2], r.m[2][0], r.m[2][1], r.m[2][2]};
}

PhysicsProxy* ProxyOf(const btCollisionObject* object) {
  return static_cast<PhysicsProxy*>(object->getUserPointer());
}

// Whether a proxy may be reported at all: a collider asked to be destroyed counts as gone at
// once, though it leaves the world only at the end of the frame.
bool Reportable(const PhysicsProxy& p) {
  return p.collider ? p.collider->IsAlive() : p.controller->IsAlive();
}

// Whether a proxy should be skipped by a query made on behalf of `ignore` (a shooter, a mover).
bool Ignored(const PhysicsProxy& p, const SceneObject* ignore, const btCollisionObject* self) {
  if (&p.object == self) return true;
  return ignore && p.Owner().IsInside(*ignore);
}

// The nearest hit of a ray among the proxies of the given roles. Bullet's broadphase finds the
// shapes the ray passes; each is then met exactly (a ray against a box or a sphere needs no
// iterations), and the ray is shortened to the nearest hit so far.
struct RayCallback : btBroadphaseRayCallback {
  RayCallback(const btVector3& from, const btVector3& direction, btScalar length,
              const SceneObject* ignore_)
      : origin(from), dir(direction), ignore(ignore_) {
    for (int i = 0; i < 3; ++i) {
      m_rayDirectionInverse[i] = dir[i] == 0 ? btScalar(BT_LARGE_FLOAT) : 1 / dir[i];
      m_signs[i] = m_rayDirectionInverse[i] < 0;
    }
    m_lambda_max = length;
  }
  bool process(const btBroadphaseProxy* proxy) override {
    if (!(proxy->m_collisionFilterGroup & kRayRoles)) return true;
    const PhysicsProxy& p = *ProxyOf(static_cast<const btCollisionObject*>(proxy->m_clientObject));
    if (!Reportable(p) || Ignored(p, ignore, nullptr)) return true;
    const btTransform& at = p.object.getWorldTransform();
    btScalar t;
    btVector3 n;
    if (!(p.box ? HitBox(at, Bt(p.dims), t, n) : HitSphere(at.getOrigin(), p.dims.x, t, n)))
      return true;
    if (t > m_lambda_max) return true;
    m_lambda_max = t;
    best = &p;
    normal = n;
    return true;
  }
  // The slab test in the box's own frame.
  bool HitBox(const btTransform& at, const btVector3& half, btScalar& t, btVector3& n) const {
    const btMatrix3x3& basis = at.getBasis();
    const btVector3 o = basis.transpose() * (origin - at.getOrigin());
    const btVector3 d = basis.transpose() * dir;
    btScalar enter = 0, leave = m_lambda_max;
    int axis = -1;
    btScalar side = 0;
    for (int i = 0; i < 3; ++i) {
      if (std::abs(d[i]) < btScalar(1e-12)) {
        if (o[i] < -half[i] || o[i] > half[i]) return false;
        continue;
      }
      btScalar t1 = (-half[i] - o[i]) / d[i], t2 = (half[i] - o[i]) / d[i];
      btScalar s = -1;
      if (t1 > t2) std::swap(t1, t2), s = 1;
      if (t1 > enter) enter = t1, axis = i, side = s;
      leave = std::min(leave, t2);
      if (enter > leave) return false;
    }
    t = enter;
    btVector3 local(0, 0, 0);
    if (axis >= 0) local[axis] = side;
    n = axis >= 0 ? basis * local : -dir;  // from inside: it faces the ray
    return true;
  }
  bool HitSphere(const btVector3& center, btScalar r, btScalar& t, btVector3& n) const {
    const btVector3 toCenter = center - origin;
    const btScalar c = toCenter.length2() - r * r;
    if (c <= 0) {  // the ray starts inside
      t = 0;
      n = -dir;
      return true;
    }
    const btScalar b = toCenter.dot(dir);
    if (b <= 0) return false;
    const btScalar disc = b * b - c;
    if (disc < 0) return false;
    t = b - std::sqrt(disc);
    n = (origin + dir * t - center) / r;
    return true;
  }
  btVector3 origin, dir;
  const SceneObject* ignore;
  const PhysicsProxy* best = nullptr;
  btVector3 normal{0, 0, 0};
};

// The nearest blocking hit of a swept shape. Surfaces the motion leaves or runs along do not
// block, so a shape resting against a wall can move away from it.
struct SweepCallback : btCollisionWorld::ClosestConvexResultCallback {
  SweepCallback(const btVector3& from, const btVector3& to, int roles,
                const btCollisionObject* self_, const SceneObject* ignore_)
      : ClosestConvexResultCallback(from, to), motion(to - from), self(self_), ignore(ignore_) {
    m_collisionFilterGroup = -1;
    m_collisionFilterMask = roles;
  }
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    if (!(proxy->m_collisionFilterGroup & m_collisionFilterMask)) return false;
    const PhysicsProxy& p = *ProxyOf(static_cast<btCollisionObject*>(proxy->m_clientObject));
    return Reportable(p) && !Ignored(p, ignore, self);
  }
  btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result,
                           bool normalInWorldSpace) override {
    const btVector3 normal =
        normalInWorldSpace
            ? result.m_hitNormalLocal
            : result.m_hitCollisionObject->getWorldTransform().getBasis() * result.m_hitNormalLocal;
    if (normal.dot(motion) >= -1e-6 * motion.length()) return m_closestHitFraction;
    return ClosestConvexResultCallback::addSingleResult(result, normalInWorldSpace);
  }
  btVector3 motion;
  const btCollisionObject* self;
  const SceneObject* ignore;
};

// Collects the proxies of the given roles that a shape touches or overlaps.
struct TouchCallback : btCollisionWorld::ContactResultCallback {
  TouchCallback(int roles, const btCollisionObject* self_, std::vector<Collider*>& found_)
      : self(self_), found(found_) {
    m_collisionFilterGroup = -1;
    m_collisionFilterMask = roles;
  }
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    if (!(proxy->m_collisionFilterGroup & m_collisionFilterMask)) return false;
    auto* object = static_cast<btCollisionObject*>(proxy->m_clientObject);
    const PhysicsProxy& p = *ProxyOf(object);
    return object != self && p.collider && Reportable(p);
  }
  btScalar addSingleResult(btManifoldPoint&, const btCollisionObjectWrapper* a, int, int,
                           const btCollisionObjectWrapper* b, int, int) override {
    const btCollisionObject* other =
        a->getCollisionObject() == self ? b->getCollisionObject() : a->getCollisionObject();
    Collider* collider = ProxyOf(other)->collider;
    if (std::find(found.begin(), found.end(), collider) == found.end()) found.push_back(collider);
    return 0;
  }
  const btCollisionObject* self;
  std::vector<Collider*>& found;
};

// Sums the pushes that take a capsule out of what it overlaps.
struct PushOutCallback : btCollisionWorld::ContactResultCallback {
  explicit PushOutCallback(const btCollisionObject* self_) : self(self_) {
    m_collisionFilterGroup = -1;
    m_collisionFilterMask = kBlocksCharacters;
  }
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    if (!(proxy->m_collisionFilterGroup & m_collisionFilterMask)) return false;
    auto* object = static_cast<btCollisionObject*>(proxy->m_clientObject);
    return object != self && Reportable(*ProxyOf(object));
  }
  btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* a, int, int,
                           const btCollisionObjectWrapper*, int, int) override {
    const btScalar depth = point.getDistance();
    if (depth >= 0) return 0;
    // The normal points from the second object to the first.
    const btVector3 n =
        a->getCollisionObject() == self ? point.m_normalWorldOnB : -point.m_normalWorldOnB;
    // The deepest push along each direction wins, so two contacts with one wall do not add up.
    const btVector3 want = n * -depth;
    for (int axis = 0; axis < 3; ++axis) {
      if (want[axis] > pushMax[axis]) pushMax[axis] = want[axis];
      if (want[axis] < pushMin[axis]) pushMin[axis] = want[axis];
    }
    touched = true;
    return 0;
  }
  btVector3 Push() const { return pushMax + pushMin; }
  const btCollisionObject* self;
  btVector3 pushMax{0, 0, 0}, pushMin{0, 0, 0};
  bool touched = false;
};

}  // namespace

struct CollisionWorld::Impl {
  // Bullet's parts, made when the first shape joins: a runtime without physics pays nothing.
  std::unique_ptr<btDefaultCollisionConfiguration> configuration;
  std::unique_ptr<btCollisionDispatcher> dispatcher;
  std::unique_ptr<btNullPairCache> pairs;  // nothing here needs Bullet's pair bookkeeping
  std::unique_ptr<btDbvtBroadphase> broadphase;
  std::unique_ptr<btCollisionWorld> world;

  std::vector<std::unique_ptr<PhysicsProxy>> proxies;
  // The shapes of each object, by the object's slot in the handle table (unique while it lives):
  // an object moving looks its shapes and those of its children up on every step it takes.
  std::vector<std::vector<PhysicsProxy*>> byObject;
  std::vector<PhysicsProxy*> dirty;
  std::vector<PhysicsProxy*> triggers;  // few, and tested one by one against the moving bodies
  std::vector<PhysicsProxy*> near;      // what a sweep may meet (kept to spare allocations)
  // What blocks characters (solids and capsules), by where it stands: a character's sweep looks
  // only at its own few cells, where Bullet's tree of every shape grows deeper and wider with
  // the bodies and hit boxes of a crowd.
  GroundGrid<PhysicsProxy> blockers{kSweepCell};
  int joinedSinceTidy = 0;
  // Whether a class of component is a character controller, a rigid body or neither.
  enum class Carries : std::uint8_t { kNothing, kController, kBody };
  // The carried role of each object (by its handle slot) as found in the sync numbered `sync`.
  struct Carrier {
    std::uint64_t sync = 0;
    int role = 0;
  };
  std::vector<Carrier> carriers;
  std::unordered_map<const ClassInfo*, Carries> carriesByClass;
  std::uint64_t syncCount = 0;  // counts the syncs that had shapes to bring up to date

  void EnsureWorld() {
    if (world) return;
    btDefaultCollisionConstructionInfo info;
    // Queries take one or two contact algorithms and manifolds at a time.
    info.m_defaultMaxPersistentManifoldPoolSize = 32;
    info.m_defaultMaxCollisionAlgorithmPoolSize = 32;
    configuration = std::make_unique<btDefaultCollisionConfiguration>(info);
    dispatcher = std::make_unique<btCollisionDispatcher>(configuration.get());
    pairs = std::make_unique<btNullPairCache>();
    broadphase = std::make_unique<btDbvtBroadphase>(pairs.get());
    // Nothing here reads the pairs of overlapping shapes: a moved shape does not look for them.
    broadphase->m_deferedcollide = true;
    world =
        std::make_unique<btCollisionWorld>(dispatcher.get(), broadphase.get(), configuration.get());
  }

  // --- shapes and poses ---

  // Whether a component is a character controller or a rigid body, by its class-table entry:
  // a class stands for all its components (one without an entry of its own has its base's), so
  // each class is looked at once.
  Carries CarriesOf(const Component& component) {
    auto [at, added] = carriesByClass.try_emplace(&component.GetClass(), Carries::kNothing);
    if (added) {
      if (dynamic_cast<const CharacterController*>(&component))
        at->second = Carries::kController;
      else if (dynamic_cast<const Rigidbody*>(&component))
        at->second = Carries::kBody;
    }
    return at->second;
  }

  // The role of a collider from what it is and what carries it.
  int RoleOf(const Collider& collider, float top) {
    if (collider.isTrigger) return kTrigger;
    const int carried = CarriedRole(collider.Object());
    if (carried != kNotCarried) return carried;
    return top <= kFloorTolerance ? kBelowFloor : kLevelSolid;
  }

  // What the nearest character controller or rigid body on this object or above it makes of
  // the colliders below it, or kNotCarried. A level's solids share their few ancestors, so the
  // answer for each object is kept for the rest of the sync that asked.
  static constexpr int kNotCarried = 0;
  int CarriedRole(const SceneObject& object) {
    const std::size_t index = object.Id().index;
    if (index < carriers.size() && carriers[index].sync == syncCount) return carriers[index].role;
    int role = kNotCarried;
    const Rigidbody* body = nullptr;
    for (const auto& component : object.Components()) {
      if (!component->IsAlive()) continue;
      const Carries carries = CarriesOf(*component);
      if (carries == Carries::kController) {
        role = kBodyShape;
        break;
      }
      if (carries == Carries::kBody && !body) body = static_cast<const Rigidbody*>(component.get());
    }
    if (role == kNotCarried) {
      if (body)
        role = body->isKinematic ? kMovingSolid : kBodyShape;
      else if (const SceneObject* parent = object.Parent())
        role = CarriedRole(*parent);
    }
    if (index >= carriers.size()) carriers.resize(index + 1);
    carriers[index] = {syncCount, role};
    return role;
  }

  // Brings a proxy's shape and pose up to date with its component. Returns the shape's top
  // (highest world y), for the role of a level solid.
  static float Pose(PhysicsProxy& p) {
    btTransform transform;
    transform.setIdentity();
    Vec3 dims;
    float top = 0;
    if (p.controller) {
      const SceneObject& o = static_cast<const Component*>(p.controller)->Object();
      const float radius = std::max(p.controller->radius, 0.01f);
      const float height = std::max(p.controller->height, 2 * radius);
      dims = {radius, height, 0};
      if (dims != p.dims) p.shape = std::make_unique<btCapsuleShape>(radius, height - 2 * radius);
      const Vec3 feet = o.Position();
      transform.setOrigin(Bt(feet + Vec3(0, height / 2, 0)));
      top = feet.y + height;
    } else if (const BoxCollider* box = p.box) {
      dims = box->WorldHalfExtents();
      const Vec3 half{std::max(dims.x, 0.001f), std::max(dims.y, 0.001f), std::max(dims.z, 0.001f)};
      if (dims != p.dims) p.shape = std::make_unique<btBoxShape>(Bt(half));
      const Vec3 angles = box->Object().EulerAngles();
      transform.setBasis(Basis(angles));
      transform.setOrigin(Bt(box->WorldCenter()));
      // The highest corner.
      const Matrix3 r = Matrix3::FromEuler(angles);
      top = box->WorldCenter().y + std::abs(r.m[1][0]) * dims.x + std::abs(r.m[1][1]) * dims.y +
            std::abs(r.m[1][2]) * dims.z;
    } else if (const SphereCollider* sphere = p.sphere) {
      const float radius = std::max(sphere->WorldRadius(), 0.001f);
      dims = {radius, 0, 0};
      if (dims != p.dims) p.shape = std::make_unique<btSphereShape>(radius);
      transform.setOrigin(Bt(sphere->WorldCenter()));
      top = sphere->WorldCenter().y + radius;
    }
    if (dims != p.dims) {
      p.dims = dims;
      p.object.setCollisionShape(p.shape.get());
    }
    p.object.setWorldTransform(transform);
    return top;
  }

  void Insert(std::unique_ptr<PhysicsProxy> owned) {
    EnsureWorld();
    PhysicsProxy& p = *owned;
    p.object.setUserPointer(&p);
    Pose(p);
    p.role = p.controller ? kCapsule : kLevelSolid;
    world->addCollisionObject(&p.object, p.role, -1);
    p.slot = proxies.size();
    const std::size_t index = p.Owner().Id().index;
    if (index >= byObject.size()) byObject.resize(index + 1);
    byObject[index].push_back(&p);
    proxies.push_back(std::move(owned));
    MarkDirty(p);
    ++joinedSinceTidy;
  }

  void Erase(PhysicsProxy* p) {
    if (!p) return;
    blockers.Remove(*p);
    world->removeCollisionObject(&p->object);
    std::erase(dirty, p);
    std::erase(triggers, p);
    std::erase(byObject[p->Owner().Id().index], p);
    const std::size_t slot = p->slot;
    if (slot + 1 != proxies.size()) {
      proxies[slot] = std::move(proxies.back());
      proxies[slot]->slot = slot;
    }
    proxies.pop_back();
  }

  std::span<PhysicsProxy* const> ShapesOf(const SceneObject& object) const {
    const std::size_t index = object.Id().index;
    if (index >= byObject.size()) return {};
    return byObject[index];
  }

  void MarkDirty(PhysicsProxy& p) {
    if (p.dirty) return;
    p.dirty = true;
    dirty.push_back(&p);
  }

  void MarkTree(const SceneObject& object) {
    for (PhysicsProxy* p : ShapesOf(object)) MarkDirty(*p);
    for (const SceneObject* child : object.Children()) MarkTree(*child);
  }

  // Brings every moved shape up to date; queries call this first.
  void Sync() {
    // After a level's worth of shapes joined, the broadphase tree is rebuilt balanced.
    if (joinedSinceTidy > kTidyAfter) {
      joinedSinceTidy = 0;
      // Split top-down all the way to small groups: the library's default pairs up to 128 leaves
      // bottom-up, a search over every pair at each step, which costs millions of instructions
      // for one level's shapes.
      for (btDbvt& set : broadphase->m_sets) set.optimizeTopDown(kTidyGroup);
    }
    if (dirty.empty()) return;
    ++syncCount;
    for (PhysicsProxy* p : dirty) {
      p->dirty = false;
      const float top = Pose(*p);
      if (p->fresh && p->collider) {
        SetRole(*p, RoleOf(*p->collider, top));
      } else if (p->role == kLevelSolid || p->role == kBelowFloor) {
        const int role = top <= kFloorTolerance ? kBelowFloor : kLevelSolid;
        if (role != p->role) SetRole(*p, role);
      }
      p->fresh = false;
      world->updateSingleAabb(&p->object);
      List(*p);
    }
    dirty.clear();
  }

  // Keeps the proxy's place in the grid of what blocks characters up to date with its role and
  // its box in the broadphase.
  void List(PhysicsProxy& p) {
    if (!(p.role & kBlocksCharacters)) {
      blockers.Remove(p);
      return;
    }
    const btBroadphaseProxy* box = p.object.getBroadphaseHandle();
    blockers.Place(p, FromBt(box->m_aabbMin), FromBt(box->m_aabbMax));
  }

  void SetRole(PhysicsProxy& p, int role) {
    if (role == p.role) return;
    if (p.role == kTrigger) std::erase(triggers, &p);
    if (role == kTrigger) triggers.push_back(&p);
    p.role = role;
    p.object.getBroadphaseHandle()->m_collisionFilterGroup = role;
  }

  // Sweeps a character's capsule. What stands upright (the capsules of the other characters,
  // boxes turned only about the vertical, spheres) is met in closed form; anything else (a tilted
  // roof or ramp) by the library's general sweep.
  std::optional<SweepHit> SweepUpright(PhysicsProxy& p, const Vec3& feet, const Vec3& motion,
                                       const SceneObject* ignore) {
    if (motion == Vec3{}) return std::nullopt;
    const float radius = p.dims.x, halfStraight = std::max(p.dims.y / 2 - radius, 0.0f);
    const Vec3 center = feet + Vec3(0, p.dims.y / 2, 0);
    const Vec3 end = center + motion;
    const Vec3 reach{radius, halfStraight + radius, radius};
    const Vec3 low{std::min(center.x, end.x), std::min(center.y, end.y), std::min(center.z, end.z)};
    const Vec3 high{std::max(center.x, end.x), std::max(center.y, end.y),
                    std::max(center.z, end.z)};
    near.clear();
    const Vec3 reachLow = low - reach, reachHigh = high + reach;
    blockers.Query(reachLow, reachHigh, [&](PhysicsProxy& other) {
      const btBroadphaseProxy* box = other.object.getBroadphaseHandle();
      if ((box->m_collisionFilterGroup & kBlocksCharacters) &&
          TestAabbAgainstAabb2(Bt(reachLow), Bt(reachHigh), box->m_aabbMin, box->m_aabbMax) &&
          Reportable(other) && !Ignored(other, ignore, &p.object))
        near.push_back(&other);
    });

    btTransform from, to;
    from.setIdentity();
    from.setOrigin(Bt(center));
    to = from;
    to.setOrigin(Bt(end));
    SweepCallback general(from.getOrigin(), to.getOrigin(), kBlocksCharacters, &p.object, ignore);
    const float leaving = -1e-6f * motion.Length();
    std::optional<SweepHit> best;
    for (PhysicsProxy* other : near) {
      const btTransform& at = other->object.getWorldTransform();
      const btMatrix3x3& basis = at.getBasis();
      const bool upright = !other->box || std::abs(basis[1][1]) > 1 - 1e-6f;
      if (!upright) {
        btCollisionWorld::objectQuerySingle(static_cast<const btConvexShape*>(p.shape.get()), from,
                                            to, &other->object, other->object.getCollisionShape(),
                                            at, general,
                                            world->getDispatchInfo().m_allowedCcdPenetration);
        continue;
      }
      RestingShape shape;
      if (other->controller) {
        shape.radius = other->dims.x;
        shape.half = {0, std::max(other->dims.y / 2 - other->dims.x, 0.0f), 0};
      } else if (other->sphere) {
        shape.radius = other->dims.x;
      } else {
        // The library's box is its half extents with the edges rounded by its margin; the same
        // box here, so a character turns a corner the same way whichever sweep met it.
        const float margin = static_cast<float>(other->shape->getMargin());
        shape.radius = margin;
        shape.half = {std::max(other->dims.x, 0.001f) - margin,
                      std::max(other->dims.y, 0.001f) - margin,
                      std::max(other->dims.z, 0.001f) - margin};
      }
      const btVector3 origin = at.getOrigin();
      const auto touch = CapsuleSweep(FromBt((Bt(center) - origin) * basis), halfStraight, radius,
                                      FromBt(Bt(motion) * basis), shape);
      if (!touch || (best && touch->fraction >= best->fraction)) continue;
      const Vec3 normal = FromBt(basis * Bt(touch->normal));
      if (normal.Dot(motion) >= leaving) continue;  // moving away from it or along it
      best = SweepHit{touch->fraction, FromBt(origin + basis * Bt(touch->point)), normal};
    }
    if (general.hasHit() && (!best || general.m_closestHitFraction < best->fraction))
      best =
          SweepHit{static_cast<float>(general.m_closestHitFraction),
                   FromBt(general.m_hitPointWorld), FromBt(general.m_hitNormalWorld).Normalized()};
    return best;
  }

  std::optional<SweepHit> Sweep(const PhysicsProxy& p, const btTransform& from, const Vec3& motion,
                                int roles, const SceneObject* ignore) {
    if (motion == Vec3{}) return std::nullopt;
    btTransform to = from;
    to.setOrigin(from.getOrigin() + Bt(motion));
    SweepCallback callback(from.getOrigin(), to.getOrigin(), roles, &p.object, ignore);
    world->convexSweepTest(p.shape.get(), from, to, callback);
    if (!callback.hasHit()) return std::nullopt;
    return SweepHit{static_cast<float>(callback.m_closestHitFraction),
                    FromBt(callback.m_hitPointWorld),
                    FromBt(callback.m_hitNormalWorld).Normalized()};
  }
};

CollisionWorld::CollisionWorld() : impl_(std::make_unique<Impl>()) {}

CollisionWorld::~CollisionWorld() {
  // The proxies go before the world that still lists them.
  if (impl_->world)
    for (auto& p : impl_->proxies) impl_->world->removeCollisionObject(&p->object);
  impl_->proxies.clear();
}

void CollisionWorld::Add(Collider& collider) {
  if (collider.proxy_) return;
  auto p = std::make_unique<PhysicsProxy>();
  p->collider = &collider;
  p->box = dynamic_cast<const BoxCollider*>(&collider);
  p->sphere = dynamic_cast<const SphereCollider*>(&collider);
  collider.proxy_ = p.get();
  impl_->Insert(std::move(p));
}

void CollisionWorld::Remove(Collider& collider) {
  impl_->Erase(collider.proxy_);
  collider.proxy_ = nullptr;
}

void CollisionWorld::Add(CharacterController& controller) {
  if (controller.proxy_) return;
  auto p = std::make_unique<PhysicsProxy>();
  p->controller = &controller;
  controller.proxy_ = p.get();
  impl_->Insert(std::move(p));
}

void CollisionWorld::Remove(CharacterController& controller) {
  impl_->Erase(controller.proxy_);
  controller.proxy_ = nullptr;
}

void CollisionWorld::Reclassify(const SceneObject& object) {
  if (!impl_->world) return;
  for (auto& owned : impl_->proxies) {
    PhysicsProxy& p = *owned;
    if (!p.collider || !p.Owner().IsInside(object)) continue;
    p.fresh = true;
    impl_->MarkDirty(p);
  }
}

void CollisionWorld::Moved(const SceneObject& object) {
  if (impl_->proxies.empty()) return;
  impl_->MarkTree(object);
}

void CollisionWorld::Refresh(const Component& shape) {
  PhysicsProxy* p = nullptr;
  if (auto* collider = dynamic_cast<const Collider*>(&shape))
    p = collider->proxy_;
  else if (auto* controller = dynamic_cast<const CharacterController*>(&shape))
    p = controller->proxy_;
  if (p) impl_->MarkDirty(*p);
}

std::optional<RaycastHit> CollisionWorld::Raycast(const Vec3& origin, const Vec3& direction,
                                                  float maxDistance, const SceneObject* ignore) {
  const Vec3 dir = direction.Normalized();
  if (!impl_->world || dir == Vec3{} || !(maxDistance >= 0)) return std::nullopt;
  impl_->Sync();
  const float length = std::min(maxDistance, kLongestRay);
  const btVector3 from = Bt(origin);
  RayCallback callback(from, Bt(dir), length, ignore);
  impl_->broadphase->rayTest(from, Bt(origin + dir * length), callback);
  if (!callback.best) return std::nullopt;
  RaycastHit hit;
  hit.collider = callback.best->collider;
  hit.distance = static_cast<float>(callback.m_lambda_max);
  hit.point = origin + dir * hit.distance;
  hit.normal = FromBt(callback.normal);
  return hit;
}

void CollisionWorld::OverlapSphere(const Vec3& center, float radius,
                                   std::vector<Collider*>& found) {
  found.clear();
  if (!impl_->world || !(radius >= 0)) return;
  impl_->Sync();
  btSphereShape shape(std::max(radius, 0.001f));
  btCollisionObject probe;
  probe.setCollisionShape(&shape);
  btTransform at;
  at.setIdentity();
  at.setOrigin(Bt(center));
  probe.setWorldTransform(at);
  TouchCallback callback(kColliderRoles, &probe, found);
  impl_->world->contactTest(&probe, callback);
  std::sort(found.begin(), found.end(),
            [](const Collider* a, const Collider* b) { return a->Serial() < b->Serial(); });
}

bool CollisionWorld::TriggersTouching(const SceneObject& body, std::vector<Collider*>& found,
                                      Collider*& bodyCollider) {
  found.clear();
  bodyCollider = nullptr;
  if (!impl_->world) return false;
  impl_->Sync();
  const std::span<PhysicsProxy* const> shapes = impl_->ShapesOf(body);
  if (shapes.empty()) return false;
  // The object's first collider in the world (in the order they were added to it), else the
  // capsule.
  PhysicsProxy* shape = nullptr;
  for (PhysicsProxy* p : shapes)
    if (p->collider && p->collider->IsAlive() &&
        (!shape || !shape->collider || p->collider->Serial() < shape->collider->Serial()))
      shape = p;
  if (!shape)
    for (PhysicsProxy* p : shapes)
      if (p->controller && p->controller->IsAlive()) shape = p;
  if (!shape) return false;
  bodyCollider = shape->collider;
  const btBroadphaseProxy* mine = shape->object.getBroadphaseHandle();
  TouchCallback callback(kTrigger, &shape->object, found);
  for (PhysicsProxy* trigger : impl_->triggers) {
    const btBroadphaseProxy* theirs = trigger->object.getBroadphaseHandle();
    if (!Reportable(*trigger) || !TestAabbAgainstAabb2(mine->m_aabbMin, mine->m_aabbMax,
                                                       theirs->m_aabbMin, theirs->m_aabbMax))
      continue;
    impl_->world->contactPairTest(&shape->object, &trigger->object, callback);
  }
  std::sort(found.begin(), found.end(),
            [](const Collider* a, const Collider* b) { return a->Serial() < b->Serial(); });
  return true;
}

std::optional<SweepHit> CollisionWorld::SweepCapsule(const CharacterController& controller,
                                                     const Vec3& feet, const Vec3& motion) {
  PhysicsProxy* p = controller.proxy_;
  if (!p) return std::nullopt;
  impl_->Sync();
  return impl_->SweepUpright(*p, feet, motion, &controller.Object());
}

Vec3 CollisionWorld::Depenetrate(const CharacterController& controller, Vec3 feet) {
  PhysicsProxy* p = controller.proxy_;
  if (!p) return feet;
  impl_->Sync();
  // A few rounds: a push out of one wall may lead into another.
  for (int round = 0; round < 4; ++round) {
    PlaceCapsule(controller, feet);
    PushOutCallback callback(&p->object);
    impl_->world->contactTest(&p->object, callback);
    if (!callback.touched) break;
    const Vec3 push = FromBt(callback.Push());
    if (push.Length() < 1e-4f) break;
    feet += push * 1.01f;
  }
  return feet;
}

void CollisionWorld::PlaceCapsule(const CharacterController& controller, const Vec3& feet) {
  PhysicsProxy* p = controller.proxy_;
  if (!p) return;
  const btVector3 center = Bt(feet + Vec3(0, static_cast<float>(p->dims.y) / 2, 0));
  // A character standing still keeps its box in the broadphase and its cells in the grid: once
  // synced, they are what this capsule's pose gives.
  if (!p->dirty && p->object.getWorldTransform().getOrigin() == center) return;
  btTransform at;
  at.setIdentity();
  at.setOrigin(center);
  p->object.setWorldTransform(at);
  impl_->world->updateSingleAabb(&p->object);
  impl_->List(*p);
}

std::optional<SweepHit> CollisionWorld::SweepBody(const Collider& collider, const Vec3& motion) {
  PhysicsProxy* p = collider.proxy_;
  if (!p) return std::nullopt;
  impl_->Sync();
  return impl_->Sweep(*p, p->object.getWorldTransform(), motion, kBlocksBodies, &collider.Object());
}

void CollisionWorld::StaticSolids(std::vector<SolidBox>& solids) {
  solids.clear();
  if (!impl_->world) return;
  impl_->Sync();
  for (auto& owned : impl_->proxies) {
    const PhysicsProxy& p = *owned;
    if (!(p.role & (kLevelSolid | kBelowFloor)) || !p.collider->IsAlive()) continue;
    SolidBox box;
    box.collider = p.collider;
    box.center = p.collider->WorldCenter();
    if (const auto* b = dynamic_cast<const BoxCollider*>(p.collider)) {
      box.halfExtents = b->WorldHalfExtents();
      box.eulerAngles = b->Object().EulerAngles();
    } else if (const auto* s = dynamic_cast<const SphereCollider*>(p.collider)) {
      const float r = s->WorldRadius();
      box.halfExtents = {r, r, r};
    }
    solids.push_back(box);
  }
  std::sort(solids.begin(), solids.end(), [](const SolidBox& a, const SolidBox& b) {
    return a.collider->Serial() < b.collider->Serial();
  });
}

int CollisionWorld::ShapeCount() const {
  return static_cast<int>(impl_->proxies.size());
}

}  // namespace sp
