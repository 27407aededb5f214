// A headless start of the program, as a script's launch: the process starts, reads the content
// files, boots the first scene and plays the splash until the main menu has run (the script
// `boot`, `wait 8`, `expect scene MainMenu`), then exits. Measured from the spawn to the exit, so
// loading the program's libraries counts too. Beside the wall time it prints the child's own
// processor time (user + system, `child_cpu_ms`), which a busy machine inflates far less.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

extern char** environ;

namespace {

void BM_HeadlessStartToMenu(benchmark::State& state) {
  const std::filesystem::path script =
      std::filesystem::temp_directory_path() /
      ("strikepoint-startup-" + std::to_string(getpid()) + ".scenario");
  std::ofstream(script) << "boot\nwait 8\nexpect scene MainMenu\n";
  const std::string path = script.string();
  char* argv[] = {const_cast<char*>(SP_BINARY), const_cast<char*>("--headless"),
                  const_cast<char*>("--script"), const_cast<char*>(path.c_str()), nullptr};
  posix_spawn_file_actions_t quiet;
  posix_spawn_file_actions_init(&quiet);
  posix_spawn_file_actions_addopen(&quiet, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  double cpuMs = 0;
  for (auto _ : state) {
    pid_t child;
    if (posix_spawn(&child, SP_BINARY, &quiet, nullptr, argv, environ) != 0) {
      state.SkipWithError("cannot start " SP_BINARY);
      break;
    }
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    cpuMs += (static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3 +
              static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
      state.SkipWithError("the start did not reach the main menu");
      break;
    }
  }
  posix_spawn_file_actions_destroy(&quiet);
  state.counters["child_cpu_ms"] = benchmark::Counter(cpuMs, benchmark::Counter::kAvgIterations);
  std::filesystem::remove(script);
}
BENCHMARK(BM_HeadlessStartToMenu)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
