#include "platform/web/WebDevice.h"

#include <emscripten.h>

#include <cstdio>

#include "platform/device/WebAddress.h"

namespace sp {
namespace {

// Opens the address in a new tab with no link back to the game's page (which is why the browser
// cannot tell whether the tab opened).
EM_JS(void, sp_open_tab, (const char* url),
      { window.open(UTF8ToString(url), "_blank", "noopener,noreferrer"); });

}  // namespace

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
