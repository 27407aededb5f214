/*
 * Registers the canvas's sorting order by name for reflection.
 */
#include "platform/Canvas.h"

#include "platform/ClassBuilder.h"

namespace sp {

SP_DESCRIBE(Canvas, c) {
  c.Field("sortingOrder", &Canvas::sortingOrder);
}

}  // namespace sp
