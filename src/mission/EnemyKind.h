#pragma once
// Which kit an enemy of a level comes from: a soldier of the NPC kit, or the player kit's own
// stationary guard.
#include "platform/reflect/EnumInfo.h"

namespace sp {

enum class EnemyKind { Soldier = 0, Guard = 1 };

const EnumInfo& DescribeEnum(EnemyKind);

}  // namespace sp
