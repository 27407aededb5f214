#pragma once
// The shown UI objects of the runtime in the order they are drawn: canvases by sorting order (a
// canvas on an inner object sets the order of its subtree), and within one order the hierarchy
// depth first, parents before children, roots in creation order. The renderer draws this list
// front to back; hit tests walk it from the top.
#include <vector>

namespace sp {

class Button;
class Runtime;
class SceneObject;

class UiDrawList {
 public:
  struct Item {
    SceneObject* object = nullptr;
    int sortingOrder = 0;
    // The product of the opacities of the animations playing on the object and its parents.
    float opacity = 1;
    // Under a button that takes no clicks now (not interactable or switched off).
    bool dimmed = false;
  };

  // Collects every shown object that has a UI rectangle.
  void Build(const Runtime& runtime);
  const std::vector<Item>& Items() const { return items_; }

  // The topmost visible object under a reference point that would catch a touch (a button, or an
  // image that is a touch target; texts let touches through), or nullptr.
  SceneObject* HitTest(float referenceX, float referenceY) const;
  // The button that a touch on `hit` reaches: the first on it or its parents, or nullptr.
  static Button* ButtonOf(SceneObject* hit);

 private:
  void Visit(SceneObject& object, int sortingOrder, float opacity, bool dimmed);

  std::vector<Item> items_;
};

}  // namespace sp
