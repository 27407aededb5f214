#pragma once
// The objective type of a level: what ends it besides killing every enemy.
#include "platform/reflect/EnumInfo.h"

namespace sp {

enum class Mission { Mission1 = 0, Mission2, Mission3, Mission4, Mission5, Mission6 };

const EnumInfo& DescribeEnum(Mission);

}  // namespace sp
