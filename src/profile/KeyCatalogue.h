#pragma once
// Every settings key that the game's own code reads or writes, with its type, the value a read
// returns while it is absent, and its meaning. Keys are named here and nowhere else:
//
//   int coins = Read(store, keys::score);
//   if (auto reached = keys::LevelReached(level)) Write(store, *reached, 1);
//
// The platform packages keep keys of their own in the same store; they are not listed.
#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "profile/LevelLadder.h"
#include "profile/SettingsKey.h"

namespace sp::keys {

// Every single key, declared once: X(identifier, key type, name, absent value, meaning). Each
// becomes a constant keys::identifier, and All() lists them in this order.
#define SP_SETTINGS_KEYS(X)                                                                        \
  /* The profile (Preferences). */                                                                 \
  X(level, IntKey, "level", 1,                                                                     \
    "current level: the 1-based number of the mission chosen or played")                           \
  X(levelUnlock, IntKey, "levelUnlock", 1, "highest unlocked level: every level up to it is open") \
  X(score, IntKey, "score", 0, "coin balance")                                                     \
  X(rateUs, IntKey, "rateUs", 1, "number of main-menu starts, plus 1")                             \
  X(swordSelected, IntKey, "swordSelected", 1, "kept and saved by the profile only")               \
  X(sword1Unlock, IntKey, "sword1Unlock", 0, "kept and saved by the profile only")                 \
  X(sword2Unlock, IntKey, "sword2Unlock", 0, "kept and saved by the profile only")                 \
  X(control, IntKey, "control", 1, "kept and saved by the profile only")                           \
  /* What the player owns. */                                                                      \
  X(grenade, IntKey, "grenade", 0, "grenades owned")                                               \
  X(giveHealth, IntKey, "GiveHealth", 0, "health packs owned")                                     \
  X(pistol, IntKey, "Pistol", 0, "1 = the pistol is bought")                                       \
  X(m146, IntKey, "M146", 0, "1 = the M416 is bought")                                             \
  X(mp5, IntKey, "Mp5", 0, "1 = the Mp5 is bought")                                                \
  X(sniper, IntKey, "Sniper", 0, "1 = the sniper rifle is bought")                                 \
  /* One-shot requests to the next main-menu frame: open the missions panel at a mode. */          \
  X(eliteMissionPanel, IntKey, "EliteMissionPanel", 0,                                             \
    "1 = open the missions panel at levels 1-10")                                                  \
  X(royaleBattlePanel, IntKey, "RoyaleBattlePanel", 0,                                             \
    "1 = open the missions panel at levels 11-20")                                                 \
  X(combatFieldPanel, IntKey, "CombatFieldPanel", 0,                                               \
    "1 = open the missions panel at levels 21-30")                                                 \
  /* Rewarded videos and the ad service. */                                                        \
  X(skipLevel, IntKey, "SkipLevel", 0,                                                             \
    "1 = a rewarded video to skip the current level is pending")                                   \
  X(watchaddCoin, IntKey, "WatchaddCoin", 0, "1 = the pending mediated rewarded video pays coins") \
  X(watchaddHealth, IntKey, "WatchaddHealth", 0,                                                   \
    "1 = the pending mediated rewarded video pays a health pack")                                  \
  X(watchaddGrenade, IntKey, "WatchaddGrenade", 0,                                                 \
    "1 = the pending mediated rewarded video pays a grenade")                                      \
  X(rewardedVideoPoints, IntKey, "RewardedVideoPoints", 0,                                         \
    "reward-points counter of the ad service")                                                     \
  /* The rest of the game. */                                                                      \
  X(diamond, IntKey, "diamond", 0, "level points of the kills of the mission played")              \
  X(accept, IntKey, "accept", 0, "1 = the player accepted the privacy policy")                     \
  /* The player's settings page. */                                                                \
  X(lookSensitivity, FloatKey, "LookSensitivity", 1.0f,                                            \
    "how fast the view turns for a drag, a captured mouse or the right stick, 0.25 to 4 times")    \
  X(invertLook, IntKey, "InvertLook", 0, "1 = pushing the look up turns the view down")            \
  X(aimHelp, IntKey, "AimHelp", 1, "1 = the look slows while the crosshair crosses a soldier")     \
  X(autoFire, IntKey, "AutoFire", 0, "1 = the gun fires while the crosshair rests on a soldier")   \
  X(musicVolume, FloatKey, "MusicVolume", 1.0f, "how loud the music plays, 0 (silent) to 1")       \
  X(effectsVolume, FloatKey, "EffectsVolume", 1.0f, "how loud the effects play, 0 (silent) to 1")  \
  X(graphics, StringKey, "Graphics", "",                                                           \
    "graphics preset, \"Low\" or \"High\"; absent until the window has timed its first frames "    \
    "(slow ones choose Low), and High wherever it is absent")                                      \
  X(lastChestOpen, StringKey, "LastChestOpen", "",                                                 \
    "local clock ticks (100 ns since the start of year 1) of the last daily-chest opening, as "    \
    "decimal text")

#define SP_DECLARE_SETTINGS_KEY(identifier, Type, name, absent, meaning) \
  inline constexpr Type identifier{name, absent, meaning};
SP_SETTINGS_KEYS(SP_DECLARE_SETTINGS_KEY)
#undef SP_DECLARE_SETTINGS_KEY

// The one-shot keys of the three modes, in mode order (LevelLadder::ModeOf).
inline constexpr std::array<const IntKey*, LevelLadder::kModeCount> modePanels{
    &eliteMissionPanel, &royaleBattlePanel, &combatFieldPanel};

// The eleven on-screen controls: control number n is controlNames[n - 1].
inline constexpr std::array<std::string_view, 11> controlNames{
    "Fire",     "Zoom",   "GunChange", "GunPickup", "GunDrop", "Jump",
    "Movement", "Reload", "Run",       "Crouch",    "Gernade"};

// "level12" ... "level20" and "level22" ... "level30": 1 = the player has advanced to that level
// with Next. The levels of the first mode and the first level of each mode have no such key.
std::optional<IntKey> LevelReached(int level);
// "Customized1" ... "Customized11": "true" = the player has moved the control with this number.
std::optional<StringKey> Customized(int controlNumber);
// "FireX" ... "GernadeZ": the saved position of a control on the axis 'X', 'Y' or 'Z'.
std::optional<FloatKey> ControlPosition(std::string_view controlName, char axis);

// Every key of the catalogue, the families included; a key added above goes into it too.
const std::vector<AnyKey>& All();

}  // namespace sp::keys
