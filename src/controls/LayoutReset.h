#pragma once
// The control layout editor's "Default layout" button: it clears the stored layout of every
// on-screen control (its flag and its position), so each goes back where the game first placed
// it, in the editor at once and in the mission.
#include "platform/core/Component.h"

namespace sp {

class LayoutReset : public Component {
  SP_COMPONENT(LayoutReset)
 public:
  void DefaultLayout();
};

}  // namespace sp
