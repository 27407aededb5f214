#pragma once
// A settings-store backend for tests: keeps what was saved in memory and counts the writes.
#include <map>
#include <string>

#include "platform/store/SettingsStore.h"

namespace sp {

class TestStoreBackend : public StoreBackend {
 public:
  // Shared with the test, so it can look at what was saved after handing the backend over.
  struct Disk {
    std::map<std::string, StoredValue> saved;
    int writes = 0;
  };
  explicit TestStoreBackend(Disk& disk) : disk_(disk) {}

  void Load(std::map<std::string, StoredValue>& values, Log&) override { values = disk_.saved; }
  bool Write(const std::map<std::string, StoredValue>& values, Log&) override {
    disk_.saved = values;
    ++disk_.writes;
    return true;
  }

 private:
  Disk& disk_;
};

}  // namespace sp
