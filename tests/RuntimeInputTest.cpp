// Input sampling: touch phases, taps, keys, pointer, axes and drags.
#include "RuntimeFixture.h"
#include "platform/device/KeyCode.h"
#include "platform/reflect/ClassBuilder.h"

namespace sp {

// Feeds finger, key, pointer and axis events into an Input and checks what each later Sample
// shows. An event stays invisible until the next Sample; a touch then goes from Began to Ended and
// is dropped one sample later. The tests on a bare Input call Sample themselves, while the drag
// test runs a whole runtime, whose frames deliver drags to components. RtDragTarget writes down
// each drag together with its frame number, so that both position and timing are compared as text.
class RtDragTarget : public Component {
  SP_COMPONENT(RtDragTarget)
 public:
  std::vector<std::string> drags;
  void OnDrag(float x, float y) override {
    drags.push_back(std::to_string(static_cast<int>(x)) + "," +
                    std::to_string(static_cast<int>(y)) + "@" +
                    std::to_string(GetRuntime().Time().frameCount));
  }
};

SP_DESCRIBE(RtDragTarget, c) {
  (void)c;
}

namespace {

// The phases of the touches of one sample, as "id:Phase".
std::vector<std::string> Phases(const Input& input) {
  // Indexed by the phase's number, so the names must stand in the same order as the TouchPhase
  // values.
  static const char* names[] = {"Began", "Moved", "Stationary", "Ended", "Canceled"};
  std::vector<std::string> out;
  for (const Touch& t : input.Touches())
    out.push_back(std::to_string(t.fingerId) + ":" + names[static_cast<int>(t.phase)]);
  return out;
}

using Strings = std::vector<std::string>;

}  // namespace

TEST(RuntimeInput, FingerGoesThroughBeganStationaryMovedEndedThenIsGone) {
  Input input;
  input.FingerDown(1, 10, 20);
  EXPECT_TRUE(Phases(input).empty());  // nothing until the next sample
  input.Sample();
  EXPECT_EQ(Phases(input), (Strings{"1:Began"}));
  input.Sample();
  EXPECT_EQ(Phases(input), (Strings{"1:Stationary"}));
  // A move of one finger and the press of another fall into the same sample; each touch gets its
  // own phase.
  input.FingerMove(1, 30, 40);
  input.FingerDown(2, 0, 0);
  input.Sample();
  EXPECT_EQ(Phases(input), (Strings{"1:Moved", "2:Began"}));
  EXPECT_EQ(input.Touches()[0].x, 30);
  // A lifted finger stays listed for one sample as Ended, so a reader can notice the end, and is
  // gone at the next.
  input.FingerUp(1);
  input.Sample();
  EXPECT_EQ(Phases(input), (Strings{"1:Ended", "2:Stationary"}));
  input.Sample();
  EXPECT_EQ(Phases(input), (Strings{"2:Stationary"}));
}

// The list keeps the order the fingers first touched: a finger lifted and put down again is a
// new touch behind the one still held, so "the first touch" stays the finger held longest.
TEST(RuntimeInput, FingerPutDownAgainAfterItsTouchEndedJoinsTheEndOfTheList) {
  Input input;
  input.FingerDown(1, 10, 10);
  input.FingerDown(2, 20, 20);
  input.Sample();
  input.FingerUp(1);
  input.Sample();
  EXPECT_EQ(Phases(input), (Strings{"1:Ended", "2:Stationary"}));
  // The next sample has to drop the ended touch and add a new one for the same finger. Reusing the
  // old entry would put finger 1 in front again.
  input.FingerDown(1, 30, 30);
  input.Sample();
  EXPECT_EQ(Phases(input), (Strings{"2:Stationary", "1:Began"}));
  // The new touch carries its own position, not the 10 of the earlier one.
  EXPECT_EQ(input.Touches()[1].x, 30);
  input.Sample();
  EXPECT_EQ(Phases(input), (Strings{"2:Stationary", "1:Stationary"}));
}

TEST(RuntimeInput, TapBeginsAtTheNextSampleAndEndsAtTheOneAfter) {
  Input input;
  // One call stands for press and release, which are spread over two samples so that the press is
  // seen.
  input.Tap(640, 360);
  input.Sample();
  ASSERT_EQ(input.TouchCount(), 1);
  EXPECT_EQ(input.Touches()[0].phase, TouchPhase::Began);
  EXPECT_EQ(input.Touches()[0].x, 640);
  input.Sample();
  ASSERT_EQ(input.TouchCount(), 1);
  EXPECT_EQ(input.Touches()[0].phase, TouchPhase::Ended);
  input.Sample();
  EXPECT_EQ(input.TouchCount(), 0);
  // A finger put down and lifted before any sample is still seen once.
  input.FingerDown(3, 1, 1);
  input.FingerUp(3);
  input.Sample();
  input.Sample();
  // The finger is still listed at the second sample: lifting it early did not wipe out its press.
  EXPECT_EQ(Phases(input), (Strings{"3:Ended"}));
}

TEST(RuntimeInput, KeysAreDownForOneSampleAndHeldUntilReleased) {
  Input input;
  // KeyPress releases the key by itself one sample later; KeyDown holds it until KeyUp is called.
  input.KeyPress(KeyCode::M);
  input.KeyDown(KeyCode::Space);
  EXPECT_FALSE(input.GetKey(KeyCode::M));
  input.Sample();
  EXPECT_TRUE(input.GetKeyDown(KeyCode::M) && input.GetKey(KeyCode::M));
  EXPECT_TRUE(input.GetKeyDown(KeyCode::Space));
  input.Sample();
  // M is neither newly down nor held in the sample that reports it as up.
  EXPECT_FALSE(input.GetKeyDown(KeyCode::M) || input.GetKey(KeyCode::M));
  EXPECT_TRUE(input.GetKeyUp(KeyCode::M));
  EXPECT_FALSE(input.GetKeyDown(KeyCode::Space));
  EXPECT_TRUE(input.GetKey(KeyCode::Space));
  input.KeyUp(KeyCode::Space);
  input.Sample();
  EXPECT_TRUE(input.GetKeyUp(KeyCode::Space));
  EXPECT_FALSE(input.GetKey(KeyCode::Space));
  // Down and up between two samples still gives one frame down.
  input.KeyDown(KeyCode::Escape);
  input.KeyUp(KeyCode::Escape);
  input.Sample();
  EXPECT_TRUE(input.GetKeyDown(KeyCode::Escape));
  input.Sample();
  // The release waited for the second sample, so down and up are never reported together here.
  EXPECT_TRUE(input.GetKeyUp(KeyCode::Escape));
}

TEST(RuntimeInput, PointerAndAxesTakeEffectAtTheNextSample) {
  Input input;
  input.SetPointer(5, 6);
  input.SetAxis("Horizontal", 0.5f);
  // Before a sample the pointer and the axis still read their starting value, 0.
  EXPECT_EQ(input.PointerX(), 0);
  EXPECT_EQ(input.GetAxis("Horizontal"), 0);
  input.Sample();
  EXPECT_EQ(input.PointerX(), 5);
  EXPECT_EQ(input.PointerY(), 6);
  EXPECT_EQ(input.GetAxis("Horizontal"), 0.5f);
  // An axis that was never set reads 0.
  EXPECT_EQ(input.GetAxis("Unknown"), 0);
}

class RuntimeInputFrames : public RuntimeFixture {};

TEST_F(RuntimeInputFrames, DragIsDeliveredInTheNextFrameToTheShownTarget) {
  SceneObject& knob = runtime.CreateObject("Knob");
  RtDragTarget& target = knob.AddComponent<RtDragTarget>();
  // Uses up frame 1, so the drag below is expected in frame 2.
  RunFrames(1);
  runtime.GetInput().Drag(knob, 100, 200);
  EXPECT_TRUE(target.drags.empty());
  RunFrames(2);
  // Two frames ran but there is one entry: a drag is delivered once, in the first frame after the
  // call.
  EXPECT_EQ(target.drags, (Strings{"100,200@2"}));
  // The drag moved the pointer as well.
  EXPECT_EQ(runtime.GetInput().PointerX(), 100);
  knob.SetActive(false);
  runtime.GetInput().Drag(knob, 1, 1);
  RunFrames(1);
  // The hidden knob received nothing, so the count stays at the one earlier drag.
  EXPECT_EQ(target.drags.size(), 1u);
}

}  // namespace sp
