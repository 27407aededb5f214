/*
 * Turns one JSON clip into an AnimationClip, or into nothing when the clip adds an error. The
 * name, length and loop flag come first, because the length bounds the times of the events and
 * opacity keys read after them. Each event is then matched to an operation of the receiving
 * classes, and its argument is converted to the kind that operation declares. Errors are collected
 * rather than stopping at the first, so one pass can report several.
 */
#include "frontend/ClipContent.h"

#include <cfloat>
#include <climits>
#include <sstream>

#include "platform/reflect/EnumInfo.h"

namespace sp {
namespace {

// No clip lasts longer than an hour of game time.
constexpr float kLongestClip = 3600;
// The shortest clip that still has a length.
constexpr float kShortestClip = 0.001f;
// Event arguments may be any int or any finite float; what the operation makes of them is its
// own business.
constexpr ContentFile::Range<int> kAnyInt{INT_MIN, INT_MAX};
// The lower bound is -FLT_MAX because FLT_MIN is the smallest positive normal float, not the most
// negative one.
constexpr ContentFile::Range<float> kAnyFloat{-FLT_MAX, FLT_MAX};

// "5", "5.5": a number as the error messages show it.
std::string NumberText(float value) {
  // A stream drops trailing zeros, where std::to_string would give 5.000000.
  std::ostringstream out;
  out << value;
  return out.str();
}

// The event argument as the operation takes it, or nothing (with an error).
std::optional<Value> ReadArgument(const ContentFile& file, const nlohmann::json& event,
                                  const std::string& path, const OperationInfo& op,
                                  ContentErrors& errors) {
  auto it = event.find("argument");
  if (op.parameters.size() > 1) {
    file.Error(errors, path + ".operation",
               op.name + " takes " + std::to_string(op.parameters.size()) +
                   " arguments; an animation event passes one");
    return std::nullopt;
  }
  if (op.parameters.empty()) {
    if (it != event.end()) {
      file.Error(errors, path + ".argument", op.name + " takes no argument");
      return std::nullopt;
    }
    // An empty Value means a valid call without an argument; nullopt is kept for errors.
    return Value{};
  }
  if (it == event.end()) {
    file.Error(errors, path + ".argument", "missing (" + op.name + " takes one)");
    return std::nullopt;
  }
  const nlohmann::json& arg = *it;
  const std::string where = path + ".argument";
  const ParameterInfo& parameter = op.parameters.front();
  switch (parameter.kind) {
    case ValueKind::Bool:
      if (arg.is_boolean()) return Value{arg.get<bool>()};
      break;
    case ValueKind::Int:
      // A JSON value of the wrong type breaks out to the general message below the switch. A
      // number that NumberAt refuses returns directly, since NumberAt was already given the error
      // list.
      if (!arg.is_number()) break;
      if (auto n = file.NumberAt(arg, where, kAnyInt, errors)) return Value{*n};
      return std::nullopt;
    case ValueKind::Float:
      if (!arg.is_number()) break;
      if (auto n = file.NumberAt(arg, where, kAnyFloat, errors)) return Value{*n};
      return std::nullopt;
    case ValueKind::String:
      if (arg.is_string()) return Value{arg.get<std::string>()};
      break;
    case ValueKind::Vec3:
      // Vector looks the member up itself, so it gets the event and the member's name instead of
      // the value found above.
      if (auto v = file.Vector(event, path, "argument", kAnyFloat, errors)) return Value{*v};
      return std::nullopt;
    case ValueKind::Enum:
      // Enum arguments are written by name; a name the enum lacks, or a parameter without enum
      // information, ends in the general message.
      if (arg.is_string() && parameter.enumInfo)
        if (auto v = parameter.enumInfo->ValueOf(arg.get<std::string>())) return Value{*v};
      break;
    case ValueKind::None:
      break;
  }
  file.Error(errors, where,
             "not a fitting argument for " + op.name + ": " + ContentFile::Excerpt(arg));
  return std::nullopt;
}

// When two classes bind the same operation name, the one earlier in the list wins.
const OperationInfo* FindReceiver(const std::vector<const ClassInfo*>& receivers,
                                  const std::string& operation) {
  for (const ClassInfo* info : receivers)
    if (const OperationInfo* op = info->FindOperation(operation)) return op;
  return nullptr;
}

}  // namespace

std::optional<AnimationClip> ClipContent::Read(const ContentFile& file, const nlohmann::json& clip,
                                               const std::string& path,
                                               const std::vector<const ClassInfo*>& receivers,
                                               ContentErrors& errors) {
  // The list may already hold errors from elsewhere, so only growth beyond this count fails the
  // clip.
  std::size_t before = errors.size();
  AnimationClip out;
  if (auto name = file.Get<std::string>(clip, path, "name", errors)) out.name = *name;
  if (auto length = file.Number<float>(clip, path, "length", {kShortestClip, kLongestClip}, errors))
    out.length = *length;
  // A clip without "loop" is no error and keeps the default of AnimationClip.
  if (clip.is_object() && clip.contains("loop"))
    if (auto loop = file.Get<bool>(clip, path, "loop", errors)) out.loop = *loop;
  // The time checks below need a valid length, so a clip with a faulty head ends here.
  if (errors.size() != before) return std::nullopt;

  if (clip.contains("events")) {
    const nlohmann::json& events = clip["events"];
    if (!events.is_array()) file.Error(errors, path + ".events", "expected a list");
    for (std::size_t i = 0; events.is_array() && i < events.size(); ++i) {
      std::string at = path + ".events[" + std::to_string(i) + "]";
      // The range here is the general limit; the clip's own length is checked below, where the
      // message can name it.
      auto time = file.Number<float>(events[i], at, "time", {0, kLongestClip}, errors);
      auto operation = file.Get<std::string>(events[i], at, "operation", errors);
      if (!time || !operation) continue;
      // A badly timed event still has its operation and argument checked, and is still appended if
      // they fit. In a clip of length 6, an event at 7 is reported as outside, and a following one
      // at 5 is then reported as earlier. Events at equal times pass.
      if (*time > out.length)
        file.Error(errors, at + ".time",
                   "outside the clip (0 to " + NumberText(out.length) + " s)");
      else if (!out.events.empty() && *time < out.events.back().time)
        file.Error(errors, at + ".time", "earlier than the event before it");
      const OperationInfo* op = FindReceiver(receivers, *operation);
      if (!op) {
        file.Error(errors, at + ".operation", "no operation \"" + *operation + "\" here");
        continue;
      }
      if (auto argument = ReadArgument(file, events[i], at, *op, errors))
        out.events.push_back({*time, *operation, *argument});
    }
  }

  if (clip.contains("opacity")) {
    const nlohmann::json& keys = clip["opacity"];
    if (!keys.is_array()) file.Error(errors, path + ".opacity", "expected a list");
    for (std::size_t i = 0; keys.is_array() && i < keys.size(); ++i) {
      std::string at = path + ".opacity[" + std::to_string(i) + "]";
      const nlohmann::json& key = keys[i];
      if (!key.is_array() || key.size() != 2) {
        file.Error(errors, at, "expected [time, opacity]");
        continue;
      }
      // Unlike event times, key times are held to the clip's length directly by the range.
      auto t = file.NumberAt<float>(key[0], at + "[0]", {0, out.length}, errors);
      auto o = file.NumberAt<float>(key[1], at + "[1]", {0, 1}, errors);
      if (!t || !o) continue;
      // A key out of order is left out, so the next is compared with the last accepted one: after
      // times 0 and 2, both 1 and 1.5 are reported. Two keys at the same time are accepted.
      if (!out.opacity.empty() && *t < out.opacity.back().first)
        file.Error(errors, at, "earlier than the key before it");
      else
        out.opacity.emplace_back(*t, *o);
    }
  }
  if (errors.size() != before) return std::nullopt;
  return out;
}

}  // namespace sp
