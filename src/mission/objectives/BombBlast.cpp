#include "mission/objectives/BombBlast.h"

#include <algorithm>
#include <cstdio>

#include "platform/core/Runtime.h"
#include "platform/reflect/ClassBuilder.h"

namespace sp {

void BombBlast::Start() {
  startedAt_ = GetRuntime().Time().time;
  if (glow) glowStart_ = glow->intensity;
  if (bang) GetRuntime().Audio().PlayOneShot(bang);
}

void BombBlast::Update() {
  const float age = static_cast<float>(GetRuntime().Time().time - startedAt_);
  const float share = seconds > 0 ? std::clamp(age / seconds, 0.0f, 1.0f) : 1.0f;
  if (fireball) {
    const float size = radius * 2 * (0.3f + 0.7f * share);
    fireball->size = {size, size, size};
    // Fades out through the colour's alpha.
    char colour[16];
    std::snprintf(colour, sizeof colour, "#ffa040%02x", static_cast<int>(255 * (1 - share)));
    fireball->color = colour;
  }
  if (glow) glow->intensity = glowStart_ * (1 - share);
  if (share >= 1) GetRuntime().Destroy(Object());
}

SP_DESCRIBE(BombBlast, c) {
  c.Field("bang", &BombBlast::bang);
  c.Field("fireball", &BombBlast::fireball);
  c.Field("glow", &BombBlast::glow);
  c.Field("radius", &BombBlast::radius);
  c.Field("seconds", &BombBlast::seconds);
}

}  // namespace sp
