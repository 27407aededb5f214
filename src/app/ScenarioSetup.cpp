/*
 * Keeps the setup hooks in a function-local static, so that registrations made during static
 * initialization find the list already constructed.
 */
#include "app/ScenarioSetup.h"

#include <vector>

namespace sp {
namespace {

std::vector<ScenarioSetup::Handler>& Hooks() {
  static std::vector<ScenarioSetup::Handler> hooks;
  return hooks;
}

}  // namespace

bool ScenarioSetup::Add(Handler handler) {
  Hooks().push_back(std::move(handler));
  return true;
}

void ScenarioSetup::RunAll(ScenarioGame& game) {
  for (const Handler& hook : Hooks()) hook(game);
}

}  // namespace sp
