/*
 * Reads the two spin speeds from the content file into one shared object, which Get hands out
 * read-only.
 */
#include "behaviours/DisplayContent.h"

#include <optional>

#include "platform/content/ContentCatalogue.h"

namespace sp {
namespace {

DisplayContent& Data() {
  static DisplayContent data;
  return data;
}

// The spin of one kind of display, "KIND.speedRotator", in degrees per second.
std::optional<float> ReadSpin(const ContentFile& file, const char* kind, ContentErrors& errors) {
  auto display = file.Get<nlohmann::json>(file.Root(), "root", kind, errors);
  if (!display) return std::nullopt;
  return file.Number<float>(*display, kind, "speedRotator",
                            {-DisplayContent::kFastestSpin, DisplayContent::kFastestSpin}, errors);
}

}  // namespace

SP_CONTENT(DisplayContent::kFile, DisplayContent::Load)

const DisplayContent& DisplayContent::Get() {
  return Data();
}

// Both kinds are read before either is tested, so one load can report errors in both. Nothing is
// stored unless both are good, so a failed load leaves the earlier speeds whole.
bool DisplayContent::Load(const ContentFile& file, ContentErrors& errors) {
  auto guns = ReadSpin(file, "guns", errors);
  auto characters = ReadSpin(file, "characters", errors);
  if (!guns || !characters) return false;
  Data().gunSpeedRotator = *guns;
  Data().characterSpeedRotator = *characters;
  return true;
}

}  // namespace sp
