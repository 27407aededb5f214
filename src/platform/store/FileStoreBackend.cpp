#include "platform/store/FileStoreBackend.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <utility>
#include <vector>

namespace sp {

namespace {

// Saves write whole blocks of this size, so that a file keeps its size from one save to the next.
constexpr std::size_t blockSize = 4096;

// A settings file is read only up to this size, far above any real save (the game's keys fit in
// one block); anything larger cannot be one and counts as damaged. A save that would be larger
// is refused, so that the store never writes what it would not read back.
constexpr std::size_t largestFile = 1 << 20;

// Damaged copies kept aside per settings file; older ones are removed.
constexpr int keptAside = 3;

// Fills text up to a whole number of blocks with blanks that end in a line break.
void PadToBlocks(std::string& text) {
  std::size_t padded = (text.size() + blockSize - 1) / blockSize * blockSize;
  if (padded == text.size()) return;
  text.append(padded - text.size() - 1, ' ');
  text += '\n';
}

// Whether generation a is a later save than b. Generations count on past the largest 64-bit
// number by starting again at 1, so the later one is the one a little ahead of the other,
// counting round; 0 (a file without a valid number) is older than any other.
bool Later(std::uint64_t a, std::uint64_t b) {
  if (a == 0 || b == 0) return a != 0 && b == 0;
  return static_cast<std::int64_t>(a - b) > 0;
}

// The generation after this one, skipping 0.
std::uint64_t Next(std::uint64_t generation) {
  return generation == UINT64_MAX ? 1 : generation + 1;
}

// The n of "<base>.broken-<n>", or 0 when name is not such a copy.
int BrokenNumber(const std::string& name, const std::string& base) {
  const std::string prefix = base + ".broken-";
  if (!name.starts_with(prefix) || name.size() == prefix.size() || name[prefix.size()] == '0')
    return 0;
  int n = 0;
  auto [end, error] = std::from_chars(name.data() + prefix.size(), name.data() + name.size(), n);
  return error == std::errc() && end == name.data() + name.size() && n > 0 ? n : 0;
}

}  // namespace

FileStoreBackend::FileStoreBackend(std::shared_ptr<FileSystem> files, std::string folder,
                                   std::string name)
    : fileSystem_(std::move(files)), folder_(folder.empty() ? "." : std::move(folder)) {
  std::string base = folder_.back() == '/' ? folder_ + name : folder_ + "/" + name;
  files_[0].path = base + ".a.json";
  files_[1].path = base + ".b.json";
}

void FileStoreBackend::Load(std::map<std::string, StoredValue>& values, Log& log) {
  std::optional<SettingsFileFormat::Decoded> state = Scan(log);
  if (state) {
    values = std::move(state->values);
  } else {
    values.clear();
  }
}

std::optional<SettingsFileFormat::Decoded> FileStoreBackend::Scan(Log& log) {
  scanned_ = true;
  current_ = -1;
  generation_ = 0;
  std::array<std::optional<SettingsFileFormat::Decoded>, 2> decoded;
  bool anyFound = false;
  for (int i = 0; i < 2; ++i) {
    File& file = files_[i];
    file.exists = false;
    file.contents.reset();
    std::string text;
    std::error_code error = fileSystem_->ReadFile(file.path, text, largestFile);
    if (error == std::errc::no_such_file_or_directory) continue;
    file.exists = true;
    anyFound = true;
    if (error == FileError::NotRegular || error == FileError::Linked ||
        error == FileError::TooLarge) {
      SetAside(file, error.message(), log, /*writable=*/error == FileError::TooLarge);
      continue;
    }
    if (error) {
      log.Write("Could not read the settings file " + file.path + ": " + error.message() +
                ". The other settings file is used.");
      continue;
    }
    file.contents = text;
    SettingsFileFormat::Decoded state = SettingsFileFormat::Decode(text);
    if (!state.damage.empty()) {
      SetAside(file, state.damage, log);
      continue;
    }
    decoded[i] = std::move(state);
  }

  // A file that matches its checksum is intact, and the later intact save wins. Next to an intact
  // file, one that does not match its checksum is damaged (a flipped bit, a torn save). Only when
  // no file is intact is the later one taken for a hand edit and read entry by entry.
  auto intact = [&](int i) { return decoded[i] && decoded[i]->checksumMatches; };
  int best = -1;
  for (int i = 0; i < 2; ++i) {
    if (!decoded[i] || (intact(1 - i) && !intact(i))) continue;
    if (best < 0 || Later(decoded[i]->generation, decoded[best]->generation)) best = i;
  }
  if (best < 0) {
    if (anyFound) {
      log.Write("No usable settings file was found in " + folder_ +
                ", so the settings start empty.");
    }
    return std::nullopt;
  }
  const std::string& path = files_[best].path;
  int other = 1 - best;
  if (decoded[other] && !decoded[other]->checksumMatches) {
    if (decoded[best]->checksumMatches) {
      SetAside(files_[other], "its values do not match its checksum, and " + path + " is intact",
               log);
    } else {
      log.Write("The settings file " + files_[other].path +
                " does not match its checksum; it is not used, because " + path +
                " holds a later save.");
    }
  }
  for (const std::string& problem : decoded[best]->problems) {
    log.Write("In the settings file " + path + ", " + problem + ".");
  }
  if (!decoded[best]->checksumMatches) {
    log.Write("The settings file " + path +
              " does not match its checksum, and no settings file is intact, so it was probably "
              "edited by hand; its entries were checked and loaded one by one.");
  }
  current_ = best;
  generation_ = decoded[best]->generation;
  return std::move(decoded[best]);
}

void FileStoreBackend::SetAside(File& file, const std::string& damage, Log& log, bool writable) {
  std::string problem = "The settings file " + file.path + " cannot be used: " + damage + ".";
  // What happens to a file that stays: a save writes over a damaged file, never through a link
  // or into something that is not a file.
  const std::string staying = writable ? ", so the next save into it overwrites it."
                                       : ", so saves into it fail until it is moved away.";
  // The copy gets the number after the highest one kept; the oldest copies beyond the newest
  // few are removed, so a device that keeps failing does not fill up.
  const std::string name = file.path.substr(file.path.rfind('/') + 1);
  std::vector<std::string> names;
  std::vector<int> numbers;
  if (std::error_code error = fileSystem_->List(folder_, names)) {
    log.Write(problem + " It could not be kept aside, because the folder cannot be listed (" +
              error.message() + ")" + staying);
    return;
  }
  for (const std::string& entry : names)
    if (int n = BrokenNumber(entry, name)) numbers.push_back(n);
  int highest = numbers.empty() ? 0 : *std::max_element(numbers.begin(), numbers.end());
  if (highest == INT_MAX) highest = Renumber(file, numbers);
  if (highest == INT_MAX) {
    log.Write(problem +
              " It could not be kept aside, because its copies already use the highest "
              "number and could not be numbered again from 1" +
              staying);
    return;
  }
  std::string aside = file.path + ".broken-" + std::to_string(highest + 1);
  if (std::error_code error = fileSystem_->Rename(file.path, aside)) {
    log.Write(problem + " It could not be kept aside as " + aside + " (" + error.message() + ")" +
              staying);
    return;
  }
  file.exists = false;
  file.contents.reset();
  std::string removed;
  for (int n : numbers) {
    if (n > highest + 1 - keptAside) continue;
    std::string old = file.path + ".broken-" + std::to_string(n);
    if (!fileSystem_->Remove(old)) removed += (removed.empty() ? " " : ", ") + old;
  }
  log.Write(problem + " It was kept aside as " + aside + "." +
            (removed.empty() ? ""
                             : " To keep only the " + std::to_string(keptAside) +
                                   " newest copies, these were removed:" + removed + "."));
}

int FileStoreBackend::Renumber(const File& file, std::vector<int>& numbers) {
  std::sort(numbers.begin(), numbers.end());
  const std::size_t keep = std::min<std::size_t>(numbers.size(), keptAside - 1);
  const std::size_t first = numbers.size() - keep;
  for (std::size_t i = 0; i < first; ++i)
    fileSystem_->Remove(file.path + ".broken-" + std::to_string(numbers[i]));
  std::vector<int> renumbered;
  for (std::size_t i = first; i < numbers.size(); ++i) {
    const int next = static_cast<int>(renumbered.size()) + 1;
    const bool moved = numbers[i] == next ||
                       !fileSystem_->Rename(file.path + ".broken-" + std::to_string(numbers[i]),
                                            file.path + ".broken-" + std::to_string(next));
    renumbered.push_back(moved ? next : numbers[i]);
  }
  numbers = renumbered;
  return numbers.empty() ? 0 : *std::max_element(numbers.begin(), numbers.end());
}

bool FileStoreBackend::Write(const std::map<std::string, StoredValue>& values, Log& log) {
  if (!scanned_) Scan(log);
  // The file that does not hold the current state; with no current state, a free name first.
  int target = current_ >= 0 ? 1 - current_ : (files_[0].exists && !files_[1].exists ? 1 : 0);
  File& file = files_[target];
  std::uint64_t generation = Next(generation_);
  std::vector<std::string> unwritableKeys;
  std::string text = SettingsFileFormat::Encode(values, generation, unwritableKeys);
  for (const std::string& key : unwritableKeys) {
    log.Write("The settings key " + SettingsFileFormat::Shown(key) +
              " is not UTF-8 text, so it cannot be written to " + file.path +
              "; it is kept in memory only.");
  }
  PadToBlocks(text);
  if (text.size() > largestFile) {
    // As with a full disk: both files stay as they are and the values stay in memory.
    log.Write("Saving the settings to " + file.path + " was refused: they take " +
              std::to_string(text.size()) + " bytes, more than the " + std::to_string(largestFile) +
              " a settings file may have to be read back. Both settings files are as they were.");
    return false;
  }

  FileSystem::Handle handle = 0;
  bool created = false;
  const char* step = "opening the file";
  std::error_code error = fileSystem_->Open(file.path, FileSystem::OpenMode::Existing, handle);
  if (error == std::errc::no_such_file_or_directory) {
    created = true;
    file.contents.reset();
    error = fileSystem_->Open(file.path, FileSystem::OpenMode::Create, handle);
  }
  bool opened = !error;
  if (opened) {
    step = "writing the file";
    error = fileSystem_->WriteAt(handle, text, 0);
    if (!error && !created && (!file.contents || file.contents->size() > text.size())) {
      step = "cutting the file to its new length";
      error = fileSystem_->Truncate(handle, text.size());
    }
    if (!error) {
      step = "syncing the file";
      error = fileSystem_->Sync(handle);
    }
    std::error_code closed = fileSystem_->Close(handle);
    if (!error && closed) {
      step = "closing the file";
      error = closed;
    }
    if (!error && created) {
      step = "syncing the folder that holds the new file";
      error = fileSystem_->SyncDirectory(folder_);
    }
  }
  if (error) {
    log.Write("Saving the settings to " + file.path + " failed while " + step + ": " +
              error.message() + ".");
    std::string notPutBack = opened ? PutBack(file, created) : std::string();
    if (notPutBack.empty()) {
      file.exists = file.exists && !created;
      log.Write("Both settings files are as they were before this save.");
    } else {
      file.exists = true;
      file.contents.reset();
      log.Write("The settings file " + file.path + " could not be put back as it was (" +
                notPutBack + "); " +
                (current_ >= 0 ? "the last saved settings are still in " + files_[current_].path
                               : std::string("no settings had been saved before")) +
                ".");
    }
    return false;
  }
  file.exists = true;
  file.contents = std::move(text);
  generation_ = generation;
  current_ = target;
  return true;
}

std::string FileStoreBackend::PutBack(File& file, bool created) {
  if (created) {
    std::error_code error = fileSystem_->Remove(file.path);
    return error ? "it could not be removed: " + error.message() : std::string();
  }
  if (!file.contents) return "its earlier contents were never read";
  FileSystem::Handle handle = 0;
  std::error_code error = fileSystem_->Open(file.path, FileSystem::OpenMode::Existing, handle);
  if (error) return error.message();
  error = fileSystem_->WriteAt(handle, *file.contents, 0);
  if (!error) error = fileSystem_->Truncate(handle, file.contents->size());
  if (!error) error = fileSystem_->Sync(handle);
  std::error_code closed = fileSystem_->Close(handle);
  if (!error) error = closed;
  return error ? error.message() : std::string();
}

}  // namespace sp
