#pragma once
// The briefing of the level chosen on the level-select screen, read before the mission starts:
// the mission type's icon and short line, the goal that wins it and the level's own briefing.
// Starting the mission from the screen then tells the mission that its briefing was read.
#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace sp {

class LevelBriefingCard : public Component {
  SP_COMPONENT(LevelBriefingCard)
 public:
  static constexpr const char* kIconFamily = "mission type";

  Handle<SceneObject> card;  // shown once a level is chosen
  Handle<Image> icon;
  Handle<Text> typeLine;
  Handle<Text> goal;
  Handle<Text> briefing;
  int level = 0;  // the level shown; 0 before one is chosen

  // A level tile: shows that level's card.
  void ShowLevel(int levelNum);
  // The Play button: the mission of the level shown starts with its briefing read.
  void Briefed();
};

}  // namespace sp
