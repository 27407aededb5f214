#include "selection/MissionContent.h"

#include <iterator>
#include <utility>

#include "platform/content/ContentCatalogue.h"
#include "profile/LevelLadder.h"

namespace sp {
namespace {

MissionContent& Data() {
  static MissionContent data;
  return data;
}

// A slide is seen, and ends before a closed panel is hidden.
constexpr double kShortestSlide = 0.05, kLongestSlide = 1.5;

// A list under `key` of the root; nothing (and an error) when it is missing or not a list.
const nlohmann::json* ReadList(const ContentFile& file, const char* key, ContentErrors& errors) {
  auto list = file.Get<nlohmann::json>(file.Root(), "root", key, errors);
  if (list && !list->is_array()) {
    file.Error(errors, key, "expected a list, found " + list->dump());
    return nullptr;
  }
  return list;
}

void ReadModes(const ContentFile& file, MissionContent& data, ContentErrors& errors) {
  auto modes = ReadList(file, "modes", errors);
  if (!modes) return;
  constexpr std::size_t count = std::size(MissionContent::kModePanels);
  static_assert(count == static_cast<std::size_t>(LevelLadder::kModeCount),
                "one mode panel per mode of the ladder");
  if (modes->size() != count) {
    file.Error(
        errors, "modes",
        "expected " + std::to_string(count) + " modes, found " + std::to_string(modes->size()));
    return;
  }
  for (std::size_t i = 0; i < count; ++i) {
    const std::string path = "modes[" + std::to_string(i) + "]";
    const nlohmann::json& entry = (*modes)[i];
    MissionContent::Mode mode;
    if (auto panel = file.Get<std::string>(entry, path, "panel", errors)) {
      if (*panel != MissionContent::kModePanels[i])
        file.Error(errors, path + ".panel",
                   std::string("expected \"") + MissionContent::kModePanels[i] + "\", found \"" +
                       *panel + "\"");
      mode.panel = *panel;
    }
    if (auto text = file.Text(entry, path, "operation", errors)) mode.operation = *text;
    if (auto text = file.Text(entry, path, "fieldNotes", errors)) mode.fieldNotes = *text;
    data.modes.push_back(std::move(mode));
  }
}

void ReadBriefings(const ContentFile& file, MissionContent& data, ContentErrors& errors) {
  auto briefings = ReadList(file, "briefings", errors);
  if (!briefings) return;
  for (std::size_t i = 0; i < briefings->size(); ++i) {
    const std::string path = "briefings[" + std::to_string(i) + "]";
    const nlohmann::json& entry = (*briefings)[i];
    MissionContent::Briefing briefing;
    // Briefings run from level 1 without gaps, so the list reads by level number.
    if (auto level =
            file.Number<int>(entry, path, "level", {1, LevelLadder::kLevelCount}, errors)) {
      if (*level != static_cast<int>(i) + 1)
        file.Error(errors, path + ".level",
                   "expected " + std::to_string(i + 1) + ", found " + std::to_string(*level));
      briefing.level = *level;
    }
    if (auto mission = file.Get<std::string>(entry, path, "mission", errors)) {
      if (auto value = DescribeEnum(Mission{}).ValueOf(*mission))
        briefing.mission = static_cast<Mission>(*value);
      else
        file.Error(errors, path + ".mission",
                   "expected Mission1 ... Mission6, found \"" + *mission + "\"");
    }
    if (auto text = file.Text(entry, path, "text", errors)) briefing.text = *text;
    data.briefings.push_back(std::move(briefing));
  }
}

}  // namespace

// Returns copies, in list order, so the caller may change or keep them independently of the loaded
// content.
std::vector<std::string> MissionContent::BriefingTexts() const {
  std::vector<std::string> texts;
  for (const Briefing& briefing : briefings) texts.push_back(briefing.text);
  return texts;
}

const MissionContent& MissionContent::Get() {
  return Data();
}

bool MissionContent::Load(const ContentFile& file, ContentErrors& errors) {
  const std::size_t before = errors.size();
  MissionContent data;
  if (auto slide = file.Number<double>(file.Root(), "root", "slideSeconds",
                                       {kShortestSlide, kLongestSlide}, errors))
    data.slideSeconds = static_cast<float>(*slide);
  ReadModes(file, data, errors);
  ReadBriefings(file, data, errors);
  if (errors.size() != before) return false;
  // The last step, reached only without new errors: a failed load leaves the earlier content as it
  // was.
  Data() = std::move(data);
  return true;
}

SP_CONTENT(MissionContent::kFile, MissionContent::Load)

}  // namespace sp
