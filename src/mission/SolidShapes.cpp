#include "mission/SolidShapes.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "kits/PropModels.h"
#include "platform/render/Meshes.h"

namespace sp {
namespace {

struct KindInfo {
  SolidKind kind;
  const char* name;
  std::optional<Vec3> size;
  // The kind's model in the props' models, or nothing for a box-filling cube.
  std::string PropModels::*model;
  Vec3 modelSize;  // a model's own size in metres, to scale it to the solid's size
  const char* color;
};

// The models' own sizes are those of the built-in models (standing on their origin).
const KindInfo kKinds[] = {
    {SolidKind::Wall, "Wall", std::nullopt, nullptr, {1, 1, 1}, "#8d877b"},
    {SolidKind::Sandbags, "Sandbags", Vec3{3, 1.1f, 0.8f}, nullptr, {1, 1, 1}, "#a39163"},
    {SolidKind::Crate, "Crate", Vec3{1.2f, 1.2f, 1.2f}, &PropModels::crate, {1, 1, 1}, "#a07b4b"},
    {SolidKind::Barrel,
     "Barrel",
     Vec3{0.6f, 0.9f, 0.6f},
     &PropModels::barrel,
     {0.6f, 0.9f, 0.6f},
     "#4b6e8e"},
    {SolidKind::Container, "Container", Vec3{2.4f, 2.6f, 6}, nullptr, {1, 1, 1}, "#2f6f8f"},
    {SolidKind::Block, "Block", Vec3{8, 6, 8}, &PropModels::block, {8, 6, 8}, "#b9ab90"},
    {SolidKind::House, "House", Vec3{8, 3.2f, 6}, nullptr, {1, 1, 1}, "#c4b69a"},
    {SolidKind::Ramp, "Ramp", std::nullopt, nullptr, {1, 1, 1}, "#7d7b76"},
    {SolidKind::Platform, "Platform", std::nullopt, nullptr, {1, 1, 1}, "#8d877b"},
    {SolidKind::Car,
     "Car",
     Vec3{1.8f, 1.5f, 4.2f},
     &PropModels::car,
     {1.8f, 1.5f, 4.2f},
     "#c9c4b8"},
    {SolidKind::Tree, "Tree", Vec3{2.8f, 5, 2.8f}, &PropModels::tree, {2.8f, 5, 2.8f}, "#4f7a3a"},
};

const KindInfo& Info(SolidKind kind) {
  for (const KindInfo& info : kKinds)
    if (info.kind == kind) return info;
  return kKinds[0];
}

constexpr float kDegrees = 180 / std::numbers::pi_v<float>;

// A house's walls on one side, `length` long, centred at `middle` and running along `along`
// (a unit vector of the solid's frame), with a door in the middle when asked.
void Side(std::vector<SolidShapes::Piece>& pieces, const Vec3& middle, const Vec3& along,
          float length, float height, bool door) {
  const float t = SolidShapes::kWallThickness;
  auto piece = [&](float from, float to, float bottom, float top) {
    const float mid = (from + to) / 2, len = to - from;
    const Vec3 c = middle + along * mid + Vec3(0, (bottom + top) / 2, 0);
    const Vec3 size = along.x != 0 ? Vec3{len, top - bottom, t} : Vec3{t, top - bottom, len};
    pieces.push_back({c, size, 0, false});
  };
  if (!door || length < SolidShapes::kDoorWidth + 2 * t) {
    piece(-length / 2, length / 2, 0, height);
    return;
  }
  const float half = SolidShapes::kDoorWidth / 2;
  piece(-length / 2, -half, 0, height);
  piece(half, length / 2, 0, height);
  if (height > SolidShapes::kDoorHeight) piece(-half, half, SolidShapes::kDoorHeight, height);
}

}  // namespace

std::optional<SolidKind> SolidShapes::KindNamed(std::string_view name) {
  for (const KindInfo& info : kKinds)
    if (name == info.name) return info.kind;
  return std::nullopt;
}

const char* SolidShapes::NameOf(SolidKind kind) {
  return Info(kind).name;
}

std::string SolidShapes::KindNames() {
  std::string names;
  for (const KindInfo& info : kKinds) names += (names.empty() ? "" : ", ") + std::string(info.name);
  return names;
}

std::optional<Vec3> SolidShapes::DefaultSize(SolidKind kind) {
  return Info(kind).size;
}

SolidShapes::Look SolidShapes::LookOf(SolidKind kind) {
  const KindInfo& info = Info(kind);
  if (!info.model) return {meshes::Cube, false, info.modelSize, info.color};
  return {PropModels::Get().*info.model, true, info.modelSize, info.color};
}

std::vector<SolidShapes::Piece> SolidShapes::Pieces(const LevelData::Solid& solid) {
  const Vec3& s = solid.size;
  std::vector<Piece> pieces;
  switch (solid.kind) {
    case SolidKind::Tree:  // the trunk
      pieces.push_back({{0, s.y * 0.3f, 0}, {0.4f, s.y * 0.6f, 0.4f}, 0, false});
      break;
    case SolidKind::Car:
      // The body up to the bonnet and boot, and the cabin on it: shots and looks pass over the
      // bonnet and boot where the model shows nothing.
      pieces.push_back({{0, s.y / 3, 0}, {s.x, s.y * 2 / 3, s.z}, 0, false});
      pieces.push_back(
          {{0, s.y * 0.79f, -s.z * 0.06f}, {s.x * 0.89f, s.y * 0.25f, s.z * 0.5f}, 0, false});
      break;
    case SolidKind::Ramp: {
      // A slab whose top runs from the floor at the back to the full height at the front.
      const float angle = std::atan2(s.y, s.z);
      const float t = kRampThickness;
      const Vec3 center{0, s.y / 2 - t / 2 * std::cos(angle), t / 2 * std::sin(angle)};
      pieces.push_back({center, {s.x, t, std::hypot(s.y, s.z)}, -angle * kDegrees, false});
      break;
    }
    case SolidKind::House: {
      auto has = [&](int side) {
        return std::find(solid.doors.begin(), solid.doors.end(), side) != solid.doors.end();
      };
      const float t = kWallThickness;
      Side(pieces, {0, 0, s.z / 2 - t / 2}, {1, 0, 0}, s.x, s.y, has(0));           // front
      Side(pieces, {s.x / 2 - t / 2, 0, 0}, {0, 0, 1}, s.z - 2 * t, s.y, has(1));   // right
      Side(pieces, {0, 0, -s.z / 2 + t / 2}, {1, 0, 0}, s.x, s.y, has(2));          // back
      Side(pieces, {-s.x / 2 + t / 2, 0, 0}, {0, 0, 1}, s.z - 2 * t, s.y, has(3));  // left
      pieces.push_back({{0, s.y + 0.125f, 0}, {s.x + 0.4f, 0.25f, s.z + 0.4f}, 0, true});
      break;
    }
    default:
      pieces.push_back({{0, s.y / 2, 0}, s, 0, false});
      break;
  }
  return pieces;
}

bool SolidShapes::Contains(const LevelData::Solid& solid, const Vec3& point) {
  return Contains(solid, Pieces(solid), point);
}

bool SolidShapes::Contains(const LevelData::Solid& solid, const std::vector<Piece>& pieces,
                           const Vec3& point) {
  // A mark on the ground (a road, a floor patch) holds nobody.
  if (solid.size.y < kMark) return false;
  // Into the solid's frame.
  const float a = -solid.heading / kDegrees;
  const Vec3 d = point - solid.position;
  const Vec3 local{d.x * std::cos(a) + d.z * std::sin(a), d.y,
                   -d.x * std::sin(a) + d.z * std::cos(a)};
  for (const Piece& p : pieces) {
    Vec3 q = local - p.center;
    if (p.tilt != 0) {  // into the slab's own tilted frame
      const float b = -p.tilt / kDegrees;
      q = {q.x, q.y * std::cos(b) - q.z * std::sin(b), q.y * std::sin(b) + q.z * std::cos(b)};
    }
    // A standing body occupies its feet point and up to a head's height above it.
    if (std::abs(q.x) <= p.size.x / 2 && std::abs(q.z) <= p.size.z / 2 &&
        q.y >= -p.size.y / 2 - 1.7f && q.y <= p.size.y / 2)
      return true;
  }
  return false;
}

}  // namespace sp
