#pragma once
// The player profile: eight int values (current level, highest unlocked level, coins and five
// more) read from the settings store at every access and written back all together by every
// change. A profile is a snapshot of the store: obtain it, read or change it and drop it within
// one step, because other parts of the game change "score" directly and a profile kept longer
// would write its older balance back.
#include "platform/store/SettingsStore.h"
#include "profile/KeyCatalogue.h"

namespace sp {

class Preferences {
 public:
  // A new profile loaded from store; every call makes a fresh one.
  static Preferences Instance(SettingsStore& store);

  // Reads the eight keys into the fields, each with its absent value.
  void Load();
  // Writes the eight fields to their keys, then flushes the whole store.
  void Save();
  // Deletes every key of the store (all of the game's, not only the profile's), flushes, and
  // loads the absent values.
  void Reset();

  int Level() const { return _level; }
  int LevelUnlock() const { return _levelUnlock; }
  int Score() const { return _score; }
  int RateUs() const { return _rateUs; }
  int SwordSelected() const { return _SwordSelected; }
  int Sword1Unlock() const { return _Sword1Unlock; }
  int Sword2Unlock() const { return _Sword2Unlock; }
  int Control() const { return _control; }

  // Each setter sets its field and then saves all eight.
  void SetLevel(int value);
  void SetLevelUnlock(int value);
  void SetScore(int value);
  void SetRateUs(int value);
  void SetSwordSelected(int value);
  void SetSword1Unlock(int value);
  void SetSword2Unlock(int value);
  void SetControl(int value);

 private:
  explicit Preferences(SettingsStore& store) : store_(&store) {}

  SettingsStore* store_;
  int _level = keys::level.absent;
  int _levelUnlock = keys::levelUnlock.absent;
  int _score = keys::score.absent;
  int _rateUs = keys::rateUs.absent;
  int _SwordSelected = keys::swordSelected.absent;
  int _Sword1Unlock = keys::sword1Unlock.absent;
  int _Sword2Unlock = keys::sword2Unlock.absent;
  int _control = keys::control.absent;
};

}  // namespace sp
