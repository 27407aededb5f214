#include "selection/MissionTypeContent.h"

#include <utility>

#include "platform/content/ContentCatalogue.h"

namespace sp {
namespace {

constexpr int kTypes = static_cast<int>(Mission::Mission6) + 1;

MissionTypeContent& Data() {
  static MissionTypeContent data;
  return data;
}

MissionTypeContent::Type ReadType(const ContentFile& file, const nlohmann::json& entry, int i,
                                  ContentErrors& errors) {
  const std::string path = "types[" + std::to_string(i) + "]";
  const std::string expected = DescribeEnum(Mission{}).NameOf(i);
  if (auto mission = file.Get<std::string>(entry, path, "mission", errors);
      mission && *mission != expected)
    file.Error(errors, path + ".mission",
               "expected \"" + expected + "\" (the types go in order), found \"" + *mission + "\"");
  if (entry.is_object())
    for (const auto& [key, value] : entry.items())
      if (key != "mission" && key != "line" && key != "goal")
        file.Error(errors, path + "." + key, "unknown key");
  MissionTypeContent::Type type;
  if (auto line = file.Text(entry, path, "line", errors)) type.line = *line;
  if (auto goal = file.Text(entry, path, "goal", errors)) type.goal = *goal;
  return type;
}

}  // namespace

const MissionTypeContent::Type& MissionTypeContent::Of(Mission mission) const {
  static const Type none;
  const auto i = static_cast<std::size_t>(mission);
  return i < types.size() ? types[i] : none;
}

const MissionTypeContent& MissionTypeContent::Get() {
  return Data();
}

bool MissionTypeContent::Load(const ContentFile& file, ContentErrors& errors) {
  const std::size_t before = errors.size();
  const nlohmann::json* list = file.Get<nlohmann::json>(file.Root(), "root", "types", errors);
  MissionTypeContent data;
  if (list && (!list->is_array() || list->size() != kTypes)) {
    file.Error(errors, "types",
               "expected a list of " + std::to_string(kTypes) + " mission types, Mission1 first");
  } else if (list) {
    for (int i = 0; i < kTypes; ++i)
      data.types.push_back(ReadType(file, (*list)[static_cast<std::size_t>(i)], i, errors));
  }
  if (errors.size() != before) return false;
  Data() = std::move(data);
  return true;
}

SP_CONTENT(MissionTypeContent::kFile, MissionTypeContent::Load)

}  // namespace sp
