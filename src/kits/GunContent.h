#pragma once
// The player's six guns from content/guns.json, read once at start: each gun's one entry gives
// its model, its shop price and text, and its numbers. The guns and their order are the kit's
// own (the mission hands the bought ones over by position, the shop sells them by name and
// marks each bought under its ownership key).
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/content/ContentFile.h"
#include "profile/KeyCatalogue.h"

namespace sp {

struct GunContent {
  static constexpr const char* kFile = "guns.json";

  // The guns in order, with the key that marks each bought; the ones without a key are owned
  // from the start and not sold.
  struct Slot {
    std::string_view name;
    const IntKey* ownedKey;
  };
  static constexpr std::array<Slot, 6> kSlots{{{"Ak47", nullptr},
                                               {"MachineGun", nullptr},
                                               {"Pistol", &keys::pistol},
                                               {"M416", &keys::m146},
                                               {"Mp5", &keys::mp5},
                                               {"Sniper", &keys::sniper}}};

  // One gun's entry.
  struct Stats {
    std::string model;  // the model that shows it, in the shop and in the player's hands
    std::string sound;  // the sound of its shot
    std::string info;   // its line under the shop's carousel
    int price = 0;      // coins in the shop; 0 for a gun that is not sold
    int magazine = 0;   // rounds in a full magazine
    int spare = 0;      // spare rounds carried
    float damage = 0;
    float range = 0;            // metres
    float fireInterval = 0;     // seconds between shots
    float reloadTime = 0;       // seconds
    float zoomFieldOfView = 0;  // degrees
  };
  std::vector<Stats> guns;  // in kSlots order

  // The data of the file (read at once when the game has not loaded its content yet; empty when
  // it cannot be read).
  static const GunContent& Get();
  // Parses the file; every bad entry is reported and nothing is kept from a bad file.
  static bool Load(const ContentFile& file, ContentErrors& errors);

  // The slot of the gun the shop sells for `price`, if any.
  std::optional<std::size_t> SoldFor(int price) const;
};

}  // namespace sp
