/*
 * Runs one full-screen ad at a time through a single state, showing_. A show call checks that
 * state, sets it and keeps the game's callback; FinishVideo or CloseInterstitial later clears it
 * and runs the callback. Nothing is shown before Initialize, and a refused show writes a log line.
 */
#include "platform/headless/SimulatedMediationKit.h"

#include <utility>

#include "platform/core/Log.h"
#include "platform/core/Runtime.h"

namespace sp {

SimulatedMediationKit::SimulatedMediationKit(Runtime& runtime) : runtime_(runtime) {
  runtime_.Provide<AdMediationKit>(this);
}

void SimulatedMediationKit::ShowBanner(BannerPosition position, BannerType type) {
  if (!Initialized()) {
    Write("Mediation kit: not initialized, banner not shown");
    return;
  }
  banner_ = Banner{position, type};
}

void SimulatedMediationKit::ShowInterstitial(InterstitialClosed closed) {
  if (!Initialized()) {
    Write("Mediation kit: not initialized, interstitial not shown");
    return;
  }
  if (Covering()) {
    Write("Mediation kit: an ad is showing, interstitial not shown");
    return;
  }
  showing_ = Showing::Interstitial;
  interstitialClosed_ = std::move(closed);
}

bool SimulatedMediationKit::IsRewardedVideoAvailable() const {
  return Initialized() && rewardedAvailable_ && !Covering();
}

void SimulatedMediationKit::ShowRewardedVideo(VideoEnded ended) {
  // This test also covers a missing Initialize and an ad already showing, so one line serves three
  // cases; ended is called in none of them.
  if (!IsRewardedVideoAvailable()) {
    Write("Mediation kit: no rewarded video available, nothing shown");
    return;
  }
  showing_ = Showing::RewardedVideo;
  videoEnded_ = std::move(ended);
}

bool SimulatedMediationKit::FinishVideo(bool completed) {
  if (showing_ != Showing::RewardedVideo) return false;
  showing_ = Showing::Nothing;
  // The callback may show the next ad: take it out first.
  VideoEnded ended = std::exchange(videoEnded_, {});
  if (ended) ended(completed);
  return true;
}

bool SimulatedMediationKit::CloseInterstitial() {
  if (showing_ != Showing::Interstitial) return false;
  // Cleared before the callback runs, or a show call made inside it would be refused as covered.
  showing_ = Showing::Nothing;
  InterstitialClosed closed = std::exchange(interstitialClosed_, {});
  if (closed) closed();
  return true;
}

void SimulatedMediationKit::Write(const char* line) const {
  runtime_.GetLog().Write(line);
}

}  // namespace sp
