#include "platform/assets/PngFile.h"

#include "platform/assets/FileBytes.h"

#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_NO_STDIO
#include <stb_image.h>
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBI_WRITE_NO_STDIO
#include <stb_image_write.h>

namespace sp {
namespace {

void Append(void* context, void* data, int size) {
  auto* bytes = static_cast<std::string*>(context);
  bytes->append(static_cast<const char*>(data), static_cast<std::size_t>(size));
}

}  // namespace

bool PngFile::Write(const std::string& path, int width, int height,
                    const std::vector<std::uint8_t>& rgba, std::string& error) {
  if (width <= 0 || height <= 0 ||
      rgba.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4) {
    error = "the picture has no pixels";
    return false;
  }
  std::string bytes;
  if (!stbi_write_png_to_func(&Append, &bytes, width, height, 4, rgba.data(), width * 4)) {
    error = "the picture could not be encoded";
    return false;
  }
  return FileBytes::Write(path, bytes, error);
}

bool PngFile::Read(const std::string& path, Pixels& out, std::string& error) {
  std::string bytes;
  if (!FileBytes::Read(path, bytes, error)) return false;
  int width = 0, height = 0, channels = 0;
  stbi_uc* pixels =
      stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()),
                            static_cast<int>(bytes.size()), &width, &height, &channels, 4);
  if (!pixels) {
    error = path + ": not a PNG picture (" + stbi_failure_reason() + ")";
    return false;
  }
  out.width = width;
  out.height = height;
  out.rgba.assign(pixels, pixels + static_cast<std::size_t>(width) * height * 4);
  stbi_image_free(pixels);
  return true;
}

}  // namespace sp
