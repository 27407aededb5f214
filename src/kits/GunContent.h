#pragma once
// The tuning of the player's six guns from content/guns.json, read once at start. The guns and
// their order are the kit's own (the mission hands the bought ones over by position, the shop
// sells them by name); the file gives each its numbers.
#include <array>
#include <string_view>
#include <vector>

#include "platform/content/ContentFile.h"

namespace sp {

struct GunContent {
  static constexpr const char* kFile = "guns.json";

  // The guns in order, and whether the player owns each from the start (the others are bought).
  struct Slot {
    std::string_view name;
    bool alwaysOwned;
  };
  static constexpr std::array<Slot, 6> kSlots{{{"Ak47", true},
                                               {"MachineGun", true},
                                               {"Pistol", false},
                                               {"M416", false},
                                               {"Mp5", false},
                                               {"Sniper", false}}};

  struct Stats {
    int magazine = 0;  // rounds in a full magazine
    int spare = 0;     // spare rounds carried
    float damage = 0;
    float range = 0;            // metres
    float fireInterval = 0;     // seconds between shots
    float reloadTime = 0;       // seconds
    float zoomFieldOfView = 0;  // degrees
  };
  std::vector<Stats> guns;  // in kSlots order

  // The data read at start (empty before the content was loaded).
  static const GunContent& Get();
  // Parses the file; every bad entry is reported and nothing is kept from a bad file.
  static bool Load(const ContentFile& file, ContentErrors& errors);
};

}  // namespace sp
