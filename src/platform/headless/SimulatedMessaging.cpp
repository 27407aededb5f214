/*
 * Keeps one event and one waiting list for each kind of delivery. A delivery is raised at once
 * when its event has listeners and is queued otherwise; subscribing empties the queue into the
 * event.
 */
#include "platform/headless/SimulatedMessaging.h"

#include <utility>

namespace sp {
namespace {

// Raises what waited for the first listener, in the order it arrived.
template <class T, class Event>
void Flush(std::vector<T>& waiting, const Event& event) {
  // The list is emptied before the first Raise, so a listener that subscribes another one from
  // inside its call does not set off the same items again.
  std::vector<T> due;
  due.swap(waiting);
  for (const T& item : due) event.Raise(item);
}

}  // namespace

void SimulatedMessaging::SubscribeTokenReceived(TokenListener listener) {
  tokenReceived_.Subscribe(std::move(listener));
  Flush(waitingTokens_, tokenReceived_);
}

void SimulatedMessaging::SubscribeMessageReceived(MessageListener listener) {
  messageReceived_.Subscribe(std::move(listener));
  Flush(waitingMessages_, messageReceived_);
}

void SimulatedMessaging::DeliverToken(RegistrationToken token) {
  if (tokenReceived_.HasListeners())
    tokenReceived_.Raise(token);
  else
    waitingTokens_.push_back(std::move(token));
}

void SimulatedMessaging::DeliverMessage(PushMessage message) {
  if (messageReceived_.HasListeners())
    messageReceived_.Raise(message);
  else
    waitingMessages_.push_back(std::move(message));
}

}  // namespace sp
