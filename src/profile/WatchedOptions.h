#pragma once
// The player's options for a component that applies them in every frame: the store is read
// again only when a value in it changed since the last read.
#include "profile/PlayerOptions.h"

namespace sp {

class WatchedOptions {
 public:
  const PlayerOptions& Get(const SettingsStore& store);

 private:
  const SettingsStore* store_ = nullptr;
  unsigned long long readAt_ = 0;
  PlayerOptions options_;
};

}  // namespace sp
