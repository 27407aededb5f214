// The quick reader of content files: what it reads is the very tree the general parser builds
// (the same values of the same types), and what it cannot be sure of it leaves to that parser.
#include "platform/content/QuickJsonReader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/content/ContentFile.h"

namespace sp {
namespace {

using nlohmann::json;
using namespace std::string_view_literals;

// Equal values of equal types all the way down (1 and 1u and 1.0 compare equal as values).
bool SameTree(const json& a, const json& b) {
  if (a.type() != b.type()) return false;
  if (a.is_object()) {
    if (a.size() != b.size()) return false;
    for (auto it = a.begin(), other = b.begin(); it != a.end(); ++it, ++other)
      if (it.key() != other.key() || !SameTree(*it, *other)) return false;
    return true;
  }
  if (a.is_array()) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
      if (!SameTree(a[i], b[i])) return false;
    return true;
  }
  return a == b;
}

TEST(QuickJsonReader, ReadsWhatTheGeneralParserReadsOrLeavesItToIt) {
  struct Case {
    std::string_view text;
    bool quick;  // whether the quick reader takes it (else the general parser must)
  } cases[] = {
      {R"({"a": [1, -2, 0, -0, 2.5, -1e-3, 1E+2, 18446744073709551615, -9223372036854775808]})",
       true},
      // Past 64 bits an integer becomes a double in both.
      {"[18446744073709551616, -9223372036854775809, 123456789012345678901234567890]", true},
      {R"({"s": "tab\t, quote\", slash\/ back\\ \b\f\n\r", "e": "", "t": true, "f": false,
          "n": null, "o": {}, "l": [], "deep": [[{"x": [[]]}]]})",
       true},
      {"// a comment\n/* and * another **/ {\"a\" /* here */ : 1 // there\r, \"b\": 2}\n// end",
       true},
      {" \t\r\n 7 \n", true},
      {R"("\u00e9")", false},          // \u is converted by the general parser
      {"\"caf\xc3\xa9\"", false},      // so is text other than ASCII
      {R"({"a": 1, "a": 2})", false},  // a repeated key
      {"1e999", false},                // too large for a double: an error there
      {"1e-999", false},               // rounds to zero
      // Not valid JSON: the general parser gives the error with its line.
      {"", false},
      {"{\"a\": 1,}", false},
      {"[1 2]", false},
      {"01", false},
      {"1.", false},
      {"-", false},
      {"[tru]", false},
      {"{\"a\" 1}", false},
      {"\"open", false},
      {"\"line\nbreak\"", false},
      {"/* open", false},
      {"/ 1", false},
      {"[1] [2]", false},
      // A NUL byte ends a // comment there and breaks a /* */ one.
      {"// a\0 b\n1"sv, false},
      {"/* a\0 */ 1"sv, false},
      {"\"\\x\"", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.text));
    const std::optional<json> quick = QuickJsonReader::Parse(c.text, ContentFile::kMaxDepth);
    EXPECT_EQ(quick.has_value(), c.quick);
    if (!quick) continue;
    const json general = json::parse(c.text, nullptr, false, true);
    ASSERT_FALSE(general.is_discarded());
    EXPECT_TRUE(SameTree(*quick, general)) << quick->dump() << "\n" << general.dump();
  }
}

TEST(QuickJsonReader, GivesUpPastTheDepthItIsGiven) {
  const std::string atLimit = std::string(4, '[') + "{\"a\": 1}" + std::string(4, ']');
  EXPECT_TRUE(QuickJsonReader::Parse(atLimit, 5));
  EXPECT_FALSE(QuickJsonReader::Parse(atLimit, 4));
  EXPECT_FALSE(QuickJsonReader::Parse(std::string(100000, '[') + std::string(100000, ']'), 32));
}

// Every file the game ships is read by the quick reader, into the general parser's tree.
TEST(QuickJsonReader, ReadsEveryShippedContentFileAsTheGeneralParserDoes) {
  int files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(ContentFile::Directory())) {
    if (entry.path().extension() != ".json") continue;
    SCOPED_TRACE(entry.path().string());
    std::ostringstream text;
    text << std::ifstream(entry.path(), std::ios::binary).rdbuf();
    const std::optional<json> quick = QuickJsonReader::Parse(text.str(), ContentFile::kMaxDepth);
    ASSERT_TRUE(quick);
    EXPECT_TRUE(SameTree(*quick, json::parse(text.str(), nullptr, true, true)));
    ++files;
  }
  EXPECT_GT(files, 0);
}

}  // namespace
}  // namespace sp
