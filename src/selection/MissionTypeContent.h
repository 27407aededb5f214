#pragma once
// What the level-select screen says about each mission type, from content/mission_types.json:
// a short line beside the type's icon and the goal that wins a level of it.
#include <string>
#include <vector>

#include "mission/Mission.h"
#include "platform/content/ContentFile.h"

namespace sp {

struct MissionTypeContent {
  static constexpr const char* kFile = "mission_types.json";

  struct Type {
    std::string line;
    std::string goal;
  };
  std::vector<Type> types;  // in the order of Mission, one per type

  // The entry of a type; an empty one before the content was loaded.
  const Type& Of(Mission mission) const;

  static const MissionTypeContent& Get();
  // Parses the file; every bad entry is reported and nothing is kept from a bad file.
  static bool Load(const ContentFile& file, ContentErrors& errors);
};

}  // namespace sp
