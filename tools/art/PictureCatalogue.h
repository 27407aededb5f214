#pragma once
// The pictures of the game's sprites, made in code for bake_assets to paint into the atlas of
// assets/pictures: each draws itself through the painter into its rectangle, in white light
// (the game tints the baked picture with its image's colour) and unturned (the game turns a
// picture marked to turn). A file of pictures adds them by name:
//
//   SP_PICTURE("coin", [](Painter& p, const PictureFrame& f) {
//     p.FillCircle(f.box.CenterX(), f.box.CenterY(), f.box.height / 2, f.Tint({240, 190, 40}));
//   })
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/assets/Rgba.h"
#include "platform/ui/UiRect.h"

namespace sp {

class Painter;

struct PictureFrame {
  UiRect box;     // window pixels
  Rgba tint;      // the image's colour, with the opacity it is drawn at
  float degrees;  // clockwise on screen
  float scale;    // window pixels per reference pixel
  int number;     // for a numbered family, -1: baked blank for the number written at run time
  // A colour of the picture under the image's tint.
  Rgba Tint(const Rgba& own) const { return own.Tinted(tint); }
};

class PictureCatalogue {
 public:
  using Draw = std::function<void(Painter&, const PictureFrame&)>;

  // Adds a picture; a name that already has one keeps its first and is listed as a duplicate.
  static bool Add(std::string name, Draw draw);
  // A family of pictures for the sprites "<prefix> <n>" (n = 1, 2, ...): baked once blank
  // (number -1), the game writes each sprite's number on it; false when the family exists.
  static bool AddNumbered(std::string prefix, Draw draw);
  // The picture of that name (or family), or nullptr.
  static const Draw* Find(std::string_view name);
  static bool IsNumbered(std::string_view name);
  static std::vector<std::string> Names();
  static const std::vector<std::string>& Duplicates();
};

}  // namespace sp

#define SP_PICTURE_JOIN2(a, b) a##b
#define SP_PICTURE_JOIN(a, b) SP_PICTURE_JOIN2(a, b)
#define SP_PICTURE(name, ...)                                               \
  [[maybe_unused]] static const bool SP_PICTURE_JOIN(spPicture, __LINE__) = \
      ::sp::PictureCatalogue::Add(name, __VA_ARGS__);
