#include "platform/navigation/NavMeshSurface.h"

#include <DetourCommon.h>
#include <DetourCrowd.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <unordered_map>

#include "platform/core/Log.h"
#include "platform/core/Matrix3.h"
#include "platform/core/Runtime.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/navigation/NavMeshBuilder.h"
#include "platform/physics/Collider.h"
#include "platform/physics/CollisionWorld.h"
#include "platform/reflect/ClassBuilder.h"

namespace sp {
namespace {

// Meshes baked in this run, by the fingerprint of their inputs: a level played again (a
// replay, the next script) does not bake again.
using Baked = std::unordered_map<std::uint64_t, std::vector<unsigned char>>;
Baked& BakedMeshes() {
  static Baked meshes;
  return meshes;
}
constexpr std::size_t kBakedKept = 64;

constexpr int kSearchNodes = 2048;
constexpr int kMaxPath = 256;
// An agent this far (metres, horizontally) from where its crowd body is was put there by the
// game: it starts afresh from there.
constexpr float kTeleport = 1.0f;
// The room (metres) the crowd keeps round each agent's body: it steers two agents apart before
// their bodies meet, so walking past each other seldom needs their bodies to slide off one another
// in the collision world, which costs several sweeps a step.
constexpr float kRoom = 0.05f;
// Seconds between two steerings of the crowd: two frames of a 60 Hz game, which halves the
// crowd's cost while a running soldier can still change course every 12 cm.
constexpr float kSteerInterval = 1.0f / 30;
// Closer than this (metres) to its crowd body, an agent stands where the crowd has it.
constexpr float kSettled = 1e-4f;

struct NavMeshDeleter {
  void operator()(dtNavMesh* p) const { dtFreeNavMesh(p); }
};
struct QueryDeleter {
  void operator()(dtNavMeshQuery* p) const { dtFreeNavMeshQuery(p); }
};
struct CrowdDeleter {
  void operator()(dtCrowd* p) const { dtFreeCrowd(p); }
};

// The world box that holds a turned box.
void Bounds(const SolidBox& box, Vec3& low, Vec3& high) {
  const Matrix3 r = Matrix3::FromEuler(box.eulerAngles);
  Vec3 reach;
  for (int i = 0; i < 3; ++i) {
    float sum = 0;
    const float h[3] = {box.halfExtents.x, box.halfExtents.y, box.halfExtents.z};
    for (int j = 0; j < 3; ++j) sum += std::abs(r.m[i][j]) * h[j];
    (i == 0 ? reach.x : i == 1 ? reach.y : reach.z) = sum;
  }
  low = box.center - reach;
  high = box.center + reach;
}

// What the crowd knows of an agent.
dtCrowdAgentParams ParamsOf(const NavMeshAgent& agent) {
  dtCrowdAgentParams params{};
  params.radius = agent.radius + kRoom;
  params.height = agent.height;
  params.maxAcceleration = agent.acceleration;
  params.maxSpeed = agent.speed;
  // The others and the walls it steers round: those within a few strides. A wider reach costs
  // more in a dense fight (every agent in it is looked at) and changes little for a runner.
  params.collisionQueryRange = agent.radius * 8;
  params.pathOptimizationRange = agent.radius * 30;
  params.separationWeight = 2;
  params.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO |
                       DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_SEPARATION;
  return params;
}

// The agents on and under an object, shown or not.
int AgentsUnder(const SceneObject& object) {
  int count = static_cast<int>(object.GetComponents<NavMeshAgent>().size());
  for (const SceneObject* child : object.Children()) count += AgentsUnder(*child);
  return count;
}

// The world box round every solid under `object`; false when there is none.
bool BoundsOfSolidsUnder(const SceneObject& object, const std::vector<SolidBox>& all, Vec3& low,
                         Vec3& high) {
  bool any = false;
  for (const SolidBox& box : all) {
    if (!box.collider->Object().IsInside(object)) continue;
    Vec3 lo, hi;
    Bounds(box, lo, hi);
    low = any ? Vec3{std::min(low.x, lo.x), std::min(low.y, lo.y), std::min(low.z, lo.z)} : lo;
    high = any ? Vec3{std::max(high.x, hi.x), std::max(high.y, hi.y), std::max(high.z, hi.z)} : hi;
    any = true;
  }
  return any;
}

// The solids standing in the area (those under the floor plane add nothing to walk on); the
// area grows to hold the tallest of them with an agent on top, and reaches down to the floor.
std::vector<SolidBox> SolidsIn(const std::vector<SolidBox>& all, Vec3& low, Vec3& high,
                               float agentHeight) {
  std::vector<SolidBox> solids;
  float top = 0;
  for (const SolidBox& box : all) {
    Vec3 lo, hi;
    Bounds(box, lo, hi);
    if (hi.y <= 0 || hi.x < low.x || lo.x > high.x || hi.z < low.z || lo.z > high.z) continue;
    top = std::max(top, hi.y);
    solids.push_back(box);
  }
  high.y = std::max(high.y, top) + agentHeight;
  low.y = std::min(low.y, 0.0f);
  return solids;
}

// The mesh of these inputs, baked now or earlier in this run; nullptr (with the reason in the
// log) when there is no ground to walk on.
const std::vector<unsigned char>* BakedMesh(const NavMeshBuilder::Settings& settings,
                                            const Vec3& low, const Vec3& high,
                                            const std::vector<SolidBox>& solids, Log& log,
                                            const std::string& where) {
  const std::uint64_t key = NavMeshBuilder::Fingerprint(settings, low, high, solids);
  Baked& baked = BakedMeshes();
  auto it = baked.find(key);
  if (it != baked.end()) return &it->second;
  std::vector<std::string> problems;
  std::vector<unsigned char> built = NavMeshBuilder::Build(settings, low, high, solids, problems);
  for (const std::string& problem : problems) log.Write(where + ": " + problem);
  if (built.empty()) {
    if (problems.empty()) log.Write(where + ": no walkable ground is left in its area");
    return nullptr;
  }
  if (baked.size() >= kBakedKept) baked.clear();
  return &baked.emplace(key, std::move(built)).first->second;
}

}  // namespace

struct NavMeshSurface::Impl {
  bool tried = false;
  std::vector<unsigned char> data;  // this mesh's own copy: Detour writes its links into it
  std::unique_ptr<dtNavMesh, NavMeshDeleter> mesh;
  std::unique_ptr<dtNavMeshQuery, QueryDeleter> query;
  std::unique_ptr<dtCrowd, CrowdDeleter> crowd;
  dtQueryFilter filter;
  std::vector<Handle<NavMeshAgent>> agents;  // by crowd index
  float sinceSteered = 0;                    // game time since the crowd last steered

  // The mesh, its query and a crowd with room for `room` agents, on `data`; false when Detour
  // refuses them.
  bool SetUp(int room, float agentRadius) {
    mesh.reset(dtAllocNavMesh());
    query.reset(dtAllocNavMeshQuery());
    crowd.reset(dtAllocCrowd());
    if (!mesh || !query || !crowd ||
        dtStatusFailed(mesh->init(data.data(), static_cast<int>(data.size()), 0)) ||
        dtStatusFailed(query->init(mesh.get(), kSearchNodes)) ||
        !crowd->init(room, std::max(agentRadius, 0.5f), mesh.get())) {
      crowd.reset();
      return false;
    }
    // Plain avoidance: a few sampled directions are enough for soldiers on foot.
    dtObstacleAvoidanceParams avoidance = *crowd->getObstacleAvoidanceParams(0);
    avoidance.velBias = 0.5f;
    avoidance.adaptiveDivs = 5;
    avoidance.adaptiveRings = 2;
    avoidance.adaptiveDepth = 1;
    crowd->setObstacleAvoidanceParams(0, &avoidance);
    agents.assign(static_cast<std::size_t>(room), {});
    return true;
  }

  dtPolyRef Nearest(const Vec3& point, float reach, Vec3& found) const {
    const float extents[3] = {reach, reach, reach};
    const float p[3] = {point.x, point.y, point.z};
    float nearest[3];
    dtPolyRef ref = 0;
    if (dtStatusFailed(query->findNearestPoly(p, extents, &filter, &ref, nearest)) || !ref)
      return 0;
    found = {nearest[0], nearest[1], nearest[2]};
    return ref;
  }
};

NavMeshSurface::NavMeshSurface() : impl_(std::make_unique<Impl>()) {}

NavMeshSurface::~NavMeshSurface() = default;

bool NavMeshSurface::IsBaked() const {
  return impl_->crowd != nullptr;
}

bool NavMeshSurface::Ready() {
  if (impl_->crowd) return true;
  if (impl_->tried) return false;
  impl_->tried = true;
  Log& log = GetRuntime().GetLog();
  const std::string where = "NavMeshSurface on '" + Object().Name() + "'";

  std::vector<SolidBox> all;
  GetRuntime().GetPhysics().World().StaticSolids(all);
  Vec3 low, high;
  if (size != Vec3{}) {
    const Vec3 c = Object().TransformPoint(center);
    low = c - size * 0.5f;
    high = c + size * 0.5f;
  } else if (!BoundsOfSolidsUnder(Object(), all, low, high)) {
    log.Write(where + ": no solids under it and no size; nothing to walk on");
    return false;
  }
  const std::vector<SolidBox> solids = SolidsIn(all, low, high, agentHeight);

  NavMeshBuilder::Settings settings;
  settings.cellSize = cellSize;
  settings.agentRadius = agentRadius;
  settings.agentHeight = agentHeight;
  settings.agentMaxClimb = agentMaxClimb;
  settings.agentMaxSlope = agentMaxSlope;
  const std::vector<unsigned char>* baked = BakedMesh(settings, low, high, solids, log, where);
  if (!baked) return false;
  impl_->data = *baked;
  // Room in the crowd for every agent of the level, however many the level brings.
  if (!impl_->SetUp(std::max(maxAgents, AgentsUnder(Object())), agentRadius)) {
    log.Write(where + ": the navigation mesh could not be set up");
    return false;
  }
  return true;
}

std::optional<Vec3> NavMeshSurface::ClosestPoint(const Vec3& point, float reach) const {
  if (!impl_->crowd) return std::nullopt;
  Vec3 found;
  if (!impl_->Nearest(point, reach, found) ||
      std::hypot(found.x - point.x, found.z - point.z) > reach)
    return std::nullopt;
  return found;
}

std::optional<float> NavMeshSurface::PathLength(const Vec3& from, const Vec3& to) const {
  if (!impl_->crowd) return std::nullopt;
  Vec3 a, b;
  const dtPolyRef start = impl_->Nearest(from, 2, a), end = impl_->Nearest(to, 2, b);
  if (!start || !end) return std::nullopt;
  dtPolyRef path[kMaxPath];
  int count = 0;
  const float pa[3] = {a.x, a.y, a.z}, pb[3] = {b.x, b.y, b.z};
  const dtStatus status =
      impl_->query->findPath(start, end, pa, pb, &impl_->filter, path, &count, kMaxPath);
  if (dtStatusFailed(status) || (status & DT_PARTIAL_RESULT) || count == 0) return std::nullopt;
  float corners[kMaxPath * 3];
  int cornerCount = 0;
  if (dtStatusFailed(impl_->query->findStraightPath(pa, pb, path, count, corners, nullptr, nullptr,
                                                    &cornerCount, kMaxPath)))
    return std::nullopt;
  float length = 0;
  for (int i = 1; i < cornerCount; ++i) length += dtVdist(&corners[(i - 1) * 3], &corners[i * 3]);
  return length;
}

bool NavMeshSurface::StraightWalk(const Vec3& from, const Vec3& to) const {
  if (!impl_->crowd) return false;
  Vec3 a;
  const dtPolyRef start = impl_->Nearest(from, 2, a);
  if (!start) return false;
  const float pa[3] = {a.x, a.y, a.z}, pb[3] = {to.x, a.y, to.z};
  float t = 0, normal[3];
  dtPolyRef path[kMaxPath];
  int count = 0;
  if (dtStatusFailed(
          impl_->query->raycast(start, pa, pb, &impl_->filter, &t, normal, path, &count, kMaxPath)))
    return false;
  return t == FLT_MAX;
}

void NavMeshSurface::Update() {
  dtCrowd* crowd = impl_->crowd.get();
  if (!crowd) return;
  const float dt = GetRuntime().Time().deltaTime;
  if (dt <= 0) return;
  // The crowd steers (plans each agent's velocity round the others and the walls) a few dozen
  // times a second; in the frames between, the agents keep the velocity it gave them.
  impl_->sinceSteered += dt;
  if (impl_->sinceSteered + 1e-6f >= kSteerInterval) {
    // First the crowd's bodies go where the characters are: held back by a wall or a body, or
    // put somewhere else by the game (who then starts afresh there).
    for (std::size_t i = 0; i < impl_->agents.size(); ++i)
      if (NavMeshAgent* agent = impl_->agents[i].Get())
        Place(static_cast<int>(i), agent->Object().Position());
    crowd->update(impl_->sinceSteered, nullptr);
    impl_->sinceSteered = 0;
  }
  for (std::size_t i = 0; i < impl_->agents.size(); ++i)
    if (NavMeshAgent* agent = impl_->agents[i].Get()) {
      const dtCrowdAgent* body = crowd->getAgent(static_cast<int>(i));
      if (body->active) agent->Follow({body->vel[0], 0, body->vel[2]}, dt);
    }
}

void NavMeshSurface::OnDisable() {
  for (std::size_t i = 0; i < impl_->agents.size(); ++i)
    if (NavMeshAgent* agent = impl_->agents[i].Get()) {
      agent->index_ = -1;
      agent->hasDestination_ = false;
      impl_->crowd->removeAgent(static_cast<int>(i));
      impl_->agents[i] = {};
    }
}

void NavMeshSurface::Retune(int index, const NavMeshAgent& agent) {
  if (!impl_->crowd || index < 0) return;
  const dtCrowdAgentParams params = ParamsOf(agent);
  impl_->crowd->updateAgentParameters(index, &params);
}

int NavMeshSurface::Join(NavMeshAgent& agent) {
  if (!Ready()) return -1;
  const dtCrowdAgentParams params = ParamsOf(agent);
  const Vec3 at = agent.Object().Position();
  const float p[3] = {at.x, at.y, at.z};
  const int index = impl_->crowd->addAgent(p, &params);
  if (index < 0) {
    GetRuntime().GetLog().Write("NavMeshSurface on '" + Object().Name() + "': '" +
                                agent.Object().Name() +
                                "' finds no room in the crowd or no mesh where it stands");
    return -1;
  }
  impl_->agents[static_cast<std::size_t>(index)] = agent;
  return index;
}

void NavMeshSurface::Leave(int index) {
  if (!impl_->crowd || index < 0) return;
  impl_->crowd->removeAgent(index);
  impl_->agents[static_cast<std::size_t>(index)] = {};
}

std::optional<Vec3> NavMeshSurface::Target(int index, const Vec3& point) {
  if (!impl_->crowd || index < 0) return std::nullopt;
  Vec3 found;
  const dtPolyRef ref = impl_->Nearest(point, 2, found);
  if (!ref) return std::nullopt;
  const float p[3] = {found.x, found.y, found.z};
  if (!impl_->crowd->requestMoveTarget(index, ref, p)) return std::nullopt;
  return found;
}

void NavMeshSurface::Place(int index, const Vec3& point) {
  if (!impl_->crowd || index < 0) return;
  dtCrowdAgent* body = impl_->crowd->getEditableAgent(index);
  const float p[3] = {point.x, point.y, point.z};
  const float off = std::hypot(point.x - body->npos[0], point.z - body->npos[2]);
  // Where the crowd already has it (its body went the way the crowd moved it): nothing to do.
  if (off <= kSettled) return;
  if (off <= kTeleport) {
    body->corridor.movePosition(p, impl_->query.get(), &impl_->filter);
    dtVcopy(body->npos, body->corridor.getPos());
    return;
  }
  Vec3 found;
  const dtPolyRef ref = impl_->Nearest(point, 2, found);
  if (!ref) return;
  const float f[3] = {found.x, found.y, found.z};
  body->corridor.reset(ref, f);
  body->boundary.reset();
  dtVcopy(body->npos, f);
  dtVset(body->vel, 0, 0, 0);
  dtVset(body->dvel, 0, 0, 0);
  if (body->targetState != DT_CROWDAGENT_TARGET_NONE && body->targetRef)
    impl_->crowd->requestMoveTarget(index, body->targetRef, body->targetPos);
}

SP_DESCRIBE(NavMeshSurface, c) {
  c.Field("center", &NavMeshSurface::center);
  c.Field("size", &NavMeshSurface::size);
  c.Field("cellSize", &NavMeshSurface::cellSize);
  c.Field("agentRadius", &NavMeshSurface::agentRadius);
  c.Field("agentHeight", &NavMeshSurface::agentHeight);
  c.Field("agentMaxClimb", &NavMeshSurface::agentMaxClimb);
  c.Field("agentMaxSlope", &NavMeshSurface::agentMaxSlope);
  c.Field("maxAgents", &NavMeshSurface::maxAgents);
}

}  // namespace sp
