#include "platform/core/JsonNesting.h"

namespace sp {

std::optional<std::size_t> JsonNesting::TooDeep(std::string_view text, int limit, bool comments) {
  int depth = 0;
  const std::size_t n = text.size();
  for (std::size_t i = 0; i < n; ++i) {
    const char c = text[i];
    if (c == '"') {
      // A string: skip to its closing quote, escapes included.
      for (++i; i < n && text[i] != '"'; ++i)
        if (text[i] == '\\') ++i;
    } else if (comments && c == '/' && i + 1 < n && text[i + 1] == '/') {
      // Ends at a line break of either kind or a NUL, as the parser ends it.
      while (i < n && text[i] != '\n' && text[i] != '\r' && text[i] != '\0') ++i;
    } else if (comments && c == '/' && i + 1 < n && text[i + 1] == '*') {
      std::size_t end = text.find("*/", i + 2);
      i = end == std::string_view::npos ? n : end + 1;
    } else if (c == '[' || c == '{') {
      if (++depth > limit) return i;
    } else if ((c == ']' || c == '}') && depth > 0) {
      --depth;
    }
  }
  return std::nullopt;
}

}  // namespace sp
