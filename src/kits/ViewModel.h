#pragma once
// The gun in the player's hands, seen in the lower right of the view: it shows the model of the
// gun held now, sways a little as the view turns, bobs with the stride, kicks back with each
// shot with a flash and a glow at the muzzle, dips while reloading and comes up to the middle
// of the view when zoomed (a scoped gun shows its scope instead and is hidden).
#include "kits/WeaponHolder.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Vec3.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"

namespace sp {

class ViewModel : public Component {
  SP_COMPONENT(ViewModel)
 public:
  Handle<WeaponHolder> weapons;
  Handle<MeshRenderer> model;  // on this object
  Handle<SceneObject> flash;   // the muzzle flash, shown just after a shot
  Handle<Light> flashLight;
  Handle<SceneObject> scope;       // the scope picture over the view, for a zoomed sniper
  Vec3 hip{0.2f, -0.21f, 0.5f};    // where the gun sits, in the eyes' space
  Vec3 aimed{0.0f, -0.1f, 0.36f};  // ... zoomed in
  float flashSeconds = 0.05f;

  void LateUpdate() override;

 private:
  float kick_ = 0;       // the recoil of the last shot, easing back
  float zoomBlend_ = 0;  // 0 at the hip, 1 aimed
  float reloadDip_ = 0;
  float swayX_ = 0, swayY_ = 0;
  float stride_ = 0;
  double seenShot_ = -1;
};

}  // namespace sp
