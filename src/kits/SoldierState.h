#pragma once
// What an NPC soldier is doing: standing unaware, reacting to a sighting, closing in, shooting,
// or lying dead.
#include "platform/reflect/EnumInfo.h"

namespace sp {

enum class SoldierState { Idle = 0, Alert, Chase, Attack, Dead };

const EnumInfo& DescribeEnum(SoldierState);

}  // namespace sp
