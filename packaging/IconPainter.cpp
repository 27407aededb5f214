// Paints the game's icon ("icon" in the picture book) offscreen into a PNG file at build time,
// for the desktop entry that `cmake --install` puts beside the game:
//   strikepoint-icon FILE.png SIZE
#include <charconv>
#include <cstring>
#include <iostream>
#include <string>
#include <vector>

#include "platform/gl/FontCache.h"
#include "platform/gl/Painter.h"
#include "platform/gl/PictureBook.h"
#include "platform/gl/PngWriter.h"
#include "platform/sdl/DesktopWindow.h"

int main(int argc, char** argv) {
  int size = 0;
  if (argc != 3 ||
      std::from_chars(argv[2], argv[2] + std::strlen(argv[2]), size).ec != std::errc{} ||
      size < 16 || size > 1024) {
    std::cerr << "usage: strikepoint-icon FILE.png SIZE (16 to 1024 pixels)\n";
    return 2;
  }
  std::string error;
  auto window = sp::DesktopWindow::Open(sp::DesktopWindow::Mode::Offscreen, size, size, error);
  const sp::PictureBook::Draw* draw = sp::PictureBook::Find("icon");
  if (!window || !draw) {
    std::cerr << "strikepoint-icon: " << (window ? "the picture book has no \"icon\"" : error)
              << "\n";
    return 2;
  }
  sp::FontCache fonts;
  sp::Painter painter(window->Gl(), fonts);
  if (!painter.Ok()) {
    std::cerr << "strikepoint-icon: " << painter.Error() << "\n";
    return 2;
  }
  painter.Begin(size, size);
  painter.Clear({0, 0, 0, 0});
  const auto side = static_cast<float>(size);
  (*draw)(painter, {{0, 0, side, side}, {255, 255, 255, 255}, 0, 1, 0, 0});
  painter.Flush();
  std::vector<std::uint8_t> rgba;
  int width = 0, height = 0;
  if (!window->ReadPixels(rgba, width, height, error) ||
      !sp::PngWriter::Write(argv[1], width, height, rgba, error)) {
    std::cerr << "strikepoint-icon: " << error << "\n";
    return 2;
  }
  return 0;
}
