#include "kits/GameSounds.h"

#include "platform/content/ContentCatalogue.h"

namespace sp {
namespace {

GameSounds& Data() {
  static GameSounds sounds;
  return sounds;
}

}  // namespace

SP_CONTENT(GameSounds::kFile, GameSounds::Load)

const GameSounds& GameSounds::Get() {
  ContentCatalogue::EnsureLoaded(kFile);
  return Data();
}

bool GameSounds::Load(const ContentFile& file, ContentErrors& errors) {
  const std::size_t before = errors.size();
  GameSounds s;
  auto read = [&](const char* key, std::string& into) {
    if (auto name = file.Sound(file.Root(), "(file)", key, errors)) into = *name;
  };
  read("keyPress", s.keyPress);
  read("keyPressEnd", s.keyPressEnd);
  read("keyBackspace", s.keyBackspace);
  read("splashMusic", s.splashMusic);
  read("splashTitle", s.splashTitle);
  read("buttonClick", s.buttonClick);
  read("menuMusic", s.menuMusic);
  read("missionMusic", s.missionMusic);
  read("hitMarker", s.hitMarker);
  read("killConfirmed", s.killConfirmed);
  read("playerHurt", s.playerHurt);
  read("lowHealthBeat", s.lowHealthBeat);
  read("soldierShot", s.soldierShot);
  read("grenadeBlast", s.grenadeBlast);
  read("bombBlast", s.bombBlast);
  read("chargeBeep", s.chargeBeep);
  if (errors.size() != before) return false;
  Data() = s;
  return true;
}

}  // namespace sp
