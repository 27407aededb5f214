#pragma once
// The names of the clips the game plays on the soldier's model (their keys, their lengths and
// whether they loop are the model file's, in assets/models). A looping clip repeats; the others
// play once and hold their last frame (a fallen soldier stays down).
namespace sp::poses {

inline constexpr const char* Idle = "idle";      // standing, breathing (loops)
inline constexpr const char* Walk = "walk";      // striding (loops)
inline constexpr const char* Run = "run";        // running (loops)
inline constexpr const char* Aim = "aim";        // the gun raised to the shoulder (loops)
inline constexpr const char* Crouch = "crouch";  // down on one knee behind cover (no keys yet)
inline constexpr const char* Hit = "hit";        // a flinch, about 0.3 s
inline constexpr const char* Fall = "fall";      // falling down dead, about 0.9 s, then lying

}  // namespace sp::poses
