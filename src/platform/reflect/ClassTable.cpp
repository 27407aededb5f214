/*
 * Keeps one process-wide table of class descriptions, read by name or in the order of
 * registration. It stores pointers, not copies, so a registered ClassInfo must stay alive and in
 * place.
 */
#include <map>

#include "platform/core/DuplicateName.h"
#include "platform/reflect/ClassInfo.h"
#include "platform/reflect/ClassTable.h"

namespace sp {
namespace {

struct Registry {
  std::vector<const ClassInfo*> all;
  std::map<std::string, const ClassInfo*, std::less<>> byName;
};

Registry& TheRegistry() {
  // Built on first use, so Register works from static initialisers in whatever order they run.
  static Registry registry;
  return registry;
}

}  // namespace

void ClassTable::Register(const ClassInfo& info) {
  Registry& registry = TheRegistry();
  // emplace keeps an existing entry, so registering the same object twice changes nothing and does
  // not list it twice in all.
  auto [it, inserted] = registry.byName.emplace(info.name, &info);
  if (inserted) {
    registry.all.push_back(&info);
  } else if (it->second != &info) {
    // Two classes with one name would make scene bindings and scripts ambiguous.
    DuplicateName::Refuse("component class", info.name);
  }
}

const ClassInfo* ClassTable::Find(const std::string& name) {
  const Registry& registry = TheRegistry();
  auto it = registry.byName.find(name);
  return it == registry.byName.end() ? nullptr : it->second;
}

const std::vector<const ClassInfo*>& ClassTable::All() {
  return TheRegistry().all;
}

void ClassTable::ResetStatics() {
  for (const ClassInfo* info : TheRegistry().all)
    for (const auto& reset : info->staticResets) reset();
}

}  // namespace sp
