#pragma once
// A colour and depth buffer smaller than the view, which the low graphics preset draws the 3D
// view into and then stretches over the view's rectangle: a weak device shades a fraction of
// the pixels. The stretch draws the colour as a texture, which also works into a window whose
// framebuffer is multisampled (a browser's canvas), where a scaling blit would not.
#include <string>

#include "platform/gl/GlProgram.h"

namespace sp {

class ScaledTarget {
 public:
  ScaledTarget() = default;
  ~ScaledTarget();
  ScaledTarget(const ScaledTarget&) = delete;
  ScaledTarget& operator=(const ScaledTarget&) = delete;

  // Makes the shader and the buffers; false with the compiler's message in `error`.
  bool Build(bool desktopGl, std::string& error);
  // Binds the buffer, made or resized for a view of `width` x `height` window pixels scaled by
  // `scale`, and sets the viewport over all of it.
  void Begin(int width, int height, float scale);
  // Stretches what was drawn over the rectangle (window pixels from the bottom left) of the
  // framebuffer `screen`, which is left bound.
  void Finish(unsigned screen, int x, int y, int width, int height) const;

 private:
  GlProgram program_;
  unsigned framebuffer_ = 0, colour_ = 0, depth_ = 0, vao_ = 0;
  int width_ = 0, height_ = 0;
};

}  // namespace sp
