/*
 * Describes one flag and clears it in Start, whatever it held.
 */
#include "behaviours/Ponit.h"

#include "platform/reflect/ClassBuilder.h"

namespace sp {

SP_DESCRIBE(Ponit, c) {
  c.Field("Assigned", &Ponit::Assigned);
}

void Ponit::Start() {
  Assigned = false;
}

}  // namespace sp
