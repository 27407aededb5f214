// Game code that includes the runtime's rooms and another game room: must build, so that the
// failures of its neighbours in this folder come from the boundary and not from the set-up.
#include "mission/GameManager.h"
#include "platform/core/Runtime.h"
#include "platform/store/SettingsStore.h"
