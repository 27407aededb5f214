#pragma once
// One settings key that a component shows in every frame: Get reads the store again only when a
// value in it changed since the last read (the store's revision moved), else it gives the value
// read then.
#include <optional>

#include "profile/SettingsKey.h"

namespace sp {

template <typename T>
class WatchedKey {
 public:
  // `key` is one of the game's keys, which live as long as the program.
  explicit WatchedKey(const SettingsKey<T>& key) : key_(key) {}

  auto Get(const SettingsStore& store) {
    if (store_ != &store || readAt_ != store.Revision()) {
      value_ = Read(store, key_);
      store_ = &store;
      readAt_ = store.Revision();
    }
    return value_;
  }

 private:
  const SettingsKey<T>& key_;
  const SettingsStore* store_ = nullptr;
  std::optional<unsigned long long> readAt_;
  decltype(Read(std::declval<const SettingsStore&>(),
                std::declval<const SettingsKey<T>&>())) value_{};
};

}  // namespace sp
