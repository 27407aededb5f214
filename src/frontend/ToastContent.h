#pragma once
// The toast's two clips from content/toast.json, "toast_message" and "toast_message_long", which
// fade the toast in and out (the long one keeps it up longer).
#include <vector>

#include "platform/content/ContentFile.h"
#include "platform/media/AnimationClip.h"

namespace sp {

struct ToastContent {
  static constexpr const char* kFile = "toast.json";

  std::vector<AnimationClip> clips;

  // The data read at start (empty before the content was loaded).
  static const ToastContent& Get();
  static bool Load(const ContentFile& file, ContentErrors& errors);
};

}  // namespace sp
