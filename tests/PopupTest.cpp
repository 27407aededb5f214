/*
 * Checks the toast of the main menu: how its text is shown, which clip plays for which length, and
 * what it reports when a web link is pressed. The tests call the popup directly or through
 * WebLink::Open, then read the text and the animation back from the one shared Popup instance. The
 * link cases also set whether the simulated phone has a browser and count the addresses it was
 * asked to open.
 */
#include "frontend/Popup.h"

#include "frontend/WebLink.h"

#include "BootGame.h"

namespace sp::boottest {
namespace {

class PopupTest : public BootGame {
 protected:
  // The scene must be loaded and run before Toast() is used, since that dereferences the shared
  // instance.
  PopupTest() {
    Load("MainMenu");
    Frames(1);
  }
  Popup& Toast() { return *Popup::instance; }
};

TEST_F(PopupTest, ShowsTheTextUpperCasedWithItsColourMarkupStillRead) {
  Toast().ShowToastMessage("You Dont Have Enough <color=yellow> Coin </color> .",
                           ToastLength::Long);
  const Text& text = *Toast().textToastContent;
  EXPECT_EQ(text.text, "YOU DONT HAVE ENOUGH <COLOR=YELLOW> COIN </COLOR> .");
  // The tags split the text into before, inside and after, so run 1 is the coloured word. Its
  // colour reads back in lower case although the tag on screen is upper case.
  std::vector<Text::Run> runs = text.Runs();
  ASSERT_EQ(runs.size(), 3u);
  EXPECT_EQ(runs[1].text, " COIN ");
  EXPECT_EQ(runs[1].color, "yellow");
  EXPECT_EQ(Toast().toastAnim->Playing(), Popup::kLongClip);
}

TEST_F(PopupTest, ALaterToastReplacesTheTextWithoutRewindingTheClip) {
  Animation& animation = *Toast().toastAnim;
  Toast().ShowToastMessage("first", ToastLength::Long);
  Frames(30);
  // Half the check rests on this: with the clip already past 0.4 s, a rewind to 0 would show.
  float running = animation.ClipTime();
  ASSERT_GT(running, 0.4f);

  Toast().ShowToastMessage("second", ToastLength::Long);
  EXPECT_EQ(Toast().textToastContent->text, "SECOND");
  EXPECT_FLOAT_EQ(animation.ClipTime(), running);
  Frames(1);
  EXPECT_GT(animation.ClipTime(), running);

  // The other length is another clip, which starts from its beginning.
  Toast().ShowToastMessage("third", ToastLength::Normal);
  EXPECT_EQ(animation.Playing(), Popup::kNormalClip);
  EXPECT_FLOAT_EQ(animation.ClipTime(), 0.0f);
}

// Every link press says on the toast what became of it; only openable addresses reach the phone.
TEST_F(PopupTest, AWebLinkSaysOnTheToastWhatBecameOfIt) {
  struct Case {
    const char* link;
    bool browser;
    const char* toast;
    bool opened;
  };
  const Case cases[] = {
      {"https://strikepoint.example/rate", true, "OPENING STRIKEPOINT.EXAMPLE/RATE...", true},
      {"https://strikepoint.example/", false, "NO WEB BROWSER TO OPEN STRIKEPOINT.EXAMPLE", false},
      {"file:///etc/passwd", true, "CANNOT OPEN /ETC/PASSWD", false},
      {"", true, "THIS LINK IS NOT AVAILABLE YET", false},
  };
  for (const Case& c : cases) {
    // The device keeps its list across the cases, so each one compares with the count just before
    // its own press.
    std::size_t before = device.OpenedUrls().size();
    device.SetHasBrowser(c.browser);
    // Cleared so that the toast of the previous case cannot pass for this one's.
    Toast().textToastContent->text = "";
    WebLink::Open(runtime, c.link);
    EXPECT_EQ(Toast().textToastContent->text, c.toast) << c.link;
    EXPECT_EQ(Toast().toastAnim->Playing(), Popup::kNormalClip) << c.link;
    EXPECT_EQ(device.OpenedUrls().size(), before + (c.opened ? 1 : 0)) << c.link;
  }
}

}  // namespace
}  // namespace sp::boottest
