/*
 * Tests whether an address may go to the browser and shortens one for display; both work on the
 * text alone and keep no state.
 */
#include "platform/device/WebAddress.h"

#include <cctype>
#include <string_view>

namespace sp {

bool WebAddress::IsOpenable(const std::string& url) {
  auto startsWith = [&](std::string_view prefix) {
    if (url.size() <= prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i)
      if (std::tolower(static_cast<unsigned char>(url[i])) != prefix[i]) return false;
    return true;
  };
  if (!startsWith("http://") && !startsWith("https://")) return false;
  for (unsigned char c : url)
    if (c <= ' ' || c == 0x7F) return false;
  return true;
}

std::string WebAddress::Shown(const std::string& url) {
  std::string shown = url;
  if (std::size_t scheme = shown.find("://"); scheme != std::string::npos)
    shown.erase(0, scheme + 3);
  if (shown.size() > 1 && shown.back() == '/') shown.pop_back();
  return shown;
}

}  // namespace sp
