#pragma once
// Keeps the saved settings in memory, for headless runs and tests. Writes can be set to fail, to
// play through a save that does not go through.
#include "platform/store/SettingsStore.h"

namespace sp {

class MemoryStoreBackend : public StoreBackend {
 public:
  MemoryStoreBackend() = default;
  // Starts with saved as the state of an earlier run.
  explicit MemoryStoreBackend(std::map<std::string, StoredValue> saved)
      : saved_(std::move(saved)) {}

  void Load(std::map<std::string, StoredValue>& values, Log& log) override;
  bool Write(const std::map<std::string, StoredValue>& values, Log& log) override;

  // While set, every write fails and leaves the saved state as it was.
  void SetFailWrites(bool fail) { failWrites_ = fail; }
  const std::map<std::string, StoredValue>& Saved() const { return saved_; }
  // The number of writes that went through.
  int WriteCount() const { return writeCount_; }

 private:
  std::map<std::string, StoredValue> saved_;
  bool failWrites_ = false;
  int writeCount_ = 0;
};

}  // namespace sp
