// Fuzzes the settings file decoder. No input may crash it, and what it reads survives a round
// trip: encoded again with its generation and decoded, it comes back with the same values (floats
// bit for bit), the same generation, a matching checksum and nothing to report. The input is
// also read as a list of typed entries, which must come back through the encoder just the same.
#include <bit>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/store/SettingsFileFormat.h"

namespace {

using sp::SettingsFileFormat;
using sp::StoredValue;
using Values = std::map<std::string, StoredValue>;

bool Same(const Values& a, const Values& b) {
  if (a.size() != b.size()) return false;
  for (auto i = a.begin(), j = b.begin(); i != a.end(); ++i, ++j) {
    if (i->first != j->first || i->second.index() != j->second.index()) return false;
    if (const float* f = std::get_if<float>(&i->second)) {
      if (std::bit_cast<std::uint32_t>(*f) !=
          std::bit_cast<std::uint32_t>(std::get<float>(j->second)))
        return false;
    } else if (i->second != j->second) {
      return false;
    }
  }
  return true;
}

[[noreturn]] void Fail(const char* what) {
  std::fprintf(stderr, "settings round trip: %s\n", what);
  std::abort();
}

void RoundTrip(const Values& values, std::uint64_t generation) {
  std::vector<std::string> unwritable;
  const std::string text = SettingsFileFormat::Encode(values, generation, unwritable);
  Values expected = values;
  for (const std::string& key : unwritable) expected.erase(key);
  SettingsFileFormat::Decoded back = SettingsFileFormat::Decode(text);
  if (!back.damage.empty()) Fail("an encoded file reads as damaged");
  if (back.generation != generation) Fail("the generation changed");
  if (!back.checksumMatches) Fail("the checksum of an encoded file does not match");
  if (!back.problems.empty()) Fail("an encoded file has problems");
  if (!Same(back.values, expected)) Fail("the values changed");
}

// Entries from raw bytes: a type, a key of up to 15 bytes and a value, over and over.
Values Entries(std::string_view bytes) {
  Values values;
  std::size_t i = 0;
  auto take = [&](std::size_t n) {
    std::string_view part = bytes.substr(std::min(i, bytes.size()), n);
    i += n;
    return std::string(part);
  };
  while (i + 2 <= bytes.size()) {
    const auto type = static_cast<unsigned char>(bytes[i]) % 3;
    const auto keyLength = static_cast<unsigned char>(bytes[i + 1]) % 16;
    i += 2;
    std::string key = take(keyLength);
    if (type == 2) {
      const std::size_t length = i < bytes.size() ? static_cast<unsigned char>(bytes[i]) % 32 : 0;
      ++i;
      values[key] = take(length);
      continue;
    }
    const std::string raw = take(4);
    std::uint32_t bits = 0;
    for (std::size_t b = 0; b < raw.size(); ++b)
      bits |= static_cast<std::uint32_t>(static_cast<unsigned char>(raw[b])) << (8 * b);
    if (type == 0)
      values[key] = static_cast<int>(bits);
    else
      values[key] = std::bit_cast<float>(bits);
  }
  return values;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  SettingsFileFormat::Decoded decoded = SettingsFileFormat::Decode(text);
  if (decoded.damage.empty() && decoded.generation != 0)
    RoundTrip(decoded.values, decoded.generation);
  RoundTrip(Entries(text), 1 + size);
  return 0;
}
