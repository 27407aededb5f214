// The block pool of scene objects and components: live blocks never share memory, whatever sizes
// come and go, and every block keeps the alignment a C++ object needs.
#include "platform/core/BlockPool.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

namespace sp {
namespace {

struct Block {
  unsigned char* at;
  std::size_t size;
  unsigned char fill;
};

void Check(const Block& b) {
  for (std::size_t i = 0; i < b.size; ++i)
    ASSERT_EQ(b.at[i], b.fill) << "a block of " << b.size << " bytes was overwritten";
}

TEST(BlockPool, LiveBlocksKeepTheirOwnMemoryAcrossReuse) {
  // Sizes on and off the grain, the largest pooled one and one past it.
  const std::size_t sizes[] = {
      1, 16, 17, 40, 200, 333, 1024, BlockPool::kLargest, BlockPool::kLargest + 1};
  std::vector<Block> live;
  unsigned char fill = 1;
  auto take = [&](std::size_t size) {
    auto* at = static_cast<unsigned char*>(BlockPool::Allocate(size));
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(at) % 16, 0u) << size;
    std::memset(at, fill, size);
    live.push_back({at, size, fill});
    fill = static_cast<unsigned char>(fill % 250 + 1);
  };
  for (int round = 0; round < 300; ++round)
    for (std::size_t size : sizes) take(size);
  // Free every other block, then take as many again: freed memory comes back, live memory not.
  std::vector<Block> kept;
  for (std::size_t i = 0; i < live.size(); ++i)
    if (i % 2)
      BlockPool::Release(live[i].at, live[i].size);
    else
      kept.push_back(live[i]);
  live = kept;
  for (int round = 0; round < 150; ++round)
    for (std::size_t size : sizes) take(size);
  for (const Block& b : live) Check(b);
  for (const Block& b : live) BlockPool::Release(b.at, b.size);
  BlockPool::Release(nullptr, 16);  // nothing to take back
}

}  // namespace
}  // namespace sp
