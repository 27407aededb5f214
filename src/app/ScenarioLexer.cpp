#include "app/ScenarioLexer.h"

#include <charconv>
#include <cmath>
#include <string>

#include "app/ScenarioError.h"

namespace sp {
namespace {

// The longest number a line may hold, sign and point included: enough for the largest float in
// full (39 digits).
constexpr std::size_t kLongestNumber = 64;

bool IsBlank(char c) {
  return c == ' ' || c == '\t' || c == '\r';
}

// "at column N" for a message about the text at offset `at` of the line. Messages about a line
// that cannot be read name where, never what: the line may hold a secret (a push token).
std::string Column(std::size_t at) {
  return "at column " + std::to_string(at + 1);
}

// Parses a decimal number written as [+-]digits[.digits] that starts at `column` of its line;
// false when the text is not one.
bool ParseNumber(const std::string& text, std::size_t column, double& value, bool& isInteger) {
  std::size_t i = 0;
  // Skips a run of digits; false when there is none.
  auto digits = [&] {
    const std::size_t start = i;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i;
    return i > start;
  };
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  if (!digits()) return false;
  if (i < text.size() && text[i] == '.') {
    ++i;
    if (!digits()) return false;
  }
  if (i != text.size()) return false;
  isInteger = text.find('.') == std::string::npos;
  if (text.size() > kLongestNumber)
    throw ScenarioError("the number " + Column(column) + " has " + std::to_string(text.size()) +
                        " characters; numbers have at most " + std::to_string(kLongestNumber));
  // Up to that length every decimal fits a double, neither overflowing nor vanishing.
  const char* first = text.data() + (text[0] == '+' ? 1 : 0);
  std::from_chars(first, text.data() + text.size(), value);
  if (isInteger && (value < -2147483648.0 || value > 2147483647.0))
    throw ScenarioError("the whole number " + Column(column) +
                        " is out of range (whole numbers go from -2147483648 to 2147483647)");
  // A decimal from here on would round to an infinite float.
  if (!isInteger && std::fabs(value) >= 0x1.ffffffp127)
    throw ScenarioError("the decimal " + Column(column) +
                        " is out of range (decimals go from -3.4028235e38 to 3.4028235e38)");
  return true;
}

}  // namespace

std::vector<ScenarioToken> ScenarioLexer::Tokenize(const std::string& line) {
  std::vector<ScenarioToken> tokens;
  std::size_t i = 0;
  const std::size_t n = line.size();
  while (i < n) {
    if (IsBlank(line[i])) {
      ++i;
      continue;
    }
    if (line[i] == '#') break;
    if (line[i] == '"') {
      ScenarioToken token;
      token.kind = ScenarioToken::Kind::String;
      std::size_t j = i + 1;
      bool closed = false;
      while (j < n) {
        char c = line[j];
        if (c == '\\') {
          if (j + 1 < n && (line[j + 1] == '"' || line[j + 1] == '\\')) {
            token.text += line[j + 1];
            j += 2;
            continue;
          }
          throw ScenarioError(j + 1 < n ? "an unknown escape in a string " + Column(j) +
                                              " (only \\\" and \\\\ are known)"
                                        : "a string ends in a lone backslash");
        }
        if (c == '"') {
          closed = true;
          ++j;
          break;
        }
        token.text += c;
        ++j;
      }
      if (!closed) throw ScenarioError("a string is not closed (missing \")");
      if (j < n && !IsBlank(line[j]))
        throw ScenarioError("a space is missing after the string that ends " + Column(j - 1));
      tokens.push_back(std::move(token));
      i = j;
      continue;
    }
    std::size_t j = i;
    while (j < n && !IsBlank(line[j])) {
      if (line[j] == '"')
        throw ScenarioError("a quote inside a word " + Column(j) +
                            " (strings stand apart, in double quotes)");
      ++j;
    }
    tokens.push_back(Classify(line.substr(i, j - i), i));
    i = j;
  }
  return tokens;
}

ScenarioToken ScenarioLexer::Classify(const std::string& word, std::size_t column) {
  ScenarioToken token;
  token.text = word;
  if (ParseNumber(word, column, token.number, token.isInteger)) {
    token.kind = ScenarioToken::Kind::Number;
    return token;
  }
  if (std::size_t dots = word.find(".."); dots != std::string::npos) {
    bool lowInteger = false, highInteger = false;
    if (ParseNumber(word.substr(0, dots), column, token.low, lowInteger) &&
        ParseNumber(word.substr(dots + 2), column + dots + 2, token.high, highInteger)) {
      if (token.low > token.high)
        throw ScenarioError("the range " + Column(column) +
                            " is empty (its low end is above its high end)");
      token.kind = ScenarioToken::Kind::Range;
      return token;
    }
  }
  return token;
}

}  // namespace sp
