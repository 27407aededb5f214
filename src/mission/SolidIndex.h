#pragma once
// The solids of one level, laid out once for the question the level checks ask of every point
// placed in it (a spawn, an enemy's post, a route point, an objective's place): does it stand
// inside a solid, and which? A grid over the ground lists, per cell, the solids whose boxes may
// reach into it, so a point is tested only against the few solids around it.
#include <cstdint>
#include <optional>
#include <vector>

#include "mission/LevelData.h"
#include "mission/SolidShapes.h"
#include "platform/core/Vec3.h"

namespace sp {

class SolidIndex {
 public:
  // `solids` must outlive the index.
  explicit SolidIndex(const std::vector<LevelData::Solid>& solids);
  // The first of the solids (in their order) that holds the point, as SolidShapes::Contains
  // tells; nothing when none does.
  std::optional<std::size_t> Holding(const Vec3& point) const;

  // A rectangle of the ground, lined up with the level's axes.
  struct Area {
    float minX, minZ, maxX, maxZ;
  };

 private:
  // A solid that can hold someone, with its boxes.
  struct Entry {
    std::size_t solid;
    std::vector<SolidShapes::Piece> pieces;
  };
  // The cell of a ground coordinate, clamped to the grid.
  int CellOf(float at, float low, int cells) const;

  const std::vector<LevelData::Solid>& solids_;
  std::vector<Entry> entries_;
  float minX_ = 0, minZ_ = 0, cell_ = 1;
  int columns_ = 0, rows_ = 0;
  // Cell c's entries are cellEntries_[cellStart_[c] .. cellStart_[c + 1]), in the solids' order.
  std::vector<std::uint32_t> cellStart_;
  std::vector<std::uint32_t> cellEntries_;
};

}  // namespace sp
