/*
 * Registers the sorting order as a named field of the canvas class.
 */
#include "platform/ui/Canvas.h"

#include "platform/reflect/ClassBuilder.h"

namespace sp {

SP_DESCRIBE(Canvas, c) {
  c.Field("sortingOrder", &Canvas::sortingOrder);
}

}  // namespace sp
