#pragma once
// The sounds the game plays for its own events (the splash's keys, the menus' click and music,
// a mission's music, hits, hurts, shots and blasts), read from content/sounds.json, each checked
// to be a sound of assets/, so a missing file stops the launch instead of playing silent.
#include <string>

#include "platform/content/ContentFile.h"

namespace sp {

struct GameSounds {
  static constexpr const char* kFile = "sounds.json";

  // The file must give every one of them.
  std::string keyPress;
  std::string keyPressEnd;
  std::string keyBackspace;
  std::string splashMusic;
  std::string splashTitle;
  std::string buttonClick;
  std::string menuMusic;
  std::string missionMusic;
  std::string hitMarker;
  std::string killConfirmed;
  std::string playerHurt;
  std::string lowHealthBeat;
  std::string soldierShot;
  std::string grenadeBlast;
  std::string bombBlast;
  std::string chargeBeep;

  // The sounds of the file. The game loads every content file at start; asked for before that
  // (a program that loads no content), it reads the file itself.
  static const GameSounds& Get();
  static bool Load(const ContentFile& file, ContentErrors& errors);
};

}  // namespace sp
