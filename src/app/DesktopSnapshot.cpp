#include "app/DesktopSnapshot.h"

#include "app/GraphicsPreset.h"
#include "app/ScenarioGame.h"
#include "platform/headless/SimulatedAdNetwork.h"
#include "platform/headless/SimulatedMediationKit.h"
#include "platform/headless/SimulatedNotifications.h"
#include "platform/sdl/DesktopNotifications.h"

namespace sp {

std::unique_ptr<DesktopSnapshot> DesktopSnapshot::Open(std::string& error) {
  auto window = DesktopWindow::Open(DesktopWindow::Mode::Offscreen, kWidth, kHeight, error);
  if (!window) return nullptr;
  // The constructor is private, so std::make_unique cannot call it.
  return std::unique_ptr<DesktopSnapshot>(new DesktopSnapshot(std::move(window)));
}

void DesktopSnapshot::Watch(ScenarioGame& game) {
  Runtime& runtime = game.GetRuntime();
  if (auto* network = dynamic_cast<SimulatedAdNetwork*>(runtime.Service<AdNetwork>()))
    ads_.emplace(*network);
  if (auto* kit = game.Owned<SimulatedMediationKit>()) mediated_.emplace(*kit);
  // The hook holds `this` and a reference to the game, so the snapshot must live as long as the
  // game runs frames.
  game.AddAfterFrameHook([this, &game](double seconds, const std::string& sceneBefore) {
    if (ads_) ads_->Update(seconds);
    if (mediated_) mediated_->Update(seconds);
    // Only the first frame with BusyStarted() true counts as the start: if it is true on frames 5,
    // 6 and 7, `started` is true on 5 alone, because busySeen_ stays set.
    const bool started = !busySeen_ && game.Device().BusyStarted();
    busySeen_ = busySeen_ || started;
    spinner_.AfterFrame(started, sceneBefore, game.GetRuntime().ActiveScene(), seconds);
  });
}

bool DesktopSnapshot::MakeView(ScenarioGame& game, std::string& error) {
  // The first Draw makes the view, since it needs the game's log, and later ones reuse it. A view
  // that failed is dropped, so the next Draw tries again.
  if (view_) return true;
  view_ = std::make_unique<GameView>(window_->Gl(), game.GetLog());
  if (!view_->Ok()) {
    error = view_->Error();
    view_.reset();
    return false;
  }
  int width = 0, height = 0;
  window_->OutputSize(width, height);
  view_->Fit(width, height);
  return true;
}

bool DesktopSnapshot::Draw(ScenarioGame& game, Picture& picture, std::string& error) {
  if (!MakeView(game, error)) return false;
  // Ads that began to show between frames (a tap) show now.
  if (ads_) ads_->Update(0);
  if (mediated_) mediated_->Update(0);
  const auto* tray = game.Owned<SimulatedNotifications>();
  GraphicsPreset::Apply(game.GetRuntime().Store(), *view_);
  view_->Draw(game.GetRuntime(),
              {spinner_.Visible(), game.Device().BusyStyle().value_or(BusyIndicatorStyle::Large),
               spinner_.Seconds(), ads_ ? &*ads_ : nullptr,
               tray ? DesktopNotifications::LineOf(*tray) : std::string(),
               mediated_ ? &*mediated_ : nullptr});
  return window_->ReadPixels(picture.rgba, picture.width, picture.height, error);
}

}  // namespace sp
