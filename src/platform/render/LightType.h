#pragma once
// How a light shines: like the sun, from one direction over the whole scene, or from a point
// over a range around it (a muzzle flash, an explosion).
#include "platform/reflect/EnumInfo.h"

namespace sp {

enum class LightType { Directional = 0, Point = 1 };

const EnumInfo& DescribeEnum(LightType);

}  // namespace sp
