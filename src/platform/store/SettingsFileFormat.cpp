/*
 * Turns a map of typed settings into JSON text and back, with a checksum that tells whether the
 * values are still those that were saved. Encode sorts the values into one text buffer per
 * section, joins the buffers and hashes the same map; Decode parses the text, runs each section's
 * decoder over its entries and hashes what it accepted. ChecksumOf serves both directions, so a
 * value must come back bit for bit, and a key that Encode drops must stay out of the hash. Decode
 * gives up when the text is unusable or mixes two saves; otherwise it skips what it cannot read
 * and notes it in problems.
 */
#include "platform/store/SettingsFileFormat.h"

#include <bit>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <optional>

#include "platform/core/JsonNesting.h"

namespace sp {

namespace {

using Json = nlohmann::json;

// Strict UTF-8, the same that JSON text accepts: no overlong forms, no surrogates, nothing above
// U+10FFFF.
bool IsUtf8(std::string_view text) {
  // Each turn takes one whole sequence: the lead byte sets its length and the range allowed for
  // the second byte. For C3 A9 the length is 2 and A9 lies within 80 to BF, so i moves on by 2.
  std::size_t i = 0;
  while (i < text.size()) {
    auto lead = static_cast<unsigned char>(text[i]);
    if (lead < 0x80) {
      ++i;
      continue;
    }
    std::size_t length = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    // C0 and C1 could only begin overlong forms of ASCII, so two-byte leads start at C2.
    if (lead >= 0xC2 && lead <= 0xDF) {
      length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
      length = 3;
      // After E0, a second byte below A0 would encode a value under U+0800, which fits in two
      // bytes; after ED, one above 9F would give a surrogate, U+D800 to U+DFFF.
      if (lead == 0xE0) low = 0xA0;
      if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
      length = 4;
      // After F0, a second byte below 90 would be overlong; after F4, one above 8F would go past
      // U+10FFFF.
      if (lead == 0xF0) low = 0x90;
      if (lead == 0xF4) high = 0x8F;
    } else {
      return false;
    }
    // Has to come before the reads at i + 1 and beyond, which would run past the end of a text cut
    // in mid-sequence. The subtraction cannot wrap, since i is below the size here.
    if (text.size() - i < length) return false;
    auto second = static_cast<unsigned char>(text[i + 1]);
    if (second < low || second > high) return false;
    for (std::size_t k = 2; k < length; ++k) {
      auto next = static_cast<unsigned char>(text[i + k]);
      if (next < 0x80 || next > 0xBF) return false;
    }
    i += length;
  }
  return true;
}

// 64-bit FNV-1a over the generation and every writable entry with its type, in key order.
std::uint64_t ChecksumOf(std::uint64_t generation,
                         const std::map<std::string, StoredValue>& values) {
  std::uint64_t hash = 14695981039346656037ull;
  // Takes the bytes from the lowest up by shifting, so the hash does not depend on the machine's
  // byte order.
  auto addNumber = [&hash](std::uint64_t number, int bytes) {
    for (int i = 0; i < bytes; ++i) {
      hash ^= (number >> (8 * i)) & 0xff;
      hash *= 1099511628211ull;
    }
  };
  auto addText = [&](std::string_view text) {
    // The length goes first so that neighbouring texts cannot run together: without it, key "ab"
    // with value "c" would feed the same bytes as key "a" with value "bc".
    addNumber(text.size(), 8);
    for (char c : text) addNumber(static_cast<unsigned char>(c), 1);
  };
  addNumber(generation, 8);
  for (const auto& [key, value] : values) {
    // Encode leaves these keys out of the file, so hashing them would give a checksum that the
    // decoded values could not match.
    if (!IsUtf8(key)) continue;
    // Keeps the int 0 and the float 0.0 apart, whose four value bytes are the same. The number is
    // the type's place in StoredValue, so reordering that variant would invalidate the checksums
    // of existing files.
    addNumber(value.index(), 1);
    addText(key);
    if (const int* i = std::get_if<int>(&value)) {
      addNumber(static_cast<std::uint32_t>(*i), 4);
    } else if (const float* f = std::get_if<float>(&value)) {
      // The bits, unlike a comparison of numbers, tell -0.0 from 0.0 and one NaN from another.
      addNumber(std::bit_cast<std::uint32_t>(*f), 4);
    } else {
      addText(std::get<std::string>(value));
    }
  }
  return hash;
}

std::string ChecksumText(std::uint64_t generation, std::uint64_t checksum) {
  char hex[17];
  // Padded with zeros because ParseChecksum accepts exactly 16 digits; the 17th character is the
  // terminator.
  std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(checksum));
  return std::to_string(generation) + ":" + hex;
}

// Reads "<generation>:<16 hex digits>".
bool ParseChecksum(std::string_view text, std::uint64_t& generation, std::uint64_t& checksum) {
  std::size_t colon = text.find(':');
  // "12:8c1f0d2e4a6b3c59" has 19 characters and its colon at 2, and 19 - 2 - 1 = 16 passes.
  if (colon == std::string_view::npos || text.size() - colon - 1 != 16) return false;
  const char* end = text.data() + colon;
  auto [genEnd, genError] = std::from_chars(text.data(), end, generation);
  // from_chars stops at the first character that is no digit without calling it an error, so the
  // end is compared too; otherwise "12x:" would read as 12.
  if (genError != std::errc() || genEnd != end || colon == 0) return false;
  const char* hexEnd = text.data() + text.size();
  auto [sumEnd, sumError] = std::from_chars(end + 1, hexEnd, checksum, 16);
  return sumError == std::errc() && sumEnd == hexEnd;
}

std::string NanText(float value) {
  char text[20];
  std::snprintf(text, sizeof text, "NaN:0x%08x", std::bit_cast<std::uint32_t>(value));
  return text;
}

// Appends text as a JSON string: quotes, backslashes and control characters escaped, the rest
// (UTF-8 text) as it is.
void AppendQuoted(std::string& out, std::string_view text) {
  out += '"';
  for (char c : text) {
    switch (c) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\t':
        out += "\\t";
        break;
      default:
        // Where char is signed, the bytes of a UTF-8 sequence are negative and would count as
        // control characters without the cast.
        if (static_cast<unsigned char>(c) < 0x20) {
          char escaped[8];
          std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned char>(c));
          out += escaped;
        } else {
          out += c;
        }
    }
  }
  out += '"';
}

void AppendFloat(std::string& out, float value) {
  if (std::isnan(value)) return AppendQuoted(out, NanText(value));
  if (std::isinf(value)) return AppendQuoted(out, value > 0 ? "Infinity" : "-Infinity");
  // The shortest decimal of the float is used when, read as a double (as JSON readers do), it
  // comes back as exactly this float; otherwise the shortest decimal of the float's double is.
  char text[32];
  // 0.1f gives "0.1", whose double rounds back to the same float, so that text stays. The shortest
  // form of a double needs at most 24 characters, so the buffer holds either result.
  char* end = std::to_chars(text, text + sizeof text, value).ptr;
  double back = 0.0;
  std::from_chars(text, end, back);
  if (std::bit_cast<std::uint32_t>(static_cast<float>(back)) !=
      std::bit_cast<std::uint32_t>(value)) {
    end = std::to_chars(text, text + sizeof text, static_cast<double>(value)).ptr;
  }
  std::string_view number(text, static_cast<std::size_t>(end - text));
  out += number;
  // A float stays a float to a reader ("-0" would read as the integer 0).
  if (number.find_first_of(".e") == std::string_view::npos) out += ".0";
}

// Starts the next entry of a section and writes its key.
void AppendKey(std::string& section, std::string_view key) {
  // An empty buffer marks the first entry of its section, which takes no comma before it.
  section += section.empty() ? "\n    " : ",\n    ";
  AppendQuoted(section, key);
  section += ": ";
}

// Ends with a comma even for the last section, which is valid JSON only because Encode always
// writes the checksum after it.
void AppendSection(std::string& out, const char* name, const std::string& entries) {
  out += "  \"";
  out += name;
  out += "\": {";
  out += entries;
  out += entries.empty() ? "},\n" : "\n  },\n";
}

std::optional<float> DecodeFloat(const Json& entry) {
  if (entry.is_number()) {
    // Up to halfway between the largest float and the next power of two, a number rounds to
    // the largest float; "3.4028235e+38" is just above it.
    constexpr double roundsToInfinity = 0x1.ffffffp127;
    double number = entry.get<double>();
    // Anything at or past the limit would turn into an infinity, which the file spells as a
    // string. So 3.4e38 is accepted and 1e39 is refused.
    if (!(std::fabs(number) < roundsToInfinity)) return std::nullopt;
    return static_cast<float>(number);
  }
  if (!entry.is_string()) return std::nullopt;
  const std::string& text = entry.get_ref<const std::string&>();
  if (text == "Infinity") return INFINITY;
  if (text == "-Infinity") return -INFINITY;
  constexpr std::string_view nanPrefix = "NaN:0x";
  if (text.size() != nanPrefix.size() + 8 || !text.starts_with(nanPrefix)) return std::nullopt;
  std::uint32_t bits = 0;
  const char* end = text.data() + text.size();
  auto [last, error] = std::from_chars(text.data() + nanPrefix.size(), end, bits, 16);
  float value = std::bit_cast<float>(bits);
  // The bits must really form a NaN: "NaN:0x7fc00000" does, while "NaN:0x3f800000" is 1.0 and is
  // refused.
  if (error != std::errc() || last != end || !std::isnan(value)) return std::nullopt;
  return value;
}

std::optional<int> DecodeInt(const Json& entry) {
  // The parser keeps whole numbers without a minus sign as unsigned and those with one as signed,
  // so each is checked in its own 64-bit type before it is narrowed. 2147483648 is refused here,
  // -2147483648 passes below, and 3.0 is a floating-point number that fails both tests.
  if (entry.is_number_unsigned()) {
    auto number = entry.get<std::uint64_t>();
    if (number > static_cast<std::uint64_t>(INT_MAX)) return std::nullopt;
    return static_cast<int>(number);
  }
  if (entry.is_number_integer()) {
    auto number = entry.get<std::int64_t>();
    if (number < INT_MIN || number > INT_MAX) return std::nullopt;
    return static_cast<int>(number);
  }
  return std::nullopt;
}

std::string ToHex(std::string_view bytes) {
  static constexpr char digits[] = "0123456789abcdef";
  std::string hex;
  hex.reserve(bytes.size() * 2);
  for (char c : bytes) {
    // With a signed char, the byte FF would shift to a negative index into digits.
    auto byte = static_cast<unsigned char>(c);
    hex += digits[byte >> 4];
    hex += digits[byte & 15];
  }
  return hex;
}

std::optional<std::string> DecodeHex(const Json& entry) {
  if (!entry.is_string()) return std::nullopt;
  const std::string& hex = entry.get_ref<const std::string&>();
  if (hex.size() % 2 != 0) return std::nullopt;
  std::string bytes;
  bytes.reserve(hex.size() / 2);
  for (std::size_t i = 0; i < hex.size(); i += 2) {
    unsigned byte = 0;
    auto [end, error] = std::from_chars(hex.data() + i, hex.data() + i + 2, byte, 16);
    // Both characters must be used up: for "fg" the parse stops after the f, and the whole entry
    // is refused.
    if (error != std::errc() || end != hex.data() + i + 2) return std::nullopt;
    bytes += static_cast<char>(byte);
  }
  return bytes;
}

std::optional<std::string> DecodeString(const Json& entry) {
  if (!entry.is_string()) return std::nullopt;
  return entry.get<std::string>();
}

// One section of the file: its name, what its entries must be, and how one is read.
struct Section {
  const char* name;
  const char* expected;
  std::optional<StoredValue> (*decode)(const Json&);
};

// Wraps a typed decoder in the one signature that Section can point to. The decoder is a template
// argument, so each instance is a plain function.
template <typename T, std::optional<T> (*Decode)(const Json&)>
std::optional<StoredValue> As(const Json& entry) {
  std::optional<T> value = Decode(entry);
  if (!value) return std::nullopt;
  return StoredValue(std::move(*value));
}

// Decode goes through the sections in this order and the first value of a key stays, so a key in
// both "ints" and "floats" keeps its int. The names must match the ones Encode writes. "strings"
// and "byteStrings" both yield std::string, so the checksum does not depend on which of them held
// a value.
constexpr Section sections[] = {
    {"ints", "a whole number from -2147483648 to 2147483647", As<int, DecodeInt>},
    {"floats",
     "a number within the float range, \"Infinity\", \"-Infinity\" or \"NaN:0x\" with 8 hex digits",
     As<float, DecodeFloat>},
    {"strings", "a string", As<std::string, DecodeString>},
    {"byteStrings", "a string of hex digit pairs", As<std::string, DecodeHex>},
};

// An entry's JSON text for a log line, shortened when long.
std::string Excerpt(const Json& entry) {
  constexpr std::size_t longest = 60;
  std::string text = entry.dump(-1, ' ', false, Json::error_handler_t::replace);
  if (text.size() > longest) text = text.substr(0, longest) + "...";
  return text;
}

// Takes the section names from the table, so a section added there is not reported as unknown.
bool IsKnownMember(const std::string& name) {
  if (name == "generation" || name == "checksum") return true;
  for (const Section& section : sections) {
    if (name == section.name) return true;
  }
  return false;
}

}  // namespace

std::string SettingsFileFormat::Encode(const std::map<std::string, StoredValue>& values,
                                       std::uint64_t generation,
                                       std::vector<std::string>& unwritableKeys) {
  std::string ints;
  std::string floats;
  std::string strings;
  std::string byteStrings;
  for (const auto& [key, value] : values) {
    if (!IsUtf8(key)) {
      // Adds to what the caller's list already holds; the list is not cleared first.
      unwritableKeys.push_back(key);
    } else if (const int* i = std::get_if<int>(&value)) {
      AppendKey(ints, key);
      ints += std::to_string(*i);
    } else if (const float* f = std::get_if<float>(&value)) {
      AppendKey(floats, key);
      AppendFloat(floats, *f);
    } else if (const std::string& text = std::get<std::string>(value); IsUtf8(text)) {
      AppendKey(strings, key);
      AppendQuoted(strings, text);
    } else {
      // The text declared in the condition above is still in scope in this branch, where it is
      // known not to be UTF-8.
      AppendKey(byteStrings, key);
      AppendQuoted(byteStrings, ToHex(text));
    }
  }
  std::string document = "{\n  \"generation\": " + std::to_string(generation) + ",\n";
  AppendSection(document, "ints", ints);
  AppendSection(document, "floats", floats);
  AppendSection(document, "strings", strings);
  // Written only when needed, unlike the other three; Decode passes over a section it does not
  // find.
  if (!byteStrings.empty()) AppendSection(document, "byteStrings", byteStrings);
  document += "  \"checksum\": ";
  AppendQuoted(document, ChecksumText(generation, ChecksumOf(generation, values)));
  document += "\n}\n";
  return document;
}

SettingsFileFormat::Decoded SettingsFileFormat::Decode(std::string_view text) {
  Decoded result;
  // Works on the raw text, so a document nested too deep is turned away before a tree is built
  // from it.
  if (JsonNesting::TooDeep(text, kMaxDepth, /*comments=*/false)) {
    result.damage = "it nests lists or objects more than " + std::to_string(kMaxDepth) +
                    " deep, which no settings file does";
    return result;
  }
  // With exceptions turned off, a syntax error yields a discarded value instead of a throw.
  Json document = Json::parse(text.begin(), text.end(), nullptr, false);
  if (document.is_discarded()) {
    result.damage = "it is not valid JSON (it may be cut short or overwritten)";
    return result;
  }
  if (!document.is_object()) {
    result.damage = "it does not hold a JSON object";
    return result;
  }

  auto generation = document.find("generation");
  bool hasGeneration = generation != document.end() && generation->is_number_unsigned();
  if (hasGeneration) {
    result.generation = generation->get<std::uint64_t>();
  } else {
    result.problems.push_back(
        "there is no valid \"generation\" number, so the file counts as the oldest save");
  }
  std::uint64_t claimedGeneration = 0;
  std::uint64_t claimedChecksum = 0;
  auto checksum = document.find("checksum");
  bool hasChecksum =
      checksum != document.end() && checksum->is_string() &&
      ParseChecksum(checksum->get_ref<const std::string&>(), claimedGeneration, claimedChecksum);
  // A "generation" of 13 beside a checksum that starts with "12:" ends here, before any values are
  // read. A missing or unreadable checksum is not damage; it only leaves checksumMatches false.
  if (hasGeneration && hasChecksum && claimedGeneration != result.generation) {
    result.damage =
        "its generation number and its checksum belong to different saves, so a save into it "
        "was interrupted";
    return result;
  }

  for (const auto& [name, member] : document.items()) {
    if (!IsKnownMember(name)) {
      result.problems.push_back("the unknown entry " + Shown(name) + " was ignored");
    }
  }
  for (const Section& section : sections) {
    auto found = document.find(section.name);
    if (found == document.end()) continue;
    if (!found->is_object()) {
      result.problems.push_back(std::string("\"") + section.name +
                                "\" is not an object, so it was skipped");
      continue;
    }
    for (const auto& [key, entry] : found->items()) {
      std::string where = "the entry " + Shown(key) + " in \"" + section.name + "\"";
      std::optional<StoredValue> value = section.decode(entry);
      if (!value) {
        result.problems.push_back(where + " holds " + Excerpt(entry) + ", which is not " +
                                  section.expected + ", so it was skipped");
      } else if (!result.values.try_emplace(key, std::move(*value)).second) {
        result.problems.push_back(where + " was skipped: the key already has a value of another " +
                                  "type in this file");
      }
    }
  }
  // Hashes only the accepted values, so a saved entry that had to be skipped shows up as a
  // mismatch, while an unknown member does not.
  result.checksumMatches = hasGeneration && hasChecksum &&
                           claimedChecksum == ChecksumOf(result.generation, result.values);
  return result;
}

std::string SettingsFileFormat::Shown(std::string_view text) {
  constexpr std::size_t longest = 60;
  // Cut before quoting, so the closing quote is kept; escapes can still make the result longer
  // than the limit.
  std::string shown(text.substr(0, longest));
  // Cutting may split a UTF-8 sequence; the replacement character marks it in the log.
  std::string quoted = Json(shown).dump(-1, ' ', false, Json::error_handler_t::replace);
  if (text.size() > longest) quoted += "...";
  return quoted;
}

}  // namespace sp
