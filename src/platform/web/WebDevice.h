#pragma once
// The browser as the game's phone: as the desktop's device, except that a web address opens in
// a new tab of the browser (http and https only).
#include <string>

#include "platform/sdl/DesktopDevice.h"

namespace sp {

class WebDevice : public DesktopDevice {
 public:
  using DesktopDevice::DesktopDevice;
  UrlOpening OpenURL(const std::string& url) override;
};

}  // namespace sp
