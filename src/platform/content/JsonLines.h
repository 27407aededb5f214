#pragma once
// The line of every value of a parsed content file, so that an error about a value found after
// parsing (a number out of range, a name the game does not know) points at the line to edit.
// It walks the text the tree was parsed from a second time, token by token, and pairs each value
// of the text with the tree's value at the same place; the text is known to be valid and no
// deeper than the content files' limit.
#include <cstddef>
#include <string_view>
#include <unordered_map>

#include <nlohmann/json.hpp>

namespace sp {

class JsonLines {
 public:
  JsonLines() = default;
  // The lines of `root` and of every value inside it, from the text it was parsed from (comments
  // allowed).
  JsonLines(std::string_view text, const nlohmann::json& root);

  // The 1-based line where the value starts, or 0 when it is not one of the tree's values.
  std::size_t Of(const nlohmann::json& value) const;

 private:
  // Walks the value that starts at pos_; records its line when `value` is the tree's value
  // there (nullptr where the tree holds nothing, as for an earlier duplicate of a key).
  void Walk(const nlohmann::json* value);
  // Skips blanks and comments, counting lines.
  void SkipBlanks();
  // Skips a string that starts at pos_ and returns its text, quotes included.
  std::string_view SkipString();
  void Advance();

  std::string_view text_;
  std::size_t pos_ = 0;
  std::size_t line_ = 1;
  std::unordered_map<const nlohmann::json*, std::size_t> lines_;
};

}  // namespace sp
