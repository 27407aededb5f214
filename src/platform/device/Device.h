#pragma once
// The phone the game runs on: screen size, reachability, web addresses, quitting, the system busy
// indicator and the local clock. The game reads time and the network only through here.
#include <cstdint>
#include <string>

#include "platform/device/UrlOpening.h"

namespace sp {

enum class NetworkReachability {
  NotReachable,
  ReachableViaCarrierDataNetwork,
  ReachableViaLocalAreaNetwork
};
enum class BusyIndicatorStyle { Large, Small, InversedLarge, InversedSmall };

class Device {
 public:
  virtual ~Device() = default;
  virtual int ScreenWidth() const = 0;
  virtual int ScreenHeight() const = 0;
  virtual NetworkReachability InternetReachability() const = 0;
  // Opens a web address in the system browser and says what became of it; only the addresses
  // WebAddress::IsOpenable accepts are opened, any other (the empty one too) is refused.
  virtual UrlOpening OpenURL(const std::string& url) = 0;
  // Asks the application to quit.
  virtual void Quit() = 0;
  virtual void SetBusyIndicatorStyle(BusyIndicatorStyle style) = 0;
  virtual void StartBusyIndicator() = 0;
  // The local clock: 100 ns ticks since 0001-01-01T00:00:00, local time.
  virtual std::int64_t LocalClockTicks() const = 0;
  // Called by the runtime once per frame with the real frame time.
  virtual void Tick(double /*realSeconds*/) {}
};

}  // namespace sp
