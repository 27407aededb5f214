// Entry point of the strikepoint program: the desktop game window, the headless scenario runner
// (`--headless --script FILE...`), screenshots and the step-by-step demo.
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/DemoTour.h"
#include "app/ScenarioRunner.h"
#include "app/WindowModule.h"
#include "platform/content/ContentFile.h"
#include "platform/content/GameFiles.h"

namespace {

// Runs scenario scripts headless; returns the exit code.
int RunScripts(const std::vector<std::string>& scripts, const sp::ScenarioOptions& options) {
  if (!sp::ScenarioRunner::LoadContent(std::cerr)) return sp::CommandLine::kCannotRun;
  return sp::ScenarioRunner(options).RunFiles(scripts, std::cout).Ok()
             ? sp::CommandLine::kDone
             : sp::CommandLine::kCheckFailed;
}

// The demo script installed with the game, or empty (with the reason on std::cerr).
std::string DemoScript() {
  const std::filesystem::path folder = sp::GameFiles::Folder();
  if (folder.empty()) {
    std::cerr << "The demo script was not found (looked for content/ and examples/ in "
              << sp::GameFiles::PlacesLookedIn() << ")\n";
    return {};
  }
  return (folder / "examples" / "demo.scenario").string();
}

#ifndef SP_DESKTOP_MODULE
// Plays a demo script step by step, without pictures (a build without the window).
int RunDemo(const std::string& folder, const std::string& script, bool echoLog) {
  if (script.empty()) return sp::CommandLine::kCannotRun;
  return sp::DemoTour(folder, nullptr).Run(script, echoLog, std::cout);
}
#endif

}  // namespace

int main(int argc, char** argv) {
  sp::CommandLine line;
  if (std::optional<int> done = line.Read(argc, argv, std::cout, std::cerr)) return *done;
  if (!line.contentDir.empty()) sp::ContentFile::SetDirectory(line.contentDir);
  sp::DesktopOptions& desktop = line.desktop;

  if (!desktop.demo.empty()) {
    if (desktop.scripts.empty()) desktop.scripts = {DemoScript()};
    if (desktop.scripts.front().empty()) return sp::CommandLine::kCannotRun;
#ifndef SP_DESKTOP_MODULE
    return RunDemo(desktop.demo, desktop.scripts.front(), desktop.echoLog);
#endif
  }
  if (line.headless) return RunScripts(line.scripts, line.scenario);
#ifdef SP_DESKTOP_MODULE
  return sp::WindowModule::Run(SP_DESKTOP_MODULE, desktop, std::cerr);
#else
  if (!desktop.screenshot.empty()) {
    std::cerr << "This build has no desktop window (configure with -DSP_DESKTOP=ON), so it "
                 "cannot take screenshots.\n";
    return sp::CommandLine::kCannotRun;
  }
  std::cout << "This build has no desktop window (configure with -DSP_DESKTOP=ON); playing the "
               "headless demo instead.\n";
  return RunDemo("", DemoScript(), desktop.echoLog);
#endif
}
