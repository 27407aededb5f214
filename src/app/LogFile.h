#pragma once
// The window's log on disk, for a player to send with a report of a fault: strikepoint.log in the
// settings folder holds this run, strikepoint.previous.log the run before (an older one is
// dropped). The first line names the version and the start time. Every line reaches the file as
// it is written, so a crash loses none; a run that logs without end stops at kMaxBytes with a
// line saying so.
#include <cstddef>
#include <string>

namespace sp {

class LogFile {
 public:
  static constexpr const char* kName = "strikepoint.log";
  static constexpr const char* kPreviousName = "strikepoint.previous.log";
  static constexpr std::size_t kMaxBytes = 1 << 20;

  LogFile() = default;
  ~LogFile();
  LogFile(const LogFile&) = delete;
  LogFile& operator=(const LogFile&) = delete;

  // Keeps the last run's log as the previous one and starts this run's with the version line;
  // false with the reason in `error` (the game plays on without a log file).
  bool Open(const std::string& folder, const std::string& version, std::string& error);
  // Appends one line (nothing once the file is closed or full).
  void Write(const std::string& line);

 private:
  void Append(const std::string& text);

  int fd_ = -1;
  std::size_t written_ = 0;
};

}  // namespace sp
