#include "platform/web/WebDevice.h"

#include <cstdio>

#include "platform/device/WebAddress.h"
#include "platform/web/WebPage.h"

namespace sp {

UrlOpening WebDevice::OpenURL(const std::string& url) {
  if (!WebAddress::IsOpenable(url)) {
    std::printf("Not opening \"%s\": only http and https addresses are opened\n", url.c_str());
    return UrlOpening::Refused;
  }
  std::printf("Open in a new tab: %s\n", url.c_str());
  sp_open_tab(url.c_str());
  return UrlOpening::Opened;
}

}  // namespace sp
