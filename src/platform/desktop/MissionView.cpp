#include "platform/desktop/MissionView.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Runtime.h"
#include "platform/desktop/Painter.h"
#include "platform/desktop/Viewport.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Meshes.h"
#include "platform/ui/Image.h"

namespace sp {
namespace {

constexpr Rgba kOutside{30, 38, 32, 255};
constexpr Rgba kFloor{62, 76, 58, 255};
constexpr Rgba kGrid{74, 90, 70, 255};
constexpr Rgba kSolid{120, 118, 110, 255};
constexpr Rgba kSolidEdge{160, 158, 150, 255};
constexpr Rgba kTrigger{240, 220, 90, 110};
constexpr Rgba kPlayer{80, 200, 255, 255};
constexpr Rgba kEnemy{230, 70, 60, 255};
constexpr Rgba kFallen{90, 60, 60, 255};
constexpr Rgba kBody{255, 230, 80, 255};

// A box whose top lies on the floor plane (or below it) is ground to walk on.
constexpr float kFloorTop = 0.05f;

bool Shown(const Component& c) {
  return c.IsAlive() && c.IsActiveAndEnabled();
}

bool HasSolidCollider(const SceneObject& o) {
  for (Collider* c : o.GetComponents<Collider>())
    if (Shown(*c) && !c->isTrigger) return true;
  return false;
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
  const std::vector<Component*>& all = runtime.AllComponents();

  // Follow the player when there is one.
  centre_ = {};
  for (Component* c : all)
    if (Shown(*c) && dynamic_cast<CharacterController*>(c) && c->Object().Tag() == "Player") {
      centre_ = c->Object().Position();
      break;
    }

  const UiRect screen{static_cast<float>(viewport_.Left()), static_cast<float>(viewport_.Top()),
                      static_cast<float>(viewport_.Width()),
                      static_cast<float>(viewport_.Height())};
  painter_.FillRect(screen, kOutside);

  auto boxRect = [&](const BoxCollider& box) {
    Vec3 size = box.size.Scaled(box.Object().LossyScale());
    size = {std::fabs(size.x), std::fabs(size.y), std::fabs(size.z)};
    Vec3 at = box.WorldCenter();
    return std::pair{
        UiRect{WindowX(at.x - size.x / 2), WindowY(at.z + size.z / 2), size.x * s, size.z * s},
        at.y + size.y / 2};
  };

  // Floors, then a grid line every 5 m over them.
  for (Component* c : all)
    if (auto* box = dynamic_cast<BoxCollider*>(c); box && Shown(*box) && !box->isTrigger)
      if (auto [r, top] = boxRect(*box); top <= kFloorTop) painter_.FillRect(r, kFloor);
  const float halfW = UiRect::kReferenceWidth / 2 / kPixelsPerMetre;
  const float halfH = UiRect::kReferenceHeight / 2 / kPixelsPerMetre;
  for (float x = std::floor((centre_.x - halfW) / 5) * 5; x <= centre_.x + halfW; x += 5)
    painter_.FillRect({WindowX(x), screen.y, 1, screen.height}, kGrid.WithAlpha(0.5f));
  for (float z = std::floor((centre_.z - halfH) / 5) * 5; z <= centre_.z + halfH; z += 5)
    painter_.FillRect({screen.x, WindowY(z), screen.width, 1}, kGrid.WithAlpha(0.5f));

  // What the level declares it looks like: each mesh's footprint in its colour, the floors first
  // (characters are drawn as bodies below).
  auto meshRect = [&](const MeshRenderer& mesh) {
    Vec3 size = mesh.size.Scaled(mesh.Object().LossyScale());
    size = {std::fabs(size.x), std::fabs(size.y), std::fabs(size.z)};
    Vec3 at = mesh.Object().TransformPoint(mesh.center);
    return std::pair{
        UiRect{WindowX(at.x - size.x / 2), WindowY(at.z + size.z / 2), size.x * s, size.z * s},
        at.y + size.y / 2};
  };
  for (bool floors : {true, false})
    for (Component* c : all)
      if (auto* mesh = dynamic_cast<MeshRenderer*>(c);
          mesh && Shown(*mesh) && mesh->mesh != meshes::Soldier)
        if (auto [r, top] = meshRect(*mesh); (top <= kFloorTop) == floors)
          painter_.FillRect(r, Rgba::Parse(mesh->color).value_or(kSolid));

  // Walls, blocks and trigger volumes.
  for (Component* c : all) {
    if (!Shown(*c)) continue;
    if (auto* box = dynamic_cast<BoxCollider*>(c)) {
      auto [r, top] = boxRect(*box);
      if (box->isTrigger) {
        painter_.Outline(r, kTrigger, std::max(1.0f, viewport_.Scale() * 2));
      } else if (top > kFloorTop) {
        painter_.FillRect(r, kSolid);
        painter_.Outline(r, kSolidEdge, std::max(1.0f, viewport_.Scale()));
      }
    } else if (auto* sphere = dynamic_cast<SphereCollider*>(c);
               sphere && sphere->Object().Tag() == "Untagged" &&
               !sphere->Object().GetComponent<Rigidbody>()) {
      Vec3 scale = sphere->Object().LossyScale();
      float radius =
          sphere->radius * std::max({std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)});
      Vec3 at = sphere->WorldCenter();
      painter_.FillCircle(WindowX(at.x), WindowY(at.z), radius * s,
                          sphere->isTrigger ? kTrigger : kSolid);
    }
  }

  // Bodies and characters over the level.
  auto actor = [&](const SceneObject& o, Rgba colour, float radius) {
    Vec3 at = o.Position();
    Vec3 facing = o.Forward();
    float cx = WindowX(at.x), cy = WindowY(at.z),
          r = std::max(6.0f * viewport_.Scale(), radius * s);
    painter_.FillCircle(cx, cy, r, colour);
    painter_.Line(cx, cy, cx + facing.x * r * 2, cy - facing.z * r * 2, std::max(2.0f, r / 3),
                  colour);
  };
  for (Component* c : all) {
    if (!c->IsAlive() || !c->Object().ActiveInHierarchy()) continue;
    const SceneObject& o = c->Object();
    if (auto* body = dynamic_cast<Rigidbody*>(c); body && !o.GetComponent<CharacterController>()) {
      Vec3 at = o.Position();
      painter_.FillCircle(WindowX(at.x), WindowY(at.z), std::max(3.0f, 0.25f * s), kBody);
    } else if (auto* sphere = dynamic_cast<SphereCollider*>(c);
               sphere && Shown(*sphere) && !sphere->isTrigger && o.Tag() != "Untagged") {
      actor(o, o.Tag() == "Player" ? kPlayer : kEnemy, sphere->radius);
    } else if (auto* cc = dynamic_cast<CharacterController*>(c); cc && !HasSolidCollider(o)) {
      actor(o, o.Tag() == "Player" ? kPlayer : kFallen, cc->radius);
    }
  }
  // The game's own map markers: images that have no place on the screen.
  for (Component* c : all)
    if (auto* image = dynamic_cast<Image*>(c); image && Shown(*image) && !image->Object().rect) {
      Vec3 at = image->Object().Position();
      Rgba colour = Rgba::Parse(image->color).value_or(kEnemy);
      painter_.FillCircle(WindowX(at.x), WindowY(at.z), std::max(2.5f, 0.2f * s), colour);
    }
}

}  // namespace sp
