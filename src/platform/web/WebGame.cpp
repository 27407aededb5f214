#include "platform/web/WebGame.h"

#include <SDL.h>

#include <algorithm>
#include <iostream>

#include "frontend/Splash.h"
#include "platform/content/ContentCatalogue.h"
#include "platform/content/GameFiles.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneCatalogue.h"
#include "platform/sdl/AdPointer.h"
#include "platform/sdl/FullScreenAd.h"
#include "platform/store/FileStoreBackend.h"

namespace sp {
namespace {

// A frame longer than this (a stall, a page hidden for a while) counts as this long.
constexpr double kMaxFrameSeconds = 0.1;

double TicksToSeconds(Uint64 ticks) {
  return static_cast<double>(ticks) / static_cast<double>(SDL_GetPerformanceFrequency());
}

}  // namespace

std::unique_ptr<WebGame> WebGame::Start(WebStorage& storage, std::string& error) {
  // The page's files sit at the top of its file system.
  GameFiles::SetFolder("/");
  ContentErrors contentErrors;
  if (!ContentCatalogue::LoadAll(contentErrors)) {
    error = "The content files have errors:";
    for (const std::string& e : contentErrors) error += "\n  " + e;
    return nullptr;
  }
  auto window = DesktopWindow::Open(DesktopWindow::Mode::OnScreen, 1280, 720, error);
  if (!window) return nullptr;
  std::unique_ptr<WebGame> game(new WebGame(storage, std::move(window)));
  if (!game->view_.Ok()) {
    error = game->view_.Error();
    return nullptr;
  }
  if (!game->runtime_->LoadSceneNow(Splash::kFirstScene)) {
    error = std::string("The first scene \"") + Splash::kFirstScene + "\" is not registered";
    return nullptr;
  }
  return game;
}

WebGame::WebGame(WebStorage& storage, std::unique_ptr<DesktopWindow> window)
    : window_(std::move(window)),
      view_(window_->Gl(), log_),
      device_(view_.GetViewport()),
      audio_(log_),
      files_(std::make_shared<WebFileSystem>(storage)),
      store_(std::make_unique<FileStoreBackend>(files_, WebStorage::kFolder), log_),
      notifications_(device_, *files_, WebStorage::kFolder, log_) {
  // The page's console shows every line of the game's log.
  log_.SetKeepLines(false);
  log_.SetEcho([](const std::string& line) { std::cout << "log: " << line << std::endl; });
  int width = 0, height = 0;
  window_->OutputSize(width, height);
  view_.Fit(width, height);
  runtime_ = std::make_unique<Runtime>(store_, device_, log_);
  store_.SetClock([] { return TicksToSeconds(SDL_GetPerformanceCounter()); });
  runtime_->Provide<LocalNotifications>(&notifications_.Service());
  runtime_->Provide<MessagingService>(&messaging_);
  ads_ = std::make_unique<SimulatedAdNetwork>(*runtime_);
  adOverlay_ = std::make_unique<AdOverlay>(*ads_);
  mediation_ = std::make_unique<SimulatedMediationKit>(*runtime_);
  mediatedOverlay_ = std::make_unique<MediatedAdOverlay>(*mediation_);
  runtime_->Audio().SetSink(&audio_);
  // The developer keys of the game's rules are not for a player's page.
  runtime_->GetInput().SetDeveloperKeys(false);
  input_ = std::make_unique<DesktopInput>(*runtime_, view_.GetViewport(), view_.DrawList());
  view_.Ui().SetPressed([this](const SceneObject& object) { return input_->Holds(object); });
  SceneCatalogue::RegisterAll(*runtime_);
  busyStarts_ = device_.BusyStarts();
  last_ = SDL_GetPerformanceCounter();
}

WebGame::~WebGame() {
  if (runtime_) runtime_->ApplicationQuit();
}

FullScreenAd* WebGame::CoveringAd() {
  if (mediatedOverlay_->Covering()) return mediatedOverlay_.get();
  if (adOverlay_->Covering()) return adOverlay_.get();
  return nullptr;
}

void WebGame::SetHidden(bool hidden) {
  if (hidden) {
    input_->ReleaseAll();
    runtime_->ApplicationFocus(false);
    runtime_->ApplicationPause(true);
  } else {
    runtime_->ApplicationPause(false);
    runtime_->ApplicationFocus(true);
    last_ = SDL_GetPerformanceCounter();
  }
}

void WebGame::HandleEvent(const SDL_Event& e) {
  if (e.type == SDL_WINDOWEVENT) {
    int width = 0, height = 0;
    switch (e.window.event) {
      case SDL_WINDOWEVENT_SIZE_CHANGED:
        window_->OutputSize(width, height);
        view_.Fit(width, height);
        break;
      case SDL_WINDOWEVENT_FOCUS_LOST:
        input_->ReleaseAll();
        runtime_->ApplicationFocus(false);
        break;
      case SDL_WINDOWEVENT_FOCUS_GAINED:
        runtime_->ApplicationFocus(true);
        break;
      default:
        break;
    }
  } else if (FullScreenAd* ad = CoveringAd()) {
    AdPointer::Route(*ad, view_.GetViewport(), e);  // the game sees nothing while it shows
  } else {
    input_->HandleEvent(e);
  }
}

void WebGame::Frame() {
  SDL_Event e;
  while (SDL_PollEvent(&e)) HandleEvent(e);

  Uint64 now = SDL_GetPerformanceCounter();
  double seconds = std::min(kMaxFrameSeconds, TicksToSeconds(now - last_));
  last_ = now;

  adOverlay_->Update(seconds);
  mediatedOverlay_->Update(seconds);
  if (CoveringAd() && !covered_) input_->ReleaseAll();
  covered_ = CoveringAd() != nullptr;

  const std::string sceneBefore = runtime_->ActiveScene();
  ads_->Frame();
  input_->BeforeFrame();
  notifications_.BeforeFrame();
  runtime_->Frame(seconds);
  notifications_.AfterFrame();
  spinner_.AfterFrame(device_.BusyStarts() != busyStarts_, sceneBefore, runtime_->ActiveScene(),
                      seconds);
  busyStarts_ = device_.BusyStarts();
  if (runtime_->ActiveScene() != sceneBefore) log_.Write("Scene " + runtime_->ActiveScene());
  if (device_.QuitRequested()) running_ = false;

  view_.Draw(*runtime_, {spinner_.Visible(), device_.BusyStyle(), spinner_.Seconds(),
                         adOverlay_.get(), notifications_.TrayLine(), mediatedOverlay_.get()});
  window_->Present();
}

}  // namespace sp
