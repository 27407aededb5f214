#pragma once
// The game of one scenario script, started as a new launch of the app: static fields back at
// their start values, an empty settings store in a temporary folder, a headless device (clock at
// 2026-01-01T12:00:00, a 1280 x 720 screen, internet by local network), random seed 1, every
// scene and template of the catalogue registered, and the setup hooks of the simulated devices
// and kits run (ScenarioSetup.h).
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include "app/ScenarioOptions.h"
#include "app/TemporaryFolder.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/headless/HeadlessDevice.h"
#include "platform/reflect/ClassInfo.h"
#include "platform/reflect/Value.h"
#include "platform/store/SettingsStore.h"

namespace sp {

class ScenarioGame {
 public:
  // Log lines are echoed to `out` when the options ask for it.
  ScenarioGame(const ScenarioOptions& options, std::ostream& out);
  ~ScenarioGame();
  ScenarioGame(const ScenarioGame&) = delete;
  ScenarioGame& operator=(const ScenarioGame&) = delete;

  Runtime& GetRuntime() { return *runtime_; }
  HeadlessDevice& Device() { return device_; }
  SettingsStore& Store() { return *store_; }
  Log& GetLog() { return log_; }
  // The folder the settings store keeps its files in.
  const std::string& StoreFolder() const { return folder_.Path(); }

  // Keeps an object (a simulated SDK, a kit's script state) for the whole script, one per type.
  // Owned objects go after the runtime, so they may be handed to it with Provide; their
  // destructors must not use the runtime.
  template <class T, class... Args>
  T& Own(Args&&... args) {
    auto object = std::make_shared<T>(std::forward<Args>(args)...);
    owned_.emplace_back(std::type_index(typeid(T)), object);
    return *object;
  }
  // The object of that type kept with Own, or nullptr.
  template <class T>
  T* Owned() const {
    for (const auto& [type, object] : owned_)
      if (type == std::type_index(typeid(T))) return static_cast<T*>(object.get());
    return nullptr;
  }

  // Runs one frame: first what the simulated services do between frames (ad loads answering),
  // then the runtime's frame.
  void Frame(double realSeconds);
  // A simulated service that acts once before every frame.
  void AddFrameHook(std::function<void()> hook) { frameHooks_.push_back(std::move(hook)); }
  // Something that follows the game after every frame, with the frame's real time and the
  // scene that was active when the frame began (a picture's overlays: the ads, the spinner).
  void AddAfterFrameHook(std::function<void(double realSeconds, const std::string& sceneBefore)>
                             hook) {
    afterFrameHooks_.push_back(std::move(hook));
  }
  // A full-screen overlay of a simulated service (an ad): while it covers the screen, touches,
  // taps and drags go to it, not to the game.
  void AddScreenCover(std::function<bool()> covering) { covers_.push_back(std::move(covering)); }
  bool ScreenCovered() const;

  // `config CLASS.FIELD VALUE`: every component of the class created from now on gets the value
  // (already checked to fit the field), after its scene configured it and before its Awake.
  void AddConfig(std::string className, const FieldInfo& field, Value value);

 private:
  void ApplyConfig(Component& component) const;

  struct Config {
    std::string className;
    const FieldInfo* field;
    Value value;
  };

  Log log_;
  HeadlessDevice device_;
  TemporaryFolder folder_;
  std::unique_ptr<SettingsStore> store_;
  std::vector<std::pair<std::type_index, std::shared_ptr<void>>> owned_;
  std::vector<Config> configs_;
  std::vector<std::function<void()>> frameHooks_;
  std::vector<std::function<void(double, const std::string&)>> afterFrameHooks_;
  std::vector<std::function<bool()>> covers_;
  std::unique_ptr<Runtime> runtime_;
};

}  // namespace sp
