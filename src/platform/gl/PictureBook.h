#pragma once
// The pictures of the game's sprites, made in code: each draws itself through the painter into
// the rectangle of the image that shows it, tinted by the image's colour and turned by the
// image's own turn about the screen's axis (its object's z rotation). A file of pictures adds
// them by name:
//
//   SP_PICTURE("coin", [](Painter& p, const PictureFrame& f) {
//     p.FillCircle(f.box.CenterX(), f.box.CenterY(), f.box.height / 2, f.Tint({240, 190, 40}));
//   })
//
// The UI draws a sprite only from its picture; a sprite without one is drawn as a plain shape
// in its colour, never as its name.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/gl/Rgba.h"
#include "platform/ui/UiRect.h"

namespace sp {

class Painter;

struct PictureFrame {
  UiRect box;      // window pixels
  Rgba tint;       // the image's colour, with the opacity it is drawn at
  float degrees;   // clockwise on screen
  float scale;     // window pixels per reference pixel
  double seconds;  // real time, for pictures that move (a pulse)
  int number;      // for a picture of a numbered family, the sprite's number; else 0
  // A colour of the picture under the image's tint.
  Rgba Tint(const Rgba& own) const { return own.Tinted(tint); }
};

class PictureBook {
 public:
  using Draw = std::function<void(Painter&, const PictureFrame&)>;

  // Adds a picture; a name that already has one keeps its first and is listed as a duplicate.
  static bool Add(std::string name, Draw draw);
  // A family of pictures for the sprites "<prefix> <n>" (n = 1, 2, ...), drawn by one function
  // that reads n from its frame (a padlock per level); false when the family already exists.
  static bool AddNumbered(std::string prefix, Draw draw);
  // The picture of a sprite, or nullptr; a name of a numbered family sets `number`.
  static const Draw* Find(std::string_view name, int* number = nullptr);
  static std::vector<std::string> Names();
  static const std::vector<std::string>& Duplicates();
};

}  // namespace sp

#define SP_PICTURE_JOIN2(a, b) a##b
#define SP_PICTURE_JOIN(a, b) SP_PICTURE_JOIN2(a, b)
#define SP_PICTURE(name, ...)                                               \
  [[maybe_unused]] static const bool SP_PICTURE_JOIN(spPicture, __LINE__) = \
      ::sp::PictureBook::Add(name, __VA_ARGS__);
