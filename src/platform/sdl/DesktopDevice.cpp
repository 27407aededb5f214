#include "platform/sdl/DesktopDevice.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string_view>

#include "platform/device/WebAddress.h"
#include "platform/gl/Viewport.h"
#include "platform/headless/HeadlessDevice.h"

extern char** environ;

namespace sp {
namespace {

// The first executable named `program` on the PATH, or "".
std::string FindOnPath(const std::string& program) {
  const char* path = std::getenv("PATH");
  std::string_view rest = path ? path : "";
  while (!rest.empty()) {
    std::size_t colon = rest.find(':');
    std::string dir(rest.substr(0, colon));
    rest = colon == std::string_view::npos ? "" : rest.substr(colon + 1);
    if (dir.empty()) continue;
    std::string candidate = dir + "/" + program;
    if (access(candidate.c_str(), X_OK) == 0) return candidate;
  }
  return "";
}

}  // namespace

DesktopDevice::~DesktopDevice() {
  for (int pid : browsers_) waitpid(pid, nullptr, WNOHANG);
}

int DesktopDevice::ScreenWidth() const {
  return viewport_.Width();
}
int DesktopDevice::ScreenHeight() const {
  return viewport_.Height();
}

UrlOpening DesktopDevice::OpenURL(const std::string& url) {
  if (!WebAddress::IsOpenable(url)) {
    std::printf("Not opening \"%s\": only http and https addresses are opened\n", url.c_str());
    return UrlOpening::Refused;
  }
  std::printf("Open in your browser: %s\n", url.c_str());
  std::fflush(stdout);
  std::string opener = FindOnPath("xdg-open");
  if (opener.empty()) return UrlOpening::NoBrowser;
  // The address is one argument of its own; no shell ever sees it.
  std::string arg0 = "xdg-open";
  std::string arg1 = url;
  char* argv[] = {arg0.data(), arg1.data(), nullptr};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  bool started = posix_spawn(&pid, opener.c_str(), &actions, nullptr, argv, environ) == 0;
  posix_spawn_file_actions_destroy(&actions);
  if (!started) {
    std::printf("Could not start %s\n", opener.c_str());
    return UrlOpening::NoBrowser;
  }
  browsers_.push_back(pid);
  return UrlOpening::Opened;
}

void DesktopDevice::StartBusyIndicator() {
  ++busyStarts_;
}

std::int64_t DesktopDevice::SystemLocalTicks() {
  using namespace std::chrono;
  auto now = system_clock::now();
  std::time_t seconds = system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&seconds, &local);
  auto subSecond = duration_cast<nanoseconds>(now - system_clock::from_time_t(seconds)).count();
  if (subSecond < 0) subSecond = 0;
  return HeadlessDevice::TicksOf(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                                 local.tm_hour, local.tm_min, local.tm_sec) +
         subSecond / 100;
}

std::int64_t DesktopDevice::LocalClockTicks() const {
  return SystemLocalTicks();
}

void DesktopDevice::Tick(double /*realSeconds*/) {
  std::erase_if(browsers_, [](int pid) { return waitpid(pid, nullptr, WNOHANG) != 0; });
}

}  // namespace sp
