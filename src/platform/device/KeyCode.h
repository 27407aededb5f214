#pragma once
// The runtime's key codes: letters are their lower-case character codes, digits their character
// codes, and the arrows, Shift, the mouse buttons and the gamepad's buttons as below.
namespace sp::KeyCode {

inline constexpr int Alpha0 = 48;  // digits: Alpha0 + n
inline constexpr int M = 109;
inline constexpr int Escape = 27;
inline constexpr int Return = 13;
inline constexpr int Space = 32;
inline constexpr int UpArrow = 273;
inline constexpr int DownArrow = 274;
inline constexpr int RightArrow = 275;
inline constexpr int LeftArrow = 276;
inline constexpr int LeftShift = 304;
inline constexpr int Mouse0 = 323;  // the left mouse button while the pointer is captured
inline constexpr int Mouse1 = 324;  // the right one
// The gamepad's face buttons, by their place: bottom (A), right (B), left (X), top (Y).
inline constexpr int JoystickButton0 = 330;
inline constexpr int JoystickButton1 = 331;
inline constexpr int JoystickButton2 = 332;
inline constexpr int JoystickButton3 = 333;

}  // namespace sp::KeyCode
