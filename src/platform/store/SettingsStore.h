#pragma once
// The persistent key-value settings store: int, float and string values by key. A key holds one
// type at a time; reading it as another type returns the caller's absent value, writing another
// type replaces it. Values live in memory; Save() hands them to the backend (a file pair on the
// desktop, memory or a temporary folder headless). What a value means is the game's business.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>

#include "platform/core/Log.h"
#include "platform/store/StoreBackend.h"

namespace sp {

class SettingsStore {
 public:
  // Loads the backend's values at once.
  SettingsStore(std::unique_ptr<StoreBackend> backend, Log& log);

  int GetInt(const std::string& key, int absent = 0) const;
  float GetFloat(const std::string& key, float absent = 0.0f) const;
  std::string GetString(const std::string& key, const std::string& absent = "") const;
  void SetInt(const std::string& key, int value);
  void SetFloat(const std::string& key, float value);
  void SetString(const std::string& key, const std::string& value);
  bool HasKey(const std::string& key) const;
  void DeleteKey(const std::string& key);
  void DeleteAll();
  // The value under key with its type, or nothing (for the scenario checks).
  std::optional<StoredValue> Get(const std::string& key) const;
  const std::map<std::string, StoredValue>& All() const { return values_; }

  // Writes everything to persistent storage when something changed since the last successful
  // save. A failed save keeps every value, logs the failure and is retried by the next Save().
  // Returns true when the stored state now matches memory.
  bool Save();

 private:
  // Stores value under key and marks the store changed unless the key already holds exactly it.
  void Put(const std::string& key, StoredValue value);

  std::unique_ptr<StoreBackend> backend_;
  Log& log_;
  std::map<std::string, StoredValue> values_;
  bool dirty_ = false;
};

}  // namespace sp
