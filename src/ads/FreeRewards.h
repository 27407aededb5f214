#pragma once
// The main menu's free-reward operations, which the ad service's earned-reward handler pays a
// watched video through. The menu's controller implements them, and the handler finds them on
// the menu's "Canvas", so the ad service reaches the menu without knowing it.
namespace sp {

class FreeRewards {
 public:
  // Each adds to its stock in the store and shows the new total at once; none shows a toast.
  virtual void GiveFreeCoin() = 0;
  virtual void GiveFreeHealth() = 0;
  virtual void GiveFreeGrenade() = 0;
  // The coins that GiveFreeCoin adds.
  virtual int FreeCoinAmount() const = 0;

 protected:
  ~FreeRewards() = default;
};

}  // namespace sp
