#pragma once
// The program's command line: what it asks for, read with CLI11. Whatever is wrong with it (an
// unknown option, a missing or bad value, options that do not go together) ends the program with
// exit code 2 and one line that names the option and what it takes.
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "app/DesktopOptions.h"
#include "app/ScenarioOptions.h"

namespace sp {

class CommandLine {
 public:
  // The exit codes of the program, as --help and the README list them.
  static constexpr int kDone = 0;
  static constexpr int kCheckFailed = 1;
  static constexpr int kCannotRun = 2;
  // The most frames a --screenshot may run first (over four hours of game).
  static constexpr int kMaxFrames = 1'000'000;

  // Reads the arguments. Returns the exit code when the program is done with them already: 0
  // after --help or --version (printed on `out`), 2 after a usage error (one line on `errors`).
  std::optional<int> Read(int argc, char** argv, std::ostream& out, std::ostream& errors);

  bool headless = false;
  std::vector<std::string> scripts;  // also in desktop.scripts
  std::string contentDir;            // the content files' folder; empty: the game's own
  DesktopOptions desktop;
  ScenarioOptions scenario;

 private:
  // The options that go together, with a usage error's message when they do not.
  std::optional<std::string> Combination() const;
  // --frames as a number in 0..kMaxFrames, or the error.
  std::optional<std::string> ReadFrames(const std::string& text);

  bool framesGiven_ = false;
};

}  // namespace sp
