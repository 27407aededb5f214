#include "controls/ControlLayout.h"

#include <string>

#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/device/Device.h"
#include "platform/reflect/ClassInfo.h"
#include "platform/store/SettingsStore.h"
#include "platform/ui/UiLayout.h"
#include "platform/ui/UiRect.h"

namespace sp {
namespace {

// The only text of the flag that counts: another capitalisation or a digit does not.
constexpr const char* kCustomized = "true";

}  // namespace

void ControlLayout::Place(SceneObject& object, const Vec3& position) {
  object.SetPosition(position);
  UiLayout::CenterAt(object, position.x, UiRect::kReferenceHeight - position.y);
}

void ControlLayout::Awake() {
  if (control) home_ = control->Position();
}

void ControlLayout::ApplyStoredLayout(bool logFlag) {
  ButtonPosition.assign(3, 0.0f);
  const SettingsStore& store = GetRuntime().Store();
  if (!home_ && control) home_ = control->Position();  // a control set after its creation
  if (readAt_ != store.Revision()) {
    readAt_ = store.Revision();
    const bool was = customized_;
    customized_ = Read(store, row_.flag) == kCustomized;
    // A layout cleared (the editor's default layout) puts the control back in its place.
    if (was && !customized_ && control && home_) Place(*control, *home_);
    if (customized_)
      stored_ = {Read(store, row_.position[0]), Read(store, row_.position[1]),
                 Read(store, row_.position[2])};
  }
  if (!customized_) return;
  if (logFlag) GetRuntime().GetLog().Write(kCustomized);
  ButtonPosition = {stored_.x, stored_.y, stored_.z};
  if (!control) return ReportMissingControl();
  Place(*control, stored_);
}

void ControlLayout::StoreDrag(float screenX, float screenY) {
  const Device& device = GetRuntime().GetDevice();
  if (device.ScreenWidth() <= 0 || device.ScreenHeight() <= 0) return;
  // The finger's screen pixel as a point of the reference screen, which the layout keeps.
  const float x = screenX * UiRect::kReferenceWidth / static_cast<float>(device.ScreenWidth());
  const float y = screenY * UiRect::kReferenceHeight / static_cast<float>(device.ScreenHeight());
  Place(Object(), {x, y, 0});
  // Without its control the editor stores nothing: a flag without a position would send the
  // mission's control to the corner of the screen.
  if (!control) return ReportMissingControl();
  SettingsStore& store = GetRuntime().Store();
  Write(store, row_.flag, kCustomized);
  const Vec3 at = control->Position();
  ButtonPosition = {at.x, at.y, at.z};
  for (std::size_t axis = 0; axis < 3; ++axis)
    Write(store, row_.position[axis], ButtonPosition[axis]);
}

void ControlLayout::ReportMissingControl() {
  if (missingReported_) return;
  missingReported_ = true;
  GetRuntime().GetLog().Write(GetClass().name + " on '" + Object().Name() + "': no " +
                              std::string(row_.name) + " control is set");
}

}  // namespace sp
