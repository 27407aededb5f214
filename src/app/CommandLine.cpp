#include "app/CommandLine.h"

#include <charconv>
#include <ostream>

#include <CLI/CLI.hpp>

namespace sp {
namespace {

// What each option takes, for the usage errors that name it.
struct Takes {
  const char* option;
  const char* what;
};
constexpr Takes kTakes[] = {
    {"--script", "one or more scenario script files (--script FILE...)"},
    {"--data-dir", "a folder (--data-dir DIR)"},
    {"--content-dir", "the folder of the content files (--content-dir DIR)"},
    {"--screenshot", "the PNG file to write (--screenshot FILE.png)"},
    {"--demo", "the folder for the demo's pictures (--demo DIR)"},
    {"--frames", "a whole number from 0 to 1000000 (--frames N)"},
};

const char* kFooter =
    "Exit codes: 0 done (every check passed); 1 a scenario check failed; 2 the command line is "
    "wrong (one line names the option), or the game could not run (bad content or asset files, no "
    "window, a file it cannot write).\n\n"
    "In the window the left mouse button is your finger: click buttons, drag the on-screen "
    "controls; touch screens work too. The window can be resized; the game keeps its 16:9 "
    "screen. The settings are saved within half a second of every change, and when the window "
    "loses focus or closes; the window's log is strikepoint.log beside them.";

// What is wrong with an argument that no option took.
std::string ExtraLine(const std::string& extra) {
  const std::string shown = extra.size() > 60 ? extra.substr(0, 60) + "..." : extra;
  if (!extra.empty() && extra[0] == '-') return "unknown option " + shown;
  return "unexpected argument \"" + shown + "\" (every value follows its option)";
}

// What is wrong with an option, from CLI11's error about it.
std::string ErrorLine(const CLI::ParseError& error) {
  const std::string what = error.what();
  for (const Takes& takes : kTakes) {
    const std::string name = takes.option;
    if (what.rfind(name + ":", 0) != 0) continue;
    if (what.find("At Most") != std::string::npos)
      return name + " is given more than once; it takes " + takes.what;
    return name + " takes " + takes.what;
  }
  const std::size_t flag = what.find(" was given a disallowed flag override");
  if (flag != std::string::npos) return "--" + what.substr(0, flag) + " takes no value";
  return "the command line cannot be read: " + what.substr(0, what.find('\n'));
}

// The options of the program, bound to the command line's fields.
void AddOptions(CLI::App& app, CommandLine& line, std::string& frames) {
  app.add_flag("--headless", line.headless,
               "Run without a window: play the scenario scripts given with --script, print one "
               "line per failed check, PASS or FAIL per script and 'N passed, N failed'");
  app.add_option("--script", line.scripts,
                 "Scenario script files to run (with --headless), or the one script whose "
                 "commands run before a --screenshot, or the script --demo plays")
      ->type_name("FILE...")
      ->expected(1, -1);
  app.add_flag("--echo-log", line.desktop.echoLog, "Print every line the game writes to its log");
  app.add_flag("--dev-keys", line.desktop.devKeys,
               "In the window: the developer keys work (M adds coins, 7, 8, 9 and 0 set the time "
               "scale, the up arrow asks for ads again); scripts always have them");
  app.add_option("--data-dir", line.desktop.dataDir,
                 "Folder for the settings files and the log of the desktop game (default: the "
                 "user's data folder); with --headless, the scripts' store folder instead of a "
                 "fresh temporary one")
      ->type_name("DIR");
  app.add_option("--content-dir", line.contentDir,
                 "Folder of the content files (default: the content/ installed with the program)")
      ->type_name("DIR");
  app.add_flag("--real-time", line.scenario.realTime,
               "With --headless: frames keep to the wall clock instead of running at once");
  app.add_flag("--trace-store", line.scenario.traceStore,
               "With --headless: print the store as loaded, every change to it and every frame "
               "end, with the game's time (for crash tests)");
  app.add_option("--screenshot", line.desktop.screenshot,
                 "Draw the game without a display and save the picture as a PNG file: the game "
                 "starts as a scenario script's does, runs the --script's commands (without one "
                 "it boots the first scene), then --frames frames of 1/60 s, and the last frame "
                 "is saved")
      ->type_name("FILE.png");
  app.add_option("--demo", line.desktop.demo,
                 "Play the demo without a display (examples/demo.scenario, or the one --script "
                 "given): print one sentence per step, save a picture of each step in DIR and an "
                 "index.html there that shows them in order")
      ->type_name("DIR");
  app.add_option("--frames", frames,
                 "Frames to run before the --screenshot is taken (0 to 1000000)")
      ->type_name("N");
  app.set_version_flag("--version", "strikepoint " SP_VERSION, "Print the version and exit");
  for (CLI::Option* option : app.get_options()) option->disable_flag_override();
  app.footer(kFooter);
}

}  // namespace

std::optional<int> CommandLine::Read(int argc, char** argv, std::ostream& out,
                                     std::ostream& errors) {
  CLI::App app{
      "Strikepoint: a first-person shooter for phones. Without options it opens the game "
      "window; with --headless it runs scenario scripts and checks what the game does."};
  app.allow_extras();
  std::string frames;
  AddOptions(app, *this, frames);
  std::optional<std::string> wrong;
  try {
    app.parse(argc, argv);
    if (!app.remaining().empty()) wrong = ExtraLine(app.remaining().front());
  } catch (const CLI::CallForHelp&) {
    out << app.help();
    return kDone;
  } catch (const CLI::CallForVersion& version) {
    out << version.what() << "\n";
    return kDone;
  } catch (const CLI::ParseError& error) {
    wrong = ErrorLine(error);
  }
  if (!wrong && !frames.empty()) wrong = ReadFrames(frames);
  if (!wrong) wrong = Combination();
  if (wrong) {
    // An argument may carry a line break or a terminal's control codes; the message stays one
    // plain line.
    for (char& c : *wrong)
      if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = '?';
    errors << "strikepoint: " << *wrong << "; see strikepoint --help\n";
    return kCannotRun;
  }
  desktop.scripts = scripts;
  scenario.echoLog = desktop.echoLog;
  scenario.storeFolder = desktop.dataDir;
  return std::nullopt;
}

std::optional<std::string> CommandLine::ReadFrames(const std::string& text) {
  int n = -1;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), n);
  if (error != std::errc() || end != text.data() + text.size() || n < 0 || n > kMaxFrames)
    return "--frames takes a whole number from 0 to " + std::to_string(kMaxFrames) +
           " (--frames N), got \"" + text.substr(0, 40) + "\"";
  desktop.frames = n;
  framesGiven_ = true;
  return std::nullopt;
}

std::optional<std::string> CommandLine::Combination() const {
  if (!headless && !scripts.empty() && desktop.screenshot.empty() && desktop.demo.empty())
    return "--script needs --headless, --screenshot or --demo";
  if (!desktop.demo.empty() && (headless || !desktop.screenshot.empty() || scripts.size() > 1))
    return "--demo plays one script and goes with neither --headless nor --screenshot";
  if (headless && scripts.empty()) return "--headless needs at least one --script FILE";
  if (!desktop.screenshot.empty() && scripts.size() > 1)
    return "--screenshot takes at most one --script";
  if (framesGiven_ && desktop.screenshot.empty()) return "--frames goes with --screenshot";
  if (!headless && (scenario.realTime || scenario.traceStore))
    return "--real-time and --trace-store go with --headless";
  return std::nullopt;
}

}  // namespace sp
