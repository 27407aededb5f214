#pragma once
// The simulated phone of tests and scenario scripts: a settable screen, reachability and local
// clock (moving with real frame time), and a record of every web address opened, quit request and
// busy-indicator start.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/device/Device.h"

namespace sp {

class HeadlessDevice : public Device {
 public:
  // The clock starts at 2026-01-01T12:00:00.
  HeadlessDevice();

  int ScreenWidth() const override { return width_; }
  int ScreenHeight() const override { return height_; }
  NetworkReachability InternetReachability() const override { return reachability_; }
  UrlOpening OpenURL(const std::string& url) override;
  void Quit() override { quitRequested_ = true; }
  void SetBusyIndicatorStyle(BusyIndicatorStyle style) override { busyStyle_ = style; }
  void StartBusyIndicator() override {
    busyStarted_ = true;
    startedStyle_ = busyStyle_;
  }
  std::int64_t LocalClockTicks() const override { return ticks_; }
  void Tick(double realSeconds) override;

  void SetScreen(int width, int height) { width_ = width, height_ = height; }
  void SetReachability(NetworkReachability r) { reachability_ = r; }
  void SetClockTicks(std::int64_t ticks) { ticks_ = ticks; }
  void MoveClock(double seconds);
  // Ticks of a local date and time (proleptic Gregorian calendar).
  static std::int64_t TicksOf(int year, int month, int day, int hour, int minute, int second);

  // Whether the phone has a browser to take the addresses (it has one unless a test says not).
  void SetHasBrowser(bool has) { hasBrowser_ = has; }
  // The addresses handed to the browser, in order.
  const std::vector<std::string>& OpenedUrls() const { return urls_; }
  bool QuitRequested() const { return quitRequested_; }
  bool BusyStarted() const { return busyStarted_; }
  // The style the indicator was last started in; nothing when it was started before any style
  // was set (a phone then shows no indicator) or never started.
  std::optional<BusyIndicatorStyle> BusyStyle() const { return startedStyle_; }

 private:
  int width_ = 1280, height_ = 720;
  NetworkReachability reachability_ = NetworkReachability::ReachableViaLocalAreaNetwork;
  std::int64_t ticks_ = 0;
  double tickRemainder_ = 0;
  std::vector<std::string> urls_;
  bool hasBrowser_ = true;
  bool quitRequested_ = false;
  bool busyStarted_ = false;
  std::optional<BusyIndicatorStyle> busyStyle_;
  std::optional<BusyIndicatorStyle> startedStyle_;
};

}  // namespace sp
