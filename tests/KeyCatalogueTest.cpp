/*
 * Checks the names and absent values of the stored keys. The first test asks the key families for
 * single names and for arguments they must refuse; the second collects the names in keys::All(),
 * looks the families' keys up in that set, then reads and writes through a store kept in memory.
 */
#include "profile/KeyCatalogue.h"

#include <gtest/gtest.h>

#include <set>

#include "platform/headless/MemoryStoreBackend.h"

namespace sp {
namespace {

TEST(KeyCatalogueTest, FamiliesNameTheirKeysAndRefuseNumbersWithoutOne) {
  EXPECT_EQ(keys::LevelReached(12)->name, "level12");
  EXPECT_EQ(keys::LevelReached(30)->name, "level30");
  EXPECT_EQ(keys::LevelReached(22)->name, "level22");
  // Being within 1 to 30 is not enough: 1, 11 and 21 have no key either.
  for (int level : {-1, 0, 1, 11, 21, 31}) EXPECT_FALSE(keys::LevelReached(level)) << level;

  EXPECT_EQ(keys::Customized(1)->name, "Customized1");
  EXPECT_EQ(keys::Customized(11)->name, "Customized11");
  EXPECT_FALSE(keys::Customized(0));
  EXPECT_FALSE(keys::Customized(12));

  EXPECT_EQ(keys::ControlPosition("Fire", 'X')->name, "FireX");
  // The control is spelled Gernade in the catalogue, and the usual spelling is refused below, so
  // correcting it would change the key's name.
  EXPECT_EQ(keys::ControlPosition("Gernade", 'Z')->name, "GernadeZ");
  EXPECT_EQ(keys::ControlPosition("GunPickup", 'Y')->name, "GunPickupY");
  EXPECT_FALSE(keys::ControlPosition("Fire", 'W'));
  EXPECT_FALSE(keys::ControlPosition("Grenade", 'X'));
}

TEST(KeyCatalogueTest, EveryKeyIsListedOnceAndReadsItsAbsentValueOnAFreshInstall) {
  std::set<std::string_view> names;
  for (const AnyKey& key : keys::All()) {
    EXPECT_TRUE(names.insert(key.name).second) << key.name << " is listed twice";
    EXPECT_FALSE(key.meaning.empty()) << key.name;
  }
  for (int level = 1; level <= 30; ++level) {
    // Skips the levels without a key, such as 11, so the loop can run over the whole range.
    if (auto key = keys::LevelReached(level)) {
      EXPECT_TRUE(names.contains(key->name));
    }
  }
  for (int control = 1; control <= 11; ++control) {
    EXPECT_TRUE(names.contains(keys::Customized(control)->name));
    for (char axis : {'X', 'Y', 'Z'}) {
      // Controls count from 1 but controlNames from 0, so control 11 reads index 10.
      EXPECT_TRUE(
          names.contains(keys::ControlPosition(keys::controlNames[control - 1], axis)->name));
    }
  }

  Log log;
  SettingsStore store(std::make_unique<MemoryStoreBackend>(), log);
  EXPECT_EQ(Read(store, keys::level), 1);
  EXPECT_EQ(Read(store, keys::grenade), 0);
  EXPECT_EQ(Read(store, *keys::Customized(3)), "");
  EXPECT_EQ(Read(store, *keys::ControlPosition("Jump", 'Y')), 0.0f);

  // A value of another type under a key reads as the key's absent value.
  store.SetString("level", "5");
  EXPECT_EQ(Read(store, keys::level), 1);
  // Writing through the key replaces the text with an integer, so the next read gives 5 and no
  // longer the absent value 1.
  Write(store, keys::level, 5);
  EXPECT_EQ(Read(store, keys::level), 5);
}

}  // namespace
}  // namespace sp
