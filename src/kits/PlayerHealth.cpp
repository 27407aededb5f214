#include "kits/PlayerHealth.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "kits/GameSounds.h"
#include "kits/KitReports.h"
#include "platform/core/Runtime.h"
#include "platform/reflect/ClassBuilder.h"
#include "platform/store/SettingsStore.h"
#include "profile/KeyCatalogue.h"
#include "profile/Stocks.h"

namespace sp {

void PlayerHealth::TakeHit(const Hit& hit) {
  hitPoints -= hit.amount;
  if (hit.amount <= 0) return;
  lastHurtAt = GetRuntime().Time().time;
  lastHurtKnown = hit.from.has_value();
  if (hit.from) lastHurtFrom = *hit.from;
  GetRuntime().Audio().PlayOneShot(AudioClip{GameSounds::Get().playerHurt});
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
  if (healthBar && healthBar->rect && maxHitPoints > 0)
    healthBar->rect->width = healthBarWidth * shown / maxHitPoints;
  if (healthText) healthText->text = std::to_string(static_cast<int>(std::ceil(shown)));
  if (healthPackText) healthPackText->text = std::to_string(healthPacks_.Get(GetRuntime().Store()));
  if (hitPoints <= kDeathThreshold)
    if (KitReports* reports = GetRuntime().Service<KitReports>()) reports->PlayerDown();
}

SP_DESCRIBE(PlayerHealth, c) {
  c.Field("hitPoints", &PlayerHealth::hitPoints);
  c.Field("maxHitPoints", &PlayerHealth::maxHitPoints);
  c.Field("healthBar", &PlayerHealth::healthBar);
  c.Field("healthBarWidth", &PlayerHealth::healthBarWidth);
  c.Field("healthText", &PlayerHealth::healthText);
  c.Field("healthPackText", &PlayerHealth::healthPackText);
  c.Operation("UseHealthPack", &PlayerHealth::UseHealthPack);
}

}  // namespace sp
