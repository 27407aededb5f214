#pragma once
// A grid of square cells over the ground (x and z) that lists boxes by the cells they cover, so
// that a query for a small box looks only at what stands near it, however many things the world
// holds elsewhere. The cells are folded onto a fixed table of lists (cells far apart may share
// one, which only adds items that the caller's own bounds test turns away). Items keep their own
// bookkeeping (a member `GridPlace gridPlace`); an item covering more cells than is worth listing
// goes to a short list that every query sees.
#include <cmath>
#include <cstdint>
#include <vector>

#include "platform/core/Vec3.h"

namespace sp {

// Where an item is listed in a GroundGrid, and the last query that met it.
struct GridPlace {
  int x0 = 0, z0 = 0, x1 = -1, z1 = -1;  // the cells covered (none while x1 < x0)
  bool wide = false;                     // in the list of wide items instead
  std::uint32_t seen = 0;
};

template <class T>
class GroundGrid {
 public:
  explicit GroundGrid(float cell) : cell_(cell), lists_(kLists) {}

  // Lists the item by the box from `low` to `high` (only x and z count), or moves it there.
  void Place(T& item, const Vec3& low, const Vec3& high) {
    GridPlace& at = item.gridPlace;
    const int x0 = Cell(low.x), z0 = Cell(low.z), x1 = Cell(high.x), z1 = Cell(high.z);
    const bool wide = static_cast<std::int64_t>(x1 - x0 + 1) * (z1 - z0 + 1) > kMostCells;
    if (at.x1 >= at.x0 && wide == at.wide &&
        (wide || (x0 == at.x0 && z0 == at.z0 && x1 == at.x1 && z1 == at.z1)))
      return;
    Remove(item);
    at.wide = wide;
    at.x0 = x0, at.z0 = z0, at.x1 = x1, at.z1 = z1;
    if (wide) {
      wide_.push_back(&item);
      return;
    }
    for (int x = x0; x <= x1; ++x)
      for (int z = z0; z <= z1; ++z) lists_[List(x, z)].push_back(&item);
  }

  // Takes the item off the grid (nothing when it is not on it).
  void Remove(T& item) {
    GridPlace& at = item.gridPlace;
    if (at.x1 < at.x0) return;
    if (at.wide) {
      std::erase(wide_, &item);
    } else {
      for (int x = at.x0; x <= at.x1; ++x)
        for (int z = at.z0; z <= at.z1; ++z) EraseOne(lists_[List(x, z)], &item);
    }
    at = GridPlace{};
  }

  // Calls `visit(T&)` once for each item listed in a cell that the box from `low` to `high`
  // touches, and for each wide item. The caller tests the items' own bounds. However large the
  // box, it costs at most one look at every list.
  template <class Visit>
  void Query(const Vec3& low, const Vec3& high, Visit&& visit) {
    if (++stamp_ == 0) {  // the stamps went round: none may look met already
      for (std::vector<T*>& items : lists_)
        for (T* item : items) item->gridPlace.seen = 0;
      stamp_ = 1;
    }
    const std::uint32_t stamp = stamp_;
    for (T* item : wide_) {
      item->gridPlace.seen = stamp;
      visit(*item);
    }
    auto visitList = [&](std::vector<T*>& items) {
      for (T* item : items)
        if (item->gridPlace.seen != stamp) {
          item->gridPlace.seen = stamp;
          visit(*item);
        }
    };
    const int x0 = Cell(low.x), z0 = Cell(low.z), x1 = Cell(high.x), z1 = Cell(high.z);
    // A box over more cells than there are lists (a sweep across the whole world) meets every
    // list anyway: each is visited once, however far the box reaches.
    if (x1 >= x0 && z1 >= z0 &&
        static_cast<std::int64_t>(x1 - x0 + 1) * (z1 - z0 + 1) >
            static_cast<std::int64_t>(kLists)) {
      for (std::vector<T*>& items : lists_) visitList(items);
      return;
    }
    for (int x = x0; x <= x1; ++x)
      for (int z = z0; z <= z1; ++z) visitList(lists_[List(x, z)]);
  }

 private:
  // More cells than this and an item is wide (a fence round the level, a huge slab).
  static constexpr std::int64_t kMostCells = 256;
  // Cells beyond this index (either way) are folded onto the last one: far out of any level.
  static constexpr float kFarthestCell = 1 << 20;
  // The lists the cells fold onto: a power of two, more than the cells of a level.
  static constexpr std::size_t kLists = 8192;

  int Cell(float v) const {
    const float c = std::floor(v / cell_);
    return static_cast<int>(c != c ? 0 : std::fmax(-kFarthestCell, std::fmin(c, kFarthestCell)));
  }
  static std::size_t List(int x, int z) {
    const std::uint32_t h =
        static_cast<std::uint32_t>(x) * 73856093u ^ static_cast<std::uint32_t>(z) * 19349663u;
    return h & (kLists - 1);
  }
  // An item covering two cells that share a list is listed there twice; it goes once per listing.
  static void EraseOne(std::vector<T*>& items, T* item) {
    for (std::size_t i = items.size(); i-- > 0;)
      if (items[i] == item) {
        items[i] = items.back();
        items.pop_back();
        return;
      }
  }

  float cell_;
  std::vector<std::vector<T*>> lists_;
  std::vector<T*> wide_;
  std::uint32_t stamp_ = 0;
};

}  // namespace sp
