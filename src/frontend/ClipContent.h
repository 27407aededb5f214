#pragma once
// Reads an animation clip from a content file:
//   {"name": "Splash", "length": 6.0, "loop": false,
//    "events": [{"time": 0.5, "operation": "Games", "argument": "br"}, ...],
//    "opacity": [[0, 0], [0.25, 1]]}
// Events must come in time order within the clip, and each must call an operation that one of
// the receiving classes binds, with an argument of the kind it takes. Every problem is reported
// with the file and the entry's path.
#include <optional>
#include <string>
#include <vector>

#include "platform/content/ContentFile.h"
#include "platform/media/AnimationClip.h"
#include "platform/reflect/ClassInfo.h"

namespace sp {

class ClipContent {
 public:
  static std::optional<AnimationClip> Read(const ContentFile& file, const nlohmann::json& clip,
                                           const std::string& path,
                                           const std::vector<const ClassInfo*>& receivers,
                                           ContentErrors& errors);
};

}  // namespace sp
