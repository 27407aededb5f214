// The runtime's smaller services: random numbers, the headless device, transforms, store saving
// on application events, and the current runtime.
#include <functional>
#include <set>
#include <vector>

#include "RuntimeFixture.h"
#include "platform/device/WebAddress.h"
#include "platform/reflect/Value.h"

namespace sp {

// Checks the runtime's small services against exact expected values, mostly one service per test.
// The early tests build a Random, HeadlessDevice or Log of their own, so nothing carries over
// between them. The RuntimeServices tests use the runtime, store, disk, device and log of
// RuntimeFixture instead. The transform tests change objects step by step, so their later
// expectations depend on the earlier changes.
TEST(RuntimeRandom, IntegerRangeIsHalfOpenAndDegenerateRangesGiveTheLowEnd) {
  Random random(7);
  std::set<int> seen;
  // With five possible values, 2000 draws make a missing one practically impossible, so the set
  // size below shows that both -2 and 2 are reached.
  for (int i = 0; i < 2000; ++i) {
    int v = random.Range(-2, 3);
    ASSERT_GE(v, -2);
    ASSERT_LT(v, 3);
    seen.insert(v);
  }
  EXPECT_EQ(seen.size(), 5u);
  EXPECT_EQ(random.Range(4, 4), 4);
  // A reversed range is not swapped: Range(9, 2) gives 9, the first argument.
  EXPECT_EQ(random.Range(9, 2), 9);
  for (int i = 0; i < 100; ++i) ASSERT_EQ(random.Range(0, 1), 0);
  for (int i = 0; i < 1000; ++i) {
    float f = random.Range(1.5f, 2.5f);
    ASSERT_GE(f, 1.5f);
    // Unlike the integer range, the float range may return its high end, hence LE and not LT.
    ASSERT_LE(f, 2.5f);
  }
  EXPECT_EQ(random.Range(3.0f, 3.0f), 3.0f);
}

TEST(RuntimeRandom, ForcedValuesComeFirstAndSeedsRepeat) {
  Random a(1), b(1);
  a.ForceNext({42, -1});
  EXPECT_EQ(a.Range(0, 10), 42);  // whatever the range
  EXPECT_EQ(a.Range(0, 10), -1);
  // b has drawn nothing yet, so equal streams show that the two forced values used up no step of
  // a's generator.
  for (int i = 0; i < 20; ++i) ASSERT_EQ(a.Range(0, 1000), b.Range(0, 1000));
  a.ForceNext({5});
  a.Seed(3);  // reseeding drops what was lined up
  b.Seed(3);
  EXPECT_EQ(a.Range(0, 1000), b.Range(0, 1000));
}

TEST(RuntimeDevice, ClockCountsTicksFromYearOneAndMovesWithFrames) {
  EXPECT_EQ(HeadlessDevice::TicksOf(1, 1, 1, 0, 0, 0), 0);
  // A tick is 100 ns, so one second is 10'000'000 ticks. The date is a leap day, which a wrong day
  // count would miss.
  EXPECT_EQ(HeadlessDevice::TicksOf(2000, 2, 29, 23, 59, 59), 630874655990000000);
  HeadlessDevice device;
  EXPECT_EQ(device.LocalClockTicks(), 639028656000000000);  // 2026-01-01T12:00:00
  // One frame is 166,666.67 ticks. Cutting each frame to whole ticks would lose 40 ticks over the
  // 60 frames, so the exact sum below needs the fraction carried on.
  for (int i = 0; i < 60; ++i) device.Tick(1.0 / 60);
  EXPECT_EQ(device.LocalClockTicks(), 639028656000000000 + 10'000'000);
  device.MoveClock(-3600);
  EXPECT_EQ(device.LocalClockTicks(), HeadlessDevice::TicksOf(2026, 1, 1, 11, 0, 1));
}

TEST(RuntimeDevice, OpensOnlyPlainWebAddresses) {
  for (const char* good :
       {"https://example.com/privacy", "http://example.com/a?b=c&d=e", "HTTPS://EXAMPLE.COM"})
    EXPECT_TRUE(WebAddress::IsOpenable(good)) << good;
  // Refused are other schemes, a scheme with nothing after it, blanks or line breaks inside, and
  // text that has a good address but does not start with it.
  for (const char* bad :
       {"", "https://", "file:///etc/passwd", "javascript:alert(1)", "--help https://example.com",
        "https://example.com/a b", "https://example.com/\n--x", "ftp://example.com", "example.com"})
    EXPECT_FALSE(WebAddress::IsOpenable(bad)) << bad;

  HeadlessDevice device;
  EXPECT_EQ(device.OpenURL(""), UrlOpening::Refused);
  EXPECT_EQ(device.OpenURL("file:///etc/passwd"), UrlOpening::Refused);
  EXPECT_TRUE(device.OpenedUrls().empty());
  EXPECT_EQ(device.OpenURL("https://example.org/privacy"), UrlOpening::Opened);
  // Without a browser a good address gets its own answer and is not added to the opened ones.
  device.SetHasBrowser(false);
  EXPECT_EQ(device.OpenURL("https://example.org/rate"), UrlOpening::NoBrowser);
  EXPECT_EQ(device.OpenedUrls(), (std::vector<std::string>{"https://example.org/privacy"}));
}

TEST(RuntimeDevice, ShowsAddressesWithoutTheirScheme) {
  EXPECT_EQ(WebAddress::Shown("https://strikepoint.example/rate"), "strikepoint.example/rate");
  EXPECT_EQ(WebAddress::Shown("http://strikepoint.example/"), "strikepoint.example");
  EXPECT_EQ(WebAddress::Shown("strikepoint.example"), "strikepoint.example");
}

// However long a run, the log keeps a window of its latest lines, in order, and counts the
// ones it dropped; every line is still echoed.
TEST(RuntimeLog, KeepsABoundedWindowOfTheLatestLines) {
  Log log;
  std::size_t echoed = 0;
  log.SetEcho([&](const std::string&) { ++echoed; });
  constexpr std::size_t written = 3 * Log::kKeptLines + 17;
  std::size_t largest = 0;
  for (std::size_t i = 0; i < written; ++i) {
    log.Write("line " + std::to_string(i));
    largest = std::max(largest, log.Lines().size());
  }
  EXPECT_EQ(echoed, written);
  EXPECT_LE(largest, Log::kKeptLines + Log::kDroppedAtOnce);
  ASSERT_GE(log.Lines().size(), Log::kKeptLines);
  EXPECT_EQ(log.Dropped() + log.Lines().size(), written);
  EXPECT_EQ(log.Lines().front(), "line " + std::to_string(log.Dropped()));
  EXPECT_EQ(log.Lines().back(), "line " + std::to_string(written - 1));
  log.Clear();
  EXPECT_EQ(log.Dropped(), 0u);
  EXPECT_TRUE(log.Lines().empty());
}

TEST(RuntimeLog, AWindowThatReadsNothingBackKeepsNoLinesButStillEchoesThem) {
  Log log;
  std::vector<std::string> echoed;
  log.SetEcho([&](const std::string& line) { echoed.push_back(line); });
  log.Write("kept");
  EXPECT_EQ(log.Lines(), std::vector<std::string>{"kept"});
  // Turning this off also clears what was kept: "kept" is gone from Lines() too, while the echo
  // has seen 1 + 1000 lines.
  log.SetKeepLines(false);
  for (int i = 0; i < 1000; ++i) log.Write("true");
  EXPECT_TRUE(log.Lines().empty());
  EXPECT_EQ(echoed.size(), 1001u);
}

TEST(RuntimeValue, ValuesAreWrittenAsScriptsWriteThem) {
  EXPECT_EQ(ValueToString(Value{}), "");
  EXPECT_EQ(ValueToString(true), "true");
  EXPECT_EQ(ValueToString(3), "3");
  EXPECT_EQ(ValueToString(0.5f), "0.5");
  EXPECT_EQ(ValueToString(std::string("text")), "\"text\"");
  EXPECT_EQ(ValueToString(Vec3{1, 2.5f, -3}), "(1, 2.5, -3)");
}

class RuntimeServices : public RuntimeFixture {};

// Turns go through sines and cosines, so components are compared within 1e-4 and not exactly.
void ExpectNear(const Vec3& a, const Vec3& b) {
  EXPECT_NEAR(a.x, b.x, 1e-4);
  EXPECT_NEAR(a.y, b.y, 1e-4);
  EXPECT_NEAR(a.z, b.z, 1e-4);
}

TEST_F(RuntimeServices, WorldTransformGoesThroughParentsRotatingZThenXThenY) {
  SceneObject& parent = runtime.CreateObject("Parent");
  parent.SetLocalPosition({10, 0, 0});
  parent.SetLocalEulerAngles({0, 90, 0});
  parent.SetLocalScale({2, 2, 2});
  SceneObject& child = runtime.CreateObject("Child", &parent);
  child.SetLocalPosition({0, 0, 1});
  child.SetLocalEulerAngles({30, 0, 0});

  ExpectNear(parent.Forward(), {1, 0, 0});  // a quarter turn right looks along +x
  // The child's (0, 0, 1) is scaled to (0, 0, 2), turned to (2, 0, 0) and moved by the parent's
  // (10, 0, 0).
  ExpectNear(child.Position(), {12, 0, 0});
  ExpectNear(child.EulerAngles(), {30, 90, 0});
  ExpectNear(child.LossyScale(), {2, 2, 2});
  ExpectNear(parent.TransformPoint({0, 1, 0}), {10, 2, 0});
  // The order of the turns: z first, then x, then y.
  SceneObject& turned = runtime.CreateObject("Turned");
  turned.SetLocalEulerAngles({0, 90, 90});
  // Turning +x about z gives +y, which the turn about y leaves alone. With y first the result
  // would be (0, 0, -1).
  ExpectNear(turned.Right(), {0, 1, 0});
  turned.SetLocalEulerAngles({90, 90, 0});
  ExpectNear(turned.Forward(), {0, -1, 0});  // pitched straight down

  // The world setters work back through the parent's scale, turn and position to find the local
  // values.
  child.SetPosition({10, 4, -2});
  ExpectNear(child.Position(), {10, 4, -2});
  child.SetEulerAngles({0, 45, 0});
  ExpectNear(child.EulerAngles(), {0, 45, 0});
  // Moving under another parent keeps the local transform.
  child.SetParent(nullptr);
  ExpectNear(child.Position(), child.LocalPosition());
}

TEST_F(RuntimeServices, WorldValuesFollowEveryChangeOfTheObjectOrItsParents) {
  SceneObject& top = runtime.CreateObject("Top");
  SceneObject& middle = runtime.CreateObject("Middle", &top);
  middle.SetLocalPosition({0, 0, 1});
  SceneObject& leaf = runtime.CreateObject("Leaf", &middle);
  leaf.SetLocalPosition({1, 0, 0});
  SceneObject& other = runtime.CreateObject("Other");
  other.SetLocalPosition({0, 5, 0});

  // Each step changes something above or at the leaf, after the leaf's world values were read.
  struct Step {
    const char* what;
    std::function<void()> change;
    Vec3 leafAt;
  };
  // The rows build on each other, so their order matters. After the turn, the leaf's (1, 0, 1)
  // within the top becomes (1, 0, -1), and adding (20, 0, 0) gives (21, 0, -1).
  const std::vector<Step> steps{
      {"the top moves",
       [&] {
         top.SetLocalPosition({10, 0, 0});
       },
       {11, 0, 1}},
      // The middle is read alone first, so only the leaf is left stale when the top moves again.
      {"the top moves again",
       [&] {
         (void)middle.Position();
         top.SetPosition({20, 0, 0});
       },
       {21, 0, 1}},
      {"the top turns",
       [&] {
         top.SetLocalEulerAngles({0, 90, 0});
       },
       {21, 0, -1}},
      {"the middle grows",
       [&] {
         middle.SetLocalScale({2, 2, 2});
       },
       {21, 0, -2}},
      {"the leaf moves in the world",
       [&] {
         // This leaves the leaf at local (0, 0, -10.5) under the doubled middle, so the next row
         // gives z = 1 - 21 = -20.
         leaf.SetPosition({0, 0, 0});
       },
       {0, 0, 0}},
      {"the middle goes under another parent", [&] { middle.SetParent(&other); }, {0, 5, -20}},
      {"the middle becomes a root", [&] { middle.SetParent(nullptr); }, {0, 0, -20}},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    (void)leaf.Position();
    step.change();
    ExpectNear(leaf.Position(), step.leafAt);
  }
}

TEST_F(RuntimeServices, StoreSavesWhenTheApplicationPausesLosesFocusOrQuits) {
  auto change = [&](int v) { store.SetInt("k", v); };
  change(1);
  runtime.ApplicationPause(false);
  runtime.ApplicationFocus(true);
  // Resuming and gaining focus save nothing, although a change is waiting.
  EXPECT_EQ(disk.writes, 0);
  runtime.ApplicationPause(true);
  EXPECT_EQ(disk.writes, 1);
  change(2);
  runtime.ApplicationFocus(false);
  EXPECT_EQ(disk.writes, 2);
  change(3);
  runtime.ApplicationQuit();
  EXPECT_EQ(disk.writes, 3);
  EXPECT_EQ(std::get<int>(disk.saved.at("k")), 3);
}

TEST_F(RuntimeServices, CurrentIsTheInnermostLivingRuntime) {
  ASSERT_TRUE(Runtime::HasCurrent());
  EXPECT_EQ(&Runtime::Current(), &runtime);
  {
    // The inner runtime shares the fixture's store, device and log. Its end at the closing brace
    // makes the outer one current again.
    Runtime inner(store, device, log);
    EXPECT_EQ(&Runtime::Current(), &inner);
  }
  EXPECT_EQ(&Runtime::Current(), &runtime);
}

}  // namespace sp
