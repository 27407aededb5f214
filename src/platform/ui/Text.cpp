/*
 * Turns a text with colour tags into plain pieces, each with its colour. Runs first collects the
 * recognised tags, then pairs them with a stack, and last cuts the text at the paired ones while a
 * second stack holds the colour in force. A tag that is not recognised or not paired stays in the
 * output as typed.
 */
#include "platform/ui/Text.h"

#include <algorithm>
#include <cctype>
#include <string_view>

#include "platform/reflect/ClassBuilder.h"

namespace sp {

SP_DESCRIBE(Text, c) {
  c.Field("text", &Text::text);
  c.Field("fontSize", &Text::fontSize);
  c.Field("color", &Text::color);
}

namespace {

constexpr std::string_view kColourNames[] = {
    "aqua",   "black",  "blue",      "brown",  "cyan",    "darkblue", "fuchsia", "green",
    "gray",   "grey",   "lightblue", "lime",   "magenta", "maroon",   "navy",    "olive",
    "orange", "purple", "red",       "silver", "teal",    "white",    "yellow"};

std::string Lower(std::string_view s) {
  std::string out(s);
  // std::tolower is undefined for most negative values, so a char has to pass through unsigned
  // char first.
  for (char& ch : out) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  return out;
}

// The colour an opening tag's value names, lower-cased ("yellow", "#ffcc00"), or "".
std::string ColourOf(std::string_view value) {
  if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
      value.back() == value.front())
    value = value.substr(1, value.size() - 2);
  std::string colour = Lower(value);
  if (!colour.empty() && colour[0] == '#') {
    // The length counts the #, so 6 or 8 hex digits pass.
    bool hex = (colour.size() == 7 || colour.size() == 9) &&
               std::all_of(colour.begin() + 1, colour.end(),
                           [](char ch) { return std::isxdigit(static_cast<unsigned char>(ch)); });
    return hex ? colour : "";
  }
  for (std::string_view name : kColourNames)
    if (colour == name) return colour;
  return "";
}

struct Tag {
  std::size_t begin, end;  // [begin, end) in the text
  bool open;
  std::string colour;
  bool matched = false;
};

}  // namespace

std::vector<Text::Run> Text::Runs() const {
  // Find the colour tags, then pair every closing tag with the nearest open one before it.
  std::vector<Tag> tags;
  for (std::size_t at = text.find('<'); at != std::string::npos; at = text.find('<', at + 1)) {
    std::size_t close = text.find('>', at);
    // Without a > from here on, no later tag can be complete either.
    if (close == std::string::npos) break;
    std::string inner = Lower(std::string_view(text).substr(at + 1, close - at - 1));
    if (inner == "/color") {
      tags.push_back({at, close + 1, false, ""});
    } else if (inner.rfind("color=", 0) == 0) {
      // The value starts after the 7 characters of "<color=": for "<color=red>" at 0, close is 10
      // and the length is 10 - 0 - 7 = 3.
      std::string colour = ColourOf(std::string_view(text).substr(at + 7, close - at - 7));
      if (!colour.empty()) tags.push_back({at, close + 1, true, colour});
    }
  }
  std::vector<std::size_t> open;
  for (std::size_t i = 0; i < tags.size(); ++i) {
    if (tags[i].open) {
      open.push_back(i);
    } else if (!open.empty()) {
      tags[open.back()].matched = tags[i].matched = true;
      open.pop_back();
    }
  }

  std::vector<Run> runs;
  // The bottom entry is the text's own colour. Only matched closing tags pop, each after its
  // opening tag has pushed, so back() always exists.
  std::vector<std::string> colours{color};
  auto add = [&](std::size_t from, std::size_t to) {
    if (from >= to) return;
    std::string_view piece = std::string_view(text).substr(from, to - from);
    // A piece in the same colour as the last run joins it, so red nested in red yields one run.
    if (!runs.empty() && runs.back().color == colours.back())
      runs.back().text += piece;
    else
      runs.push_back({std::string(piece), colours.back()});
  };
  std::size_t at = 0;
  for (const Tag& tag : tags) {
    if (!tag.matched) continue;  // unbalanced tags stay text
    add(at, tag.begin);
    if (tag.open)
      colours.push_back(tag.colour);
    else
      colours.pop_back();
    at = tag.end;
  }
  add(at, text.size());
  return runs;
}

}  // namespace sp
