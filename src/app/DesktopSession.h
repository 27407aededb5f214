#pragma once
// One run of the game in the window, with everything it plays through, built in this order: the
// renderer's view, the device, SDL sound, the phone services' stand-ins, the runtime, the
// simulated ad network and mediation kit with their ads on screen, and the window's input. The
// program's loop asks it, frame after frame, to handle the window's events, to run a frame and to
// draw it.
//
// The window's own keys never reach the game: F11 and Alt+Enter switch full screen on and off.
// The window's size and full-screen state go into the store as the session ends, so the next
// start opens it the same way.
#include <string>

#include "app/DesktopOptions.h"
#include "app/GraphicsPreset.h"
#include "platform/core/Runtime.h"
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
#include "platform/store/PosixFileSystem.h"
#include "platform/store/SettingsStore.h"

union SDL_Event;
struct SDL_WindowEvent;

namespace sp {

class DesktopSession {
 public:
  DesktopSession(DesktopWindow& window, SettingsStore& store, Log& log, const std::string& folder,
                 const DesktopOptions& options);
  // The view's error when it could not be made, or "".
  std::string Error() const { return view_.Ok() ? "" : view_.Error(); }

  // Reads the sound files of assets/; false with the file and what is wrong in `error`.
  bool LoadSounds(std::string& error);
  // Loads the first scene; false (with the reason on stderr) when there is none.
  bool Start();
  // Handles the events the window has; false once it was closed.
  bool HandleEvents();
  // One frame of the game, `seconds` long; false once the game asked to quit.
  bool Frame(double seconds);
  void Draw();
  // The game quits as an app does: it saves, and the window's placement is stored.
  void End();

 private:
  void HandleWindowEvent(const SDL_WindowEvent& event);
  // F11 and Alt+Enter; true when the event was one of them.
  bool HandleWindowKeys(const SDL_Event& event);
  // The full-screen ad on top, which takes the pointer, or nullptr.
  FullScreenAd* CoveringAd();
  void FitView();

  DesktopWindow& window_;
  SettingsStore& store_;
  GameView view_;
  DesktopDevice device_;
  SdlAudioSink audio_;  // before the runtime, which plays through it to the end
  PosixFileSystem files_;
  DesktopNotifications notifications_;
  SimulatedMessaging messaging_;
  Runtime runtime_;
  SimulatedAdNetwork ads_;
  AdOverlay adOverlay_;
  SimulatedMediationKit mediation_;
  MediatedAdOverlay mediatedOverlay_;
  DesktopInput input_;
  BusySpinner spinner_;
  GraphicsPreset graphics_;  // the preset drawn, and the first start's choice of it
  int busyStarts_ = 0;
  bool covered_ = false;
};

}  // namespace sp
