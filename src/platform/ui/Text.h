#pragma once
// A UI text. The text may carry rich-text colour tags such as "<color=yellow>Coin</color>";
// tags are read case-insensitively, because toasts upper-case the whole text.
#include <string>
#include <vector>

#include "platform/core/Component.h"

namespace sp {

class Text : public Component {
  SP_COMPONENT(Text)
 public:
  std::string text;
  int fontSize = 28;
  std::string color = "white";  // the colour outside any tag

  // One run of the text with the colour that applies to it (tags removed).
  struct Run {
    std::string text;
    std::string color;
  };
  // Splits the text at its colour tags (case-insensitive); unknown or unbalanced tags stay text.
  std::vector<Run> Runs() const;
};

}  // namespace sp
