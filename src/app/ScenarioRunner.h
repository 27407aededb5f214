#pragma once
// Runs scenario scripts headless, each in a fresh game, and reports like the command line does:
// "FILE:LINE: ..." per failed check, "PASS FILE" / "FAIL FILE" per script, and after a set of
// files "N passed, N failed" counting checks. Tests use it in-process with scenes of their own:
//
//   ScenarioOptions options;
//   options.loadContent = false;
//   options.scenes.emplace_back("Test", [](Runtime& rt) { ... });
//   std::ostringstream out;
//   ScenarioResult r = ScenarioRunner(options).RunText("inline", "load Test\nframes 2\n", out);
#include <ostream>
#include <string>
#include <vector>

#include "app/ScenarioOptions.h"
#include "app/ScenarioResult.h"

namespace sp {

class ScenarioRunner {
 public:
  explicit ScenarioRunner(ScenarioOptions options = {}) : options_(std::move(options)) {}

  // Runs script text as if it were the file `name`.
  ScenarioResult RunText(const std::string& name, const std::string& text, std::ostream& out) const;
  // Reads and runs one script file; a file that cannot be read is one failed check.
  ScenarioResult RunFile(const std::string& path, std::ostream& out) const;
  // Runs the files in turn and ends with the line "N passed, N failed".
  ScenarioResult RunFiles(const std::vector<std::string>& paths, std::ostream& out) const;

  // Reads every content file, once per process; writes the errors to `errors` and returns false
  // when any file is bad.
  static bool LoadContent(std::ostream& errors);

 private:
  ScenarioOptions options_;
};

}  // namespace sp
