#include "app/DesktopScreenshot.h"

#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>

#include "app/ScenarioGame.h"
#include "app/ScenarioRunner.h"
#include "platform/assets/PngFile.h"

namespace sp {
namespace {

constexpr double kFrameSeconds = 1.0 / 60;

}  // namespace

bool DesktopScreenshot::Take(const std::string& name, const std::string& script, int frames,
                             const Inspect& inspect, std::ostream& out, bool& scriptPassed,
                             std::string& error, bool echoLog) {
  auto snapshot = DesktopSnapshot::Open(error);
  if (!snapshot) return false;

  bool drawn = false;
  ScenarioOptions options;
  options.echoLog = echoLog;
  options.atStart = [&](ScenarioGame& game) { snapshot->Watch(game); };
  options.atEnd = [&](ScenarioGame& game) {
    for (int i = 0; i < frames; ++i) game.Frame(kFrameSeconds);
    Picture picture;
    if (!snapshot->Draw(game, picture, error)) return;
    drawn = true;
    if (inspect) inspect(game, *snapshot->View(), picture);
  };
  scriptPassed = ScenarioRunner(options).RunText(name, script, out).Ok();
  // A failed Draw leaves its reason in `error`, so an empty one here means that the end hook never
  // ran.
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
  if (!PngFile::Write(options_.screenshot, picture.width, picture.height, picture.rgba, error)) {
    std::cerr << "No screenshot: " << error << "\n";
    return 2;
  }
  std::cout << "Screenshot " << options_.screenshot << " (" << picture.width << " x "
            << picture.height << ", after " << options_.frames << " frames)\n";
  return passed ? 0 : 1;
}

}  // namespace sp
