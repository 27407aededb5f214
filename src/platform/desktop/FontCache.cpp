#include "platform/desktop/FontCache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>

namespace sp {

FontCache::FontCache(SDL_Renderer* renderer, std::string fontPath)
    : renderer_(renderer), path_(std::move(fontPath)) {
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
    if (cached.rendered.texture) SDL_DestroyTexture(cached.rendered.texture);
  for (auto& [size, font] : fonts_)
    if (font) TTF_CloseFont(font);
}

TTF_Font* FontCache::Font(int pixelSize) {
  pixelSize = std::max(6, pixelSize);
  auto it = fonts_.find(pixelSize);
  if (it != fonts_.end()) return it->second;
  TTF_Font* font = TTF_OpenFont(path_.c_str(), pixelSize);
  // A failed open is stored as nullptr, so the file is not tried again for this size.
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
    if (SDL_Surface* surface = TTF_RenderUTF8_Blended(font, text.c_str(), {255, 255, 255, 255})) {
      rendered.texture = SDL_CreateTextureFromSurface(renderer_, surface);
      rendered.width = surface->w;
      rendered.height = surface->h;
      SDL_FreeSurface(surface);
      if (rendered.texture) SDL_SetTextureBlendMode(rendered.texture, SDL_BLENDMODE_BLEND);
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
      if (it->second.rendered.texture) SDL_DestroyTexture(it->second.rendered.texture);
      it = texts_.erase(it);
    }
  }
}

}  // namespace sp
