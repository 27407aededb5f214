// The voice chain and the timed texts on small scenes: the configurations the shipped levels do
// not have.
#include <gtest/gtest.h>

#include "RuntimeFixture.h"
#include "mission/PlayVoice.h"
#include "mission/textscript.h"

namespace sp {
namespace {

class MissionCuesTest : public RuntimeFixture {};

// An empty fourth slot ends the chain there: lines 5 to 7 never come, whatever their delays.
TEST_F(MissionCuesTest, AnEmptySlotEndsTheVoiceChain) {
  std::vector<SceneObject*> lines;
  Scene("Radio", [&](Runtime& rt) {
    auto& voice = rt.CreateObject("Radio").AddComponent<PlayVoice>();
    Handle<SceneObject>* slots[] = {&voice.Sound1, &voice.Sound2, &voice.Sound3,
                                    &voice.Sound5, &voice.Sound6, &voice.Sound7};
    for (Handle<SceneObject>* slot : slots) {
      SceneObject& line = rt.CreateObject("Line");
      line.SetActive(false);
      *slot = line;
      lines.push_back(&line);
    }
    voice.waitForSound1 = voice.waitForSound2 = voice.waitForSound3 = 1;
  });
  Load("Radio");
  RunFrames(600);
  EXPECT_TRUE(lines[2]->ActiveSelf());
  for (std::size_t i = 3; i < lines.size(); ++i) EXPECT_FALSE(lines[i]->ActiveSelf());
  EXPECT_TRUE(Logged("PlayVoice: voice line 4 is not set; the lines end here"));
}

// Switched off and on again, the chain does not go on.
TEST_F(MissionCuesTest, AVoiceChainSwitchedOffDoesNotResume) {
  SceneObject* radio = nullptr;
  SceneObject* line = nullptr;
  Scene("Radio", [&](Runtime& rt) {
    radio = &rt.CreateObject("Radio");
    auto& voice = radio->AddComponent<PlayVoice>();
    line = &rt.CreateObject("Line");
    line->SetActive(false);
    voice.Sound1 = *line;
    voice.waitForSound1 = 2;
  });
  Load("Radio");
  RunFrames(60);
  radio->SetActive(false);
  RunFrames(1);
  radio->SetActive(true);
  RunFrames(300);
  EXPECT_FALSE(line->ActiveSelf());
}

// Outside its panel the timed text keeps booking take-aways: once its time has passed, a text
// shown again is gone by the next frame.
TEST_F(MissionCuesTest, ATextShownAgainWhileItsTimerRunsGoesInTheNextFrame) {
  SceneObject* text = nullptr;
  SceneObject* panel = nullptr;
  Scene("Briefing", [&](Runtime& rt) {
    panel = &rt.CreateObject("Panel");
    text = &rt.CreateObject("Text", panel);
    auto& timing = rt.CreateObject("Timer").AddComponent<textscript>();
    timing.txtimage = *text;
    timing.parent = *panel;
    timing.timew8 = 3;
  });
  Load("Briefing");
  RunFrames(180);
  EXPECT_TRUE(panel->ActiveSelf());
  RunFrames(1);
  EXPECT_FALSE(text->ActiveSelf());
  EXPECT_FALSE(panel->ActiveSelf());
  panel->SetActive(true);
  text->SetActive(true);
  RunFrames(1);
  EXPECT_FALSE(text->ActiveSelf());
  EXPECT_FALSE(panel->ActiveSelf());
}

}  // namespace
}  // namespace sp
