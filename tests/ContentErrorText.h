#pragma once
// A content error with its line number taken out: "guns.json:12: guns[2].name: ..." reads
// "guns.json: guns[2].name: ...", so that a test of a loader's message does not depend on where
// the shipped file happens to put the entry. An error without a line is returned as
// "(no line) " and the error, which no expected text matches.
#include <string>

namespace sp {

inline std::string WithoutLine(const std::string& error) {
  const std::size_t colon = error.find(':');
  std::size_t digits = colon == std::string::npos ? 0 : colon + 1;
  while (digits < error.size() && error[digits] >= '0' && error[digits] <= '9') ++digits;
  if (colon == std::string::npos || digits == colon + 1 || digits >= error.size() ||
      error[digits] != ':')
    return "(no line) " + error;
  return error.substr(0, colon) + error.substr(digits);
}

}  // namespace sp
