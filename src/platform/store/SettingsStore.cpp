/*
 * Keeps typed values in memory and hands the whole map to a backend when something changed. The
 * constructor loads the map; the setters go through Put, which drops a write of the same value,
 * tells the observer, stores the value, marks the store dirty and moves the revision on. Save
 * writes only while the store is dirty and clears the mark only on success, and EndOfFrame calls
 * it with a minimum time between attempts.
 */
#include "platform/store/SettingsStore.h"

#include <bit>
#include <cstdint>
#include <utility>

namespace sp {

namespace {

// Floats compare by their bits, so that -0.0 replaces 0.0 and a NaN equals the same NaN.
bool SameValue(const StoredValue& a, const StoredValue& b) {
  if (a.index() != b.index()) return false;
  if (const float* x = std::get_if<float>(&a)) {
    return std::bit_cast<std::uint32_t>(*x) == std::bit_cast<std::uint32_t>(std::get<float>(b));
  }
  return a == b;
}

// Times within this much count as the same moment, as in the runtime's waits.
constexpr double kTimeTolerance = 1e-6;

}  // namespace

SettingsStore::SettingsStore(std::unique_ptr<StoreBackend> backend, Log& log)
    : backend_(std::move(backend)), log_(log) {
  if (backend_) {
    // Fills the map directly rather than through Put, so loaded values neither make the store
    // dirty nor move the revision.
    backend_->Load(values_, log_);
  } else {
    log_.Write(
        "The settings store has no place to keep its values; they last only until the game ends.");
  }
}

int SettingsStore::GetInt(const std::string& key, int absent) const {
  auto it = values_.find(key);
  if (it == values_.end()) return absent;
  const int* value = std::get_if<int>(&it->second);
  return value ? *value : absent;
}

float SettingsStore::GetFloat(const std::string& key, float absent) const {
  auto it = values_.find(key);
  if (it == values_.end()) return absent;
  const float* value = std::get_if<float>(&it->second);
  return value ? *value : absent;
}

std::string SettingsStore::GetString(const std::string& key, const std::string& absent) const {
  auto it = values_.find(key);
  if (it == values_.end()) return absent;
  const std::string* value = std::get_if<std::string>(&it->second);
  return value ? *value : absent;
}

void SettingsStore::SetInt(const std::string& key, int value) {
  Put(key, value);
}

void SettingsStore::SetFloat(const std::string& key, float value) {
  Put(key, value);
}

void SettingsStore::SetString(const std::string& key, const std::string& value) {
  Put(key, value);
}

bool SettingsStore::HasKey(const std::string& key) const {
  return values_.contains(key);
}

void SettingsStore::DeleteKey(const std::string& key) {
  auto it = values_.find(key);
  if (it == values_.end()) return;
  // Runs while the store still holds the old value. The iterator is used again afterwards, so an
  // observer must not delete this key.
  Tell(key, nullptr);
  values_.erase(it);
  dirty_ = true;
  ++revision_;
}

void SettingsStore::DeleteAll() {
  if (values_.empty()) return;
  for (const auto& [key, value] : values_) Tell(key, nullptr);
  values_.clear();
  dirty_ = true;
  // Moves one step for the whole clearing, however many keys went.
  ++revision_;
}

std::optional<StoredValue> SettingsStore::Get(const std::string& key) const {
  auto it = values_.find(key);
  if (it == values_.end()) return std::nullopt;
  return it->second;
}

bool SettingsStore::Save() {
  if (!dirty_) return true;
  // Set before the write, so a failed attempt also holds back the next try at a frame end.
  lastSave_ = clock_ ? clock_() : 0.0;
  if (!backend_) {
    log_.Write("The settings were not saved: the settings store has no place to keep them.");
    return false;
  }
  if (!backend_->Write(values_, log_)) {
    log_.Write(
        "Saving the settings failed; every value is kept in memory and the next save tries "
        "again.");
    return false;
  }
  dirty_ = false;
  log_.Write(kSavedLine);
  return true;
}

void SettingsStore::EndOfFrame() {
  if (!dirty_) return;
  // After a save at 10.0, a frame end at 10.4 waits, while one at 10.4999995 saves, as 0.4999995
  // is not below 0.499999. Without a clock, or before the first attempt, there is nothing to wait
  // for.
  if (clock_ && lastSave_ && clock_() - *lastSave_ < kSaveInterval - kTimeTolerance) return;
  Save();
}

void SettingsStore::Put(const std::string& key, StoredValue value) {
  auto it = values_.find(key);
  if (it != values_.end() && SameValue(it->second, value)) return;
  // Has to precede the moves below, which would leave the observer a moved-from value.
  Tell(key, &value);
  if (it == values_.end())
    values_.emplace(key, std::move(value));
  else
    it->second = std::move(value);
  dirty_ = true;
  ++revision_;
}

}  // namespace sp
