#include "kits/SoldierTuning.h"

#include "kits/SoldierAI.h"
#include "platform/content/ContentCatalogue.h"

namespace sp {
namespace {

// Built on the first call, so the header's defaults stand until a load succeeds.
SoldierTuning& Data() {
  static SoldierTuning tuning;
  return tuning;
}

// Distances a fight in a level can span, and times that keep a fight moving.
constexpr ContentFile::Range<float> kDistance{0.5f, 200};
constexpr ContentFile::Range<float> kTime{0.05f, 60};
constexpr ContentFile::Range<float> kChance{0, 1};

}  // namespace

SP_CONTENT(SoldierTuning::kFile, SoldierTuning::Load)

const SoldierTuning& SoldierTuning::Get() {
  ContentCatalogue::EnsureLoaded(kFile);
  return Data();
}

bool SoldierTuning::Load(const ContentFile& file, ContentErrors& errors) {
  const std::size_t before = errors.size();
  auto soldier = file.Get<nlohmann::json>(file.Root(), "(file)", "soldier", errors);
  if (!soldier) return false;
  const std::string path = "soldier";
  SoldierTuning t;
  auto read = [&](const char* key, ContentFile::Range<float> range, float& into) {
    if (auto n = file.Number<float>(*soldier, path, key, range, errors)) into = *n;
  };
  read("noticeRange", kDistance, t.noticeRange);
  read("sightAngle", {10, 360}, t.sightAngle);
  read("hearingRange", kDistance, t.hearingRange);
  read("alertRange", kDistance, t.alertRange);
  read("attackRange", kDistance, t.attackRange);
  read("reactionTime", {0, 10}, t.reactionTime);
  read("fireInterval", kTime, t.fireInterval);
  read("shotDamage", {0, 1000}, t.shotDamage);
  read("walkSpeed", {0.1f, 20}, t.walkSpeed);
  read("runSpeed", {0.1f, 20}, t.runSpeed);
  read("hideTime", kTime, t.hideTime);
  read("peekTime", kTime, t.peekTime);
  read("flankAfter", kTime, t.flankAfter);
  read("health", {1, 100000}, t.health);
  if (auto n = file.Number<int>(*soldier, path, "closingInAtOnce", {1, 1000}, errors))
    t.closingInAtOnce = *n;
  if (auto model = file.Model(*soldier, path, "model", errors)) t.model = *model;
  if (auto accuracy = file.Get<nlohmann::json>(*soldier, path, "accuracy", errors)) {
    const std::string where = path + ".accuracy";
    if (auto n = file.Number<float>(*accuracy, where, "near", kChance, errors)) t.accuracyNear = *n;
    if (auto n = file.Number<float>(*accuracy, where, "nearRange", {0, 200}, errors))
      t.accuracyNearRange = *n;
    if (auto n = file.Number<float>(*accuracy, where, "far", kChance, errors)) t.accuracyFar = *n;
    if (auto n = file.Number<float>(*accuracy, where, "farRange", kDistance, errors))
      t.accuracyFarRange = *n;
    if (errors.size() == before && t.accuracyFarRange <= t.accuracyNearRange)
      file.Error(errors, where + ".farRange", "must be greater than nearRange");
  }
  if (errors.size() == before && t.attackRange > t.noticeRange)
    file.Error(errors, path + ".attackRange",
               "must not be greater than noticeRange: a soldier fires only at what he sees");
  if (errors.size() != before) return false;
  Data() = t;
  return true;
}

// Copies the values, so a soldier keeps what he was given even if a later load changes the stored
// set.
void SoldierTuning::ApplyTo(SoldierAI& s) const {
  s.noticeRange = noticeRange;
  s.sightAngle = sightAngle;
  s.hearingRange = hearingRange;
  s.alertRange = alertRange;
  s.attackRange = attackRange;
  s.reactionTime = reactionTime;
  s.fireInterval = fireInterval;
  s.shotDamage = shotDamage;
  s.accuracyNear = accuracyNear;
  s.accuracyNearRange = accuracyNearRange;
  s.accuracyFar = accuracyFar;
  s.accuracyFarRange = accuracyFarRange;
  s.walkSpeed = walkSpeed;
  s.moveSpeed = runSpeed;
  s.hideTime = hideTime;
  s.peekTime = peekTime;
  s.flankAfter = flankAfter;
  s.health = health;
}

}  // namespace sp
