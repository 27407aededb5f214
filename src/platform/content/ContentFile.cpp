#include "platform/content/ContentFile.h"

#include <fstream>
#include <sstream>

#include "platform/content/GameFiles.h"
#include "platform/core/JsonNesting.h"

namespace sp {
namespace {

std::string& DirectoryOverride() {
  static std::string directory;
  return directory;
}

// The 1-based line of a byte offset in text.
std::size_t LineOf(const std::string& text, std::size_t offset) {
  std::size_t line = 1;
  for (std::size_t i = 0; i < offset && i < text.size(); ++i)
    if (text[i] == '\n') ++line;
  return line;
}

}  // namespace

std::string ContentFile::Directory() {
  if (!DirectoryOverride().empty()) return DirectoryOverride();
  const std::filesystem::path folder = GameFiles::Folder();
  return folder.empty() ? std::string() : (folder / "content").string();
}

void ContentFile::SetDirectory(std::string directory) {
  DirectoryOverride() = std::move(directory);
}

std::optional<ContentFile> ContentFile::Read(const std::string& name, ContentErrors& errors) {
  const std::string directory = Directory();
  if (directory.empty()) {
    errors.push_back(name + ": no content folder found (looked for content/ in " +
                     GameFiles::PlacesLookedIn() + "; --content-dir DIR names one)");
    return std::nullopt;
  }
  std::ifstream in(directory + "/" + name, std::ios::binary);
  if (!in) {
    errors.push_back(name + ": cannot be read (looked in " + directory + ")");
    return std::nullopt;
  }
  std::ostringstream text;
  text << in.rdbuf();
  return Parse(name, text.str(), errors);
}

std::optional<ContentFile> ContentFile::Parse(const std::string& name, const std::string& text,
                                              ContentErrors& errors) {
  if (auto deep = JsonNesting::TooDeep(text, kMaxDepth, /*comments=*/true)) {
    errors.push_back(name + ":" + std::to_string(LineOf(text, *deep)) +
                     ": lists and objects nest more than " + std::to_string(kMaxDepth) +
                     " deep here, deeper than any content file needs");
    return std::nullopt;
  }
  nlohmann::json root = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false,
                                              /*ignore_comments=*/true);
  if (root.is_discarded()) {
    // Parse again with exceptions to learn where it broke.
    try {
      [[maybe_unused]] nlohmann::json again = nlohmann::json::parse(text, nullptr, true, true);
    } catch (const nlohmann::json::parse_error& e) {
      errors.push_back(name + ":" + std::to_string(LineOf(text, e.byte)) + ": not valid JSON (" +
                       e.what() + ")");
      return std::nullopt;
    }
    errors.push_back(name + ": not valid JSON");
    return std::nullopt;
  }
  return ContentFile(name, std::move(root));
}

const nlohmann::json* ContentFile::Member(const nlohmann::json& object, const std::string& path,
                                          const char* key, ContentErrors& errors) const {
  if (!object.is_object()) {
    errors.push_back(name_ + ": " + path + ": expected an object");
    return nullptr;
  }
  auto it = object.find(key);
  if (it == object.end()) {
    errors.push_back(name_ + ": " + path + "." + key + ": missing");
    return nullptr;
  }
  return &*it;
}

std::optional<Vec3> ContentFile::Vector(const nlohmann::json& object, const std::string& path,
                                        const char* key, Range<float> range,
                                        ContentErrors& errors) const {
  const nlohmann::json* value = Member(object, path, key, errors);
  if (!value) return std::nullopt;
  if (!value->is_array() || value->size() != 3) {
    errors.push_back(name_ + ": " + path + "." + key +
                     ": expected three numbers [x, y, z], found " + Excerpt(*value));
    return std::nullopt;
  }
  float xyz[3];
  bool good = true;
  for (std::size_t i = 0; i < 3; ++i) {
    const nlohmann::json& number = (*value)[i];
    if (InRange(number, range)) {
      xyz[i] = number.get<float>();
    } else {  // every bad number is reported, each with its own name
      NumberAt(number, path + "." + key + "[" + std::to_string(i) + "]", range, errors);
      good = false;
    }
  }
  if (!good) return std::nullopt;
  return Vec3(xyz[0], xyz[1], xyz[2]);
}

std::string ContentFile::Excerpt(const nlohmann::json& value) {
  constexpr std::size_t longest = 80;
  std::string text = value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  if (text.size() > longest) text = text.substr(0, longest) + "...";
  return text;
}

}  // namespace sp
