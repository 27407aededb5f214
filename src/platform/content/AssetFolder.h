#pragma once
// The folder of the game's art and sound files (assets/ beside content/ in the game's files, or
// $SP_ASSETS_DIR when set), and whether it has a model or a sound by name: the model NAME is the
// file models/NAME.glb there, the sound NAME one of sounds/NAME.wav, sounds/NAME.ogg,
// music/NAME.wav, music/NAME.ogg. Content that names a model or a sound checks it here, so a
// missing file is a content error like any other.
#include <string>

namespace sp {

class AssetFolder {
 public:
  // Empty when the game's files cannot be found.
  static std::string Path();
  static bool HasModel(const std::string& name);
  static bool HasSound(const std::string& name);
};

}  // namespace sp
