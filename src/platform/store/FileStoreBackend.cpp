#include "platform/store/FileStoreBackend.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace sp {

namespace {

// Saves write whole blocks of this size, so that a file keeps its size from one save to the next.
constexpr std::size_t blockSize = 4096;

// The most .broken-<n> names tried before a damaged file is left where it is.
constexpr int mostSetAside = 1000;

// Fills text up to a whole number of blocks with blanks that end in a line break.
void PadToBlocks(std::string& text) {
  std::size_t padded = (text.size() + blockSize - 1) / blockSize * blockSize;
  if (padded == text.size()) return;
  text.append(padded - text.size() - 1, ' ');
  text += '\n';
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
    std::error_code error = fileSystem_->ReadFile(file.path, text);
    if (error == std::errc::no_such_file_or_directory) continue;
    file.exists = true;
    anyFound = true;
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
    generation_ = std::max(generation_, state.generation);
    decoded[i] = std::move(state);
  }

  // The newer save wins; between two of the same number, the one that matches its checksum.
  int best = -1;
  for (int i = 0; i < 2; ++i) {
    if (!decoded[i]) continue;
    if (best < 0 || decoded[i]->generation > decoded[best]->generation ||
        (decoded[i]->generation == decoded[best]->generation && decoded[i]->checksumMatches &&
         !decoded[best]->checksumMatches)) {
      best = i;
    }
  }
  if (best < 0) {
    if (anyFound) {
      log.Write("No usable settings file was found in " + folder_ +
                ", so the settings start empty.");
    }
    return std::nullopt;
  }
  const std::string& path = files_[best].path;
  for (const std::string& problem : decoded[best]->problems) {
    log.Write("In the settings file " + path + ", " + problem + ".");
  }
  if (!decoded[best]->checksumMatches) {
    log.Write("The settings file " + path +
              " does not match its checksum, so it was probably edited by hand; its entries were "
              "checked and loaded one by one.");
  }
  int other = 1 - best;
  if (decoded[other] && !decoded[other]->checksumMatches) {
    log.Write("The settings file " + files_[other].path +
              " does not match its checksum; it is not used, because " + path +
              " holds a save at least as recent.");
  }
  current_ = best;
  return std::move(decoded[best]);
}

void FileStoreBackend::SetAside(File& file, const std::string& damage, Log& log) {
  std::string problem = "The settings file " + file.path + " cannot be used: " + damage + ".";
  for (int n = 1; n <= mostSetAside; ++n) {
    std::string aside = file.path + ".broken-" + std::to_string(n);
    if (fileSystem_->Exists(aside)) continue;
    if (std::error_code error = fileSystem_->Rename(file.path, aside)) {
      log.Write(problem + " It could not be kept aside as " + aside + " (" + error.message() +
                "), so the next save into it overwrites it.");
      return;
    }
    log.Write(problem + " It was kept aside as " + aside + ".");
    file.exists = false;
    file.contents.reset();
    return;
  }
  log.Write(problem + " It could not be kept aside, because every name up to " + file.path +
            ".broken-" + std::to_string(mostSetAside) +
            " is taken, so the next save into it overwrites it.");
}

bool FileStoreBackend::Write(const std::map<std::string, StoredValue>& values, Log& log) {
  if (!scanned_) Scan(log);
  // The file that does not hold the current state; with no current state, a free name first.
  int target = current_ >= 0 ? 1 - current_ : (files_[0].exists && !files_[1].exists ? 1 : 0);
  File& file = files_[target];
  std::uint64_t generation = generation_ + 1;
  std::vector<std::string> unwritableKeys;
  std::string text = SettingsFileFormat::Encode(values, generation, unwritableKeys);
  for (const std::string& key : unwritableKeys) {
    log.Write("The settings key " + SettingsFileFormat::Shown(key) +
              " is not UTF-8 text, so it cannot be written to " + file.path +
              "; it is kept in memory only.");
  }
  PadToBlocks(text);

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
