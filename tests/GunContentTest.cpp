// The shipped gun tuning, and the loader's answer to broken gun files.
#include "kits/GunContent.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "ContentErrorText.h"

namespace sp {
namespace {

// Returns a value, so it can't use ASSERT: an unreadable file marks the test failed with the first
// error and yields a null JSON value.
nlohmann::json ShippedGuns() {
  ContentErrors errors;
  std::optional<ContentFile> file = ContentFile::Read(GunContent::kFile, errors);
  EXPECT_TRUE(file) << (errors.empty() ? "" : errors.front());
  return file ? file->Root() : nlohmann::json{};
}

// Applies the edit to an in-memory copy, then writes it out as text and parses it again, so that
// the loader gets it as it would a file. Errors from parsing and loading land in the same list; an
// empty list means the guns were taken over and GunContent::Get() returns them.
ContentErrors LoadEdited(const std::function<void(nlohmann::json&)>& edit) {
  nlohmann::json root = ShippedGuns();
  edit(root);
  ContentErrors errors;
  if (auto file = ContentFile::Parse(GunContent::kFile, root.dump(2), errors))
    GunContent::Load(*file, errors);
  return errors;
}

TEST(GunContent, ShippedGunsLoadInTheKitsOrder) {
  ASSERT_TRUE(LoadEdited([](nlohmann::json&) {}).empty());
  const std::vector<GunContent::Stats>& guns = GunContent::Get().guns;
  // Must stop the test on a mismatch, since the lines below index up to guns[5].
  ASSERT_EQ(guns.size(), GunContent::kSlots.size());
  EXPECT_EQ(guns[0].magazine, 30);    // Ak47
  EXPECT_EQ(guns[5].damage, 100.0f);  // Sniper
  EXPECT_EQ(guns[5].zoomFieldOfView, 15.0f);
}

struct BadGuns {
  const char* what;
  std::function<void(nlohmann::json&)> edit;
  std::string expected;  // the one error, in full
};
// GoogleTest finds this through the argument's namespace, so it has to stay beside BadGuns; a
// failing case is then shown by its description.
void PrintTo(const BadGuns& bad, std::ostream* out) {
  *out << bad.what;
}

class GunContentCheck : public ::testing::TestWithParam<BadGuns> {};

// A bad file is refused with the file and the entry, and the guns read before stay.
TEST_P(GunContentCheck, NamesTheFileAndTheEntryAndKeepsTheGunsReadBefore) {
  ASSERT_TRUE(LoadEdited([](nlohmann::json&) {}).empty());
  const BadGuns& bad = GetParam();
  ContentErrors errors = LoadEdited(bad.edit);
  ASSERT_EQ(errors.size(), 1u) << (errors.empty() ? "" : errors.front());
  EXPECT_EQ(WithoutLine(errors.front()), bad.expected);
  EXPECT_EQ(GunContent::Get().guns.size(), GunContent::kSlots.size());
  EXPECT_EQ(GunContent::Get().guns[0].magazine, 30);
}

INSTANTIATE_TEST_SUITE_P(
    ShippedFileEdited, GunContentCheck,
    ::testing::Values(
        BadGuns{"a gun missing", [](nlohmann::json& r) { r["guns"].erase(5); },
                "guns.json: guns: expected a list of the 6 guns Ak47, MachineGun, Pistol, M416, "
                "Mp5, Sniper"},
        BadGuns{"a gun the kit does not have",
                [](nlohmann::json& r) { r["guns"][2]["name"] = "Revolver"; },
                "guns.json: guns[2].name: expected \"Pistol\" (the guns are listed in order), "
                "found \"Revolver\""},
        BadGuns{"an empty magazine", [](nlohmann::json& r) { r["guns"][0]["magazine"] = 0; },
                "guns.json: guns[0].magazine: expected an integer from 1 to 10000, found 0"},
        BadGuns{"a rate of fire of nothing",
                [](nlohmann::json& r) { r["guns"][1]["fireInterval"] = 0; },
                "guns.json: guns[1].fireInterval: expected a number from 0.01 to 60, found 0"},
        BadGuns{"a zoom wider than the eye",
                [](nlohmann::json& r) { r["guns"][4]["zoomFieldOfView"] = 180; },
                "guns.json: guns[4].zoomFieldOfView: expected a number from 1 to 179, found 180"},
        BadGuns{"damage as text", [](nlohmann::json& r) { r["guns"][5]["damage"] = "lots"; },
                "guns.json: guns[5].damage: expected a number from 0.1 to 10000, found \"lots\""},
        BadGuns{"a number missing", [](nlohmann::json& r) { r["guns"][3].erase("range"); },
                "guns.json: guns[3].range: missing"},
        BadGuns{"a model nobody made", [](nlohmann::json& r) { r["guns"][1]["model"] = "Minigun"; },
                "guns.json: guns[1].model: no model is named \"Minigun\""},
        BadGuns{"a sold gun without a price",
                [](nlohmann::json& r) { r["guns"][4].erase("price"); },
                "guns.json: guns[4].price: missing"},
        BadGuns{"a price on a gun owned from the start",
                [](nlohmann::json& r) { r["guns"][0]["price"] = 500; },
                "guns.json: guns[0].price: this gun is owned from the start and not sold"},
        BadGuns{"two guns at one price", [](nlohmann::json& r) { r["guns"][5]["price"] = 2000; },
                "guns.json: guns[5].price: is the price of guns[3]; the shop tells its guns apart "
                "by their prices"}));

// The shop sells each gun of the list for its own price, and nothing for a price no gun has.
TEST(GunContent, TheShopFindsAGunByItsPrice) {
  ASSERT_TRUE(LoadEdited([](nlohmann::json&) {}).empty());
  const GunContent& guns = GunContent::Get();
  for (std::size_t i = 0; i < GunContent::kSlots.size(); ++i) {
    if (GunContent::kSlots[i].ownedKey) {
      EXPECT_EQ(guns.SoldFor(guns.guns[i].price), i);
    }
  }
  EXPECT_FALSE(guns.SoldFor(0));
  EXPECT_FALSE(guns.SoldFor(5000));
}

}  // namespace
}  // namespace sp
