#include "profile/WatchedOptions.h"

namespace sp {

const PlayerOptions& WatchedOptions::Get(const SettingsStore& store) {
  if (store_ != &store || readAt_ != store.Revision()) {
    options_ = PlayerOptions::Read(store);
    store_ = &store;
    readAt_ = store.Revision();
  }
  return options_;
}

}  // namespace sp
