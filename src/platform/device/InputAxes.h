#pragma once
// The names of the virtual axes that the desktop's pointer and gamepad feed and the kits read.
// The pointer's axes hold how far a captured pointer moved since the last frame, in reference
// pixels (right and up positive); the sticks' axes their deflection from -1 to 1 (right and up
// positive); the triggers' axes how far they are pulled, from 0 to 1.
namespace sp::InputAxes {

inline constexpr const char* kPointerLookX = "Pointer Look X";
inline constexpr const char* kPointerLookY = "Pointer Look Y";
inline constexpr const char* kMoveStickX = "Move Stick X";
inline constexpr const char* kMoveStickY = "Move Stick Y";
inline constexpr const char* kLookStickX = "Look Stick X";
inline constexpr const char* kLookStickY = "Look Stick Y";
inline constexpr const char* kFireTrigger = "Fire Trigger";
inline constexpr const char* kZoomTrigger = "Zoom Trigger";

}  // namespace sp::InputAxes
