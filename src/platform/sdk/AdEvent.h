#pragma once
// One event of an ad object (loaded, failed to load, opening, closed, ...), raised on the game's
// main loop with the ad that raised it.
#include "platform/sdk/SdkEvent.h"

namespace sp {

template <class... Args>
using AdEvent = SdkEvent<Args...>;

}  // namespace sp
