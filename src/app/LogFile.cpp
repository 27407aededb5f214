#include "app/LogFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <system_error>

namespace sp {
namespace {

// The time now as "2027-01-04 21:05:00 UTC".
std::string StartTime() {
  const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm utc{};
  gmtime_r(&now, &utc);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S UTC", &utc);
  return text;
}

}  // namespace

LogFile::~LogFile() {
  if (fd_ >= 0) ::close(fd_);
}

bool LogFile::Open(const std::string& folder, const std::string& version, std::string& error) {
  const std::filesystem::path path = std::filesystem::path(folder) / kName;
  std::error_code moved;
  std::filesystem::rename(path, std::filesystem::path(folder) / kPreviousName, moved);
  // A link or a pipe planted under the log's name is neither followed nor waited on.
  fd_ = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC,
               0644);
  struct stat info {};
  if (fd_ < 0 || ::fstat(fd_, &info) != 0 || !S_ISREG(info.st_mode)) {
    error = "the log " + path.string() +
            " cannot be written: " + (fd_ < 0 ? std::strerror(errno) : "it is not a plain file");
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    return false;
  }
  Append("strikepoint " + version + ", started " + StartTime() + "\n");
  return true;
}

void LogFile::Write(const std::string& line) {
  if (fd_ < 0) return;
  const std::string full = "(the log stops here: it reached its size limit)\n";
  if (written_ + line.size() + 1 + full.size() > kMaxBytes) {
    Append(full);
    ::close(fd_);
    fd_ = -1;
    return;
  }
  Append(line + "\n");
}

void LogFile::Append(const std::string& text) {
  std::size_t done = 0;
  while (done < text.size()) {
    const ssize_t n = ::write(fd_, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {  // a full disk: the game goes on without its log
      ::close(fd_);
      fd_ = -1;
      return;
    }
    done += static_cast<std::size_t>(n);
  }
  written_ += done;
}

}  // namespace sp
