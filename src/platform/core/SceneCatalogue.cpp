/*
 * Keeps scene and template builders by name in two separate maps, which static initialisers fill
 * before RegisterAll hands them to a runtime, scenes first and then templates.
 */
#include "platform/core/SceneCatalogue.h"

#include <map>
#include <utility>

#include "platform/core/DuplicateName.h"

namespace sp {
namespace {

// Built on first use, so a static initialiser in any source file can add to it, whatever order the
// files are initialised in.
std::map<std::string, Runtime::SceneBuilder>& Scenes() {
  static std::map<std::string, Runtime::SceneBuilder> scenes;
  return scenes;
}

std::map<std::string, Runtime::TemplateBuilder>& Templates() {
  static std::map<std::string, Runtime::TemplateBuilder> templates;
  return templates;
}

}  // namespace

bool SceneCatalogue::AddScene(const std::string& name, Runtime::SceneBuilder builder) {
  // emplace leaves an entry that is already there untouched and reports false, which is how a
  // duplicate is noticed.
  if (!Scenes().emplace(name, std::move(builder)).second) DuplicateName::Refuse("scene", name);
  return true;
}

bool SceneCatalogue::AddTemplate(const std::string& name, Runtime::TemplateBuilder builder) {
  if (!Templates().emplace(name, std::move(builder)).second)
    DuplicateName::Refuse("template", name);
  return true;
}

bool SceneCatalogue::HasScene(const std::string& name) {
  return Scenes().count(name) != 0;
}

std::vector<std::string> SceneCatalogue::SceneNames() {
  std::vector<std::string> names;
  for (const auto& [name, builder] : Scenes()) names.push_back(name);
  return names;
}

void SceneCatalogue::RegisterAll(Runtime& runtime) {
  for (const auto& [name, builder] : Scenes()) runtime.RegisterScene(name, builder);
  for (const auto& [name, builder] : Templates()) runtime.RegisterTemplate(name, builder);
}

}  // namespace sp
