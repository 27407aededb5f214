#include "app/DesktopSession.h"

#include <SDL.h>

#include <iostream>

#include "frontend/Splash.h"
#include "platform/content/AssetFolder.h"
#include "platform/core/SceneCatalogue.h"
#include "platform/sdl/AdPointer.h"
#include "platform/sdl/WindowPlacement.h"

namespace sp {

DesktopSession::DesktopSession(DesktopWindow& window, SettingsStore& store, Log& log,
                               const std::string& folder, const DesktopOptions& options)
    : window_(window),
      store_(store),
      view_(window.Gl(), log),
      device_(view_.GetViewport()),
      audio_(log),
      // The phone's notifications live in a file beside the settings; a computer has no push
      // channel, so no push message or token ever arrives.
      notifications_(device_, files_, folder, log),
      runtime_(store, device_, log),
      ads_(runtime_),
      adOverlay_(ads_),
      mediation_(runtime_),
      mediatedOverlay_(mediation_),
      input_(runtime_, view_.GetViewport(), view_.DrawList()) {
  FitView();
  runtime_.Provide<LocalNotifications>(&notifications_.Service());
  runtime_.Provide<MessagingService>(&messaging_);
  runtime_.Audio().SetSink(&audio_);
  // The developer keys of the game's rules are for whoever asks for them on the command line.
  runtime_.GetInput().SetDeveloperKeys(options.devKeys);
  view_.Ui().SetPressed([this](const SceneObject& object) { return input_.Holds(object); });
  // Gamepads plugged in now, or at any time later, send their events from here on.
  if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0)
    log.Write(std::string("No gamepads: ") + SDL_GetError());
}

bool DesktopSession::LoadSounds(std::string& error) {
  return audio_.Load(AssetFolder::Path(), error);
}

bool DesktopSession::Start() {
  SceneCatalogue::RegisterAll(runtime_);
  busyStarts_ = device_.BusyStarts();
  if (runtime_.LoadSceneNow(Splash::kFirstScene)) return true;
  std::cerr << "The first scene \"" << Splash::kFirstScene << "\" is not registered\n";
  return false;
}

void DesktopSession::FitView() {
  int width = 0, height = 0;
  window_.OutputSize(width, height);
  view_.Fit(width, height);
}

FullScreenAd* DesktopSession::CoveringAd() {
  if (mediatedOverlay_.Covering()) return &mediatedOverlay_;
  if (adOverlay_.Covering()) return &adOverlay_;
  return nullptr;
}

bool DesktopSession::HandleEvents() {
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    if (e.type == SDL_QUIT) return false;
    if (e.type == SDL_WINDOWEVENT)
      HandleWindowEvent(e.window);
    else if (HandleWindowKeys(e))
      continue;
    else if (FullScreenAd* ad = CoveringAd())
      AdPointer::Route(*ad, view_.GetViewport(), e);  // the game sees nothing meanwhile
    else
      input_.HandleEvent(e);
  }
  return true;
}

void DesktopSession::HandleWindowEvent(const SDL_WindowEvent& event) {
  switch (event.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      FitView();
      break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
      input_.ReleaseAll();
      runtime_.ApplicationFocus(false);
      break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      runtime_.ApplicationFocus(true);
      break;
    case SDL_WINDOWEVENT_MINIMIZED:
      runtime_.ApplicationPause(true);
      break;
    case SDL_WINDOWEVENT_RESTORED:
      runtime_.ApplicationPause(false);
      break;
    default:
      break;
  }
}

bool DesktopSession::HandleWindowKeys(const SDL_Event& e) {
  if (e.type != SDL_KEYDOWN && e.type != SDL_KEYUP) return false;
  const SDL_Scancode key = e.key.keysym.scancode;
  const bool alt = (e.key.keysym.mod & KMOD_ALT) != 0;
  const bool toggle = key == SDL_SCANCODE_F11 || (alt && key == SDL_SCANCODE_RETURN);
  if (!toggle) return false;
  if (e.type == SDL_KEYDOWN && !e.key.repeat) window_.SetFullScreen(!window_.FullScreen());
  return true;
}

bool DesktopSession::Frame(double seconds) {
  adOverlay_.Update(seconds);
  mediatedOverlay_.Update(seconds);
  if (CoveringAd() && !covered_) input_.ReleaseAll();
  covered_ = CoveringAd() != nullptr;

  const std::string sceneBefore = runtime_.ActiveScene();
  ads_.Frame();
  input_.BeforeFrame();
  notifications_.BeforeFrame();
  runtime_.Frame(seconds);
  notifications_.AfterFrame();
  spinner_.AfterFrame(device_.BusyStarts() != busyStarts_, sceneBefore, runtime_.ActiveScene(),
                      seconds);
  busyStarts_ = device_.BusyStarts();
  return !device_.QuitRequested();
}

void DesktopSession::Draw() {
  const Uint64 drawStart = SDL_GetPerformanceCounter();
  GraphicsPreset::Apply(runtime_.Store(), view_);
  view_.Draw(runtime_, {spinner_.Visible(), device_.BusyStyle(), spinner_.Seconds(), &adOverlay_,
                        notifications_.TrayLine(), &mediatedOverlay_});
  window_.Present();
  graphics_.Timed(runtime_.Store(), static_cast<double>(SDL_GetPerformanceCounter() - drawStart) /
                                        static_cast<double>(SDL_GetPerformanceFrequency()));
}

void DesktopSession::End() {
  WindowPlacement::Write(store_, window_);
  runtime_.ApplicationQuit();
}

}  // namespace sp
