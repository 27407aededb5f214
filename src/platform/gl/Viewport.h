#pragma once
// Where the game's 1280 x 720 reference screen sits in the window: scaled to fit and centred,
// with bars on the sides that do not match (letterboxing). Converts between reference points,
// window pixels (origin top left) and the game's screen pixels (the viewport's own pixels,
// origin bottom left, as touches report them).
#include "platform/ui/UiRect.h"

namespace sp {

class Viewport {
 public:
  // The drawing area of a window of width x height pixels.
  void Fit(int windowWidth, int windowHeight);

  float Scale() const { return scale_; }
  // The viewport in window pixels.
  int Left() const { return left_; }
  int Top() const { return top_; }
  int Width() const { return width_; }
  int Height() const { return height_; }
  int WindowWidth() const { return windowWidth_; }
  int WindowHeight() const { return windowHeight_; }

  // Reference rectangle to window pixels.
  UiRect ToWindow(const UiRect& reference) const;
  float WindowX(float referenceX) const { return left_ + referenceX * scale_; }
  float WindowY(float referenceY) const { return top_ + referenceY * scale_; }
  // Window pixel to reference point.
  float ReferenceX(float windowX) const { return (windowX - left_) / scale_; }
  float ReferenceY(float windowY) const { return (windowY - top_) / scale_; }
  // Window pixel to the game's screen pixel (origin bottom left of the viewport).
  float ScreenX(float windowX) const { return windowX - left_; }
  float ScreenY(float windowY) const { return height_ - (windowY - top_); }
  // Whether a window pixel lies on the game's screen rather than on a bar.
  bool Inside(float windowX, float windowY) const;

 private:
  float scale_ = 1;
  int left_ = 0, top_ = 0;
  int width_ = static_cast<int>(UiRect::kReferenceWidth);
  int height_ = static_cast<int>(UiRect::kReferenceHeight);
  int windowWidth_ = width_, windowHeight_ = height_;
};

}  // namespace sp
