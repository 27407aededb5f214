#pragma once
// A timed on-screen text: takes the text and the panel that frames it away `timew8` seconds after
// its first frame. Every frame it is active it books another take-away, so a text shown again
// while it still runs is gone by the next frame once the first delay has passed. Placed inside
// its panel, it stops with it.
#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/SceneObject.h"

namespace sp {

class textscript : public Component {
  SP_COMPONENT(textscript)
 public:
  Handle<SceneObject> txtimage;
  float timew8 = 0;  // seconds of game time
  Handle<SceneObject> parent;

  void Update() override;

 private:
  Routine TakeAway();
};

}  // namespace sp
