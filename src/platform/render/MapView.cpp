/*
 * Makes the followed object and the shown width reachable by name.
 */
#include "platform/render/MapView.h"

#include "platform/reflect/ClassBuilder.h"

namespace sp {

SP_DESCRIBE(MapView, c) {
  c.Field("follow", &MapView::follow);
  c.Field("metresAcross", &MapView::metresAcross);
}

}  // namespace sp
