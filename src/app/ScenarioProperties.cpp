/*
 * Keeps one process-wide table of handlers by property name, which Add fills and Find reads.
 */
#include "app/ScenarioProperties.h"

#include <cstdio>
#include <cstdlib>
#include <map>

namespace sp {
namespace {

// Built on the first call, so an Add run from another file's static initialiser finds it ready.
std::map<std::string, ScenarioProperties::Handler>& Table() {
  static std::map<std::string, ScenarioProperties::Handler> table;
  return table;
}

}  // namespace

bool ScenarioProperties::Add(const std::string& name, Handler handler) {
  if (!Table().emplace(name, std::move(handler)).second) {
    std::fprintf(stderr, "the scenario property %s is registered twice\n", name.c_str());
    std::abort();
  }
  return true;
}

const ScenarioProperties::Handler* ScenarioProperties::Find(const std::string& name) {
  auto it = Table().find(name);
  return it == Table().end() ? nullptr : &it->second;
}

}  // namespace sp
