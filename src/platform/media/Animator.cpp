#include "platform/media/Animator.h"

#include "platform/core/SceneObject.h"
#include "platform/media/Animation.h"
#include "platform/reflect/ClassBuilder.h"

namespace sp {

// The parameters are set by code (two arguments), so the class has nothing to bind.
SP_DESCRIBE(Animator, c) {
  (void)c;
}

bool Animator::GetBool(const std::string& name) const {
  auto it = parameters_.find(name);
  return it != parameters_.end() && it->second;
}

void Animator::LateUpdate() {
  for (const BoolState& state : states) {
    const bool value = GetBool(state.parameter);
    bool& played = played_[state.parameter];
    if (value == played) continue;
    played = value;
    if (Animation* player = Object().GetComponent<Animation>())
      player->Play(value ? state.whenTrue : state.whenFalse);
  }
}

}  // namespace sp
