#pragma once
// The runtime log: plain diagnostic lines, kept in order so that tests and scenarios can read
// them back, and echoed to an optional sink (the terminal of ./play).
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
  // Whether lines are kept for reading back (on by default). A window session that nobody reads
  // back only echoes them, so its memory does not grow with every line of a long game.
  void SetKeepLines(bool keep) { keepLines_ = keep; }

 private:
  std::vector<std::string> lines_;
  std::function<void(const std::string&)> echo_;
  bool keepLines_ = true;
};

}  // namespace sp
