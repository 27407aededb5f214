// The scenario runner: reading lines, values and addresses, and driving small test scenes
// through whole scripts in-process (plus one run of the real program).
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/ScenarioAddress.h"
#include "app/ScenarioChecks.h"
#include "app/ScenarioDate.h"
#include "app/ScenarioError.h"
#include "app/ScenarioLexer.h"
#include "app/ScenarioProperties.h"
#include "app/ScenarioRunner.h"
#include "app/ScenarioSetup.h"
#include "app/ScenarioValue.h"
#include "app/ScenarioVerbs.h"
#include "app/TemporaryFolder.h"
#include "platform/core/Runtime.h"
#include "platform/device/Device.h"
#include "platform/reflect/ClassBuilder.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace sp {
namespace {

// Tests the scenario runner from single tokens up to whole scripts. RunScript registers
// BuildProbeScene as ProbeScene, so a script's `load ProbeScene` builds the objects, and its later
// lines read and change ScenarioProbe through the members described for it. ExpectPasses compares
// the number of passed checks too, so a script that leaves checks out does not slip through. The
// last tests start the built program through a shell and look at its output, exit code and
// libraries.
enum class ProbeMode { ProbeIdle, ProbeBusy };
// The argument only picks the overload by its type, which is why callers can pass any ProbeMode,
// such as ProbeMode{}.
const EnumInfo& DescribeEnum(ProbeMode);
// The numbers must agree with the enumerators, because a mode read from the game is matched as an
// integer: 1 is written ProbeBusy.
SP_DESCRIBE_ENUM(ProbeMode, {{"ProbeIdle", 0}, {"ProbeBusy", 1}})

// A component with one field of every kind, a few bound operations, and a record of the touches
// and frames it saw.
class ScenarioProbe : public Component {
  SP_COMPONENT(ScenarioProbe)
 public:
  // Points at the probe that woke last. The hidden sleeper never wakes in the scene as built, so
  // scripts reach the root through it.
  static inline Handle<ScenarioProbe> instance;
  // Counts Awake() calls. As a static it outlives a scene and a game, so it also shows whether the
  // runner resets statics between scripts and relaunches.
  static inline int launches = 0;

  int count = 0;
  float speed = 1.5f;
  std::string label;
  bool armed = false;
  ProbeMode mode = ProbeMode::ProbeIdle;
  Vec3 target;
  std::vector<int> scores;
  Handle<SceneObject> panel;
  Handle<Text> caption;
  std::vector<Handle<SceneObject>> panels;
  AudioClip clickSound;
  int updates = 0;
  int touchesBegan = 0, touchesEnded = 0;
  // Both stay at -1 until a touch begins.
  float touchX = -1, touchY = -1;

  // Logs the count as it stood at creation. This is how a script can tell that a `config` value
  // was in place before this hook ran.
  void Awake() override {
    instance = this;
    ++launches;
    GetRuntime().GetLog().Write("awake with count " + std::to_string(count));
  }
  // Runs once a frame, so updates equals the frames this probe has lived through. Touches are
  // counted by phase, and only the start of a touch stores its position.
  void Update() override {
    ++updates;
    for (const Touch& touch : GetRuntime().GetInput().Touches()) {
      if (touch.phase == TouchPhase::Began) ++touchesBegan, touchX = touch.x, touchY = touch.y;
      if (touch.phase == TouchPhase::Ended) ++touchesEnded;
    }
  }
  // Leaves two traces, the count and the sound, so a script can check a click in the probe and in
  // the list of played clips.
  void Click() {
    ++count;
    GetRuntime().Audio().PlayOneShot(clickSound);
  }
  void SetMode(ProbeMode m) { mode = m; }
  void Add(int n) { count += n; }
  // Takes three parameters of different kinds. A script writes them as five words, because the
  // vector takes three numbers.
  void Aim(const std::string& name, Vec3 at, ProbeMode m) {
    label = name;
    target = at;
    mode = m;
  }
  void StartCountdown() { StartRoutine(Countdown()); }
  // Writes the time in the form the `clock` command takes, so a script can look for the very text
  // it set.
  void LogClock() {
    GetRuntime().GetLog().Write("clock " +
                                ScenarioDate::Format(GetRuntime().GetDevice().LocalClockTicks()));
  }
  void SaveCount() { GetRuntime().Store().SetInt("ProbeCount", count); }
  // The panel must still be alive, since the handle is dereferenced here. Handles to it read as
  // gone at once, before the frame ends.
  void DropPanel() { GetRuntime().Destroy(*panel); }
  void StartBusy() { GetRuntime().GetDevice().StartBusyIndicator(); }
  // Takes the style as an integer, which the tests write into the script from the enum's own
  // value.
  void SetBusyStyle(int style) {
    GetRuntime().GetDevice().SetBusyIndicatorStyle(static_cast<BusyIndicatorStyle>(style));
  }

 private:
  Routine Countdown() {
    // Two seconds of game time are 120 frames of 1/60 s, so the line is missing after 119 frames
    // and there after 120.
    co_await Seconds(2);
    GetRuntime().GetLog().Write("countdown done");
  }
};

// Scripts reach only what is described here. A new field or operation needs its line before a
// script can name it.
SP_DESCRIBE(ScenarioProbe, c) {
  c.Static("instance", &ScenarioProbe::instance);
  c.Static("launches", &ScenarioProbe::launches);
  c.Field("count", &ScenarioProbe::count);
  c.Field("speed", &ScenarioProbe::speed);
  c.Field("label", &ScenarioProbe::label);
  c.Field("armed", &ScenarioProbe::armed);
  c.Field("mode", &ScenarioProbe::mode);
  c.Field("target", &ScenarioProbe::target);
  c.Field("scores", &ScenarioProbe::scores);
  c.Field("panel", &ScenarioProbe::panel);
  c.Field("caption", &ScenarioProbe::caption);
  c.Field("panels", &ScenarioProbe::panels);
  c.Field("clickSound", &ScenarioProbe::clickSound);
  c.Field("updates", &ScenarioProbe::updates);
  c.Field("touchesBegan", &ScenarioProbe::touchesBegan);
  c.Field("touchesEnded", &ScenarioProbe::touchesEnded);
  c.Field("touchX", &ScenarioProbe::touchX);
  c.Field("touchY", &ScenarioProbe::touchY);
  c.Operation("Click", &ScenarioProbe::Click);
  c.Operation("SetMode", &ScenarioProbe::SetMode);
  c.Operation("Add", &ScenarioProbe::Add);
  c.Operation("Aim", &ScenarioProbe::Aim);
  c.Operation("StartCountdown", &ScenarioProbe::StartCountdown);
  c.Operation("LogClock", &ScenarioProbe::LogClock);
  c.Operation("SaveCount", &ScenarioProbe::SaveCount);
  c.Operation("DropPanel", &ScenarioProbe::DropPanel);
  c.Operation("StartBusy", &ScenarioProbe::StartBusy);
  c.Operation("SetBusyStyle", &ScenarioProbe::SetBusyStyle);
}

// Sleeper (hidden, a probe labelled "sleeper")
// Root at 1 2 3, turned 90 degrees (the probe labelled "root")
//   PlayButton   rect 100,200 200x100, clicks Click
//   LockedButton not interactable, clicks Click
//   Panel        hidden
//     Label      text hello "world"
//     HiddenButton clicks Click
void BuildProbeScene(Runtime& runtime) {
  SceneObject& sleeper = runtime.CreateObject("Sleeper");
  // Must come before the probe is added: on a hidden object its Awake() does not run, so launches
  // is 1 and not 2 after the load.
  sleeper.SetActive(false);
  // Created first, this probe is ScenarioProbe#1 and the root's is #2. Swapping the two objects
  // would renumber the addresses in the scripts.
  sleeper.AddComponent<ScenarioProbe>().label = "sleeper";

  SceneObject& root = runtime.CreateObject("Root");
  root.SetLocalPosition({1, 2, 3});
  // Scripts also check this turn as 450 degrees, the same direction after one more full turn.
  root.SetLocalEulerAngles({0, 90, 0});
  auto& probe = root.AddComponent<ScenarioProbe>();
  probe.label = "root";
  probe.scores = {3, 5, 8};
  probe.clickSound = {"click"};

  SceneObject& play = runtime.CreateObject("PlayButton", &root);
  // The centre is at 100 + 200 / 2 = 200 and 200 + 100 / 2 = 250, the point where a tap puts the
  // finger.
  play.rect = UiRect{100, 200, 200, 100};
  play.AddComponent<Button>().AddClick(probe, "Click");
  SceneObject& locked = runtime.CreateObject("LockedButton", &root);
  auto& lockedButton = locked.AddComponent<Button>();
  lockedButton.interactable = false;
  lockedButton.AddClick(probe, "Click");

  SceneObject& panel = runtime.CreateObject("Panel", &root);
  // Hides the children as well: Label and HiddenButton stay active themselves but are not shown,
  // and a tap on the button does not click.
  panel.SetActive(false);
  SceneObject& label = runtime.CreateObject("Label", &panel);
  probe.caption = &label.AddComponent<Text>();
  probe.caption->text = "hello \"world\"";
  runtime.CreateObject("HiddenButton", &panel).AddComponent<Button>().AddClick(probe, "Click");
  probe.panel = &panel;
  // Element 0 is shown and element 1 hidden, so a mixed-up index gives the wrong answer to
  // `:active`.
  probe.panels = {Handle<SceneObject>(&play), Handle<SceneObject>(&panel)};
}

// A simulated service handed out by a setup hook, with its own command and check, as the
// simulated devices and kits add theirs.
struct ProbeNetwork {
  // The starting state of each launch. A script that turns it off finds it on again after a
  // relaunch.
  bool online = true;
};
SP_SCENARIO_SETUP([](ScenarioGame& game) {
  // The game owns the object, and the runtime only gets a pointer to it under its type, which is
  // how the command and the check below reach the same one.
  game.GetRuntime().Provide<ProbeNetwork>(&game.Own<ProbeNetwork>());
})
SP_SCENARIO_VERB("probe-network", [](ScenarioContext& ctx) {
  ctx.Args().ExpectCount(1);
  // Choice() gives the position of the word in the list, so "off" must stay first for "on" to be
  // 1.
  ctx.GetRuntime().Service<ProbeNetwork>()->online = ctx.Args().Choice(0, {"off", "on"}) == 1;
})
SP_SCENARIO_CHECK("probe-network", [](ScenarioContext& ctx) {
  ctx.Args().ExpectCount(1);
  // The value written in the script goes first and the one found in the game second, which decides
  // how a failure reads: expected, then got.
  ctx.Expect(ScenarioValue::OfBool(ctx.Args().Choice(0, {"off", "on"}) == 1),
             Value(ctx.Game().Owned<ProbeNetwork>()->online), "the probe network");
})

struct ScriptRun {
  ScenarioResult result;
  // What the runner printed: failure lines, then the PASS or FAIL line.
  std::string out;
};

// Each call makes its own runner and output, so scripts in different tests share nothing through
// them. The name heads the messages, as in "probe.scenario:2:".
ScriptRun RunScript(const std::string& text, const std::string& name = "probe.scenario") {
  ScenarioOptions options;
  options.scenes.emplace_back("ProbeScene", BuildProbeScene);
  std::ostringstream out;
  ScenarioResult result = ScenarioRunner(options).RunText(name, text, out);
  return {result, out.str()};
}

// Passes when the whole script passes with `checks` checks.
void ExpectPasses(const std::string& text, int checks) {
  ScriptRun run = RunScript(text);
  EXPECT_EQ(run.result.failed, 0) << run.out;
  EXPECT_EQ(run.result.passed, checks) << run.out;
  EXPECT_NE(run.out.find("PASS probe.scenario"), std::string::npos) << run.out;
}

// --- reading lines ---

TEST(ScenarioLexer, ReadsWordsStringsNumbersAndRanges) {
  using K = ScenarioToken::Kind;
  auto tokens = ScenarioLexer::Tokenize(
      "expect Button#2.list[0]/Child  \"say \\\"hi\\\" \\\\ # not a comment\" -3 0.25 100..199 "
      "# a comment \"unclosed");
  ASSERT_EQ(tokens.size(), 6u);
  EXPECT_EQ(tokens[1].kind, K::Word);
  EXPECT_EQ(tokens[1].text, "Button#2.list[0]/Child");
  EXPECT_EQ(tokens[2].kind, K::String);
  EXPECT_EQ(tokens[2].text, "say \"hi\" \\ # not a comment");
  EXPECT_EQ(tokens[3].kind, K::Number);
  EXPECT_TRUE(tokens[3].isInteger);
  EXPECT_EQ(tokens[3].number, -3);
  EXPECT_FALSE(tokens[4].isInteger);
  EXPECT_DOUBLE_EQ(tokens[4].number, 0.25);
  EXPECT_EQ(tokens[5].kind, K::Range);
  EXPECT_EQ(tokens[5].low, 100);
  EXPECT_EQ(tokens[5].high, 199);
  EXPECT_TRUE(ScenarioLexer::Tokenize("   # only a comment").empty());
  // An empty string is still a token. Dropping it would shift the arguments after it.
  EXPECT_EQ(ScenarioLexer::Tokenize("x \"\"")[1].text, "");
  // What is not a whole decimal number stays a word.
  for (const char* word : {"1.", ".5", "+", "-", "+-1", "1.2.3", "1e3", "12a"})
    EXPECT_EQ(ScenarioLexer::Tokenize(word)[0].kind, K::Word) << word;
}

TEST(ScenarioLexer, RejectsLinesItCannotRead) {
  // In turn: a string not closed, an unknown escape, a quote inside a word, text right behind a
  // string, an integer above the int range, a range running backwards, and two numbers with too
  // many digits.
  for (const std::string& line :
       {std::string("log \"unclosed"), std::string("log \"bad \\n escape\""),
        std::string("log ab\"cd\""), std::string("log \"a\"b"), std::string("frames 99999999999"),
        std::string("expect x 5..1"), "wait " + std::string(400, '9'),
        "wait 0." + std::string(400, '0') + "1"})
    EXPECT_THROW(ScenarioLexer::Tokenize(line), ScenarioError) << line;
}

// Every int reads, from -2147483648 to 2147483647, and every decimal a float holds; one past
// either end is an error that gives the range.
TEST(ScenarioLexer, ReadsNumbersUpToTheEndsOfTheirRange) {
  const struct {
    std::string text;
    double value;  // what it reads as, when it reads
    const char* error;
  } cases[] = {
      {"-2147483648", -2147483648.0, nullptr},
      {"2147483647", 2147483647.0, nullptr},
      {"-2147483649", 0, "whole numbers go from -2147483648 to 2147483647"},
      {"2147483648", 0, "whole numbers go from -2147483648 to 2147483647"},
      {"340282340000000000000000000000000000000.0", 3.4028234e38, nullptr},
      {"-340282340000000000000000000000000000000.0", -3.4028234e38, nullptr},
      {"340282360000000000000000000000000000000.0", 0,
       "decimals go from -3.4028235e38 to 3.4028235e38"},
      {"1" + std::string(60, '0') + ".0", 0, "decimals go from -3.4028235e38 to 3.4028235e38"},
      {"-2147483649..0", 0, "whole numbers go from -2147483648"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    if (!c.error) {
      auto tokens = ScenarioLexer::Tokenize("x " + c.text);
      ASSERT_EQ(tokens.size(), 2u);
      EXPECT_EQ(tokens[1].kind, ScenarioToken::Kind::Number);
      EXPECT_DOUBLE_EQ(tokens[1].number, c.value);
      continue;
    }
    try {
      ScenarioLexer::Tokenize("x " + c.text);
      ADD_FAILURE() << "read";
    } catch (const ScenarioError& e) {
      EXPECT_NE(std::string(e.what()).find(c.error), std::string::npos) << e.what();
      EXPECT_NE(std::string(e.what()).find("at column 3"), std::string::npos) << e.what();
    }
  }
}

// A line that cannot be read is reported by where it breaks; what it holds there (a push token)
// is never shown.
TEST(ScenarioLexer, ErrorsNeverShowTheLinesText) {
  const std::string secret = "tok3n";
  for (const std::string& line :
       {"push token \"" + secret + "\"x", "push token \"" + secret + "\\q\"",
        "push token " + secret + "\"x\"", "push token \"" + secret, "push token \"" + secret + "\\",
        "push token 9" + std::string(70, '7'), std::string("push token 99999999999"),
        "push token 9" + std::string(40, '7') + ".0"}) {
    SCOPED_TRACE(line);
    try {
      ScenarioLexer::Tokenize(line);
      ADD_FAILURE() << "read";
    } catch (const ScenarioError& e) {
      const std::string message = e.what();
      EXPECT_EQ(message.find(secret), std::string::npos) << message;
      EXPECT_EQ(message.find("999"), std::string::npos) << message;
      EXPECT_EQ(message.find("777"), std::string::npos) << message;
    }
  }
}

TEST(ScenarioValue, ParsesEveryKindOfValue) {
  using K = ScenarioValue::Kind;
  auto parse = [](const std::string& line) {
    // The 0 is the token where the value starts. From there the parser takes what is left of the
    // line, three numbers making one vector.
    return ScenarioValue::Parse(ScenarioLexer::Tokenize(line), 0);
  };
  EXPECT_EQ(parse("7").GetKind(), K::Int);
  EXPECT_EQ(parse("7.5").GetKind(), K::Float);
  EXPECT_EQ(parse("true").GetKind(), K::Bool);
  EXPECT_EQ(parse("\"true\"").GetKind(), K::String);
  EXPECT_EQ(parse("ProbeBusy").GetKind(), K::Name);
  EXPECT_EQ(parse("1 -2 3.5").GetKind(), K::Vector);
  EXPECT_EQ(parse("1..5").GetKind(), K::Range);
  // A bare word is accepted only if it names a value of some described enum.
  EXPECT_THROW(parse("NoSuchValueName"), ScenarioError);
  // Two numbers are neither a single value nor a vector, so the line is refused instead of
  // dropping the second one.
  EXPECT_THROW(parse("1 2"), ScenarioError);
  EXPECT_THROW(parse("1 \"a\" 3"), ScenarioError);
}

TEST(ScenarioValue, MatchesValuesReadFromTheGame) {
  auto parse = [](const std::string& line) {
    return ScenarioValue::Parse(ScenarioLexer::Tokenize(line), 0);
  };
  const EnumInfo* mode = &DescribeEnum(ProbeMode{});
  struct Case {
    const char* written;
    // What the game holds, with the enum's description where there is one. Without it a written
    // name could not be compared with the number.
    ScenarioReading actual;
    bool matches;
  };
  // Floats may be slightly off: 0.5009 still matches 0.5 but 0.502 does not, and the ends of a
  // range get the same slack. Kinds stay apart: 2 does not match true, and the string "2" does not
  // match the number.
  const Case cases[] = {
      {"3", Value(3), true},
      {"3", Value(4), false},
      {"3", Value(3.0005f), true},
      {"0.5", Value(0.5009f), true},
      {"0.5", Value(0.502f), false},
      {"2", Value(true), false},
      {"\"2\"", Value(2), false},
      {"100..199", Value(100), true},
      {"100..199", Value(199), true},
      {"100..199", Value(200), false},
      {"0.5..1", Value(1.0004f), true},
      {"ProbeBusy", ScenarioReading(Value(1), mode), true},
      {"ProbeBusy", ScenarioReading(Value(0), mode), false},
      {"1 2 3", Value(Vec3(1, 2, 3.0004f)), true},
      {"1 2 3", Value(Vec3(1, 2, 4)), false},
      {"true", Value(), false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(parse(c.written).Matches(c.actual), c.matches)
        << c.written << " vs " << ScenarioValue::Describe(c.actual);
  ScenarioReading turned(Value(Vec3(0, -270, 0)));
  // Marks the vector as angles, which are compared by direction: -270 and 90 differ by a full turn
  // and match. Without the mark they would be different numbers.
  turned.angles = true;
  EXPECT_TRUE(parse("0 90 0").Matches(turned));
  EXPECT_EQ(ScenarioValue::Describe(ScenarioReading(Value(1), mode)), "ProbeBusy");
}

TEST(ScenarioAddress, ReadsEveryPart) {
  // The parts in their order: class, number, field, element, children, then a property with its
  // detail. The second dot belongs to the property, since it comes after the colon.
  ScenarioAddress a = ScenarioAddress::Parse("GameManager#2.levels[3]/Enemies/Boss:param.show");
  EXPECT_EQ(a.className, "GameManager");
  EXPECT_EQ(a.number, 2);
  EXPECT_EQ(a.field, "levels");
  EXPECT_EQ(a.element, 3u);
  EXPECT_EQ(a.children, (std::vector<std::string>{"Enemies", "Boss"}));
  EXPECT_EQ(a.property, "param");
  EXPECT_EQ(a.propertyDetail, "show");
  // The path leads to the object only, so the property and its detail are left out.
  EXPECT_EQ(a.Path(), "GameManager#2.levels[3]/Enemies/Boss");

  ScenarioAddress plain = ScenarioAddress::Parse("Popup");
  // No number is kept apart from number 1, because a plain class name looks for a probe on a shown
  // object first.
  EXPECT_FALSE(plain.number);
  EXPECT_TRUE(plain.field.empty() && plain.children.empty() && plain.property.empty());

  // Numbers count from 1, so #0 is refused. The others leave a part empty, leave a bracket open,
  // use a word as an element, or name a second field.
  for (const char* bad : {"", "#2", "Popup#0", "Popup#", "Popup.", "Popup.list[", "Popup.list[x]",
                          "Popup//Child", "Popup:", "Popup.a.b", "Popup:param."})
    EXPECT_THROW(ScenarioAddress::Parse(bad), ScenarioError) << bad;
}

TEST(ScenarioDate, ReadsAndWritesLocalTimes) {
  // 2028 is a leap year, so the 29th of February exists. In 2026 it does not, and the same day is
  // refused below.
  auto ticks = ScenarioDate::ParseTicks("2028-02-29T23:59:58");
  ASSERT_TRUE(ticks);
  EXPECT_EQ(ScenarioDate::Format(*ticks), "2028-02-29T23:59:58");
  // Each part has a fixed width and digits only, so short months, a sign, a blank in place of the
  // T, and a trailing Z all give no value instead of a guess.
  for (const char* bad :
       {"2026-02-29T00:00:00", "2026-13-01T00:00:00", "2026-01-01T24:00:00", "2026-01-01 12:00:00",
        "2026-1-1T12:00:00", "+026-01-01T12:00:00", "2026-01-01T12:00:0x", "2026-01-01T12:00:00Z"})
    EXPECT_FALSE(ScenarioDate::ParseTicks(bad)) << bad;
}

// --- scripts against the probe scene ---

TEST(ScenarioScript, ResolvesAddresses) {
  // The last number is the count of `expect` lines. Plain ScenarioProbe means the root's probe
  // although the sleeper is #1, since a probe on a shown object is preferred.
  ExpectPasses(R"(
expect ScenarioProbe.launches 0      # a static field, before anything exists
load ProbeScene
expect scene ProbeScene
expect ScenarioProbe.launches 1      # the hidden probe has not been created yet
expect ScenarioProbe.label "root"    # the first probe on a shown object
expect ScenarioProbe#1.label "sleeper"
expect ScenarioProbe#2.label "root"
expect ScenarioProbe.scores[2] 8
expect ScenarioProbe.speed 1.5
expect ScenarioProbe.mode ProbeIdle
expect ScenarioProbe.panels[1]:active false
expect ScenarioProbe.panel/Label:text "hello \"world\""
expect ScenarioProbe.caption:text "hello \"world\""
expect ScenarioProbe.caption:shown false
expect ScenarioProbe/PlayButton:shown true
expect ScenarioProbe.instance:position 1 2 3
expect ScenarioProbe:rotation 0 450 0
expect ScenarioProbe:drag -1
expect ScenarioProbe:enabled true
expect ScenarioProbe/LockedButton:interactable false
expect ScenarioProbe/PlayButton:enabled true
expect ScenarioProbe/Panel/Gone:exists false
)",
               21);
}

TEST(ScenarioScript, ReportsFailedChecksWithFileAndLine) {
  ScriptRun run = RunScript(
      "load ProbeScene\n"
      "expect ScenarioProbe.count 2\n"
      "expect ScenarioProbe.label \"root\"\n"
      "expect store int Coins 100..199\n"
      "expect ScenarioProbe.mode ProbeBusy\n"
      "expect store int Coins 2147483647\n"
      "expect ScenarioProbe.count 1..2147483647\n");
  EXPECT_EQ(run.out,
            "probe.scenario:2: expected 2 for ScenarioProbe.count, got 0\n"
            "probe.scenario:4: expected int 100..199 under Coins, got no value\n"
            "probe.scenario:5: expected ProbeBusy for ScenarioProbe.mode, got ProbeIdle\n"
            "probe.scenario:6: expected int 2147483647 under Coins, got no value\n"
            "probe.scenario:7: expected 1..2147483647 for ScenarioProbe.count, got 0\n"
            "FAIL probe.scenario\n");
  EXPECT_EQ(run.result.passed, 1);
  EXPECT_EQ(run.result.failed, 5);
}

TEST(ScenarioScript, ALineThatCannotBeCarriedOutEndsTheScript) {
  struct Case {
    const char* line;
    const char* message;
  };
  const Case cases[] = {
      {"frobnicate 3", "unknown command `frobnicate`"},
      {"expect ScenarioProbe.scores[3] 1", "element 3 is past the end"},
      {"expect ScenarioProbe#3.label \"x\"", "there is no ScenarioProbe#3 (2 living)"},
      {"expect NoSuchClass.x 1", "there is no component class NoSuchClass"},
      {"expect ScenarioProbe.nothing 1", "ScenarioProbe has no field nothing"},
      {"expect ScenarioProbe.scores 1", "is a list"},
      {"expect ScenarioProbe/Nobody:shown true", "Root has no child Nobody"},
      {"frames many", "`frames` needs an integer as argument 1, got many"},
      {"set ScenarioProbe.count \"five\"", "ScenarioProbe.count takes an integer, got \"five\""},
      {"call ScenarioProbe.Add", "ScenarioProbe.Add takes an integer"},
      {"call ScenarioProbe.Click 1", "ScenarioProbe.Click takes no argument"},
      {"call ScenarioProbe.SetMode NoSuchMode", "is not a value"},
      {"call ScenarioProbe.Aim \"x\" 1 2",
       "ScenarioProbe.Aim takes a quoted string, three numbers, a value of ProbeMode (3 "
       "arguments), got 3 words"},
      {"call ScenarioProbe.Aim \"x\" 1 2 3 ProbeBusy 4", "(3 arguments), got 6 words"},
      {"call ScenarioProbe.Aim \"x\" 1 2 3 \"busy\"",
       "ScenarioProbe.Aim takes a value of ProbeMode as argument 3, got \"busy\""},
      {"tap ScenarioProbe.panel/Label", "has no button"},
      {"clock 2026-02-30T00:00:00", "`clock` needs a local time"},
      {"store int Coins 1.5", "`store` needs an integer as argument 3"},
      {"expect \"ScenarioProbe#\" 1", "cannot read the address ScenarioProbe#"},
      {"log \"open", "a string is not closed"},
      // Limits, so that a slip of the keyboard neither hangs the run nor reads as another number.
      {"frames 2147483647", "`frames` runs 0 to 216000 frames (an hour) at a time, got 2147483647"},
      {"wait 99999999999.5",
       "`wait` waits 0 to 3600 seconds (an hour) at a time, got 99999999999.5"},
      {"wait 1e23", "`wait` needs a number as argument 1, got 1e23"},
      {"wait 100000000000000000000000",
       "the whole number at column 6 is out of range (whole numbers go from -2147483648 to "
       "2147483647)"},
      {"frames 1234567890123456789012345678901234567890123456789012345678901234567890",
       "the number at column 8 has 70 characters; numbers have at most 64"},
      {"store float Speed 1000000000000000000000000000000000000000000000000000000000000.0",
       "the decimal at column 19 is out of range (decimals go from -3.4028235e38 to "
       "3.4028235e38)"},
      {"shoot hit 2147483647", "`shoot` fires 0 to 1000 shots at a time, got 2147483647"},
      {"clock +99999999999.0",
       "`clock` moves the clock at most 3155760000 seconds (100 years) at a time, got "
       "+99999999999.0"},
      {"monkey 2000000 1", "`monkey` plays 0 to 1000000 inputs, got 2000000"},
      {"store files elsewhere", "`store files`: it must come before the first scene"},
      {"relaunch sideways", "`relaunch` needs crash as argument 1, got sideways"},
  };
  for (const Case& c : cases) {
    ScriptRun run =
        RunScript(std::string("load ProbeScene\n") + c.line + "\nexpect ScenarioProbe.count 99\n");
    EXPECT_EQ(run.result.failed, 1) << c.line << "\n" << run.out;
    EXPECT_EQ(run.result.passed, 0) << c.line;
    EXPECT_EQ(run.out.rfind("probe.scenario:2: ", 0), 0u) << run.out;
    EXPECT_NE(run.out.find(c.message), std::string::npos) << c.line << "\n" << run.out;
    EXPECT_EQ(run.out.find("probe.scenario:3"), std::string::npos) << "the script went on";
  }
}

TEST(ScenarioScript, TapsClickAtOnceAndTouchTheButtonCentre) {
  // The centre 200,250 is scaled from 1280x720 to 640x360, giving 100,125. Touches count y from
  // the bottom, so y is 360 - 125 = 235. The click comes at once, the touch begins one frame later
  // and ends in the frame after that.
  ExpectPasses(R"(
load ProbeScene
screen 640 360
tap ScenarioProbe/PlayButton
expect ScenarioProbe.count 1          # the click ran between frames
expect played ScenarioProbe.clickSound
expect ScenarioProbe.touchesBegan 0
frames 1
expect ScenarioProbe.touchesBegan 1   # the finger touched in the next frame
expect ScenarioProbe.touchX 100       # the rect's centre 200,250 of 1280x720, bottom-left origin
expect ScenarioProbe.touchY 235
expect ScenarioProbe.touchesEnded 0
frames 1
expect ScenarioProbe.touchesEnded 1
tap ScenarioProbe/LockedButton        # not interactable: no click
tap ScenarioProbe.panel/HiddenButton  # hidden: no click
expect ScenarioProbe.count 1
expect played-count ScenarioProbe.clickSound 1
clear played
expect played-count ScenarioProbe.clickSound 0
)",
               11);
}

TEST(ScenarioScript, RunsFramesAndRoutinesInGameTime) {
  // 119 frames are 1.983 s, just short of the two-second countdown. The second countdown needs
  // another 120 frames, which brings updates to 240 and the log line to two.
  ExpectPasses(R"(
load ProbeScene
call ScenarioProbe.StartCountdown
frames 119
expect ScenarioProbe.updates 119
expect no-log "countdown done"
frames 1
expect log "countdown done"
call ScenarioProbe.StartCountdown
wait 2                                # exactly 120 frames of 1/60 s
expect ScenarioProbe.updates 240
expect log-count "countdown done" 2
expect timescale 1
)",
               6);
}

TEST(ScenarioScript, WritesAndChecksTheStore) {
  ExpectPasses(R"(
store int Coins 150
store float Volume 0.5
store string Name "Ann \"A\""
expect store int Coins 100..199
expect store float Volume 0.5
expect store string Name "Ann \"A\""
expect absent Missing
delete Coins
expect absent Coins
load ProbeScene
call ScenarioProbe.Add 7
call ScenarioProbe.SaveCount
expect store int ProbeCount 7
)",
               6);
  // The type is part of the check: a stored float 0.5 fails against int 0 and is not cut down to
  // it.
  ScriptRun run = RunScript("store float Volume 0.5\nexpect store int Volume 0\n");
  EXPECT_NE(run.out.find("expected int 0 under Volume, got float 0.5"), std::string::npos)
      << run.out;
}

TEST(ScenarioScript, ConfiguresSetsAndCalls) {
  // The configured 5 reaches only the woken probe. `Add 3` then makes 8, which the plain address
  // reads back from the same probe that #2 names.
  ExpectPasses(R"(
config ScenarioProbe.count 5          # before the created hook of every probe from now on
load ProbeScene
expect log "awake with count 5"
expect ScenarioProbe#2.count 5
expect ScenarioProbe#1.count 0        # hidden: not created yet, so not configured yet
set ScenarioProbe.mode ProbeBusy
expect ScenarioProbe.mode ProbeBusy
set ScenarioProbe.speed 2             # an integer for a float field
expect ScenarioProbe.speed 2.0
set ScenarioProbe.target 1 2 3
expect ScenarioProbe.target 1 2 3.0
set ScenarioProbe.scores[0] 9
expect ScenarioProbe.scores[0] 9
set ScenarioProbe.launches 40         # a static field
expect ScenarioProbe.launches 40
call ScenarioProbe.SetMode ProbeIdle
call ScenarioProbe#2.Add 3
expect ScenarioProbe.count 8
expect ScenarioProbe.mode ProbeIdle
call ScenarioProbe#2.Aim "north" 4 5 6 ProbeBusy   # one value per parameter, a vector as three
expect ScenarioProbe.label "north"
expect ScenarioProbe.target 4 5 6
expect ScenarioProbe.mode ProbeBusy
)",
               13);
}

TEST(ScenarioScript, EachScriptStartsAFreshGame) {
  ScenarioOptions options;
  options.scenes.emplace_back("ProbeScene", BuildProbeScene);
  // Both scripts go through this one runner on purpose. RunScript would make a new one each time
  // and could not show what is left behind.
  ScenarioRunner runner(options);
  std::ostringstream out;
  const std::string first = "load ProbeScene\nset ScenarioProbe.launches 9\nstore int Coins 3\n";
  // The first script set launches to 9 and stored Coins, so both checks fail if statics or the
  // store live on.
  const std::string second = "expect ScenarioProbe.launches 0\nexpect absent Coins\n";
  EXPECT_TRUE(runner.RunText("first", first, out).Ok());
  ScenarioResult again = runner.RunText("second", second, out);
  EXPECT_EQ(again.passed, 2) << out.str();
  EXPECT_EQ(again.failed, 0) << out.str();
}

// A relaunch is a new launch on the same store folder: statics and the services of the launch
// start again, the store holds what reached its files (a crash saves nothing on the way out, a
// closed app saves), and the clock, `config` values and the log go on.
// A script that ends is an app that closes: with a store folder of its own (--data-dir), the
// next run finds the last changes, also those of the last half second.
TEST(ScenarioScript, TheEndOfAScriptSavesTheStore) {
  TemporaryFolder folder("sp-script-end");
  ScenarioOptions options;
  options.scenes.emplace_back("ProbeScene", BuildProbeScene);
  options.storeFolder = folder.Path();
  std::ostringstream out;
  ScenarioResult first = ScenarioRunner(options).RunText(
      "first.scenario", "load ProbeScene\nstore int Coins 1\nframes 1\nstore int Coins 2\n", out);
  EXPECT_EQ(first.failed, 0) << out.str();
  ScenarioResult second = ScenarioRunner(options).RunText(
      "second.scenario", "expect store int Coins 2\nstore string Name \"Ann\"\n", out);
  EXPECT_EQ(second.failed, 0) << out.str();
  EXPECT_EQ(second.passed, 1) << out.str();
  ScenarioResult third =
      ScenarioRunner(options).RunText("third.scenario", "expect store string Name \"Ann\"\n", out);
  EXPECT_EQ(third.failed, 0) << out.str();
}

// The log checks look at the latest lines the log keeps; a check that misses a line says when
// older lines are gone.
TEST(ScenarioScript, LogChecksSayWhenOlderLinesAreGone) {
  ScenarioOptions options;
  options.atStart = [](ScenarioGame& game) {
    for (std::size_t i = 0; i <= Log::kKeptLines + Log::kDroppedAtOnce; ++i)
      game.GetLog().Write("line " + std::to_string(i));
  };
  std::ostringstream out;
  ScenarioResult result = ScenarioRunner(options).RunText(
      "window.scenario",
      "expect log \"line " + std::to_string(Log::kKeptLines + Log::kDroppedAtOnce) +
          "\"\nexpect log-count \"line 5\" 1\nexpect log \"line 5\"\n",
      out);
  EXPECT_EQ(result.passed, 1) << out.str();
  EXPECT_EQ(result.failed, 2) << out.str();
  EXPECT_NE(out.str().find("window.scenario:3: expected the log line \"line 5\", got"),
            std::string::npos)
      << out.str();
  EXPECT_NE(out.str().find("(the log keeps the latest 10000 lines; 1000 older ones since the "
                           "start or `clear log` are gone)"),
            std::string::npos)
      << out.str();
}

// A relaunch is a new launch on the same store folder: statics and the services of the launch
// start again, the store holds what reached its files (a crash saves nothing on the way out, a
// closed app saves), and the clock, `config` values and the log go on.
TEST(ScenarioScript, ARelaunchKeepsOnlyWhatReachedTheStoreFiles) {
  // Coins 1 was saved when its frame ended, while Coins 2 had no frame before the crash, so 1
  // comes back. The scene is gone after a relaunch, so each probe check needs a new load, apart
  // from the static field.
  ExpectPasses(R"(
config ScenarioProbe.count 5
load ProbeScene
set ScenarioProbe.launches 9
probe-network off
store int Coins 1
frames 1                                # saved at the end of the frame
store int Coins 2                       # not saved before the crash
clock 2026-05-01T10:00:00
relaunch crash
expect scene Splash
expect store int Coins 1
expect ScenarioProbe.launches 0
expect probe-network on
load ProbeScene
expect ScenarioProbe#2.count 5
store int Coins 3
relaunch                                # closing the app saves
expect store int Coins 3
load ProbeScene
call ScenarioProbe.LogClock
expect log "clock 2026-05-01T10:00:00"
expect log "awake with count 5"
)",
               8);
}

TEST(ScenarioScript, ChecksDestroyedObjectsAndTheDevice) {
  // The clock goes from 05:06:07 by 60 s to 05:07:07, then by 1.5 s of frames to 05:07:08.5, which
  // is written without the half second. Loading an unknown scene does not end the script, and the
  // old scene stays current.
  ExpectPasses(R"(
load ProbeScene
expect ScenarioProbe.panel:exists true
call ScenarioProbe.DropPanel
expect ScenarioProbe.panel:exists false   # gone for references at once
frames 1
expect ScenarioProbe/Panel:exists false
load NoSuchScene
expect scene ProbeScene
clock 2026-03-04T05:06:07
call ScenarioProbe.LogClock
clock +60
call ScenarioProbe.LogClock
wait 1.5
call ScenarioProbe.LogClock
expect log "clock 2026-03-04T05:06:07"
expect log "clock 2026-03-04T05:07:07"
expect log "clock 2026-03-04T05:07:08"
expect no-url
expect busy off
expect audio-paused false
expect fog off
probe-network off
expect probe-network off
)",
               12);
}

// `busy on` holds only for an indicator started in its large style: one started before any style
// was set shows nothing on a phone.
TEST(ScenarioScript, BusyOnNeedsTheLargeStyleSetBeforeTheStart) {
  // The operation takes an integer, so the script text is built from the enum and keeps fitting if
  // its values change.
  const int large = static_cast<int>(BusyIndicatorStyle::Large);
  const int small = static_cast<int>(BusyIndicatorStyle::Small);
  struct Case {
    std::string calls;
    const char* failure;  // nullptr: `expect busy on` passes
  };
  // What counts is the style at the moment of the start. The third case sets the right style too
  // late and fails just like the one that sets none.
  const Case cases[] = {
      {"call ScenarioProbe.StartBusy\n", "got no style set"},
      {"call ScenarioProbe.SetBusyStyle " + std::to_string(small) +
           "\ncall ScenarioProbe.StartBusy\n",
       "got another style"},
      {"call ScenarioProbe.StartBusy\ncall ScenarioProbe.SetBusyStyle " + std::to_string(large) +
           "\n",
       "got no style set"},
      {"call ScenarioProbe.SetBusyStyle " + std::to_string(large) +
           "\ncall ScenarioProbe.StartBusy\n",
       nullptr},
  };
  for (const Case& c : cases) {
    ScriptRun run = RunScript("load ProbeScene\n" + c.calls + "expect busy on\n");
    if (!c.failure) {
      EXPECT_TRUE(run.result.Ok()) << c.calls << run.out;
      // The remaining checks search for the failure text, which this case does not have.
      continue;
    }
    EXPECT_EQ(run.result.failed, 1) << c.calls << run.out;
    EXPECT_NE(run.out.find(c.failure), std::string::npos) << c.calls << run.out;
  }
}

TEST(ScenarioRunner, CountsEveryScriptAndNamesUnreadableFiles) {
  ScenarioOptions options;
  options.loadContent = false;
  std::ostringstream out;
  // One path does not exist and the other is a folder. Each counts as one failure with its own
  // FAIL line, and the second is still tried after the first.
  ScenarioResult total = ScenarioRunner(options).RunFiles({"/nonexistent/a.scenario", "/tmp"}, out);
  EXPECT_EQ(total.failed, 2);
  EXPECT_EQ(out.str(),
            "/nonexistent/a.scenario: cannot read this script\nFAIL /nonexistent/a.scenario\n"
            "/tmp: cannot read this script\nFAIL /tmp\n"
            "0 passed, 2 failed\n");
}

// The real program: output, summary line and exit code.
TEST(ScenarioProgram, ReportsAndExitsLikeTheRunner) {
  // The process id in the name keeps test runs going on at the same time out of each other's
  // files.
  auto folder = std::filesystem::temp_directory_path() /
                ("sp-scenario-program-test-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  std::string passing = (folder / "passing.scenario").string();
  std::string failing = (folder / "failing.scenario").string();
  // The unnamed streams close at the end of their statements, so both files are complete before
  // the program reads them.
  std::ofstream(passing) << "store int Coins 5\nexpect store int Coins 5\n";
  // The first check also shows that the Coins stored by the passing script do not reach this one.
  // It passes and the second fails, so the total is 2 passed, 1 failed.
  std::ofstream(failing) << "expect absent Coins\nexpect store int Coins 5\n";

  auto run = [](const std::string& arguments, int& status) {
    // Joins the error output to the normal one, so a message on either appears in the compared
    // text.
    std::string command = std::string(SP_BINARY) + " " + arguments + " 2>&1";
    std::string output;
    FILE* pipe = popen(command.c_str(), "r");
    std::array<char, 256> buffer;
    while (pipe && fgets(buffer.data(), buffer.size(), pipe)) output += buffer.data();
    // pclose() waits for the program and returns its wait status, from which the macro takes the
    // exit code. A shell that could not be started gives -1, which matches neither expected code.
    status = pipe ? WEXITSTATUS(pclose(pipe)) : -1;
    return output;
  };
  int status = -1;
  std::string output = run("--headless --script " + passing + " " + failing, status);
  // One failed check in one of the scripts is enough for exit code 1.
  EXPECT_EQ(status, 1) << output;
  EXPECT_EQ(output, "PASS " + passing + "\n" + failing +
                        ":2: expected int 5 under Coins, got no value\nFAIL " + failing +
                        "\n2 passed, 1 failed\n");
  output = run("--headless --script " + passing, status);
  EXPECT_EQ(status, 0) << output;
  // The checks above are EXPECTs, which do not leave the test, so the folder is removed even when
  // one of them fails.
  std::filesystem::remove_all(folder);
}

// Neither a headless run of the program nor this test process loads the window's libraries: the
// program takes them from its desktop part only to open a window or draw a screenshot.
TEST(ScenarioProgram, HeadlessRunsLoadNoWindowLibraries) {
  // Names without version endings, so that a search finds whichever version is installed.
  const std::vector<std::string> windowLibraries{"libSDL2", "libX11", "libasound", "libpulse",
                                                 "libwayland"};
  auto expectNone = [&](const std::string& what, const std::string& libraries) {
    for (const std::string& library : windowLibraries)
      EXPECT_EQ(libraries.find(library), std::string::npos) << what << " loads " << library;
  };
  // On Linux this lists the files mapped into the running process, shared libraries among them.
  std::ifstream maps("/proc/self/maps");
  expectNone("this test", std::string(std::istreambuf_iterator<char>(maps), {}));
  // The dynamic loader lists what the program loads at its start, and stops there.
  std::string command = std::string("LD_TRACE_LOADED_OBJECTS=1 ") + SP_BINARY + " 2>&1";
  std::string listed;
  FILE* pipe = popen(command.c_str(), "r");
  // An ASSERT because the loop below reads from the pipe and must not get a null one.
  ASSERT_NE(pipe, nullptr);
  std::array<char, 256> buffer;
  while (fgets(buffer.data(), buffer.size(), pipe)) listed += buffer.data();
  pclose(pipe);
  // Proves that there is a list to search. If the program could not be found, the output would
  // hold no library at all and the check below would pass without having looked at anything.
  ASSERT_NE(listed.find("libc.so"), std::string::npos) << listed;
  expectNone("the program", listed);
}

}  // namespace
}  // namespace sp
