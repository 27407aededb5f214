#pragma once
// One hurt dealt to something that can be hurt: how much, where it came from when the attacker
// says (a soldier's eye, a grenade's burst), and who dealt it when there is someone to name.
#include <optional>

#include "platform/core/SceneObject.h"
#include "platform/core/Vec3.h"

namespace sp {

struct Hit {
  explicit Hit(float amount, std::optional<Vec3> from = std::nullopt,
               const SceneObject* by = nullptr)
      : amount(amount), from(from), by(by) {}

  float amount;
  std::optional<Vec3> from;
  const SceneObject* by;
};

}  // namespace sp
