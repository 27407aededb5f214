#include "platform/desktop/MissionView.h"

#include <algorithm>
#include <cmath>

#include "platform/BoxCollider.h"
#include "platform/CharacterController.h"
#include "platform/Rigidbody.h"
#include "platform/Runtime.h"
#include "platform/SphereCollider.h"
#include "platform/desktop/Painter.h"
#include "platform/desktop/Viewport.h"

namespace sp {
namespace {

constexpr Rgba kGround{46, 58, 44, 255};
constexpr Rgba kGrid{58, 72, 56, 255};
constexpr Rgba kSolid{120, 118, 110, 255};
constexpr Rgba kSolidEdge{160, 158, 150, 255};
constexpr Rgba kTrigger{240, 220, 90, 110};
constexpr Rgba kPlayer{80, 200, 255, 255};
constexpr Rgba kEnemy{230, 70, 60, 255};
constexpr Rgba kBody{255, 230, 80, 255};

bool Shown(const Component& c) {
  return c.IsAlive() && c.IsActiveAndEnabled();
}

}  // namespace

float MissionView::WindowX(float x) const {
  return viewport_.WindowX(UiRect::kReferenceWidth / 2 + (x - centre_.x) * kPixelsPerMetre);
}

float MissionView::WindowY(float z) const {
  return viewport_.WindowY(UiRect::kReferenceHeight / 2 - (z - centre_.z) * kPixelsPerMetre);
}

void MissionView::Draw(const Runtime& runtime) {
  const float s = viewport_.Scale() * kPixelsPerMetre;  // window pixels per metre

  // Follow the player when there is one.
  centre_ = {};
  for (Component* c : runtime.AllComponents())
    if (auto* cc = dynamic_cast<CharacterController*>(c);
        cc && Shown(*cc) && cc->Object().Tag() == "Player") {
      centre_ = cc->Object().Position();
      break;
    }

  painter_.FillRect({static_cast<float>(viewport_.Left()), static_cast<float>(viewport_.Top()),
                     static_cast<float>(viewport_.Width()), static_cast<float>(viewport_.Height())},
                    kGround);
  // A grid line every 5 m.
  const float halfW = UiRect::kReferenceWidth / 2 / kPixelsPerMetre;
  const float halfH = UiRect::kReferenceHeight / 2 / kPixelsPerMetre;
  for (float x = std::floor((centre_.x - halfW) / 5) * 5; x <= centre_.x + halfW; x += 5)
    painter_.FillRect({WindowX(x), static_cast<float>(viewport_.Top()), 1,
                       static_cast<float>(viewport_.Height())},
                      kGrid);
  for (float z = std::floor((centre_.z - halfH) / 5) * 5; z <= centre_.z + halfH; z += 5)
    painter_.FillRect({static_cast<float>(viewport_.Left()), WindowY(z),
                       static_cast<float>(viewport_.Width()), 1},
                      kGrid);

  // Level geometry first, then the bodies and characters over it.
  for (Component* c : runtime.AllComponents()) {
    if (!Shown(*c)) continue;
    if (auto* box = dynamic_cast<BoxCollider*>(c)) {
      Vec3 size = box->size.Scaled(box->Object().LossyScale());
      Vec3 at = box->WorldCenter();
      UiRect r{WindowX(at.x - std::fabs(size.x) / 2), WindowY(at.z + std::fabs(size.z) / 2),
               std::fabs(size.x) * s, std::fabs(size.z) * s};
      if (box->isTrigger) {
        painter_.Outline(r, kTrigger, std::max(1.0f, viewport_.Scale() * 2));
      } else {
        painter_.FillRect(r, kSolid);
        painter_.Outline(r, kSolidEdge, std::max(1.0f, viewport_.Scale()));
      }
    } else if (auto* sphere = dynamic_cast<SphereCollider*>(c);
               sphere && !sphere->Object().GetComponent<CharacterController>() &&
               !sphere->Object().GetComponent<Rigidbody>()) {
      Vec3 scale = sphere->Object().LossyScale();
      float radius =
          sphere->radius * std::max({std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)});
      Vec3 at = sphere->WorldCenter();
      painter_.FillCircle(WindowX(at.x), WindowY(at.z), radius * s,
                          sphere->isTrigger ? kTrigger : kSolid);
    }
  }
  for (Component* c : runtime.AllComponents()) {
    if (!Shown(*c)) continue;
    if (auto* body = dynamic_cast<Rigidbody*>(c);
        body && !body->Object().GetComponent<CharacterController>()) {
      Vec3 at = body->Object().Position();
      painter_.FillCircle(WindowX(at.x), WindowY(at.z), std::max(3.0f, 0.25f * s), kBody);
    } else if (auto* cc = dynamic_cast<CharacterController*>(c)) {
      const SceneObject& o = cc->Object();
      const bool player = o.Tag() == "Player";
      Vec3 at = o.Position();
      Vec3 facing = o.Forward();
      float cx = WindowX(at.x), cy = WindowY(at.z), r = std::max(5.0f, cc->radius * s);
      painter_.FillCircle(cx, cy, r, player ? kPlayer : kEnemy);
      painter_.Line(cx, cy, cx + facing.x * r * 2, cy - facing.z * r * 2, std::max(2.0f, r / 3),
                    player ? kPlayer : kEnemy);
    }
  }
}

}  // namespace sp
