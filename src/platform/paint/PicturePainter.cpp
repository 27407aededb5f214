#include "platform/paint/PicturePainter.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/paint/Painter.h"

namespace sp {

PicturePainter::~PicturePainter() {
  for (unsigned t : textures_)
    if (t) glDeleteTextures(1, &t);
}

PicturePainter::Placed PicturePainter::Texture(int page) {
  if (generation_ != PictureBook::Generation()) {
    for (unsigned t : textures_)
      if (t) glDeleteTextures(1, &t);
    textures_.assign(PictureBook::Pages().size(), 0);
    generation_ = PictureBook::Generation();
  }
  const PngFile::Pixels& pixels = PictureBook::Pages()[static_cast<std::size_t>(page)];
  if (page == 0)
    if (auto host =
            painter_.Fonts().HostPictures(pixels.rgba, pixels.width, pixels.height, generation_))
      return {host->texture, host->top, host->width, host->height};
  unsigned& texture = textures_[static_cast<std::size_t>(page)];
  const Placed placed{0, 0, static_cast<float>(pixels.width), static_cast<float>(pixels.height)};
  if (texture) return {texture, 0, placed.width, placed.height};
  // The painter keeps its own texture bound between draws; it gets it back after the upload.
  GLint bound = 0;
  glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
  glGenTextures(1, &texture);
  glBindTexture(GL_TEXTURE_2D, texture);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, pixels.width, pixels.height, 0, GL_RGBA,
               GL_UNSIGNED_BYTE, pixels.rgba.data());
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(bound));
  return {texture, 0, placed.width, placed.height};
}

void PicturePainter::Draw(const PictureBook::Picture& p, const UiRect& box, const Rgba& tint,
                          float degrees, float scale, int number) {
  if (tint.a == 0 || box.width <= 0 || box.height <= 0) return;
  const Placed where = Texture(p.page);
  UiRect area = box;
  float unit = scale;  // window pixels per reference pixel of the picture
  if (p.fit == PictureBook::Fit::Contain) {
    // The picture's own proportions, as large as the rectangle allows, in its middle.
    const float inner = std::min(box.width / (p.source.width / p.density - 2 * p.margin),
                                 box.height / (p.source.height / p.density - 2 * p.margin));
    const float w = (p.source.width / p.density - 2 * p.margin) * inner;
    const float h = (p.source.height / p.density - 2 * p.margin) * inner;
    area = {box.CenterX() - w / 2, box.CenterY() - h / 2, w, h};
    unit = inner;
  }
  const float m = p.margin * unit;
  const UiRect drawn{area.x - m, area.y - m, area.width + 2 * m, area.height + 2 * m};
  if (p.fit == PictureBook::Fit::Slice) {
    Slices(where, p, drawn, tint, scale);
  } else {
    painter_.TexturePart(where.texture, drawn, where.Uv(p.source), tint, p.turns ? degrees : 0);
  }
  if (p.numbered && number > 0) {
    const UiRect text{area.x + p.numberBox.x * area.width, area.y + p.numberBox.y * area.height,
                      p.numberBox.width * area.width, p.numberBox.height * area.height};
    painter_.Text(std::to_string(number), p.numberColour.Tinted(tint), text,
                  std::max(6, static_cast<int>(text.height * p.numberSize)));
  }
}

// Nine parts: the corners at their own size, the edges stretched along, the middle both ways.
void PicturePainter::Slices(const Placed& where, const PictureBook::Picture& p, const UiRect& box,
                            const Rgba& tint, float scale) {
  // Borders on screen, shrunk together when the rectangle is smaller than they are.
  const float unit = p.sliceByHeight ? box.height / (p.source.height / p.density) : scale;
  float left = p.border[0] * unit, top = p.border[1] * unit;
  float right = p.border[2] * unit, bottom = p.border[3] * unit;
  const float fitX = std::min(1.0f, box.width / std::max(1.0f, left + right));
  const float fitY = std::min(1.0f, box.height / std::max(1.0f, top + bottom));
  left *= fitX, right *= fitX, top *= fitY, bottom *= fitY;
  const float xs[4] = {box.x, box.x + left, box.x + box.width - right, box.x + box.width};
  const float ys[4] = {box.y, box.y + top, box.y + box.height - bottom, box.y + box.height};
  const UiRect& s = p.source;
  const float us[4] = {s.x, s.x + p.border[0] * p.density, s.x + s.width - p.border[2] * p.density,
                       s.x + s.width};
  const float vs[4] = {s.y, s.y + p.border[1] * p.density, s.y + s.height - p.border[3] * p.density,
                       s.y + s.height};
  for (int row = 0; row < 3; ++row)
    for (int column = 0; column < 3; ++column) {
      const UiRect part{xs[column], ys[row], xs[column + 1] - xs[column], ys[row + 1] - ys[row]};
      const UiRect pixels{us[column], vs[row], us[column + 1] - us[column], vs[row + 1] - vs[row]};
      painter_.TexturePart(where.texture, part, where.Uv(pixels), tint);
    }
}

}  // namespace sp
