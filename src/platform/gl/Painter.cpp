#include "platform/gl/Painter.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/gl/FontCache.h"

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
  const std::uint8_t white[4] = {255, 255, 255, 255};
  glGenTextures(1, &white_);
  glBindTexture(GL_TEXTURE_2D, white_);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  texture_ = white_;
}

Painter::~Painter() {
  if (vbo_) glDeleteBuffers(1, &vbo_);
  if (vao_) glDeleteVertexArrays(1, &vao_);
  if (white_) glDeleteTextures(1, &white_);
}

void Painter::Begin(int windowWidth, int windowHeight) {
  windowWidth_ = windowWidth, windowHeight_ = windowHeight;
  vertices_.clear();
  texture_ = white_;
  clip_.reset();
  Resume();
}

void Painter::Resume() {
  glViewport(0, 0, windowWidth_, windowHeight_);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glDisable(GL_DITHER);
  glDepthMask(GL_FALSE);
  if (!clip_) {
    glDisable(GL_SCISSOR_TEST);
    return;
  }
  glEnable(GL_SCISSOR_TEST);
  // Scissor boxes count from the bottom left.
  glScissor(static_cast<GLint>(std::lround(clip_->x)),
            static_cast<GLint>(std::lround(windowHeight_ - clip_->y - clip_->height)),
            static_cast<GLsizei>(std::lround(clip_->width)),
            static_cast<GLsizei>(std::lround(clip_->height)));
}

void Painter::Flush() {
  if (vertices_.empty() || !program_.Id()) {
    vertices_.clear();
    return;
  }
  program_.Use();
  glUniform2f(program_.Uniform("windowSize"), static_cast<float>(windowWidth_),
              static_cast<float>(windowHeight_));
  glUniform1i(program_.Uniform("picture"), 0);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, texture_);
  glEnable(GL_BLEND);
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex)),
               vertices_.data(), GL_STREAM_DRAW);
  glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices_.size()));
  glBindVertexArray(0);
  vertices_.clear();
}

void Painter::SetClip(const UiRect* r) {
  Flush();
  clip_.reset();
  if (r) clip_ = *r;
  Resume();
}

void Painter::Use(unsigned texture) {
  if (texture == texture_) return;
  Flush();
  texture_ = texture;
}

void Painter::Triangle(float x1, float y1, float x2, float y2, float x3, float y3, const Rgba& c) {
  Use(white_);
  const std::uint8_t colour[4] = {c.r, c.g, c.b, c.a};
  for (auto [x, y] : {std::pair{x1, y1}, {x2, y2}, {x3, y3}})
    vertices_.push_back({x, y, 0.5f, 0.5f, {colour[0], colour[1], colour[2], colour[3]}});
}

void Painter::Quad(const UiRect& r, float u0, float v0, float u1, float v1, const Rgba& c) {
  const Vertex a{r.x, r.y, u0, v0, {c.r, c.g, c.b, c.a}};
  const Vertex b{r.x + r.width, r.y, u1, v0, {c.r, c.g, c.b, c.a}};
  const Vertex d{r.x, r.y + r.height, u0, v1, {c.r, c.g, c.b, c.a}};
  const Vertex e{r.x + r.width, r.y + r.height, u1, v1, {c.r, c.g, c.b, c.a}};
  vertices_.insert(vertices_.end(), {a, b, e, a, e, d});
}

void Painter::Clear(const Rgba& c) {
  vertices_.clear();
  glDisable(GL_SCISSOR_TEST);
  glClearColor(c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f);
  glDepthMask(GL_TRUE);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  Resume();
}

void Painter::FillRect(const UiRect& r, const Rgba& colour) {
  if (colour.a == 0 || r.width <= 0 || r.height <= 0) return;
  Use(white_);
  Quad(r, 0.5f, 0.5f, 0.5f, 0.5f, colour);
}

void Painter::Texture(unsigned texture, const UiRect& r, const Rgba& colour) {
  if (colour.a == 0 || !texture) return;
  Use(texture);
  Quad(r, 0, 0, 1, 1, colour);
}

void Painter::TexturePart(unsigned texture, const UiRect& r, const UiRect& uv, const Rgba& c,
                          float degrees) {
  if (c.a == 0 || !texture || r.width <= 0 || r.height <= 0) return;
  Use(texture);
  if (degrees == 0) {
    Quad(r, uv.x, uv.y, uv.x + uv.width, uv.y + uv.height, c);
    return;
  }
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
  vertices_.insert(vertices_.end(), {a, b, e, a, e, d});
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
        Texture(r.texture, {dst.x + shadowOffset, dst.y + shadowOffset, dst.width, dst.height},
                Rgba{0, 0, 0, static_cast<std::uint8_t>(s.colour.a / 2)});
        Texture(r.texture, dst, s.colour);
      }
      x += static_cast<float>(s.width);
    }
    y += static_cast<float>(lineHeight);
  }
}

}  // namespace sp
