/*
 * Ties each soldier state to its name for reflection; the numbers must stay equal to the
 * enumerators' values in the header.
 */
#include "kits/SoldierState.h"

namespace sp {

SP_DESCRIBE_ENUM(SoldierState, {{"Idle", 0},
                                {"Alert", 1},
                                {"Chase", 2},
                                {"Attack", 3},
                                {"Dead", 4},
                                {"Cover", 5},
                                {"Flank", 6},
                                {"Hold", 7}})

}  // namespace sp
