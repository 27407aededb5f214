#pragma once
// A headless game for the boot, ad and toast tests: a fresh runtime with the simulated ad network
// and mediation kit, the game's content and scenes, and static fields as at a new launch.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/content/ContentCatalogue.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneCatalogue.h"
#include "platform/headless/HeadlessDevice.h"
#include "platform/headless/MemoryStoreBackend.h"
#include "platform/headless/SimulatedAdNetwork.h"
#include "platform/headless/SimulatedMediationKit.h"
#include "platform/reflect/ClassInfo.h"
#include "platform/reflect/ClassTable.h"
#include "platform/store/SettingsStore.h"
#include "scenes/SurvivingServices.h"

namespace sp::boottest {

class BootGame : public ::testing::Test {
 protected:
  BootGame() {
    ClassTable::ResetStatics();
    ContentErrors errors;
    bool loaded = ContentCatalogue::LoadAll(errors);
    EXPECT_TRUE(loaded) << (errors.empty() ? "" : errors.front());
    SceneCatalogue::RegisterAll(runtime);
  }

  // The services, then a scene, as the scenario runner's `load` does.
  void Load(const std::string& scene) {
    CreateSurvivingServices(runtime);
    ASSERT_TRUE(runtime.LoadSceneNow(scene));
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) {
      ads.Frame();
      runtime.Frame(1.0 / 60);
    }
  }

  Log log;
  HeadlessDevice device;
  SettingsStore store{std::make_unique<MemoryStoreBackend>(), log};
  Runtime runtime{store, device, log};
  SimulatedAdNetwork ads{runtime};
  SimulatedMediationKit mediation{runtime};
};

}  // namespace sp::boottest
