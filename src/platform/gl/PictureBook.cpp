#include "platform/gl/PictureBook.h"

#include <map>

namespace sp {
namespace {

std::map<std::string, PictureBook::Draw, std::less<>>& Table() {
  static std::map<std::string, PictureBook::Draw, std::less<>> table;
  return table;
}

std::map<std::string, PictureBook::Draw, std::less<>>& Families() {
  static std::map<std::string, PictureBook::Draw, std::less<>> families;
  return families;
}

// The number at the end of a name of a family ("lock level 12": 12), or 0 when the name does
// not end in a space and a positive number of at most six digits.
int TrailingNumber(std::string_view name, std::string_view& prefix) {
  const auto space = name.rfind(' ');
  if (space == std::string_view::npos) return 0;
  const std::string_view digits = name.substr(space + 1);
  if (digits.empty() || digits.size() > 6 || digits.front() == '0') return 0;
  int n = 0;
  for (char c : digits) {
    if (c < '0' || c > '9') return 0;
    n = n * 10 + (c - '0');
  }
  prefix = name.substr(0, space);
  return n;
}

std::vector<std::string>& DuplicateNames() {
  static std::vector<std::string> names;
  return names;
}

}  // namespace

bool PictureBook::Add(std::string name, Draw draw) {
  if (Table().count(name)) {
    DuplicateNames().push_back(std::move(name));
    return false;
  }
  Table().emplace(std::move(name), std::move(draw));
  return true;
}

bool PictureBook::AddNumbered(std::string prefix, Draw draw) {
  if (Families().count(prefix)) {
    DuplicateNames().push_back(prefix + " <n>");
    return false;
  }
  Families().emplace(std::move(prefix), std::move(draw));
  return true;
}

const PictureBook::Draw* PictureBook::Find(std::string_view name, int* number) {
  if (number) *number = 0;
  if (auto it = Table().find(name); it != Table().end()) return &it->second;
  std::string_view prefix;
  const int n = TrailingNumber(name, prefix);
  if (n == 0) return nullptr;
  auto family = Families().find(prefix);
  if (family == Families().end()) return nullptr;
  if (number) *number = n;
  return &family->second;
}

std::vector<std::string> PictureBook::Names() {
  std::vector<std::string> names;
  for (const auto& [name, draw] : Table()) names.push_back(name);
  return names;
}

const std::vector<std::string>& PictureBook::Duplicates() {
  return DuplicateNames();
}

}  // namespace sp
