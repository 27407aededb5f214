/*
 * Ties the names Directional and Point to their enumerators' numbers.
 */
#include "platform/render/LightType.h"

namespace sp {

SP_DESCRIBE_ENUM(LightType, {{"Directional", 0}, {"Point", 1}})

}  // namespace sp
