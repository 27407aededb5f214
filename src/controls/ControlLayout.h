#pragma once
// What the editor and the loader of one on-screen control share. The player's layout is kept in
// the settings store: a flag that reads exactly "true" once the control has been dragged, and its
// position as X, Y, Z in pixels of the 1280 x 720 reference screen (origin bottom left, the
// control's centre). Applying the layout puts a dragged control there; a control never dragged
// keeps its place in the scene, and goes back to it when its layout is cleared. The editor also
// stores the position while the player drags it.
//
// The two classes of each control (ControlDrag and ControlDrop over its row of the control table)
// only say when these run.
#include <optional>
#include <vector>

#include "controls/ControlRow.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/SceneObject.h"

namespace sp {

class ControlLayout : public Component {
 public:
  // The control that is placed (for an editor, its own draggable object); in the class table it
  // carries the control's name ("Jump_Drop.Jump").
  Handle<SceneObject> control;
  // The position last applied or stored: X, Y, Z.
  std::vector<float> ButtonPosition{0, 0, 0};

  const ControlRow& Row() const { return row_; }

  // Notes where the scene placed the control, before a drag or a stored layout moves it.
  void Awake() override;

  // Places a control at a layout position: its transform and its rectangle, with what lies on it.
  static void Place(SceneObject& object, const Vec3& position);

 protected:
  explicit ControlLayout(const ControlRow& row) : row_(row) {}

  // Puts the control at its stored position when the player has dragged it; the loaders (but
  // one) log the flag as they do.
  void ApplyStoredLayout(bool logFlag);
  // The editor's drag: its own object jumps under the finger (screen pixels, origin bottom left),
  // and the control's flag and position are stored at once.
  void StoreDrag(float screenX, float screenY);

 private:
  // Names an unset control in the log, once per component.
  void ReportMissingControl();

  const ControlRow& row_;
  bool missingReported_ = false;
  // The stored layout as last read, and the store's revision then: a loader applies it in every
  // frame, and reads the store again only when a value in it changed.
  std::optional<unsigned long long> readAt_;
  bool customized_ = false;
  Vec3 stored_;
  std::optional<Vec3> home_;  // the control's place in the scene
};

}  // namespace sp
