#include "menu/MenuContent.h"
#include "platform/content/ContentCatalogue.h"
#include "platform/device/WebAddress.h"

namespace sp {
namespace {

// The chest waits at least a millisecond, and at most as long as the countdown can show exactly
// (about 31 years).
constexpr double kShortestChestWaitMs = 1;
constexpr double kLongestChestWaitMs = 1e12;

// A link is empty (the button says it has none) or a secure web address the phone opens.
std::optional<std::string> ReadLink(const ContentFile& file, const nlohmann::json& links,
                                    const char* key, ContentErrors& errors) {
  auto link = file.Get<std::string>(links, "links", key, errors);
  if (link && !link->empty() &&
      (link->rfind("https://", 0) != 0 || !WebAddress::IsOpenable(*link))) {
    file.Error(errors, std::string("links.") + key,
               "expected \"\" or an https:// address without spaces, found \"" + *link + "\"");
    return std::nullopt;
  }
  return link;
}

}  // namespace

SP_CONTENT("menu.json", MenuContent::Load)

std::optional<MenuContent>& MenuContent::Loaded() {
  // Built on the first call, so the store exists however early in start-up it is asked for.
  static std::optional<MenuContent> content;
  return content;
}

const std::optional<MenuContent>& MenuContent::Get() {
  return Loaded();
}

bool MenuContent::Load(const ContentFile& file, ContentErrors& errors) {
  const nlohmann::json& root = file.Root();
  std::size_t before = errors.size();
  auto links = file.Get<nlohmann::json>(root, "menu", "links", errors);
  auto chest = file.Get<nlohmann::json>(root, "menu", "dailyChest", errors);

  MenuContent content;
  if (links) {
    auto store = ReadLink(file, *links, "storePage", errors);
    auto moreFun = ReadLink(file, *links, "moreFun", errors);
    auto rate = ReadLink(file, *links, "rate", errors);
    auto policy = ReadLink(file, *links, "privacyPolicy", errors);
    if (store && moreFun && rate && policy) {
      content.storePageLink = *store;
      content.moreFunLink = *moreFun;
      content.rateLink = *rate;
      content.privacyPolicyLink = *policy;
    }
  }
  if (chest) {
    if (auto wait = file.Number<double>(*chest, "dailyChest", "MsToWait",
                                        {kShortestChestWaitMs, kLongestChestWaitMs}, errors))
      content.chestMsToWait = static_cast<float>(*wait);
    if (auto model = file.Model(*chest, "dailyChest", "model", errors)) content.chestModel = *model;
    if (auto model = file.Model(*chest, "dailyChest", "openModel", errors))
      content.openChestModel = *model;
  }
  if (errors.size() != before) return false;
  Loaded() = content;
  return true;
}

}  // namespace sp
