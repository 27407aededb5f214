#pragma once
// The main menu's notices that the mediated ads facade shows: a reward paid, no video, no
// internet. The menu's controller implements them, and whoever builds the facade tells it where
// the menu of the moment is, so the facade reaches the menu without knowing it.
namespace sp {

class RewardNotices {
 public:
  virtual void Thousndcoin() = 0;
  virtual void OneHEALTH() = 0;
  virtual void OneGrenade() = 0;
  virtual void adnotavailable() = 0;
  virtual void InternetnotAVAIL() = 0;

 protected:
  ~RewardNotices() = default;
};

}  // namespace sp
