// The main menu's content file: the shipped values, and edits that a loader must refuse with
// the file and the entry named.
#include "menu/MenuContent.h"

#include <gtest/gtest.h>

#include <functional>

#include "ContentErrorText.h"

namespace sp {
namespace {

// Returns the raw JSON, so a test can edit its own copy. If the file cannot be read, the test is
// marked as failed and the result is a null value.
nlohmann::json ShippedMenu() {
  ContentErrors errors;
  std::optional<ContentFile> file = ContentFile::Read("menu.json", errors);
  EXPECT_TRUE(file) << (errors.empty() ? "" : errors.front());
  return file ? file->Root() : nlohmann::json{};
}

// Writes the shipped JSON out and parses it again, the same route the edited files take below. It
// uses EXPECT because gtest's ASSERT macros need a function that returns void; callers assert on
// the result instead.
bool LoadShippedMenu() {
  ContentErrors errors;
  std::optional<ContentFile> file = ContentFile::Parse("menu.json", ShippedMenu().dump(), errors);
  bool loaded = file && MenuContent::Load(*file, errors);
  EXPECT_TRUE(loaded) << (errors.empty() ? "" : errors.front());
  return loaded;
}

TEST(MenuContent, ShipsAWholeDayChestAndALinkForEveryButton) {
  ASSERT_TRUE(LoadShippedMenu());
  const MenuContent& content = *MenuContent::Get();
  // 24 * 60 * 60 * 1000 milliseconds. A float holds this number exactly, so comparing for equality
  // works.
  EXPECT_EQ(content.chestMsToWait, 86400000.0f);
  EXPECT_EQ(content.moreFunLink, "https://strikepoint.example/more-fun");
  EXPECT_EQ(content.rateLink, "https://strikepoint.example/rate");
  // The loader accepts an empty link, so loading alone does not prove that these two are filled
  // in.
  EXPECT_FALSE(content.storePageLink.empty());
  EXPECT_FALSE(content.privacyPolicyLink.empty());
}

TEST(MenuContent, RefusesBadEntriesAndKeepsTheLoadedValues) {
  struct Bad {
    const char* what;
    std::function<void(nlohmann::json&)> edit;
    const char* error;
  };
  const Bad cases[] = {
      {"no wait", [](nlohmann::json& r) { r["dailyChest"]["MsToWait"] = 0; },
       "menu.json: dailyChest.MsToWait: expected a number from 1 to 1e+12, found 0"},
      {"wait as text", [](nlohmann::json& r) { r["dailyChest"]["MsToWait"] = "a day"; },
       "menu.json: dailyChest.MsToWait: expected a number from 1 to 1e+12, found \"a day\""},
      {"plain web link", [](nlohmann::json& r) { r["links"]["rate"] = "http://rate.example"; },
       "menu.json: links.rate: expected \"\" or an https:// address without spaces, found "
       "\"http://rate.example\""},
      {"link with a space",
       [](nlohmann::json& r) { r["links"]["moreFun"] = "https://fun.example/ --new-window"; },
       "menu.json: links.moreFun: expected \"\" or an https:// address without spaces, found "
       "\"https://fun.example/ --new-window\""},
      {"missing link", [](nlohmann::json& r) { r["links"].erase("privacyPolicy"); },
       "menu.json: links.privacyPolicy: missing"},
  };
  ASSERT_TRUE(LoadShippedMenu());
  for (const Bad& bad : cases) {
    nlohmann::json root = ShippedMenu();
    root["links"]["storePage"] = "https://edited.example/games";
    bad.edit(root);
    ContentErrors errors;
    std::optional<ContentFile> file = ContentFile::Parse("menu.json", root.dump(2), errors);
    ASSERT_TRUE(file) << bad.what;
    EXPECT_FALSE(MenuContent::Load(*file, errors)) << bad.what;
    ASSERT_EQ(errors.size(), 1u) << bad.what;
    EXPECT_EQ(WithoutLine(errors.front()), bad.error) << bad.what;
    // Nothing of a refused file replaces what was loaded before.
    ASSERT_TRUE(MenuContent::Get());
    EXPECT_NE(MenuContent::Get()->storePageLink, "https://edited.example/games") << bad.what;
  }
}

}  // namespace
}  // namespace sp
