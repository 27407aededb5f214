#pragma once
// The editor of one control, `<Control>_Drag` in the class table (`Jump_Drag`, ...): it sits on
// the control's draggable copy in a customization panel, shows the copy at the stored position
// when it starts and in every frame while the panel is shown, and stores the position while the
// player drags the copy.
#include <string>
#include <vector>

#include "controls/ControlLayout.h"
#include "controls/ControlTable.h"
#include "platform/reflect/ClassBuilder.h"

namespace sp {

template <std::size_t Index>
class ControlDrag final : public ControlLayout {
 public:
  static const ClassInfo& Class();
  const ClassInfo& GetClass() const override { return Class(); }
  SP_FRAME_HOOKS(ControlDrag)

  ControlDrag() : ControlLayout(ControlTable::At(Index)) {}

  // Applies the stored layout to the copy.
  void SetKey() { ApplyStoredLayout(false); }

  void Start() override { SetKey(); }
  void Update() override { SetKey(); }
  void OnDrag(float x, float y) override { StoreDrag(x, y); }
};

template <std::size_t Index>
const ClassInfo& ControlDrag<Index>::Class() {
  static const ClassInfo info = ClassBuilder<ControlDrag>::Build(
      ControlTable::At(Index).editorClass.c_str(), [](ClassBuilder<ControlDrag>& c) {
        c.Field(std::string(ControlTable::At(Index).name), &ControlDrag::control);
        c.Field("ButtonPosition", &ControlDrag::ButtonPosition);
        c.Operation("SetKey", &ControlDrag::SetKey);
      });
  return info;
}

}  // namespace sp
