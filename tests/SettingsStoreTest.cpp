#include "platform/store/SettingsStore.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/headless/MemoryStoreBackend.h"

namespace sp {
namespace {

// A store over a memory backend that the test can still reach.
struct StoreOverMemory {
  explicit StoreOverMemory(std::map<std::string, StoredValue> saved = {}) {
    auto owned = std::make_unique<MemoryStoreBackend>(std::move(saved));
    backend = owned.get();
    store = std::make_unique<SettingsStore>(std::move(owned), log);
  }
  bool Logged(const std::string& part) const {
    return std::any_of(log.Lines().begin(), log.Lines().end(), [&](const std::string& line) {
      return line.find(part) != std::string::npos;
    });
  }

  Log log;
  MemoryStoreBackend* backend;
  std::unique_ptr<SettingsStore> store;
};

TEST(SettingsStoreTest, AKeyHoldsOneTypeAndOtherTypesReadAsAbsent) {
  StoreOverMemory s;
  SettingsStore& store = *s.store;
  EXPECT_EQ(store.GetInt("k", 7), 7);
  EXPECT_EQ(store.GetFloat("k", 2.5f), 2.5f);
  EXPECT_EQ(store.GetString("k", "none"), "none");
  EXPECT_EQ(store.GetInt("k"), 0);
  EXPECT_EQ(store.GetString("k"), "");
  EXPECT_FALSE(store.Get("k"));

  store.SetInt("k", 3);
  EXPECT_EQ(store.GetInt("k", 7), 3);
  EXPECT_EQ(store.GetFloat("k", 2.5f), 2.5f);
  EXPECT_EQ(store.GetString("k", "none"), "none");

  store.SetString("k", "text");
  EXPECT_EQ(store.GetInt("k", 7), 7);
  EXPECT_EQ(store.GetString("k"), "text");
  EXPECT_EQ(store.Get("k"), StoredValue(std::string("text")));

  store.SetFloat("k", 0.5f);
  EXPECT_EQ(store.GetString("k", "none"), "none");
  EXPECT_EQ(store.GetFloat("k"), 0.5f);
  EXPECT_EQ(store.GetInt("k", -1), -1);
  EXPECT_EQ(store.All().size(), 1u);
}

TEST(SettingsStoreTest, HasDeleteAndDeleteAll) {
  StoreOverMemory s({{"a", 1}, {"b", 2.0f}, {"c", std::string("x")}});
  SettingsStore& store = *s.store;
  EXPECT_TRUE(store.HasKey("a"));
  store.DeleteKey("a");
  EXPECT_FALSE(store.HasKey("a"));
  EXPECT_EQ(store.GetInt("a", 9), 9);
  EXPECT_TRUE(store.HasKey("b"));

  store.DeleteAll();
  EXPECT_TRUE(store.All().empty());
  EXPECT_TRUE(store.Save());
  EXPECT_TRUE(s.backend->Saved().empty());
}

TEST(SettingsStoreTest, OnlyARealChangeMakesASaveWrite) {
  StoreOverMemory s({{"i", 1}, {"f", 0.0f}, {"s", std::string("x")}});
  SettingsStore& store = *s.store;
  EXPECT_TRUE(store.Save());
  store.SetInt("i", 1);
  store.SetFloat("f", 0.0f);
  store.SetString("s", "x");
  store.DeleteKey("missing");
  EXPECT_TRUE(store.Save());
  EXPECT_EQ(s.backend->WriteCount(), 0);

  // -0.0 equals 0.0 as a number but is another value to keep.
  store.SetFloat("f", -0.0f);
  EXPECT_TRUE(store.Save());
  EXPECT_EQ(s.backend->WriteCount(), 1);
  store.SetInt("f", 0);  // same number, other type
  EXPECT_TRUE(store.Save());
  EXPECT_EQ(s.backend->WriteCount(), 2);
  EXPECT_EQ(s.backend->Saved().at("f"), StoredValue(0));

  store.DeleteAll();
  store.DeleteAll();
  EXPECT_TRUE(store.Save());
  EXPECT_EQ(s.backend->WriteCount(), 3);
  store.DeleteAll();
  EXPECT_TRUE(store.Save());
  EXPECT_EQ(s.backend->WriteCount(), 3);
}

TEST(SettingsStoreTest, AFailedSaveKeepsTheValuesAndTheNextSaveRetries) {
  StoreOverMemory s({{"score", 10}});
  SettingsStore& store = *s.store;
  store.SetInt("score", 20);
  s.backend->SetFailWrites(true);
  EXPECT_FALSE(store.Save());
  EXPECT_TRUE(s.Logged("Saving the settings failed"));
  EXPECT_EQ(store.GetInt("score"), 20);
  EXPECT_EQ(s.backend->Saved().at("score"), StoredValue(10));

  // No new change since the failure, yet the next save still writes.
  s.backend->SetFailWrites(false);
  EXPECT_TRUE(store.Save());
  EXPECT_EQ(s.backend->Saved().at("score"), StoredValue(20));
}

// At frame ends a change is saved when the last save is at least half a second old, and
// otherwise at the first frame end when it is; saves asked for at once still write at once and
// count as the last save.
TEST(SettingsStoreTest, FrameEndsSaveChangesAtMostEveryHalfSecond) {
  StoreOverMemory s;
  SettingsStore& store = *s.store;
  double now = 0;
  store.SetClock([&now] { return now; });
  auto frameAt = [&](double t) {
    now = t;
    store.EndOfFrame();
    return s.backend->WriteCount();
  };
  EXPECT_EQ(frameAt(0.0), 0) << "an unchanged store does not write";
  store.SetInt("score", 50);
  EXPECT_EQ(frameAt(0.1), 1) << "the first change is saved at once";
  store.SetInt("score", 100);
  EXPECT_EQ(frameAt(0.2), 1);
  EXPECT_EQ(frameAt(0.5999), 1);
  EXPECT_EQ(frameAt(0.6), 2) << "half a second after the last save";
  EXPECT_EQ(s.backend->Saved().at("score"), StoredValue(100));
  EXPECT_EQ(frameAt(5.0), 2) << "nothing changed since";

  store.SetInt("grenade", 1);
  EXPECT_EQ(frameAt(5.1), 3);
  store.SetInt("grenade", 2);
  now = 5.3;
  EXPECT_TRUE(store.Save());  // a profile write flushes at once
  EXPECT_EQ(s.backend->WriteCount(), 4);
  store.SetInt("grenade", 3);
  EXPECT_EQ(frameAt(5.7), 4) << "the save at once was only 0.4 s ago";
  EXPECT_EQ(frameAt(5.8), 5);

  // A change in every frame of 5 s of 1/60 s makes at most 11 saves.
  const int before = s.backend->WriteCount();
  for (int frame = 1; frame <= 300; ++frame) {
    store.SetInt("score", 100 + frame);
    frameAt(10 + frame / 60.0);
  }
  frameAt(10 + 301 / 60.0);
  EXPECT_LE(s.backend->WriteCount() - before, 11);
  EXPECT_EQ(s.backend->Saved().at("score"), StoredValue(400));
  EXPECT_EQ(std::count(s.log.Lines().begin(), s.log.Lines().end(), SettingsStore::kSavedLine),
            s.backend->WriteCount());
}

// A failed save at a frame end is tried again half a second later, not in every frame.
TEST(SettingsStoreTest, AFailingDiskIsRetriedEveryHalfSecond) {
  StoreOverMemory s;
  SettingsStore& store = *s.store;
  double now = 0;
  store.SetClock([&now] { return now; });
  store.SetInt("score", 1);
  s.backend->SetFailWrites(true);
  for (int frame = 0; frame < 60; ++frame) {
    now = frame / 60.0;
    store.EndOfFrame();
  }
  EXPECT_EQ(std::count(s.log.Lines().begin(), s.log.Lines().end(),
                       "Saving the settings failed; every value is kept in memory and the next "
                       "save tries again."),
            2);
  s.backend->SetFailWrites(false);
  now = 1.0;
  store.EndOfFrame();
  EXPECT_EQ(s.backend->Saved().at("score"), StoredValue(1));
}

TEST(SettingsStoreTest, AStoreWithoutBackendSaysItCannotKeepValues) {
  Log log;
  SettingsStore store(nullptr, log);
  store.SetInt("level", 4);
  EXPECT_EQ(store.GetInt("level"), 4);
  EXPECT_FALSE(store.Save());
  ASSERT_EQ(log.Lines().size(), 2u);
  EXPECT_NE(log.Lines()[1].find("not saved"), std::string::npos);
}

}  // namespace
}  // namespace sp
