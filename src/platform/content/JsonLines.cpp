#include "platform/content/JsonLines.h"

namespace sp {

JsonLines::JsonLines(std::string_view text, const nlohmann::json& root) : text_(text) {
  Walk(&root);
  text_ = {};
}

std::size_t JsonLines::Of(const nlohmann::json& value) const {
  auto found = lines_.find(&value);
  return found == lines_.end() ? 0 : found->second;
}

void JsonLines::Advance() {
  if (text_[pos_++] == '\n') ++line_;
}

void JsonLines::SkipBlanks() {
  const std::size_t n = text_.size();
  while (pos_ < n) {
    const char c = text_[pos_];
    if (c == ' ' || c == '\t' || c == '\n' || c == '\r') {
      Advance();
    } else if (c == '/' && pos_ + 1 < n && text_[pos_ + 1] == '/') {
      while (pos_ < n && text_[pos_] != '\n' && text_[pos_] != '\r' && text_[pos_] != '\0')
        Advance();
    } else if (c == '/' && pos_ + 1 < n && text_[pos_ + 1] == '*') {
      pos_ += 2;
      while (pos_ < n && text_.substr(pos_, 2) != "*/") Advance();
      pos_ = std::min(n, pos_ + 2);
    } else {
      return;
    }
  }
}

std::string_view JsonLines::SkipString() {
  const std::size_t start = pos_;
  const std::size_t n = text_.size();
  for (++pos_; pos_ < n && text_[pos_] != '"'; ++pos_)
    if (text_[pos_] == '\\') ++pos_;
  pos_ = std::min(n, pos_ + 1);
  return text_.substr(start, pos_ - start);
}

void JsonLines::Walk(const nlohmann::json* value) {
  SkipBlanks();
  if (pos_ >= text_.size()) return;
  if (value) lines_[value] = line_;
  const char c = text_[pos_];
  if (c == '{') {
    ++pos_;
    for (SkipBlanks(); pos_ < text_.size() && text_[pos_] == '"'; SkipBlanks()) {
      // The key as the parser read it, escapes and all.
      const auto key = nlohmann::json::parse(SkipString(), nullptr, false);
      const nlohmann::json* member = nullptr;
      if (value && value->is_object() && key.is_string()) {
        auto found = value->find(key.get_ref<const std::string&>());
        if (found != value->end()) member = &*found;
      }
      SkipBlanks();
      if (pos_ < text_.size() && text_[pos_] == ':') ++pos_;
      Walk(member);
      SkipBlanks();
      if (pos_ < text_.size() && text_[pos_] == ',') ++pos_;
    }
    if (pos_ < text_.size() && text_[pos_] == '}') ++pos_;
  } else if (c == '[') {
    ++pos_;
    std::size_t index = 0;
    for (SkipBlanks(); pos_ < text_.size() && text_[pos_] != ']'; SkipBlanks(), ++index) {
      const bool inTree = value && value->is_array() && index < value->size();
      const std::size_t before = pos_;
      Walk(inTree ? &(*value)[index] : nullptr);
      SkipBlanks();
      if (pos_ < text_.size() && text_[pos_] == ',') ++pos_;
      if (pos_ == before) break;  // nothing a value could start with: not the text of the tree
    }
    if (pos_ < text_.size()) ++pos_;
  } else if (c == '"') {
    SkipString();
  } else {
    // A number, true, false or null: up to the next delimiter.
    while (pos_ < text_.size() &&
           std::string_view(",]} \t\n\r/").find(text_[pos_]) == std::string_view::npos)
      ++pos_;
  }
}

}  // namespace sp
