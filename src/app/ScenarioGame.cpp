#include "app/ScenarioGame.h"

#include <bit>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <thread>

#include "app/ScenarioSetup.h"
#include "platform/core/Component.h"
#include "platform/core/SceneCatalogue.h"
#include "platform/headless/MemoryStoreBackend.h"
#include "platform/headless/RuntimeHooks.h"
#include "platform/reflect/ClassTable.h"
#include "platform/store/FileStoreBackend.h"
#include "platform/store/PosixFileSystem.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiRect.h"

namespace sp {
namespace {

double SteadySeconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// A key or string as a JSON string.
std::string Quoted(const std::string& text) {
  // The replace handler swaps invalid UTF-8 for a replacement character; the default one would
  // throw in the middle of a trace.
  return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// A store value for the trace: its type and its value (a float as its bits, so it compares
// exactly), strings as JSON strings.
std::string TraceValue(const StoredValue& value) {
  if (const int* i = std::get_if<int>(&value)) return "int " + std::to_string(*i);
  // 1.0f, for example, is written as "float 3f800000".
  if (const float* f = std::get_if<float>(&value)) {
    char bits[16];
    std::snprintf(bits, sizeof bits, "%08x", std::bit_cast<std::uint32_t>(*f));
    return std::string("float ") + bits;
  }
  return "string " + Quoted(std::get<std::string>(value));
}

}  // namespace

ScenarioGame::ScenarioGame(const ScenarioOptions& options, std::ostream& out)
    : options_(options), out_(out) {
  if (options.echoLog)
    log_.SetEcho([&out](const std::string& line) { out << "log: " << line << "\n"; });
  if (options.storeFolder.empty()) {
    temporary_.emplace("strikepoint-scenario");
    folder_ = temporary_->Path();
  } else {
    folder_ = options.storeFolder;
    std::error_code ignored;  // a folder that cannot be made fails the saves, which say why
    std::filesystem::create_directories(folder_, ignored);
  }
  // Set here and not in Launch, so a relaunch finds the clock, screen and network as the script
  // left them.
  device_.SetClockTicks(HeadlessDevice::TicksOf(2026, 1, 1, 12, 0, 0));
  device_.SetScreen(1280, 720);
  device_.SetReachability(NetworkReachability::ReachableViaLocalAreaNetwork);
  Launch();
}

// Uses the same ordered teardown as a relaunch, without ApplicationQuit.
ScenarioGame::~ScenarioGame() {
  EndLaunch();
}

void ScenarioGame::Launch() {
  // Statics are reset first, so values that the setup hooks give them at the end of the launch
  // last.
  ClassTable::ResetStatics();
  std::unique_ptr<StoreBackend> backend;
  if (options_.memoryStore) {
    auto memory = std::make_unique<MemoryStoreBackend>(memoryDisk_);
    // The store takes ownership of the backend; this plain pointer is only for reading back what
    // was saved, and is valid while the store lives.
    memory_ = memory.get();
    backend = std::move(memory);
  } else {
    backend = std::make_unique<FileStoreBackend>(std::make_shared<PosixFileSystem>(), folder_);
  }
  store_ = std::make_unique<SettingsStore>(std::move(backend), log_);
  if (options_.traceStore) TraceLoaded();
  runtime_ = std::make_unique<Runtime>(*store_, device_, log_);
  runtime_->GetRandom().Seed(1);
  // Set on each new runtime before a scene can load, so the config values reach components of
  // later launches too.
  RuntimeHooks::SetBeforeAwake(*runtime_, [this](Component& component) { ApplyConfig(component); });
  SceneCatalogue::RegisterAll(*runtime_);
  for (const auto& [name, builder] : options_.scenes) runtime_->RegisterScene(name, builder);
  for (const auto& [name, builder] : options_.templates) runtime_->RegisterTemplate(name, builder);
  ScenarioSetup::RunAll(*this);
}

void ScenarioGame::EndLaunch() {
  // The runtime's objects go first (their destroyed hooks may still reach the services), then
  // the owned services, newest first, then the store.
  runtime_.reset();
  while (!owned_.empty()) owned_.pop_back();
  // These may refer to the owned services just destroyed, so they must not run again. The
  // after-frame hooks are not cleared and carry on into the next launch.
  frameHooks_.clear();
  covers_.clear();
  // A store in memory keeps what it saved for the next launch, as files would.
  if (memory_) memoryDisk_ = memory_->Saved();
  memory_ = nullptr;
  store_.reset();
}

void ScenarioGame::Relaunch(bool crash) {
  if (!crash) runtime_->ApplicationQuit();
  // Set before Launch, because the setup hooks read it there.
  relaunched_ = true;
  EndLaunch();
  Launch();
}

std::string ScenarioGame::UseStoreFiles(const std::string& from) {
  namespace fs = std::filesystem;
  if (options_.memoryStore) return "this run keeps the store in memory, not in files";
  if (!runtime_->ActiveScene().empty()) return "it must come before the first scene";
  if (!store_->All().empty()) return "it must come before any value is written to the store";
  std::error_code error;
  if (!fs::is_directory(from, error)) return from + " is not a folder";
  for (const fs::directory_entry& entry : fs::directory_iterator(from, error)) {
    const fs::path to = fs::path(folder_) / entry.path().filename();
    // Creating a link, or copying without an overwrite option, fails when the name is already
    // taken.
    fs::remove(to, error);
    // Links are tested first: is_regular_file follows them, so a link to a file would otherwise be
    // copied as its contents.
    if (entry.is_symlink(error)) {
      fs::create_symlink(fs::read_symlink(entry.path(), error), to, error);
    } else if (entry.is_regular_file(error)) {
      fs::copy_file(entry.path(), to, error);
    } else {
      return entry.path().string() + " is neither a file nor a link";
    }
    if (error) return "cannot copy " + entry.path().string() + ": " + error.message();
  }
  // A folder that cannot be opened gives an empty loop and leaves its reason in `error`.
  if (error) return "cannot read the folder " + from + ": " + error.message();
  // Read again, as the launch would have read them; nothing was played yet.
  EndLaunch();
  // Not done through Relaunch: no quit runs that could save over the copied files, and
  // Relaunched() keeps its value for the setup hooks.
  Launch();
  return "";
}

void ScenarioGame::Tap(Button& button) {
  SceneObject& object = button.Object();
  // Only the click depends on CanClick; the touch below is sent either way.
  if (button.CanClick()) button.Click();
  if (!object.rect) return;
  // Scales the centre from reference units to screen pixels and flips y. On a 720-pixel-high
  // screen, a centre at a quarter of the reference height gives y = 540.
  float x = object.rect->CenterX() * device_.ScreenWidth() / UiRect::kReferenceWidth;
  float y = (UiRect::kReferenceHeight - object.rect->CenterY()) * device_.ScreenHeight() /
            UiRect::kReferenceHeight;
  runtime_->GetInput().Tap(x, y);
}

void ScenarioGame::Frame(double realSeconds) {
  if (options_.realTime) {
    // Frames keep to the wall clock: none starts before its time, and late ones catch up.
    double now = SteadySeconds();
    if (!firstFrame_) firstFrame_ = now;
    double due = *firstFrame_ + static_cast<double>(paced_++) * realSeconds;
    if (due > now) std::this_thread::sleep_for(std::chrono::duration<double>(due - now));
  }
  for (const auto& hook : frameHooks_) hook();
  const std::string sceneBefore =
      afterFrameHooks_.empty() ? std::string() : runtime_->ActiveScene();
  runtime_->Frame(realSeconds);
  if (options_.traceStore) {
    char line[64];
    std::snprintf(line, sizeof line, "trace frame %.6f\n", runtime_->Time().unscaledTime);
    out_ << line << std::flush;
  }
  for (const auto& hook : afterFrameHooks_) hook(realSeconds, sceneBefore);
}

bool ScenarioGame::ScreenCovered() const {
  for (const auto& covering : covers_)
    if (covering()) return true;
  return false;
}

void ScenarioGame::AddConfig(std::string className, const FieldInfo& field, Value value) {
  configs_.push_back({std::move(className), &field, std::move(value)});
}

// Values are applied in the order they were added, so the last one for a field wins. The class
// name must match exactly; derived classes are not covered.
void ScenarioGame::ApplyConfig(Component& component) const {
  for (const Config& config : configs_)
    if (component.GetClass().name == config.className)
      config.field->set(&component, 0, config.value);
}

void ScenarioGame::TraceLoaded() {
  for (const auto& [key, value] : store_->All())
    out_ << "trace loaded " << Quoted(key) << " " << TraceValue(value) << "\n";
  out_ << "trace ready" << std::endl;
  // Attached after the loaded values are listed, so only later changes are traced as such.
  store_->SetObserver(
      [this](const std::string& key, const StoredValue* value) { TraceChange(key, value); });
}

void ScenarioGame::TraceChange(const std::string& key, const StoredValue* value) {
  char time[32];
  // There is no runtime while a launch is being set up, nor while the old one is being destroyed
  // (reset clears the pointer first), so changes made then are stamped 0.000000.
  std::snprintf(time, sizeof time, "%.6f", runtime_ ? runtime_->Time().unscaledTime : 0.0);
  out_ << "trace " << (value ? "set " : "delete ") << time << " " << Quoted(key);
  if (value) out_ << " " << TraceValue(*value);
  out_ << std::endl;
}

}  // namespace sp
