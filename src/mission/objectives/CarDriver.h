#pragma once
// The special car of the timed car mission. Told "Action", it drives along its route at its
// speed, turning to face where it goes, with its wheels spinning, and parks at the last point.
#include <vector>

#include "behaviours/WheelMover.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Vec3.h"

namespace sp {

class CarDriver : public Component {
  SP_COMPONENT(CarDriver)
 public:
  std::vector<Vec3> route;  // world points, driven in order
  float speed = 5;          // metres per second
  std::vector<Handle<WheelMover>> wheels;
  bool driving = false;
  int waypoint = 0;  // the point of the route it drives to now

  // Starts the drive (once; a second "Action" changes nothing).
  void Action();
  void Update() override;

 private:
  void SpinWheels(bool spinning);
  bool started_ = false;
};

}  // namespace sp
