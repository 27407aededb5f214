#pragma once
// How the NPC kit's soldiers fight, read from content/soldiers.json, the one place these values
// stand: what they see and hear, how soon they act, how well and how hard they shoot, how fast
// they move, their rhythm behind cover, and the model they are drawn with. Every soldier and every
// squad takes them as it is made.
#include <string>

#include "platform/content/ContentFile.h"

namespace sp {

class SoldierAI;

struct SoldierTuning {
  static constexpr const char* kFile = "soldiers.json";

  // The file must give every one of them.
  float noticeRange{};
  float sightAngle{};
  float hearingRange{};
  float alertRange{};
  float attackRange{};
  float reactionTime{};
  float fireInterval{};
  float shotDamage{};
  float accuracyNear{};
  float accuracyNearRange{};
  float accuracyFar{};
  float accuracyFarRange{};
  float walkSpeed{};
  float runSpeed{};
  float hideTime{};
  float peekTime{};
  float flankAfter{};
  float health{};
  int closingInAtOnce{};
  std::string model;  // what a soldier looks like: a model of assets/ with his clips

  // The tuning of the file. The game loads every content file at start; asked for before that
  // (a soldier made by a program that loads no content), it reads the file itself.
  static const SoldierTuning& Get();
  static bool Load(const ContentFile& file, ContentErrors& errors);
  // Gives a soldier these values (his squad's share of them: SoldierSquad::advancingAtOnce).
  void ApplyTo(SoldierAI& soldier) const;
};

}  // namespace sp
