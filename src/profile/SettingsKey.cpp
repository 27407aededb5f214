/*
 * Forwards typed keys to the store: the key's type selects the overload and so the store call, and
 * a read hands over the key's own absent value. Names are copied explicitly because a string_view
 * does not convert to std::string.
 */
#include "profile/SettingsKey.h"

namespace sp {

int Read(const SettingsStore& store, const IntKey& key) {
  return store.GetInt(std::string(key.name), key.absent);
}

float Read(const SettingsStore& store, const FloatKey& key) {
  return store.GetFloat(std::string(key.name), key.absent);
}

std::string Read(const SettingsStore& store, const StringKey& key) {
  return store.GetString(std::string(key.name), std::string(key.absent));
}

void Write(SettingsStore& store, const IntKey& key, int value) {
  store.SetInt(std::string(key.name), value);
}

void Write(SettingsStore& store, const FloatKey& key, float value) {
  store.SetFloat(std::string(key.name), value);
}

void Write(SettingsStore& store, const StringKey& key, const std::string& value) {
  store.SetString(std::string(key.name), value);
}

}  // namespace sp
