#pragma once
// The push messaging service for tests, scenario scripts and the desktop game (which has no
// push channel, so nothing arrives there). A script hands it a registration token or a message;
// it goes to the listeners at once, or, while nobody listens for its kind yet, waits for the
// first listener. It holds a token only until it is handed on, and writes nothing anywhere.
#include <string>
#include <vector>

#include "platform/sdk/MessagingService.h"
#include "platform/sdk/SdkEvent.h"

namespace sp {

class SimulatedMessaging : public MessagingService {
 public:
  void SubscribeTokenReceived(TokenListener listener) override;
  void SubscribeMessageReceived(MessageListener listener) override;

  // The service issues a registration token to this device.
  void DeliverToken(RegistrationToken token);
  // A message from `from` arrives.
  void DeliverMessage(PushMessage message);

 private:
  SdkEvent<const RegistrationToken&> tokenReceived_;
  SdkEvent<const PushMessage&> messageReceived_;
  std::vector<RegistrationToken> waitingTokens_;
  std::vector<PushMessage> waitingMessages_;
};

}  // namespace sp
