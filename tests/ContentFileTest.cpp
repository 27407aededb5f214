// Reading content files: numbers with their type and range, and texts nested too deep to read.
#include "platform/content/ContentFile.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace sp {
namespace {

ContentFile Parsed(const std::string& text) {
  ContentErrors errors;
  std::optional<ContentFile> file = ContentFile::Parse("probe.json", text, errors);
  EXPECT_TRUE(file) << (errors.empty() ? "" : errors.front());
  return *file;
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
  } cases[] = {
      {"in", "", ""},
      {"low", "from 1 to 30, found 0", ""},
      {"huge", "from 1 to 30, found 4294967297", "from -1000 to 1000, found 4294967297"},
      {"top", "found 18446744073709551615", "found 18446744073709551615"},
      {"bottom", "found -9223372036854775808", "found -9223372036854775808"},
      {"fraction", "an integer from 1 to 30, found 1.5", ""},
      {"text", "found \"5\"", "a number from -1000 to 1000, found \"5\""},
      {"flag", "found true", "found true"},
      {"far", "found 1e+308", "found 1e+308"},
      {"tiny", "found -1e-300", ""},
      {"list", "found [1,2]", "found [1,2]"},
      {"absent", "probe.json: root.absent: missing", "probe.json: root.absent: missing"},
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
      EXPECT_EQ(errors[next].rfind("probe.json: root.", 0), 0u) << errors[next];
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
  EXPECT_EQ(errors[0], "probe.json: root.far[1]: expected a number from -10 to 10, found 1e+39");
  EXPECT_EQ(errors[1], "probe.json: root.short: expected three numbers [x, y, z], found [1,2]");
}

TEST(ContentFile, LongValuesAreShortenedInMessages) {
  std::string list = "[0";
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
  errors.clear();
  EXPECT_TRUE(ContentFile::Parse("levels.json", atLimit, errors));
  EXPECT_TRUE(errors.empty());
}

// The program stops before any script with code 2 and names every file, whatever file nests.
TEST(ContentFile, TheProgramStopsWithCode2OnDeeplyNestedFiles) {
  auto folder = std::filesystem::temp_directory_path() /
                ("sp-content-deep-test-" + std::to_string(::getpid()));
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  const std::string nested = std::string(100000, '[') + std::string(100000, ']');
  const char* names[] = {"ads.json",  "level_selection.json", "levels.json",
                         "menu.json", "splash.json",          "toast.json"};
  for (const char* name : names) std::ofstream(folder / name) << "\n" << nested << "\n";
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
  for (const char* name : names)
    EXPECT_NE(output.find(std::string(name) + ":2: lists and objects nest more than 32 deep"),
              std::string::npos)
        << name << "\n"
        << output;
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace sp
