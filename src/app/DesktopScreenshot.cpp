#include "app/DesktopScreenshot.h"

#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>

#include "app/ScenarioGame.h"
#include "app/ScenarioRunner.h"
#include "platform/desktop/AdOverlay.h"
#include "platform/desktop/BusySpinner.h"
#include "platform/desktop/DesktopNotifications.h"
#include "platform/desktop/DesktopWindow.h"
#include "platform/desktop/GameView.h"
#include "platform/desktop/MediatedAdOverlay.h"
#include "platform/desktop/PngWriter.h"
#include "platform/headless/SimulatedAdNetwork.h"
#include "platform/headless/SimulatedMediationKit.h"
#include "platform/headless/SimulatedNotifications.h"

namespace sp {
namespace {

constexpr double kFrameSeconds = 1.0 / 60;
constexpr int kWidth = 1280, kHeight = 720;

}  // namespace

bool DesktopScreenshot::Take(const std::string& name, const std::string& script, int frames,
                             const Inspect& inspect, std::ostream& out, bool& scriptPassed,
                             std::string& error, bool echoLog) {
  auto window = DesktopWindow::Open(DesktopWindow::Mode::Offscreen, kWidth, kHeight, error);
  if (!window) return false;

  bool drawn = false;
  ScenarioOptions options;
  options.echoLog = echoLog;
  options.atEnd = [&](ScenarioGame& game) {
    GameView view(window->Gl(), game.GetLog());
    if (!view.Ok()) {
      error = view.Error();
      return;
    }
    int width = 0, height = 0;
    window->OutputSize(width, height);
    view.Fit(width, height);
    Runtime& runtime = game.GetRuntime();
    auto* ads = dynamic_cast<SimulatedAdNetwork*>(runtime.Service<AdNetwork>());
    std::optional<AdOverlay> overlay;
    if (ads) overlay.emplace(*ads);
    std::optional<MediatedAdOverlay> mediated;
    if (auto* kit = game.Owned<SimulatedMediationKit>()) mediated.emplace(*kit);

    // A busy indicator the script started counts from here, in a scene now gone.
    BusySpinner spinner;
    bool busySeen = game.Device().BusyStarted();
    if (busySeen) spinner.AfterFrame(true, "", runtime.ActiveScene(), 0);
    for (int i = 0; i < frames; ++i) {
      if (overlay) overlay->Update(kFrameSeconds);
      if (mediated) mediated->Update(kFrameSeconds);
      const std::string sceneBefore = runtime.ActiveScene();
      game.Frame(kFrameSeconds);  // the simulated services' turn, then the runtime's frame
      const bool started = !busySeen && game.Device().BusyStarted();
      busySeen = busySeen || started;
      spinner.AfterFrame(started, sceneBefore, runtime.ActiveScene(), kFrameSeconds);
    }
    if (overlay) overlay->Update(0);
    if (mediated) mediated->Update(0);

    const auto* tray = game.Owned<SimulatedNotifications>();
    view.Draw(runtime,
              {spinner.Visible(), game.Device().BusyStyle().value_or(BusyIndicatorStyle::Large),
               spinner.Seconds(), overlay ? &*overlay : nullptr,
               tray ? DesktopNotifications::LineOf(*tray) : std::string(),
               mediated ? &*mediated : nullptr});
    Picture picture;
    if (!window->ReadPixels(picture.rgba, picture.width, picture.height, error)) return;
    drawn = true;
    if (inspect) inspect(game, view, picture);
  };
  scriptPassed = ScenarioRunner(options).RunText(name, script, out).Ok();
  if (!drawn && error.empty()) error = "the game did not start";
  return drawn;
}

int DesktopScreenshot::Run() {
  if (options_.scripts.size() > 1) {
    std::cerr << "--screenshot takes at most one --script\n";
    return 2;
  }
  std::string name = "screenshot", script = "boot\n";
  if (!options_.scripts.empty()) {
    name = options_.scripts.front();
    std::ifstream file(name, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    if (!file) {
      std::cerr << name << ": cannot read this script\n";
      return 2;
    }
    script = text.str();
  }

  Picture picture;
  bool passed = false;
  std::string error;
  bool drawn = Take(
      name, script, options_.frames,
      [&picture](ScenarioGame&, GameView&, const Picture& p) { picture = p; }, std::cout, passed,
      error, options_.echoLog);
  if (!drawn) {
    std::cerr << "No screenshot: " << error << "\n";
    return 2;
  }
  if (!PngWriter::Write(options_.screenshot, picture.width, picture.height, picture.rgba, error)) {
    std::cerr << "No screenshot: " << error << "\n";
    return 2;
  }
  std::cout << "Screenshot " << options_.screenshot << " (" << picture.width << " x "
            << picture.height << ", after " << options_.frames << " frames)\n";
  return passed ? 0 : 1;
}

}  // namespace sp
