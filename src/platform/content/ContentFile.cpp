#include "platform/content/ContentFile.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <sstream>

#include "platform/content/AssetFolder.h"
#include "platform/content/GameFiles.h"
#include "platform/core/JsonNesting.h"

namespace sp {
namespace {

std::string& DirectoryOverride() {
  static std::string directory;
  return directory;
}

// The 1-based line of a byte offset in text.
std::size_t LineAtOffset(const std::string& text, std::size_t offset) {
  std::size_t line = 1;
  for (std::size_t i = 0; i < offset && i < text.size(); ++i)
    if (text[i] == '\n') ++line;
  return line;
}

// Reads a text through without building anything and keeps the parser's first complaint: a
// syntax error, or a number that no double holds (1e400), with where it stopped.
class FirstError : public nlohmann::json_sax<nlohmann::json> {
 public:
  bool null() override { return true; }
  bool boolean(bool) override { return true; }
  bool number_integer(number_integer_t) override { return true; }
  bool number_unsigned(number_unsigned_t) override { return true; }
  bool number_float(number_float_t, const string_t&) override { return true; }
  bool string(string_t&) override { return true; }
  bool binary(binary_t&) override { return true; }
  bool start_object(std::size_t) override { return true; }
  bool key(string_t&) override { return true; }
  bool end_object() override { return true; }
  bool start_array(std::size_t) override { return true; }
  bool end_array() override { return true; }
  bool parse_error(std::size_t position, const std::string&,
                   const nlohmann::detail::exception& error) override {
    // The position counts the bytes read up to and including the one that broke the text.
    offset = position > 0 ? position - 1 : 0;
    message = error.what();
    return false;
  }

  std::size_t offset = 0;
  std::string message;
};

// Appends the JSON text of value to out until out is longer than `longest`, nesting at most
// `depth` more levels (deeper lists and objects show as [...] and {...}).
void AppendExcerpt(std::string& out, const nlohmann::json& value, int depth, std::size_t longest) {
  auto text = [](const nlohmann::json& v) {
    return v.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  };
  if (!value.is_structured()) {
    out += text(value);
    return;
  }
  const bool object = value.is_object();
  if (depth <= 0 && !value.empty()) {
    out += object ? "{...}" : "[...]";
    return;
  }
  out += object ? '{' : '[';
  bool first = true;
  for (auto it = value.begin(); it != value.end() && out.size() <= longest; ++it) {
    if (!first) out += ',';
    first = false;
    if (object) out += text(it.key()) + ':';
    AppendExcerpt(out, *it, depth - 1, longest);
  }
  out += object ? '}' : ']';
}

}  // namespace

std::string ContentFile::Directory() {
  if (!DirectoryOverride().empty()) return DirectoryOverride();
  const std::filesystem::path folder = GameFiles::Folder();
  return folder.empty() ? std::string() : (folder / "content").string();
}

std::optional<std::string> ContentFile::Text(const nlohmann::json& object, const std::string& path,
                                             const char* key, ContentErrors& errors) const {
  auto text = Get<std::string>(object, path, key, errors);
  if (text && text->empty()) {
    Error(errors, path + "." + key, "expected a text, found \"\"");
    return std::nullopt;
  }
  return text;
}

std::optional<std::string> ContentFile::Model(const nlohmann::json& object, const std::string& path,
                                              const char* key, ContentErrors& errors) const {
  auto name = Get<std::string>(object, path, key, errors);
  if (!name || AssetFolder::HasModel(*name)) return name;
  Error(errors, path + "." + key, "no model is named \"" + *name + "\"");
  return std::nullopt;
}

std::optional<std::string> ContentFile::Sound(const nlohmann::json& object, const std::string& path,
                                              const char* key, ContentErrors& errors) const {
  auto name = Get<std::string>(object, path, key, errors);
  if (!name || AssetFolder::HasSound(*name)) return name;
  Error(errors, path + "." + key, "no sound is named \"" + *name + "\"");
  return std::nullopt;
}

// Affects reads made after this call, since Read asks for the folder each time.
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
    errors.push_back(name + ":" + std::to_string(LineAtOffset(text, *deep)) +
                     ": lists and objects nest more than " + std::to_string(kMaxDepth) +
                     " deep here, deeper than any content file needs");
    return std::nullopt;
  }
  nlohmann::json root = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false,
                                              /*ignore_comments=*/true);
  if (root.is_discarded()) {
    // Read it again, without building it, to learn where it broke.
    FirstError first;
    nlohmann::json::sax_parse(text, &first, nlohmann::json::input_format_t::json, true, true);
    errors.push_back(name + ":" + std::to_string(LineAtOffset(text, first.offset)) +
                     ": not valid JSON (" + first.message + ")");
    return std::nullopt;
  }
  return ContentFile(name, std::move(root), text);
}

const nlohmann::json* ContentFile::Member(const nlohmann::json& object, const std::string& path,
                                          const char* key, ContentErrors& errors) const {
  if (!object.is_object()) {
    errors.push_back(Where(&object, path) + ": expected an object");
    return nullptr;
  }
  auto it = object.find(key);
  if (it == object.end()) {
    errors.push_back(Where(&object, path + "." + key) + ": missing");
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
    errors.push_back(Where(value, path + "." + key) + ": expected three numbers [x, y, z], found " +
                     Excerpt(*value));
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
  std::string text;
  AppendExcerpt(text, value, kMaxDepth, longest);
  if (text.size() > longest) text = text.substr(0, longest) + "...";
  return text;
}

std::string ContentFile::Where(const nlohmann::json* value, const std::string& path) const {
  std::size_t line = value ? LineOf(*value) : 0;
  if (line == 0) line = LineOfPath(path);
  return name_ + ":" + std::to_string(line) + ": " + path;
}

std::size_t ContentFile::LineOf(const nlohmann::json& value) const {
  if (!lines_) {
    lines_.emplace(text_, root_);
    rootLine_ = lines_->Of(root_);
  }
  return &value == &root_ ? rootLine_ : lines_->Of(value);
}

std::size_t ContentFile::LineOfPath(const std::string& path) const {
  const nlohmann::json* node = &root_;
  std::size_t line = LineOf(root_);
  std::size_t i = 0;
  for (bool firstPart = true; i < path.size(); firstPart = false) {
    const nlohmann::json* next = nullptr;
    if (path[i] == '[') {  // [index]
      std::size_t index = 0;
      auto [end, error] = std::from_chars(path.data() + i + 1, path.data() + path.size(), index);
      i = static_cast<std::size_t>(end - path.data()) + 1;
      if (error == std::errc() && node->is_array() && index < node->size()) next = &(*node)[index];
    } else {  // .key, or the first key
      if (path[i] == '.') ++i;
      const std::size_t end = std::min(path.find_first_of(".[", i), path.size());
      auto found = node->is_object() ? node->find(path.substr(i, end - i)) : node->end();
      i = end;
      if (node->is_object() && found != node->end()) next = &*found;
      if (!next && firstPart) continue;  // a name for the whole file
    }
    if (!next) break;
    node = next;
    if (std::size_t at = LineOf(*node)) line = at;
  }
  return line;
}

}  // namespace sp
