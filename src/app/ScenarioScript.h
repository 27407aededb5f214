#pragma once
// One scenario script run in a fresh game: each line is a command or a check (`expect ...`).
// Prints "FILE:LINE: message" for every failed check, then "PASS FILE" or "FAIL FILE". A line
// that cannot be carried out is a failed check and ends the script.
#include <ostream>
#include <string>

#include "app/ScenarioOptions.h"
#include "app/ScenarioResult.h"

namespace sp {

class ScenarioContext;
class ScenarioGame;
struct ScenarioToken;

class ScenarioScript {
 public:
  ScenarioScript(std::string file, const ScenarioOptions& options, std::ostream& out)
      : file_(std::move(file)), options_(options), out_(out) {}

  ScenarioResult Run(const std::string& text);

 private:
  // Runs one line (throws ScenarioError when it cannot be carried out).
  void RunLine(ScenarioGame& game, const std::string& text, int line);
  // `expect ADDRESS VALUE` and `expect ADDRESS:PROPERTY VALUE`.
  static void CheckAddress(ScenarioContext& ctx);

  std::string file_;
  const ScenarioOptions& options_;
  std::ostream& out_;
  ScenarioResult result_;
};

}  // namespace sp
