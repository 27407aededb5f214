/*
 * Ties the names Soldier and Guard to their EnemyKind values.
 */
#include "mission/EnemyKind.h"

namespace sp {

SP_DESCRIBE_ENUM(EnemyKind, {{"Soldier", 0}, {"Guard", 1}})

}  // namespace sp
