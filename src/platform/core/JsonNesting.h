#pragma once
// Measures how deep a JSON text nests lists and objects before anything parses it. Parsing,
// copying and printing a parsed value recurse once per level, so a file of a few megabytes of
// '[' would exhaust the stack; a text that nests deeper than its readers allow is refused first.
#include <cstddef>
#include <optional>
#include <string_view>

namespace sp {

class JsonNesting {
 public:
  // The offset of the first '[' or '{' that opens a level deeper than `limit` (the outermost
  // value is level 1), or nothing. Brackets inside strings do not count, nor, when `comments`
  // is set, inside // and /* */ comments (a // comment ends at \n, \r or a NUL).
  static std::optional<std::size_t> TooDeep(std::string_view text, int limit, bool comments);
};

}  // namespace sp
