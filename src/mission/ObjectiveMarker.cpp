#include "mission/ObjectiveMarker.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "mission/GameManager.h"
#include "mission/objectives/ObjectiveTrigger.h"
#include "mission/objectives/PlayerFollower.h"
#include "platform/core/Runtime.h"
#include "platform/reflect/ClassBuilder.h"
#include "platform/ui/UiLayout.h"
#include "platform/ui/UiRect.h"

namespace sp {
namespace {

constexpr float kRadiansToDegrees = 57.2957795f;
constexpr float kArrowGap = 38;  // from the mark's centre to the arrow's

}  // namespace

void ObjectiveMarker::FindTarget() {
  if (objective_ && objective_->Object().ActiveInHierarchy()) return;
  target = nullptr;
  objective_ = GetRuntime().FindObjectOfType<MissionAI>();
  if (!objective_) return;
  // The objective's object is the one of its level that signals it (a trigger to reach) or the
  // comrade who waits to be reached.
  if (SceneObject* level = objective_->Object().Parent())
    for (SceneObject* part : level->Children())
      if (part->GetComponent<ObjectiveTrigger>() || part->GetComponent<PlayerFollower>()) {
        target = part;
        break;
      }
}

bool ObjectiveMarker::Open() const {
  if (!target || !objective_ || !player) return false;
  if (const GameManager* flow = GameManager::instance.Get())
    if (flow->isCompleted || flow->isOver) return false;
  switch (objective_->mission) {
    case Mission::Mission5:
      return !objective_->once;  // planted
    case Mission::Mission6: {
      const auto* mate = target->GetComponent<PlayerFollower>();
      return mate && !mate->isNear;  // reached
    }
    default:
      return true;
  }
}

void ObjectiveMarker::Show(bool shown) {
  if (pin && pin->ActiveSelf() != shown) pin->SetActive(shown);
  if (radarSymbol && radarSymbol->ActiveSelf() != shown) radarSymbol->SetActive(shown);
  if (!shown && arrow && arrow->ActiveSelf()) arrow->SetActive(false);
}

void ObjectiveMarker::Clear() {
  targetName.clear();
  distance = 0;
  onScreen = false;
  Show(false);
}

void ObjectiveMarker::OnDisable() {
  Clear();
}

void ObjectiveMarker::LateUpdate() {
  FindTarget();
  if (!Open()) {
    Clear();
    return;
  }
  const Vec3 at = target->Position();
  targetName = target->Name();
  distance = Vec3::FlatDistance(player->Position(), at);
  Show(true);
  if (distanceText) {
    char text[32];
    std::snprintf(text, sizeof text, "%d m", static_cast<int>(std::lround(distance)));
    if (distanceText->text != text) distanceText->text = text;
  }
  PlaceOnScreen(at + Vec3(0, height, 0));
  if (radar && radarSymbol) radar->Place(*radarSymbol, at);
}

void ObjectiveMarker::PlaceOnScreen(const Vec3& at) {
  if (!camera || !pin) return;
  const Camera::ScreenPoint point = camera->WorldToScreen(at);
  const float left = edgeMargin, right = UiRect::kReferenceWidth - edgeMargin;
  const float top = topReserved, bottom = UiRect::kReferenceHeight - edgeMargin;
  onScreen =
      point.depth > 0 && point.x >= left && point.x <= right && point.y >= top && point.y <= bottom;
  if (arrow && arrow->ActiveSelf() == onScreen) arrow->SetActive(!onScreen);
  if (onScreen) {
    UiLayout::CenterAt(*pin, point.x, point.y);
    return;
  }
  // On the edge, in the direction of the objective from the middle of the free area; straight
  // behind is down.
  const float cx = (left + right) / 2, cy = (top + bottom) / 2;
  float dx = point.x - cx, dy = point.y - cy;
  if (point.depth <= 0) dy = std::max(dy, std::abs(dx) * 0.25f + 1);
  const float reach =
      std::max(std::abs(dx) / ((right - left) / 2), std::abs(dy) / ((bottom - top) / 2));
  if (reach < 1e-4f) {
    dx = 0;
    dy = 1;
  } else {
    dx /= reach;
    dy /= reach;
  }
  UiLayout::CenterAt(*pin, cx + dx, cy + dy);
  if (!arrow) return;
  const float length = std::hypot(dx, dy);
  UiLayout::CenterAt(*arrow, cx + dx + dx / length * kArrowGap, cy + dy + dy / length * kArrowGap);
  // Clockwise from straight up, as the screen turns a picture.
  arrow->SetLocalEulerAngles({0, 0, std::atan2(dx, -dy) * kRadiansToDegrees});
}

SP_DESCRIBE(ObjectiveMarker, c) {
  c.Field("targetName", &ObjectiveMarker::targetName);
  c.Field("distance", &ObjectiveMarker::distance);
  c.Field("onScreen", &ObjectiveMarker::onScreen);
  c.Field("target", &ObjectiveMarker::target);
  c.Field("player", &ObjectiveMarker::player);
  c.Field("camera", &ObjectiveMarker::camera);
  c.Field("pin", &ObjectiveMarker::pin);
  c.Field("distanceText", &ObjectiveMarker::distanceText);
  c.Field("arrow", &ObjectiveMarker::arrow);
  c.Field("radar", &ObjectiveMarker::radar);
  c.Field("radarSymbol", &ObjectiveMarker::radarSymbol);
  c.Field("height", &ObjectiveMarker::height);
  c.Field("edgeMargin", &ObjectiveMarker::edgeMargin);
  c.Field("topReserved", &ObjectiveMarker::topReserved);
}

}  // namespace sp
