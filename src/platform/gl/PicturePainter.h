#pragma once
// Draws the pictures of the PictureBook through the painter: each page of the atlas uploaded
// once as a texture (again when the book is loaded anew), a picture fitted into its image's
// rectangle as its index says, tinted, turned, and a family's number written on it.
#include <vector>

#include "platform/gl/PictureBook.h"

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
  unsigned Texture(int page);
  void Slices(unsigned texture, const PictureBook::Picture& p, const UiRect& box, const Rgba& tint,
              float scale);

  Painter& painter_;
  std::vector<unsigned> textures_;
  int generation_ = -1;
};

}  // namespace sp
