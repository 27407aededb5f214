/*
 * Pairs the names "Normal" and "Long" with their numbers by hand, so a change to the enum must be
 * repeated here.
 */
#include "frontend/ToastLength.h"

namespace sp {

SP_DESCRIBE_ENUM(ToastLength, {{"Normal", 0}, {"Long", 1}})

}  // namespace sp
