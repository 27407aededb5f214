#pragma once
// Draws the pictures of the PictureBook through the painter: the first page of the atlas in the
// font's first atlas page (so that pictures and texts share the UI's one texture), any other
// page uploaded once as a texture of its own (again when the book is loaded anew), a picture
// fitted into its image's rectangle as its index says, tinted, turned, and a family's number
// written on it.
#include <vector>

#include "platform/assets/PictureBook.h"

namespace sp {

class Painter;

class PicturePainter {
 public:
  explicit PicturePainter(Painter& painter) : painter_(painter) {}
  ~PicturePainter();
  PicturePainter(const PicturePainter&) = delete;
  PicturePainter& operator=(const PicturePainter&) = delete;

  // `box` in window pixels, `scale` window pixels per reference pixel, `degrees` clockwise.
  void Draw(const PictureBook::Picture& picture, const UiRect& box, const Rgba& tint, float degrees,
            float scale, int number);

 private:
  // Where a page of pictures lies: its texture, the pixels above it there, the texture's size.
  struct Placed {
    unsigned texture = 0;
    float top = 0, width = 1, height = 1;
    UiRect Uv(const UiRect& pixels) const {
      return {pixels.x / width, (top + pixels.y) / height, pixels.width / width,
              pixels.height / height};
    }
  };
  Placed Texture(int page);
  void Slices(const Placed& where, const PictureBook::Picture& p, const UiRect& box,
              const Rgba& tint, float scale);

  Painter& painter_;
  std::vector<unsigned> textures_;
  int generation_ = -1;
};

}  // namespace sp
