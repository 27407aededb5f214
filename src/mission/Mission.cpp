/*
 * Gives each mission type its name under its enum value; LevelObjective::Read looks the name up
 * for its error texts.
 */
#include "mission/Mission.h"

namespace sp {

SP_DESCRIBE_ENUM(Mission, {{"Mission1", 0},
                           {"Mission2", 1},
                           {"Mission3", 2},
                           {"Mission4", 3},
                           {"Mission5", 4},
                           {"Mission6", 5}})

}  // namespace sp
