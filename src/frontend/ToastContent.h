#pragma once
// The toast's data from content/toast.json: its two clips, "toast_message" and
// "toast_message_long", which fade it in and out (the long one keeps it up longer), and its words
// when a button opens a web link.
#include <string>
#include <vector>

#include "platform/content/ContentFile.h"
#include "platform/media/AnimationClip.h"

namespace sp {

struct ToastContent {
  static constexpr const char* kFile = "toast.json";

  // What the toast says of a web link; "{address}" in the first three stands for the address.
  struct LinkNotices {
    std::string opening;    // handed to the browser
    std::string noBrowser;  // no browser to take it
    std::string refused;    // not an address the phone opens
    std::string notSet;     // the button has no link
  };
  static constexpr const char* kAddress = "{address}";

  std::vector<AnimationClip> clips;
  LinkNotices links;

  // The data read at start (empty before the content was loaded).
  static const ToastContent& Get();
  static bool Load(const ContentFile& file, ContentErrors& errors);
};

}  // namespace sp
