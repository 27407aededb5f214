#pragma once
// Two-dimensional drawing of the desktop window through OpenGL, in window pixels (origin top
// left): filled and outlined rectangles, circles, rings and arcs, triangles, thick lines,
// textured rectangles, and texts of coloured runs wrapped into a box and centred in it. Shapes
// are gathered into one batch and drawn when the texture changes, the clip changes, or Flush is
// called; blending is the usual "over", so an opaque colour lands exactly as given.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/gl/GlContext.h"
#include "platform/gl/GlProgram.h"
#include "platform/gl/Rgba.h"
#include "platform/ui/UiRect.h"

namespace sp {

class FontCache;

class Painter {
 public:
  Painter(GlContext& gl, FontCache& fonts);
  ~Painter();
  Painter(const Painter&) = delete;
  Painter& operator=(const Painter&) = delete;

  // Whether the shaders could be built; `Error()` says why not.
  bool Ok() const { return error_.empty(); }
  const std::string& Error() const { return error_; }
  FontCache& Fonts() const { return fonts_; }

  // Starts drawing over a window of that many pixels (resets the GL state 2D drawing needs).
  void Begin(int windowWidth, int windowHeight);
  // Draws what has been gathered.
  void Flush();
  // Limits drawing to a rectangle of window pixels; nullptr: the whole window.
  void SetClip(const UiRect* r);
  const std::optional<UiRect>& Clip() const { return clip_; }
  // Takes up 2D drawing again after another renderer drew in between (the GL state it needs,
  // the clip).
  void Resume();

  void Clear(const Rgba& colour);
  void FillRect(const UiRect& r, const Rgba& colour);
  void Outline(const UiRect& r, const Rgba& colour, float thickness);
  void FillCircle(float cx, float cy, float radius, const Rgba& colour);
  // The part of a ring between two radii from angle `from` to `to` (radians, clockwise on screen
  // from the +x axis); an inner radius of 0 makes a pie slice.
  void Ring(float cx, float cy, float inner, float outer, float from, float to, const Rgba& colour);
  void Triangle(float x1, float y1, float x2, float y2, float x3, float y3, const Rgba& colour);
  void Line(float x1, float y1, float x2, float y2, float thickness, const Rgba& colour);
  // A texture stretched over a rectangle, its colours multiplied by `colour`.
  void Texture(unsigned texture, const UiRect& r, const Rgba& colour);
  // A part of a texture (`uv` from 0 to 1 across it) over a rectangle turned by `degrees`
  // clockwise on screen about its middle, its colours multiplied by `colour`.
  void TexturePart(unsigned texture, const UiRect& r, const UiRect& uv, const Rgba& colour,
                   float degrees = 0);

  struct Run {
    std::string text;
    Rgba colour;
  };
  // Lays the runs out in lines no wider than the box (breaking at spaces and at '\n'), each line
  // centred, the block centred vertically; a word wider than the box gets a line of its own.
  void Text(const std::vector<Run>& runs, const UiRect& box, int pixelSize);
  void Text(const std::string& text, const Rgba& colour, const UiRect& box, int pixelSize) {
    Text({{text, colour}}, box, pixelSize);
  }

 private:
  struct Vertex {
    float x, y, u, v;
    std::uint8_t colour[4];
  };
  void Use(unsigned texture);
  void Quad(const UiRect& r, float u0, float v0, float u1, float v1, const Rgba& colour);

  FontCache& fonts_;
  std::string error_;
  GlProgram program_;
  unsigned vao_ = 0, vbo_ = 0, white_ = 0, texture_ = 0;
  int windowWidth_ = 1, windowHeight_ = 1;
  std::optional<UiRect> clip_;
  std::vector<Vertex> vertices_;
};

}  // namespace sp
