#pragma once
// The wallet's give operations, which the mediated ads facade pays a watched video through. The
// wallet implements them, and whoever builds the facade tells it where the wallet of the moment
// is, so the facade reaches the wallet without knowing it.
namespace sp {

class RewardWallet {
 public:
  // Adds coins without a message.
  virtual void GiveCoin(int Coin) = 0;
  // Add health packs or grenades and confirm with a toast.
  virtual void TransferHealth(int value) = 0;
  virtual void GiveGrenade(int value2) = 0;

 protected:
  ~RewardWallet() = default;
};

}  // namespace sp
