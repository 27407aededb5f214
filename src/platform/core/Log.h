#pragma once
// The runtime log: plain diagnostic lines, kept in order so that tests and scenarios can read
// them back, and echoed to an optional sink (the terminal of ./play). A game that nobody reads
// back (the desktop window) keeps none, so a line written every frame costs no memory. Only the
// latest kKeptLines lines (and up to kDroppedAtOnce more) are kept, so that a long run's log
// does not grow without end; older lines are dropped and counted.
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace sp {

class Log {
 public:
  // Lines() always holds at least the latest this many lines written since the last Clear().
  static constexpr std::size_t kKeptLines = 10000;
  // Older lines go this many at a time, so that dropping them costs little per line.
  static constexpr std::size_t kDroppedAtOnce = 1000;

  // Appends one line and passes it to the echo sink, if any.
  void Write(std::string line);
  const std::vector<std::string>& Lines() const { return lines_; }
  // Lines written since the last Clear() that are no longer in Lines().
  std::size_t Dropped() const { return dropped_; }
  // Forgets the lines written so far (the scenario command `clear log`).
  void Clear() {
    lines_.clear();
    dropped_ = 0;
  }
  void SetEcho(std::function<void(const std::string&)> echo) { echo_ = std::move(echo); }
  // Whether written lines are kept for Lines() (they are unless told otherwise).
  void SetKeepLines(bool keep) {
    keep_ = keep;
    if (!keep_) Clear();
  }

 private:
  bool keep_ = true;
  std::vector<std::string> lines_;
  std::size_t dropped_ = 0;
  std::function<void(const std::string&)> echo_;
};

}  // namespace sp
