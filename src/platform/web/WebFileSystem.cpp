#include "platform/web/WebFileSystem.h"

namespace sp {

std::error_code WebFileSystem::Sync(Handle handle) {
  std::error_code error = PosixFileSystem::Sync(handle);
  if (!error) storage_.RequestSync();
  return error;
}

std::error_code WebFileSystem::SyncDirectory(const std::string& path) {
  std::error_code error = PosixFileSystem::SyncDirectory(path);
  if (!error) storage_.RequestSync();
  return error;
}

// A renamed or removed file is a change of the folder the browser must learn of too.
std::error_code WebFileSystem::Rename(const std::string& from, const std::string& to) {
  std::error_code error = PosixFileSystem::Rename(from, to);
  if (!error) storage_.RequestSync();
  return error;
}

std::error_code WebFileSystem::Remove(const std::string& path) {
  std::error_code error = PosixFileSystem::Remove(path);
  if (!error) storage_.RequestSync();
  return error;
}

}  // namespace sp
