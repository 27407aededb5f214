#pragma once
// The few file operations that the settings file backend needs, behind an interface so that tests
// can make any call fail (disk full, I/O error, no permission) or cut the power. Every call
// returns an empty error code on success and the system's error otherwise.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace sp {

// Why ReadFile refused a name, beyond the system's own errors.
enum class FileError {
  NotRegular = 1,  // a link, a folder, a pipe or a device: nothing a save ever writes
  TooLarge,        // more bytes than the reader allows
  Linked,          // a regular file that has other names too (hard links): not the store's own
};
std::error_code make_error_code(FileError error);

class FileSystem {
 public:
  // An open file; what the number means belongs to the file system that handed it out.
  using Handle = int;

  // How Open treats a file that does or does not exist yet.
  enum class OpenMode {
    Existing,  // open a file that exists for writing; fails with no_such_file_or_directory
    Create,    // create a new, empty file; fails with file_exists when there is one
  };

  virtual ~FileSystem() = default;

  // Reads the whole of a regular file of at most `limit` bytes into contents:
  // no_such_file_or_directory when nothing has the name, FileError::NotRegular for anything but
  // a regular file (a symbolic link is not followed, a pipe does not block), FileError::Linked
  // for a file with more than one name, FileError::TooLarge for a larger file.
  virtual std::error_code ReadFile(const std::string& path, std::string& contents,
                                   std::size_t limit) = 0;
  // Opens a file for writing. It never waits (a pipe without a reader does not block it) and
  // never writes through a link: anything but a regular file of one name is FileError::NotRegular
  // or FileError::Linked, and nothing is opened.
  virtual std::error_code Open(const std::string& path, OpenMode mode, Handle& handle) = 0;
  // Writes all of data at offset, growing the file when needed. On failure any part of it may
  // have been written.
  virtual std::error_code WriteAt(Handle handle, std::string_view data, std::uint64_t offset) = 0;
  virtual std::error_code Truncate(Handle handle, std::uint64_t size) = 0;
  // Makes the file's contents and size durable (they survive a power cut). The file's name in
  // its folder is durable only after SyncDirectory.
  virtual std::error_code Sync(Handle handle) = 0;
  // Releases the handle, also when it reports an error.
  virtual std::error_code Close(Handle handle) = 0;
  // Makes the names in the folder (created, renamed, removed files) durable.
  virtual std::error_code SyncDirectory(const std::string& path) = 0;
  // Renames from to to, replacing a file that has that name.
  virtual std::error_code Rename(const std::string& from, const std::string& to) = 0;
  virtual std::error_code Remove(const std::string& path) = 0;
  // The names in a folder (without the folder), in no particular order.
  virtual std::error_code List(const std::string& folder, std::vector<std::string>& names) = 0;
};

}  // namespace sp

template <>
struct std::is_error_code_enum<sp::FileError> : std::true_type {};
