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

// What the shop and the player's hands show of the gun at `path` and how it sounds: a model and
// a sound of assets/, a line of text and, for a gun that is sold, its price. False when any is
// bad.
bool ReadLook(const ContentFile& file, const nlohmann::json& entry, const std::string& path,
              const GunContent::Slot& slot, GunContent::Stats& gun, ContentErrors& errors) {
  const std::size_t before = errors.size();
  if (auto model = file.Model(entry, path, "model", errors)) gun.model = *model;
  if (auto sound = file.Sound(entry, path, "sound", errors)) gun.sound = *sound;
  if (auto info = file.Get<std::string>(entry, path, "info", errors)) gun.info = *info;
  if (slot.ownedKey) {
    if (auto price = file.Number<int>(entry, path, "price", {1, 1000000}, errors))
      gun.price = *price;
  } else if (entry.is_object() && entry.contains("price")) {
    file.Error(errors, path + ".price", "this gun is owned from the start and not sold");
  }
  return errors.size() == before;
}

// A buy button names its gun by the price it passes, so no two guns may cost the same.
void CheckPricesApart(const ContentFile& file, const std::vector<GunContent::Stats>& guns,
                      ContentErrors& errors) {
  for (std::size_t i = 0; i < guns.size(); ++i)
    for (std::size_t j = 0; j < i; ++j)
      if (guns[i].price > 0 && guns[i].price == guns[j].price)
        file.Error(errors, "guns[" + std::to_string(i) + "].price",
                   "is the price of guns[" + std::to_string(j) +
                       "]; the shop tells its guns apart by their prices");
}

}  // namespace

const GunContent& GunContent::Get() {
  ContentCatalogue::EnsureLoaded(kFile);
  return Data();
}

std::optional<std::size_t> GunContent::SoldFor(int price) const {
  for (std::size_t i = 0; i < guns.size() && i < kSlots.size(); ++i)
    if (kSlots[i].ownedKey && guns[i].price == price) return i;
  return std::nullopt;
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
    Stats gun;
    const bool look = ReadLook(file, entry, path, kSlots[i], gun, errors);
    auto magazine = file.Number<int>(entry, path, "magazine", {1, 10000}, errors);
    auto spare = file.Number<int>(entry, path, "spare", {0, 100000}, errors);
    auto damage = file.Number<float>(entry, path, "damage", {0.1f, 10000}, errors);
    auto range = file.Number<float>(entry, path, "range", {1, 10000}, errors);
    auto interval = file.Number<float>(entry, path, "fireInterval", {0.01f, 60}, errors);
    auto reload = file.Number<float>(entry, path, "reloadTime", {0, 60}, errors);
    auto zoom = file.Number<float>(entry, path, "zoomFieldOfView", {1, 179}, errors);
    if (!look || !magazine || !spare || !damage || !range || !interval || !reload || !zoom)
      continue;
    gun.magazine = *magazine;
    gun.spare = *spare;
    gun.damage = *damage;
    gun.range = *range;
    gun.fireInterval = *interval;
    gun.reloadTime = *reload;
    gun.zoomFieldOfView = *zoom;
    data.guns.push_back(std::move(gun));
  }
  if (errors.size() == before) CheckPricesApart(file, data.guns, errors);
  if (errors.size() != before) return false;
  Data() = std::move(data);
  return true;
}

SP_CONTENT(GunContent::kFile, GunContent::Load)

}  // namespace sp
