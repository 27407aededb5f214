#include "mission/CueContent.h"

#include <set>

#include "platform/content/ContentCatalogue.h"
#include "profile/LevelLadder.h"

namespace sp {
namespace {

using nlohmann::json;

CueContent& Data() {
  static CueContent data;
  return data;
}

constexpr ContentFile::Range<float> kWait{0, 600};
constexpr ContentFile::Range<float> kBannerSeconds{0.5f, 60};
constexpr std::size_t kLongestText = 200;

// Reports keys outside `known`, so a misspelt "secnds" is named by its path instead of being
// passed over. A value that is not an object has no keys to compare and is left to the reads that
// follow.
void CheckKeys(const ContentFile& file, const json& object, const std::string& path,
               const std::set<std::string>& known, ContentErrors& errors) {
  if (!object.is_object()) return;
  for (const auto& [key, value] : object.items())
    if (!known.contains(key)) file.Error(errors, path + "." + key, "unknown key");
}

// A text to show: not empty (unless `mayBeEmpty`), short enough for the screen.
std::optional<std::string> ReadText(const ContentFile& file, const json& object,
                                    const std::string& path, const char* key, bool mayBeEmpty,
                                    ContentErrors& errors) {
  auto text = file.Get<std::string>(object, path, key, errors);
  if (!text) return std::nullopt;
  // Both ends are inclusive: a size of 200 passes and 201 is refused. Size 0 passes only with
  // `mayBeEmpty`.
  if ((text->empty() && !mayBeEmpty) || text->size() > kLongestText) {
    file.Error(errors, path + "." + key,
               "expected a text of " + std::string(mayBeEmpty ? "0" : "1") + " to " +
                   std::to_string(kLongestText) + " characters");
    return std::nullopt;
  }
  return text;
}

void ReadTutorial(const ContentFile& file, CueContent& out, ContentErrors& errors) {
  auto list = file.Get<json>(file.Root(), "(file)", "tutorial", errors);
  if (!list) return;
  // The count must match exactly; a list of another length is refused before its messages are
  // looked at.
  if (!list->is_array() || list->size() != CueContent::kTutorialMessages) {
    file.Error(errors, "tutorial",
               "expected a list of " + std::to_string(CueContent::kTutorialMessages) + " messages");
    return;
  }
  // A bad message is reported and left out while the loop goes on, so one load names all the bad
  // ones. The gap this leaves in the order does no harm, because the error makes Load drop the
  // whole result.
  for (std::size_t i = 0; i < list->size(); ++i) {
    const std::string where = "tutorial[" + std::to_string(i) + "]";
    if (!(*list)[i].is_string() || (*list)[i].get<std::string>().empty() ||
        (*list)[i].get<std::string>().size() > kLongestText)
      file.Error(errors, where,
                 "expected a text of 1 to " + std::to_string(kLongestText) + " characters");
    else
      out.tutorial.push_back((*list)[i].get<std::string>());
  }
}

void ReadVoices(const ContentFile& file, CueContent& out, ContentErrors& errors) {
  auto list = file.Get<json>(file.Root(), "(file)", "voices", errors);
  if (!list) return;
  if (!list->is_array()) {
    file.Error(errors, "voices", "expected a list of levels with their voice lines");
    return;
  }
  for (std::size_t i = 0; i < list->size(); ++i) {
    const json& entry = (*list)[i];
    const std::string path = "voices[" + std::to_string(i) + "]";
    CheckKeys(file, entry, path, {"level", "lines"}, errors);
    auto level = file.Number<int>(entry, path, "level", {1, LevelLadder::kLevelCount}, errors);
    auto lines = file.Get<json>(entry, path, "lines", errors);
    if (!level || !lines) continue;
    if (out.voices.contains(*level)) {
      file.Error(errors, path + ".level", "level " + std::to_string(*level) + " is listed twice");
      continue;
    }
    if (!lines->is_array() || lines->empty() ||
        lines->size() > static_cast<std::size_t>(CueContent::kMostVoiceLines)) {
      file.Error(errors, path + ".lines",
                 "expected a list of 1 to " + std::to_string(CueContent::kMostVoiceLines) +
                     " voice lines");
      continue;
    }
    std::vector<CueContent::VoiceCue> cues;
    for (std::size_t j = 0; j < lines->size(); ++j) {
      const json& line = (*lines)[j];
      const std::string where = path + ".lines[" + std::to_string(j) + "]";
      CheckKeys(file, line, where, {"wait", "clip", "text"}, errors);
      auto wait = file.Number(line, where, "wait", kWait, errors);
      auto clip = file.Sound(line, where, "clip", errors);
      auto text = ReadText(file, line, where, "text", false, errors);
      if (wait && clip && text) cues.push_back({*wait, *clip, *text});
    }
    out.voices[*level] = std::move(cues);
  }
}

void ReadMissionTexts(const ContentFile& file, CueContent& out, ContentErrors& errors) {
  auto list = file.Get<json>(file.Root(), "(file)", "missionTexts", errors);
  if (!list) return;
  if (!list->is_array()) {
    file.Error(errors, "missionTexts", "expected a list of mission types with their texts");
    return;
  }
  for (std::size_t i = 0; i < list->size(); ++i) {
    const json& entry = (*list)[i];
    const std::string path = "missionTexts[" + std::to_string(i) + "]";
    CheckKeys(file, entry, path, {"mission", "banner", "seconds", "flash"}, errors);
    auto name = file.Get<std::string>(entry, path, "mission", errors);
    if (!name) continue;
    // Mission{} only selects which enum's description to search; the name in the file must match
    // one of its entries, and the result is that entry's number.
    auto type = DescribeEnum(Mission{}).ValueOf(*name);
    if (!type) {
      file.Error(errors, path + ".mission", "unknown mission type \"" + *name + "\"");
      continue;
    }
    const Mission mission = static_cast<Mission>(*type);
    if (out.missionTexts.contains(mission)) {
      file.Error(errors, path + ".mission", *name + " is listed twice");
      continue;
    }
    // Banner and flash may each be empty, unlike the clip and text of a voice line, so a mission
    // type can have one without the other.
    auto banner = ReadText(file, entry, path, "banner", true, errors);
    auto seconds = file.Number(entry, path, "seconds", kBannerSeconds, errors);
    auto flash = ReadText(file, entry, path, "flash", true, errors);
    if (banner && seconds && flash) out.missionTexts[mission] = {*banner, *seconds, *flash};
  }
}

}  // namespace

SP_CONTENT(CueContent::kFile, CueContent::Load)

const CueContent& CueContent::Get() {
  return Data();
}

bool CueContent::Load(const ContentFile& file, ContentErrors& errors) {
  const std::size_t before = errors.size();
  // The readers fill a local copy, so the cues in use stay untouched until the whole file has
  // passed.
  CueContent read;
  ReadTutorial(file, read, errors);
  ReadVoices(file, read, errors);
  ReadMissionTexts(file, read, errors);
  // Checked after all three readers have run, so a mistake in the tutorial does not keep those in
  // the voices or mission texts from being reported.
  if (errors.size() != before) return false;
  Data() = std::move(read);
  return true;
}

// A level without an entry gets a shared empty list, so callers can loop over the result without a
// check. The reference points into the loaded data, so it must not be kept across another
// successful Load.
const std::vector<CueContent::VoiceCue>& CueContent::VoicesOf(int level) const {
  static const std::vector<VoiceCue> none;
  auto it = voices.find(level);
  return it == voices.end() ? none : it->second;
}

// Works like VoicesOf: a mission type without an entry gets one shared default MissionText, and
// the lookup never adds an entry to the map.
const CueContent::MissionText& CueContent::TextsOf(Mission mission) const {
  static const MissionText none;
  auto it = missionTexts.find(mission);
  return it == missionTexts.end() ? none : it->second;
}

}  // namespace sp
