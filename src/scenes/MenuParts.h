#pragma once
// The pieces the main menu's panels are built of, and the places they share on its 1280 x 720
// reference screen.
#include <array>
#include <string>
#include <vector>

#include "platform/core/Handle.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Camera.h"
#include "platform/ui/UiRect.h"
#include "scenes/UiBuilder.h"

namespace sp {

class MenuParts {
 public:
  static constexpr UiRect kScreen{0, 0, 1280, 720};
  static constexpr UiRect kBelowTopBar{0, 64, 1280, 656};
  static constexpr UiRect kPanelBack{20, 80, 120, 50};
  // The uniforms of the three teams.
  static constexpr std::array<const char*, 3> kTeamColours{"#5b6640", "#4a5a72", "#7a6a4c"};

  // A small coloured plate with a word on it.
  static SceneObject& Badge(UiBuilder& ui, const std::string& name, SceneObject& parent,
                            UiRect rect, const std::string& word, const std::string& color,
                            bool shown = true);
  // A row of dots under a carousel, one per position, the one of the shown position lit.
  static void CarouselDots(UiBuilder& ui, SceneObject& panel,
                           std::vector<Handle<SceneObject>*> positions, float y);
  // A 3D model in a place of the UI, drawn through the menu's preview camera, turned a little so
  // its shape shows (a display rotator turns it further).
  static SceneObject& Model(UiBuilder& ui, const std::string& name, SceneObject& parent,
                            UiRect rect, const char* mesh, Camera& camera, bool shown = true,
                            const std::string& colour = "white", float turn = -30);
};

}  // namespace sp
