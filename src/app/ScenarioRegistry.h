#pragma once
// A table of scenario handlers by name, filled at program start by the SP_SCENARIO_* macros of
// the files that define them. `Kind` is the class that uses the table: it names its entries in
// `Kind::kWhat` ("command", "check", "property") for the message of a name registered twice.
#include <map>
#include <string>
#include <utility>

#include "platform/core/DuplicateName.h"

namespace sp {

template <class Kind, class HandlerType>
class ScenarioRegistry {
 public:
  using Handler = HandlerType;

  // Registers a handler; a name registered twice stops the program with a message.
  static bool Add(const std::string& name, Handler handler) {
    if (!Table().emplace(name, std::move(handler)).second)
      DuplicateName::Refuse(std::string("scenario ") + Kind::kWhat, name);
    return true;
  }

  // The handler registered under `name`, or nullptr.
  static const Handler* Find(const std::string& name) {
    auto it = Table().find(name);
    return it == Table().end() ? nullptr : &it->second;
  }

 private:
  // Made on first use, so registrations from any file's static initialisers find it.
  static std::map<std::string, Handler>& Table() {
    static std::map<std::string, Handler> table;
    return table;
  }
};

}  // namespace sp
