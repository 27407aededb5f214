#include "platform/assets/FontFile.h"

#include <fontconfig/fontconfig.h>

#include <string_view>

namespace sp {

std::string FontFile::Find(std::string& error) {
  FcConfig* config = FcInitLoadConfigAndFonts();
  if (!config) {
    error = "fontconfig could not be started";
    return {};
  }
  FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(kFamily));
  FcConfigSubstitute(config, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  FcPattern* match = FcFontMatch(config, pattern, &result);
  std::string path;
  FcChar8* file = nullptr;
  FcChar8* family = nullptr;
  // fontconfig always offers some font; only DejaVu Sans itself will do, as the layouts are
  // measured in it.
  if (match && FcPatternGetString(match, FC_FAMILY, 0, &family) == FcResultMatch &&
      std::string_view(reinterpret_cast<const char*>(family)) == kFamily &&
      FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch)
    path = reinterpret_cast<const char*>(file);
  if (match) FcPatternDestroy(match);
  FcPatternDestroy(pattern);
  FcConfigDestroy(config);
  if (path.empty())
    error = std::string("no font ") + kFamily + " found; install the package fonts-dejavu-core";
  return path;
}

}  // namespace sp
