#pragma once
// A rewarded video of the simulated ad network: its state (loading, loaded) lives here; loads,
// shows, rewards and closes are carried out by SimulatedAdNetwork.
#include <memory>
#include <string>

#include "platform/sdk/RewardedAd.h"

namespace sp {

class SimulatedAdNetwork;

class SimulatedRewardedAd : public RewardedAd,
                            public std::enable_shared_from_this<SimulatedRewardedAd> {
 public:
  SimulatedRewardedAd(SimulatedAdNetwork& network, std::string adUnitId);

  const std::string& AdUnitId() const override { return adUnitId_; }
  void LoadAd(const AdRequest& request) override;
  bool IsLoaded() const override { return loaded_; }
  void Show() override;

 private:
  friend class SimulatedAdNetwork;
  SimulatedAdNetwork* network_;  // cleared when the network goes away first
  std::string adUnitId_;
  bool loaded_ = false;
};

}  // namespace sp
