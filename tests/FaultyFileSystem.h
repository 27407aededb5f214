#pragma once
// An in-memory file system for tests that keeps apart what is written and what is durable, so
// that a power cut can drop everything not yet synced, and that fails any call on request.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/store/FileSystem.h"

namespace sp {

class FaultyFileSystem : public FileSystem {
 public:
  // Call number `call`, counted from now on and starting at 1, fails with error. A failing
  // WriteAt first writes the first half of its data, as a write cut short by a full disk does.
  void FailCall(int call, std::errc error) {
    failAt_ = calls_ + call;
    failure_ = error;
  }
  // Forgets a fault of FailCall that has not struck yet.
  void Disarm() { failAt_.reset(); }
  // From call number `call` on (counted as for FailCall) the device is off: every call fails
  // with an I/O error and changes nothing until PowerCut().
  void CutPowerAtCall(int call) { cutAt_ = calls_ + call; }
  // Drops every change of names not yet synced, as a power cut does, and turns the device back
  // on; open handles are gone. A file's unsynced writes are dropped too, or with tear, the first
  // half of what it now holds lands over its durable bytes, as when the power fails while the
  // device writes its blocks back.
  void PowerCut(bool tear = false) {
    names_ = durableNames_;
    for (auto& [id, file] : files_) {
      if (tear && file.data != file.durable) {
        std::string landed = file.data.substr(0, file.data.size() / 2);
        if (file.durable.size() > landed.size()) landed += file.durable.substr(landed.size());
        file.durable = landed;
      }
      file.data = file.durable;
    }
    handles_.clear();
    off_ = false;
    cutAt_.reset();
    failAt_.reset();
  }
  // While set, opening for writing, renaming and removing fail with permission_denied.
  void SetReadOnly(bool readOnly) { readOnly_ = readOnly; }

  int Calls() const { return calls_; }
  // Sync and SyncDirectory calls that went through.
  int Syncs() const { return syncs_; }

  // What the file holds now, or nothing when there is no such file. Not counted as a call.
  std::optional<std::string> Contents(const std::string& path) const {
    auto name = names_.find(path);
    if (name == names_.end()) return std::nullopt;
    return files_.at(name->second).data;
  }
  // Makes a durable file with these contents. Not counted as a call.
  void Put(const std::string& path, const std::string& contents) {
    int id = nextId_++;
    files_[id] = {contents, contents};
    names_[path] = id;
    durableNames_[path] = id;
  }
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const auto& [name, id] : names_) names.push_back(name);
    return names;
  }

  std::error_code ReadFile(const std::string& path, std::string& contents,
                           std::size_t limit) override {
    if (auto error = Enter(false)) return error;
    auto name = names_.find(path);
    if (name == names_.end()) return std::make_error_code(std::errc::no_such_file_or_directory);
    if (files_.at(name->second).data.size() > limit) return FileError::TooLarge;
    contents = files_.at(name->second).data;
    return {};
  }
  std::error_code Open(const std::string& path, OpenMode mode, Handle& handle) override {
    if (auto error = Enter(true)) return error;
    auto name = names_.find(path);
    if (mode == OpenMode::Existing) {
      if (name == names_.end()) return std::make_error_code(std::errc::no_such_file_or_directory);
      handle = nextHandle_++;
      handles_[handle] = name->second;
      return {};
    }
    if (name != names_.end()) return std::make_error_code(std::errc::file_exists);
    int id = nextId_++;
    files_[id] = {};
    names_[path] = id;
    handle = nextHandle_++;
    handles_[handle] = id;
    return {};
  }
  std::error_code WriteAt(Handle handle, std::string_view data, std::uint64_t offset) override {
    std::error_code error = Enter(false);
    if (error && !injected_) return error;
    auto open = handles_.find(handle);
    if (open == handles_.end()) return std::make_error_code(std::errc::bad_file_descriptor);
    if (error) data = data.substr(0, data.size() / 2);
    std::string& contents = files_[open->second].data;
    if (contents.size() < offset + data.size()) contents.resize(offset + data.size());
    contents.replace(offset, data.size(), data);
    return error;
  }
  std::error_code Truncate(Handle handle, std::uint64_t size) override {
    if (auto error = Enter(false)) return error;
    auto open = handles_.find(handle);
    if (open == handles_.end()) return std::make_error_code(std::errc::bad_file_descriptor);
    files_[open->second].data.resize(size);
    return {};
  }
  std::error_code Sync(Handle handle) override {
    if (auto error = Enter(false)) return error;
    auto open = handles_.find(handle);
    if (open == handles_.end()) return std::make_error_code(std::errc::bad_file_descriptor);
    File& file = files_[open->second];
    file.durable = file.data;
    ++syncs_;
    return {};
  }
  std::error_code Close(Handle handle) override {
    std::error_code error = Enter(false);
    if (!off_ && handles_.erase(handle) == 0) {
      return std::make_error_code(std::errc::bad_file_descriptor);
    }
    return error;
  }
  std::error_code SyncDirectory(const std::string& path) override {
    if (auto error = Enter(false)) return error;
    std::string prefix = path.ends_with('/') ? path : path + "/";
    auto inFolder = [&](const std::string& name) {
      return name.starts_with(prefix) && name.find('/', prefix.size()) == std::string::npos;
    };
    std::erase_if(durableNames_, [&](const auto& entry) { return inFolder(entry.first); });
    for (const auto& [name, id] : names_) {
      if (inFolder(name)) durableNames_[name] = id;
    }
    ++syncs_;
    return {};
  }
  std::error_code Rename(const std::string& from, const std::string& to) override {
    if (auto error = Enter(true)) return error;
    auto name = names_.find(from);
    if (name == names_.end()) return std::make_error_code(std::errc::no_such_file_or_directory);
    int id = name->second;
    names_.erase(name);
    names_[to] = id;
    return {};
  }
  std::error_code Remove(const std::string& path) override {
    if (auto error = Enter(true)) return error;
    if (names_.erase(path) == 0) return std::make_error_code(std::errc::no_such_file_or_directory);
    return {};
  }
  std::error_code List(const std::string& folder, std::vector<std::string>& names) override {
    if (auto error = Enter(false)) return error;
    names.clear();
    std::string prefix = folder.ends_with('/') ? folder : folder + "/";
    for (const auto& [name, id] : names_)
      if (name.starts_with(prefix) && name.find('/', prefix.size()) == std::string::npos)
        names.push_back(name.substr(prefix.size()));
    return {};
  }

 private:
  // A file's bytes as written and as they would be after a power cut.
  struct File {
    std::string data;
    std::string durable;
  };

  // Counts a call and tells whether it fails: device off, an injected fault, or, for a call that
  // changes the folder's names or opens for writing, no permission.
  std::error_code Enter(bool needsPermission) {
    ++calls_;
    injected_ = false;
    if (cutAt_ && calls_ >= *cutAt_) off_ = true;
    if (off_) return std::make_error_code(std::errc::io_error);
    if (failAt_ && calls_ == *failAt_) {
      failAt_.reset();
      injected_ = true;
      return std::make_error_code(failure_);
    }
    if (readOnly_ && needsPermission) return std::make_error_code(std::errc::permission_denied);
    return {};
  }

  std::map<int, File> files_;
  std::map<std::string, int> names_;
  std::map<std::string, int> durableNames_;
  std::map<Handle, int> handles_;
  int nextId_ = 1;
  Handle nextHandle_ = 3;
  int calls_ = 0;
  int syncs_ = 0;
  std::optional<int> failAt_;
  std::errc failure_ = std::errc::io_error;
  std::optional<int> cutAt_;
  bool off_ = false;
  bool injected_ = false;
  bool readOnly_ = false;
};

}  // namespace sp
