#pragma once
// Splits a scenario line into tokens. Words are separated by spaces or tabs; `#` at the start of
// a word begins a comment that runs to the end of the line (inside a word it is part of it, as
// in the address Button#2); strings are in double quotes with \" and \\ inside; numbers are
// decimal, with an optional sign and fraction; A..B is a range.
#include <string>
#include <vector>

#include "app/ScenarioToken.h"

namespace sp {

class ScenarioLexer {
 public:
  // Throws ScenarioError for a line that cannot be read (an unclosed string, an unknown escape,
  // a quote inside a word, a whole number outside the int range, a decimal outside the float
  // range, a number of more than 64 characters). The message says where in the line, never
  // what the line holds there: it may be a secret.
  static std::vector<ScenarioToken> Tokenize(const std::string& line);

 private:
  // Reads a word that starts at `column` (from 0) of its line.
  static ScenarioToken Classify(const std::string& word, std::size_t column);
};

}  // namespace sp
