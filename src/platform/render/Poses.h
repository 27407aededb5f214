#pragma once
// The animation clips of the built-in soldier model, by name. A looping clip repeats; the others
// play once and hold their last frame (a fallen soldier stays down).
#include <string_view>

namespace sp::poses {

inline constexpr const char* Idle = "idle";      // standing, breathing (loops)
inline constexpr const char* Walk = "walk";      // striding (loops)
inline constexpr const char* Run = "run";        // running (loops)
inline constexpr const char* Aim = "aim";        // the gun raised to the shoulder (loops)
inline constexpr const char* Crouch = "crouch";  // down on one knee behind cover (loops)
inline constexpr const char* Hit = "hit";        // a flinch, about 0.3 s
inline constexpr const char* Fall = "fall";      // falling down dead, about 0.9 s, then lying

constexpr bool Loops(std::string_view pose) {
  return pose == Idle || pose == Walk || pose == Run || pose == Aim || pose == Crouch;
}

}  // namespace sp::poses
