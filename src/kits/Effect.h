#pragma once
// A short-lived thing of the fight that the player sees: a tracer, a flash, a spark, a puff of
// smoke, a bit of debris, a mark on a wall. It lives for `lifetime` seconds of game time, flies
// with its velocity (pulled down by `gravity`, stopping on the ground), spins, grows or shrinks
// towards `endScale`, fades from its start over the last `fadeSeconds`, and is then destroyed.
#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Vec3.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"

namespace sp {

class Effect : public Component {
  SP_COMPONENT(Effect)
 public:
  float lifetime = 0.1f;
  float fadeSeconds = 0.1f;
  Vec3 velocity;
  float gravity = 0;
  Vec3 spin;           // degrees per second about each axis
  float endScale = 1;  // the size at the end of its life, times the size at its start
  Handle<MeshRenderer> look;
  Handle<Light> glow;  // fades with it

  void Start() override;
  void Update() override;

 private:
  double bornAt_ = 0;
  Vec3 startScale_{1, 1, 1};
  float startOpacity_ = 1;
  float startIntensity_ = 1;
};

}  // namespace sp
