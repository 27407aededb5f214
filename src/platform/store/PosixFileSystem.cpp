#include "platform/store/PosixFileSystem.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

namespace sp {

namespace {

// Must run right after the failing call, because a later library call may overwrite errno.
std::error_code LastError() {
  return {errno, std::system_category()};
}

// What was opened must be a regular file with one name only, so that neither a read nor a write
// reaches a pipe, a device or a file linked from outside the data folder.
std::error_code CheckOpened(int fd, struct stat& info) {
  if (::fstat(fd, &info) < 0) return LastError();
  if (!S_ISREG(info.st_mode)) return FileError::NotRegular;
  if (info.st_nlink > 1) return FileError::Linked;
  return {};
}

}  // namespace

std::error_code PosixFileSystem::ReadFile(const std::string& path, std::string& contents,
                                          std::size_t limit) {
  // Without following a link, and without waiting for a writer when the name is a pipe.
  int fd;
  do {
    fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
  } while (fd < 0 && errno == EINTR);
  if (fd < 0) return errno == ELOOP ? make_error_code(FileError::NotRegular) : LastError();
  contents.clear();
  struct stat info;
  std::error_code error = CheckOpened(fd, info);
  if (!error && static_cast<std::uint64_t>(info.st_size) > limit) error = FileError::TooLarge;
  char buffer[16384];
  while (!error) {
    ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      error = LastError();
      break;
    }
    if (n == 0) break;
    // A file that grows while it is read stops at the limit all the same.
    if (contents.size() + static_cast<std::size_t>(n) > limit) error = FileError::TooLarge;
    contents.append(buffer, static_cast<std::size_t>(n));
  }
  ::close(fd);
  if (error) contents.clear();
  return error;
}

std::error_code PosixFileSystem::Open(const std::string& path, OpenMode mode, Handle& handle) {
  // Writes never go through a symbolic link to somewhere else, and never wait: a pipe without a
  // reader fails at once (ENXIO), one with a reader opens but is no regular file.
  int flags = O_WRONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK;
  if (mode == OpenMode::Create) flags |= O_CREAT | O_EXCL;
  int fd;
  do {
    fd = ::open(path.c_str(), flags, 0644);
  } while (fd < 0 && errno == EINTR);
  if (fd < 0) {
    if (errno == ELOOP || errno == ENXIO) return FileError::NotRegular;
    return LastError();
  }
  struct stat info;
  if (std::error_code error = CheckOpened(fd, info)) {
    ::close(fd);
    return error;
  }
  handle = fd;
  return {};
}

std::error_code PosixFileSystem::WriteAt(Handle handle, std::string_view data,
                                         std::uint64_t offset) {
  while (!data.empty()) {
    // pwrite may take only part of the data; the rest goes out in the next turn, at an offset
    // moved on by the same amount.
    ssize_t n = ::pwrite(handle, data.data(), data.size(), static_cast<off_t>(offset));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return LastError();
    data.remove_prefix(static_cast<std::size_t>(n));
    offset += static_cast<std::uint64_t>(n);
  }
  return {};
}

std::error_code PosixFileSystem::Truncate(Handle handle, std::uint64_t size) {
  int result;
  do {
    result = ::ftruncate(handle, static_cast<off_t>(size));
  } while (result < 0 && errno == EINTR);
  return result < 0 ? LastError() : std::error_code{};
}

std::error_code PosixFileSystem::Sync(Handle handle) {
  int result;
  do {
    result = ::fdatasync(handle);
  } while (result < 0 && errno == EINTR);
  return result < 0 ? LastError() : std::error_code{};
}

std::error_code PosixFileSystem::Close(Handle handle) {
  // The descriptor is released even when close reports an error, so it is never retried.
  return ::close(handle) < 0 && errno != EINTR ? LastError() : std::error_code{};
}

std::error_code PosixFileSystem::SyncDirectory(const std::string& path) {
  int fd;
  do {
    fd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  } while (fd < 0 && errno == EINTR);
  if (fd < 0) return LastError();
  int result;
  do {
    result = ::fsync(fd);
  } while (result < 0 && errno == EINTR);
  // Taken before the close, which may change errno.
  std::error_code error = result < 0 ? LastError() : std::error_code{};
  ::close(fd);
  return error;
}

std::error_code PosixFileSystem::Rename(const std::string& from, const std::string& to) {
  return std::rename(from.c_str(), to.c_str()) < 0 ? LastError() : std::error_code{};
}

std::error_code PosixFileSystem::Remove(const std::string& path) {
  return ::unlink(path.c_str()) < 0 ? LastError() : std::error_code{};
}

std::error_code PosixFileSystem::List(const std::string& folder, std::vector<std::string>& names) {
  names.clear();
  DIR* dir = ::opendir(folder.c_str());
  if (!dir) return LastError();
  // readdir returns null both at the end of the folder and on an error, and errno is what tells
  // the two apart.
  errno = 0;
  while (const dirent* entry = ::readdir(dir)) {
    std::string name = entry->d_name;
    if (name != "." && name != "..") names.push_back(std::move(name));
  }
  std::error_code error = errno ? LastError() : std::error_code{};
  ::closedir(dir);
  return error;
}

}  // namespace sp
