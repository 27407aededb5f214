#pragma once
// Every scene and template of the game, each registered from its own builder file:
//   SP_SCENE("MainMenu", BuildMainMenu)
//   SP_TEMPLATE("Grenade", BuildGrenade)
// The application hands them all to a runtime with RegisterAll. Content checks ask it whether a
// scene they name exists.
#include <string>
#include <vector>

#include "platform/core/LineName.h"
#include "platform/core/Runtime.h"

namespace sp {

class SceneCatalogue {
 public:
  // A name added twice stops the program with a message (DuplicateName).
  static bool AddScene(const std::string& name, Runtime::SceneBuilder builder);
  static bool AddTemplate(const std::string& name, Runtime::TemplateBuilder builder);
  // Whether a scene of that name was added (content checks scene names they refer to).
  static bool HasScene(const std::string& name);
  // The names of every scene added, in name order (the scenario monkey visits them all).
  static std::vector<std::string> SceneNames();
  // Registers every scene and template with the runtime.
  static void RegisterAll(Runtime& runtime);
};

}  // namespace sp

#define SP_SCENE(name, builder)                              \
  [[maybe_unused]] static const bool SP_LINE_NAME(spScene) = \
      ::sp::SceneCatalogue::AddScene(name, builder);
#define SP_TEMPLATE(name, builder)                              \
  [[maybe_unused]] static const bool SP_LINE_NAME(spTemplate) = \
      ::sp::SceneCatalogue::AddTemplate(name, builder);
