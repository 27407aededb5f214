#pragma once
// What the kits tell the game about the fight as it happens. The mission implements it and
// provides it to the runtime as a service (Runtime::Service<KitReports>()); where nobody
// provides one, as in a scene without a mission, the kits fight on and report to nobody.
namespace sp {

class KitReports {
 public:
  // A shot of the player's gun struck something.
  virtual void ShotHit() = 0;
  // The player released a grenade.
  virtual void GrenadeThrown() = 0;
  // An enemy died, once. `counts` is true for the NPC kit's soldiers, whose kills go into the
  // mission's statistics and coin awards, and false for the player kit's own guard, who pays
  // his coins himself; both leave the enemy tally.
  virtual void EnemyDown(bool counts) = 0;
  // The player's hit points are at the death threshold or below (every frame they are).
  virtual void PlayerDown() = 0;

 protected:
  ~KitReports() = default;
};

}  // namespace sp
