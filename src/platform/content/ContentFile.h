#pragma once
// The data files of content/ (levels, texts, timings, ad units, links), read once at start.
// Each area of the game registers a loader that parses its file into typed data and reports
// every bad entry with the file, the line and, for a value, the entry's path
// ("levels.json:812: levels[3].number: expected an integer from 1 to 30, found 31"):
//
//   SP_CONTENT("ads.json", AdConfig::Load)   // bool Load(const ContentFile&, ContentErrors&)
//
// Every number is read with its type and the range it may take, so that a value the game cannot
// use (a count of 4294967297, a position of 1e308) stops the launch instead of being wrapped,
// rounded to infinity or played:
//
//   auto n = file.Number<int>(entry, "levels[3]", "number", {1, 30}, errors);
//   auto p = file.Vector(entry, "levels[3].spawn", "position", {-1000, 1000}, errors);
//
// The application runs every loader before the first scene; any error stops the launch with
// the full list, so the game never runs on half-read content.
#include <charconv>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/content/JsonLines.h"
#include "platform/core/Vec3.h"

namespace sp {

using ContentErrors = std::vector<std::string>;

class ContentFile {
 public:
  // Lists and objects nest at most this deep in a content file.
  static constexpr int kMaxDepth = 32;

  // The values a number may take, both ends included.
  template <class T>
  struct Range {
    T low;
    T high;
  };

  // The folder that holds the content files: the one set with SetDirectory (--content-dir),
  // else content/ in the game's files (GameFiles); empty when there is none.
  static std::string Directory();
  static void SetDirectory(std::string directory);

  // Reads and parses one file; on failure appends "FILE:LINE: message" and returns nothing.
  static std::optional<ContentFile> Read(const std::string& name, ContentErrors& errors);
  // Parses text as if it were the file `name` (for tests of the loaders).
  static std::optional<ContentFile> Parse(const std::string& name, const std::string& text,
                                          ContentErrors& errors);

  // A file knows the lines of its own values, so it moves but is not copied.
  ContentFile(ContentFile&&) = default;
  ContentFile& operator=(ContentFile&&) = default;
  ContentFile(const ContentFile&) = delete;
  ContentFile& operator=(const ContentFile&) = delete;

  const std::string& Name() const { return name_; }
  const nlohmann::json& Root() const { return root_; }

  // What Get<T> gives: the value, or for T = nlohmann::json (a part of the file: an object, a
  // list) a pointer into the file, so that reading a large list does not copy it.
  template <class T>
  using Got = std::conditional_t<std::is_same_v<T, nlohmann::json>, const nlohmann::json*,
                                 std::optional<T>>;

  // Typed member of an object with an error "FILE:LINE: PATH.key: ..." when missing or of the wrong
  // type. `path` names the object (for example "levels[3]"). Numbers are read with Number.
  template <class T>
  Got<T> Get(const nlohmann::json& object, const std::string& path, const char* key,
             ContentErrors& errors) const {
    static_assert(!std::is_arithmetic_v<T> || std::is_same_v<T, bool>,
                  "numbers are read with Number(), which takes the range they may have");
    const nlohmann::json* value = Member(object, path, key, errors);
    if constexpr (std::is_same_v<T, nlohmann::json>) {
      return value;
    } else {
      if (!value) return std::nullopt;
      if (!Fits<T>(*value)) {
        errors.push_back(Where(value, path + "." + key) + ": expected " + TypeName<T>() +
                         ", found " + Excerpt(*value));
        return std::nullopt;
      }
      return value->template get<T>();
    }
  }

  // A number member of an object: T is an integer type (the entry must be a whole number) or a
  // floating type, and the value must lie in `range`; otherwise "FILE: PATH.key: expected an
  // integer from 1 to 30, found 4294967297" after the file and the line.
  template <class T>
  std::optional<T> Number(const nlohmann::json& object, const std::string& path, const char* key,
                          Range<T> range, ContentErrors& errors) const {
    const nlohmann::json* value = Member(object, path, key, errors);
    if (!value) return std::nullopt;
    // The entry's name is put together only for an error.
    if (InRange(*value, range)) return value->get<T>();
    return NumberAt(*value, path + "." + key, range, errors);
  }

  // A number that is a value of its own (a list element, an argument), named `where`.
  template <class T>
  std::optional<T> NumberAt(const nlohmann::json& value, const std::string& where, Range<T> range,
                            ContentErrors& errors) const {
    if (!InRange(value, range)) {
      errors.push_back(Where(&value, where) + ": expected " +
                       (std::is_integral_v<T> ? "an integer" : "a number") + " from " +
                       NumberText(range.low) + " to " + NumberText(range.high) + ", found " +
                       Excerpt(value));
      return std::nullopt;
    }
    return value.get<T>();
  }

  // Whether the value is a number of T's kind (a whole number for an integer type) in `range`.
  template <class T>
  static bool InRange(const nlohmann::json& value, Range<T> range) {
    static_assert(std::is_arithmetic_v<T> && !std::is_same_v<T, bool>);
    if constexpr (std::is_integral_v<T>) {
      if (value.is_number_unsigned()) {
        auto n = value.get<std::uint64_t>();
        return std::cmp_greater_equal(n, range.low) && std::cmp_less_equal(n, range.high);
      }
      if (value.is_number_integer()) {
        auto n = value.get<std::int64_t>();
        return std::cmp_greater_equal(n, range.low) && std::cmp_less_equal(n, range.high);
      }
      return false;
    } else {
      if (!value.is_number()) return false;
      auto n = value.get<double>();
      return n >= static_cast<double>(range.low) && n <= static_cast<double>(range.high);
    }
  }

  // Three numbers [x, y, z], each in `range` (positions, sizes, angles).
  std::optional<Vec3> Vector(const nlohmann::json& object, const std::string& path, const char* key,
                             Range<float> range, ContentErrors& errors) const;

  // A string member that must say something: an empty one is an error "expected a text".
  std::optional<std::string> Text(const nlohmann::json& object, const std::string& path,
                                  const char* key, ContentErrors& errors) const;

  // The name of a model of assets/ (the file models/NAME.glb there): an error "no model is named
  // ..." when the assets have no such file, so that content names only models that are there.
  std::optional<std::string> Model(const nlohmann::json& object, const std::string& path,
                                   const char* key, ContentErrors& errors) const;
  // The name of a sound of assets/ (sounds/ or music/ NAME.wav or NAME.ogg there): an error "no
  // sound is named ..." when the assets have no such file.
  std::optional<std::string> Sound(const nlohmann::json& object, const std::string& path,
                                   const char* key, ContentErrors& errors) const;

  // An error about an entry: "FILE:LINE: PATH: message", the line being that of the value the
  // path leads to (of the deepest part of it that the file has).
  void Error(ContentErrors& errors, const std::string& path, const std::string& message) const {
    errors.push_back(Where(nullptr, path) + ": " + message);
  }

  // A value's JSON text for an error message, shortened when long; lists and objects nested
  // deeper than kMaxDepth show as [...] and {...}.
  static std::string Excerpt(const nlohmann::json& value);

 private:
  ContentFile(std::string name, nlohmann::json root, std::string text)
      : name_(std::move(name)), root_(std::move(root)), text_(std::move(text)) {}

  // "FILE:LINE: PATH" for an error about `value` (when it is one of the file's) or else about
  // the value that `path` leads to.
  std::string Where(const nlohmann::json* value, const std::string& path) const;
  // The line of a value of the file, or 0 when it is none of them.
  std::size_t LineOf(const nlohmann::json& value) const;
  // The line of the value that path ("levels[3].spawn", "root.links.rate") leads to, or of the
  // deepest part of it that is in the file; a first part that names no member names the whole
  // file ("root", "(file)").
  std::size_t LineOfPath(const std::string& path) const;

  // The member `key` of `object`, or nothing with an error (not an object, missing).
  const nlohmann::json* Member(const nlohmann::json& object, const std::string& path,
                               const char* key, ContentErrors& errors) const;

  template <class T>
  static std::string NumberText(T number) {
    char text[32];
    return std::string(text, std::to_chars(text, text + sizeof text, number).ptr);
  }
  template <class T>
  static bool Fits(const nlohmann::json& v) {
    if constexpr (std::is_same_v<T, bool>)
      return v.is_boolean();
    else if constexpr (std::is_same_v<T, std::string>)
      return v.is_string();
    else
      return false;
  }
  template <class T>
  static const char* TypeName() {
    if constexpr (std::is_same_v<T, bool>)
      return "true or false";
    else if constexpr (std::is_same_v<T, std::string>)
      return "a string";
    else
      return "a value";
  }

  std::string name_;
  nlohmann::json root_;
  // The text the file was parsed from, walked for the lines of its values only when an error
  // needs one, so that a good file costs nothing more to read.
  std::string text_;
  mutable std::optional<JsonLines> lines_;
  // The root's own line: the root moves with the file, the values in it stay where they are.
  mutable std::size_t rootLine_ = 1;
};

}  // namespace sp
