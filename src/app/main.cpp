// Entry point of the strikepoint program: the desktop game window, the headless scenario runner
// (`--headless --script FILE...`), screenshots and the step-by-step demo.
#include <iostream>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>

#include "app/DemoTour.h"
#include "app/DesktopOptions.h"
#include "app/ScenarioRunner.h"
#include "app/WindowModule.h"

namespace {

// Runs scenario scripts headless; returns the exit code.
int RunScripts(const std::vector<std::string>& scripts, const sp::ScenarioOptions& options) {
  // Content is loaded once, before the runner exists. A failure gives 2, which keeps bad content
  // files apart from the 1 of a failed script.
  if (!sp::ScenarioRunner::LoadContent(std::cerr)) return 2;
  return sp::ScenarioRunner(options).RunFiles(scripts, std::cout).Ok() ? 0 : 1;
}

#ifndef SP_DESKTOP_MODULE
// Plays a demo script step by step, without pictures (a build without the window).
int RunDemo(const std::string& folder, const std::string& script, bool echoLog) {
  return sp::DemoTour(folder, nullptr).Run(script, echoLog, std::cout);
}
#endif

}  // namespace

// Parses the options into two structures, refuses combinations that make no sense, then picks one
// way to run: demo, headless scripts, or the window's library. A build without that library plays
// the demo without pictures instead. Misuse returns 2.
int main(int argc, char** argv) {
  CLI::App app{
      "Strikepoint: a first-person shooter for phones. Without options it opens the game "
      "window; with --headless it runs scenario scripts and checks what the game does."};
  bool headless = false;
  std::vector<std::string> scripts;
  sp::DesktopOptions desktop;
  app.add_flag("--headless", headless,
               "Run without a window: play the scenario scripts given with --script, print one "
               "line per failed check, PASS or FAIL per script and 'N passed, N failed'; exit "
               "code 0 only when every check passed (2 when the content files are bad)");
  // Takes one or more files after a single --script. They go to a local list first, because the
  // headless runner and the desktop options both use them.
  app.add_option("--script", scripts,
                 "Scenario script files to run (with --headless), or the one script whose "
                 "commands run before a --screenshot, or the script --demo plays")
      ->type_name("FILE...")
      ->expected(1, -1);
  // This flag and --data-dir are bound to the desktop options even for headless runs; the headless
  // branch below copies them into the scenario options.
  app.add_flag("--echo-log", desktop.echoLog, "Print every line the game writes to its log");
  app.add_option("--data-dir", desktop.dataDir,
                 "Folder for the settings files of the desktop game (default: the user's data "
                 "folder); with --headless, the scripts' store folder instead of a fresh "
                 "temporary one")
      ->type_name("DIR");
  sp::ScenarioOptions scenario;
  app.add_flag("--real-time", scenario.realTime,
               "With --headless: frames keep to the wall clock instead of running at once");
  app.add_flag("--trace-store", scenario.traceStore,
               "With --headless: print the store as loaded, every change to it and every frame "
               "end, with the game's time (for crash tests)");
  app.add_option("--screenshot", desktop.screenshot,
                 "Draw the game without a display and save the picture as a PNG file: the game "
                 "starts as a scenario script's does, runs the --script's commands (without one "
                 "it boots the first scene), then --frames frames of 1/60 s, and the last frame "
                 "is saved")
      ->type_name("FILE.png");
  app.add_option("--demo", desktop.demo,
                 "Play the demo without a display (examples/demo.scenario, or the one --script "
                 "given): print one sentence per step, save a picture of each step in DIR and an "
                 "index.html there that shows them in order")
      ->type_name("DIR");
  // The check runs while parsing, so a negative count is refused before anything starts.
  app.add_option("--frames", desktop.frames, "Frames to run before the --screenshot is taken")
      ->type_name("N")
      ->check(CLI::NonNegativeNumber);
  app.footer(
      "In the window the left mouse button is your finger: click buttons, drag the on-screen "
      "controls; touch screens work too. Keys reach the game as keys (M, the arrows, the "
      "digits). The window can be resized; the game keeps its 16:9 screen. While an ad shows, "
      "only its close button works, and a rewarded video pays only when watched to the end. "
      "The settings are saved within half a second of every change, and when the window loses "
      "focus or closes.");
  // The macro returns from main by itself on a parse error and also on --help, so the code below
  // sees only options that parsed.
  CLI11_PARSE(app, argc, argv);
  // Scripts alone do not say how to run them, so they are refused here rather than dropped when
  // the window opens.
  if (!headless && !scripts.empty() && desktop.screenshot.empty() &&
      desktop.demo.empty()) {
    std::cerr << "--script needs --headless, --screenshot or --demo\n";
    return 2;
  }
  // Copied before the demo branch, which may put the default script in place of an empty list.
  desktop.scripts = scripts;

  if (!desktop.demo.empty()) {
    // The demo is tested first, so its conflicts with the other modes must be caught here. No
    // script at all is allowed, two are not.
    if (headless || !desktop.screenshot.empty() || scripts.size() > 1) {
      std::cerr << "--demo plays one script and goes with neither --headless nor --screenshot\n";
      return 2;
    }
    // After this line the list holds exactly one script, so front() below has an element to
    // return.
    if (scripts.empty()) desktop.scripts = {SP_DEMO_SCRIPT};
#ifndef SP_DESKTOP_MODULE
    // Without the window's library the demo runs and ends here. With it, control goes past the
    // headless branch to WindowModule::Run, which gets the folder in `desktop.demo`.
    return RunDemo(desktop.demo, desktop.scripts.front(), desktop.echoLog);
#endif
  }

  if (headless) {
    if (scripts.empty()) {
      std::cerr << "--headless needs at least one --script FILE\n";
      return 2;
    }
    // These two must be copied after parsing, when the options hold what the user gave. An empty
    // data folder stands for the fresh temporary one.
    scenario.echoLog = desktop.echoLog;
    scenario.storeFolder = desktop.dataDir;
    return RunScripts(scripts, scenario);
  }
#ifdef SP_DESKTOP_MODULE
  // Window, screenshot and demo all leave through this one call, and the library tells them apart
  // by the options it is given.
  return sp::WindowModule::Run(SP_DESKTOP_MODULE, desktop, std::cerr);
#else
  // A screenshot cannot fall back to the demo below: the caller expects a picture file, so the run
  // ends with 2.
  if (!desktop.screenshot.empty()) {
    std::cerr << "This build has no desktop window (configure with -DSP_DESKTOP=ON), so it "
                 "cannot take screenshots.\n";
    return 2;
  }
  std::cout << "This build has no desktop window (configure with -DSP_DESKTOP=ON); playing the "
               "headless demo instead.\n";
  // Reached only without --headless, --demo, --screenshot or --script, since each of those has
  // returned above. The empty folder name means no output folder was asked for.
  return RunDemo("", SP_DEMO_SCRIPT, desktop.echoLog);
#endif
}
