#pragma once
// The browser's lasting storage for the settings store's files: a folder kept in IndexedDB. At
// start the folder is filled from IndexedDB (Open, then wait for Ready); after a save the folder
// goes back to IndexedDB (RequestSync), and the save counts once the browser reports it stored.
// A browser that refuses the storage (a private window, no quota) leaves the folder in memory
// only: the game plays on, and the player is told once that progress will not be kept.
namespace sp {

class WebStorage {
 public:
  // The folder the store's files live in.
  static constexpr const char* kFolder = "/strikepoint";

  // Mounts the folder and starts reading it from IndexedDB.
  void Open();
  // Whether the first read has finished (well or not).
  bool Ready() const;
  // Asks for the folder to be written to IndexedDB; several requests while one write runs make
  // one more write after it.
  void RequestSync();
};

}  // namespace sp
