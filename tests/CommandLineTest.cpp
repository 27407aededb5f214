#include "app/CommandLine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace sp {
namespace {

// Reads a command line as the program would; returns the exit code, or -1 when the program
// goes on to run.
int Read(std::vector<std::string> words, CommandLine& line, std::string& out, std::string& errors) {
  words.insert(words.begin(), "strikepoint");
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  std::ostringstream printed, complained;
  std::optional<int> code =
      line.Read(static_cast<int>(argv.size()), argv.data(), printed, complained);
  out = printed.str();
  errors = complained.str();
  return code.value_or(-1);
}

// Every wrong command line stops with code 2 and one line that names the option at fault and
// what it takes, in the program's own words (no parser codes, no 309-digit range).
TEST(CommandLine, EveryUsageErrorIsOneLineWithCode2) {
  struct Case {
    std::vector<std::string> words;
    std::string says;
  };
  const Case cases[] = {
      {{"--fly"}, "strikepoint: unknown option --fly"},
      {{"level12"}, "unexpected argument \"level12\""},
      {{"--fly\n\x1b[2Jnow"}, "unknown option --fly??[2Jnow"},
      {{std::string(5000, 'x')}, "unexpected argument \"xxxxxxxxxx"},
      {{"--frames", "-1"},
       "--frames takes a whole number from 0 to 1000000 (--frames N), got \"-1\""},
      {{"--frames", "1e9"}, "--frames takes a whole number from 0 to 1000000"},
      {{"--frames", "99999999999999999999"}, "--frames takes a whole number from 0 to 1000000"},
      {{"--screenshot", "a.png", "--frames"}, "--frames takes a whole number"},
      {{"--frames", "1", "--frames", "2"}, "--frames is given more than once"},
      {{"--headless", "--script"}, "--script takes one or more scenario script files"},
      {{"--data-dir"}, "--data-dir takes a folder"},
      {{"--content-dir"}, "--content-dir takes the folder of the content files"},
      {{"--headless=3"}, "--headless takes no value"},
      {{"--headless"}, "--headless needs at least one --script FILE"},
      {{"--script", "a.scenario"}, "--script needs --headless, --screenshot or --demo"},
      {{"--demo", "d", "--headless", "--script", "a"}, "--demo plays one script"},
      {{"--screenshot", "a.png", "--script", "a", "b"}, "--screenshot takes at most one --script"},
      {{"--frames", "3"}, "--frames goes with --screenshot"},
      {{"--trace-store"}, "--real-time and --trace-store go with --headless"},
  };
  for (const Case& c : cases) {
    CommandLine line;
    std::string out, errors;
    std::string said = c.words.front();
    for (std::size_t i = 1; i < c.words.size(); ++i) said += " " + c.words[i];
    EXPECT_EQ(Read(c.words, line, out, errors), 2) << said;
    EXPECT_NE(errors.find(c.says), std::string::npos) << said << "\n" << errors;
    EXPECT_EQ(errors.rfind("strikepoint: ", 0), 0u) << errors;
    EXPECT_EQ(std::count(errors.begin(), errors.end(), '\n'), 1) << errors;
    EXPECT_FALSE(std::regex_search(errors, std::regex("[0-9]{25}|required|INT|TEXT"))) << errors;
    EXPECT_TRUE(out.empty()) << said;
  }
}

// --version and --help print and end with 0; a good command line goes on to run.
TEST(CommandLine, VersionHelpAndAGoodLine) {
  CommandLine line;
  std::string out, errors;
  EXPECT_EQ(Read({"--version"}, line, out, errors), 0);
  EXPECT_EQ(out, std::string("strikepoint ") + SP_VERSION + "\n");
  EXPECT_EQ(Read({"--help"}, line, out, errors), 0);
  EXPECT_NE(out.find("Exit codes: 0 done"), std::string::npos) << out;
  EXPECT_NE(out.find("--content-dir DIR"), std::string::npos) << out;

  CommandLine good;
  EXPECT_EQ(Read({"--screenshot", "a.png", "--frames", "120", "--script", "s", "--echo-log"}, good,
                 out, errors),
            -1)
      << errors;
  EXPECT_EQ(good.desktop.frames, 120);
  EXPECT_EQ(good.desktop.scripts, std::vector<std::string>{"s"});
  EXPECT_TRUE(good.desktop.echoLog);
  EXPECT_TRUE(errors.empty());
}

}  // namespace
}  // namespace sp
