#pragma once
// The splash's data from content/splash.json: the pieces of the studio's domain, the clip
// "Splash" whose events type it out and end with the load of the hand-over scene, and the
// hand-over scene's own clip, which calls LoadMainMenu.
#include <string>

#include "platform/content/ContentFile.h"
#include "platform/media/AnimationClip.h"

namespace sp {

struct SplashContent {
  static constexpr const char* kFile = "splash.json";

  std::string domainPrefix;
  std::string domainSuffix;
  std::string lastPiece;
  std::string completeDomain;
  AnimationClip splashClip;
  AnimationClip handOverClip;

  // The data read at start (empty before the content was loaded).
  static const SplashContent& Get();
  static bool Load(const ContentFile& file, ContentErrors& errors);
};

}  // namespace sp
