/*
 * Keeps the scenario commands in one map from first word to handler, which registrations fill and
 * lookups read.
 */
#include "app/ScenarioVerbs.h"

#include <cstdio>
#include <cstdlib>
#include <map>

namespace sp {
namespace {

// Built on first call, so registrations running during static initialisation of other source files
// find it ready.
std::map<std::string, ScenarioVerbs::Handler>& Table() {
  static std::map<std::string, ScenarioVerbs::Handler> table;
  return table;
}

}  // namespace

bool ScenarioVerbs::Add(const std::string& name, Handler handler) {
  if (!Table().emplace(name, std::move(handler)).second) {
    std::fprintf(stderr, "the scenario command %s is registered twice\n", name.c_str());
    std::abort();
  }
  return true;
}

const ScenarioVerbs::Handler* ScenarioVerbs::Find(const std::string& name) {
  auto it = Table().find(name);
  return it == Table().end() ? nullptr : &it->second;
}

}  // namespace sp
