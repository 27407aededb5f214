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

#include "profile/SettingsKey.h"

namespace sp::keys {

// The profile (Preferences).
inline constexpr IntKey level{"level", 1,
                              "current level: the 1-based number of the mission chosen or played"};
inline constexpr IntKey levelUnlock{"levelUnlock", 1,
                                    "highest unlocked level: every level up to it is open"};
inline constexpr IntKey score{"score", 0, "coin balance"};
inline constexpr IntKey rateUs{"rateUs", 1, "number of main-menu starts, plus 1"};
inline constexpr IntKey swordSelected{"swordSelected", 1, "kept and saved by the profile only"};
inline constexpr IntKey sword1Unlock{"sword1Unlock", 0, "kept and saved by the profile only"};
inline constexpr IntKey sword2Unlock{"sword2Unlock", 0, "kept and saved by the profile only"};
inline constexpr IntKey control{"control", 1, "kept and saved by the profile only"};

// What the player owns.
inline constexpr IntKey grenade{"grenade", 0, "grenades owned"};
inline constexpr IntKey giveHealth{"GiveHealth", 0, "health packs owned"};
inline constexpr IntKey pistol{"Pistol", 0, "1 = the pistol is bought"};
inline constexpr IntKey m146{"M146", 0, "1 = the M416 is bought"};
inline constexpr IntKey mp5{"Mp5", 0, "1 = the Mp5 is bought"};
inline constexpr IntKey sniper{"Sniper", 0, "1 = the sniper rifle is bought"};

// One-shot requests to the next main-menu frame: open the missions panel at a mode.
inline constexpr IntKey eliteMissionPanel{"EliteMissionPanel", 0,
                                          "1 = open the missions panel at levels 1-10"};
inline constexpr IntKey royaleBattlePanel{"RoyaleBattlePanel", 0,
                                          "1 = open the missions panel at levels 11-20"};
inline constexpr IntKey combatFieldPanel{"CombatFieldPanel", 0,
                                         "1 = open the missions panel at levels 21-30"};

// Rewarded videos and the ad service.
inline constexpr IntKey skipLevel{"SkipLevel", 0,
                                  "1 = a rewarded video to skip the current level is pending"};
inline constexpr IntKey watchaddCoin{"WatchaddCoin", 0,
                                     "1 = the pending mediated rewarded video pays coins"};
inline constexpr IntKey watchaddHealth{
    "WatchaddHealth", 0, "1 = the pending mediated rewarded video pays a health pack"};
inline constexpr IntKey watchaddGrenade{"WatchaddGrenade", 0,
                                        "1 = the pending mediated rewarded video pays a grenade"};
inline constexpr IntKey rewardedVideoPoints{"RewardedVideoPoints", 0,
                                            "reward-points counter of the ad service"};

// The rest of the game.
inline constexpr IntKey diamond{"diamond", 0, "level points of the kills of the mission played"};
inline constexpr IntKey accept{"accept", 0, "1 = the player accepted the privacy policy"};
inline constexpr StringKey lastChestOpen{
    "LastChestOpen", "",
    "local clock ticks (100 ns since the start of year 1) of the last daily-chest opening, as "
    "decimal text"};

// The eleven on-screen controls: control number n is controlNames[n - 1].
inline constexpr std::array<std::string_view, 11> controlNames{
    "Fire",     "Zoom",   "GunChange", "GunPickup", "GunDrop", "Jump",
    "Movement", "Reload", "Run",       "Crouch",    "Gernade"};

// "level12" ... "level20" and "level22" ... "level30": 1 = the player has advanced to that level
// with Next. Other levels have no such key.
std::optional<IntKey> LevelReached(int level);
// "Customized1" ... "Customized11": "true" = the player has moved the control with this number.
std::optional<StringKey> Customized(int controlNumber);
// "FireX" ... "GernadeZ": the saved position of a control on the axis 'X', 'Y' or 'Z'.
std::optional<FloatKey> ControlPosition(std::string_view controlName, char axis);

// Every key of the catalogue, the families included; a key added above goes into it too.
const std::vector<AnyKey>& All();

}  // namespace sp::keys
