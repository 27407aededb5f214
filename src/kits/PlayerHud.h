#pragma once
// The player kit's HUD over the view: a crosshair that opens up while the player moves, jumps
// or fires and closes when he stands or zooms; a hit marker on each hit of an enemy (a red one on
// a kill); a red flash round the edges and an arc pointing towards the attacker each time the
// player is hurt; a pulsing warning while his health is low; and the running and crouching
// controls lit while they are on.
#include "kits/FpsController.h"
#include "kits/PlayerHealth.h"
#include "kits/WeaponHolder.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Image.h"

namespace sp {

class PlayerHud : public Component {
  SP_COMPONENT(PlayerHud)
 public:
  Handle<FpsController> body;
  Handle<WeaponHolder> weapons;
  Handle<PlayerHealth> health;
  Handle<SceneObject> crosshair;  // its rectangle grows with the spread
  Handle<SceneObject> hitMarker;
  Handle<SceneObject> killMarker;
  Handle<Image> damageFlash;      // over the whole screen; its alpha follows the hurt
  Handle<SceneObject> damageArc;  // turned (z) towards the attacker
  Handle<SceneObject> lowHealth;
  Handle<Image> runControl;
  Handle<Image> crouchControl;
  float markerSeconds = 0.25f;
  float flashSeconds = 0.6f;
  float arcSeconds = 1.5f;
  float lowHealthBelow = 30;

  void Start() override;
  void LateUpdate() override;

 private:
  void Crosshair(float dt);
  void Markers(double now);
  void Hurt(double now);
  void Controls();

  float spread_ = 0;
  float crosshairSize_ = 40;
  std::string controlColour_ = "white";
  double warnedAt_ = -1;
};

}  // namespace sp
