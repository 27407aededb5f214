#pragma once
// The game of one scenario script, started as a new launch of the app: static fields back at
// their start values, a settings store read from its folder (a fresh temporary one unless the
// options name one), a headless device (clock at 2026-01-01T12:00:00, a 1280 x 720 screen,
// internet by local network), random seed 1, every scene and template of the catalogue
// registered, and the setup hooks of the simulated devices and kits run (ScenarioSetup.h).
//
// A script can end the game and launch it again on the same store folder (`relaunch`): the
// runtime, the store and whatever was made with Own() are made anew and the setup hooks run
// again, while the device, the log, `config` values and what was made with Keep() go on.
#include <functional>
#include <map>
#include <memory>
#include <optional>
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

class Button;
class MemoryStoreBackend;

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
  const std::string& StoreFolder() const { return folder_; }

  // Ends this launch as a closed app ends (the store saves on quitting) or, with `crash`, as a
  // killed one (nothing more is saved), then starts a fresh launch on the same store folder with
  // no scene loaded yet.
  void Relaunch(bool crash);
  // Closes the app at the end of the script: the store saves, as on quitting.
  void Close() { runtime_->ApplicationQuit(); }
  // Whether the script relaunched the game (setup hooks keep the script's settings then).
  bool Relaunched() const { return relaunched_; }
  // `store files DIR`: copies the files and links in `from` into the store folder and reads the
  // store again from them; returns why it could not, or "" when done. Only before the first
  // scene, while the store holds nothing.
  std::string UseStoreFiles(const std::string& from);

  // A finger on a button: its click bindings run now when it takes taps, and the touch at its
  // centre begins in the next frame and ends in the frame after.
  void Tap(Button& button);

  // Keeps an object (a simulated SDK, a kit's script state) for this launch, one per type.
  // Owned objects go after the runtime, so they may be handed to it with Provide; their
  // destructors must not use the runtime.
  template <class T, class... Args>
  T& Own(Args&&... args) {
    return Add<T>(owned_, std::forward<Args>(args)...);
  }
  // The object of that type kept with Own or Kept, or nullptr.
  template <class T>
  T* Owned() const {
    T* owned = Find<T>(owned_);
    return owned ? owned : Find<T>(kept_);
  }
  // Keeps an object for the whole script, across launches: what outlives the app on a device
  // (reminders the system holds), settings of a simulated service that go on after a relaunch.
  // Made from args the first time it is asked for; later calls return it.
  template <class T, class... Args>
  T& Kept(Args&&... args) {
    if (T* kept = Find<T>(kept_)) return *kept;
    return Add<T>(kept_, std::forward<Args>(args)...);
  }

  // Runs one frame: first what the simulated services do between frames (ad loads answering),
  // then the runtime's frame.
  void Frame(double realSeconds);
  // A simulated service that acts once before every frame of this launch.
  void AddFrameHook(std::function<void()> hook) { frameHooks_.push_back(std::move(hook)); }
  // Something that follows the game after every frame, with the frame's real time and the
  // scene that was active when the frame began (a picture's overlays: the ads, the spinner).
  void AddAfterFrameHook(
      std::function<void(double realSeconds, const std::string& sceneBefore)> hook) {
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
  using Objects = std::vector<std::pair<std::type_index, std::shared_ptr<void>>>;
  template <class T, class... Args>
  static T& Add(Objects& objects, Args&&... args) {
    auto object = std::make_shared<T>(std::forward<Args>(args)...);
    objects.emplace_back(std::type_index(typeid(T)), object);
    return *object;
  }
  template <class T>
  static T* Find(const Objects& objects) {
    for (const auto& [type, object] : objects)
      if (type == std::type_index(typeid(T))) return static_cast<T*>(object.get());
    return nullptr;
  }

  // Starts a launch: statics reset, the store read from the folder, a new runtime, the hooks.
  void Launch();
  // Ends the launch: the runtime's objects first, then the owned services, newest first, then
  // the store.
  void EndLaunch();
  void ApplyConfig(Component& component) const;
  // The trace of --trace-store: the store's values as loaded, then every change and frame end.
  void TraceLoaded();
  void TraceChange(const std::string& key, const StoredValue* value);

  struct Config {
    std::string className;
    const FieldInfo* field;
    Value value;
  };

  const ScenarioOptions& options_;
  std::ostream& out_;
  Log log_;
  HeadlessDevice device_;
  std::optional<TemporaryFolder> temporary_;
  std::string folder_;
  Objects kept_;
  std::vector<Config> configs_;
  bool relaunched_ = false;
  std::unique_ptr<SettingsStore> store_;
  // With the memory store: its backend, and what it saved, which a relaunch reads.
  MemoryStoreBackend* memory_ = nullptr;
  std::map<std::string, StoredValue> memoryDisk_;
  Objects owned_;
  std::vector<std::function<void()>> frameHooks_;
  std::vector<std::function<void(double, const std::string&)>> afterFrameHooks_;
  std::vector<std::function<bool()>> covers_;
  std::unique_ptr<Runtime> runtime_;
  // --real-time: when the first frame ran, by the steady clock, and the frames since.
  std::optional<double> firstFrame_;
  long paced_ = 0;
};

}  // namespace sp
