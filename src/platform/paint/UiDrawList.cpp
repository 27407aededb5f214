#include "platform/paint/UiDrawList.h"

#include <algorithm>

#include "platform/core/Runtime.h"
#include "platform/media/Animation.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"

namespace sp {
namespace {

// An object below this opacity cannot be seen, so it catches no touches either.
constexpr float kInvisible = 0.02f;

}  // namespace

void UiDrawList::Build(const Runtime& runtime) {
  items_.clear();
  for (SceneObject* root : runtime.Roots())
    if (root->ActiveSelf()) Visit(*root, 0, 1, false);
  std::stable_sort(items_.begin(), items_.end(),
                   [](const Item& a, const Item& b) { return a.sortingOrder < b.sortingOrder; });
}

void UiDrawList::Visit(SceneObject& object, int sortingOrder, float opacity, bool dimmed) {
  if (auto* canvas = object.GetComponent<Canvas>()) sortingOrder = canvas->sortingOrder;
  if (auto* animation = object.GetComponent<Animation>()) opacity *= animation->Opacity();
  if (auto* button = object.GetComponent<Button>())
    dimmed = dimmed || !button->Enabled() || !button->interactable;
  if (object.rect && object.rect->width > 0 && object.rect->height > 0)
    items_.push_back({&object, sortingOrder, opacity, dimmed});
  for (SceneObject* child : object.Children())
    if (child->ActiveSelf() && !child->IsDestroyRequested())
      Visit(*child, sortingOrder, opacity, dimmed);
}

SceneObject* UiDrawList::HitTest(float x, float y) const {
  for (auto it = items_.rbegin(); it != items_.rend(); ++it) {
    SceneObject& object = *it->object;
    if (it->opacity < kInvisible || !object.rect->Contains(x, y)) continue;
    auto* image = object.GetComponent<Image>();
    if ((image && image->Enabled() && image->raycastTarget) || object.GetComponent<Button>())
      return &object;
  }
  return nullptr;
}

Button* UiDrawList::ButtonOf(SceneObject* hit) {
  for (SceneObject* o = hit; o; o = o->Parent())
    if (auto* button = o->GetComponent<Button>()) return button;
  return nullptr;
}

}  // namespace sp
