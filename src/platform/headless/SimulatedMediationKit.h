#pragma once
// The ad mediation kit of tests, scenario scripts and the desktop game. It records what the game
// told it (the consent, how often it was initialized, the banner) and shows its full-screen ads
// until someone outside the game ends them: a script (`mediation finish`, `ads close`) or the
// player in the window. Its rewarded video is available, once initialized, unless set otherwise;
// its interstitial is always ready once initialized.
//
// Wiring, in the runner and the desktop game:
//   SimulatedMediationKit kit(runtime);     // provides itself as the runtime's AdMediationKit
//   input: while kit.Covering(), touches, taps and drags go to the ad, not to the game.
#include <optional>

#include "platform/sdk/AdMediationKit.h"

namespace sp {

class Runtime;

class SimulatedMediationKit : public AdMediationKit {
 public:
  enum class Showing { Nothing, Interstitial, RewardedVideo };
  struct Banner {
    BannerPosition position;
    BannerType type;
  };

  // Provides itself to the runtime as its AdMediationKit. It writes to the runtime's log while
  // the game runs; its destructor does not use the runtime.
  explicit SimulatedMediationKit(Runtime& runtime);
  SimulatedMediationKit(const SimulatedMediationKit&) = delete;
  SimulatedMediationKit& operator=(const SimulatedMediationKit&) = delete;

  void SetUserConsent(bool consent) override { consent_ = consent; }
  bool UserConsentWasSet() const override { return consent_.has_value(); }
  void Initialize() override { ++initializations_; }
  void ShowBanner(BannerPosition position, BannerType type) override;
  void HideBanner() override { banner_.reset(); }
  void ShowInterstitial(InterstitialClosed closed = {}) override;
  bool IsRewardedVideoAvailable() const override;
  void ShowRewardedVideo(VideoEnded ended) override;

  // Whether a rewarded video is available once the kit is initialized (it is by default).
  void SetRewardedAvailable(bool available) { rewardedAvailable_ = available; }
  // The rewarded video showing now ends, watched to the end or not; false when none shows.
  bool FinishVideo(bool completed);
  // The player closes the interstitial showing now; false when none shows.
  bool CloseInterstitial();

  Showing ShowingNow() const { return showing_; }
  bool Covering() const { return showing_ != Showing::Nothing; }
  // The consent the game gave last, or nothing when it never did.
  std::optional<bool> Consent() const { return consent_; }
  int Initializations() const { return initializations_; }
  // The banner shown now, or nothing.
  const std::optional<Banner>& ShownBanner() const { return banner_; }

 private:
  bool Initialized() const { return initializations_ > 0; }
  void Write(const char* line) const;

  Runtime& runtime_;
  std::optional<bool> consent_;
  int initializations_ = 0;
  bool rewardedAvailable_ = true;
  std::optional<Banner> banner_;
  Showing showing_ = Showing::Nothing;
  VideoEnded videoEnded_;
  InterstitialClosed interstitialClosed_;
};

}  // namespace sp
