#pragma once
// Where a UI object sits on the screen, in the reference resolution of 1280 x 720 (origin top
// left, y down), independent of its parents. Front ends scale it to the real screen to draw it
// and to hit-test touches.
namespace sp {

struct UiRect {
  float x = 0, y = 0, width = 0, height = 0;

  static constexpr float kReferenceWidth = 1280;
  static constexpr float kReferenceHeight = 720;

  float CenterX() const { return x + width / 2; }
  float CenterY() const { return y + height / 2; }
  bool Contains(float px, float py) const {
    return px >= x && px <= x + width && py >= y && py <= y + height;
  }
};

}  // namespace sp
