#pragma once
// Shows on an enemy's model what the enemy does: a soldier stands at his post or walks his
// route, runs in the fight, aims and fires, or kneels behind cover; a guard stands at his post;
// each hurt makes the model flinch, and the death plays the fall, after which the body lies where
// it fell.
#include "kits/EnemyDamage.h"
#include "kits/SoldierAI.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/render/MeshRenderer.h"

namespace sp {

class EnemyAnimator : public Component {
  SP_COMPONENT(EnemyAnimator)
 public:
  Handle<MeshRenderer> model;
  float flinchSeconds = 0.3f;

  void Start() override;
  void LateUpdate() override;

 private:
  float Health() const;
  bool Dead() const;

  Handle<SoldierAI> soldier_;
  Handle<EnemyDamage> guard_;
  float lastHealth_ = 0;
  double flinchUntil_ = -1;
};

}  // namespace sp
