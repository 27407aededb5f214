#pragma once
#include <functional>
#include <string>

#include "frontend/MenuPreview.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/SceneObject.h"

namespace sp {

// The one-time privacy consent of the main menu: covers the menu, and hides its 3D preview, at
// every menu start until the player accepts. The stored "accept" is the one record of consent.
class PrivacyPolicy : public Component {
  SP_COMPONENT(PrivacyPolicy)
 public:
  Handle<SceneObject> PrivacyPolicyPan;
  // The hosted privacy-policy document.
  std::string policyLink;
  // Where the main menu of the moment is (its controller's instance); set by the scene builder.
  std::function<MenuPreview*()> menu;

  // Must run after the main-menu controller has registered itself.
  void Start() override;

  void btn_Accept();
  // Opens the policy document; the panel stays and nothing is stored.
  void btn_Policy();

 private:
  void ShowPreview(bool shown);
};

}  // namespace sp
