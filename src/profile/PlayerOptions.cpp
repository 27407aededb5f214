#include "profile/PlayerOptions.h"

#include <algorithm>

#include "profile/KeyCatalogue.h"

namespace sp {
namespace {

// Within [low, high]; a value that is not a number reads as `fallback`.
float Within(float value, float low, float high, float fallback) {
  if (!(value == value)) return fallback;
  return std::clamp(value, low, high);
}

}  // namespace

PlayerOptions PlayerOptions::Read(const SettingsStore& store) {
  PlayerOptions o;
  o.lookSensitivity = Within(sp::Read(store, keys::lookSensitivity), kMinLookSensitivity,
                             kMaxLookSensitivity, keys::lookSensitivity.absent);
  o.invertLook = sp::Read(store, keys::invertLook) == 1;
  o.aimHelp = sp::Read(store, keys::aimHelp) != 0;  // on unless switched off
  o.autoFire = sp::Read(store, keys::autoFire) == 1;
  o.musicVolume = Within(sp::Read(store, keys::musicVolume), 0, 1, keys::musicVolume.absent);
  o.effectsVolume = Within(sp::Read(store, keys::effectsVolume), 0, 1, keys::effectsVolume.absent);
  return o;
}

}  // namespace sp
