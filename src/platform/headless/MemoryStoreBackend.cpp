/*
 * Copies the whole settings map in and out of memory; a failed write logs a line and changes
 * neither map nor count.
 */
#include "platform/headless/MemoryStoreBackend.h"

namespace sp {

void MemoryStoreBackend::Load(std::map<std::string, StoredValue>& values, Log&) {
  values = saved_;
}

bool MemoryStoreBackend::Write(const std::map<std::string, StoredValue>& values, Log& log) {
  if (failWrites_) {
    log.Write("The settings were not written to memory: writes are set to fail.");
    return false;
  }
  saved_ = values;
  ++writeCount_;
  return true;
}

}  // namespace sp
