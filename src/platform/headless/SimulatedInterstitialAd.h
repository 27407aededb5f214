#pragma once
// An interstitial of the simulated ad network: its state (loading, loaded, destroyed) lives
// here; loads, shows and closes are carried out by SimulatedAdNetwork.
#include <memory>
#include <string>

#include "platform/sdk/InterstitialAd.h"

namespace sp {

class SimulatedAdNetwork;

class SimulatedInterstitialAd : public InterstitialAd,
                                public std::enable_shared_from_this<SimulatedInterstitialAd> {
 public:
  SimulatedInterstitialAd(SimulatedAdNetwork& network, std::string adUnitId);

  const std::string& AdUnitId() const override { return adUnitId_; }
  void LoadAd(const AdRequest& request) override;
  bool IsLoaded() const override { return loaded_ && !destroyed_; }
  void Show() override;
  void Destroy() override;

  bool Destroyed() const { return destroyed_; }

 private:
  friend class SimulatedAdNetwork;
  SimulatedAdNetwork* network_;  // cleared when the network goes away first
  std::string adUnitId_;
  bool loaded_ = false;
  bool destroyed_ = false;
};

}  // namespace sp
