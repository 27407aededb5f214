#pragma once
// The demo's pictures drawn as the window shows the game, offscreen, so they need no display.
#include <memory>
#include <string>

#include "app/DemoCamera.h"
#include "app/DesktopSnapshot.h"

namespace sp {

class DesktopDemoCamera : public DemoCamera {
 public:
  void Watch(ScenarioGame& game) override;
  bool Snap(ScenarioGame& game, const std::string& path, std::string& error) override;

 private:
  std::unique_ptr<DesktopSnapshot> snapshot_;
  std::string openError_;  // why the offscreen window could not be opened
};

}  // namespace sp
