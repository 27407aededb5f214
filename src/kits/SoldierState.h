#pragma once
// What an NPC soldier is doing: unaware (standing at his post or walking his route), reacting to
// what he saw or heard, closing in, firing in the open, in cover (running to it, down behind it,
// or peeking out to fire), going round to flank a player who hides, holding where he stands
// while others of his squad close in, or lying dead.
#include "platform/reflect/EnumInfo.h"

namespace sp {

enum class SoldierState { Idle = 0, Alert, Chase, Attack, Dead, Cover, Flank, Hold };

const EnumInfo& DescribeEnum(SoldierState);

}  // namespace sp
