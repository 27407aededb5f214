// UI widgets, animation and audio components.
#include <cmath>

#include "RuntimeFixture.h"
#include "platform/media/Animation.h"
#include "platform/media/Animator.h"
#include "platform/media/AudioSink.h"
#include "platform/media/AudioSource.h"
#include "platform/reflect/ClassBuilder.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace sp {

// Receives button clicks and animation events.
class RtReceiver : public Component {
  SP_COMPONENT(RtReceiver)
 public:
  std::vector<std::string> calls;
  // Adds the frame number to each call, so that a test can check both the order and the frame:
  // "Pick 7@31" came in frame 31.
  void Note(const std::string& s) {
    calls.push_back(s + "@" + std::to_string(GetRuntime().Time().frameCount));
  }
  void Open() { Note("Open"); }
  void Pick(int n) { Note("Pick " + std::to_string(n)); }
  void Mark(const std::string& s) { Note("Mark " + s); }
};

// Buttons and animation events find operations by these names. A name left out here, such as
// "Close", cannot be bound.
SP_DESCRIBE(RtReceiver, c) {
  c.Operation("Open", &RtReceiver::Open);
  c.Operation("Pick", &RtReceiver::Pick);
  c.Operation("Mark", &RtReceiver::Mark);
}

using Strings = std::vector<std::string>;

TEST(RuntimeText, RunsSplitAtColourTagsReadCaseInsensitively) {
  // A tag counts only with a known colour and a partner. Otherwise the tags stay in the text as
  // one white run. A closing tag returns to the colour around it, so the nested case gives red,
  // blue, red, and colour names come out in lower case.
  struct Case {
    std::string text;
    std::vector<std::pair<std::string, std::string>> runs;  // (text, colour)
  } cases[] = {
      {"plain", {{"plain", "white"}}},
      {"Get <color=yellow>100 Coin</color> now",
       {{"Get ", "white"}, {"100 Coin", "yellow"}, {" now", "white"}}},
      {"GET <COLOR=YELLOW>100 COIN</COLOR>", {{"GET ", "white"}, {"100 COIN", "yellow"}}},
      {"<color=#FFAA00>hex</color>", {{"hex", "#ffaa00"}}},
      {"<color=red>a<color=blue>b</color>c</color>", {{"a", "red"}, {"b", "blue"}, {"c", "red"}}},
      {"<color=red>open only", {{"<color=red>open only", "white"}}},
      {"close only</color>", {{"close only</color>", "white"}}},
      {"<color=nocolour>x</color>", {{"<color=nocolour>x</color>", "white"}}},
      {"<b>bold</b>", {{"<b>bold</b>", "white"}}},
      {"", {}},
  };
  for (const Case& c : cases) {
    Text text;
    text.text = c.text;
    std::vector<std::pair<std::string, std::string>> runs;
    for (const Text::Run& r : text.Runs()) runs.emplace_back(r.text, r.color);
    EXPECT_EQ(runs, c.runs) << c.text;
  }
}

class RuntimeWidgets : public RuntimeFixture {
 protected:
  // Makes a new object on each call, so a test calls it once and keeps the reference.
  RtReceiver& Receiver() { return runtime.CreateObject("Receiver").AddComponent<RtReceiver>(); }
};

TEST_F(RuntimeWidgets, ButtonClicksRunBindingsInOrderOnlyWhenItCanBeClicked) {
  RtReceiver& r = Receiver();
  SceneObject& panel = runtime.CreateObject("Panel");
  Button& button = runtime.CreateObject("Ok", &panel).AddComponent<Button>();
  button.AddClick(r, "Open");
  button.AddClick(r, "Pick", 2);
  EXPECT_TRUE(button.Click());
  // The bindings run inside Click() itself, before a frame has passed, hence frame 0 for both.
  EXPECT_EQ(r.calls, (Strings{"Open@0", "Pick 2@0"}));
  struct Case {
    const char* what;
    // Switches one of the conditions for a click on or off.
    std::function<void(bool)> set;
  } cases[] = {{"hidden parent", [&](bool on) { panel.SetActive(on); }},
               {"disabled", [&](bool on) { button.SetEnabled(on); }},
               {"not interactable", [&](bool on) { button.interactable = on; }}};
  // Each condition is restored before the next is tried, so a refused click can only come from the
  // one under test.
  for (const Case& c : cases) {
    c.set(false);
    EXPECT_FALSE(button.CanClick()) << c.what;
    EXPECT_FALSE(button.Click()) << c.what;
    c.set(true);
    EXPECT_TRUE(button.CanClick()) << c.what;
  }
  EXPECT_EQ(r.calls.size(), 2u);
  // A binding whose target is gone logs instead of calling.
  runtime.Destroy(r.Object());
  // The button itself can still be clicked, so Click() returns true even though its bindings have
  // lost their target.
  EXPECT_TRUE(button.Click());
  EXPECT_TRUE(Logged("Binding Open: its target is gone"));
}

TEST_F(RuntimeWidgets, BindingAnUnknownOperationStopsTheSceneBuild) {
  RtReceiver& r = Receiver();
  Button& button = runtime.CreateObject("Ok").AddComponent<Button>();
  // EXPECT_DEATH runs the statement in a child process, so the abort does not end this test and
  // the button here gains no binding.
  EXPECT_DEATH(button.AddClick(r, "Close"),
               "Button 'Ok': class RtReceiver has no bound operation Close");
  // The argument is checked when the binding is made and not at the first click: Pick takes an
  // int, so a string is refused.
  EXPECT_DEATH(button.AddClick(r, "Pick", std::string("two")),
               "Button 'Ok': class RtReceiver operation Pick does not take the argument \"two\"");
}

TEST_F(RuntimeWidgets, AnimationEventsFireOnceAtTheirTimesAndTheClipStopsAtItsEnd) {
  SceneObject& o = runtime.CreateObject("Splash");
  RtReceiver& r = o.AddComponent<RtReceiver>();
  Animation& anim = o.AddComponent<Animation>();
  // Events given out of order are played in time order.
  anim.AddClip({"Intro",
                1.0f,
                false,
                {{1.0f, "Mark", std::string("end")}, {0.5f, "Pick", 7}, {0.0f, "Open", {}}},
                {{0, 0}, {1, 1}}});
  anim.playAutomatically = "Intro";
  RunFrames(1);  // starts playing; the clip time moves from the next frame
  EXPECT_TRUE(anim.IsPlaying());
  // The event at time 0 fires in the frame that starts the clip.
  EXPECT_EQ(r.calls, (Strings{"Open@1"}));
  RunFrames(29);  // 29 frames of play: 0.4833 s
  // The opacity track runs in a straight line from 0 to 1 over one second, so the opacity equals
  // the clip time.
  EXPECT_NEAR(anim.Opacity(), 29.0 / 60, 1e-4);
  EXPECT_EQ(r.calls, (Strings{"Open@1"}));
  RunFrames(1);  // 0.5 s
  EXPECT_EQ(r.calls.back(), "Pick 7@31");
  // Playing the clip that plays already goes on without rewinding.
  EXPECT_TRUE(anim.Play("Intro"));
  RunFrames(30);  // 1.0 s: the last event, then the clip stops
  EXPECT_EQ(r.calls, (Strings{"Open@1", "Pick 7@31", "Mark end@61"}));
  EXPECT_EQ(anim.Playing(), "");
  EXPECT_EQ(anim.Opacity(), 1.0f);  // the end of its opacity track
  RunFrames(60);
  EXPECT_EQ(r.calls.size(), 3u);
  // An unknown name is no fatal error here: Play() returns false and logs the clip it could not
  // find.
  EXPECT_FALSE(anim.Play("Outro"));
  EXPECT_TRUE(Logged("Animation on 'Splash': there is no clip named 'Outro'"));
}

TEST_F(RuntimeWidgets, LoopingClipFiresItsEventsEveryRoundAndKeepsItsEndOpacityWhenDone) {
  SceneObject& o = runtime.CreateObject("Blink");
  RtReceiver& r = o.AddComponent<RtReceiver>();
  Animation& anim = o.AddComponent<Animation>();
  // The event sits at the very end of the clip, the point where a round wraps. One second holds
  // four rounds of 0.25 s, so it must fire four times, neither skipped nor doubled at the wrap.
  anim.AddClip({"Loop", 0.25f, true, {{0.25f, "Open", {}}}, {}});
  anim.AddClip({"Fade", 0.5f, false, {}, {{0, 1}, {0.5f, 0}}});
  anim.Play("Loop");
  RunFrames(60);
  EXPECT_EQ(r.calls.size(), 4u);
  anim.Play("Fade");  // another clip starts from 0
  RunFrames(15);
  // 15 frames are 0.25 s, half of the fade. Time carried over from the loop would give a lower
  // opacity.
  EXPECT_NEAR(anim.Opacity(), 0.5, 1e-4);
  RunFrames(30);
  EXPECT_FALSE(anim.IsPlaying());
  EXPECT_EQ(anim.Opacity(), 0.0f);  // faded out stays out
}

TEST_F(RuntimeWidgets, AControllerPlaysTheClipOfAChangedStateWhichSlidesThePanelAndItsChildren) {
  SceneObject& drawer = runtime.CreateObject("Drawer");
  drawer.rect = UiRect{100, 100, 200, 100};
  SceneObject& label = runtime.CreateObject("Label", &drawer);
  label.rect = UiRect{110, 110, 50, 20};
  Animator& controller = drawer.AddComponent<Animator>();
  // The parameter's name comes first, then the clip for its change to true and the clip for its
  // change to false.
  controller.states.push_back({"IsOpen", "In", "Out"});
  Animation& anim = drawer.AddComponent<Animation>();
  // The last list is the slide track: a time, then x and y offsets from where the panel was laid
  // out. At time 0 the panel stands at 100 - 1000 = -900 and the label at 110 - 1000 = -890.
  anim.AddClip({"In", 0.5f, false, {}, {}, {{0, -1000, 0}, {0.5f, 0, 0}}});
  anim.AddClip({"Out", 0.5f, false, {}, {}, {{0, 0, 0}, {0.5f, 0, 300}}});
  RunFrames(2);  // parameters start false: nothing plays
  EXPECT_EQ(anim.Playing(), "");
  EXPECT_FLOAT_EQ(drawer.rect->x, 100);

  controller.SetBool("IsOpen", true);
  RunFrames(1);  // the controller reacts after the updates; the clip's first pose holds at once
  EXPECT_EQ(anim.Playing(), "In");
  EXPECT_FLOAT_EQ(drawer.rect->x, -900);
  EXPECT_FLOAT_EQ(label.rect->x, -890);
  RunFrames(15);  // half way
  // 15 of the clip's 30 frames leave half the offset: 100 - 500 = -400.
  EXPECT_NEAR(drawer.rect->x, -400, 1e-3);
  controller.SetBool("IsOpen", true);  // no change: the clip goes on
  RunFrames(15);
  EXPECT_EQ(anim.Playing(), "");
  EXPECT_NEAR(drawer.rect->x, 100, 1e-3);
  EXPECT_NEAR(label.rect->x, 110, 1e-3);

  controller.SetBool("IsOpen", false);
  // One frame for the controller to react and start the clip, then 30 frames for its 0.5 s.
  RunFrames(31);
  // The end of "Out" holds after the clip stops: y is 100 + 300, and x is back at its laid-out
  // place.
  EXPECT_NEAR(drawer.rect->y, 400, 1e-3);
  EXPECT_NEAR(label.rect->y, 410, 1e-3);
  EXPECT_FLOAT_EQ(drawer.rect->x, 100);
}

TEST_F(RuntimeWidgets, AudioRecordsOneShotsAndRespectsMute) {
  AudioSource& source = runtime.CreateObject("Speaker").AddComponent<AudioSource>();
  source.PlayOneShot({"coin"});
  source.PlayOneShot({""});  // no clip: nothing
  source.mute = true;
  source.PlayOneShot({"muted"});
  source.mute = false;
  source.clip = {"theme"};
  source.Play();
  EXPECT_TRUE(source.IsPlaying());
  // Neither the one-shot without a clip nor the one played while muted is recorded. A clip started
  // with Play() is listed next to the one-shots.
  EXPECT_EQ(runtime.Audio().Played(), (Strings{"coin", "theme"}));
  runtime.Audio().SetPaused(true);
  EXPECT_TRUE(runtime.Audio().Paused());
}

// Records what reaches the speakers.
class RtSpeakers : public AudioSink {
 public:
  Strings heard;
  void PlayOneShot(const std::string& clip) override { heard.push_back("once " + clip); }
  void PlayLoop(const std::string& clip) override { heard.push_back("loop " + clip); }
  void StopLoop(const std::string& clip) override { heard.push_back("stop " + clip); }
  void SetPaused(bool paused) override { heard.push_back(paused ? "pause" : "resume"); }
  void SetVolumes(float music, float effects) override { volumes.emplace_back(music, effects); }
  std::vector<std::pair<float, float>> volumes;
};

// The volumes reach the speakers when they are plugged in and on every change, kept to 0..1.
TEST_F(RuntimeWidgets, TheVolumesReachTheSpeakersWithinTheirRange) {
  using Volumes = std::vector<std::pair<float, float>>;
  RtSpeakers speakers;
  runtime.Audio().SetVolumes(0.5f, 0.25f);
  runtime.Audio().SetSink(&speakers);
  runtime.Audio().SetVolumes(0.5f, 0.25f);  // no change: nothing new to tell
  runtime.Audio().SetVolumes(2.0f, -1.0f);
  runtime.Audio().SetVolumes(std::nanf(""), 1.0f);
  runtime.Audio().SetSink(nullptr);
  EXPECT_EQ(speakers.volumes, (Volumes{{0.5f, 0.25f}, {1.0f, 0.0f}, {0.0f, 1.0f}}));
  EXPECT_FLOAT_EQ(runtime.Audio().MusicVolume(), 0.0f);
  EXPECT_FLOAT_EQ(runtime.Audio().EffectsVolume(), 1.0f);
}

// The sink hears the loop start once despite two Play() calls, and hears it stop when the next
// scene takes the source away.
TEST_F(RuntimeWidgets, LoopingMusicStopsWhenItsSourceGoesAway) {
  RtSpeakers speakers;
  runtime.Audio().SetSink(&speakers);
  Scene("Menu", [](Runtime& rt) {
    AudioSource& music = rt.CreateObject("Music").AddComponent<AudioSource>();
    music.clip = {"theme"};
    music.loop = true;
    music.Play();
    music.Play();  // already playing: goes on
  });
  Scene("Game", [](Runtime&) {});
  Load("Menu");
  Load("Game");
  // The runtime belongs to the fixture and outlives this test's local sink, so the pointer must be
  // taken back before speakers is destroyed.
  runtime.Audio().SetSink(nullptr);
  EXPECT_EQ(speakers.heard, (Strings{"loop theme", "stop theme"}));
}

// A model's clip runs on game time: asking again for the clip playing does not rewind it, a
// restart does, and a frozen game holds the pose.
TEST_F(RuntimeWidgets, AModelsPoseRunsOnGameTime) {
  // Set by the scene's builder, which runs at Load(), so it must not be used before then. The
  // runtime owns the component.
  MeshRenderer* model = nullptr;
  Scene("Field", [&](Runtime& rt) {
    model = &rt.CreateObject("Soldier").AddComponent<MeshRenderer>();
    model->mesh = "Soldier";
  });
  Load("Field");
  model->SetPose("walk");
  RunFrames(30);
  model->SetPose("walk");
  // 30 frames are 0.5 s, so the second request for "walk" left the clip time alone.
  EXPECT_NEAR(model->PoseTime(), 0.5f, 1e-4f);
  runtime.Time().timeScale = 0;
  RunFrames(30);
  EXPECT_NEAR(model->PoseTime(), 0.5f, 1e-4f);
  runtime.Time().timeScale = 1;
  model->RestartPose("walk");
  RunFrames(6);
  // Six frames after the restart are 0.1 s. Without the rewind this would read 0.6.
  EXPECT_NEAR(model->PoseTime(), 0.1f, 1e-4f);
  model->SetPose("fall");
  EXPECT_EQ(model->pose, "fall");
  // A different clip starts from its beginning at once, without waiting for a frame.
  EXPECT_NEAR(model->PoseTime(), 0.0f, 1e-4f);
}

}  // namespace sp
