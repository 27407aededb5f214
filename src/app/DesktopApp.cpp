#include "app/DesktopApp.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstdio>
#include <iostream>

#include "app/DemoTour.h"
#include "app/DesktopDemoCamera.h"
#include "app/DesktopScreenshot.h"
#include "app/DesktopSession.h"
#include "app/LogFile.h"
#include "platform/content/ContentCatalogue.h"
#include "platform/core/Log.h"
#include "platform/sdl/SettingsFolder.h"
#include "platform/sdl/WindowPlacement.h"
#include "platform/store/FileStoreBackend.h"
#include "platform/store/PosixFileSystem.h"
#include "platform/store/SettingsStore.h"

namespace sp {
namespace {

// A frame longer than this (a stall, a drag of the window) counts as this long.
constexpr double kMaxFrameSeconds = 0.1;
constexpr double kTargetFrameSeconds = 1.0 / 60;

}  // namespace

// A demo takes precedence over a screenshot, and both over normal play. The demo plays the first
// script, so the list must not be empty then. Each runner is a temporary that is destroyed at the
// end of its statement, which releases its window and fonts before the libraries are shut down
// here.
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

// C linkage keeps the symbol's name unmangled. The options pointer is dereferenced at once and
// must not be null.
extern "C" int StrikepointRunDesktop(const sp::DesktopOptions* options) {
  return sp::RunDesktop(*options);
}

namespace sp {

std::string DesktopApp::LoadContent() {
  ContentErrors contentErrors;
  if (ContentCatalogue::LoadAll(contentErrors)) return "";
  std::string fault = "The content files have errors:";
  for (const std::string& e : contentErrors) fault += "\n  " + e;
  return fault;
}

std::unique_ptr<DesktopWindow> DesktopApp::OpenWindow(const SettingsStore& store,
                                                      std::string& error) {
  const WindowPlacement placement = WindowPlacement::Read(store);
  auto window =
      DesktopWindow::Open(DesktopWindow::Mode::OnScreen, placement.width, placement.height, error);
  if (window) window->SetFullScreen(placement.fullScreen);
  return window;
}

void DesktopApp::Loop(DesktopSession& session) {
  Uint64 last = SDL_GetPerformanceCounter();
  const double ticksPerSecond = static_cast<double>(SDL_GetPerformanceFrequency());
  while (session.HandleEvents()) {
    const Uint64 now = SDL_GetPerformanceCounter();
    const double seconds =
        std::min(kMaxFrameSeconds, static_cast<double>(now - last) / ticksPerSecond);
    last = now;
    if (!session.Frame(seconds)) break;
    session.Draw();
    // Without a display-synchronised renderer, keep to about 60 frames a second.
    const double spent = static_cast<double>(SDL_GetPerformanceCounter() - now) / ticksPerSecond;
    if (spent < kTargetFrameSeconds)
      SDL_Delay(static_cast<Uint32>((kTargetFrameSeconds - spent) * 1000));
  }
}

int DesktopApp::Run() {
  std::string error;
  const std::string folder = SettingsFolder::Resolve(options_.dataDir, error);
  if (folder.empty()) {
    std::cerr << error << "\n";
    return 2;
  }
  // The log opens first, so that a fault that stops the start reaches it too.
  LogFile logFile;  // outlives the log, which writes to it
  if (!logFile.Open(folder, SP_VERSION, error)) std::cerr << "No log file: " << error << "\n";
  auto stop = [&logFile](const std::string& fault) {
    std::cerr << fault << "\n";
    logFile.Write(fault);
    return 2;
  };
  if (const std::string fault = LoadContent(); !fault.empty()) return stop(fault);
  Log log;
  log.SetKeepLines(false);  // the window reads nothing back; the loaders write every frame
  const bool echo = options_.echoLog;
  log.SetEcho([&logFile, echo](const std::string& line) {
    logFile.Write(line);
    if (echo) std::cout << "log: " << line << "\n";
  });
  SettingsStore store(
      std::make_unique<FileStoreBackend>(std::make_shared<PosixFileSystem>(), folder), log);
  // The game's frame time stops at 0.1 s a frame through a stall; the store's half second
  // between saves is on the wall clock all the same.
  store.SetClock([] {
    return static_cast<double>(SDL_GetPerformanceCounter()) /
           static_cast<double>(SDL_GetPerformanceFrequency());
  });
  std::unique_ptr<DesktopWindow> window = OpenWindow(store, error);
  if (!window) return stop("No window: " + error);
  DesktopSession session(*window, store, log, folder, options_);
  if (!session.Error().empty()) return stop(session.Error());
  if (!session.LoadSounds(error)) return stop(error);
  std::cout << "Settings: " << folder << "\n";
  if (!session.Start()) return 2;
  Loop(session);
  session.End();
  return 0;
}

}  // namespace sp
