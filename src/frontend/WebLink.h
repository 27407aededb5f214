#pragma once
// A web link a button opens for the player: the phone's browser gets the address and the toast
// says so ("Opening strikepoint.example/rate..."), or says why nothing opens (no link set, no
// browser, an address the phone refuses), so a press never passes without a word.
#include <string>

namespace sp {

class Runtime;

struct WebLink {
  static void Open(Runtime& runtime, const std::string& link);
};

}  // namespace sp
