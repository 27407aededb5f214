// A gamepad through SDL's game controller API, plugged in as a virtual joystick while the game
// runs: the left stick walks the player, the right trigger fires, a face button jumps, unplugged
// it lets go of everything, and in the menus the d-pad and the bottom button press buttons.
#include <SDL.h>
#include <gtest/gtest.h>

#include "BootGame.h"
#include "kits/FpsController.h"
#include "kits/Gun.h"
#include "kits/WeaponHolder.h"
#include "menu/MainMenuUI.h"
#include "platform/device/KeyCode.h"
#include "platform/gl/Viewport.h"
#include "platform/paint/UiDrawList.h"
#include "platform/sdl/DesktopInput.h"

namespace sp {
namespace {

class DesktopGamepad : public boottest::BootGame {
 protected:
  void SetUp() override {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER), 0) << SDL_GetError();
    viewport.Fit(1280, 720);
    store.SetInt("level", 4);  // a level with the stick and FIRE on the screen
    Load("GamePlay");
    Frames(2);
    player = runtime.FindObjectOfType<FpsController>();
    weapons = runtime.FindObjectOfType<WeaponHolder>();
    ASSERT_TRUE(player && weapons);
  }
  void TearDown() override {
    if (joystick) SDL_JoystickClose(joystick);
    if (index >= 0) SDL_JoystickDetachVirtual(index);
    Pump();
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
  }

  // A pad with every axis and button of a game controller, plugged in now.
  void PlugIn() {
    SDL_VirtualJoystickDesc pad{};
    pad.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    pad.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    pad.naxes = SDL_CONTROLLER_AXIS_MAX;
    pad.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    pad.name = "Test pad";
    index = SDL_JoystickAttachVirtualEx(&pad);
    ASSERT_GE(index, 0) << SDL_GetError();
    joystick = SDL_JoystickOpen(index);
    ASSERT_TRUE(joystick) << SDL_GetError();
    Pump();
  }
  // The window's events, as its loop hands them over before each frame.
  void Pump() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) input.HandleEvent(e);
  }
  void Play(int frames) {
    for (int i = 0; i < frames; ++i) {
      Pump();
      input.BeforeFrame();
      Frames(1);
    }
  }

  Viewport viewport;
  UiDrawList drawList;
  DesktopInput input{runtime, viewport, drawList};
  SDL_Joystick* joystick = nullptr;
  int index = -1;
  FpsController* player = nullptr;
  WeaponHolder* weapons = nullptr;
};

TEST_F(DesktopGamepad, PluggedInMidMissionItsStickWalksItsTriggerFiresAndItsButtonJumps) {
  PlugIn();
  ASSERT_EQ(input.Gamepad().Connected(), 1);
  const Vec3 start = player->Object().Position();
  Gun& gun = *weapons->guns.front();
  const int rounds = gun.ammo;

  // Left stick pushed all the way up for a second: about 4 m ahead at the walking speed.
  SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_LEFTY, -32768);
  Play(60);
  SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_LEFTY, 0);
  Play(10);
  const Vec3 walked = player->Object().Position() - start;
  EXPECT_NEAR(walked.z, 4.0f, 0.2f);
  EXPECT_NEAR(walked.x, 0.0f, 0.01f);

  // A stick that leans only a little reads as resting.
  SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_LEFTX, 3000);
  Play(30);
  EXPECT_NEAR(player->Object().Position().x, start.x, 0.01f);

  // The right trigger fires while pulled.
  SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 32767);
  Play(12);
  SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 0);
  Play(2);
  EXPECT_LT(gun.ammo, rounds);
  const int left = gun.ammo;
  Play(30);
  EXPECT_EQ(gun.ammo, left);

  // The bottom face button jumps.
  SDL_JoystickSetVirtualButton(joystick, SDL_CONTROLLER_BUTTON_A, 1);
  Play(2);
  EXPECT_GT(player->verticalSpeed, 0);

  // Unplugged with the stick pushed, the player stops.
  SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_LEFTY, -32768);
  Play(5);
  SDL_JoystickClose(joystick);
  joystick = nullptr;
  SDL_JoystickDetachVirtual(index);
  index = -1;
  Play(2);
  EXPECT_EQ(input.Gamepad().Connected(), 0);
  const Vec3 stopped = player->Object().Position();
  Play(30);
  EXPECT_NEAR(player->Object().Position().z, stopped.z, 0.01f);
}

// In the menus the d-pad moves a focus over the buttons a tap could reach and the bottom button
// presses the focused one: here past the menu's bar to the "Later" button of the dialog over the
// menu, which closes the dialog.
TEST_F(DesktopGamepad, TheDpadMovesThroughTheMenuAndTheBottomButtonPresses) {
  store.SetInt("accept", 1);  // no privacy consent over the menu
  Load("MainMenu");
  Frames(2);
  drawList.Build(runtime);
  SceneObject* dialog = MainMenuUI::instance->moreGamesPanel.Get();
  ASSERT_TRUE(dialog && dialog->ActiveInHierarchy());
  PlugIn();
  auto press = [&](SDL_GameControllerButton button) {
    SDL_JoystickSetVirtualButton(joystick, button, 1);
    Play(1);
    SDL_JoystickSetVirtualButton(joystick, button, 0);
    Play(1);
    drawList.Build(runtime);
  };
  press(SDL_CONTROLLER_BUTTON_DPAD_RIGHT);  // the first: the top left one, the coins' "+"
  press(SDL_CONTROLLER_BUTTON_DPAD_DOWN);   // down to the dialog's "Show Me"
  press(SDL_CONTROLLER_BUTTON_DPAD_RIGHT);  // and on to "Later"
  const SceneObject* later = dialog->FindChild("Close");
  ASSERT_TRUE(later);
  EXPECT_TRUE(input.Holds(*later));  // it shows pressed while focused
  press(SDL_CONTROLLER_BUTTON_A);
  EXPECT_FALSE(dialog->ActiveInHierarchy());
  EXPECT_FALSE(runtime.GetInput().GetKey(KeyCode::JoystickButton0));  // no jump for the click
}

}  // namespace
}  // namespace sp
