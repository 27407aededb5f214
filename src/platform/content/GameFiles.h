#pragma once
// Where the game's own files are: the content files (content/), the assets (assets/) and the demo
// script (examples/demo.scenario). They are found from the running program's own folder, so an
// installed game and a build tree both work wherever they were put:
//
//   PREFIX/bin/strikepoint   ->  PREFIX/share/strikepoint/content/...   (installed)
//   build/strikepoint        ->  build/content/...   (a build tree, which links the source's)
//   build/tests/sp_tests     ->  build/content/...   (test and benchmark programs one level down)
//
// A platform without a program file (the browser) sets the folder itself.
#include <filesystem>
#include <string>

namespace sp {

class GameFiles {
 public:
  // The folder that holds content/: the one set with SetFolder, else the first of the places
  // above that has a content/ folder; empty when none has.
  static std::filesystem::path Folder();
  // The places Folder() looks in, for an error message ("looked in A, B and C").
  static std::string PlacesLookedIn();
  static void SetFolder(std::filesystem::path folder);
  // The folder of the running program, or empty when the platform cannot tell.
  static std::filesystem::path ProgramFolder();
};

}  // namespace sp
