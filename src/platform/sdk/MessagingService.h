#pragma once
// The push messaging service as the game sees it: it hands the device's registration token and
// the messages that arrive to the listeners the game subscribes, on the game's main loop. What
// arrives while nobody listens yet waits for the first listener of its kind. The game reaches it
// as a runtime service, Runtime::Service<MessagingService>(); the headless backend is
// SimulatedMessaging.
#include <functional>

#include "platform/sdk/PushMessage.h"
#include "platform/sdk/RegistrationToken.h"

namespace sp {

class MessagingService {
 public:
  using TokenListener = std::function<void(const RegistrationToken&)>;
  using MessageListener = std::function<void(const PushMessage&)>;

  virtual ~MessagingService() = default;
  virtual void SubscribeTokenReceived(TokenListener listener) = 0;
  virtual void SubscribeMessageReceived(MessageListener listener) = 0;
};

}  // namespace sp
