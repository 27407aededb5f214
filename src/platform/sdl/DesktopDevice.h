#pragma once
// The computer as the game's phone: the screen is the game's area of the window, the clock is the
// system's local time, web addresses go to the system browser (http and https only), and the
// busy indicator is drawn by the window as a spinner. The ad networks are simulated on the
// desktop, so the network always reads as reachable.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/device/Device.h"

namespace sp {

class Viewport;

class DesktopDevice : public Device {
 public:
  explicit DesktopDevice(const Viewport& viewport) : viewport_(viewport) {}
  ~DesktopDevice() override;

  int ScreenWidth() const override;
  int ScreenHeight() const override;
  NetworkReachability InternetReachability() const override {
    return NetworkReachability::ReachableViaLocalAreaNetwork;
  }
  // Prints the address and hands it to xdg-open as one argument of its own (no shell); without
  // xdg-open on the PATH there is no browser.
  UrlOpening OpenURL(const std::string& url) override;
  void Quit() override { quitRequested_ = true; }
  void SetBusyIndicatorStyle(BusyIndicatorStyle style) override { busyStyle_ = style; }
  void StartBusyIndicator() override;
  std::int64_t LocalClockTicks() const override;
  void Tick(double realSeconds) override;

  bool QuitRequested() const { return quitRequested_; }
  // How many times the game has started the busy indicator.
  int BusyStarts() const { return busyStarts_; }
  BusyIndicatorStyle BusyStyle() const { return busyStyle_; }

  // Local date and time of the system clock as 100 ns ticks since 0001-01-01T00:00:00.
  static std::int64_t SystemLocalTicks();

 private:
  const Viewport& viewport_;
  bool quitRequested_ = false;
  int busyStarts_ = 0;
  BusyIndicatorStyle busyStyle_ = BusyIndicatorStyle::Large;
  std::vector<int> browsers_;  // started browser processes, reaped as they end
};

}  // namespace sp
