// The crash soak: runs the real program headless on a store folder, playing scripts of menu
// purchases, chest openings, coins from the developer key and won missions, and kills it with
// SIGKILL at random moments. After every kill the next launch prints the store it loaded, which
// must be a state the game really had (nothing that was never made) holding every change made
// at least half a second of the game's real time before the kill.
//
//   crash_soak --program build/strikepoint [--seed N] [--kills N] [--workers N]
//              [--real-time] [--longest-run SECONDS]
//
// It prints the kills made, the launches checked and the largest loss seen (the age of the
// oldest change a kill lost), and exits 1 on the first broken rule, naming the seed and kill.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

// A store value as the trace prints it: its type and its text (floats as their bits).
using Value = std::string;
using State = std::map<std::string, Value>;

struct Change {
  double time;
  std::string key;
  std::optional<Value> value;  // nothing: the key went
};

// What one launch printed: the store it loaded, its changes and its last frame end.
struct Launch {
  bool ready = false;
  State loaded;
  std::vector<Change> changes;
  double lastFrame = 0;
};

struct Options {
  std::string program;
  std::uint32_t seed = 1;
  int kills = 200;
  int workers = 2;
  bool realTime = false;
  double longestRun = -1;  // seconds before a kill at most; by default 0.25, or 6 in real time
};

// The JSON string at text[at...], moving at past it.
std::optional<std::string> JsonString(const std::string& text, std::size_t& at) {
  if (at >= text.size() || text[at] != '"') return std::nullopt;
  std::size_t end = at + 1;
  while (end < text.size() && text[end] != '"') end += text[end] == '\\' ? 2 : 1;
  if (end >= text.size()) return std::nullopt;
  nlohmann::json parsed = nlohmann::json::parse(text.substr(at, end + 1 - at), nullptr, false);
  if (!parsed.is_string()) return std::nullopt;
  at = end + 2;  // past the quote and the space after it
  return parsed.get<std::string>();
}

// Reads the trace lines of one launch; other lines (PASS, FAIL, totals) are skipped.
Launch ParseTrace(const std::string& output) {
  Launch launch;
  std::istringstream lines(output);
  std::string line;
  while (std::getline(lines, line)) {
    if (!line.starts_with("trace ")) continue;
    std::istringstream words(line.substr(6));
    std::string kind;
    words >> kind;
    if (kind == "ready") {
      launch.ready = true;
      continue;
    }
    if (kind == "frame") {
      words >> launch.lastFrame;
      continue;
    }
    double time = 0;
    if (kind == "set" || kind == "delete") words >> time;
    std::size_t at = line.find('"');
    if (at == std::string::npos) continue;
    std::optional<std::string> key = JsonString(line, at);
    if (!key) continue;
    std::optional<Value> value;
    if (kind != "delete") value = at < line.size() ? line.substr(at) : std::string();
    if (kind == "loaded") {
      launch.loaded[*key] = *value;
    } else if (kind == "set" || kind == "delete") {
      launch.changes.push_back({time, *key, value});
    }
  }
  return launch;
}

void Apply(State& state, const Change& change) {
  if (change.value)
    state[change.key] = *change.value;
  else
    state.erase(change.key);
}

std::string Describe(const State& state) {
  std::string text;
  for (const auto& [key, value] : state) text += " " + key + "=" + value;
  return text.empty() ? " (empty)" : text;
}

// What a check of a launch against the one before found.
struct Verdict {
  std::string broken;  // empty when the rules hold
  double loss = 0;     // the age of the oldest change not on disk, in seconds
};

// The store a launch loaded must be one the launch before had, with every change made at least
// half a second before its last frame end.
Verdict Check(const Launch& before, const State& loaded) {
  constexpr double kInterval = 0.5;
  std::size_t required = 0;  // changes that must be on disk
  for (std::size_t i = 0; i < before.changes.size(); ++i)
    if (before.changes[i].time <= before.lastFrame - kInterval + 1e-6) required = i + 1;
  std::optional<std::size_t> latest;  // the most changes a matching state holds
  State state = before.loaded;
  if (state == loaded) latest = 0;
  for (std::size_t i = 0; i < before.changes.size(); ++i) {
    Apply(state, before.changes[i]);
    if (state == loaded) latest = i + 1;
  }
  Verdict verdict;
  if (!latest) {
    verdict.broken = "the launch loaded a store the game never had:" + Describe(loaded);
    return verdict;
  }
  if (*latest < before.changes.size())
    verdict.loss = before.lastFrame - before.changes[*latest].time;
  if (*latest < required) {
    const Change& lost = before.changes[*latest];
    verdict.broken = "the change of " + lost.key + " made at " + std::to_string(lost.time) +
                     " s was lost, " + std::to_string(verdict.loss) +
                     " s before the last frame end at " + std::to_string(before.lastFrame) + " s";
  }
  return verdict;
}

// One script of play, different every run; it suits any store (a purchase without coins just
// buys nothing).
std::string MakeScript(std::mt19937& random, int run) {
  auto pick = [&random](int low, int high) {
    return low + static_cast<int>(random() % static_cast<std::uint32_t>(high - low + 1));
  };
  std::string script = "store int accept 1\nads interstitial nofill\n";
  const int blocks = pick(3, 6);
  for (int b = 0; b < blocks; ++b) {
    switch (pick(0, 4)) {
      case 0:  // coins from the developer key
        script += "load MainMenu\nframes 1\nkey-down 109\nframes " + std::to_string(pick(5, 40)) +
                  "\nkey-up 109\n";
        break;
      case 1:  // grenades from the shop
        script +=
            "load MainMenu\nframes 1\ncall MainMenuUI.ShopPan\ncall MainMenuUI.GrenadePan\n"
            "frames 1\ntap MainMenuUI.GrenadePanel/Buy5000\n";
        break;
      case 2:  // the daily chest, a day and more later
        script += "load MainMenu\nframes 1\nclock +" + std::to_string(90000 * (run + 1)) +
                  "\ncall MainMenuUI.DailyBonusPan\nframes 1\ntap DailyReward.ChestButton\n";
        break;
      case 3:  // a won mission and Next
        script +=
            "load GamePlay\nframes 2\nkill 30\nkill-kit 30\nframes 240\n"
            "tap GameManager.nextButton\n";
        break;
      default:
        break;
    }
    script += "frames " + std::to_string(pick(1, 45)) + "\n";
  }
  return script;
}

double Now() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// Starts the program on a script and returns all it printed; killed after `killAfter` seconds
// unless it ended before (a negative time lets it end by itself). `killed` tells which.
std::string RunProgram(const Options& options, const std::string& folder, const std::string& script,
                       double killAfter, bool& killed) {
  // Everything the child needs is made before fork: another worker's thread may hold the
  // allocator's lock at that moment.
  std::vector<std::string> args = {options.program, "--headless", "--trace-store", "--data-dir",
                                   folder,          "--script",   script};
  if (options.realTime) args.push_back("--real-time");
  std::vector<char*> argv;
  for (std::string& arg : args) argv.push_back(arg.data());
  argv.push_back(nullptr);
  // Close-on-exec, so that the programs of other workers do not hold this pipe open.
  int out[2];
  if (::pipe2(out, O_CLOEXEC) != 0) throw std::runtime_error("pipe failed");
  pid_t child = ::fork();
  if (child < 0) throw std::runtime_error("fork failed");
  if (child == 0) {
    ::dup2(out[1], 1);
    int null = ::open("/dev/null", O_WRONLY);
    if (null >= 0) ::dup2(null, 2);
    ::execv(argv[0], argv.data());
    ::_exit(127);
  }
  ::close(out[1]);
  std::string output;
  const double deadline = Now() + killAfter;
  killed = false;
  char buffer[65536];
  for (;;) {
    int wait = -1;
    if (killAfter >= 0 && !killed) {
      double left = deadline - Now();
      if (left <= 0) {
        ::kill(child, SIGKILL);
        killed = true;
        continue;
      }
      wait = static_cast<int>(left * 1000) + 1;
    }
    pollfd reading{out[0], POLLIN, 0};
    int ready = ::poll(&reading, 1, wait);
    if (ready < 0 && errno == EINTR) continue;
    if (ready == 0) continue;
    ssize_t n = ::read(out[0], buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    output.append(buffer, static_cast<std::size_t>(n));
  }
  ::close(out[0]);
  int status = 0;
  ::waitpid(child, &status, 0);
  if (killed && !(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)) killed = false;
  return output;
}

// The results of one worker: its own folder and stream of scripts and kill moments.
struct Tally {
  int kills = 0;
  int checked = 0;
  double largestLoss = 0;
  std::string broken;
};

Tally Work(const Options& options, int worker, int kills, const std::string& root) {
  Tally tally;
  std::mt19937 random(options.seed * 7919u + static_cast<std::uint32_t>(worker));
  const std::string folder = root + "/store-" + std::to_string(worker);
  const std::string script = root + "/script-" + std::to_string(worker) + ".scenario";
  std::filesystem::create_directories(folder);
  const double longest =
      options.longestRun >= 0 ? options.longestRun : (options.realTime ? 6.0 : 0.25);
  std::optional<Launch> before;
  for (int run = 0;; ++run) {
    const bool last = tally.kills >= kills;  // a launch that only shows what the last kill left
    std::ofstream(script) << (last ? std::string() : MakeScript(random, run));
    const double killAfter =
        last ? -1 : std::uniform_real_distribution<double>(0.0, longest)(random);
    bool killed = false;
    Launch launch = ParseTrace(RunProgram(options, folder, script, killAfter, killed));
    tally.kills += killed;
    if (!launch.ready) {
      if (last) {
        tally.broken = "worker " + std::to_string(worker) + ": the last launch did not start";
        return tally;
      }
      continue;  // killed before the store was read: nothing was played, nothing changed
    }
    ++tally.checked;
    Verdict verdict;
    if (before) {
      verdict = Check(*before, launch.loaded);
    } else if (!launch.loaded.empty()) {
      verdict.broken = "the first launch on an empty folder loaded:" + Describe(launch.loaded);
    }
    tally.largestLoss = std::max(tally.largestLoss, verdict.loss);
    if (!verdict.broken.empty()) {
      tally.broken = "worker " + std::to_string(worker) + ", launch " + std::to_string(run + 1) +
                     " (after kill " + std::to_string(tally.kills) + "): " + verdict.broken;
      return tally;
    }
    if (last) break;
    before = std::move(launch);
  }
  return tally;
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    auto next = [&]() -> std::string {
      if (i + 1 >= argc) {
        std::cerr << arg << " needs a value\n";
        std::exit(2);
      }
      return argv[++i];
    };
    if (arg == "--program")
      options.program = next();
    else if (arg == "--seed")
      options.seed = static_cast<std::uint32_t>(std::stoul(next()));
    else if (arg == "--kills")
      options.kills = std::stoi(next());
    else if (arg == "--workers")
      options.workers = std::stoi(next());
    else if (arg == "--longest-run")
      options.longestRun = std::stod(next());
    else if (arg == "--real-time")
      options.realTime = true;
    else {
      std::cerr << "unknown argument " << arg << "\n";
      return 2;
    }
  }
  if (options.program.empty() || options.kills < 1 || options.workers < 1) {
    std::cerr << "usage: crash_soak --program PATH [--seed N] [--kills N] [--workers N] "
                 "[--real-time] [--longest-run SECONDS]\n";
    return 2;
  }
  std::string root = (std::filesystem::temp_directory_path() / "sp-crash-soak-XXXXXX").string();
  if (!::mkdtemp(root.data())) {
    std::cerr << "cannot make a temporary folder\n";
    return 2;
  }
  std::vector<Tally> tallies(static_cast<std::size_t>(options.workers));
  std::vector<std::thread> threads;
  for (int w = 0; w < options.workers; ++w) {
    int share = options.kills / options.workers + (w < options.kills % options.workers ? 1 : 0);
    threads.emplace_back([&, w, share] { tallies[w] = Work(options, w, share, root); });
  }
  for (std::thread& thread : threads) thread.join();
  Tally total;
  for (const Tally& tally : tallies) {
    total.kills += tally.kills;
    total.checked += tally.checked;
    total.largestLoss = std::max(total.largestLoss, tally.largestLoss);
    if (total.broken.empty()) total.broken = tally.broken;
  }
  std::printf("crash soak, seed %u: %d kills, %d launches checked, largest loss %.3f s\n",
              options.seed, total.kills, total.checked, total.largestLoss);
  std::error_code ignored;
  if (!total.broken.empty()) {
    std::printf("FAILED: %s (the store folders are kept in %s)\n", total.broken.c_str(),
                root.c_str());
    return 1;
  }
  std::filesystem::remove_all(root, ignored);
  return 0;
}
