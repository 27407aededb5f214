// The runner's named checks: scene, timescale, store, absent, log, log-count, no-log, url,
// no-url, quit, busy, audio-paused, fog, played, played-count.
#include <algorithm>

#include "app/ScenarioChecks.h"
#include "platform/core/Runtime.h"
#include "platform/store/SettingsStore.h"

namespace sp {
namespace {

// Describe adds the quotes and escapes, so failure messages show strings the way other readings
// are shown.
std::string Quote(const std::string& text) {
  return ScenarioValue::Describe(text);
}

// A stored value with its type: "int 5", "string \"x\"".
std::string DescribeStored(const StoredValue& stored) {
  if (auto* i = std::get_if<int>(&stored)) return "int " + std::to_string(*i);
  if (auto* f = std::get_if<float>(&stored)) return "float " + ScenarioValue::Describe(*f);
  // Whatever is neither int nor float is taken as a string; std::get would throw for a further
  // alternative.
  return "string " + Quote(std::get<std::string>(stored));
}

// The log lines equal to line, where the script's store folder (a new temporary one for each
// script) reads as STORE: "The settings file STORE/settings.b.json cannot be used: ...".
long CountLines(ScenarioContext& ctx, const std::string& line) {
  const std::string& folder = ctx.Game().StoreFolder();
  // The lambda takes each line by value because it rewrites its copy; the log itself stays as
  // written.
  return std::count_if(
      ctx.GetLog().Lines().begin(), ctx.GetLog().Lines().end(), [&](std::string written) {
        // An empty folder would be found at every position and the loop would never end, so it is
        // skipped. Each search resumes five characters on, just past the inserted STORE, so the
        // replacement text is not searched again.
        for (std::size_t at = written.find(folder); !folder.empty() && at != std::string::npos;
             at = written.find(folder, at + 5))
          written.replace(at, folder.size(), "STORE");
        // The whole line must be equal; a line that merely contains the text does not count.
        return written == line;
      });
}

// For a failure about the log: how many older lines it no longer keeps, if any.
std::string LinesGone(ScenarioContext& ctx) {
  const Log& log = ctx.GetLog();
  if (log.Dropped() == 0) return "";
  return " (the log keeps the latest " + std::to_string(Log::kKeptLines) + " lines; " +
         std::to_string(log.Dropped()) + " older ones since the start or `clear log` are gone)";
}

// The clip name an address holds (a sound clip field), for the `played` checks.
std::string ClipAt(ScenarioContext& ctx, const std::string& address) {
  ScenarioTarget target = ctx.Resolve(address);
  // An object, a component or a value of another type leaves name null, and the abort below must
  // stop it before name is dereferenced.
  const std::string* name = target.kind == ScenarioTarget::Kind::Value
                                ? std::get_if<std::string>(&target.value)
                                : nullptr;
  if (!name) ctx.Abort(target.address + " is not a sound clip");
  // A field without a clip stops the check, as there is no name to look for among the played
  // sounds.
  if (name->empty()) ctx.Abort(target.address + " holds no clip");
  return *name;
}

// Repeats count separately: after the plays a, b, a the result for a is 2.
long CountPlayed(ScenarioContext& ctx, const std::string& clip) {
  const auto& played = ctx.GetRuntime().Audio().Played();
  return std::count(played.begin(), played.end(), clip);
}

}  // namespace

// The argument is made a string value directly. Parsing it as a value would refuse a bare scene
// name unless it happened to name an enumeration value.
SP_SCENARIO_CHECK("scene", [](ScenarioContext& ctx) {
  ctx.Args().ExpectCount(1);
  ctx.Expect(ScenarioValue::OfString(ctx.Args().Text(0)), ctx.GetRuntime().ActiveScene(),
             "the active scene");
})

SP_SCENARIO_CHECK("timescale", [](ScenarioContext& ctx) {
  ctx.Args().ExpectCount(1);
  ctx.Expect(ctx.Args().ValueFrom(0), ctx.GetRuntime().Time().timeScale, "the time scale");
})

SP_SCENARIO_CHECK("store", [](ScenarioContext& ctx) {
  const ScenarioArgs& args = ctx.Args();
  args.ExpectCount(3);
  static const char* const kTypes[] = {"int", "float", "string"};
  // This index is compared with the variant's index below, so these words, kTypes and the
  // alternatives of StoredValue must keep the same order.
  std::size_t type = args.Choice(0, {"int", "float", "string"});
  const std::string& key = args.Text(1);
  ScenarioValue expected = args.ValueFrom(2);
  std::optional<StoredValue> stored = ctx.Store().Get(key);
  bool holds = false;
  // The type is tested apart from the value, because Matches alone accepts an int where a float is
  // meant. With int 5 stored under volume, `expect store float volume 5` has type 1 against index
  // 0 and fails with "expected float 5 under volume, got int 5".
  if (stored && stored->index() == type) {
    Value actual = std::visit([](const auto& v) { return Value(v); }, *stored);
    holds = expected.Matches(ScenarioReading(actual));
  }
  if (!holds)
    ctx.Fail("expected " + std::string(kTypes[type]) + " " + expected.ToString() + " under " + key +
             ", got " + (stored ? DescribeStored(*stored) : "no value"));
})

SP_SCENARIO_CHECK("absent", [](ScenarioContext& ctx) {
  ctx.Args().ExpectCount(1);
  const std::string& key = ctx.Args().Text(0);
  // A value of any type fails the check, even an empty string or 0.
  if (auto stored = ctx.Store().Get(key))
    ctx.Fail("expected no value under " + key + ", got " + DescribeStored(*stored));
})

SP_SCENARIO_CHECK("log", [](ScenarioContext& ctx) {
  ctx.Args().ExpectCount(1);
  const std::string& line = ctx.Args().String(0);
  if (CountLines(ctx, line) == 0)
    ctx.Fail("expected the log line " + Quote(line) + ", got " +
             std::to_string(ctx.GetLog().Lines().size()) + " other lines" + LinesGone(ctx));
})

SP_SCENARIO_CHECK("log-count", [](ScenarioContext& ctx) {
  ctx.Args().ExpectCount(2);
  const std::string& line = ctx.Args().String(0);
  ctx.Expect(ctx.Args().ValueFrom(1), static_cast<int>(CountLines(ctx, line)),
             "the log lines " + Quote(line) + LinesGone(ctx));
})

SP_SCENARIO_CHECK("no-log", [](ScenarioContext& ctx) {
  ctx.Args().ExpectCount(1);
  const std::string& line = ctx.Args().String(0);
  if (long n = CountLines(ctx, line))
    ctx.Fail("expected no log line " + Quote(line) + ", got " + std::to_string(n));
})

SP_SCENARIO_CHECK("url", [](ScenarioContext& ctx) {
  ctx.Args().ExpectCount(1);
  // Only the latest address is compared, so an earlier match does not help. If none was opened,
  // the reading is an empty Value, which matches no string.
  const auto& urls = ctx.Device().OpenedUrls();
  ctx.Expect(ScenarioValue::OfString(ctx.Args().String(0)),
             urls.empty() ? Value() : Value(urls.back()), "the last web address opened");
})

SP_SCENARIO_CHECK("no-url", [](ScenarioContext& ctx) {
  ctx.Args().ExpectCount(0);
  const auto& urls = ctx.Device().OpenedUrls();
  if (!urls.empty())
    ctx.Fail("expected no web address opened, got " + std::to_string(urls.size()) + " (the last " +
             Quote(urls.back()) + ")");
})

SP_SCENARIO_CHECK("quit", [](ScenarioContext& ctx) {
  ctx.Args().ExpectCount(0);
  if (!ctx.Device().QuitRequested()) ctx.Fail("expected a quit request, got none");
})

// `busy on`: the busy indicator was started in its large style.
SP_SCENARIO_CHECK("busy", [](ScenarioContext& ctx) {
  ctx.Args().ExpectCount(1);
  bool on = ctx.Args().Choice(0, {"off", "on"}) == 1;
  const HeadlessDevice& device = ctx.Device();
  // The style may be unset, which compares unequal to Large and is reported apart from a wrong
  // style.
  bool large = device.BusyStyle() == BusyIndicatorStyle::Large;
  // The three conditions exclude one another, so at most one failure is recorded for the line.
  // `busy off` looks only at whether the indicator was started, not at its style.
  if (on && !device.BusyStarted()) ctx.Fail("expected the busy indicator started, got not started");
  if (on && device.BusyStarted() && !large)
    ctx.Fail(std::string("expected the busy indicator started in its large style, got ") +
             (device.BusyStyle() ? "another style" : "no style set"));
  if (!on && device.BusyStarted()) ctx.Fail("expected the busy indicator not started, got started");
})

SP_SCENARIO_CHECK("audio-paused", [](ScenarioContext& ctx) {
  ctx.Args().ExpectCount(1);
  ctx.Expect(ScenarioValue::OfBool(ctx.Args().Bool(0)), ctx.GetRuntime().Audio().Paused(),
             "the audio pause");
})

SP_SCENARIO_CHECK("fog", [](ScenarioContext& ctx) {
  ctx.Args().ExpectCount(1);
  bool on = ctx.Args().Choice(0, {"off", "on"}) == 1;
  bool fog = ctx.GetRuntime().Render().fog;
  // Both sides are plain bools here, so the message words them as on and off, like the script
  // does.
  if (fog != on)
    ctx.Fail(std::string("expected fog ") + (on ? "on" : "off") + ", got " + (fog ? "on" : "off"));
})

SP_SCENARIO_CHECK("played", [](ScenarioContext& ctx) {
  ctx.Args().ExpectCount(1);
  // The argument is the address of a clip field, read when this line runs. If the field has
  // changed since the sound played, the new clip is the one looked for.
  std::string clip = ClipAt(ctx, ctx.Args().Text(0));
  if (CountPlayed(ctx, clip) == 0)
    ctx.Fail("expected the clip " + Quote(clip) + " played, got " +
             std::to_string(ctx.GetRuntime().Audio().Played().size()) + " other one-shots");
})

SP_SCENARIO_CHECK("played-count", [](ScenarioContext& ctx) {
  ctx.Args().ExpectCount(2);
  std::string clip = ClipAt(ctx, ctx.Args().Text(0));
  // As with log-count, a range is accepted as well as an exact number, and 0 checks that the clip
  // was not played.
  ctx.Expect(ctx.Args().ValueFrom(1), static_cast<int>(CountPlayed(ctx, clip)),
             "the plays of " + Quote(clip));
})

}  // namespace sp
