#include "platform/paint/MissionView.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Runtime.h"
#include "platform/paint/Painter.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/MapView.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Image.h"

namespace sp {
namespace {

constexpr Rgba kOutside{30, 38, 32, 200};
constexpr Rgba kGrid{120, 140, 110, 60};
constexpr Rgba kSolid{120, 118, 110, 255};
constexpr Rgba kTrigger{240, 220, 90, 110};
constexpr Rgba kPlayer{80, 200, 255, 255};
constexpr Rgba kFallen{90, 60, 60, 255};
constexpr Rgba kBody{255, 230, 80, 255};
constexpr Rgba kFrame{255, 255, 255, 110};

// A footprint whose top lies on the floor plane (or below it) is ground to walk on.
constexpr float kFloorTop = 0.05f;
constexpr float kDegrees = 57.2957795f;

bool Shown(const Component& c) {
  return c.IsAlive() && c.IsActiveAndEnabled();
}

float YawOf(const SceneObject& o) {
  const Vec3 f = o.Forward();
  return std::atan2(f.x, f.z) * kDegrees;
}

Vec3 Absolute(const Vec3& v) {
  return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)};
}

}  // namespace

glm::vec2 MissionView::ToMap(float x, float z) const {
  const float dx = x - centre_.x, dz = z - centre_.z;
  const float across = dx * cos_ - dz * sin_;
  const float ahead = dx * sin_ + dz * cos_;
  return {middle_.x + across * pixelsPerMetre_, middle_.y - ahead * pixelsPerMetre_};
}

void MissionView::FillFootprint(const Vec3& centre, const Vec3& size, float yawDegrees,
                                const Rgba& colour) {
  const float c = std::cos(yawDegrees / kDegrees), s = std::sin(yawDegrees / kDegrees);
  glm::vec2 corner[4];
  const float hx = size.x / 2, hz = size.z / 2;
  const float xs[4] = {-hx, hx, hx, -hx}, zs[4] = {-hz, -hz, hz, hz};
  for (int i = 0; i < 4; ++i)
    corner[i] = ToMap(centre.x + xs[i] * c + zs[i] * s, centre.z - xs[i] * s + zs[i] * c);
  painter_.Triangle(corner[0].x, corner[0].y, corner[1].x, corner[1].y, corner[2].x, corner[2].y,
                    colour);
  painter_.Triangle(corner[0].x, corner[0].y, corner[2].x, corner[2].y, corner[3].x, corner[3].y,
                    colour);
}

void MissionView::Draw(const Runtime& runtime, const MapView& map, const UiRect& box) {
  if (box.width < 4 || box.height < 4) return;
  const std::vector<Component*>& all = runtime.AllComponents();
  const SceneObject* follow = map.follow.Get();
  centre_ = follow ? follow->Position() : Vec3{};
  const float yaw = follow ? YawOf(*follow) / kDegrees : 0;
  cos_ = std::cos(yaw), sin_ = std::sin(yaw);
  middle_ = {box.x + box.width / 2, box.y + box.height / 2};
  pixelsPerMetre_ = box.width / std::max(1.0f, map.metresAcross);

  const std::optional<UiRect> outer = painter_.Clip();
  UiRect clip = box;
  if (outer) {  // within the clip already set (the game's screen)
    const float right = std::min(box.x + box.width, outer->x + outer->width);
    const float bottom = std::min(box.y + box.height, outer->y + outer->height);
    clip.x = std::max(box.x, outer->x), clip.y = std::max(box.y, outer->y);
    clip.width = std::max(0.0f, right - clip.x), clip.height = std::max(0.0f, bottom - clip.y);
  }
  painter_.SetClip(&clip);
  painter_.FillRect(box, kOutside);
  DrawMeshes(all);
  DrawGrid(map.metresAcross);
  DrawColliders(all);
  DrawBodies(all);
  DrawMarkers(all);
  // The followed object: an arrow pointing up, the way it faces.
  const float r = std::max(5.0f, box.width / 28);
  painter_.Triangle(middle_.x, middle_.y - r * 1.4f, middle_.x + r, middle_.y + r, middle_.x - r,
                    middle_.y + r, kPlayer);
  painter_.Outline(box, kFrame, std::max(1.0f, box.width / 160));
  painter_.SetClip(outer ? &*outer : nullptr);
}

void MissionView::DrawMeshes(const std::vector<Component*>& all) {
  // The floors first; characters (models with a skeleton) are drawn as bodies instead.
  for (bool floors : {true, false})
    for (Component* c : all)
      if (auto* mesh = dynamic_cast<MeshRenderer*>(c);
          mesh && Shown(*mesh) && !(rigged_ && rigged_(mesh->mesh)) && !mesh->emissive) {
        const Vec3 size = Absolute(mesh->size.Scaled(mesh->Object().LossyScale()));
        const Vec3 at = mesh->Object().TransformPoint(mesh->center);
        if ((at.y + size.y / 2 <= kFloorTop) != floors) continue;
        Rgba colour = Rgba::Parse(mesh->color).value_or(kSolid);
        FillFootprint(at, size, YawOf(mesh->Object()), floors ? colour.Darker(0.75f) : colour);
      }
}

void MissionView::DrawGrid(float reach) {
  // A grid line every 10 m.
  for (float v = std::floor((-reach) / 10) * 10; v <= reach; v += 10) {
    const float gx = std::floor(centre_.x / 10) * 10 + v, gz = std::floor(centre_.z / 10) * 10 + v;
    glm::vec2 a = ToMap(gx, centre_.z - reach), b = ToMap(gx, centre_.z + reach);
    painter_.Line(a.x, a.y, b.x, b.y, 1, kGrid);
    a = ToMap(centre_.x - reach, gz), b = ToMap(centre_.x + reach, gz);
    painter_.Line(a.x, a.y, b.x, b.y, 1, kGrid);
  }
}

void MissionView::DrawColliders(const std::vector<Component*>& all) {
  // Solid blocks the meshes did not show, and trigger volumes.
  for (Component* c : all) {
    auto* box3 = dynamic_cast<BoxCollider*>(c);
    if (!box3 || !Shown(*box3)) continue;
    const SceneObject& o = box3->Object();
    if (o.GetComponent<MeshRenderer>()) continue;
    const Vec3 size = Absolute(box3->size.Scaled(o.LossyScale()));
    const Vec3 at = box3->WorldCenter();
    if (box3->isTrigger)
      FillFootprint(at, size, YawOf(o), kTrigger);
    else if (at.y + size.y / 2 > kFloorTop)
      FillFootprint(at, size, YawOf(o), kSolid);
  }
}

void MissionView::DrawBodies(const std::vector<Component*>& all) {
  // Thrown bodies and the fallen.
  const float s = pixelsPerMetre_;
  for (Component* c : all) {
    if (!c->IsAlive() || !c->Object().ActiveInHierarchy()) continue;
    const SceneObject& o = c->Object();
    if (dynamic_cast<Rigidbody*>(c) && !o.GetComponent<CharacterController>()) {
      const glm::vec2 p = ToMap(o.Position().x, o.Position().z);
      painter_.FillCircle(p.x, p.y, std::max(2.5f, 0.3f * s), kBody);
    } else if (auto* cc = dynamic_cast<CharacterController*>(c);
               cc && o.Tag() != "Player" && o.GetComponents<Collider>().empty()) {
      const glm::vec2 p = ToMap(o.Position().x, o.Position().z);
      painter_.FillCircle(p.x, p.y, std::max(2.5f, 0.35f * s), kFallen);
    }
  }
}

void MissionView::DrawMarkers(const std::vector<Component*>& all) {
  // The game's own map markers: images that have no place on the screen.
  for (Component* c : all)
    if (auto* image = dynamic_cast<Image*>(c); image && Shown(*image) && !image->Object().rect) {
      const Vec3 at = image->Object().Position();
      const glm::vec2 p = ToMap(at.x, at.z);
      painter_.FillCircle(p.x, p.y, std::max(3.0f, 0.45f * pixelsPerMetre_),
                          Rgba::Parse(image->color).value_or(kSolid));
    }
}

}  // namespace sp
