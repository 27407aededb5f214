// A mode panel's sliding sub-panels when the scene leaves a panel or its animation controller
// out: that panel's button does nothing at all, not even its log line.
#include <gtest/gtest.h>

#include "RuntimeFixture.h"
#include "platform/media/Animator.h"
#include "selection/MissionLevelsInOutAnimations.h"

namespace sp {
namespace {

// Says which part the scene leaves out: a noPanel flag leaves the panel's field unset, a
// noController flag leaves the Animator off the slider object.
struct Gap {
  const char* name;
  bool noPanel1, noController1, noPanel2, noController2;
  bool secondButton;  // tap panel 2's button instead of panel 1's
};

class MissionModePanelsGap : public RuntimeFixture, public ::testing::WithParamInterface<Gap> {};

TEST_P(MissionModePanelsGap, TheButtonOfAPanelWithoutItsPartsDoesNothing) {
  const Gap& gap = GetParam();
  MissionLevelsInOutAnimations* slides = nullptr;
  SceneObject* play = nullptr;
  Scene("Menu", [&](Runtime& rt) {
    SceneObject& mission = rt.CreateObject("MissionPanel");
    // Both sliders are created in every case, so a gap never removes the object itself, only its
    // Animator or the panel below it.
    auto slider = [&](const char* name, bool controller) -> SceneObject& {
      SceneObject& object = rt.CreateObject(name, &mission);
      if (controller) object.AddComponent<Animator>();
      return object;
    };
    SceneObject& first = slider("Challenge", !gap.noController1);
    SceneObject& second = slider("Challenge1", !gap.noController2);
    play = &rt.CreateObject("Play");
    slides = &rt.CreateObject("Slides").AddComponent<MissionLevelsInOutAnimations>();
    slides->Challenge = first;
    slides->Challenge1 = second;
    if (!gap.noPanel1) slides->ChallengePanel = rt.CreateObject("ChallengePanel", &first);
    if (!gap.noPanel2) slides->ChallengePanel1 = rt.CreateObject("ChallengePanel1", &second);
    slides->PlayeButton = *play;
    slides->MissionPanel = mission;
  });
  Load("Menu");
  RunFrames(2);
  // Drops what the scene logged while starting, so that any line found later comes from the tap or
  // the frames after it.
  log.Clear();

  if (gap.secondButton)
    slides->ChallengePan1();
  else
    slides->ChallengePan();
  // Runs on well past the tap, so that a late log line or a delayed change is caught as well as an
  // immediate one.
  RunFrames(100);
  EXPECT_EQ(log.Lines(), std::vector<std::string>{});
  EXPECT_EQ(slides->newvalue, 1);
  EXPECT_EQ(slides->newvalue1, 1);
  EXPECT_TRUE(play->ActiveSelf());
}

// Each case sets one gap and taps the button of that same panel: the last flag is true just for
// the panel 2 gaps. The names become part of the test names, so they must be unique and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Gaps, MissionModePanelsGap,
                         ::testing::Values(Gap{"NoPanel1", true, false, false, false, false},
                                           Gap{"NoController1", false, true, false, false, false},
                                           Gap{"NoPanel2", false, false, true, false, true},
                                           Gap{"NoController2", false, false, false, true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace sp
