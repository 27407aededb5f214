#include "platform/store/SettingsFileFormat.h"

#include <gtest/gtest.h>

#include <bit>
#include <random>

namespace sp {
namespace {

SettingsFileFormat::Decoded RoundTrip(const std::map<std::string, StoredValue>& values) {
  std::vector<std::string> unwritable;
  SettingsFileFormat::Decoded decoded =
      SettingsFileFormat::Decode(SettingsFileFormat::Encode(values, 1, unwritable));
  EXPECT_TRUE(unwritable.empty());
  EXPECT_EQ(decoded.damage, "");
  EXPECT_TRUE(decoded.checksumMatches);
  return decoded;
}

TEST(SettingsFileFormatTest, FloatBitPatternsComeBackBitForBit) {
  std::mt19937 random(7);
  for (int batch = 0; batch < 20; ++batch) {
    // 7.038531e-26 is the one float magnitude whose shortest decimal, read as a double as JSON
    // readers do, rounds to the next float.
    std::map<std::string, StoredValue> values{
        {"misread", std::bit_cast<float>(0x15ae43fdu)},
        {"misreadNegative", std::bit_cast<float>(0x95ae43fdu)}};
    for (int i = 0; i < 1000; ++i) {
      values["f" + std::to_string(i)] = std::bit_cast<float>(static_cast<std::uint32_t>(random()));
    }
    SettingsFileFormat::Decoded decoded = RoundTrip(values);
    ASSERT_EQ(decoded.values.size(), values.size());
    for (const auto& [key, value] : values) {
      ASSERT_EQ(std::bit_cast<std::uint32_t>(std::get<float>(decoded.values.at(key))),
                std::bit_cast<std::uint32_t>(std::get<float>(value)))
          << key;
    }
  }
}

TEST(SettingsFileFormatTest, StringsOfAnyBytesComeBackExactly) {
  // Pieces of text and of broken text: control characters, escapes, 2- to 4-byte sequences,
  // and sequences that are not UTF-8 (stray continuation, overlong, surrogate, above U+10FFFF,
  // cut short).
  const std::string pieces[] = {"a",
                                "\"",
                                "\\",
                                std::string(1, '\0'),
                                "\n\r\t\b\f\x1f\x7f",
                                "\xc3\xa9",
                                "\xe2\x82\xac",
                                "\xf0\x9f\x98\x80",
                                "\xef\xbf\xbf",
                                "\x80",
                                "\xc0\x80",
                                "\xed\xa0\x80",
                                "\xf4\x90\x80\x80",
                                "\xe2\x82",
                                "\xff"};
  std::mt19937 random(11);
  std::uniform_int_distribution<std::size_t> piece(0, std::size(pieces) - 1);
  std::map<std::string, StoredValue> values;
  for (int i = 0; i < 2000; ++i) {
    std::string text;
    for (int n = i % 7; n > 0; --n) text += pieces[piece(random)];
    values["s" + std::to_string(i)] = text;
  }
  EXPECT_EQ(RoundTrip(values).values, values);
}

}  // namespace
}  // namespace sp
