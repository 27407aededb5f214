#pragma once
// The persistent key-value settings store: int, float and string values by key. A key holds one
// type at a time; reading it as another type returns the caller's absent value, writing another
// type replaces it. Values live in memory; Save() hands them to the backend (a file pair on the
// desktop, memory or a temporary folder headless). What a value means is the game's business.
//
// Changes reach the backend within kSaveInterval of real time: the runtime calls EndOfFrame
// after every frame, which saves when something changed and the last save is at least that old,
// and otherwise leaves the save to the first frame end when it is. Save() writes at once (a
// profile write, a scene load, the app pausing, losing focus or quitting).
#include <functional>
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
  // The shortest time between two saves at frame ends, in seconds of real time.
  static constexpr double kSaveInterval = 0.5;
  // The line the log gets for every save that reached the backend.
  static constexpr const char* kSavedLine = "The settings were saved.";

  // Seconds of real time, from any start.
  using Clock = std::function<double()>;
  // Hears of every change before it is made: the key and its new value, or nullptr when the key
  // goes.
  using Observer = std::function<void(const std::string& key, const StoredValue* value)>;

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
  // Counts the changes of values since the store was made: whoever reads the same keys every
  // frame can read them again only when it moved.
  unsigned long long Revision() const { return revision_; }

  // Writes everything to persistent storage when something changed since the last successful
  // save. A failed save keeps every value, logs the failure and is retried by the next Save().
  // Returns true when the stored state now matches memory.
  bool Save();
  // The end of a frame: saves when something changed and the last save was at least
  // kSaveInterval ago by the clock.
  void EndOfFrame();
  // Where the store reads the time that spaces its saves (the runtime's real time, or a steady
  // clock); without one every frame end with a change saves.
  void SetClock(Clock clock) { clock_ = std::move(clock); }
  void SetObserver(Observer observer) { observer_ = std::move(observer); }

 private:
  // Stores value under key and marks the store changed unless the key already holds exactly it.
  void Put(const std::string& key, StoredValue value);
  void Tell(const std::string& key, const StoredValue* value) const {
    if (observer_) observer_(key, value);
  }

  std::unique_ptr<StoreBackend> backend_;
  Log& log_;
  std::map<std::string, StoredValue> values_;
  bool dirty_ = false;
  unsigned long long revision_ = 0;
  Clock clock_;
  Observer observer_;
  // When the last save was tried, by the clock; nothing before the first.
  std::optional<double> lastSave_;
};

}  // namespace sp
