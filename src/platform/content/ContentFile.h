#pragma once
// The data files of content/ (levels, texts, timings, ad units, links), read once at start.
// Each area of the game registers a loader that parses its file into typed data and reports
// every bad entry with the file and the line (syntax) or the entry's path (values):
//
//   SP_CONTENT("ads.json", AdConfig::Load)   // bool Load(const ContentFile&, ContentErrors&)
//
// The application runs every loader before the first scene; any error stops the launch with
// the full list, so the game never runs on half-read content.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace sp {

using ContentErrors = std::vector<std::string>;

class ContentFile {
 public:
  // The folder that holds the content files: $SP_CONTENT_DIR when set, else the source tree's.
  static std::string Directory();
  static void SetDirectory(std::string directory);

  // Reads and parses one file; on failure appends "FILE:LINE: message" and returns nothing.
  static std::optional<ContentFile> Read(const std::string& name, ContentErrors& errors);
  // Parses text as if it were the file `name` (for tests of the loaders).
  static std::optional<ContentFile> Parse(const std::string& name, const std::string& text,
                                          ContentErrors& errors);

  const std::string& Name() const { return name_; }
  const nlohmann::json& Root() const { return root_; }

  // Typed member of an object with an error "FILE: PATH.key: ..." when missing or of the wrong
  // type. `path` names the object (for example "levels[3]").
  template <class T>
  std::optional<T> Get(const nlohmann::json& object, const std::string& path, const char* key,
                       ContentErrors& errors) const {
    if (!object.is_object()) {
      errors.push_back(name_ + ": " + path + ": expected an object");
      return std::nullopt;
    }
    auto it = object.find(key);
    if (it == object.end()) {
      errors.push_back(name_ + ": " + path + "." + key + ": missing");
      return std::nullopt;
    }
    if (!Fits<T>(*it)) {
      errors.push_back(name_ + ": " + path + "." + key + ": expected " + TypeName<T>() +
                       ", found " + it->dump());
      return std::nullopt;
    }
    return it->template get<T>();
  }
  // An error about an entry: "FILE: PATH: message".
  void Error(ContentErrors& errors, const std::string& path, const std::string& message) const {
    errors.push_back(name_ + ": " + path + ": " + message);
  }

 private:
  ContentFile(std::string name, nlohmann::json root)
      : name_(std::move(name)), root_(std::move(root)) {}

  template <class T>
  static bool Fits(const nlohmann::json& v) {
    if constexpr (std::is_same_v<T, bool>)
      return v.is_boolean();
    else if constexpr (std::is_integral_v<T>)
      return v.is_number_integer();
    else if constexpr (std::is_floating_point_v<T>)
      return v.is_number();
    else if constexpr (std::is_same_v<T, std::string>)
      return v.is_string();
    else if constexpr (std::is_same_v<T, nlohmann::json>)
      return true;
    else
      return false;
  }
  template <class T>
  static const char* TypeName() {
    if constexpr (std::is_same_v<T, bool>)
      return "true or false";
    else if constexpr (std::is_integral_v<T>)
      return "an integer";
    else if constexpr (std::is_floating_point_v<T>)
      return "a number";
    else if constexpr (std::is_same_v<T, std::string>)
      return "a string";
    else
      return "a value";
  }

  std::string name_;
  nlohmann::json root_;
};

}  // namespace sp
