// The cost of one durable save of a 100-key settings store with 8 keys changed: our file backend
// on the real file system against an SQLite table (WAL journal, synchronous=FULL) committing the
// same 8 changes in one transaction.
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "platform/store/FileStoreBackend.h"
#include "platform/store/PosixFileSystem.h"

namespace {

constexpr int keyCount = 100;
constexpr int changedPerSave = 8;

std::string KeyName(int i) {
  return "key" + std::to_string(i);
}

// The keys that save number `round` changes.
int ChangedKey(int round, int j) {
  // Each round takes the next 8 keys and wraps at the end: round 12 changes keys 96 to 99 and then
  // 0 to 3. The keys within one round are distinct because 8 is less than 100.
  return (round * changedPerSave + j) % keyCount;
}

// mkdtemp fills in the X's inside the string's own buffer, so pattern holds the real folder name
// afterwards. An empty result means that no folder was made.
std::string MakeFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "sp-bench-XXXXXX").string();
  return ::mkdtemp(pattern.data()) ? pattern : std::string();
}

void FileStoreSave(benchmark::State& state) {
  std::string folder = MakeFolder();
  if (folder.empty()) return state.SkipWithError("no temporary folder");
  {
    // The inner block ends the store's life before its folder is removed.
    sp::Log log;
    sp::SettingsStore store(
        std::make_unique<sp::FileStoreBackend>(std::make_shared<sp::PosixFileSystem>(), folder),
        log);
    // Both files are made before timing, as on any run after the first.
    for (int pass = 0; pass < 2; ++pass) {
      // Adding pass gives every key a new value in the second round of saves, so that save has
      // changes to write too.
      for (int i = 0; i < keyCount; ++i) store.SetInt(KeyName(i), i + pass);
      store.Save();
    }
    int round = 0;
    for (auto _ : state) {
      ++round;
      // round grows with each save, so a key never receives the value it already holds and all 8
      // sets are real changes.
      for (int j = 0; j < changedPerSave; ++j) store.SetInt(KeyName(ChangedKey(round, j)), round);
      if (!store.Save()) {
        state.SkipWithError("save failed");
        break;
      }
    }
  }
  std::filesystem::remove_all(folder);
}

bool Exec(sqlite3* db, const char* sql) {
  return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

void SqliteSave(benchmark::State& state) {
  std::string folder = MakeFolder();
  if (folder.empty()) return state.SkipWithError("no temporary folder");
  sqlite3* db = nullptr;
  sqlite3_stmt* update = nullptr;
  // The chain stops at the first step that fails, which leaves that step's message in db for
  // sqlite3_errmsg below.
  bool ready = sqlite3_open((folder + "/settings.db").c_str(), &db) == SQLITE_OK &&
               Exec(db, "PRAGMA journal_mode=WAL") && Exec(db, "PRAGMA synchronous=FULL") &&
               Exec(db, "CREATE TABLE settings(key TEXT PRIMARY KEY, value) WITHOUT ROWID") &&
               sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO settings VALUES(?1, ?2)", -1, &update,
                                  nullptr) == SQLITE_OK;
  // Runs the one prepared statement for a key. SQLITE_TRANSIENT makes SQLite copy the name, which
  // is a local string, and the reset is needed before the statement can be bound again; the step's
  // result is kept first.
  auto put = [&](int key, int value) {
    std::string name = KeyName(key);
    sqlite3_bind_text(update, 1, name.c_str(), static_cast<int>(name.size()), SQLITE_TRANSIENT);
    sqlite3_bind_int(update, 2, value);
    bool done = sqlite3_step(update) == SQLITE_DONE;
    sqlite3_reset(update);
    return done;
  };
  if (ready) {
    // All 100 keys go in before timing, so the timed saves replace rows and the table does not
    // grow.
    ready = Exec(db, "BEGIN");
    for (int i = 0; ready && i < keyCount; ++i) ready = put(i, i);
    ready = ready && Exec(db, "COMMIT");
  }
  if (!ready) state.SkipWithError(sqlite3_errmsg(db));
  int round = 0;
  for (auto _ : state) {
    if (!ready) break;
    ++round;
    bool done = Exec(db, "BEGIN");
    for (int j = 0; done && j < changedPerSave; ++j) done = put(ChangedKey(round, j), round);
    // With synchronous=FULL the log is synced at the commit, so the 8 changes share one sync.
    if (!done || !Exec(db, "COMMIT")) {
      state.SkipWithError(sqlite3_errmsg(db));
      break;
    }
  }
  // The statement goes first, because sqlite3_close refuses to close a connection that still has
  // one. Finalizing a null statement does nothing, so a failed setup can end here too.
  sqlite3_finalize(update);
  sqlite3_close(db);
  std::filesystem::remove_all(folder);
}

}  // namespace

// Real time is what counts here: waiting for the disk uses hardly any processor time.
BENCHMARK(FileStoreSave)->UseRealTime()->Unit(benchmark::kMicrosecond)->MinTime(0.5);
BENCHMARK(SqliteSave)->UseRealTime()->Unit(benchmark::kMicrosecond)->MinTime(0.5);

BENCHMARK_MAIN();
