#pragma once
#include <map>
#include <string>
#include <variant>

#include "platform/core/Log.h"

namespace sp {

// One stored value with its type kept apart.
using StoredValue = std::variant<int, float, std::string>;

// Where a store keeps its values between runs. Load fills the map (reporting what it skipped or
// set aside through the log); Write persists the whole map and reports success.
class StoreBackend {
 public:
  virtual ~StoreBackend() = default;
  virtual void Load(std::map<std::string, StoredValue>& values, Log& log) = 0;
  virtual bool Write(const std::map<std::string, StoredValue>& values, Log& log) = 0;
};

}  // namespace sp
