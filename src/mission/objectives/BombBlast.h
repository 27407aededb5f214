#pragma once
// The bomb going off where its object was made: the bang, a fireball that swells and fades, and
// then the object goes away. It hurts nobody by itself; the objective decides who was too close.
#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/media/AudioClip.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"

namespace sp {

class BombBlast : public Component {
  SP_COMPONENT(BombBlast)
 public:
  AudioClip bang;
  Handle<MeshRenderer> fireball;
  Handle<Light> glow;    // fades with the fireball
  float radius = 6;      // how large the fireball grows, metres
  float seconds = 1.2f;  // from the bang to gone

  void Start() override;
  void Update() override;

 private:
  double startedAt_ = 0;
  float glowStart_ = 0;
};

}  // namespace sp
