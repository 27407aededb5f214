#include "platform/media/Animator.h"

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

}  // namespace sp
