/*
 * Reads the ad settings into a local copy and puts it in place of the shared one only when every
 * check has passed, so a failed load leaves the earlier settings as they were. Readers get a const
 * reference to that single shared object, and a successful load changes what they see through it.
 */
#include "ads/AdConfig.h"
#include "platform/content/ContentCatalogue.h"

namespace sp {
namespace {

AdConfig& Data() {
  static AdConfig data;
  return data;
}

}  // namespace

const AdConfig& AdConfig::Get() {
  return Data();
}

bool AdConfig::Load(const ContentFile& file, ContentErrors& errors) {
  // The list may already hold errors from elsewhere, so only growth beyond this count means that
  // this file failed.
  std::size_t before = errors.size();
  const nlohmann::json& root = file.Root();
  AdConfig data;
  if (auto v = file.Get<bool>(root, "root", "testAds", errors)) data.testAds = *v;
  if (auto v = file.Get<std::string>(root, "root", "appId", errors)) data.appId = *v;
  if (auto v = file.Get<std::string>(root, "root", "interstitialUnit", errors))
    data.interstitialUnit = *v;
  if (auto v = file.Get<std::string>(root, "root", "rewardedUnit", errors)) data.rewardedUnit = *v;
  if (auto v = file.Number<int>(root, "root", "touchesPerInterstitial",
                                {0, kMostTouchesPerInterstitial}, errors))
    data.touchesPerInterstitial = *v;
  if (errors.size() != before) return false;
  // Outside test mode the ads come from the production units, so they must be set.
  if (!data.testAds) {
    // Each missing ID is reported separately, so one load names them all.
    if (data.appId.empty()) file.Error(errors, "appId", "needed when testAds is false");
    if (data.interstitialUnit.empty())
      file.Error(errors, "interstitialUnit", "needed when testAds is false");
    if (data.rewardedUnit.empty())
      file.Error(errors, "rewardedUnit", "needed when testAds is false");
  }
  if (errors.size() != before) return false;
  Data() = std::move(data);
  return true;
}

SP_CONTENT(AdConfig::kFile, AdConfig::Load)

}  // namespace sp
