#pragma once
// The game on the page's canvas: the desktop window's renderer, input, sound and ad overlays
// (SDL's web backend draws with WebGL 2 and reads touches as fingers), the settings in the
// browser's lasting storage. The browser calls Frame once per display frame; nothing blocks. A
// hidden page (another tab, a locked phone) is the app paused and out of focus, as on a phone,
// so the settings are saved at once; a shown page resumes.
#include <memory>
#include <string>

#include "platform/core/Log.h"
#include "platform/headless/SimulatedAdNetwork.h"
#include "platform/headless/SimulatedMediationKit.h"
#include "platform/headless/SimulatedMessaging.h"
#include "platform/sdl/AdOverlay.h"
#include "platform/sdl/BusySpinner.h"
#include "platform/sdl/DesktopInput.h"
#include "platform/sdl/DesktopNotifications.h"
#include "platform/sdl/DesktopWindow.h"
#include "platform/sdl/GameView.h"
#include "platform/sdl/MediatedAdOverlay.h"
#include "platform/sdl/SdlAudioSink.h"
#include "platform/store/SettingsStore.h"
#include "platform/web/WebDevice.h"
#include "platform/web/WebFileSystem.h"
#include "platform/web/WebStorage.h"

union SDL_Event;

namespace sp {

class FullScreenAd;
class Runtime;

class WebGame {
 public:
  // Opens the canvas and starts the first scene; nullptr with the reason in `error` when the
  // game cannot start (no WebGL 2, bad content files).
  static std::unique_ptr<WebGame> Start(WebStorage& storage, std::string& error);
  ~WebGame();

  // One frame: the browser's events, the game's frame of the time since the last, the drawing.
  void Frame();
  // The page was hidden or shown again.
  void SetHidden(bool hidden);
  // False once the game asked to quit.
  bool Running() const { return running_; }

 private:
  WebGame(WebStorage& storage, std::unique_ptr<DesktopWindow> window);
  void HandleEvents();
  void HandleEvent(const SDL_Event& event);
  // The full-screen ad on top, which takes the pointer, or nullptr.
  FullScreenAd* CoveringAd();

  std::unique_ptr<DesktopWindow> window_;
  Log log_;
  GameView view_;
  WebDevice device_;
  SdlAudioSink audio_;
  std::shared_ptr<WebFileSystem> files_;
  SettingsStore store_;
  DesktopNotifications notifications_;
  SimulatedMessaging messaging_;
  std::unique_ptr<Runtime> runtime_;
  std::unique_ptr<SimulatedAdNetwork> ads_;
  std::unique_ptr<AdOverlay> adOverlay_;
  std::unique_ptr<SimulatedMediationKit> mediation_;
  std::unique_ptr<MediatedAdOverlay> mediatedOverlay_;
  std::unique_ptr<DesktopInput> input_;
  BusySpinner spinner_;
  int busyStarts_ = 0;
  unsigned long long last_ = 0;  // the performance counter at the last frame
  bool covered_ = false;
  bool running_ = true;
};

}  // namespace sp
