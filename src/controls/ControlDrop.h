#pragma once
// The loader of one control, `<Control>_Drop` in the class table (`Jump_Drop`, ...): it sits on
// the mission's real control and puts it at the stored position when it starts and in every frame
// while the control is shown, so a drag in the mission's customization panel moves the control in
// the next frame and nothing else can move a dragged control away.
#include <string>
#include <vector>

#include "controls/ControlLayout.h"
#include "controls/ControlTable.h"
#include "platform/reflect/ClassBuilder.h"

namespace sp {

template <std::size_t Index>
class ControlDrop final : public ControlLayout {
 public:
  static const ClassInfo& Class();
  const ClassInfo& GetClass() const override { return Class(); }
  SP_FRAME_HOOKS(ControlDrop)

  ControlDrop() : ControlLayout(ControlTable::At(Index)) {}

  // Applies the stored layout to the control.
  void GetKey() { ApplyStoredLayout(Row().loaderLogsFlag); }

  void Start() override { GetKey(); }
  void Update() override { GetKey(); }
};

template <std::size_t Index>
const ClassInfo& ControlDrop<Index>::Class() {
  static const ClassInfo info = ClassBuilder<ControlDrop>::Build(
      ControlTable::At(Index).loaderClass.c_str(), [](ClassBuilder<ControlDrop>& c) {
        c.Field(std::string(ControlTable::At(Index).name), &ControlDrop::control);
        c.Field("ButtonPosition", &ControlDrop::ButtonPosition);
        c.Operation("GetKey", &ControlDrop::GetKey);
      });
  return info;
}

}  // namespace sp
