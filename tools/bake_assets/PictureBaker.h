#pragma once
// Bakes the pictures made in code (the PictureCatalogue's) into assets/pictures/: each painted
// once in white at the size the game shows it (times its density), packed with the others onto
// atlas pages of at most 2048 x 2048 pixels (ui-N.png), with index.json saying where each lies
// and how it fills its image's rectangle (see the game's PictureBook).
#include <string>

namespace sp {

class PictureBaker {
 public:
  // False with the reason in `error` when the pictures cannot be painted or written.
  static bool Bake(const std::string& assetsFolder, std::string& error);
};

}  // namespace sp
