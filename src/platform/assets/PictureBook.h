#pragma once
// The pictures of the game's sprites, read from assets/pictures/: a few atlas pages (PNG) and
// index.json, which says for each picture by name where it lies on which page and how it fills
// the rectangle of the image that shows it:
//
//   "coin": {"page": 0, "x": 10, "y": 10, "width": 80, "height": 80, "density": 2,
//            "fit": "contain"}
//
// "density" is the page's pixels per reference pixel of the 1280 x 720 screen; "fit" is
// "stretch" (fill the rectangle, the default), "contain" (the largest centred square or
// shape of the picture's own proportions) or "slice" (the corners keep their size, given by
// "border": [left, top, right, bottom] in reference pixels, the edges and the middle stretch);
// "margin" (reference pixels) is how far the picture reaches out of its rectangle on every side;
// "turns": true turns it with its image. A picture with "number": {"box": [x, y, w, h], "colour":
// "#rrggbb", "size": s} is a family: the sprite "NAME 12" shows it with 12 written in the box
// (fractions of the picture) at s times the box's height. The UI tints every picture with its
// image's colour.
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/assets/PngFile.h"
#include "platform/assets/Rgba.h"
#include "platform/ui/UiRect.h"

namespace sp {

class PictureBook {
 public:
  enum class Fit { Stretch, Contain, Slice };
  struct Picture {
    int page = 0;
    UiRect source;      // page pixels
    float density = 1;  // page pixels per reference pixel
    Fit fit = Fit::Stretch;
    float border[4] = {0, 0, 0, 0};  // reference pixels: left, top, right, bottom
    bool sliceByHeight = false;
    float margin = 0;
    bool turns = false;
    bool numbered = false;
    UiRect numberBox;  // fractions of the picture
    Rgba numberColour{0, 0, 0, 255};
    float numberSize = 0.7f;
  };

  // Reads the index and the pages of `assetsFolder`/pictures (again only when the folder is
  // another one than last time); false with the file and what is wrong with it in `error`.
  static bool Load(const std::string& assetsFolder, std::string& error);
  // The picture of a sprite, or nullptr; a name of a numbered family sets `number`.
  static const Picture* Find(std::string_view name, int* number = nullptr);
  static const std::vector<PngFile::Pixels>& Pages();
  // Changes with every load, so that GPU copies of the pages know when to follow.
  static int Generation();
  static std::vector<std::string> Names();
};

}  // namespace sp
