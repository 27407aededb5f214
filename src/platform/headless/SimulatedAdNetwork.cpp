/*
 * Carries the loads and shows of simulated ads from request to event. A load is recorded and
 * queued, and a later Frame answers it by setting the ad's loaded flag and raising the matching
 * event. Showing an ad puts it in a slot that shares ownership, so it stays alive while it covers
 * the screen. State changes come before the events, because a handler may call straight back into
 * the network.
 */
#include "platform/headless/SimulatedAdNetwork.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiRect.h"

namespace sp {
namespace {

// Drops the entries of ads that nobody holds any more.
template <class T>
void Prune(std::vector<std::weak_ptr<T>>& ads) {
  // The lists hold weak pointers and so keep no ad alive; pruning at each creation stops expired
  // entries from piling up.
  ads.erase(std::remove_if(ads.begin(), ads.end(), [](const auto& ad) { return ad.expired(); }),
            ads.end());
}

}  // namespace

SimulatedAdNetwork::SimulatedAdNetwork(Runtime& runtime) : runtime_(runtime) {
  runtime_.Provide<AdNetwork>(this);
}

SimulatedAdNetwork::~SimulatedAdNetwork() {
  for (auto& weak : interstitials_)
    if (auto ad = weak.lock()) ad->network_ = nullptr;
  for (auto& weak : rewardeds_)
    if (auto ad = weak.lock()) ad->network_ = nullptr;
}

std::shared_ptr<InterstitialAd> SimulatedAdNetwork::CreateInterstitial(
    const std::string& adUnitId) {
  Prune(interstitials_);
  auto ad = std::make_shared<SimulatedInterstitialAd>(*this, adUnitId);
  interstitials_.push_back(ad);
  return ad;
}

std::shared_ptr<RewardedAd> SimulatedAdNetwork::CreateRewarded(const std::string& adUnitId) {
  Prune(rewardeds_);
  auto ad = std::make_shared<SimulatedRewardedAd>(*this, adUnitId);
  rewardeds_.push_back(ad);
  return ad;
}

void SimulatedAdNetwork::Frame() {
  // Loads asked for while answering (a retry after a failure) answer in the next frame.
  std::vector<AnyAd> due;
  // Handlers can reach QueueLoad, which appends to pending_; looping over a separate vector keeps
  // that from invalidating the iteration.
  due.swap(pending_);
  for (AnyAd& ad : due) std::visit([this](auto& held) { Answer(*held); }, ad);
}

void SimulatedAdNetwork::SetFill(Format format, bool fill) {
  (format == Format::Interstitial ? interstitialFill_ : rewardedFill_) = fill;
}

bool SimulatedAdNetwork::Close() {
  if (showingInterstitial_) {
    // Emptying the slot first lets an OnClosed handler show the next ad, and the local pointer
    // keeps this one alive through its event.
    std::shared_ptr<SimulatedInterstitialAd> ad = std::move(showingInterstitial_);
    RemovePlaceholder();
    ad->OnClosed.Raise(*ad);
    return true;
  }
  if (showingRewarded_) {
    std::shared_ptr<SimulatedRewardedAd> ad = std::move(showingRewarded_);
    rewardEarned_ = false;
    ad->OnClosed.Raise(*ad);
    return true;
  }
  return false;
}

bool SimulatedAdNetwork::Earn() {
  if (!showingRewarded_ || rewardEarned_) return false;
  // Set before the event, so a handler that calls Earn again gets false.
  rewardEarned_ = true;
  // A second owner, in case a handler closes the ad during the event.
  std::shared_ptr<SimulatedRewardedAd> ad = showingRewarded_;
  ad->OnUserEarnedReward.Raise(*ad, AdReward{"coins", 10});
  return true;
}

std::optional<SimulatedAdNetwork::Format> SimulatedAdNetwork::Showing() const {
  if (showingInterstitial_) return Format::Interstitial;
  if (showingRewarded_) return Format::Rewarded;
  return std::nullopt;
}

int SimulatedAdNetwork::LoadCount(Format format) const {
  return static_cast<int>(std::count_if(loads_.begin(), loads_.end(),
                                        [format](const auto& r) { return r.format == format; }));
}

std::optional<std::string> SimulatedAdNetwork::LastUnit(Format format) const {
  for (auto it = loads_.rbegin(); it != loads_.rend(); ++it)
    if (it->format == format) return it->adUnitId;
  return std::nullopt;
}

void SimulatedAdNetwork::QueueLoad(std::shared_ptr<SimulatedInterstitialAd> ad) {
  loads_.push_back({Format::Interstitial, ad->AdUnitId()});
  pending_.emplace_back(std::move(ad));
}

void SimulatedAdNetwork::QueueLoad(std::shared_ptr<SimulatedRewardedAd> ad) {
  loads_.push_back({Format::Rewarded, ad->AdUnitId()});
  pending_.emplace_back(std::move(ad));
}

void SimulatedAdNetwork::Show(SimulatedInterstitialAd& ad) {
  // A refused interstitial keeps its loaded flag and can be shown later, whereas the rewarded
  // overload clears the flag before this test.
  if (Covering()) {
    runtime_.GetLog().Write("Ad network: another ad is showing, interstitial not shown");
    return;
  }
  ad.loaded_ = false;
  showingInterstitial_ = ad.shared_from_this();
  SceneObject& placeholder = runtime_.CreateObject(kPlaceholderName);
  placeholder.rect = UiRect{0, 0, UiRect::kReferenceWidth, UiRect::kReferenceHeight};
  placeholder.AddComponent<Canvas>();
  runtime_.DontDestroyOnLoad(placeholder);
  placeholder_ = placeholder;
  ad.OnOpening.Raise(ad);
}

void SimulatedAdNetwork::Show(SimulatedRewardedAd& ad) {
  ad.loaded_ = false;
  if (Covering()) {
    ad.OnFailedToShow.Raise(ad, AdError{1, "Another ad is showing"});
    return;
  }
  // Spent only by a show that gets this far: one refused because another ad covers the screen
  // leaves the failure armed.
  if (failNextRewardedShow_) {
    failNextRewardedShow_ = false;
    ad.OnFailedToShow.Raise(ad, AdError{1, "The ad could not be shown"});
    return;
  }
  showingRewarded_ = ad.shared_from_this();
  rewardEarned_ = false;
  ad.OnOpening.Raise(ad);
}

void SimulatedAdNetwork::Forget(SimulatedInterstitialAd& ad) {
  // Index 0 of the variant is the interstitial, so rewarded entries yield null and stay. An ad
  // loaded twice between frames has two entries, and both go.
  pending_.erase(std::remove_if(pending_.begin(), pending_.end(),
                                [&ad](const AnyAd& any) {
                                  auto* held = std::get_if<0>(&any);
                                  return held && held->get() == &ad;
                                }),
                 pending_.end());
  // No OnClosed is raised on this path, unlike in Close.
  if (showingInterstitial_.get() == &ad) {
    showingInterstitial_.reset();
    RemovePlaceholder();
  }
}

void SimulatedAdNetwork::Answer(SimulatedInterstitialAd& ad) {
  // Frame has already moved its batch out of pending_, where Forget cannot reach it, so an ad
  // destroyed by an earlier handler of the same batch still arrives here.
  if (ad.destroyed_) return;
  if (interstitialFill_) {
    ad.loaded_ = true;
    ad.OnLoaded.Raise(ad);
  } else {
    ad.loaded_ = false;
    ad.OnFailedToLoad.Raise(ad, AdError{kNoFillCode, "No fill"});
  }
}

void SimulatedAdNetwork::Answer(SimulatedRewardedAd& ad) {
  if (rewardedFill_) {
    ad.loaded_ = true;
    ad.OnLoaded.Raise(ad);
  } else {
    ad.loaded_ = false;
    ad.OnFailedToLoad.Raise(ad, AdError{kNoFillCode, "No fill"});
  }
}

void SimulatedAdNetwork::RemovePlaceholder() {
  // Nothing is destroyed when the handle yields no object; it is reset either way.
  if (SceneObject* placeholder = placeholder_.Get()) runtime_.Destroy(*placeholder);
  placeholder_.Reset();
}

}  // namespace sp
