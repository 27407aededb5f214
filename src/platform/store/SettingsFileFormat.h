#pragma once
// The text of one settings file: a JSON object with the save's generation number, the values in
// one section per type, and a checksum.
//
//   {
//     "generation": 12,
//     "ints": { "level": 3 },
//     "floats": { "FireX": 0.25, "Odd": "NaN:0x7fc00000" },
//     "strings": { "Customized1": "true" },
//     "byteStrings": { "Raw": "ff00" },
//     "checksum": "12:8c1f0d2e4a6b3c59"
//   }
//
// Floats are written as their shortest decimal, or where that would read back as another float
// through a double (as JSON readers read numbers), as the shortest decimal of their double, so
// every float comes back with its exact bits. Infinities are written as "Infinity" and
// "-Infinity", NaNs as "NaN:0x" and their eight hex digits. Strings that are not UTF-8 text go
// to "byteStrings" in hex, because JSON text cannot hold them. Keys must be UTF-8 text.
//
// The checksum covers the generation and the decoded values, not the layout of the text, so
// re-indenting a file keeps it valid. It begins with the generation it was made for: a file whose
// "generation" and checksum disagree holds parts of two different saves and is damaged, while a
// file whose values do not match an otherwise intact checksum was edited by hand.
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/store/SettingsStore.h"

namespace sp {

class SettingsFileFormat {
 public:
  // A file nests lists and objects at most this deep; a save itself nests two deep (the file
  // and its sections), so anything far deeper is damage.
  static constexpr int kMaxDepth = 16;

  // What a settings file holds, as far as it could be read.
  struct Decoded {
    // Why the file cannot be used at all; empty when it can.
    std::string damage;
    // Zero when the file has no valid generation number.
    std::uint64_t generation = 0;
    std::map<std::string, StoredValue> values;
    bool checksumMatches = false;
    // Entries that were skipped or ignored, each a sentence without the file's name.
    std::vector<std::string> problems;
  };

  // The text of a file that holds values as the save numbered generation. Keys that are not
  // UTF-8 text cannot be written; they are left out and listed in unwritableKeys.
  static std::string Encode(const std::map<std::string, StoredValue>& values,
                            std::uint64_t generation, std::vector<std::string>& unwritableKeys);
  static Decoded Decode(std::string_view text);
  // The text of key or value for a log line: quoted and escaped, shortened when long.
  static std::string Shown(std::string_view text);
};

}  // namespace sp
