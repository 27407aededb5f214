#include "mission/SolidIndex.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace sp {
namespace {

// Cells of at least this side (metres), and at most this many along each side of the grid.
constexpr float kSmallestCell = 4;
constexpr int kMostCells = 16;

// The area of the ground, round the solid's position, in which its boxes can hold a point. A
// tilted box (a ramp's slab) swings its height into its depth, and a box holds a body whose feet
// are up to a head's height under it (SolidShapes::Contains), so its height counts with that.
SolidIndex::Area AreaOf(const LevelData::Solid& solid,
                        const std::vector<SolidShapes::Piece>& pieces) {
  const float a = -solid.heading * std::numbers::pi_v<float> / 180;
  const float c = std::cos(a), s = std::sin(a);
  SolidIndex::Area area{solid.position.x, solid.position.z, solid.position.x, solid.position.z};
  for (const SolidShapes::Piece& p : pieces) {
    const float halfDepth =
        p.tilt != 0 ? std::hypot(p.size.z / 2, p.size.y / 2 + 1.7f) : p.size.z / 2;
    // The piece's middle and half sizes on the ground, turned by the heading; a little more, so
    // that rounding cannot leave a point the box holds outside.
    const float x = solid.position.x + c * p.center.x - s * p.center.z;
    const float z = solid.position.z + s * p.center.x + c * p.center.z;
    const float ex = (std::abs(c) * p.size.x / 2 + std::abs(s) * halfDepth) * 1.001f + 0.01f;
    const float ez = (std::abs(s) * p.size.x / 2 + std::abs(c) * halfDepth) * 1.001f + 0.01f;
    area.minX = std::min(area.minX, x - ex);
    area.minZ = std::min(area.minZ, z - ez);
    area.maxX = std::max(area.maxX, x + ex);
    area.maxZ = std::max(area.maxZ, z + ez);
  }
  return area;
}

}  // namespace

SolidIndex::SolidIndex(const std::vector<LevelData::Solid>& solids) : solids_(solids) {
  std::vector<Area> areas;
  for (std::size_t i = 0; i < solids.size(); ++i) {
    if (solids[i].size.y < SolidShapes::kMark) continue;  // a mark on the ground holds nobody
    entries_.push_back({i, SolidShapes::Pieces(solids[i])});
    areas.push_back(AreaOf(solids[i], entries_.back().pieces));
  }
  if (entries_.empty()) return;

  Area all = areas.front();
  for (const Area& area : areas) {
    all.minX = std::min(all.minX, area.minX);
    all.minZ = std::min(all.minZ, area.minZ);
    all.maxX = std::max(all.maxX, area.maxX);
    all.maxZ = std::max(all.maxZ, area.maxZ);
  }
  minX_ = all.minX;
  minZ_ = all.minZ;
  cell_ =
      std::max({kSmallestCell, (all.maxX - minX_) / kMostCells, (all.maxZ - minZ_) / kMostCells});
  columns_ = static_cast<int>((all.maxX - minX_) / cell_) + 1;
  rows_ = static_cast<int>((all.maxZ - minZ_) / cell_) + 1;

  // Each entry goes into every cell its area overlaps: first count, then fill in order.
  auto forCells = [&](std::size_t e, auto&& visit) {
    const Area& area = areas[e];
    const int x0 = CellOf(area.minX, minX_, columns_), x1 = CellOf(area.maxX, minX_, columns_);
    const int z0 = CellOf(area.minZ, minZ_, rows_), z1 = CellOf(area.maxZ, minZ_, rows_);
    for (int z = z0; z <= z1; ++z)
      for (int x = x0; x <= x1; ++x) visit(static_cast<std::size_t>(z * columns_ + x));
  };
  cellStart_.assign(static_cast<std::size_t>(columns_ * rows_) + 1, 0);
  for (std::size_t e = 0; e < entries_.size(); ++e)
    forCells(e, [&](std::size_t c) { ++cellStart_[c + 1]; });
  for (std::size_t c = 1; c < cellStart_.size(); ++c) cellStart_[c] += cellStart_[c - 1];
  cellEntries_.resize(cellStart_.back());
  std::vector<std::uint32_t> filled(cellStart_.begin(), cellStart_.end() - 1);
  for (std::size_t e = 0; e < entries_.size(); ++e)
    forCells(e, [&](std::size_t c) { cellEntries_[filled[c]++] = static_cast<std::uint32_t>(e); });
}

int SolidIndex::CellOf(float at, float low, int cells) const {
  return std::clamp(static_cast<int>(std::floor((at - low) / cell_)), 0, cells - 1);
}

std::optional<std::size_t> SolidIndex::Holding(const Vec3& point) const {
  if (entries_.empty()) return std::nullopt;
  const float x = (point.x - minX_) / cell_, z = (point.z - minZ_) / cell_;
  if (!(x >= 0 && z >= 0 && x < static_cast<float>(columns_) && z < static_cast<float>(rows_)))
    return std::nullopt;  // beyond the reach of every solid
  const std::size_t c =
      static_cast<std::size_t>(static_cast<int>(z) * columns_ + static_cast<int>(x));
  for (std::uint32_t i = cellStart_[c]; i < cellStart_[c + 1]; ++i) {
    const Entry& entry = entries_[cellEntries_[i]];
    if (SolidShapes::Contains(solids_[entry.solid], entry.pieces, point)) return entry.solid;
  }
  return std::nullopt;
}

}  // namespace sp
