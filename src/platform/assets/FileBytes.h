#pragma once
// Whole files as bytes, read and written plainly by path (so that the browser build's preloaded
// files work the same), with the file's name in the error.
#include <fstream>
#include <iterator>
#include <string>

namespace sp {

class FileBytes {
 public:
  static bool Read(const std::string& path, std::string& bytes, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
      error = path + ": cannot be opened";
      return false;
    }
    bytes.assign(std::istreambuf_iterator<char>(in), {});
    return true;
  }
  static bool Write(const std::string& path, const std::string& bytes, std::string& error) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    if (!out) {
      error = "cannot write " + path;
      return false;
    }
    return true;
  }
};

}  // namespace sp
