#include "app/DesktopApp.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstdio>
#include <iostream>

#include "app/DemoTour.h"
#include "app/DesktopDemoCamera.h"
#include "app/DesktopScreenshot.h"
#include "app/GraphicsPreset.h"
#include "app/LogFile.h"
#include "frontend/Splash.h"
#include "platform/content/AssetFolder.h"
#include "platform/content/ContentCatalogue.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneCatalogue.h"
#include "platform/headless/SimulatedAdNetwork.h"
#include "platform/headless/SimulatedMediationKit.h"
#include "platform/headless/SimulatedMessaging.h"
#include "platform/sdl/AdOverlay.h"
#include "platform/sdl/BusySpinner.h"
#include "platform/sdl/DesktopDevice.h"
#include "platform/sdl/DesktopInput.h"
#include "platform/sdl/DesktopNotifications.h"
#include "platform/sdl/DesktopWindow.h"
#include "platform/sdl/GameView.h"
#include "platform/sdl/MediatedAdOverlay.h"
#include "platform/sdl/SdlAudioSink.h"
#include "platform/sdl/SettingsFolder.h"
#include "platform/store/FileStoreBackend.h"
#include "platform/store/PosixFileSystem.h"
#include "platform/store/SettingsStore.h"

namespace sp {
namespace {

// A frame longer than this (a stall, a drag of the window) counts as this long.
constexpr double kMaxFrameSeconds = 0.1;
constexpr double kTargetFrameSeconds = 1.0 / 60;

}  // namespace

int RunDesktop(const DesktopOptions& options) {
  int code = 0;
  if (!options.demo.empty())
    code = DemoTour(options.demo, std::make_unique<DesktopDemoCamera>())
               .Run(options.scripts.front(), options.echoLog, std::cout);
  else if (!options.screenshot.empty())
    code = DesktopScreenshot(options).Run();
  else
    code = DesktopApp(options).Run();
  if (TTF_WasInit()) TTF_Quit();
  SDL_Quit();
  return code;
}

}  // namespace sp

extern "C" int StrikepointRunDesktop(const sp::DesktopOptions* options) {
  return sp::RunDesktop(*options);
}

namespace sp {

int DesktopApp::Run() {
  std::string error;
  std::string folder = SettingsFolder::Resolve(options_.dataDir, error);
  if (folder.empty()) {
    std::cerr << error << "\n";
    return 2;
  }
  // The log opens first, so that a fault that stops the start reaches it too.
  LogFile logFile;
  if (!logFile.Open(folder, SP_VERSION, error)) std::cerr << "No log file: " << error << "\n";
  auto stop = [&logFile](const std::string& fault) {
    std::cerr << fault << "\n";
    logFile.Write(fault);
    return 2;
  };
  ContentErrors contentErrors;
  if (!ContentCatalogue::LoadAll(contentErrors)) {
    std::string fault = "The content files have errors:";
    for (const std::string& e : contentErrors) fault += "\n  " + e;
    return stop(fault);
  }
  auto window = DesktopWindow::Open(DesktopWindow::Mode::OnScreen, 1280, 720, error);
  if (!window) return stop("No window: " + error);

  Log log;
  log.SetKeepLines(false);  // the window reads nothing back; the loaders write every frame
  const bool echo = options_.echoLog;
  log.SetEcho([&logFile, echo](const std::string& line) {
    logFile.Write(line);
    if (echo) std::cout << "log: " << line << "\n";
  });
  GameView view(window->Gl(), log);
  GraphicsPreset graphics;
  if (!view.Ok()) return stop(view.Error());
  int width = 0, height = 0;
  window->OutputSize(width, height);
  view.Fit(width, height);

  DesktopDevice device(view.GetViewport());
  SdlAudioSink audio(log);  // before the runtime, which plays through it to the end
  if (!audio.Load(AssetFolder::Path(), error)) {
    std::cerr << error << "\n";
    return 2;
  }
  SettingsStore store(
      std::make_unique<FileStoreBackend>(std::make_shared<PosixFileSystem>(), folder), log);
  std::cout << "Settings: " << folder << "\n";
  // The phone's notifications live in a file beside the settings; a computer has no push
  // channel, so no push message or token ever arrives.
  PosixFileSystem files;
  DesktopNotifications notifications(device, files, folder, log);
  SimulatedMessaging messaging;
  Runtime runtime(store, device, log);
  // The game's frame time stops at 0.1 s a frame through a stall; the store's half second
  // between saves is on the wall clock all the same.
  store.SetClock([] {
    return static_cast<double>(SDL_GetPerformanceCounter()) /
           static_cast<double>(SDL_GetPerformanceFrequency());
  });
  runtime.Provide<LocalNotifications>(&notifications.Service());
  runtime.Provide<MessagingService>(&messaging);
  SimulatedAdNetwork ads(runtime);
  AdOverlay adOverlay(ads);
  SimulatedMediationKit mediation(runtime);
  MediatedAdOverlay mediatedOverlay(mediation);
  // The full-screen ad on top, which takes the pointer, or nullptr.
  auto coveringAd = [&]() -> FullScreenAd* {
    if (mediatedOverlay.Covering()) return &mediatedOverlay;
    if (adOverlay.Covering()) return &adOverlay;
    return nullptr;
  };
  runtime.Audio().SetSink(&audio);
  DesktopInput input(runtime, view.GetViewport(), view.DrawList());
  view.Ui().SetPressed([&input](const SceneObject& object) { return input.Holds(object); });
  BusySpinner spinner;

  SceneCatalogue::RegisterAll(runtime);
  int busyStarts = device.BusyStarts();
  if (!runtime.LoadSceneNow(Splash::kFirstScene)) {
    std::cerr << "The first scene \"" << Splash::kFirstScene << "\" is not registered\n";
    return 2;
  }

  Uint64 last = SDL_GetPerformanceCounter();
  const double ticksPerSecond = static_cast<double>(SDL_GetPerformanceFrequency());
  bool running = true;
  bool covered = false;
  while (running) {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
      if (e.type == SDL_QUIT) {
        running = false;
      } else if (e.type == SDL_WINDOWEVENT) {
        switch (e.window.event) {
          case SDL_WINDOWEVENT_SIZE_CHANGED:
            window->OutputSize(width, height);
            view.Fit(width, height);
            break;
          case SDL_WINDOWEVENT_FOCUS_LOST:
            input.ReleaseAll();
            runtime.ApplicationFocus(false);
            break;
          case SDL_WINDOWEVENT_FOCUS_GAINED:
            runtime.ApplicationFocus(true);
            break;
          case SDL_WINDOWEVENT_MINIMIZED:
            runtime.ApplicationPause(true);
            break;
          case SDL_WINDOWEVENT_RESTORED:
            runtime.ApplicationPause(false);
            break;
          default:
            break;
        }
      } else if (FullScreenAd* ad = coveringAd()) {
        // The ad takes the pointer; the game sees nothing while it shows.
        const Viewport& v = view.GetViewport();
        if (e.type == SDL_MOUSEBUTTONDOWN && e.button.button == SDL_BUTTON_LEFT)
          ad->PointerDown(v.ReferenceX(e.button.x), v.ReferenceY(e.button.y));
        if (e.type == SDL_MOUSEBUTTONUP && e.button.button == SDL_BUTTON_LEFT)
          ad->PointerUp(v.ReferenceX(e.button.x), v.ReferenceY(e.button.y));
        if (e.type == SDL_FINGERDOWN || e.type == SDL_FINGERUP) {
          float x = v.ReferenceX(e.tfinger.x * static_cast<float>(v.WindowWidth()));
          float y = v.ReferenceY(e.tfinger.y * static_cast<float>(v.WindowHeight()));
          if (e.type == SDL_FINGERDOWN)
            ad->PointerDown(x, y);
          else
            ad->PointerUp(x, y);
        }
      } else {
        input.HandleEvent(e);
      }
    }
    if (!running) break;

    Uint64 now = SDL_GetPerformanceCounter();
    double seconds = std::min(kMaxFrameSeconds, static_cast<double>(now - last) / ticksPerSecond);
    last = now;

    adOverlay.Update(seconds);
    mediatedOverlay.Update(seconds);
    if (coveringAd() && !covered) input.ReleaseAll();
    covered = coveringAd() != nullptr;

    const std::string sceneBefore = runtime.ActiveScene();
    ads.Frame();
    input.BeforeFrame();
    notifications.BeforeFrame();
    runtime.Frame(seconds);
    notifications.AfterFrame();
    spinner.AfterFrame(device.BusyStarts() != busyStarts, sceneBefore, runtime.ActiveScene(),
                       seconds);
    busyStarts = device.BusyStarts();
    if (device.QuitRequested()) running = false;

    const Uint64 drawStart = SDL_GetPerformanceCounter();
    GraphicsPreset::Apply(runtime.Store(), view);
    view.Draw(runtime, {spinner.Visible(), device.BusyStyle(), spinner.Seconds(), &adOverlay,
                        notifications.TrayLine(), &mediatedOverlay});
    window->Present();
    graphics.Timed(runtime.Store(),
                   static_cast<double>(SDL_GetPerformanceCounter() - drawStart) / ticksPerSecond);

    // Without a display-synchronised renderer, keep to about 60 frames a second.
    double spent = static_cast<double>(SDL_GetPerformanceCounter() - now) / ticksPerSecond;
    if (spent < kTargetFrameSeconds)
      SDL_Delay(static_cast<Uint32>((kTargetFrameSeconds - spent) * 1000));
  }
  runtime.ApplicationQuit();
  return 0;
}

}  // namespace sp
