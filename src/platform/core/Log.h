#pragma once
// The runtime log: plain diagnostic lines, kept in order so that tests and scenarios can read
// them back, and echoed to an optional sink (the terminal of ./play). A game that nobody reads
// back (the desktop window) keeps none, so a line written every frame costs no memory.
#include <functional>
#include <string>
#include <vector>

namespace sp {

class Log {
 public:
  // Appends one line and passes it to the echo sink, if any.
  void Write(std::string line);
  const std::vector<std::string>& Lines() const { return lines_; }
  // Forgets the lines written so far (the scenario command `clear log`).
  void Clear() { lines_.clear(); }
  void SetEcho(std::function<void(const std::string&)> echo) { echo_ = std::move(echo); }
  // Whether written lines are kept for Lines() (they are unless told otherwise).
  void SetKeepLines(bool keep) {
    keep_ = keep;
    if (!keep_) lines_.clear();
  }

 private:
  bool keep_ = true;
  std::vector<std::string> lines_;
  std::function<void(const std::string&)> echo_;
};

}  // namespace sp
