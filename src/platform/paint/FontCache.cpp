#include "platform/paint/FontCache.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <cstdint>

#include "platform/assets/FontFile.h"

namespace sp {
namespace {

// Blank pixels around each text on a page, so that filtering never reaches a neighbour.
constexpr int kGap = 2;

}  // namespace

FontCache::FontCache() {
  path_ = FontFile::Find(error_);
  if (error_.empty()) Open();
}

FontCache::FontCache(std::string fontPath) : path_(std::move(fontPath)) {
  Open();
}

void FontCache::Open() {
  if (!TTF_WasInit() && TTF_Init() != 0) {
    error_ = std::string("cannot start the font renderer: ") + TTF_GetError();
    return;
  }
  if (!Font(16))
    error_ = "cannot open the font " + path_ + " (" + TTF_GetError() +
             "); install the package fonts-dejavu-core";
}

FontCache::~FontCache() {
  for (Page& page : pages_)
    if (page.texture) glDeleteTextures(1, &page.texture);
  for (auto& [size, font] : fonts_)
    if (font) TTF_CloseFont(font);
}

TTF_Font* FontCache::Font(int pixelSize) {
  pixelSize = std::max(6, pixelSize);
  auto it = fonts_.find(pixelSize);
  if (it != fonts_.end()) return it->second;
  TTF_Font* font = TTF_OpenFont(path_.c_str(), pixelSize);
  fonts_[pixelSize] = font;
  return font;
}

std::pair<int, int> FontCache::Measure(const std::string& text, int pixelSize) {
  TTF_Font* font = Font(pixelSize);
  int w = 0, h = 0;
  if (font && !text.empty()) TTF_SizeUTF8(font, text.c_str(), &w, &h);
  if (font && text.empty()) h = TTF_FontHeight(font);
  return {w, h};
}

std::size_t FontCache::NewPage(int w, int h, bool own) {
  std::size_t index = 0;
  while (index < pages_.size() && pages_[index].texture) ++index;
  if (index == pages_.size()) pages_.emplace_back();
  GLint largest = 0;
  glGetIntegerv(GL_MAX_TEXTURE_SIZE, &largest);
  if (index == 0 && !own && largest >= 2 * kPageSize) h = 2 * kPageSize;
  Page& page = pages_[index];
  page = Page{};
  page.width = w, page.height = h, page.own = own;
  if (index == 0) hostedGeneration_ = -1;
  glGenTextures(1, &page.texture);
  glBindTexture(GL_TEXTURE_2D, page.texture);
  // Cleared at first, so that what lies between the texts is the same in every run.
  const std::vector<std::uint8_t> clear(
      static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4, 0);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, clear.data());
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  ResetPage(index);
  return index;
}

void FontCache::ResetPage(std::size_t index) {
  Page& page = pages_[index];
  if (page.own) {  // a text's own page goes
    glDeleteTextures(1, &page.texture);
    page = Page{};
    return;
  }
  page.x = kWhiteBlock + kGap, page.shelfY = 0, page.shelfHeight = kWhiteBlock;
  page.full = false;
  const std::vector<std::uint8_t> white(kWhiteBlock * kWhiteBlock * 4, 255);
  glBindTexture(GL_TEXTURE_2D, page.texture);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, kWhiteBlock, kWhiteBlock, GL_RGBA, GL_UNSIGNED_BYTE,
                  white.data());
}

std::optional<FontCache::Host> FontCache::HostPictures(const std::vector<std::uint8_t>& rgba,
                                                       int width, int height, int generation) {
  FirstPage();
  const Page& page = pages_[0];
  if (page.height < 2 * kPageSize || width > kPageSize || height > kPageSize) return std::nullopt;
  if (hostedGeneration_ != generation) {
    glBindTexture(GL_TEXTURE_2D, page.texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, kPageSize, width, height, GL_RGBA, GL_UNSIGNED_BYTE,
                    rgba.data());
    hostedGeneration_ = generation;
  }
  return Host{page.texture, static_cast<float>(kPageSize), static_cast<float>(page.width),
              static_cast<float>(page.height)};
}

unsigned FontCache::FirstPage() {
  if (pages_.empty() || !pages_[0].texture) NewPage();
  return pages_[0].texture;
}

bool FontCache::Place(int w, int h, std::size_t& index, int& x, int& y) {
  if (w + kGap > kPageSize || h + kGap > kPageSize) {
    index = NewPage(w, h, true);
    pages_[index].full = true;
    x = 0, y = 0;
    return true;
  }
  for (index = 0; index < pages_.size(); ++index) {
    Page& page = pages_[index];
    if (!page.texture || page.full || page.own) continue;
    if (page.x + w + kGap > kPageSize) {  // the next shelf
      page.shelfY += page.shelfHeight + kGap;
      page.x = 0, page.shelfHeight = 0;
    }
    if (page.shelfY + h + kGap > kPageSize) {
      page.full = true;
      continue;
    }
    x = page.x, y = page.shelfY;
    page.x += w + kGap;
    page.shelfHeight = std::max(page.shelfHeight, h);
    return true;
  }
  index = NewPage();
  return Place(w, h, index, x, y);
}

FontCache::Rendered FontCache::Render(const std::string& text, int pixelSize) {
  pixelSize = std::max(6, pixelSize);
  if (text.empty()) return {};
  auto key = std::make_pair(text, pixelSize);
  auto it = texts_.find(key);
  if (it != texts_.end()) {
    it->second.used = true;
    return it->second.rendered;
  }
  Cached cached;
  TTF_Font* font = Font(pixelSize);
  SDL_Surface* glyphs =
      font ? TTF_RenderUTF8_Blended(font, text.c_str(), {255, 255, 255, 255}) : nullptr;
  SDL_Surface* surface =
      glyphs ? SDL_ConvertSurfaceFormat(glyphs, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
  if (glyphs) SDL_FreeSurface(glyphs);
  int x = 0, y = 0;
  if (surface && Place(surface->w, surface->h, cached.page, x, y)) {
    const Page& page = pages_[cached.page];
    Rendered& r = cached.rendered;
    r.texture = page.texture;
    r.width = surface->w, r.height = surface->h;
    const auto pw = static_cast<float>(page.width), ph = static_cast<float>(page.height);
    r.u0 = static_cast<float>(x) / pw, r.v0 = static_cast<float>(y) / ph;
    r.u1 = static_cast<float>(x + r.width) / pw, r.v1 = static_cast<float>(y + r.height) / ph;
    glBindTexture(GL_TEXTURE_2D, page.texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    // Rows of the converted surface are whole pixels of 4 bytes, so the pitch is width * 4.
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, r.width, r.height, GL_RGBA, GL_UNSIGNED_BYTE,
                    surface->pixels);
  }
  if (surface) SDL_FreeSurface(surface);
  texts_[key] = cached;
  return cached.rendered;
}

void FontCache::EndFrame() {
  for (auto it = texts_.begin(); it != texts_.end();) {
    const bool full = it->second.rendered.texture && pages_[it->second.page].full;
    if (it->second.used && !full) {
      it->second.used = false;
      ++it;
    } else {
      it = texts_.erase(it);
    }
  }
  for (std::size_t i = 0; i < pages_.size(); ++i)
    if (pages_[i].texture && pages_[i].full) ResetPage(i);
}

}  // namespace sp
