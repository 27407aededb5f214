#include "platform/paint/Painter.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/paint/FontCache.h"

namespace sp {
namespace {

constexpr float kPi = 3.14159265f;

constexpr const char* kVertexShader = R"(
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 colour;
uniform vec2 windowSize;
out vec2 vUv;
out vec4 vColour;
void main() {
  vUv = uv;
  vColour = colour;
  gl_Position = vec4(position.x / windowSize.x * 2.0 - 1.0, 1.0 - position.y / windowSize.y * 2.0,
                     0.0, 1.0);
}
)";

constexpr const char* kFragmentShader = R"(
in vec2 vUv;
in vec4 vColour;
uniform sampler2D picture;
layout(location = 0) out vec4 fragColour;
void main() {
  fragColour = texture(picture, vUv) * vColour;
}
)";

// One piece of a laid-out line: consecutive words of one colour.
struct Segment {
  std::string text;
  Rgba colour;
  int lead = 0;   // blank space before the text (a space before a new colour)
  int width = 0;  // lead included
};
struct TextLine {
  std::vector<Segment> segments;
  int width = 0;
};

// Cuts a convex polygon to the side of a line where `inside` holds, carrying the texture
// coordinates and colours along (one step of clipping a triangle to a rectangle).
template <class V, class Inside, class Cross>
void CutTo(std::vector<V>& polygon, std::vector<V>& scratch, Inside inside, Cross cross) {
  scratch.clear();
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    const V& a = polygon[i];
    const V& b = polygon[(i + 1) % polygon.size()];
    const bool aIn = inside(a), bIn = inside(b);
    if (aIn) scratch.push_back(a);
    if (aIn != bIn) scratch.push_back(cross(a, b));
  }
  polygon.swap(scratch);
}

}  // namespace

Painter::Painter(GlContext& gl, FontCache& fonts) : fonts_(fonts) {
  if (!program_.Build(gl.DesktopGl(), kVertexShader, kFragmentShader, error_)) return;
  glGenVertexArrays(1, &vao_);
  glGenBuffers(1, &vbo_);
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                        reinterpret_cast<void*>(offsetof(Vertex, x)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                        reinterpret_cast<void*>(offsetof(Vertex, u)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex),
                        reinterpret_cast<void*>(offsetof(Vertex, colour)));
  glBindVertexArray(0);
}

Painter::~Painter() {
  if (vbo_) glDeleteBuffers(1, &vbo_);
  if (vao_) glDeleteVertexArrays(1, &vao_);
}

void Painter::Begin(int windowWidth, int windowHeight) {
  windowWidth_ = windowWidth, windowHeight_ = windowHeight;
  vertices_.clear();
  commands_.clear();
  runStart_ = 0;
  texture_ = fonts_.FirstPage();
  clip_.reset();
}

void Painter::SetState() const {
  glViewport(0, 0, windowWidth_, windowHeight_);
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glDisable(GL_DITHER);
  glDepthMask(GL_FALSE);
  glEnable(GL_BLEND);
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  program_.Use();
  glUniform2f(program_.Uniform("windowSize"), static_cast<float>(windowWidth_),
              static_cast<float>(windowHeight_));
  glUniform1i(program_.Uniform("picture"), 0);
  glActiveTexture(GL_TEXTURE0);
  glBindVertexArray(vao_);
}

void Painter::EndRun() {
  if (vertices_.size() > runStart_)
    commands_.push_back({runStart_, vertices_.size() - runStart_, texture_, {}});
  runStart_ = vertices_.size();
}

void Painter::Flush() {
  EndRun();
  lastDraws_ = 0;
  if (commands_.empty() || !program_.Id()) {
    commands_.clear();
    vertices_.clear();
    runStart_ = 0;
    return;
  }
  SetState();
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex)),
               vertices_.data(), GL_STREAM_DRAW);
  unsigned bound = 0;
  for (const Command& c : commands_) {
    if (c.draw) {
      glBindVertexArray(0);
      c.draw();
      SetState();
      bound = 0;
      continue;
    }
    if (c.texture != bound) glBindTexture(GL_TEXTURE_2D, bound = c.texture);
    glDrawArrays(GL_TRIANGLES, static_cast<GLint>(c.first), static_cast<GLsizei>(c.count));
    ++lastDraws_;
  }
  glBindVertexArray(0);
  glDisable(GL_BLEND);
  commands_.clear();
  lastVertices_.swap(vertices_);
  vertices_.clear();
  runStart_ = 0;
}

void Painter::Call(std::function<void()> draw) {
  EndRun();
  commands_.push_back({0, 0, 0, std::move(draw)});
}

std::vector<float> Painter::LastPositions() const {
  std::vector<float> xy;
  xy.reserve(lastVertices_.size() * 2);
  for (const Vertex& v : lastVertices_) xy.insert(xy.end(), {v.x, v.y});
  return xy;
}

void Painter::SetClip(const UiRect* r) {
  clip_.reset();
  if (r) clip_ = *r;
}

void Painter::Use(unsigned texture) {
  if (texture == texture_) return;
  EndRun();
  texture_ = texture;
}

void Painter::Add(const Vertex& a, const Vertex& b, const Vertex& c) {
  if (!clip_) {
    vertices_.insert(vertices_.end(), {a, b, c});
    return;
  }
  const float x0 = clip_->x, y0 = clip_->y, x1 = x0 + clip_->width, y1 = y0 + clip_->height;
  auto in = [&](const Vertex& v) { return v.x >= x0 && v.x <= x1 && v.y >= y0 && v.y <= y1; };
  if (in(a) && in(b) && in(c)) {
    vertices_.insert(vertices_.end(), {a, b, c});
    return;
  }
  // The part of the triangle inside the clip, cut edge by edge, then laid as a fan.
  static thread_local std::vector<Vertex> polygon, scratch;
  polygon.assign({a, b, c});
  auto mix = [](const Vertex& p, const Vertex& q, float t) {
    Vertex v = p;
    v.x = p.x + (q.x - p.x) * t, v.y = p.y + (q.y - p.y) * t;
    v.u = p.u + (q.u - p.u) * t, v.v = p.v + (q.v - p.v) * t;
    for (int i = 0; i < 4; ++i)
      v.colour[i] =
          static_cast<std::uint8_t>(std::lround(p.colour[i] + (q.colour[i] - p.colour[i]) * t));
    return v;
  };
  auto cutX = [&](float edge, bool keepAbove) {
    CutTo(
        polygon, scratch, [&](const Vertex& v) { return keepAbove ? v.x >= edge : v.x <= edge; },
        [&](const Vertex& p, const Vertex& q) { return mix(p, q, (edge - p.x) / (q.x - p.x)); });
  };
  auto cutY = [&](float edge, bool keepAbove) {
    CutTo(
        polygon, scratch, [&](const Vertex& v) { return keepAbove ? v.y >= edge : v.y <= edge; },
        [&](const Vertex& p, const Vertex& q) { return mix(p, q, (edge - p.y) / (q.y - p.y)); });
  };
  cutX(x0, true), cutX(x1, false), cutY(y0, true), cutY(y1, false);
  for (std::size_t i = 2; i < polygon.size(); ++i)
    vertices_.insert(vertices_.end(), {polygon[0], polygon[i - 1], polygon[i]});
}

void Painter::Triangle(float x1, float y1, float x2, float y2, float x3, float y3, const Rgba& c) {
  const float w = FontCache::WhiteUv();
  Add({x1, y1, w, w, {c.r, c.g, c.b, c.a}}, {x2, y2, w, w, {c.r, c.g, c.b, c.a}},
      {x3, y3, w, w, {c.r, c.g, c.b, c.a}});
}

void Painter::Quad(const UiRect& r, float u0, float v0, float u1, float v1, const Rgba& c) {
  const Vertex a{r.x, r.y, u0, v0, {c.r, c.g, c.b, c.a}};
  const Vertex b{r.x + r.width, r.y, u1, v0, {c.r, c.g, c.b, c.a}};
  const Vertex d{r.x, r.y + r.height, u0, v1, {c.r, c.g, c.b, c.a}};
  const Vertex e{r.x + r.width, r.y + r.height, u1, v1, {c.r, c.g, c.b, c.a}};
  Add(a, b, e);
  Add(a, e, d);
}

void Painter::Clear(const Rgba& c) {
  vertices_.clear();
  commands_.clear();
  runStart_ = 0;
  glDisable(GL_SCISSOR_TEST);
  glClearColor(c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f);
  glDepthMask(GL_TRUE);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void Painter::FillRect(const UiRect& r, const Rgba& colour) {
  if (colour.a == 0 || r.width <= 0 || r.height <= 0) return;
  const float w = FontCache::WhiteUv();
  Quad(r, w, w, w, w, colour);
}

void Painter::Texture(const FontCache::Rendered& text, const UiRect& r, const Rgba& colour) {
  if (colour.a == 0 || !text.texture) return;
  Use(text.texture);
  Quad(r, text.u0, text.v0, text.u1, text.v1, colour);
}

void Painter::TexturePart(unsigned texture, const UiRect& r, const UiRect& uv, const Rgba& c,
                          float degrees) {
  if (c.a == 0 || !texture || r.width <= 0 || r.height <= 0) return;
  // Shapes draw from the white block of the texture in use, so the one before comes back after.
  const unsigned before = texture_;
  Use(texture);
  if (degrees == 0) {
    Quad(r, uv.x, uv.y, uv.x + uv.width, uv.y + uv.height, c);
  } else {
    const float turn = degrees * kPi / 180, cs = std::cos(turn), sn = std::sin(turn);
    const float cx = r.CenterX(), cy = r.CenterY();
    auto corner = [&](float dx, float dy, float u, float v) {
      // Clockwise on screen, where y grows downwards.
      return Vertex{cx + dx * cs - dy * sn, cy + dx * sn + dy * cs, u, v, {c.r, c.g, c.b, c.a}};
    };
    const float hw = r.width / 2, hh = r.height / 2;
    const Vertex a = corner(-hw, -hh, uv.x, uv.y);
    const Vertex b = corner(hw, -hh, uv.x + uv.width, uv.y);
    const Vertex d = corner(-hw, hh, uv.x, uv.y + uv.height);
    const Vertex e = corner(hw, hh, uv.x + uv.width, uv.y + uv.height);
    Add(a, b, e);
    Add(a, e, d);
  }
  if (before) Use(before);
}

void Painter::Outline(const UiRect& r, const Rgba& colour, float t) {
  if (colour.a == 0 || r.width <= 2 * t || r.height <= 2 * t) return;
  FillRect({r.x, r.y, r.width, t}, colour);
  FillRect({r.x, r.y + r.height - t, r.width, t}, colour);
  FillRect({r.x, r.y + t, t, r.height - 2 * t}, colour);
  FillRect({r.x + r.width - t, r.y + t, t, r.height - 2 * t}, colour);
}

void Painter::FillCircle(float cx, float cy, float radius, const Rgba& colour) {
  Ring(cx, cy, 0, radius, 0, 2 * kPi, colour);
}

void Painter::Ring(float cx, float cy, float inner, float outer, float from, float to,
                   const Rgba& colour) {
  if (colour.a == 0 || outer <= 0 || to <= from) return;
  const int segments =
      std::max(6, static_cast<int>(std::max(12.0f, outer) * (to - from) / (2 * kPi)));
  for (int i = 0; i < segments; ++i) {
    const float a0 = from + (to - from) * i / segments,
                a1 = from + (to - from) * (i + 1) / segments;
    const float c0 = std::cos(a0), s0 = std::sin(a0), c1 = std::cos(a1), s1 = std::sin(a1);
    Triangle(cx + outer * c0, cy + outer * s0, cx + outer * c1, cy + outer * s1, cx + inner * c1,
             cy + inner * s1, colour);
    if (inner > 0)
      Triangle(cx + outer * c0, cy + outer * s0, cx + inner * c1, cy + inner * s1, cx + inner * c0,
               cy + inner * s0, colour);
  }
}

void Painter::Line(float x1, float y1, float x2, float y2, float thickness, const Rgba& colour) {
  float dx = x2 - x1, dy = y2 - y1;
  float length = std::sqrt(dx * dx + dy * dy);
  if (colour.a == 0 || length < 1e-3f) return;
  float nx = -dy / length * thickness / 2, ny = dx / length * thickness / 2;
  Triangle(x1 + nx, y1 + ny, x2 + nx, y2 + ny, x2 - nx, y2 - ny, colour);
  Triangle(x1 + nx, y1 + ny, x2 - nx, y2 - ny, x1 - nx, y1 - ny, colour);
}

void Painter::Text(const std::vector<Run>& runs, const UiRect& box, int pixelSize) {
  const int spaceWidth = fonts_.Measure(" ", pixelSize).first;
  const int lineHeight = fonts_.Measure("", pixelSize).second;
  const int maxWidth = static_cast<int>(box.width);

  std::vector<TextLine> lines(1);
  bool pendingSpace = false;  // a space between the last word and the next one on this line
  auto addWord = [&](const std::string& word, const Rgba& colour) {
    int w = fonts_.Measure(word, pixelSize).first;
    TextLine* line = &lines.back();
    int gap = pendingSpace && !line->segments.empty() ? spaceWidth : 0;
    if (!line->segments.empty() && line->width + gap + w > maxWidth) {
      lines.emplace_back();
      line = &lines.back();
      gap = 0;
    }
    if (!line->segments.empty() && line->segments.back().colour == colour) {
      Segment& s = line->segments.back();
      s.text += (gap ? " " : "") + word;
      s.width = s.lead + fonts_.Measure(s.text, pixelSize).first;
    } else {
      // A space that leads a new colour run is drawn as an offset, not as glyphs.
      line->segments.push_back({word, colour, gap, gap + w});
    }
    line->width = 0;
    for (const Segment& s : line->segments) line->width += s.width;
    pendingSpace = false;
  };

  for (const Run& run : runs) {
    std::string word;
    for (char c : run.text) {
      if (c == ' ' || c == '\t' || c == '\n') {
        if (!word.empty()) addWord(word, run.colour), word.clear();
        if (c == '\n')
          lines.emplace_back(), pendingSpace = false;
        else
          pendingSpace = true;
      } else {
        word += c;
      }
    }
    if (!word.empty()) addWord(word, run.colour);
  }

  const float shadowOffset = std::max(1.0f, std::round(static_cast<float>(pixelSize) / 18));
  float y =
      box.y + (box.height - static_cast<float>(lineHeight) * static_cast<float>(lines.size())) / 2;
  for (const TextLine& line : lines) {
    float x = box.x + (box.width - static_cast<float>(line.width)) / 2;
    for (const Segment& s : line.segments) {
      FontCache::Rendered r = fonts_.Render(s.text, pixelSize);
      const float textX = x + static_cast<float>(s.lead);
      if (r.texture && s.colour.a > 0) {
        const UiRect dst{std::round(textX), std::round(y), static_cast<float>(r.width),
                         static_cast<float>(r.height)};
        // A soft shadow keeps light text readable on light panels.
        Texture(r, {dst.x + shadowOffset, dst.y + shadowOffset, dst.width, dst.height},
                Rgba{0, 0, 0, static_cast<std::uint8_t>(s.colour.a / 2)});
        Texture(r, dst, s.colour);
      }
      x += static_cast<float>(s.width);
    }
    y += static_cast<float>(lineHeight);
  }
}

}  // namespace sp
