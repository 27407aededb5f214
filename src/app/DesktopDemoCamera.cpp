#include "app/DesktopDemoCamera.h"

#include "platform/assets/PngFile.h"

namespace sp {

void DesktopDemoCamera::Watch(ScenarioGame& game) {
  snapshot_ = DesktopSnapshot::Open(openError_);
  if (snapshot_) snapshot_->Watch(game);
}

bool DesktopDemoCamera::Snap(ScenarioGame& game, const std::string& path, std::string& error) {
  if (!snapshot_) {
    error = openError_;
    return false;
  }
  DesktopSnapshot::Picture picture;
  return snapshot_->Draw(game, picture, error) &&
         PngFile::Write(path, picture.width, picture.height, picture.rgba, error);
}

}  // namespace sp
