#pragma once
#include <optional>
#include <string>

#include "platform/content/ContentFile.h"

namespace sp {

// The main menu's data from content/menu.json: the web links of the menu and the consent panel,
// and the daily chest's waiting period and its two models (shut, and open with the gold).
class MenuContent {
 public:
  std::string storePageLink;      // the studio's store page (more-games panel)
  std::string moreFunLink;        // the more-fun button
  std::string rateLink;           // the rate button
  std::string privacyPolicyLink;  // the hosted privacy-policy document
  float chestMsToWait = 0;        // milliseconds between two openings of the daily chest
  std::string chestModel;         // the chest shut, a model of assets/
  std::string openChestModel;     // the chest open, its lid back and the gold inside

  // Parses menu.json; every bad entry is reported and nothing is kept from a bad file.
  static bool Load(const ContentFile& file, ContentErrors& errors);
  // The loaded data, or nothing when menu.json has not been loaded.
  static const std::optional<MenuContent>& Get();

 private:
  static std::optional<MenuContent>& Loaded();
};

}  // namespace sp
