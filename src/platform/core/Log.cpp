#include "platform/core/Log.h"

namespace sp {

void Log::Write(std::string line) {
  if (echo_) echo_(line);
  if (!keep_) return;
  if (lines_.size() >= kKeptLines + kDroppedAtOnce) {
    lines_.erase(lines_.begin(), lines_.begin() + kDroppedAtOnce);
    dropped_ += kDroppedAtOnce;
  }
  lines_.push_back(std::move(line));
}

}  // namespace sp
