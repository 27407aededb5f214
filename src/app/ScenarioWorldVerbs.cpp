// The scenario commands that set up the world: store (values and files), delete, config, set,
// screen, clock, seed, random, internet, clear.
#include <cmath>
#include <filesystem>
#include <vector>

#include "app/ScenarioDate.h"
#include "app/ScenarioVerbs.h"
#include "platform/core/Runtime.h"
#include "platform/reflect/ClassInfo.h"
#include "platform/reflect/ClassTable.h"
#include "platform/store/SettingsStore.h"

namespace sp {

// Choice gives the position of the word in its list, so the numbers tested below follow that
// order: 0 int, 1 float, 2 string, 3 files.
SP_SCENARIO_VERB("store", [](ScenarioContext& ctx) {
  const ScenarioArgs& args = ctx.Args();
  std::size_t type = args.Choice(0, {"int", "float", "string", "files"});
  if (type == 3) {
    // `store files DIR`: DIR is relative to the script's folder.
    args.ExpectCount(2);
    std::filesystem::path from = args.Text(1);
    // The script's folder is the base, not the working directory: with a script tests/a.scenario,
    // `store files ../saves` becomes tests/../saves, which the normalising below shortens to
    // saves.
    if (from.is_relative()) from = std::filesystem::path(ctx.File()).parent_path() / from;
    if (std::string why = ctx.Game().UseStoreFiles(from.lexically_normal().string()); !why.empty())
      ctx.Abort("`store files`: " + why);
    return;
  }
  // The count is checked only now because `files` takes two words, while the three value forms
  // take a type, a key and a value.
  args.ExpectCount(3);
  const std::string& key = args.Text(1);
  if (type == 0) ctx.Store().SetInt(key, args.Int(2));
  if (type == 1) ctx.Store().SetFloat(key, static_cast<float>(args.Number(2)));
  if (type == 2) ctx.Store().SetString(key, args.String(2));
})

SP_SCENARIO_VERB("delete", [](ScenarioContext& ctx) {
  ctx.Args().ExpectCount(1);
  ctx.Store().DeleteKey(ctx.Args().Text(0));
})

SP_SCENARIO_VERB("config", [](ScenarioContext& ctx) {
  const ScenarioArgs& args = ctx.Args();
  ScenarioAddress address = ScenarioAddress::Parse(args.Text(0));
  // The setting is stored by class and field alone, so an address part that says more than those
  // two has nowhere to go and is refused.
  if (address.field.empty() || address.number || address.element || !address.children.empty() ||
      !address.property.empty())
    ctx.Abort("`config` needs CLASS.FIELD (it applies to every component of the class), got " +
              address.text);
  const ClassInfo* info = ClassTable::Find(address.className);
  if (!info) ctx.Abort("there is no component class " + address.className);
  const FieldInfo* field = info->FindField(address.field);
  if (!field) ctx.Abort(info->name + " has no field " + address.field);
  // The checks run from class to field to kind, each relying on the one before: Abort ends the
  // script, so `info` and `field` are not null once their own check is passed.
  if (field->isStatic) ctx.Abort(info->name + "." + field->name + " is static: use `set`");
  if (field->kind != FieldKind::Value)
    ctx.Abort(info->name + "." + field->name + " is not a single value field");
  if (args.Count() < 2) ctx.Abort("`config " + address.text + "` needs a value");
  ScenarioValue written = args.ValueFrom(1);
  // Converting here makes a value of the wrong type stop the script at this line, and leaves
  // AddConfig with a value already of the field's kind.
  auto value = written.ToValue(field->valueKind, field->enumInfo);
  if (!value)
    ctx.Abort(info->name + "." + field->name + " takes " +
              ScenarioValue::KindName(field->valueKind, field->enumInfo) + ", got " +
              written.ToString());
  ctx.Game().AddConfig(info->name, *field, *value);
})

SP_SCENARIO_VERB("set", [](ScenarioContext& ctx) {
  const ScenarioArgs& args = ctx.Args();
  ScenarioTarget target = ctx.Resolve(args.Text(0));
  // This check comes before `target.field` is dereferenced below, since a target that is an object
  // has no single value to write.
  if (target.kind != ScenarioTarget::Kind::Value)
    ctx.Abort(target.address + " is an object, not a value field");
  if (args.Count() < 2) ctx.Abort("`set " + target.address + "` needs a value");
  ScenarioValue written = args.ValueFrom(1);
  const FieldInfo& field = *target.field;
  auto value = written.ToValue(field.valueKind, field.enumInfo);
  // The order matters: an empty `value` stops the test before it is dereferenced. A setter that
  // returns false ends in the same message as a value that does not convert.
  if (!value || !field.set(target.owner, target.index, *value))
    ctx.Abort(target.address + " takes " +
              ScenarioValue::KindName(field.valueKind, field.enumInfo) + ", got " +
              written.ToString());
})

SP_SCENARIO_VERB("screen", [](ScenarioContext& ctx) {
  ctx.Args().ExpectCount(2);
  int width = ctx.Args().Int(0), height = ctx.Args().Int(1);
  // Both sides must be above 0, so `screen 0 720` ends the script before the device sees it.
  if (width <= 0 || height <= 0) ctx.Abort("`screen` needs a width and a height above 0");
  ctx.Device().SetScreen(width, height);
})

// `clock 2026-01-02T08:30:00` sets the local clock; `clock +S` / `clock -S` moves it.
SP_SCENARIO_VERB("clock", [](ScenarioContext& ctx) {
  const ScenarioArgs& args = ctx.Args();
  args.ExpectCount(1);
  const ScenarioToken& token = args.At(0);
  // The sign is what makes a number a move: `clock +60` goes 60 seconds forward, while `clock 60`
  // falls through and is refused below as it is not a Word.
  if (token.kind == ScenarioToken::Kind::Number && (token.text[0] == '+' || token.text[0] == '-')) {
    // A hundred years either way at a time keeps the clock's ticks far from overflowing.
    constexpr double kLongestMove = 100 * 365.25 * 24 * 3600;
    // The limit holds for one command, in both directions, and the exact limit of 3155760000 still
    // passes.
    if (std::fabs(token.number) > kLongestMove)
      ctx.Abort("`clock` moves the clock at most 3155760000 seconds (100 years) at a time, got " +
                token.text);
    ctx.Device().MoveClock(token.number);
    return;
  }
  auto ticks = ScenarioDate::ParseTicks(token.text);
  // Both conditions are needed: the token must be a plain word and its text must parse as a date,
  // so `ticks` holds a value when it is dereferenced below.
  if (token.kind != ScenarioToken::Kind::Word || !ticks)
    ctx.Abort("`clock` needs a local time YYYY-MM-DDTHH:MM:SS or +S / -S seconds, got " +
              token.text);
  ctx.Device().SetClockTicks(*ticks);
})

SP_SCENARIO_VERB("seed", [](ScenarioContext& ctx) {
  ctx.Args().ExpectCount(1);
  int seed = ctx.Args().Int(0);
  // Refused before the cast to unsigned, which would turn -1 into the seed 4294967295.
  if (seed < 0) ctx.Abort("`seed` needs a number of 0 or more");
  ctx.GetRuntime().GetRandom().Seed(static_cast<std::uint32_t>(seed));
})

SP_SCENARIO_VERB("random", [](ScenarioContext& ctx) {
  const ScenarioArgs& args = ctx.Args();
  if (args.Count() == 0) ctx.Abort("`random` needs at least one number");
  std::vector<int> values;
  // Every argument is read before ForceNext is called, so a bad one late in the line throws with
  // none of the numbers queued.
  for (std::size_t i = 0; i < args.Count(); ++i) values.push_back(args.Int(i));
  ctx.GetRuntime().GetRandom().ForceNext(values);
})

SP_SCENARIO_VERB("internet", [](ScenarioContext& ctx) {
  ctx.Args().ExpectCount(1);
  // Indexed by the position of the word in the Choice list below, so the two lists must keep the
  // same order: `carrier` is 1 and picks the carrier network.
  static const NetworkReachability kinds[] = {NetworkReachability::NotReachable,
                                              NetworkReachability::ReachableViaCarrierDataNetwork,
                                              NetworkReachability::ReachableViaLocalAreaNetwork};
  ctx.Device().SetReachability(kinds[ctx.Args().Choice(0, {"off", "carrier", "lan"})]);
})

SP_SCENARIO_VERB("clear", [](ScenarioContext& ctx) {
  ctx.Args().ExpectCount(1);
  // Choice throws for a word outside its list, so the else branch means `played`.
  if (ctx.Args().Choice(0, {"log", "played"}) == 0)
    ctx.GetLog().Clear();
  else
    ctx.GetRuntime().Audio().ClearPlayed();
})

}  // namespace sp
