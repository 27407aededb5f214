#include "kits/GunContent.h"

#include <string>

#include "platform/content/ContentCatalogue.h"

namespace sp {
namespace {

GunContent& Data() {
  static GunContent data;
  return data;
}

// A number of the entry within [low, high] (`low` itself excluded when `aboveLow`).
template <class T>
std::optional<T> ReadNumber(const ContentFile& file, const nlohmann::json& entry,
                            const std::string& path, const char* key, T low, bool aboveLow, T high,
                            ContentErrors& errors) {
  std::optional<T> value = file.Get<T>(entry, path, key, errors);
  if (!value) return std::nullopt;
  if (*value < low || (aboveLow && *value == low) || *value > high) {
    file.Error(errors, path + "." + key,
               std::string("expected a number ") + (aboveLow ? "above " : "from ") +
                   nlohmann::json(low).dump() + " up to " + nlohmann::json(high).dump() +
                   ", found " + entry[key].dump());
    return std::nullopt;
  }
  return value;
}

}  // namespace

const GunContent& GunContent::Get() {
  return Data();
}

bool GunContent::Load(const ContentFile& file, ContentErrors& errors) {
  const std::size_t before = errors.size();
  auto list = file.Get<nlohmann::json>(file.Root(), "(file)", "guns", errors);
  if (!list) return false;
  if (!list->is_array() || list->size() != kSlots.size()) {
    file.Error(errors, "guns",
               "expected a list of the " + std::to_string(kSlots.size()) +
                   " guns Ak47, MachineGun, Pistol, M416, Mp5, Sniper");
    return false;
  }
  GunContent data;
  for (std::size_t i = 0; i < kSlots.size(); ++i) {
    const nlohmann::json& entry = (*list)[i];
    const std::string path = "guns[" + std::to_string(i) + "]";
    if (auto name = file.Get<std::string>(entry, path, "name", errors);
        name && *name != kSlots[i].name)
      file.Error(errors, path + ".name",
                 "expected \"" + std::string(kSlots[i].name) +
                     "\" (the guns are listed in order), found \"" + *name + "\"");
    auto magazine = ReadNumber(file, entry, path, "magazine", 0, true, 10000, errors);
    auto spare = ReadNumber(file, entry, path, "spare", 0, false, 100000, errors);
    auto damage = ReadNumber(file, entry, path, "damage", 0.0f, true, 10000.0f, errors);
    auto range = ReadNumber(file, entry, path, "range", 0.0f, true, 10000.0f, errors);
    auto interval = ReadNumber(file, entry, path, "fireInterval", 0.0f, true, 60.0f, errors);
    auto reload = ReadNumber(file, entry, path, "reloadTime", 0.0f, false, 60.0f, errors);
    auto zoom = ReadNumber(file, entry, path, "zoomFieldOfView", 0.0f, true, 179.0f, errors);
    if (magazine && spare && damage && range && interval && reload && zoom)
      data.guns.push_back({*magazine, *spare, *damage, *range, *interval, *reload, *zoom});
  }
  if (errors.size() != before) return false;
  Data() = std::move(data);
  return true;
}

SP_CONTENT(GunContent::kFile, GunContent::Load)

}  // namespace sp
