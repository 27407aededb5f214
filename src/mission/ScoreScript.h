#pragma once
// The HUD's coin balance, kept in step with the store every frame, and the coin award of each
// kill with one of the award visuals switched on.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Text.h"
#include "profile/KeyCatalogue.h"
#include "profile/WatchedKey.h"

namespace sp {

class ScoreScript : public Component {
  SP_COMPONENT(ScoreScript)
 public:
  std::vector<Handle<SceneObject>> scoreobjects;
  int curentindex = 0;
  int score = 0;
  int currentscore = 0;
  Handle<Text> textScore;
  static inline Handle<ScoreScript> instance;

  void Start() override;
  void Update() override;

  // A kill of the NPC kit: switch on a random award visual and add the coins.
  void NewRandomObject();
  // Adds 100 to 199 coins to the balance.
  void Coinsadd();

 private:
  void ShowScore();

  WatchedKey<int> storedScore_{keys::score};
};

}  // namespace sp
