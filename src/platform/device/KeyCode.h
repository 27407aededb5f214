#pragma once
// The runtime's key codes: letters are their lower-case character codes, digits their character
// codes, and the arrows and Shift as below.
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

}  // namespace sp::KeyCode
