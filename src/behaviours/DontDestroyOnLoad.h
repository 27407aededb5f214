#pragma once
#include "platform/core/Component.h"

namespace sp {

// The keep-alive guard: the first object that carries it is kept across scene loads for the
// whole run, and every later object carrying it, whichever it is, is destroyed as it is created.
class DontDestroyOnLoad : public Component {
  SP_COMPONENT(DontDestroyOnLoad)
 public:
  static inline bool created = false;  // an object has been kept

  void Awake() override;
};

}  // namespace sp
