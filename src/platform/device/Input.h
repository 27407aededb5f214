#pragma once
// Input of the frame. Backends (the desktop window, the scenario runner) feed events at any time;
// the runtime samples them at the start of each frame, and the game reads the sampled state:
// touches in list order with their phase and pixel position (origin bottom left), keys held and
// keys that went down this frame, the pointer position and virtual axes by name.
#include <map>
#include <string>
#include <vector>

#include "platform/core/Handle.h"

namespace sp {

class SceneObject;

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int fingerId = 0;
  float x = 0, y = 0;
  TouchPhase phase = TouchPhase::Began;
};

class Input {
 public:
  // --- read by the game (the state sampled at the start of this frame) ---
  const std::vector<Touch>& Touches() const { return touches_; }
  int TouchCount() const { return static_cast<int>(touches_.size()); }
  bool GetKey(int code) const;
  bool GetKeyDown(int code) const;
  bool GetKeyUp(int code) const;
  // Whether any key is held, or went down or up this frame (most frames of a touch game have
  // none, and a reader of many keys can skip them all).
  bool AnyKey() const { return !keysHeld_.empty() || !keysDownNow_.empty() || !keysUpNow_.empty(); }
  float PointerX() const { return pointerX_; }
  float PointerY() const { return pointerY_; }
  float GetAxis(const std::string& name) const;
  // Whether the developer keys of the game's rules are live (coins, time scale, ad reload). They
  // are in the scenario scripts, which test those rules with them; a player's window has them
  // only when asked for.
  bool DeveloperKeys() const { return developerKeys_; }
  // A component asks, in every frame it wants it, that a pointer captured by the window turns
  // the view; the window reads whether the last frame asked.
  void WantPointerLook() { pointerLookWanted_ = true; }
  bool PointerLookWanted() const { return pointerLookWanted_; }

  // --- fed by backends (take effect at the next sample) ---
  // A finger touches at x, y: Began in the next frame, then Stationary or Moved until lifted.
  void FingerDown(int fingerId, float x, float y);
  void FingerMove(int fingerId, float x, float y);
  // The finger is lifted: Ended in the next frame, gone the frame after.
  void FingerUp(int fingerId);
  // A finger that touches in the next frame and is lifted in the frame after.
  void Tap(float x, float y);
  void KeyDown(int code);
  void KeyUp(int code);
  // The key goes down in the next frame and up in the frame after.
  void KeyPress(int code);
  void SetPointer(float x, float y);
  void SetAxis(const std::string& name, float value);
  void SetDeveloperKeys(bool live) { developerKeys_ = live; }
  // A drag over an object, delivered to its components' OnDrag in the next frame.
  void Drag(SceneObject& target, float x, float y);

  // --- used by the runtime ---
  // Applies the events fed since the last sample; returns the drags to deliver this frame.
  struct DragEvent {
    Handle<SceneObject> target;
    float x = 0, y = 0;
  };
  std::vector<DragEvent> Sample();

 private:
  struct Finger {
    int id = 0;
    float x = 0, y = 0;
    bool down = false;   // a touch not yet sampled: Began at the next sample
    bool moved = false;  // moved since the last sample
    bool up = false;     // lift requested: Ended at the next sample after Began
    bool ended = false;  // reported Ended in the last sample: removed at the next
  };
  enum class KeyEvent { Down, Up, Press };
  std::vector<Finger> fingers_;
  std::vector<Touch> touches_;
  std::vector<int> keysHeld_, keysDownNow_, keysUpNow_;
  std::vector<std::pair<int, KeyEvent>> pendingKeys_;
  std::vector<int> releaseNext_;  // keys pressed in the last sample, up at the next
  float pointerX_ = 0, pointerY_ = 0, pendingPointerX_ = 0, pendingPointerY_ = 0;
  std::map<std::string, float> axes_, pendingAxes_;
  std::vector<DragEvent> pendingDrags_;
  int nextTapId_ = 1000;  // taps use finger ids of their own
  bool developerKeys_ = true;
  bool pointerLookWanted_ = false;  // asked since the last sample
};

}  // namespace sp
