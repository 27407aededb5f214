/*
 * Checks that the player profile reads and writes the settings store as a whole. An instance is a
 * snapshot taken from the store; a setter writes its eight keys and saves, and a reset empties
 * everything. The tests look at both sides, the values held by the store and what reached the
 * memory backend, because a value can be in the first and not yet in the second.
 */
#include "profile/Preferences.h"

#include <gtest/gtest.h>

#include "platform/headless/MemoryStoreBackend.h"

namespace sp {
namespace {

// A store over a memory backend whose saved state and writes the test can see.
class PreferencesTest : public ::testing::Test {
 protected:
  // The raw pointer has to be taken before the move, which leaves owned empty. It stays usable for
  // as long as the store keeps the backend.
  PreferencesTest() {
    auto owned = std::make_unique<MemoryStoreBackend>();
    backend = owned.get();
    store = std::make_unique<SettingsStore>(std::move(owned), log);
  }

  // Declared ahead of the store that is built with it, so it is also destroyed after it.
  Log log;
  MemoryStoreBackend* backend;
  std::unique_ptr<SettingsStore> store;
};

TEST_F(PreferencesTest, AFreshInstallReadsTheAbsentValuesAndWritesNothing) {
  Preferences profile = Preferences::Instance(*store);
  EXPECT_EQ(profile.Level(), 1);
  EXPECT_EQ(profile.LevelUnlock(), 1);
  EXPECT_EQ(profile.Score(), 0);
  EXPECT_EQ(profile.RateUs(), 1);
  EXPECT_EQ(profile.SwordSelected(), 1);
  EXPECT_EQ(profile.Sword1Unlock(), 0);
  EXPECT_EQ(profile.Sword2Unlock(), 0);
  EXPECT_EQ(profile.Control(), 1);
  EXPECT_TRUE(store->All().empty());
  EXPECT_EQ(backend->WriteCount(), 0);
}

// One write carries nine entries: the eight profile keys, seven of them at their absent values,
// and the pending grenade count.
TEST_F(PreferencesTest, ASetterWritesAllEightKeysAndFlushesTheWholeStore) {
  store->SetInt("grenade", 3);  // a pending write of another part of the game
  Preferences::Instance(*store).SetLevel(5);
  EXPECT_EQ(backend->WriteCount(), 1);
  std::map<std::string, StoredValue> expected{
      {"level", 5},        {"levelUnlock", 1},  {"score", 0},   {"rateUs", 1}, {"swordSelected", 1},
      {"sword1Unlock", 0}, {"sword2Unlock", 0}, {"control", 1}, {"grenade", 3}};
  EXPECT_EQ(backend->Saved(), expected);

  // Each access is a fresh snapshot of the store.
  Preferences first = Preferences::Instance(*store);
  // Taken before the setter runs, so it still reads 0 afterwards, while a new instance reads 1.
  Preferences second = Preferences::Instance(*store);
  first.SetSword2Unlock(1);
  EXPECT_EQ(second.Sword2Unlock(), 0);
  EXPECT_EQ(Preferences::Instance(*store).Sword2Unlock(), 1);
  EXPECT_EQ(backend->Saved().at("sword2Unlock"), StoredValue(1));
}

// The second instance is taken after the 500 coins were added, so writing all its keys puts 500
// back. A snapshot from before would still carry a score of 0.
TEST_F(PreferencesTest, CoinsAddedDirectlySurviveALaterProfileWrite) {
  Preferences::Instance(*store).SetRateUs(2);
  Write(*store, keys::score, Read(*store, keys::score) + 500);  // the wallet
  Preferences profile = Preferences::Instance(*store);
  profile.SetLevel(profile.Level() + 1);
  EXPECT_EQ(backend->Saved().at("score"), StoredValue(500));
  EXPECT_EQ(backend->Saved().at("level"), StoredValue(2));
  EXPECT_EQ(backend->Saved().at("rateUs"), StoredValue(2));
}

TEST_F(PreferencesTest, ResetWipesEveryKeyOfTheStore) {
  for (const AnyKey& key : keys::All()) {
    // The type held by the absent value picks the matching setter, so a key added to the catalogue
    // is covered here without further work.
    if (std::holds_alternative<int>(key.absent)) store->SetInt(std::string(key.name), 7);
    if (std::holds_alternative<float>(key.absent)) store->SetFloat(std::string(key.name), 7.5f);
    if (std::holds_alternative<std::string>(key.absent)) {
      store->SetString(std::string(key.name), "true");
    }
  }
  store->SetString("adConsent", "granted");  // a key of a platform package
  // Without this save the backend could be empty from the start, and the last check would prove
  // nothing.
  ASSERT_TRUE(store->Save());

  Preferences profile = Preferences::Instance(*store);
  EXPECT_EQ(profile.Level(), 7);
  // The same object must read 1 after having read 7, so Reset renews the snapshot too. The absent
  // values are not written back: store and backend both end up empty.
  profile.Reset();
  EXPECT_EQ(profile.Level(), 1);
  EXPECT_EQ(profile.LevelUnlock(), 1);
  EXPECT_EQ(profile.Score(), 0);
  EXPECT_EQ(profile.Control(), 1);
  EXPECT_TRUE(store->All().empty());
  EXPECT_TRUE(backend->Saved().empty());
}

}  // namespace
}  // namespace sp
