#include "app/ScenarioGame.h"
#include "platform/reflect/ClassTable.h"

#include "app/ScenarioSetup.h"
#include "platform/core/Component.h"
#include "platform/core/SceneCatalogue.h"
#include "platform/headless/MemoryStoreBackend.h"
#include "platform/store/FileStoreBackend.h"
#include "platform/store/PosixFileSystem.h"

namespace sp {

ScenarioGame::ScenarioGame(const ScenarioOptions& options, std::ostream& out)
    : folder_("strikepoint-scenario") {
  if (options.echoLog)
    log_.SetEcho([&out](const std::string& line) { out << "log: " << line << "\n"; });
  ClassTable::ResetStatics();
  device_.SetClockTicks(HeadlessDevice::TicksOf(2026, 1, 1, 12, 0, 0));
  device_.SetScreen(1280, 720);
  device_.SetReachability(NetworkReachability::ReachableViaLocalAreaNetwork);
  std::unique_ptr<StoreBackend> backend;
  if (options.memoryStore)
    backend = std::make_unique<MemoryStoreBackend>();
  else
    backend =
        std::make_unique<FileStoreBackend>(std::make_shared<PosixFileSystem>(), folder_.Path());
  store_ = std::make_unique<SettingsStore>(std::move(backend), log_);
  runtime_ = std::make_unique<Runtime>(*store_, device_, log_);
  runtime_->GetRandom().Seed(1);
  runtime_->SetBeforeAwake([this](Component& component) { ApplyConfig(component); });
  SceneCatalogue::RegisterAll(*runtime_);
  for (const auto& [name, builder] : options.scenes) runtime_->RegisterScene(name, builder);
  for (const auto& [name, builder] : options.templates) runtime_->RegisterTemplate(name, builder);
  ScenarioSetup::RunAll(*this);
}

ScenarioGame::~ScenarioGame() {
  // The runtime's objects go first (their destroyed hooks may still reach the services), then
  // the owned services, newest first, then the store and its folder.
  runtime_.reset();
  while (!owned_.empty()) owned_.pop_back();
}

void ScenarioGame::Frame(double realSeconds) {
  for (const auto& hook : frameHooks_) hook();
  runtime_->Frame(realSeconds);
}

bool ScenarioGame::ScreenCovered() const {
  for (const auto& covering : covers_)
    if (covering()) return true;
  return false;
}

void ScenarioGame::AddConfig(std::string className, const FieldInfo& field, Value value) {
  configs_.push_back({std::move(className), &field, std::move(value)});
}

void ScenarioGame::ApplyConfig(Component& component) const {
  for (const Config& config : configs_)
    if (component.GetClass().name == config.className)
      config.field->set(&component, 0, config.value);
}

}  // namespace sp
