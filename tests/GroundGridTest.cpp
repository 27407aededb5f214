// The ground grid that the characters' sweeps look things up in: after boxes are placed, moved
// across cells (on both sides of zero), made wide and taken away, a query meets every box that
// overlaps it exactly once, and nothing that left.
#include "platform/physics/GroundGrid.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

namespace sp {
namespace {

struct Item {
  GridPlace gridPlace;
  Vec3 low, high;
  bool listed = false;
};

bool Overlap(const Item& item, const Vec3& low, const Vec3& high) {
  return item.low.x <= high.x && item.high.x >= low.x && item.low.z <= high.z &&
         item.high.z >= low.z;
}

TEST(GroundGridTest, QueriesMeetEachOverlappingBoxOnceAfterMovesAndRemovals) {
  GroundGrid<Item> grid(2);
  std::vector<Item> items(60);
  std::mt19937 random(7);
  std::uniform_real_distribution<float> where(-30, 30), size(0.2f, 3), huge(40, 120);
  std::uniform_int_distribution<int> pick(0, 59), action(0, 9);
  for (int round = 0; round < 3000; ++round) {
    Item& item = items[static_cast<std::size_t>(pick(random))];
    if (const int what = action(random); what == 0) {
      grid.Remove(item);
      item.listed = false;
    } else {
      // Mostly small boxes; now and then one wider than the grid lists by cells.
      const float w = what == 1 ? huge(random) : size(random);
      item.low = {where(random), 0, where(random)};
      item.high = item.low + Vec3{w, 1, size(random)};
      grid.Place(item, item.low, item.high);
      item.listed = true;
    }
    const Vec3 low{where(random), 0, where(random)};
    const Vec3 high = low + Vec3{size(random), 1, size(random)};
    std::vector<const Item*> met;
    grid.Query(low, high, [&](Item& found) {
      if (Overlap(found, low, high)) met.push_back(&found);
    });
    std::vector<const Item*> expected;
    for (const Item& each : items)
      if (each.listed && Overlap(each, low, high)) expected.push_back(&each);
    std::sort(met.begin(), met.end());
    ASSERT_EQ(met, expected) << "round " << round;
  }
}

}  // namespace
}  // namespace sp
