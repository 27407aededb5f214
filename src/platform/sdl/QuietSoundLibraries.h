#pragma once
// Keeps the sound libraries under SDL from writing to the terminal: on a machine without a sound
// device the ALSA library reports every device it fails to open through its error handler, which
// prints to stderr. The handler is set to a silent one in the ALSA library that SDL loads (found
// by its name at run time, so the game neither links it nor needs it), before SDL opens audio.
namespace sp {

class QuietSoundLibraries {
 public:
  // Sets the silent handler once; without the ALSA library there is nothing to quiet.
  static void Install();
};

}  // namespace sp
