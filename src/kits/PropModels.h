#pragma once
// The models that show the props of a mission which no other content file names: the level
// solids that have a model of their own, the objectives' car and crates, the thrown grenade and
// the muzzle flash. Read from content/models.json, each checked to be a model of assets/, so a
// missing file stops the launch instead of showing a cube.
#include <string>

#include "platform/content/ContentFile.h"

namespace sp {

struct PropModels {
  static constexpr const char* kFile = "models.json";

  // The file must give every one of them.
  std::string crate;
  std::string barrel;
  std::string block;
  std::string car;
  std::string tree;
  std::string objectiveCar;
  std::string objectiveCrate;
  std::string thrownGrenade;
  std::string muzzleFlash;

  // The models of the file. The game loads every content file at start; asked for before that
  // (a program that loads no content), it reads the file itself.
  static const PropModels& Get();
  static bool Load(const ContentFile& file, ContentErrors& errors);
};

}  // namespace sp
