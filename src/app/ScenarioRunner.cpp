/*
 * Turns script text or files into counts of passed and failed checks. A list of paths is run one
 * file at a time; a file is read whole into memory, and its text goes to a new ScenarioScript once
 * the content has loaded. A script that cannot be read or started counts as zero passed and one
 * failed, so the rest of a list still runs.
 */
#include "app/ScenarioRunner.h"

#include <exception>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/ScenarioScript.h"
#include "platform/content/ContentCatalogue.h"

namespace sp {

bool ScenarioRunner::LoadContent(std::ostream& errors) {
  // Both statics are filled on the first call; later calls reuse the outcome, and a failed load
  // prints its errors again for each script.
  static ContentErrors found;
  static const bool loaded = ContentCatalogue::LoadAll(found);
  if (!loaded) {
    errors << "the content files have errors:\n";
    for (const std::string& error : found) errors << "  " << error << "\n";
  }
  return loaded;
}

ScenarioResult ScenarioRunner::RunText(const std::string& name, const std::string& text,
                                       std::ostream& out) const {
  if (options_.loadContent && !LoadContent(out)) {
    out << "FAIL " << name << "\n";
    return {0, 1};
  }
  try {
    return ScenarioScript(name, options_, out).Run(text);
  } catch (const std::exception& e) {
    // Only the start of a game throws this far (no temporary folder for the store).
    out << name << ": cannot start the game: " << e.what() << "\n"
        << "FAIL " << name << "\n";
    return {0, 1};
  }
}

ScenarioResult ScenarioRunner::RunFile(const std::string& path, std::ostream& out) const {
  std::error_code error;
  std::ifstream file(path, std::ios::binary);
  std::ostringstream text;
  // The error_code overload makes a missing path read as false instead of throwing.
  bool readable = std::filesystem::is_regular_file(path, error) && file;
  if (readable) text << file.rdbuf();  // an empty file reads as an empty script
  if (!readable || file.bad()) {
    out << path << ": cannot read this script\n"
        << "FAIL " << path << "\n";
    return {0, 1};
  }
  return RunText(path, text.str(), out);
}

ScenarioResult ScenarioRunner::RunFiles(const std::vector<std::string>& paths,
                                        std::ostream& out) const {
  ScenarioResult total;
  for (const std::string& path : paths) total += RunFile(path, out);
  out << total.passed << " passed, " << total.failed << " failed\n";
  return total;
}

}  // namespace sp
