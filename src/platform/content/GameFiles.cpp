#include "platform/content/GameFiles.h"

#include <system_error>
#include <vector>

namespace sp {
namespace {

std::filesystem::path& FolderOverride() {
  static std::filesystem::path folder;
  return folder;
}

// The places the game's files may be, nearest the installed layout first.
std::vector<std::filesystem::path> Places() {
  const std::filesystem::path program = GameFiles::ProgramFolder();
  if (program.empty()) return {};
  return {(program / SP_FILES_FROM_PROGRAM).lexically_normal(), program, program.parent_path()};
}

}  // namespace

std::filesystem::path GameFiles::Folder() {
  if (!FolderOverride().empty()) return FolderOverride();
  std::error_code error;
  for (const std::filesystem::path& place : Places())
    if (std::filesystem::is_directory(place / "content", error)) return place;
  return {};
}

std::string GameFiles::PlacesLookedIn() {
  if (!FolderOverride().empty()) return FolderOverride().string();
  const std::vector<std::filesystem::path> places = Places();
  if (places.empty()) return "nowhere: the program cannot tell its own folder";
  std::string text;
  for (std::size_t i = 0; i < places.size(); ++i)
    text += (i == 0 ? "" : i + 1 == places.size() ? " and " : ", ") + places[i].string();
  return text;
}

void GameFiles::SetFolder(std::filesystem::path folder) {
  FolderOverride() = std::move(folder);
}

std::filesystem::path GameFiles::ProgramFolder() {
  std::error_code error;
  std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::filesystem::path{} : self.parent_path();
}

}  // namespace sp
