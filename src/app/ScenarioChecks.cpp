/*
 * Holds the process-wide map from check name to handler: Add fills it and ends the process on a
 * duplicate name, while Find gives a pointer into it, or null for an unknown name.
 */
#include "app/ScenarioChecks.h"

#include <cstdio>
#include <cstdlib>
#include <map>

namespace sp {
namespace {

// Built on first use, so static initialisers in other files can register in whatever order they
// run.
std::map<std::string, ScenarioChecks::Handler>& Table() {
  static std::map<std::string, ScenarioChecks::Handler> table;
  return table;
}

}  // namespace

bool ScenarioChecks::Add(const std::string& name, Handler handler) {
  if (!Table().emplace(name, std::move(handler)).second) {
    std::fprintf(stderr, "the scenario check %s is registered twice\n", name.c_str());
    std::abort();
  }
  return true;
}

const ScenarioChecks::Handler* ScenarioChecks::Find(const std::string& name) {
  auto it = Table().find(name);
  return it == Table().end() ? nullptr : &it->second;
}

}  // namespace sp
