// Cuts the game's icon ("icon" in the pictures of assets/) out of its atlas page into a PNG file
// at build time, for the desktop entry that `cmake --install` puts beside the game:
//   strikepoint-icon FILE.png
#include <iostream>
#include <string>
#include <vector>

#include "platform/assets/PictureBook.h"
#include "platform/assets/PngFile.h"
#include "platform/content/AssetFolder.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: strikepoint-icon FILE.png\n";
    return 2;
  }
  std::string error;
  if (!sp::PictureBook::Load(sp::AssetFolder::Path(), error)) {
    std::cerr << "strikepoint-icon: " << error << "\n";
    return 2;
  }
  const sp::PictureBook::Picture* icon = sp::PictureBook::Find("icon");
  if (!icon) {
    std::cerr << "strikepoint-icon: the pictures of assets/ have no \"icon\"\n";
    return 2;
  }
  const sp::PngFile::Pixels& page = sp::PictureBook::Pages()[static_cast<std::size_t>(icon->page)];
  const int x0 = static_cast<int>(icon->source.x), y0 = static_cast<int>(icon->source.y);
  const int width = static_cast<int>(icon->source.width);
  const int height = static_cast<int>(icon->source.height);
  std::vector<std::uint8_t> rgba;
  for (int y = y0; y < y0 + height; ++y) {
    const auto row = page.rgba.begin() + (static_cast<std::ptrdiff_t>(y) * page.width + x0) * 4;
    rgba.insert(rgba.end(), row, row + static_cast<std::ptrdiff_t>(width) * 4);
  }
  if (!sp::PngFile::Write(argv[1], width, height, rgba, error)) {
    std::cerr << "strikepoint-icon: " << error << "\n";
    return 2;
  }
  return 0;
}
