#include "platform/content/ContentFile.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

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
  if (const char* env = std::getenv("SP_CONTENT_DIR"); env && *env) return env;
  return SP_CONTENT_DIR;
}

void ContentFile::SetDirectory(std::string directory) {
  DirectoryOverride() = std::move(directory);
}

std::optional<ContentFile> ContentFile::Read(const std::string& name, ContentErrors& errors) {
  std::string path = Directory() + "/" + name;
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    errors.push_back(name + ": cannot be read (looked in " + Directory() + ")");
    return std::nullopt;
  }
  std::ostringstream text;
  text << in.rdbuf();
  return Parse(name, text.str(), errors);
}

std::optional<ContentFile> ContentFile::Parse(const std::string& name, const std::string& text,
                                              ContentErrors& errors) {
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

}  // namespace sp
