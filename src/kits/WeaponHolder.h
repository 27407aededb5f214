#pragma once
// The player's arsenal: the guns in the order the gun-change control walks through them, the
// grenade, and the on-screen weapon controls (fire, reload, zoom, gun change, pick-up, drop,
// grenade). Only a gun the player owns and has not put down can be held. A finger held on the
// fire control keeps the gun firing at its rate; a tap fires once.
#include <string>
#include <vector>

#include "kits/GrenadeWeapon.h"
#include "kits/Gun.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/render/Camera.h"
#include "platform/ui/Text.h"

namespace sp {

class WeaponHolder : public Component {
  SP_COMPONENT(WeaponHolder)
 public:
  std::vector<Handle<Gun>> guns;
  Handle<GrenadeWeapon> grenade;
  int current = 0;         // index into guns of the gun in hand
  Handle<Camera> aim;      // shots leave from the camera along its view
  float muzzleOffset = 0;  // how far in front of the eyes a shot starts
  float normalFieldOfView = 60;
  bool zoomed = false;
  float pickupRange = 2.5f;
  Handle<Text> ammoText;
  Handle<SceneObject> fireControl;  // the on-screen control that fires while held

  void Update() override;

  // Bound to the on-screen controls.
  void Fire();
  void Reload();
  void Zoom();
  void GunChange();
  void GunPickup();
  void GunDrop();
  void Gernade();

  // The gun in hand, or nullptr when the player holds none.
  Gun* CurrentGun() const;
  // Where a shot starts for a given direction: at the eyes (the shot passes through the player's
  // own body), or `muzzleOffset` in front of them.
  Vec3 MuzzleFor(const Vec3& direction) const;

  static constexpr const char* kDroppedGunTemplate = "DroppedGun";

 private:
  // The ammo counter's text, made again only when what it shows changed.
  struct Shown {
    std::string name;
    int ammo = 0;
    int spare = 0;
    bool reloading = false;
    std::string text;
  };
  const std::string& AmmoText(const Gun& gun);

  // Whether a finger rests on the fire control in this frame.
  bool TriggerHeld() const;
  // Moves to the next gun the player can hold after `from`, if any.
  void SelectNextFrom(int from);
  void Unzoom();

  Shown shown_;
};

}  // namespace sp
