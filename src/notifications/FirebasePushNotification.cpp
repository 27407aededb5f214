/*
 * Start subscribes to the messaging service's two events, and each callback forwards to the
 * matching method here, which writes a log line. Without a service it logs that once and
 * subscribes to nothing.
 */
#include "notifications/FirebasePushNotification.h"

#include <string>

#include "platform/core/Handle.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/reflect/ClassBuilder.h"
#include "platform/sdk/MessagingService.h"

namespace sp {
SP_DESCRIBE(FirebasePushNotification, ) {}

void FirebasePushNotification::Start() {
  Runtime& runtime = GetRuntime();
  auto* messaging = runtime.Service<MessagingService>();
  if (!messaging) {
    runtime.GetLog().Write(
        "FirebasePushNotification: this device has no messaging service; no "
        "push messages arrive");
    return;
  }
  // The callbacks hold a handle instead of `this`, because the service may call them after this
  // component is gone. Get() then gives null and the event is dropped.
  Handle<FirebasePushNotification> self(this);
  messaging->SubscribeTokenReceived([self](const RegistrationToken& token) {
    if (FirebasePushNotification* receiver = self.Get()) receiver->OnTokenReceived(token);
  });
  messaging->SubscribeMessageReceived([self](const PushMessage& message) {
    if (FirebasePushNotification* receiver = self.Get()) receiver->OnMessageReceived(message);
  });
}

void FirebasePushNotification::OnTokenReceived(const RegistrationToken& /*token*/) {
  // Only the label is logged; the parameter is left unnamed so that the token cannot slip into the
  // text.
  GetRuntime().GetLog().Write("Received Registration Token: ");
}

void FirebasePushNotification::OnMessageReceived(const PushMessage& message) {
  GetRuntime().GetLog().Write("Received a new message from: " + message.from);
}

}  // namespace sp
