#include "mission/objectives/CarDriver.h"

#include <cmath>
#include <numbers>

#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"
#include "platform/reflect/ClassBuilder.h"

namespace sp {

void CarDriver::Action() {
  if (started_) return;
  started_ = true;
  driving = !route.empty();
  SpinWheels(driving);
}

void CarDriver::SpinWheels(bool spinning) {
  for (const Handle<WheelMover>& wheel : wheels)
    if (wheel) wheel->SetEnabled(spinning);
}

void CarDriver::Update() {
  if (!driving) return;
  float step = speed * GetRuntime().Time().deltaTime;
  Vec3 at = Object().Position();
  while (step > 0 && waypoint < static_cast<int>(route.size())) {
    const Vec3 to = route[static_cast<std::size_t>(waypoint)];
    Vec3 way = to - at;
    way.y = 0;
    const float left = way.Length();
    if (left > 1e-4f)
      Object().SetEulerAngles(
          {0, std::atan2(way.x, way.z) * 180.0f / std::numbers::pi_v<float>, 0});
    if (left <= step) {
      at = {to.x, at.y, to.z};
      step -= left;
      ++waypoint;
    } else {
      at += way * (step / left);
      step = 0;
    }
  }
  Object().SetPosition(at);
  if (waypoint >= static_cast<int>(route.size())) {
    driving = false;
    SpinWheels(false);
  }
}

SP_DESCRIBE(CarDriver, c) {
  c.Field("route", &CarDriver::route);
  c.Field("speed", &CarDriver::speed);
  c.Field("wheels", &CarDriver::wheels);
  c.Field("driving", &CarDriver::driving);
  c.Field("waypoint", &CarDriver::waypoint);
  c.Operation("Action", &CarDriver::Action);
}

}  // namespace sp
