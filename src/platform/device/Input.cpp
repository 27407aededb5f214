#include "platform/device/Input.h"

#include <algorithm>

#include "platform/core/SceneObject.h"

namespace sp {
namespace {

bool Contains(const std::vector<int>& codes, int code) {
  return std::find(codes.begin(), codes.end(), code) != codes.end();
}

}  // namespace

bool Input::GetKey(int code) const {
  return Contains(keysHeld_, code);
}
bool Input::GetKeyDown(int code) const {
  return Contains(keysDownNow_, code);
}
bool Input::GetKeyUp(int code) const {
  return Contains(keysUpNow_, code);
}

float Input::GetAxis(const std::string& name) const {
  auto it = axes_.find(name);
  return it == axes_.end() ? 0.0f : it->second;
}

void Input::FingerDown(int fingerId, float x, float y) {
  for (Finger& f : fingers_) {
    if (f.id != fingerId || f.ended) continue;
    // The same finger touching again while on the screen: a new touch from the next sample.
    f = Finger{fingerId, x, y, true, false, false, false};
    return;
  }
  // A finger put down again after its touch ended is a new touch: it joins the end of the list,
  // behind the fingers that touched before it (the ended touch goes at the next sample).
  fingers_.push_back(Finger{fingerId, x, y, true, false, false, false});
}

void Input::FingerMove(int fingerId, float x, float y) {
  for (Finger& f : fingers_) {
    if (f.id != fingerId || f.ended) continue;
    f.moved = f.moved || f.x != x || f.y != y;
    f.x = x, f.y = y;
  }
}

void Input::FingerUp(int fingerId) {
  for (Finger& f : fingers_)
    if (f.id == fingerId && !f.ended) f.up = true;
}

void Input::Tap(float x, float y) {
  int id = nextTapId_++;
  FingerDown(id, x, y);
  FingerUp(id);
}

void Input::KeyDown(int code) {
  pendingKeys_.emplace_back(code, KeyEvent::Down);
}
void Input::KeyUp(int code) {
  pendingKeys_.emplace_back(code, KeyEvent::Up);
}
void Input::KeyPress(int code) {
  pendingKeys_.emplace_back(code, KeyEvent::Press);
}

void Input::SetPointer(float x, float y) {
  pendingPointerX_ = x, pendingPointerY_ = y;
}

void Input::SetAxis(const std::string& name, float value) {
  pendingAxes_[name] = value;
}

void Input::Drag(SceneObject& target, float x, float y) {
  pendingDrags_.push_back(DragEvent{Handle<SceneObject>(&target), x, y});
}

std::vector<Input::DragEvent> Input::Sample() {
  pointerLookWanted_ = false;  // each frame asks again
  // Touches, in the order the fingers first touched.
  std::erase_if(fingers_, [](const Finger& f) { return f.ended; });
  touches_.clear();
  for (Finger& f : fingers_) {
    Touch t{f.id, f.x, f.y, TouchPhase::Stationary};
    if (f.down) {
      t.phase = TouchPhase::Began;
      f.down = false;
    } else if (f.up) {
      t.phase = TouchPhase::Ended;
      f.ended = true;
    } else if (f.moved) {
      t.phase = TouchPhase::Moved;
    }
    f.moved = false;
    touches_.push_back(t);
  }

  // Keys: a key that goes down and up before one sample still shows one frame down.
  keysDownNow_.clear();
  keysUpNow_.clear();
  std::vector<int> release;
  release.swap(releaseNext_);
  for (int code : release) {
    if (!Contains(keysHeld_, code)) continue;
    std::erase(keysHeld_, code);
    keysUpNow_.push_back(code);
  }
  for (auto [code, event] : pendingKeys_) {
    switch (event) {
      case KeyEvent::Down:
        if (Contains(keysHeld_, code)) break;
        keysHeld_.push_back(code);
        keysDownNow_.push_back(code);
        break;
      case KeyEvent::Press:
        if (!Contains(keysHeld_, code)) {
          keysHeld_.push_back(code);
          keysDownNow_.push_back(code);
        }
        if (!Contains(releaseNext_, code)) releaseNext_.push_back(code);
        break;
      case KeyEvent::Up:
        if (!Contains(keysHeld_, code)) break;
        if (Contains(keysDownNow_, code)) {
          if (!Contains(releaseNext_, code)) releaseNext_.push_back(code);
        } else {
          std::erase(keysHeld_, code);
          keysUpNow_.push_back(code);
        }
        break;
    }
  }
  pendingKeys_.clear();

  pointerX_ = pendingPointerX_, pointerY_ = pendingPointerY_;
  for (const auto& [name, value] : pendingAxes_) axes_[name] = value;
  pendingAxes_.clear();

  std::vector<DragEvent> drags;
  drags.swap(pendingDrags_);
  if (!drags.empty()) {
    pointerX_ = pendingPointerX_ = drags.back().x;
    pointerY_ = pendingPointerY_ = drags.back().y;
  }
  return drags;
}

}  // namespace sp
