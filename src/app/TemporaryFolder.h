#pragma once
// A fresh, empty folder under the system's temporary directory, removed with everything in it
// when this object goes.
#include <string>

namespace sp {

class TemporaryFolder {
 public:
  // Creates the folder; throws std::runtime_error when the system cannot.
  explicit TemporaryFolder(const std::string& prefix);
  ~TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;

  const std::string& Path() const { return path_; }

 private:
  std::string path_;
};

}  // namespace sp
