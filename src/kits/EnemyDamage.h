#pragma once
// The player kit's own enemy: a guard who stands at his post and can be shot or blown up. When
// his hit points run out he is taken off the tally and the minimap, and his kill pays 100 to
// 199 coins; the kill is not counted in the mission statistics.
#include "kits/Hurtable.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/SceneObject.h"

namespace sp {

class EnemyDamage : public Component, public Hurtable {
  SP_COMPONENT(EnemyDamage)
 public:
  float hitPoints = 100;
  bool dead = false;
  Handle<SceneObject> minimapIcon;

  void TakeHit(const Hit& hit) override;
  void Update() override;

  bool Alive() const { return !dead && hitPoints > 0; }
};

}  // namespace sp
