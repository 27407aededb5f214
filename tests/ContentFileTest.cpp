// Reading content files: numbers with their type and range, and texts nested too deep to read.
#include "platform/content/ContentFile.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>

namespace sp {
namespace {

ContentFile Parsed(const std::string& text) {
  ContentErrors errors;
  std::optional<ContentFile> file = ContentFile::Parse("probe.json", text, errors);
  EXPECT_TRUE(file) << (errors.empty() ? "" : errors.front());
  return std::move(*file);
}

TEST(ContentFile, NumbersKeepTheirTypeAndRange) {
  const ContentFile file = Parsed(R"({"in": 30, "low": 0, "huge": 4294967297,
      "top": 18446744073709551615, "bottom": -9223372036854775808, "fraction": 1.5,
      "text": "5", "flag": true, "far": 1e308, "tiny": -1e-300, "list": [1, 2]})");
  const nlohmann::json& root = file.Root();
  struct Case {
    const char* key;
    const char* integerError;  // read as an int from 1 to 30; "" when it reads
    const char* floatError;    // read as a float from -1000 to 1000
    int line;                  // where the error points
  } cases[] = {
      {"in", "", "", 1},
      {"low", "from 1 to 30, found 0", "", 1},
      {"huge", "from 1 to 30, found 4294967297", "from -1000 to 1000, found 4294967297", 1},
      {"top", "found 18446744073709551615", "found 18446744073709551615", 2},
      {"bottom", "found -9223372036854775808", "found -9223372036854775808", 2},
      {"fraction", "an integer from 1 to 30, found 1.5", "", 2},
      {"text", "found \"5\"", "a number from -1000 to 1000, found \"5\"", 3},
      {"flag", "found true", "found true", 3},
      {"far", "found 1e+308", "found 1e+308", 3},
      {"tiny", "found -1e-300", "", 3},
      {"list", "found [1,2]", "found [1,2]", 3},
      {"absent", "probe.json:1: root.absent: missing", "probe.json:1: root.absent: missing", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    ContentErrors errors;
    auto asInt = file.Number<int>(root, "root", c.key, {1, 30}, errors);
    auto asFloat = file.Number<float>(root, "root", c.key, {-1000, 1000}, errors);
    EXPECT_EQ(!asInt, *c.integerError != '\0');
    EXPECT_EQ(!asFloat, *c.floatError != '\0');
    std::size_t next = 0;
    for (const char* expected : {c.integerError, c.floatError}) {
      if (!*expected) continue;
      ASSERT_LT(next, errors.size());
      EXPECT_NE(errors[next].find(expected), std::string::npos) << errors[next];
      EXPECT_EQ(errors[next].rfind("probe.json:" + std::to_string(c.line) + ": root.", 0), 0u)
          << errors[next];
      ++next;
    }
    EXPECT_EQ(next, errors.size());
  }
  ContentErrors errors;
  EXPECT_EQ(file.Number<int>(root, "root", "in", {1, 30}, errors), 30);
  EXPECT_FLOAT_EQ(*file.Number<float>(root, "root", "fraction", {-1000, 1000}, errors), 1.5f);
  EXPECT_TRUE(errors.empty());
}

TEST(ContentFile, AVectorNamesTheCoordinateOutOfRange) {
  const ContentFile file = Parsed(R"({"ok": [1, -2, 3.5], "far": [0, 1e39, 0], "short": [1, 2]})");
  ContentErrors errors;
  EXPECT_EQ(file.Vector(file.Root(), "root", "ok", {-10, 10}, errors), Vec3(1, -2, 3.5f));
  EXPECT_FALSE(file.Vector(file.Root(), "root", "far", {-10, 10}, errors));
  EXPECT_FALSE(file.Vector(file.Root(), "root", "short", {-10, 10}, errors));
  ASSERT_EQ(errors.size(), 2u);
  EXPECT_EQ(errors[0], "probe.json:1: root.far[1]: expected a number from -10 to 10, found 1e+39");
  EXPECT_EQ(errors[1], "probe.json:1: root.short: expected three numbers [x, y, z], found [1,2]");
}

TEST(ContentFile, LongValuesAreShortenedInMessages) {
  std::string list = "[0";
  // Makes a value of over half a million characters; the message must keep its beginning, which
  // identifies it, and stay under 160 characters in all.
  for (int i = 1; i < 100000; ++i) list += ", " + std::to_string(i);
  const ContentFile file = Parsed("{\"name\": " + list + "]}");
  ContentErrors errors;
  EXPECT_FALSE(file.Get<std::string>(file.Root(), "root", "name", errors));
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_LT(errors[0].size(), 160u);
  EXPECT_NE(errors[0].find("expected a string, found [0,1,2,"), std::string::npos) << errors[0];
}

TEST(ContentFile, NestingDeeperThanTheLimitIsRefusedWithItsLine) {
  ContentErrors errors;
  std::string deep = "{\n  \"a\": \"[[[[ in a string\", // [[[[ in a comment\n  \"b\": " +
                     std::string(70000, '[') + std::string(70000, ']') + "\n}\n";
  EXPECT_FALSE(ContentFile::Parse("levels.json", deep, errors));
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0],
            "levels.json:3: lists and objects nest more than 32 deep here, deeper "
            "than any content file needs");

  // Exactly at the limit is fine, and brackets in strings and comments do not count.
  std::string atLimit = "/* [[[[[[ */ {\"s\": \"" + std::string(100, '{') +
                        "\", \"n\": " + std::string(ContentFile::kMaxDepth - 1, '[') +
                        std::string(ContentFile::kMaxDepth - 1, ']') + "}";
  // The list still holds the refusal from the first text.
  errors.clear();
  EXPECT_TRUE(ContentFile::Parse("levels.json", atLimit, errors));
  EXPECT_TRUE(errors.empty());
}

// Numbers no double holds, comments that end where a careless reader would not see them end,
// and brackets nested far too deep: each is refused with the line it is on, none crashes.
TEST(ContentFile, HostileTextsAreRefusedWithTheirLine) {
  const std::string deep = std::string(100000, '[') + std::string(100000, ']');
  struct Case {
    const char* what;
    std::string text;
    std::string error;  // how the one error starts
  } cases[] = {
      {"a number above the doubles", "{\n  \"a\": [1,\n 1e400]}", "probe.json:3: not valid JSON"},
      {"a number below the doubles", "{\"a\": -1e400}", "probe.json:1: not valid JSON"},
      {"a 400-digit whole number", "\n\n[" + std::string(400, '9') + "]",
       "probe.json:3: not valid JSON"},
      {"a comment ended by \\r", "{\"a\": // c\r" + deep + "}",
       "probe.json:1: lists and objects nest more than 32 deep"},
      {"a comment ended by \\r\\n", "{\"a\": // c\r\n" + deep + "}",
       "probe.json:2: lists and objects nest more than 32 deep"},
      {"a comment ended by NUL", std::string("{\"a\": // c") + '\0' + deep + "}",
       "probe.json:1: lists and objects nest more than 32 deep"},
      {"a block comment", "/* [ */\n" + deep, "probe.json:2: lists and objects nest more"},
      {"deep brackets before a comment that runs to the end", "\n" + deep + " // c",
       "probe.json:2: lists and objects nest more than 32 deep"},
      {"a comment that runs to the end, hiding nothing", "[1] // " + deep,
       ""},  // the brackets are in the comment: the file reads
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ContentErrors errors;
    std::optional<ContentFile> file = ContentFile::Parse("probe.json", c.text, errors);
    if (c.error.empty()) {
      EXPECT_TRUE(file && errors.empty());
      continue;
    }
    EXPECT_FALSE(file);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].rfind(c.error, 0), 0u) << errors[0];
  }
}

// Every whole-number type refuses the number one past either end of its range, with its line.
TEST(ContentFile, EachIntegerTypeRefusesNumbersPastItsEnds) {
  auto check = [](auto zero, const std::string& below, const std::string& above) {
    using T = decltype(zero);
    SCOPED_TRACE(below + " .. " + above);
    const ContentFile file = Parsed("{\"low\":\n" + below + ",\n\"high\": " + above + "}");
    constexpr ContentFile::Range<T> all{std::numeric_limits<T>::min(),
                                        std::numeric_limits<T>::max()};
    ContentErrors errors;
    EXPECT_FALSE(file.Number<T>(file.Root(), "root", "low", all, errors));
    EXPECT_FALSE(file.Number<T>(file.Root(), "root", "high", all, errors));
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_EQ(errors[0].rfind("probe.json:2: root.low: expected an integer from ", 0), 0u)
        << errors[0];
    EXPECT_EQ(errors[1].rfind("probe.json:3: root.high: expected an integer from ", 0), 0u)
        << errors[1];
  };
  check(std::int8_t{}, "-129", "128");
  check(std::uint8_t{}, "-1", "256");
  check(std::int16_t{}, "-32769", "32768");
  check(std::uint16_t{}, "-1", "65536");
  check(std::int32_t{}, "-2147483649", "2147483648");
  check(std::uint32_t{}, "-1", "4294967296");
  check(std::int64_t{}, "-9223372036854775809", "9223372036854775808");
  check(std::uint64_t{}, "-1", "18446744073709551616");
}

// An error about a value found after parsing names the line of that value, also where the
// loader names it only by its path.
TEST(ContentFile, ValueErrorsNameTheLineOfTheValue) {
  const ContentFile file = Parsed(R"({
  // levels, with a comment in the way
  "levels": [
    {"number": 1},
    {
      "number": "two",
      "spawn": {"position": [0, 0]}
    }
  ],
  "name": 5
})");
  const nlohmann::json& levels = file.Root()["levels"];
  ContentErrors errors;
  file.Number<int>(levels[1], "levels[1]", "number", {1, 30}, errors);
  file.Vector(levels[1]["spawn"], "levels[1].spawn", "position", {-10, 10}, errors);
  file.Get<std::string>(file.Root(), "root", "name", errors);
  file.Number<int>(levels[0], "levels[0]", "missing", {1, 30}, errors);
  file.Error(errors, "levels[1].spawn", "no room to stand");
  file.Error(errors, "(file).levels[7]", "there is no such level");
  file.Error(errors, "root", "something about the whole file");
  EXPECT_EQ(errors, (ContentErrors{
                        "probe.json:6: levels[1].number: expected an integer from 1 to 30, "
                        "found \"two\"",
                        "probe.json:7: levels[1].spawn.position: expected three numbers [x, y, z], "
                        "found [0,0]",
                        "probe.json:10: root.name: expected a string, found 5",
                        "probe.json:4: levels[0].missing: missing",
                        "probe.json:7: levels[1].spawn: no room to stand",
                        "probe.json:3: (file).levels[7]: there is no such level",
                        "probe.json:1: root: something about the whole file",
                    }));
}

// A value nested far deeper than any file may be (made in code, not read) prints as a short
// excerpt, without a call per level.
TEST(ContentFile, AnExcerptOfADeepValueStaysShort) {
  nlohmann::json deep = nlohmann::json::array();
  for (int i = 0; i < 1000000; ++i) deep = nlohmann::json::array({std::move(deep)});
  const std::string text = ContentFile::Excerpt(deep);
  EXPECT_EQ(text, std::string(32, '[') + "[...]" + std::string(32, ']'));
}

// The program stops before any script with code 2 and names every bad file with its line,
// whatever is wrong with it: nesting, a comment hiding nesting, a number no double holds.
TEST(ContentFile, TheProgramStopsWithCode2AndTheLineOnHostileFiles) {
  auto folder = std::filesystem::temp_directory_path() /
                ("sp-content-deep-test-" + std::to_string(::getpid()));
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  const std::string nested = std::string(100000, '[') + std::string(100000, ']');
  const struct {
    const char* name;
    std::string text;
    const char* error;
  } files[] = {
      {"ads.json", "\n" + nested + "\n", "ads.json:2: lists and objects nest more than 32 deep"},
      {"level_selection.json", "// c\r" + nested, "level_selection.json:1: lists and objects nest"},
      {"levels.json", std::string("\n// c") + '\0' + nested, "levels.json:2: lists and objects"},
      {"menu.json", "{\n\"a\":\n1e400}", "menu.json:3: not valid JSON"},
      {"splash.json", "{\"a\": -" + std::string(400, '9') + "}", "splash.json:1: not valid JSON"},
      {"toast.json", "{\n  \"clips\": 5\n}", "toast.json:2: clips: "},
  };
  for (const auto& file : files) std::ofstream(folder / file.name, std::ios::binary) << file.text;
  std::ofstream(folder / "empty.scenario") << "";

  std::string command = std::string(SP_BINARY) + " --content-dir " + folder.string() +
                        " --headless --script " + (folder / "empty.scenario").string() + " 2>&1";
  std::string output;
  FILE* pipe = popen(command.c_str(), "r");
  ASSERT_TRUE(pipe);
  std::array<char, 256> buffer;
  while (fgets(buffer.data(), buffer.size(), pipe)) output += buffer.data();
  int status = pclose(pipe);
  ASSERT_TRUE(WIFEXITED(status)) << output;
  EXPECT_EQ(WEXITSTATUS(status), 2) << output;
  for (const auto& file : files)
    EXPECT_NE(output.find(file.error), std::string::npos) << file.name << "\n" << output;
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace sp
