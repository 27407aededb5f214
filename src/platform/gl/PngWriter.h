#pragma once
// Writes pictures as PNG files without any library: the image data goes into deflate "stored"
// blocks (no compression), framed by the zlib header and Adler-32, with a CRC-32 on every chunk.
// Files are larger than a compressing encoder would make them, but every viewer reads them.
#include <cstdint>
#include <string>
#include <vector>

namespace sp {

class PngWriter {
 public:
  // Encodes width x height pixels of 8-bit RGBA, rows top to bottom, as the bytes of a PNG file.
  static std::string Encode(int width, int height, const std::vector<std::uint8_t>& rgba);
  // Encodes and writes the file; returns false (with the reason in `error`) when it cannot.
  static bool Write(const std::string& path, int width, int height,
                    const std::vector<std::uint8_t>& rgba, std::string& error);

  static std::uint32_t Crc32(const std::string& bytes, std::size_t begin, std::size_t end);
  static std::uint32_t Adler32(const std::string& bytes);
};

}  // namespace sp
