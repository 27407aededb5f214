#include "frontend/PrivacyPolicy.h"

#include "ads/AdsManagers.h"
#include "frontend/WebLink.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/reflect/ClassBuilder.h"
#include "platform/store/SettingsStore.h"
#include "profile/KeyCatalogue.h"

namespace sp {

SP_DESCRIBE(PrivacyPolicy, c) {
  c.Field("PrivacyPolicyPan", &PrivacyPolicy::PrivacyPolicyPan);
  c.Field("policyLink", &PrivacyPolicy::policyLink);
  c.Operation("btn_Accept", &PrivacyPolicy::btn_Accept);
  c.Operation("btn_Policy", &PrivacyPolicy::btn_Policy);
}

void PrivacyPolicy::ShowPreview(bool shown) {
  MenuPreview* preview = menu ? menu() : nullptr;
  SceneObject* camera = preview ? preview->PreviewCamera() : nullptr;
  if (camera)
    camera->SetActive(shown);
  else
    GetRuntime().GetLog().Write("PrivacyPolicy: no main menu with a 3D preview camera");
}

// Only a stored 1 counts as consent; any other value asks again.
void PrivacyPolicy::Start() {
  if (!PrivacyPolicyPan) GetRuntime().GetLog().Write("PrivacyPolicy: PrivacyPolicyPan is not set");
  bool accepted = Read(GetRuntime().Store(), keys::accept) == 1;
  ShowPreview(accepted);
  if (SceneObject* panel = PrivacyPolicyPan.Get()) panel->SetActive(!accepted);
}

// The mediation kit learns of the consent at once, not only at the next launch.
void PrivacyPolicy::btn_Accept() {
  // Stored before the facade is looked up, so the consent is recorded even when there is none to
  // tell.
  Write(GetRuntime().Store(), keys::accept, 1);
  if (AdsManagers* ads = AdsManagers::Instance.Get())
    ads->PassConsent();
  else
    GetRuntime().GetLog().Write("PrivacyPolicy: no mediated ads facade to tell the consent");
  if (SceneObject* panel = PrivacyPolicyPan.Get()) panel->SetActive(false);
  ShowPreview(true);
}

void PrivacyPolicy::btn_Policy() {
  WebLink::Open(GetRuntime(), policyLink);
}

}  // namespace sp
