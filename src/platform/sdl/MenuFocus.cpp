#include "platform/sdl/MenuFocus.h"

#include <cmath>
#include <limits>

#include "platform/core/Runtime.h"
#include "platform/paint/UiDrawList.h"
#include "platform/ui/Button.h"

namespace sp {

bool MenuFocus::Reachable(const Button& button) const {
  const auto& rect = button.Object().rect;
  if (!rect || !button.CanClick()) return false;
  return UiDrawList::ButtonOf(drawList_.HitTest(rect->CenterX(), rect->CenterY())) == &button;
}

void MenuFocus::Move(int dx, int dy) {
  const Button* from = focus_.Get();
  if (from && !Reachable(*from)) from = nullptr;
  const float fromX = from ? from->Object().rect->CenterX() : 0;
  const float fromY = from ? from->Object().rect->CenterY() : 0;
  Button* best = nullptr;
  float bestCost = std::numeric_limits<float>::max();
  for (const UiDrawList::Item& item : drawList_.Items()) {
    Button* button = item.object->GetComponent<Button>();
    if (!button || button == from || !Reachable(*button)) continue;
    const float x = item.object->rect->CenterX() - fromX;
    const float y = item.object->rect->CenterY() - fromY;
    // Ahead in the pressed direction; a button off to the side costs twice its offset.
    const float ahead = x * static_cast<float>(dx) + y * static_cast<float>(dy);
    const float aside = dx != 0 ? std::abs(y) : std::abs(x);
    if (from && ahead <= 0) continue;
    const float cost = from ? ahead + 2 * aside : x + y;
    if (cost < bestCost) bestCost = cost, best = button;
  }
  if (best) focus_ = best;
}

bool MenuFocus::Press() {
  Button* button = focus_.Get();
  if (!button || !Reachable(*button)) return false;
  if (button->Click()) drawList_.Build(runtime_);
  return true;
}

bool MenuFocus::On(const SceneObject& object) const {
  const Button* button = focus_.Get();
  return button && &button->Object() == &object;
}

}  // namespace sp
