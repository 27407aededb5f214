#pragma once
// The ad service's configuration from content/ads.json: test mode, the production app and unit
// IDs (needed only outside test mode), and after how many main-menu touches an interstitial is
// tried.
#include <string>

#include "platform/content/ContentFile.h"

namespace sp {

struct AdConfig {
  static constexpr const char* kFile = "ads.json";
  // An interstitial every this many menu touches at the rarest (0 turns them off).
  static constexpr int kMostTouchesPerInterstitial = 1000;

  bool testAds = false;
  std::string appId;
  std::string interstitialUnit;
  std::string rewardedUnit;
  int touchesPerInterstitial = 0;

  // The data read at start (empty before the content was loaded).
  static const AdConfig& Get();
  static bool Load(const ContentFile& file, ContentErrors& errors);
};

}  // namespace sp
