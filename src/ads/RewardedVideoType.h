#pragma once
// The reward a rewarded video pays: coins, one health pack or one grenade.
#include "platform/reflect/EnumInfo.h"

namespace sp {

enum class RewardedVideoType {
  RewardedVideoCoin = 0,
  RewardedVideoHealth = 1,
  RewardedVideoGrenade = 2
};

const EnumInfo& DescribeEnum(RewardedVideoType);

}  // namespace sp
