#pragma once
// The player's stocks in the settings store (coins, health packs, grenades). Every addition to a
// stock goes through Add, which holds the sum at the int range: a huge reward or a long run of
// kills must not wrap a balance round to a negative number, which the wallet's balance floor
// would then turn into 0 coins.
#include "profile/SettingsKey.h"

namespace sp {

class Stocks {
 public:
  // Adds `amount` (which may be negative) to the stock under `key`, as stored at this moment,
  // writes the sum and returns it.
  static int Add(SettingsStore& store, const IntKey& key, int amount);
};

}  // namespace sp
