#pragma once
// A short on-screen text that goes away 0.8 s after it starts.
#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/SceneObject.h"

namespace sp {

class textoffscript : public Component {
  SP_COMPONENT(textoffscript)
 public:
  Handle<SceneObject> txt;
  static inline Handle<textoffscript> instance;  // the one created last

  static constexpr double kShownSeconds = 0.8;

  void Awake() override;
  void Start() override;

 private:
  Routine TakeAway();
};

}  // namespace sp
