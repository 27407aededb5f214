#pragma once
// A view into the scene from its object's position along the object's forward axis: a
// perspective with a vertical field of view in degrees, drawing what lies between the near and
// the far clipping distances, onto the whole 1280 x 720 reference screen.
#include "platform/core/Component.h"
#include "platform/core/Vec3.h"

namespace sp {

class Camera : public Component {
  SP_COMPONENT(Camera)
 public:
  float farClipPlane = 1000;
  float nearClipPlane = 0.05f;
  float fieldOfView = 60;

  // Where a point of the world shows on the reference screen.
  struct ScreenPoint {
    float x = 0, y = 0;  // reference pixels, origin top left; off the screen outside 1280 x 720
    float depth = 0;     // metres ahead of the camera along its view; zero or less: behind it
    // Whether the point lies in front of the camera and inside the screen.
    bool OnScreen() const;
  };
  // The projection every backend draws with, so HUD marks placed with it sit on what they mark.
  ScreenPoint WorldToScreen(const Vec3& world) const;
};

}  // namespace sp
