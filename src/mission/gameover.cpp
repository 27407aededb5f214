/*
 * Passes a "Player" tagged collider's entry on to GameManager's GameOver, and does nothing while
 * no GameManager is set.
 */
#include "mission/gameover.h"

#include "mission/GameManager.h"
#include "platform/physics/Collider.h"
#include "platform/reflect/ClassBuilder.h"

namespace sp {

void gameover::OnTriggerEnter(Collider& other) {
  if (other.Object().Tag() != "Player") return;
  if (GameManager::instance) GameManager::instance->GameOver();
}

SP_DESCRIBE(gameover, ) {}

}  // namespace sp
