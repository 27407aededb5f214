#include "platform/sdl/AdPointer.h"

#include <SDL.h>

#include "platform/gl/Viewport.h"
#include "platform/sdl/FullScreenAd.h"

namespace sp {

void AdPointer::Route(FullScreenAd& ad, const Viewport& v, const SDL_Event& e) {
  if (e.type == SDL_MOUSEBUTTONDOWN && e.button.button == SDL_BUTTON_LEFT)
    ad.PointerDown(v.ReferenceX(e.button.x), v.ReferenceY(e.button.y));
  if (e.type == SDL_MOUSEBUTTONUP && e.button.button == SDL_BUTTON_LEFT)
    ad.PointerUp(v.ReferenceX(e.button.x), v.ReferenceY(e.button.y));
  if (e.type == SDL_FINGERDOWN || e.type == SDL_FINGERUP) {
    float x = v.ReferenceX(e.tfinger.x * static_cast<float>(v.WindowWidth()));
    float y = v.ReferenceY(e.tfinger.y * static_cast<float>(v.WindowHeight()));
    if (e.type == SDL_FINGERDOWN)
      ad.PointerDown(x, y);
    else
      ad.PointerUp(x, y);
  }
}

}  // namespace sp
