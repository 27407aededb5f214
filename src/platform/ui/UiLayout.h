#pragma once
// Moves UI objects about the reference screen. A rectangle does not follow its parents, so moving
// a panel or a control means moving the rectangles of everything under it too.
namespace sp {

class SceneObject;

class UiLayout {
 public:
  // Moves the rectangles of the object and of every object under it by dx, dy reference pixels.
  static void Shift(SceneObject& object, float dx, float dy);
  // Moves the object and everything under it so that its rectangle is centred on x, y (reference
  // pixels, origin top left). An object without a rectangle is left alone.
  static void CenterAt(SceneObject& object, float x, float y);
};

}  // namespace sp
