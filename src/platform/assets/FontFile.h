#pragma once
// Where the game's font lives: DejaVu Sans (package fonts-dejavu-core), looked up through
// fontconfig, so that no folder of one system is written into the program.
#include <string>

namespace sp {

class FontFile {
 public:
  static constexpr const char* kFamily = "DejaVu Sans";

  // The path of the font file; empty, with the reason in `error`, when fontconfig knows no
  // DejaVu Sans.
  static std::string Find(std::string& error);
};

}  // namespace sp
