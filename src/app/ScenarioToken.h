#pragma once
// One word of a scenario line, as the lexer read it.
#include <string>

namespace sp {

struct ScenarioToken {
  enum class Kind {
    Word,    // anything unquoted that is not a number or a range (names, addresses, true/false)
    String,  // a double-quoted string, escapes resolved
    Number,  // a decimal number: an integer or one with a fraction
    Range    // A..B, both ends decimal numbers, inclusive
  };

  Kind kind = Kind::Word;
  std::string text;          // as written (unquoted and unescaped for strings)
  double number = 0;         // Number: its value
  bool isInteger = false;    // Number: written without a fraction
  double low = 0, high = 0;  // Range: its ends
};

}  // namespace sp
