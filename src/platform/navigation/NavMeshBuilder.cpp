#include "platform/navigation/NavMeshBuilder.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <cmath>
#include <cstring>
#include <memory>

#include "platform/core/Matrix3.h"

namespace sp {
namespace {

// The one kind of ground and the one flag of its polygons.
constexpr unsigned short kWalkFlag = 1;

// These deleters free Recast's objects with Recast's own functions, so every early return in Build
// releases what was made until then.
struct HeightfieldDeleter {
  void operator()(rcHeightfield* p) const { rcFreeHeightField(p); }
};
struct CompactDeleter {
  void operator()(rcCompactHeightfield* p) const { rcFreeCompactHeightfield(p); }
};
struct ContoursDeleter {
  void operator()(rcContourSet* p) const { rcFreeContourSet(p); }
};
struct PolyMeshDeleter {
  void operator()(rcPolyMesh* p) const { rcFreePolyMesh(p); }
};
struct DetailDeleter {
  void operator()(rcPolyMeshDetail* p) const { rcFreePolyMeshDetail(p); }
};

// The triangles of the floor and of every solid, wound so that their tops face up.
void Triangles(const Vec3& low, const Vec3& high, const std::vector<SolidBox>& solids,
               std::vector<float>& verts, std::vector<int>& tris) {
  // Returns the index of the vertex just added: the four floor corners get 0 to 3, so the first
  // box begins at 4 (15 floats / 3 - 1).
  auto vertex = [&](const Vec3& v) {
    verts.insert(verts.end(), {v.x, v.y, v.z});
    return static_cast<int>(verts.size() / 3 - 1);
  };
  // Splits the quad along a-c; both triangles keep the winding of the corners given.
  auto quad = [&](int a, int b, int c, int d) { tris.insert(tris.end(), {a, b, c, a, c, d}); };
  // The floor plane.
  const int f0 = vertex({low.x, 0, low.z}), f1 = vertex({low.x, 0, high.z});
  const int f2 = vertex({high.x, 0, high.z}), f3 = vertex({high.x, 0, low.z});
  // The floor lies at y = 0 whatever low.y is.
  quad(f0, f1, f2, f3);
  for (const SolidBox& box : solids) {
    const Matrix3 r = Matrix3::FromEuler(box.eulerAngles);
    int c[8];
    for (int i = 0; i < 8; ++i) {
      // The bits of i choose the sides: corner 6 (binary 110) is at -x, +y, +z. The face lists
      // below depend on this numbering.
      const Vec3 corner{(i & 1 ? 1.0f : -1.0f) * box.halfExtents.x,
                        (i & 2 ? 1.0f : -1.0f) * box.halfExtents.y,
                        (i & 4 ? 1.0f : -1.0f) * box.halfExtents.z};
      c[i] = vertex(box.center + r * corner);
    }
    // Counter-clockwise seen from outside, as Recast reads an upward face.
    quad(c[2], c[6], c[7], c[3]);  // top
    // The other faces count too, because a turned box can have any of them on top: turned 90
    // degrees about z, it stands on an x face.
    quad(c[0], c[1], c[5], c[4]);  // bottom
    quad(c[0], c[4], c[6], c[2]);  // -x
    quad(c[1], c[3], c[7], c[5]);  // +x
    quad(c[0], c[2], c[3], c[1]);  // -z
    quad(c[4], c[5], c[7], c[6]);  // +z
  }
}

// Goes on from the hash passed in, so the order of the calls is part of the result.
void Mix(std::uint64_t& hash, const void* data, std::size_t size) {
  const auto* bytes = static_cast<const unsigned char*>(data);
  for (std::size_t i = 0; i < size; ++i) {
    hash ^= bytes[i];
    hash *= 1099511628211ull;  // 64-bit FNV-1a
  }
}

void Mix(std::uint64_t& hash, const Vec3& v) {
  // Copied out so that just the three coordinates are hashed, however Vec3 is laid out.
  const float f[3] = {v.x, v.y, v.z};
  Mix(hash, f, sizeof f);
}

using Settings = NavMeshBuilder::Settings;
using CompactField = std::unique_ptr<rcCompactHeightfield, CompactDeleter>;

// Recast's settings for the agents' size and the grid over the ground.
rcConfig Config(const Settings& settings, const Vec3& low, const Vec3& high) {
  rcConfig cfg{};
  cfg.cs = settings.cellSize;
  cfg.ch = settings.cellHeight;
  cfg.walkableSlopeAngle = settings.agentMaxSlope;
  cfg.walkableHeight = static_cast<int>(std::ceil(settings.agentHeight / cfg.ch));
  cfg.walkableClimb = static_cast<int>(std::floor(settings.agentMaxClimb / cfg.ch));
  cfg.walkableRadius = static_cast<int>(std::ceil(settings.agentRadius / cfg.cs));
  cfg.maxEdgeLen = static_cast<int>(12 / cfg.cs);
  cfg.maxSimplificationError = 1.3f;
  cfg.minRegionArea = 8 * 8;
  cfg.mergeRegionArea = 20 * 20;
  cfg.maxVertsPerPoly = 6;
  cfg.detailSampleDist = cfg.cs * 6;
  cfg.detailSampleMaxError = cfg.ch;
  const float bmin[3] = {low.x, std::min(low.y, -0.5f), low.z};
  const float bmax[3] = {high.x, high.y, high.z};
  rcVcopy(cfg.bmin, bmin);
  rcVcopy(cfg.bmax, bmax);
  rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &cfg.width, &cfg.height);
  return cfg;
}

// The ground an agent can stand on, as a compact height field: the solids rasterized, the spans
// too low or too steep left out, the walls kept an agent's radius away, the open ground split
// into regions. On a failure, nullptr, with the step that failed in `failed`.
CompactField WalkableGround(rcContext& context, const rcConfig& cfg,
                            const std::vector<float>& verts, const std::vector<int>& tris,
                            const char*& failed) {
  const int vertCount = static_cast<int>(verts.size() / 3);
  const int triCount = static_cast<int>(tris.size() / 3);
  std::unique_ptr<rcHeightfield, HeightfieldDeleter> solid(rcAllocHeightfield());
  if (!solid || !rcCreateHeightfield(&context, *solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax,
                                     cfg.cs, cfg.ch)) {
    failed = "making the height field";
    return nullptr;
  }
  std::vector<unsigned char> areas(static_cast<std::size_t>(triCount), 0);
  rcMarkWalkableTriangles(&context, cfg.walkableSlopeAngle, verts.data(), vertCount, tris.data(),
                          triCount, areas.data());
  if (!rcRasterizeTriangles(&context, verts.data(), vertCount, tris.data(), areas.data(), triCount,
                            *solid, cfg.walkableClimb)) {
    failed = "rasterizing the solids";
    return nullptr;
  }
  rcFilterLowHangingWalkableObstacles(&context, cfg.walkableClimb, *solid);
  rcFilterLedgeSpans(&context, cfg.walkableHeight, cfg.walkableClimb, *solid);
  rcFilterWalkableLowHeightSpans(&context, cfg.walkableHeight, *solid);

  CompactField compact(rcAllocCompactHeightfield());
  if (!compact || !rcBuildCompactHeightfield(&context, cfg.walkableHeight, cfg.walkableClimb,
                                             *solid, *compact)) {
    failed = "compacting the height field";
    return nullptr;
  }
  solid.reset();
  if (!rcErodeWalkableArea(&context, cfg.walkableRadius, *compact)) {
    failed = "keeping the agents' radius off the walls";
    return nullptr;
  }
  // Watershed regions: well-shaped polygons, so the shortest ways found over them are short.
  if (!rcBuildDistanceField(&context, *compact)) {
    failed = "measuring the open ground";
    return nullptr;
  }
  if (!rcBuildRegions(&context, *compact, 0, cfg.minRegionArea, cfg.mergeRegionArea)) {
    failed = "finding the regions";
    return nullptr;
  }
  return compact;
}

// The polygons with their height detail, packed as Detour's navigation mesh data; empty with
// `failed` set when the packing fails.
std::vector<unsigned char> Pack(const Settings& settings, const rcConfig& cfg,
                                const rcPolyMesh& mesh, const rcPolyMeshDetail& detail,
                                const char*& failed) {
  dtNavMeshCreateParams params{};
  params.verts = mesh.verts;
  params.vertCount = mesh.nverts;
  params.polys = mesh.polys;
  params.polyAreas = mesh.areas;
  params.polyFlags = mesh.flags;
  params.polyCount = mesh.npolys;
  params.nvp = mesh.nvp;
  params.detailMeshes = detail.meshes;
  params.detailVerts = detail.verts;
  params.detailVertsCount = detail.nverts;
  params.detailTris = detail.tris;
  params.detailTriCount = detail.ntris;
  params.walkableHeight = settings.agentHeight;
  params.walkableRadius = settings.agentRadius;
  params.walkableClimb = settings.agentMaxClimb;
  rcVcopy(params.bmin, mesh.bmin);
  rcVcopy(params.bmax, mesh.bmax);
  params.cs = cfg.cs;
  params.ch = cfg.ch;
  params.buildBvTree = true;
  unsigned char* data = nullptr;
  int size = 0;
  if (!dtCreateNavMeshData(&params, &data, &size)) {
    failed = "packing the mesh";
    return {};
  }
  std::vector<unsigned char> out(data, data + size);
  dtFree(data);
  return out;
}

}  // namespace

std::uint64_t NavMeshBuilder::Fingerprint(const Settings& settings, const Vec3& low,
                                          const Vec3& high, const std::vector<SolidBox>& solids) {
  std::uint64_t hash = 14695981039346656037ull;
  const float numbers[6] = {settings.cellSize,    settings.cellHeight,    settings.agentRadius,
                            settings.agentHeight, settings.agentMaxClimb, settings.agentMaxSlope};
  Mix(hash, numbers, sizeof numbers);
  Mix(hash, low);
  Mix(hash, high);
  // The order of the boxes counts: the same boxes listed differently generally give another
  // number. So do 0 and -0, since the bits are hashed and not the values.
  for (const SolidBox& box : solids) {
    Mix(hash, box.center);
    Mix(hash, box.halfExtents);
    Mix(hash, box.eulerAngles);
  }
  return hash;
}

std::vector<unsigned char> NavMeshBuilder::Build(const Settings& settings, const Vec3& low,
                                                 const Vec3& high,
                                                 const std::vector<SolidBox>& solids,
                                                 std::vector<std::string>& problems) {
  std::vector<float> verts;
  std::vector<int> tris;
  Triangles(low, high, solids, verts, tris);
  const rcConfig cfg = Config(settings, low, high);
  rcContext context(false);
  const char* failed = nullptr;
  auto fail = [&] {
    problems.push_back(std::string("navigation mesh: ") + failed + " failed");
    return std::vector<unsigned char>{};
  };

  CompactField compact = WalkableGround(context, cfg, verts, tris, failed);
  if (!compact) return fail();
  std::unique_ptr<rcContourSet, ContoursDeleter> contours(rcAllocContourSet());
  if (!contours ||
      !rcBuildContours(&context, *compact, cfg.maxSimplificationError, cfg.maxEdgeLen, *contours)) {
    failed = "tracing the contours";
    return fail();
  }
  std::unique_ptr<rcPolyMesh, PolyMeshDeleter> mesh(rcAllocPolyMesh());
  if (!mesh || !rcBuildPolyMesh(&context, *contours, cfg.maxVertsPerPoly, *mesh)) {
    failed = "building the polygons";
    return fail();
  }
  std::unique_ptr<rcPolyMeshDetail, DetailDeleter> detail(rcAllocPolyMeshDetail());
  if (!detail || !rcBuildPolyMeshDetail(&context, *mesh, *compact, cfg.detailSampleDist,
                                        cfg.detailSampleMaxError, *detail)) {
    failed = "building the height detail";
    return fail();
  }
  if (mesh->npolys == 0) return {};
  for (int i = 0; i < mesh->npolys; ++i) mesh->flags[i] = mesh->areas[i] ? kWalkFlag : 0;
  std::vector<unsigned char> data = Pack(settings, cfg, *mesh, *detail, failed);
  return failed ? fail() : data;
}

}  // namespace sp
