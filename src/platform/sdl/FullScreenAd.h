#pragma once
// A full-screen ad of a simulated SDK as the desktop window runs it: it follows the ad the SDK
// shows now, counts its countdown down in real time (ads are not slowed by the game's time
// scale), and takes the pointer while it covers the game: a release on the close button after a
// press on it closes the ad once it may be closed. An interstitial may be closed once its
// countdown has run out. A rewarded video has been watched once its countdown has run out; its
// close button works all along, and closing it before then ends it unwatched.
//
// Each SDK's overlay says what it shows and what ending it means for that SDK.
#include <optional>
#include <string>

#include "platform/assets/Rgba.h"
#include "platform/sdl/AdScreen.h"
#include "platform/ui/UiRect.h"

namespace sp {

class FullScreenAd {
 public:
  // Seconds an interstitial shows before it can be closed, and the length of a rewarded video.
  static constexpr double kInterstitialSeconds = 3;
  static constexpr double kRewardedSeconds = 5;
  static constexpr UiRect kCloseButton = AdScreen::kCloseButton;

  virtual ~FullScreenAd() = default;

  // Follows the ad showing now and counts its countdown. Call once per frame with the real time
  // of the frame.
  void Update(double realSeconds);
  bool Covering() const { return ShowingNow().has_value(); }
  // Seconds left on the countdown of the ad showing now (0 when it has run out).
  double SecondsLeft() const;
  // Whether the close button takes a click now.
  bool CanClose() const;

  // A press and release of the pointer, in reference coordinates.
  void PointerDown(float x, float y);
  void PointerUp(float x, float y);

  // What the window shows of the ad, or nothing when no ad shows.
  std::optional<AdScreen> Screen() const;

 protected:
  // One kind of full-screen ad of the SDK.
  struct Kind {
    int id;             // tells the SDK's kinds apart
    bool rewarded;      // a video that pays when watched to the end, else an interstitial
    std::string title;  // "REWARDED VIDEO"
    Rgba accent;
  };
  // The kind of ad the SDK shows now, or nothing.
  virtual std::optional<Kind> ShowingNow() const = 0;
  // Where the SDK's ads come from, as the card names it.
  virtual std::string Source() const = 0;
  // The countdown of a rewarded video has just run out.
  virtual void Watched() {}
  // The player closes the ad; `watched` tells whether a video was watched to the end.
  virtual void Close(const Kind& kind, bool watched) = 0;

 private:
  std::optional<int> showing_;
  bool rewarded_ = false;
  double shownSeconds_ = 0;
  bool watched_ = false;
  bool pressedClose_ = false;
};

}  // namespace sp
