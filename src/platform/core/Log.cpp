/*
 * Hands each line to the echo before storing it.
 */
#include "platform/core/Log.h"

namespace sp {

void Log::Write(std::string line) {
  if (echo_) echo_(line);
  // Moving empties the line, so this follows the echo.
  if (keep_) lines_.push_back(std::move(line));
}

}  // namespace sp
