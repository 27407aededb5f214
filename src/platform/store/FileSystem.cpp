#include "platform/store/FileSystem.h"

namespace sp {
namespace {

// The messages of FileError, for log lines.
class FileErrorCategory : public std::error_category {
 public:
  const char* name() const noexcept override { return "settings file"; }
  std::string message(int error) const override {
    switch (static_cast<FileError>(error)) {
      case FileError::NotRegular:
        return "it is not a regular file (a link, a folder, a pipe or a device)";
      case FileError::TooLarge:
        return "it is larger than any save can be";
      case FileError::Linked:
        return "it has other names too (a hard link), so it may belong to something else";
    }
    return "unknown file error";
  }
};

}  // namespace

std::error_code make_error_code(FileError error) {
  // Error codes point to their category and compare it by address, so every call must share this
  // one instance.
  static const FileErrorCategory category;
  return {static_cast<int>(error), category};
}

}  // namespace sp
