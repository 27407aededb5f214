#include "platform/gl/FontCache.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <epoxy/gl.h>

#include <algorithm>

#include "platform/gl/FontFile.h"

namespace sp {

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
  for (auto& [key, cached] : texts_)
    if (cached.rendered.texture) glDeleteTextures(1, &cached.rendered.texture);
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

FontCache::Rendered FontCache::Render(const std::string& text, int pixelSize) {
  pixelSize = std::max(6, pixelSize);
  if (text.empty()) return {};
  auto key = std::make_pair(text, pixelSize);
  auto it = texts_.find(key);
  if (it != texts_.end()) {
    it->second.used = true;
    return it->second.rendered;
  }
  Rendered rendered;
  if (TTF_Font* font = Font(pixelSize)) {
    SDL_Surface* glyphs = TTF_RenderUTF8_Blended(font, text.c_str(), {255, 255, 255, 255});
    SDL_Surface* surface =
        glyphs ? SDL_ConvertSurfaceFormat(glyphs, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
    if (glyphs) SDL_FreeSurface(glyphs);
    if (surface) {
      rendered.width = surface->w;
      rendered.height = surface->h;
      glGenTextures(1, &rendered.texture);
      glBindTexture(GL_TEXTURE_2D, rendered.texture);
      glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
      // Rows of the converted surface are whole pixels of 4 bytes, so the pitch is width * 4.
      glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, surface->w, surface->h, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                   surface->pixels);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
      SDL_FreeSurface(surface);
    }
  }
  texts_[key] = {rendered, true};
  return rendered;
}

void FontCache::EndFrame() {
  for (auto it = texts_.begin(); it != texts_.end();) {
    if (it->second.used) {
      it->second.used = false;
      ++it;
    } else {
      if (it->second.rendered.texture) glDeleteTextures(1, &it->second.rendered.texture);
      it = texts_.erase(it);
    }
  }
}

}  // namespace sp
