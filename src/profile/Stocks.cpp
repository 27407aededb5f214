/*
 * Reads a stock, adds in long long, then clamps before writing: 2147483647 plus 1 stays
 * 2147483647.
 */
#include "profile/Stocks.h"

#include <algorithm>
#include <climits>

namespace sp {

int Stocks::Add(SettingsStore& store, const IntKey& key, int amount) {
  const long long sum = static_cast<long long>(Read(store, key)) + amount;
  const int total = static_cast<int>(std::clamp<long long>(sum, INT_MIN, INT_MAX));
  Write(store, key, total);
  return total;
}

}  // namespace sp
