#include "mission/RadarScreen.h"

#include <algorithm>
#include <cmath>

#include "kits/EnemyDamage.h"
#include "kits/SoldierAI.h"
#include "platform/core/Runtime.h"
#include "platform/reflect/ClassBuilder.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiLayout.h"

namespace sp {

void RadarScreen::Start() {
  Runtime& runtime = GetRuntime();
  std::vector<Handle<SceneObject>> found;
  // The mission scene holds about a thousand components: soldiers and guards are told by their
  // class entry (no class derives from either), far cheaper than a cast of every component.
  const ClassInfo& soldiers = SoldierAI::Class();
  const ClassInfo& guards = EnemyDamage::Class();
  for (Component* component : runtime.AllComponents()) {
    const ClassInfo& kind = component->GetClass();
    if (&kind == &soldiers) {
      if (const auto* soldier = static_cast<SoldierAI*>(component); soldier->minimapIcon)
        found.push_back(soldier->minimapIcon);
    } else if (&kind == &guards) {
      if (const auto* guard = static_cast<EnemyDamage*>(component); guard->minimapIcon)
        found.push_back(guard->minimapIcon);
    }
  }
  // Made after the scan, so no component is added while AllComponents is being walked.
  for (const Handle<SceneObject>& icon : found) {
    SceneObject& blip = runtime.CreateObject("Blip", &Object());
    blip.rect = UiRect{0, 0, blipSize, blipSize};
    Image& dot = blip.AddComponent<Image>();
    if (const Image* look = icon->GetComponent<Image>()) dot.color = look->color;
    blip.SetActive(false);
    icons.push_back(icon);
    blips.push_back(blip);
  }
}

bool RadarScreen::FrameNow(Frame& frame) const {
  if (!player || !Object().rect || range <= 0) return false;
  Vec3 ahead = player->Forward();
  ahead.y = 0;
  if (ahead.Length() < 1e-4f) return false;
  frame.centre = player->Position();
  frame.ahead = ahead.Normalized();
  frame.right = Vec3(frame.ahead.z, 0, -frame.ahead.x);
  return true;
}

void RadarScreen::PlaceIn(const Frame& frame, SceneObject& mark, const Vec3& world) const {
  const UiRect& map = *Object().rect;
  const float half = map.width / 2 - blipSize / 2;
  const float scale = half / range;
  Vec3 offset = world - frame.centre;
  offset.y = 0;
  float across = offset.Dot(frame.right) * scale;
  float up = offset.Dot(frame.ahead) * scale;
  // Beyond the range the mark keeps its direction on the map's edge.
  const float reach = std::max(std::abs(across), std::abs(up));
  if (reach > half) {
    across *= half / reach;
    up *= half / reach;
  }
  UiLayout::CenterAt(mark, map.CenterX() + across, map.CenterY() - up);
}

bool RadarScreen::Place(SceneObject& mark, const Vec3& world) const {
  Frame frame;
  if (!FrameNow(frame)) return false;
  PlaceIn(frame, mark, world);
  return true;
}

void RadarScreen::LateUpdate() {
  Frame frame;
  if (!FrameNow(frame)) return;
  for (std::size_t i = 0; i < icons.size() && i < blips.size(); ++i) {
    if (!blips[i]) continue;
    const bool standing = icons[i] && icons[i]->ActiveInHierarchy();
    blips[i]->SetActive(standing);
    if (standing) PlaceIn(frame, *blips[i], icons[i]->Position());
  }
}

SP_DESCRIBE(RadarScreen, c) {
  c.Field("player", &RadarScreen::player);
  c.Field("range", &RadarScreen::range);
  c.Field("blipSize", &RadarScreen::blipSize);
  c.Field("icons", &RadarScreen::icons);
  c.Field("blips", &RadarScreen::blips);
}

}  // namespace sp
