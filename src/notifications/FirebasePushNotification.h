#pragma once
#include "platform/core/Component.h"
#include "platform/sdk/PushMessage.h"
#include "platform/sdk/RegistrationToken.h"

namespace sp {

// Connects the game to push messaging: it listens for the device's registration token and for
// arriving messages and notes both in the log. The token itself is a secret and is never
// written, shown or kept.
class FirebasePushNotification : public Component {
  SP_COMPONENT(FirebasePushNotification)
 public:
  void Start() override;

  void OnTokenReceived(const RegistrationToken& token);
  void OnMessageReceived(const PushMessage& message);
};

}  // namespace sp
