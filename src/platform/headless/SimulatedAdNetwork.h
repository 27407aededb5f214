#pragma once
// The ad network of tests, scenario scripts and the desktop game: ads for any unit ID, loads that
// answer in the next frame (filled or not, as set), a rewarded show that can be made to fail, and
// a full-screen ad that covers the screen until the player closes it. Every load request is
// recorded with its unit ID.
//
// While an interstitial shows, the network places a surviving scene object "1024x768(Clone)"
// with a canvas (the in-scene placeholder of the ad) and removes it when the ad closes.
//
// Wiring, in the runner and the desktop game:
//   SimulatedAdNetwork ads(runtime);        // provides itself as the runtime's AdNetwork
//   each frame:  ads.Frame(); runtime.Frame(dt);
//   input:       while ads.Covering(), touches, taps and drags go to the ad, not to the game.
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/core/Handle.h"
#include "platform/core/SceneObject.h"
#include "platform/headless/SimulatedInterstitialAd.h"
#include "platform/headless/SimulatedRewardedAd.h"
#include "platform/sdk/AdNetwork.h"

namespace sp {

class Runtime;

class SimulatedAdNetwork : public AdNetwork {
 public:
  enum class Format { Interstitial, Rewarded };
  struct LoadRecord {
    Format format;
    std::string adUnitId;
  };
  static constexpr const char* kPlaceholderName = "1024x768(Clone)";
  // What a load without fill reports.
  static constexpr int kNoFillCode = 3;

  // Provides itself to the runtime as its AdNetwork.
  explicit SimulatedAdNetwork(Runtime& runtime);
  // Does not use the runtime, so it may go before or after it; ads still held by the game do
  // nothing from then on.
  ~SimulatedAdNetwork() override;
  SimulatedAdNetwork(const SimulatedAdNetwork&) = delete;
  SimulatedAdNetwork& operator=(const SimulatedAdNetwork&) = delete;

  std::shared_ptr<InterstitialAd> CreateInterstitial(const std::string& adUnitId) override;
  std::shared_ptr<RewardedAd> CreateRewarded(const std::string& adUnitId) override;

  // Answers every load asked for before this call. Call once per frame, before Runtime::Frame.
  void Frame();

  // How loads are answered from now on (filled by default).
  void SetFill(Format format, bool fill);
  // The next rewarded show fails (its ad is used up and reports a failure to show).
  void FailNextRewardedShow() { failNextRewardedShow_ = true; }

  // The player closes the full-screen ad showing now; false when none is showing.
  bool Close();
  // The player earns the reward of the rewarded ad showing now (it stays open until closed);
  // false when no rewarded ad is showing or its reward was already earned.
  bool Earn();
  // The full-screen ad showing now, if any.
  std::optional<Format> Showing() const;
  // An ad covers the screen: touches belong to it, not to the game.
  bool Covering() const { return Showing().has_value(); }

  const std::vector<LoadRecord>& LoadRequests() const { return loads_; }
  int LoadCount(Format format) const;
  // The unit ID of the latest load request of that format, or nothing.
  std::optional<std::string> LastUnit(Format format) const;

  // --- used by the simulated ads ---
  void QueueLoad(std::shared_ptr<SimulatedInterstitialAd> ad);
  void QueueLoad(std::shared_ptr<SimulatedRewardedAd> ad);
  void Show(SimulatedInterstitialAd& ad);
  void Show(SimulatedRewardedAd& ad);
  // A destroyed interstitial: its pending loads are dropped and it stops showing.
  void Forget(SimulatedInterstitialAd& ad);

 private:
  using AnyAd =
      std::variant<std::shared_ptr<SimulatedInterstitialAd>, std::shared_ptr<SimulatedRewardedAd>>;
  void Answer(SimulatedInterstitialAd& ad);
  void Answer(SimulatedRewardedAd& ad);
  void RemovePlaceholder();

  Runtime& runtime_;
  bool interstitialFill_ = true;
  bool rewardedFill_ = true;
  bool failNextRewardedShow_ = false;
  std::vector<AnyAd> pending_;
  std::vector<LoadRecord> loads_;
  // Every ad made, to let them know when the network goes away first.
  std::vector<std::weak_ptr<SimulatedInterstitialAd>> interstitials_;
  std::vector<std::weak_ptr<SimulatedRewardedAd>> rewardeds_;
  // The ad showing now (at most one) is held here until it closes.
  std::shared_ptr<SimulatedInterstitialAd> showingInterstitial_;
  std::shared_ptr<SimulatedRewardedAd> showingRewarded_;
  bool rewardEarned_ = false;
  Handle<SceneObject> placeholder_;
};

}  // namespace sp
