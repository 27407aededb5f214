/*
 * Holds eight settings in memory between the store and the callers. Instance reads them all at
 * once, the getters answer from the fields, and a setter changes one field and then saves. Since
 * Save writes the other seven fields too, a setter also puts back whatever those held at the last
 * Load.
 */
#include "profile/Preferences.h"

namespace sp {

Preferences Preferences::Instance(SettingsStore& store) {
  Preferences profile(store);
  profile.Load();
  return profile;
}

void Preferences::Load() {
  _level = Read(*store_, keys::level);
  _levelUnlock = Read(*store_, keys::levelUnlock);
  _score = Read(*store_, keys::score);
  _rateUs = Read(*store_, keys::rateUs);
  _control = Read(*store_, keys::control);
  _SwordSelected = Read(*store_, keys::swordSelected);
  _Sword1Unlock = Read(*store_, keys::sword1Unlock);
  _Sword2Unlock = Read(*store_, keys::sword2Unlock);
}

void Preferences::Save() {
  Write(*store_, keys::level, _level);
  Write(*store_, keys::levelUnlock, _levelUnlock);
  Write(*store_, keys::score, _score);
  Write(*store_, keys::rateUs, _rateUs);
  Write(*store_, keys::control, _control);
  Write(*store_, keys::swordSelected, _SwordSelected);
  Write(*store_, keys::sword1Unlock, _Sword1Unlock);
  Write(*store_, keys::sword2Unlock, _Sword2Unlock);
  store_->Save();
}

void Preferences::Reset() {
  store_->DeleteAll();
  store_->Save();
  // The fields still hold the old values after the delete. Without this load, the next setter
  // would save them back into the emptied store.
  Load();
}

void Preferences::SetLevel(int value) {
  _level = value;
  Save();
}

void Preferences::SetLevelUnlock(int value) {
  _levelUnlock = value;
  Save();
}

void Preferences::SetScore(int value) {
  _score = value;
  Save();
}

void Preferences::SetRateUs(int value) {
  _rateUs = value;
  Save();
}

void Preferences::SetSwordSelected(int value) {
  _SwordSelected = value;
  Save();
}

void Preferences::SetSword1Unlock(int value) {
  _Sword1Unlock = value;
  Save();
}

void Preferences::SetSword2Unlock(int value) {
  _Sword2Unlock = value;
  Save();
}

void Preferences::SetControl(int value) {
  _control = value;
  Save();
}

}  // namespace sp
