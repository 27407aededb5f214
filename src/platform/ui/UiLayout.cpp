/*
 * Moves UI rectangles through a whole subtree by an offset; centring derives that offset from the
 * rectangle's present centre and leaves the moving to Shift.
 */
#include "platform/ui/UiLayout.h"

#include "platform/core/SceneObject.h"

namespace sp {

void UiLayout::Shift(SceneObject& object, float dx, float dy) {
  if (dx == 0 && dy == 0) return;
  if (object.rect) {
    object.rect->x += dx;
    object.rect->y += dy;
  }
  for (SceneObject* child : object.Children()) Shift(*child, dx, dy);
}

void UiLayout::CenterAt(SceneObject& object, float x, float y) {
  if (!object.rect) return;
  Shift(object, x - object.rect->CenterX(), y - object.rect->CenterY());
}

}  // namespace sp
