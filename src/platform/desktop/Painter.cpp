#include "platform/desktop/Painter.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/desktop/FontCache.h"

namespace sp {
namespace {

constexpr float kPi = 3.14159265f;

void SetColour(SDL_Renderer* renderer, const Rgba& c) {
  SDL_SetRenderDrawBlendMode(renderer, c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(renderer, c.r, c.g, c.b, c.a);
}

SDL_Vertex Vertex(float x, float y, const Rgba& c) {
  SDL_Vertex v{};
  v.position = {x, y};
  v.color = {c.r, c.g, c.b, c.a};
  return v;
}

// One piece of a laid-out line: consecutive words of one colour.
struct Segment {
  // One segment is rendered as one string, so it can hold only one colour.
  std::string text;
  Rgba colour;
  int lead = 0;   // blank space before the text (a space before a new colour)
  int width = 0;  // lead included
};
// The width is the sum of the segment widths, and centring relies on it. A line without segments
// still takes up its height.
struct TextLine {
  std::vector<Segment> segments;
  int width = 0;
};

}  // namespace

void Painter::Clear(const Rgba& c) {
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
  SDL_RenderClear(renderer_);
}

void Painter::FillRect(const UiRect& r, const Rgba& colour) {
  if (colour.a == 0) return;
  SetColour(renderer_, colour);
  SDL_FRect rect{r.x, r.y, r.width, r.height};
  SDL_RenderFillRectF(renderer_, &rect);
}

// The frame lies inside the rectangle. The side strips stop short of the top and bottom ones,
// because a translucent colour would show darker where they overlapped: at 100 by 60 with
// thickness 2, the sides are 56 high. A rectangle too small for two borders draws nothing.
void Painter::Outline(const UiRect& r, const Rgba& colour, float t) {
  if (colour.a == 0 || r.width <= 2 * t || r.height <= 2 * t) return;
  FillRect({r.x, r.y, r.width, t}, colour);
  FillRect({r.x, r.y + r.height - t, r.width, t}, colour);
  FillRect({r.x, r.y + t, t, r.height - 2 * t}, colour);
  FillRect({r.x + r.width - t, r.y + t, t, r.height - 2 * t}, colour);
}

void Painter::FillCircle(float cx, float cy, float radius, const Rgba& colour) {
  if (colour.a == 0 || radius <= 0) return;
  const int segments = std::max(12, static_cast<int>(radius));
  std::vector<SDL_Vertex> vertices;
  vertices.reserve(static_cast<std::size_t>(segments) * 3);
  for (int i = 0; i < segments; ++i) {
    float a0 = 2 * kPi * i / segments, a1 = 2 * kPi * (i + 1) / segments;
    vertices.push_back(Vertex(cx, cy, colour));
    vertices.push_back(Vertex(cx + radius * std::cos(a0), cy + radius * std::sin(a0), colour));
    vertices.push_back(Vertex(cx + radius * std::cos(a1), cy + radius * std::sin(a1), colour));
  }
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  SDL_RenderGeometry(renderer_, nullptr, vertices.data(), static_cast<int>(vertices.size()),
                     nullptr, 0);
}

void Painter::Line(float x1, float y1, float x2, float y2, float thickness, const Rgba& colour) {
  float dx = x2 - x1, dy = y2 - y1;
  float length = std::sqrt(dx * dx + dy * dy);
  if (colour.a == 0 || length < 1e-3f) return;
  float nx = -dy / length * thickness / 2, ny = dx / length * thickness / 2;
  SDL_Vertex v[4] = {Vertex(x1 + nx, y1 + ny, colour), Vertex(x2 + nx, y2 + ny, colour),
                     Vertex(x2 - nx, y2 - ny, colour), Vertex(x1 - nx, y1 - ny, colour)};
  const int indices[6] = {0, 1, 2, 0, 2, 3};
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  SDL_RenderGeometry(renderer_, nullptr, v, 4, indices, 6);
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
        SDL_FRect dst{std::round(textX), std::round(y), static_cast<float>(r.width),
                      static_cast<float>(r.height)};
        // A soft shadow keeps light text readable on light panels.
        SDL_FRect shadow{dst.x + shadowOffset, dst.y + shadowOffset, dst.w, dst.h};
        SDL_SetTextureColorMod(r.texture, 0, 0, 0);
        SDL_SetTextureAlphaMod(r.texture, static_cast<std::uint8_t>(s.colour.a / 2));
        SDL_RenderCopyF(renderer_, r.texture, nullptr, &shadow);
        SDL_SetTextureColorMod(r.texture, s.colour.r, s.colour.g, s.colour.b);
        SDL_SetTextureAlphaMod(r.texture, s.colour.a);
        SDL_RenderCopyF(renderer_, r.texture, nullptr, &dst);
      }
      x += static_cast<float>(s.width);
    }
    y += static_cast<float>(lineHeight);
  }
}

}  // namespace sp
