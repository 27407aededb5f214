#pragma once
// The pair of sliding sub-panels inside one mode's missions panel of the main menu: each has a
// button that toggles it and an animation controller whose "IsOpen" slides it in or out. At most
// one is open at a time. Panel 1 slides in by itself on the first frame of every period in which
// the missions panel is shown. Closing a panel slides it out at once, hides the Play button, and
// hides the panel's object 1.5 s later; a reopen meanwhile does not cancel that.
//
// Each button's tap state says what its next tap does: 0 opens, 1 closes; opening one panel sets
// the other's to 0. The component sits outside the missions panel, so it sees the panel hidden.
#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/SceneObject.h"
#include "platform/media/Animator.h"

namespace sp {

class MissionLevelsInOutAnimations : public Component {
  SP_COMPONENT(MissionLevelsInOutAnimations)
 public:
  Handle<SceneObject> Challenge;        // carries panel 1's animation controller
  Handle<SceneObject> ChallengePanel;   // panel 1
  Handle<SceneObject> Challenge1;       // carries panel 2's animation controller
  Handle<SceneObject> ChallengePanel1;  // panel 2
  Handle<Animator> anim;                // taken from Challenge when the component starts
  Handle<Animator> anim1;               // taken from Challenge1
  bool isOpen = false;
  bool isOpen1 = false;
  int newvalue = 1;                  // tap state of panel 1's button
  int newvalue1 = 1;                 // tap state of panel 2's button
  Handle<SceneObject> PlayeButton;   // hidden whenever a panel closes
  Handle<SceneObject> MissionPanel;  // the enclosing missions panel, watched every frame
  bool MissionPan = false;           // open panel 1 on this frame
  int num = 0;                       // frames since MissionPanel last became shown
  static inline Handle<MissionLevelsInOutAnimations> instance;

  static constexpr const char* kIsOpen = "IsOpen";
  static constexpr double kCloseSeconds = 1.5;

  void Start() override;
  void Update() override;

  // Panel 1's button.
  void ChallengePan();
  // Panel 2's button.
  void ChallengePan1();
  void ClosePanel1();
  void ClosePanel2();

 private:
  // One of the two panels with its counterpart: opening and closing do the same to either.
  struct Side {
    Handle<SceneObject>& panel;
    Handle<Animator>& animator;
    bool& open;
    int& tap;
    Handle<SceneObject>& otherPanel;
    Handle<Animator>& otherAnimator;
    bool& otherOpen;
    int& otherTap;
    const char* openLine;
    const char* closeLine;
  };
  Side First();
  Side Second();
  void Open(const Side& side);
  void Close(const Side& side);
  // Hides a closed panel's object once its slide-out has had its time.
  Routine HideLater(Handle<SceneObject> panel);
};

}  // namespace sp
