#pragma once
// A runtime for unit tests, as the scenario runner sets one up: a headless device, a log, a
// settings store in memory, 1/60 s frames, and scenes registered from lambdas.
//
//   class MyTest : public sp::RuntimeFixture {};
//   TEST_F(MyTest, Works) {
//     Scene("Menu", [](sp::Runtime& rt) { rt.CreateObject("Panel").AddComponent<sp::Text>(); });
//     Load("Menu");
//     RunFrames(3);
//   }
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>

#include "TestStoreBackend.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/headless/HeadlessDevice.h"
#include "platform/reflect/ClassInfo.h"
#include "platform/reflect/ClassTable.h"
#include "platform/store/SettingsStore.h"

namespace sp {

class RuntimeFixture : public ::testing::Test {
 protected:
  static constexpr double kFrame = 1.0 / 60.0;

  RuntimeFixture()
      : store(std::make_unique<TestStoreBackend>(disk), log), runtime(store, device, log) {
    ClassTable::ResetStatics();
  }
  ~RuntimeFixture() override { ClassTable::ResetStatics(); }

  // Runs n frames of 1/60 s.
  void RunFrames(int n) {
    for (int i = 0; i < n; ++i) runtime.Frame(kFrame);
  }
  // Registers a scene built by a lambda.
  void Scene(const std::string& name, std::function<void(Runtime&)> build) {
    runtime.RegisterScene(name, std::move(build));
  }
  // Loads a scene at once, between frames; fails the test for an unknown name.
  void Load(const std::string& name) { ASSERT_TRUE(runtime.LoadSceneNow(name)); }
  // Whether a log line equal to `line` was written.
  bool Logged(const std::string& line) const {
    return std::find(log.Lines().begin(), log.Lines().end(), line) != log.Lines().end();
  }
  // Whether some log line contains `part`.
  bool LoggedPart(const std::string& part) const {
    return std::any_of(log.Lines().begin(), log.Lines().end(),
                       [&](const std::string& l) { return l.find(part) != std::string::npos; });
  }

  TestStoreBackend::Disk disk;
  Log log;
  HeadlessDevice device;
  SettingsStore store;
  Runtime runtime;
};

}  // namespace sp
