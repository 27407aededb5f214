#pragma once
// The settings folder's files in the browser: the POSIX operations on emscripten's in-memory
// files, where making a file durable (Sync, SyncDirectory) means handing the folder to the
// browser's lasting storage.
#include "platform/store/PosixFileSystem.h"
#include "platform/web/WebStorage.h"

namespace sp {

class WebFileSystem : public PosixFileSystem {
 public:
  explicit WebFileSystem(WebStorage& storage) : storage_(storage) {}

  std::error_code Sync(Handle handle) override;
  std::error_code SyncDirectory(const std::string& path) override;
  std::error_code Rename(const std::string& from, const std::string& to) override;
  std::error_code Remove(const std::string& path) override;

 private:
  WebStorage& storage_;
};

}  // namespace sp
