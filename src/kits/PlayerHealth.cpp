/*
 * Damage and healing change hitPoints at once, while Update refreshes the HUD and tests for defeat
 * each frame. An attacker calls DamageFrom and then ApplyDamage in the same frame; the matching
 * time stamp ties the position to the hurt.
 */
#include "kits/PlayerHealth.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "mission/GameManager.h"
#include "platform/core/Runtime.h"
#include "platform/reflect/ClassBuilder.h"
#include "platform/store/SettingsStore.h"
#include "profile/KeyCatalogue.h"
#include "profile/Stocks.h"

namespace sp {

void PlayerHealth::ApplyDamage(float amount) {
  hitPoints -= amount;
  // Such an amount has still been subtracted, so a negative one heals, but it leaves no hurt mark
  // and no sound.
  if (amount <= 0) return;
  const double now = GetRuntime().Time().time;
  // A hurt that no attacker announced in this frame has no direction.
  if (announcedAt_ != now) lastHurtKnown = false;
  lastHurtAt = now;
  GetRuntime().Audio().PlayOneShot(AudioClip{"PlayerHurt"});
}

void PlayerHealth::DamageFrom(const Vec3& source) {
  lastHurtFrom = source;
  lastHurtKnown = true;
  announcedAt_ = GetRuntime().Time().time;
}

void PlayerHealth::UseHealthPack() {
  SettingsStore& store = GetRuntime().Store();
  const int packs = Read(store, keys::giveHealth);
  // Checked before the stock is touched, so no pack is spent at full health.
  if (hitPoints >= maxHitPoints || packs < 1) return;
  hitPoints = maxHitPoints;
  Stocks::Add(store, keys::giveHealth, -1);
}

void PlayerHealth::Update() {
  const float shown = std::clamp(hitPoints, 0.0f, maxHitPoints);
  // The maximum is tested because it is the divisor. At 25 of 100, a 300-wide bar shrinks to 75.
  if (healthBar && healthBar->rect && maxHitPoints > 0)
    healthBar->rect->width = healthBarWidth * shown / maxHitPoints;
  // Rounded up, so 42.2 reads 43 and a sliver of health does not read 0.
  if (healthText) healthText->text = std::to_string(static_cast<int>(std::ceil(shown)));
  if (healthPackText) healthPackText->text = std::to_string(healthPacks_.Get(GetRuntime().Store()));
  if (hitPoints <= kDeathThreshold && GameManager::instance) GameManager::instance->GameOver();
}

SP_DESCRIBE(PlayerHealth, c) {
  c.Field("hitPoints", &PlayerHealth::hitPoints);
  c.Field("maxHitPoints", &PlayerHealth::maxHitPoints);
  c.Field("healthBar", &PlayerHealth::healthBar);
  c.Field("healthBarWidth", &PlayerHealth::healthBarWidth);
  c.Field("healthText", &PlayerHealth::healthText);
  c.Field("healthPackText", &PlayerHealth::healthPackText);
  c.Operation("ApplyDamage", &PlayerHealth::ApplyDamage);
  c.Operation("DamageFrom", &PlayerHealth::DamageFrom);
  c.Operation("UseHealthPack", &PlayerHealth::UseHealthPack);
}

}  // namespace sp
