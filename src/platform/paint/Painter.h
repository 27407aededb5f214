#pragma once
// Two-dimensional drawing of the desktop window through OpenGL, in window pixels (origin top
// left): filled and outlined rectangles, circles, rings and arcs, triangles, thick lines,
// textured rectangles, and texts of coloured runs wrapped into a box and centred in it. A frame's
// shapes are gathered into one vertex buffer, uploaded once at Flush and drawn in a few calls:
// shapes and texts share the font's atlas page (shapes use its white block), the clip is cut out
// of the triangles as they are added, and only a new atlas page or a call put in between (a 3D
// model preview) starts another draw. Blending is the usual "over", so an opaque colour lands
// exactly as given.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/assets/Rgba.h"
#include "platform/gl/GlContext.h"
#include "platform/gl/GlProgram.h"
#include "platform/paint/FontCache.h"
#include "platform/ui/UiRect.h"

namespace sp {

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

  // Starts gathering a frame over a window of that many pixels.
  void Begin(int windowWidth, int windowHeight);
  // Uploads what has been gathered and draws it, with the calls put in between in their place.
  void Flush();
  // Runs `draw` (which draws with GL on its own) after what is gathered so far and before what
  // follows.
  void Call(std::function<void()> draw);
  // Limits drawing to a rectangle of window pixels; nullptr: the whole window.
  void SetClip(const UiRect* r);
  const std::optional<UiRect>& Clip() const { return clip_; }
  // Draws of the last Flush, and the vertices it uploaded, for tests and benchmarks.
  int LastDraws() const { return lastDraws_; }
  std::size_t LastVertices() const { return lastVertices_.size(); }
  // Positions (x, y in window pixels) of the last Flush's triangles, for the benchmarks.
  std::vector<float> LastPositions() const;

  void Clear(const Rgba& colour);
  void FillRect(const UiRect& r, const Rgba& colour);
  void Outline(const UiRect& r, const Rgba& colour, float thickness);
  void FillCircle(float cx, float cy, float radius, const Rgba& colour);
  // The part of a ring between two radii from angle `from` to `to` (radians, clockwise on screen
  // from the +x axis); an inner radius of 0 makes a pie slice.
  void Ring(float cx, float cy, float inner, float outer, float from, float to, const Rgba& colour);
  void Triangle(float x1, float y1, float x2, float y2, float x3, float y3, const Rgba& colour);
  void Line(float x1, float y1, float x2, float y2, float thickness, const Rgba& colour);
  // A rendered text stretched over a rectangle, its colours multiplied by `colour`.
  void Texture(const FontCache::Rendered& text, const UiRect& r, const Rgba& colour);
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
  // A run of gathered vertices drawn from one texture, or a call in between (`draw` set).
  struct Command {
    std::size_t first = 0, count = 0;
    unsigned texture = 0;
    std::function<void()> draw;
  };
  void Use(unsigned texture);
  void EndRun();
  // Adds a triangle, cut to the clip.
  void Add(const Vertex& a, const Vertex& b, const Vertex& c);
  void Quad(const UiRect& r, float u0, float v0, float u1, float v1, const Rgba& colour);
  void SetState() const;

  FontCache& fonts_;
  std::string error_;
  GlProgram program_;
  unsigned vao_ = 0, vbo_ = 0, texture_ = 0;
  int windowWidth_ = 1, windowHeight_ = 1;
  int lastDraws_ = 0;
  std::optional<UiRect> clip_;
  std::vector<Vertex> vertices_, lastVertices_;
  std::size_t runStart_ = 0;
  std::vector<Command> commands_;
};

}  // namespace sp
