/*
 * Keeps one gun in hand and turns control input into shots, reloads, zoom and swaps. Each frame
 * Update first looks for a holdable gun if there is none in hand, then fires while a finger rests
 * on the fire control, then refreshes the ammo text. The gun operations go through CurrentGun,
 * which checks the index and Selectable() on each call, so a gun that may no longer be held drops
 * out without further bookkeeping. Changing, dropping or picking up a gun also ends the zoom,
 * because the zoomed field of view belongs to the gun that was in hand.
 */
#include "kits/WeaponHolder.h"

#include <limits>
#include <string>

#include "kits/WeaponPickup.h"
#include "platform/core/Runtime.h"
#include "platform/device/Device.h"
#include "platform/reflect/ClassBuilder.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/UiRect.h"

namespace sp {

// Null covers an index outside the list, an empty handle and a gun that is not selectable, so
// callers need just this one test.
Gun* WeaponHolder::CurrentGun() const {
  if (current < 0 || current >= static_cast<int>(guns.size())) return nullptr;
  Gun* gun = guns[static_cast<std::size_t>(current)].Get();
  return gun && gun->Selectable() ? gun : nullptr;
}

Vec3 WeaponHolder::MuzzleFor(const Vec3& direction) const {
  const SceneObject& eyes = aim ? aim->Object() : Object();
  return eyes.Position() + direction.Normalized() * muzzleOffset;
}

bool WeaponHolder::TriggerHeld() const {
  if (!fireControl || !fireControl->rect || !fireControl->ActiveInHierarchy()) return false;
  const Device& device = GetRuntime().GetDevice();
  // Guards the divisions below against a screen size of 0.
  if (device.ScreenWidth() <= 0 || device.ScreenHeight() <= 0) return false;
  for (const Touch& touch : GetRuntime().GetInput().Touches()) {
    if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled) continue;
    // Screen pixels (origin bottom left) to the reference screen (origin top left).
    const float x = touch.x * UiRect::kReferenceWidth / static_cast<float>(device.ScreenWidth());
    // Flips the axis as well as scaling it: a touch at the top edge, where touch.y equals the
    // screen height, gives 0, and one at the bottom gives kReferenceHeight.
    const float y = (static_cast<float>(device.ScreenHeight()) - touch.y) *
                    UiRect::kReferenceHeight / static_cast<float>(device.ScreenHeight());
    if (fireControl->rect->Contains(x, y)) return true;
  }
  return false;
}

void WeaponHolder::Update() {
  if (!CurrentGun()) SelectNextFrom(current);
  // A held trigger fires at the gun's rate; the tap that ends the hold finds the gun not ready
  // again yet, so it adds no shot.
  if (TriggerHeld()) Fire();
  if (!ammoText) return;
  if (Gun* gun = CurrentGun())
    ammoText->text = AmmoText(*gun);
  else
    ammoText->text = "";
}

// The reference points into shown_, so the text it leads to changes with the next call that
// rebuilds it.
const std::string& WeaponHolder::AmmoText(const Gun& gun) {
  Shown& s = shown_;
  // An empty text forces the first build, since a fresh Shown could otherwise match a gun with no
  // name and no ammunition. A gun "Rifle" with 12 loaded and 36 spare gives "Rifle  12/36".
  if (s.text.empty() || s.name != gun.weaponName || s.ammo != gun.ammo ||
      s.spare != gun.spareAmmo || s.reloading != gun.reloading) {
    s = {gun.weaponName, gun.ammo, gun.spareAmmo, gun.reloading,
         gun.weaponName + "  " + std::to_string(gun.ammo) + "/" + std::to_string(gun.spareAmmo) +
             (gun.reloading ? "  reloading" : "")};
  }
  return s.text;
}

void WeaponHolder::Fire() {
  Gun* gun = CurrentGun();
  if (!gun) return;
  const SceneObject& eyes = aim ? aim->Object() : Object();
  const Vec3 direction = eyes.Forward();
  gun->TryFire(MuzzleFor(direction), direction);
}

void WeaponHolder::Reload() {
  if (Gun* gun = CurrentGun()) gun->StartReload();
}

void WeaponHolder::Zoom() {
  Gun* gun = CurrentGun();
  if (!gun || !aim) return;
  zoomed = !zoomed;
  aim->fieldOfView = zoomed ? gun->zoomFieldOfView : normalFieldOfView;
}

void WeaponHolder::GunChange() {
  Unzoom();
  SelectNextFrom(current);
}

void WeaponHolder::GunPickup() {
  // The nearest gun lying within reach.
  WeaponPickup* nearest = nullptr;
  float best = std::numeric_limits<float>::max();
  for (Component* component : GetRuntime().AllComponents()) {
    auto* pickup = dynamic_cast<WeaponPickup*>(component);
    if (!pickup || !pickup->IsAlive() || !pickup->Object().ActiveInHierarchy() || !pickup->gun)
      continue;
    const float d = Vec3::Distance(pickup->Object().Position(), Object().Position());
    // A gun exactly at pickupRange still counts, and of two equally near the first one found wins.
    if (d <= pickupRange && d < best) best = d, nearest = pickup;
  }
  if (!nearest) return;
  Gun* gun = nearest->gun.Get();
  // Lets the gun be held again; if it is not in guns, current stays where it was.
  gun->dropped = false;
  for (std::size_t i = 0; i < guns.size(); ++i)
    if (guns[i].Get() == gun) current = static_cast<int>(i);
  Unzoom();
  GetRuntime().Destroy(nearest->Object());
}

void WeaponHolder::GunDrop() {
  Gun* gun = CurrentGun();
  if (!gun) return;
  // The last gun in hand stays: the player is never left unarmed.
  int holdable = 0;
  for (const Handle<Gun>& g : guns) holdable += g && g->Selectable();
  if (holdable < 2) return;
  Vec3 ahead = Object().Forward();
  ahead.y = 0;
  SceneObject* lying = GetRuntime().Instantiate(
      kDroppedGunTemplate, Object().Position() + ahead.Normalized() * 1.2f, Vec3{});
  // Nothing has changed yet, so if no object could be made the gun stays in hand.
  if (!lying) return;
  if (auto* pickup = lying->GetComponent<WeaponPickup>()) pickup->gun = gun;
  if (auto* look = lying->GetComponent<MeshRenderer>(); look && !gun->model.empty())
    look->mesh = gun->model;
  lying->SetName(gun->weaponName + "Dropped");
  // Set before the search below, so that the gun just put down is not chosen again.
  gun->dropped = true;
  Unzoom();
  SelectNextFrom(current);
}

void WeaponHolder::Gernade() {
  if (grenade) grenade->RequestThrow();
}

void WeaponHolder::SelectNextFrom(int from) {
  const int count = static_cast<int>(guns.size());
  for (int step = 1; step <= count; ++step) {
    // Wraps around and stays in range for a negative start too: with 3 guns, from 2 leads to 0,
    // and from -1 also to 0. The last step returns to the start itself, so a lone gun stays
    // selected; if none qualifies, current is unchanged.
    const int index = ((from + step) % count + count) % count;
    if (guns[static_cast<std::size_t>(index)] &&
        guns[static_cast<std::size_t>(index)]->Selectable()) {
      current = index;
      return;
    }
  }
}

void WeaponHolder::Unzoom() {
  zoomed = false;
  if (aim) aim->fieldOfView = normalFieldOfView;
}

SP_DESCRIBE(WeaponHolder, c) {
  c.Field("guns", &WeaponHolder::guns);
  c.Field("grenade", &WeaponHolder::grenade);
  c.Field("current", &WeaponHolder::current);
  c.Field("aim", &WeaponHolder::aim);
  c.Field("muzzleOffset", &WeaponHolder::muzzleOffset);
  c.Field("normalFieldOfView", &WeaponHolder::normalFieldOfView);
  c.Field("zoomed", &WeaponHolder::zoomed);
  c.Field("pickupRange", &WeaponHolder::pickupRange);
  c.Field("ammoText", &WeaponHolder::ammoText);
  c.Field("fireControl", &WeaponHolder::fireControl);
  c.Operation("Fire", &WeaponHolder::Fire);
  c.Operation("Reload", &WeaponHolder::Reload);
  c.Operation("Zoom", &WeaponHolder::Zoom);
  c.Operation("GunChange", &WeaponHolder::GunChange);
  c.Operation("GunPickup", &WeaponHolder::GunPickup);
  c.Operation("GunDrop", &WeaponHolder::GunDrop);
  c.Operation("Gernade", &WeaponHolder::Gernade);
}

}  // namespace sp
