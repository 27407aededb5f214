#pragma once
// Pictures as PNG files, compressed: writing screenshots and reading the pictures of assets/.
// Pixels are 8-bit RGBA, rows top to bottom.
#include <cstdint>
#include <string>
#include <vector>

namespace sp {

class PngFile {
 public:
  struct Pixels {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba;
  };

  // Writes the file; false (with the reason in `error`) when it cannot.
  static bool Write(const std::string& path, int width, int height,
                    const std::vector<std::uint8_t>& rgba, std::string& error);
  // Reads a PNG file whole; false (with what is wrong in `error`) for a file that is missing or
  // not a picture.
  static bool Read(const std::string& path, Pixels& out, std::string& error);
};

}  // namespace sp
