#pragma once
// A settings key of the game: its name, the type of value it holds, the value a read returns
// while the key is absent, and what it means. Read and Write go through the store with the
// key's type and absent value, so game code never spells a key or its default twice.
#include <string>
#include <string_view>

#include "platform/store/SettingsStore.h"

namespace sp {

template <typename T>
struct SettingsKey {
  std::string_view name;
  T absent;
  std::string_view meaning;
};

using IntKey = SettingsKey<int>;
using FloatKey = SettingsKey<float>;
using StringKey = SettingsKey<std::string_view>;
// A key of any type, for lists of keys; the absent value carries the type.
using AnyKey = SettingsKey<StoredValue>;

int Read(const SettingsStore& store, const IntKey& key);
float Read(const SettingsStore& store, const FloatKey& key);
std::string Read(const SettingsStore& store, const StringKey& key);
void Write(SettingsStore& store, const IntKey& key, int value);
void Write(SettingsStore& store, const FloatKey& key, float value);
void Write(SettingsStore& store, const StringKey& key, const std::string& value);

}  // namespace sp
