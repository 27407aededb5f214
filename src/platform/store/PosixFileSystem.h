/*
 * Implements the FileSystem interface with operations that report failure in the returned error
 * code and give results through reference parameters. A handle from Open serves WriteAt, Truncate
 * and Sync until Close ends it; the other operations take paths. The class has no data members, so
 * open handles are the caller's to track.
 */
#pragma once
// The file operations of a POSIX system: handles are file descriptors and Sync is fdatasync.
#include "platform/store/FileSystem.h"

namespace sp {

class PosixFileSystem : public FileSystem {
 public:
  std::error_code ReadFile(const std::string& path, std::string& contents,
                           std::size_t limit) override;
  std::error_code Open(const std::string& path, OpenMode mode, Handle& handle) override;
  std::error_code WriteAt(Handle handle, std::string_view data, std::uint64_t offset) override;
  std::error_code Truncate(Handle handle, std::uint64_t size) override;
  std::error_code Sync(Handle handle) override;
  std::error_code Close(Handle handle) override;
  std::error_code SyncDirectory(const std::string& path) override;
  std::error_code Rename(const std::string& from, const std::string& to) override;
  std::error_code Remove(const std::string& path) override;
  std::error_code List(const std::string& folder, std::vector<std::string>& names) override;
};

}  // namespace sp
