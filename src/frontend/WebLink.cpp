/*
 * Tries to open a link on the device, picks the notice that fits the outcome and shows it as a
 * normal-length toast. The notices come from ToastContent, so that content must be loaded before
 * the words can appear.
 */
#include "frontend/WebLink.h"

#include "frontend/Popup.h"
#include "frontend/ToastContent.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/device/Device.h"
#include "platform/device/WebAddress.h"

namespace sp {
namespace {

// Puts the shown address in place of every "{address}" of a notice.
std::string Notice(std::string text, const std::string& link) {
  const std::string shown = WebAddress::Shown(link);
  const std::string marker = ToastContent::kAddress;
  // The search resumes behind the inserted address, so a marker inside the address itself cannot
  // cause an endless loop. In "Opening {address}" the marker is at 8; a shown address of 10
  // characters moves the next search to 18.
  for (std::size_t at = text.find(marker); at != std::string::npos;
       at = text.find(marker, at + shown.size()))
    text.replace(at, marker.size(), shown);
  return text;
}

}  // namespace

void WebLink::Open(Runtime& runtime, const std::string& link) {
  const ToastContent::LinkNotices& words = ToastContent::Get().links;
  // The notice for a missing link is the starting value, and an empty link never reaches the
  // device.
  std::string notice = words.notSet;
  if (!link.empty()) {
    switch (runtime.GetDevice().OpenURL(link)) {
      case UrlOpening::Opened:
        notice = Notice(words.opening, link);
        break;
      case UrlOpening::NoBrowser:
        notice = Notice(words.noBrowser, link);
        break;
      case UrlOpening::Refused:
        notice = Notice(words.refused, link);
        break;
    }
  }
  if (Popup* popup = Popup::instance.Get())
    popup->ShowToastMessage(notice, ToastLength::Normal);
  else
    runtime.GetLog().Write("WebLink: no toast to say: " + notice);
}

}  // namespace sp
