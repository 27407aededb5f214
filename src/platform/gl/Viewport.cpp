#include "platform/gl/Viewport.h"

#include <algorithm>
#include <cmath>

namespace sp {

void Viewport::Fit(int windowWidth, int windowHeight) {
  windowWidth_ = std::max(1, windowWidth);
  windowHeight_ = std::max(1, windowHeight);
  scale_ =
      std::min(windowWidth_ / UiRect::kReferenceWidth, windowHeight_ / UiRect::kReferenceHeight);
  width_ = std::max(1, static_cast<int>(std::lround(UiRect::kReferenceWidth * scale_)));
  height_ = std::max(1, static_cast<int>(std::lround(UiRect::kReferenceHeight * scale_)));
  left_ = (windowWidth_ - width_) / 2;
  top_ = (windowHeight_ - height_) / 2;
}

UiRect Viewport::ToWindow(const UiRect& r) const {
  return {WindowX(r.x), WindowY(r.y), r.width * scale_, r.height * scale_};
}

bool Viewport::Inside(float x, float y) const {
  return x >= left_ && x < left_ + width_ && y >= top_ && y < top_ + height_;
}

}  // namespace sp
