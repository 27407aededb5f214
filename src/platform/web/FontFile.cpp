#include "platform/gl/FontFile.h"

namespace sp {

// The browser has no fontconfig: the page carries DejaVu Sans itself, at this path of its file
// system (the build puts the font of the package fonts-dejavu-core there).
std::string FontFile::Find(std::string&) {
  return "/fonts/DejaVuSans.ttf";
}

}  // namespace sp
