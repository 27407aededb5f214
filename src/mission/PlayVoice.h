#pragma once
// Plays up to seven voice lines one after another, each after its own delay counted from the
// line before (the first from the start), by switching its voice object on. The chain ends at
// the first empty slot; the voice objects stay on.
#include <array>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/SceneObject.h"

namespace sp {

class PlayVoice : public Component {
  SP_COMPONENT(PlayVoice)
 public:
  Handle<SceneObject> Sound1;
  float waitForSound1 = 0;
  Handle<SceneObject> Sound2;
  float waitForSound2 = 0;
  Handle<SceneObject> Sound3;
  float waitForSound3 = 0;
  Handle<SceneObject> Sound4;
  float waitForSound4 = 0;
  Handle<SceneObject> Sound5;
  float waitForSound5 = 0;
  Handle<SceneObject> Sound6;
  float waitForSound6 = 0;
  Handle<SceneObject> Sound7;
  float waitForSound7 = 0;

  static constexpr int kLines = 7;

  void Start() override;

 private:
  // Line n (1 to 7): waits its delay, read now, switches its voice on and starts line n + 1.
  Routine Line(int n);
  Handle<SceneObject>& Sound(int n);
  float Wait(int n) const;
};

}  // namespace sp
