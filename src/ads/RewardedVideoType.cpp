/*
 * Gives reflection the name and number of each reward, matching the enum's values.
 */
#include "ads/RewardedVideoType.h"

namespace sp {

SP_DESCRIBE_ENUM(RewardedVideoType, {{"RewardedVideoCoin", 0},
                                     {"RewardedVideoHealth", 1},
                                     {"RewardedVideoGrenade", 2}})

}  // namespace sp
