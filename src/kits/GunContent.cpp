/*
 * Reads the gun list into a local copy, collecting errors as it goes, and replaces the shared data
 * only when the whole file passed. Readers reach that data through Get.
 */
#include "kits/GunContent.h"

#include <string>

#include "platform/content/ContentCatalogue.h"

namespace sp {
namespace {

GunContent& Data() {
  // Created on the first call, so Get works before Load and then returns an empty list.
  static GunContent data;
  return data;
}

}  // namespace

const GunContent& GunContent::Get() {
  return Data();
}

bool GunContent::Load(const ContentFile& file, ContentErrors& errors) {
  // The error list may already hold entries from elsewhere, so success is judged by whether it
  // grew.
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
    // A wrong name is reported but the numbers are still read, so one run lists the faults of
    // every gun.
    if (auto name = file.Get<std::string>(entry, path, "name", errors);
        name && *name != kSlots[i].name)
      file.Error(errors, path + ".name",
                 "expected \"" + std::string(kSlots[i].name) +
                     "\" (the guns are listed in order), found \"" + *name + "\"");
    auto magazine = file.Number<int>(entry, path, "magazine", {1, 10000}, errors);
    auto spare = file.Number<int>(entry, path, "spare", {0, 100000}, errors);
    auto damage = file.Number<float>(entry, path, "damage", {0.1f, 10000}, errors);
    auto range = file.Number<float>(entry, path, "range", {1, 10000}, errors);
    auto interval = file.Number<float>(entry, path, "fireInterval", {0.01f, 60}, errors);
    auto reload = file.Number<float>(entry, path, "reloadTime", {0, 60}, errors);
    auto zoom = file.Number<float>(entry, path, "zoomFieldOfView", {1, 179}, errors);
    if (magazine && spare && damage && range && interval && reload && zoom)
      data.guns.push_back({*magazine, *spare, *damage, *range, *interval, *reload, *zoom});
  }
  if (errors.size() != before) return false;
  // Reached only with all the slots filled, so positions match kSlots; a failed load leaves the
  // earlier data in place.
  Data() = std::move(data);
  return true;
}

SP_CONTENT(GunContent::kFile, GunContent::Load)

}  // namespace sp
