// The developer keys of the game's rules (M adds coins, 7/8/9/0 set the time scale, the up arrow
// asks for ads again) work only while the input has them: scripts do, a player's window not.
#include "BootGame.h"
#include "platform/device/KeyCode.h"
#include "profile/KeyCatalogue.h"

namespace sp {
namespace {

class DeveloperKeys : public boottest::BootGame {
 protected:
  // Holds M in the menu for ten frames, then taps 7 in a mission; the coins and time scale after.
  std::pair<int, float> PressThem() {
    Load("MainMenu");
    Frames(1);
    runtime.GetInput().KeyDown(KeyCode::M);
    Frames(10);
    runtime.GetInput().KeyUp(KeyCode::M);
    const int coins = Read(store, keys::score);
    Load("GamePlay");
    Frames(1);
    runtime.GetInput().KeyPress(KeyCode::Alpha0 + 7);
    Frames(2);
    return {coins, runtime.Time().timeScale};
  }
};

TEST_F(DeveloperKeys, WorkWhileTheInputHasThem) {
  const auto [coins, timeScale] = PressThem();
  EXPECT_GT(coins, 0);
  EXPECT_FLOAT_EQ(timeScale, 0);
}

TEST_F(DeveloperKeys, DoNothingWhileItHasThemNot) {
  runtime.GetInput().SetDeveloperKeys(false);
  const auto [coins, timeScale] = PressThem();
  EXPECT_EQ(coins, 0);
  EXPECT_FLOAT_EQ(timeScale, 1);
}

}  // namespace
}  // namespace sp
