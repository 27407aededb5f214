#pragma once
// Reads the plain JSON that content files are written in straight into a tree, several times
// faster than the general parser (a start reads about 125 KB of content). It reads only what it
// is sure to read exactly as the general parser would: the whitespace and comments between
// values, ASCII strings with the one-letter escapes, numbers that convert exactly, objects
// without a repeated key. On anything else it gives up and returns nothing, so that the general
// parser reads the text, and reports the line and the cause when the text is not valid.
#include <optional>
#include <string_view>

#include <nlohmann/json.hpp>

namespace sp {

class QuickJsonReader {
 public:
  // The tree of `text`; nothing when the text is not valid, nests lists and objects more than
  // `deepest` levels deep (the outermost value is level 1), or has what this reader leaves to the
  // general parser.
  static std::optional<nlohmann::json> Parse(std::string_view text, int deepest);
};

}  // namespace sp
