#pragma once
// The 22 classes of the control layout, made from the control table and listed in the class
// table: an editor `<Control>_Drag` and a loader `<Control>_Drop` for each control. Scene builders
// add them by the control's row.
#include <cstddef>

namespace sp {

class ControlLayout;
class SceneObject;

class ControlFamily {
 public:
  // Adds the editor of control `index` to its draggable copy, which it places.
  static ControlLayout& AddEditor(SceneObject& copy, std::size_t index);
  // Adds the loader of control `index` to the mission's control, which it places.
  static ControlLayout& AddLoader(SceneObject& control, std::size_t index);
};

}  // namespace sp
