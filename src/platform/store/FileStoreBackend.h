#pragma once
// Keeps the settings in a folder as two JSON files used in turn, <name>.a.json and <name>.b.json.
//
// A save writes the whole store into the file that does not hold the state in memory (the older
// one), numbered one past the newest generation, and syncs it: one device sync per save. The
// loader takes the usable file with the higher generation. A crash or power cut in the middle of a
// save leaves the older file half written at worst, so the newer one, the last saved state, still
// loads; once the sync returns, the new state is the one that loads.
//
// Files are overwritten in place and padded with blanks to whole 4 KiB blocks, so that a save
// seldom changes a file's size and the sync has only the data to write. Only the first save into
// a file that does not exist yet also syncs the folder, so that the file's name survives a power
// cut.
//
// Nothing is reset silently. A file that cannot be used (not a regular file, a file with other
// names (a hard link), larger than 1 MiB, not JSON, nested too deep, cut short, holding parts of
// two saves) is renamed to <file>.broken-<n> and the other file loads; only the three newest such
// copies of each file are kept (when n reaches the largest int, the kept copies are numbered
// again from 1). A save that
// would be larger than 1 MiB is refused like a full disk, as it could not be read back. A file
// whose values do not match its checksum is damaged too (a flipped bit, a save torn between its
// blocks) when the other file is intact; when no file is intact it was edited by hand and loads
// entry by entry, skipping entries of the wrong shape. A failed save puts the file it was writing
// back as it was, keeps the values in memory and is retried in full by the next save. Each of these
// writes a log line that names the file.
//
// Generation numbers count on past the largest 64-bit number by starting again at 1; of two
// files the later save is the one a little ahead, counting round.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/store/FileSystem.h"
#include "platform/store/SettingsFileFormat.h"
#include "platform/store/SettingsStore.h"

namespace sp {

class FileStoreBackend : public StoreBackend {
 public:
  // Keeps the files in folder (the working folder when empty).
  FileStoreBackend(std::shared_ptr<FileSystem> files, std::string folder,
                   std::string name = "settings");

  void Load(std::map<std::string, StoredValue>& values, Log& log) override;
  bool Write(const std::map<std::string, StoredValue>& values, Log& log) override;
  // The path of file 0 (<name>.a.json) or file 1 (<name>.b.json).
  const std::string& FilePath(int file) const { return files_[file].path; }

 private:
  // What the backend knows of one of its two files.
  struct File {
    std::string path;
    // Something has the file's name, as far as the backend knows.
    bool exists = false;
    // The file's bytes when known, to put them back after a failed save.
    std::optional<std::string> contents;
  };

  // Reads both files, sets damaged ones aside, and returns the state to load (or none).
  std::optional<SettingsFileFormat::Decoded> Scan(Log& log);
  // Renames a file that cannot be used to <file>.broken-<n>. `writable`: a save may write over
  // the file when it stays (it is a damaged file, not a link or a pipe).
  void SetAside(File& file, const std::string& damage, Log& log, bool writable = true);
  // Once the copies kept aside of file reach the highest number, numbers them again from 1,
  // oldest first, removing all but the newest few; `numbers` becomes the numbers now in use.
  // Returns the highest of them (still INT_MAX when a copy could not be renamed).
  int Renumber(const File& file, std::vector<int>& numbers);
  // After a failed save into file: removes it when the save created it, otherwise writes its
  // earlier bytes back. Returns why the file could not be put back, or nothing when it is as it
  // was.
  std::string PutBack(File& file, bool created);

  std::shared_ptr<FileSystem> fileSystem_;
  std::string folder_;
  std::array<File, 2> files_;
  // The file that holds the state in memory, or -1 when neither does.
  int current_ = -1;
  // The highest generation found in or written to either file.
  std::uint64_t generation_ = 0;
  bool scanned_ = false;
};

}  // namespace sp
