#pragma once
// How the NPC kit's soldiers fight, read from content/soldiers.json: what they see and hear,
// how soon they act, how well and how hard they shoot, how fast they move, and their rhythm
// behind cover. The level builder gives every soldier these values.
#include "platform/content/ContentFile.h"

namespace sp {

class SoldierAI;

struct SoldierTuning {
  static constexpr const char* kFile = "soldiers.json";

  float noticeRange = 25;
  float sightAngle = 150;
  float hearingRange = 40;
  float alertRange = 30;
  float attackRange = 14;
  float reactionTime = 0.6f;
  float fireInterval = 1;
  float shotDamage = 6;
  float accuracyNear = 0.8f;
  float accuracyNearRange = 4;
  float accuracyFar = 0.1f;
  float accuracyFarRange = 40;
  float walkSpeed = 1.6f;
  float runSpeed = 3.5f;
  float hideTime = 1.6f;
  float peekTime = 1.4f;
  float flankAfter = 4;
  float health = 100;
  int closingInAtOnce = 8;

  static const SoldierTuning& Get();
  static bool Load(const ContentFile& file, ContentErrors& errors);
  // Gives a soldier these values (his squad's share of them: SoldierSquad::advancingAtOnce).
  void ApplyTo(SoldierAI& soldier) const;
};

}  // namespace sp
