#include "frontend/ToastContent.h"

#include <algorithm>

#include "frontend/ClipContent.h"
#include "frontend/Popup.h"
#include "platform/content/ContentCatalogue.h"

namespace sp {
namespace {

ToastContent& Data() {
  static ToastContent data;
  return data;
}

}  // namespace

const ToastContent& ToastContent::Get() {
  return Data();
}

bool ToastContent::Load(const ContentFile& file, ContentErrors& errors) {
  std::size_t before = errors.size();
  auto clips = file.Get<nlohmann::json>(file.Root(), "root", "clips", errors);
  if (!clips) return false;
  if (!clips->is_array()) {
    file.Error(errors, "clips", "expected a list");
    return false;
  }
  ToastContent data;
  for (std::size_t i = 0; i < clips->size(); ++i)
    if (auto clip =
            ClipContent::Read(file, (*clips)[i], "clips[" + std::to_string(i) + "]", {}, errors))
      data.clips.push_back(std::move(*clip));
  if (errors.size() != before) return false;
  for (const char* name : {Popup::kNormalClip, Popup::kLongClip}) {
    auto named = [name](const AnimationClip& c) { return c.name == name; };
    if (std::count_if(data.clips.begin(), data.clips.end(), named) != 1)
      file.Error(errors, "clips", std::string("needs exactly one clip \"") + name + "\"");
  }
  if (errors.size() != before) return false;
  Data() = std::move(data);
  return true;
}

SP_CONTENT(ToastContent::kFile, ToastContent::Load)

}  // namespace sp
