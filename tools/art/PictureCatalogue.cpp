#include "art/PictureCatalogue.h"

#include <map>
#include <set>

namespace sp {
namespace {

std::map<std::string, PictureCatalogue::Draw, std::less<>>& Table() {
  static std::map<std::string, PictureCatalogue::Draw, std::less<>> table;
  return table;
}

std::set<std::string, std::less<>>& Numbered() {
  static std::set<std::string, std::less<>> numbered;
  return numbered;
}

std::vector<std::string>& DuplicateNames() {
  static std::vector<std::string> names;
  return names;
}

}  // namespace

bool PictureCatalogue::Add(std::string name, Draw draw) {
  if (Table().count(name)) {
    DuplicateNames().push_back(std::move(name));
    return false;
  }
  Table().emplace(std::move(name), std::move(draw));
  return true;
}

bool PictureCatalogue::AddNumbered(std::string prefix, Draw draw) {
  Numbered().insert(prefix);
  return Add(std::move(prefix), std::move(draw));
}

const PictureCatalogue::Draw* PictureCatalogue::Find(std::string_view name) {
  auto it = Table().find(name);
  return it == Table().end() ? nullptr : &it->second;
}

bool PictureCatalogue::IsNumbered(std::string_view name) {
  return Numbered().count(name) > 0;
}

std::vector<std::string> PictureCatalogue::Names() {
  std::vector<std::string> names;
  for (const auto& [name, draw] : Table()) names.push_back(name);
  return names;
}

const std::vector<std::string>& PictureCatalogue::Duplicates() {
  return DuplicateNames();
}

}  // namespace sp
