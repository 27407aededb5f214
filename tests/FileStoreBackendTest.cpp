#include "platform/store/FileStoreBackend.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <limits>
#include <nlohmann/json.hpp>
#include <random>
#include <sstream>

#include "FaultyFileSystem.h"
#include "platform/store/PosixFileSystem.h"

namespace sp {
namespace {

using State = std::map<std::string, StoredValue>;

const std::string folder = "/data";
const std::string fileA = "/data/settings.a.json";
const std::string fileB = "/data/settings.b.json";

// The game's view of one run: a store over the file backend, loaded at once.
struct Session {
  explicit Session(std::shared_ptr<FileSystem> files, const std::string& where = folder)
      : store(std::make_unique<FileStoreBackend>(std::move(files), where), log) {}
  bool Logged(const std::string& part) const { return LoggedAll({part}); }
  // Whether one log line holds every one of parts.
  bool LoggedAll(std::initializer_list<std::string> parts) const {
    return std::any_of(log.Lines().begin(), log.Lines().end(), [&](const std::string& line) {
      return std::all_of(parts.begin(), parts.end(), [&](const std::string& part) {
        return line.find(part) != std::string::npos;
      });
    });
  }
  void Apply(const State& state) {
    store.DeleteAll();
    for (const auto& [key, value] : state) {
      if (const int* i = std::get_if<int>(&value)) store.SetInt(key, *i);
      if (const float* f = std::get_if<float>(&value)) store.SetFloat(key, *f);
      if (const std::string* s = std::get_if<std::string>(&value)) store.SetString(key, *s);
    }
  }

  Log log;
  SettingsStore store;
};

std::string Describe(const State& state) {
  std::ostringstream text;
  for (const auto& [key, value] : state) {
    text << nlohmann::json(key).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace)
         << "=";
    if (const int* i = std::get_if<int>(&value)) text << "int " << *i;
    if (const float* f = std::get_if<float>(&value)) {
      text << "float " << *f << " (0x" << std::hex << std::bit_cast<std::uint32_t>(*f) << std::dec
           << ")";
    }
    if (const std::string* s = std::get_if<std::string>(&value)) {
      text << "string "
           << nlohmann::json(*s).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    }
    text << "; ";
  }
  return text.str();
}

// Equal keys, types and values, floats bit for bit.
::testing::AssertionResult SameState(const State& actual, const State& expected) {
  bool same = actual.size() == expected.size() &&
              std::equal(actual.begin(), actual.end(), expected.begin(), [](auto& a, auto& b) {
                if (a.first != b.first || a.second.index() != b.second.index()) return false;
                if (const float* f = std::get_if<float>(&a.second)) {
                  return std::bit_cast<std::uint32_t>(*f) ==
                         std::bit_cast<std::uint32_t>(std::get<float>(b.second));
                }
                return a.second == b.second;
              });
  if (same) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << "loaded " << Describe(actual) << "\nexpected " << Describe(expected);
}

// A state that differs from others in every entry, including a float and a string.
State Numbered(int n) {
  return {{"level", n},
          {"score", n * 100},
          {"FireX", static_cast<float>(n) + 0.25f},
          {"LastChestOpen", std::to_string(n) + " ticks"}};
}

// Saves Numbered(1) and then Numbered(2), so settings.a.json holds the older state and
// settings.b.json the newer one.
void SaveTwoStates(const std::shared_ptr<FaultyFileSystem>& files) {
  Session session(files);
  session.Apply(Numbered(1));
  ASSERT_TRUE(session.store.Save());
  session.Apply(Numbered(2));
  ASSERT_TRUE(session.store.Save());
}

// A folder of the real file system for one test, removed afterwards.
class TempFolder {
 public:
  TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "sp-store-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
  }
  ~TempFolder() {
    std::error_code ignored;
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all, ignored);
    std::filesystem::remove_all(path_, ignored);
  }
  const std::string& Path() const { return path_; }

 private:
  std::string path_;
};

TEST(FileStoreBackendTest, OddValuesComeBackExactly) {
  TempFolder dir;
  auto files = std::make_shared<PosixFileSystem>();
  State odd{
      {"intMin", INT_MIN},
      {"intMax", INT_MAX},
      {"zero", 0},
      {"negativeZero", -0.0f},
      {"positiveZero", 0.0f},
      {"tenth", 0.1f},
      {"third", 1.0f / 3.0f},
      {"smallestNormal", FLT_MIN},
      {"smallestDenormal", std::numeric_limits<float>::denorm_min()},
      {"largest", FLT_MAX},
      {"mostNegative", -FLT_MAX},
      {"infinity", INFINITY},
      {"minusInfinity", -INFINITY},
      {"quietNaN", std::numeric_limits<float>::quiet_NaN()},
      {"NaNWithPayload", std::bit_cast<float>(0xffa00001u)},
      {"empty", std::string()},
      {"quotes", std::string("say \"hi\" \\ back\\slash\n\ttab\r")},
      {"unicode", std::string("gr\xc3\xbc\xc3\x9f \xe2\x82\xac \xf0\x9f\x98\x80")},
      {"nul", std::string("a\0b\0", 4)},
      {"notText", std::string("\xff\xfe\xc0\x80 \xed\xa0\x80")},
      {"", std::string("empty key")},
      {"key with \"quotes\" and \xc3\xa9", 5},
  };
  {
    Session first(files, dir.Path());
    first.Apply(odd);
    ASSERT_TRUE(first.store.Save());
  }
  Session second(files, dir.Path());
  EXPECT_TRUE(SameState(second.store.All(), odd));
  EXPECT_TRUE(second.log.Lines().empty()) << second.log.Lines().front();

  // The file is meant to be read by people: floats as short decimals, types apart.
  std::string text;
  ASSERT_FALSE(files->ReadFile(dir.Path() + "/settings.a.json", text));
  EXPECT_NE(text.find("\"tenth\": 0.1,"), std::string::npos) << text;
  EXPECT_NE(text.find("\"ints\": {"), std::string::npos);
  EXPECT_NE(text.find("\"byteStrings\": {"), std::string::npos);

  // The second save goes to the other file and loads as well.
  second.store.SetInt("zero", 1);
  ASSERT_TRUE(second.store.Save());
  odd["zero"] = 1;
  Session third(files, dir.Path());
  EXPECT_TRUE(SameState(third.store.All(), odd));
}

TEST(FileStoreBackendTest, AKeyThatIsNotTextStaysInMemoryAndIsReported) {
  auto files = std::make_shared<FaultyFileSystem>();
  Session session(files);
  session.store.SetInt("good", 1);
  session.store.SetInt("bad\xff", 2);
  EXPECT_TRUE(session.store.Save());
  EXPECT_TRUE(session.LoggedAll({"is not UTF-8 text", fileA}));
  EXPECT_EQ(session.store.GetInt("bad\xff"), 2);
  Session next(files);
  EXPECT_TRUE(SameState(next.store.All(), {{"good", 1}}));
  EXPECT_TRUE(next.log.Lines().empty());
}

TEST(FileStoreBackendTest, SavesAlternateAndCostOneSyncOnceBothFilesExist) {
  auto files = std::make_shared<FaultyFileSystem>();
  Session session(files);
  // Creating a file also syncs the folder, so that its name survives a power cut.
  const int expectedSyncs[] = {2, 2, 1, 1, 1};
  for (int n = 1; n <= 5; ++n) {
    session.Apply(Numbered(n));
    int syncsBefore = files->Syncs();
    ASSERT_TRUE(session.store.Save());
    EXPECT_EQ(files->Syncs() - syncsBefore, expectedSyncs[n - 1]) << "save " << n;
    Session reopened(files);
    EXPECT_TRUE(SameState(reopened.store.All(), Numbered(n)));
    EXPECT_TRUE(reopened.log.Lines().empty());
  }
  EXPECT_NE(files->Contents(fileA)->find("\"generation\": 5"), std::string::npos);
  EXPECT_NE(files->Contents(fileB)->find("\"generation\": 4"), std::string::npos);

  int callsBefore = files->Calls();
  EXPECT_TRUE(session.store.Save());
  EXPECT_EQ(files->Calls(), callsBefore) << "an unchanged store must not touch the files";
}

TEST(FileStoreBackendTest, FilesGrowAndShrinkWithTheStore) {
  auto files = std::make_shared<FaultyFileSystem>();
  Session session(files);
  for (int keys : {1, 400, 900, 400, 2, 0, 3}) {
    State state;
    for (int i = 0; i < keys; ++i) state["key" + std::to_string(i)] = keys;
    session.Apply(state);
    ASSERT_TRUE(session.store.Save());
    Session reopened(files);
    EXPECT_TRUE(SameState(reopened.store.All(), state)) << keys << " keys";
    EXPECT_TRUE(reopened.log.Lines().empty());
  }
}

TEST(FileStoreBackendTest, AFileCutShortAtAnyByteLoadsTheOtherFile) {
  auto files = std::make_shared<FaultyFileSystem>();
  SaveTwoStates(files);
  if (::testing::Test::HasFatalFailure()) return;
  const std::string older = *files->Contents(fileA);
  const std::string newer = *files->Contents(fileB);
  int intact = 0;
  int setAside = 0;
  for (std::size_t length = 0; length < newer.size(); ++length) {
    auto cut = std::make_shared<FaultyFileSystem>();
    cut->Put(fileA, older);
    cut->Put(fileB, newer.substr(0, length));
    Session session(cut);
    if (SameState(session.store.All(), Numbered(2))) {
      // Only the blank padding after the JSON was cut.
      ++intact;
      EXPECT_TRUE(session.log.Lines().empty());
      continue;
    }
    ++setAside;
    ASSERT_TRUE(SameState(session.store.All(), Numbered(1))) << "cut at " << length;
    ASSERT_TRUE(session.LoggedAll({fileB, "kept aside as " + fileB + ".broken-1"}));
    EXPECT_EQ(cut->Contents(fileB + ".broken-1"), newer.substr(0, length));
  }
  EXPECT_GT(intact, 0);
  EXPECT_GT(setAside, 100);
}

TEST(FileStoreBackendTest, UnusableFilesAreKeptAsideAndReported) {
  const std::string cutShort = "{\n  \"generation\": 3,\n  \"ints\": {\n    \"level\": 4";
  struct Case {
    const char* what;
    std::string contents;
  } cases[] = {
      {"empty", ""},           {"binary", std::string("\x00\x01\xfe\xff garbage", 12)},
      {"cut short", cutShort}, {"not an object", "[1, 2, 3]"},
      {"null", "null"},        {"not UTF-8", "{\"generation\": 9, \"strings\": {\"a\": \"\xff\"}}"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto files = std::make_shared<FaultyFileSystem>();
    {
      Session session(files);
      session.Apply(Numbered(1));
      ASSERT_TRUE(session.store.Save());
    }
    files->Put(fileB, c.contents);
    files->Put(fileB + ".broken-1", "an earlier one");
    Session session(files);
    EXPECT_TRUE(SameState(session.store.All(), Numbered(1)));
    EXPECT_TRUE(
        session.LoggedAll({fileB, "cannot be used", "kept aside as " + fileB + ".broken-2"}));
    EXPECT_EQ(files->Contents(fileB + ".broken-2"), c.contents);
    EXPECT_EQ(files->Contents(fileB + ".broken-1"), "an earlier one");
    EXPECT_FALSE(files->Contents(fileB));
  }
}

TEST(FileStoreBackendTest, WithNoUsableFileTheStoreStartsEmptyAndSaysSo) {
  auto files = std::make_shared<FaultyFileSystem>();
  files->Put(fileA, "garbage");
  files->Put(fileB, "{");
  // The folder refuses the renames: the files stay, and the log says the next save overwrites.
  files->SetReadOnly(true);
  Session session(files);
  files->SetReadOnly(false);
  EXPECT_TRUE(session.store.All().empty());
  EXPECT_TRUE(session.LoggedAll({fileA, "could not be kept aside", "next save"}));
  EXPECT_TRUE(session.LoggedAll({fileB, "could not be kept aside", "next save"}));
  EXPECT_TRUE(session.LoggedAll({"No usable settings file", folder}));

  session.Apply(Numbered(3));
  ASSERT_TRUE(session.store.Save());
  Session next(files);
  EXPECT_TRUE(SameState(next.store.All(), Numbered(3)));
}

TEST(FileStoreBackendTest, HalfOfANewSaveOverAnOlderOneIsDamagedNotAHandEdit) {
  // A save killed between two blocks of its write leaves the start of the new text over the
  // end of the old; with values of equal width the result is valid JSON.
  auto files = std::make_shared<FaultyFileSystem>();
  auto wide = [](int n) {
    State state;
    for (int i = 0; i < 300; ++i) state["key" + std::to_string(i)] = 1000000 + n;
    return state;
  };
  std::string older;
  {
    Session session(files);
    session.Apply(wide(1));
    ASSERT_TRUE(session.store.Save());
    older = *files->Contents(fileA);
    session.Apply(wide(2));
    ASSERT_TRUE(session.store.Save());
    session.Apply(wide(3));
    ASSERT_TRUE(session.store.Save());
  }
  const std::string newest = *files->Contents(fileA);
  ASSERT_EQ(newest.size(), older.size());
  ASSERT_GT(newest.size(), 4096u);
  files->Put(fileA, newest.substr(0, 4096) + older.substr(4096));
  Session session(files);
  EXPECT_TRUE(SameState(session.store.All(), wide(2)));
  EXPECT_TRUE(session.LoggedAll({fileA, "different saves", "kept aside"}));
  EXPECT_FALSE(session.Logged("edited by hand"));
}

TEST(FileStoreBackendTest, AHandEditLoadsEntryByEntry) {
  auto files = std::make_shared<FaultyFileSystem>();
  SaveTwoStates(files);
  if (::testing::Test::HasFatalFailure()) return;
  auto edit = [&](const std::string& path, const std::string& from, const std::string& to) {
    std::string text = *files->Contents(path);
    std::size_t at = text.find(from);
    ASSERT_NE(at, std::string::npos) << text;
    files->Put(path, text.replace(at, from.size(), to));
  };

  // Only re-indented: the checksum is over the values, so nothing is reported.
  files->Put(fileB, nlohmann::json::parse(*files->Contents(fileB)).dump(4));
  {
    Session session(files);
    EXPECT_TRUE(SameState(session.store.All(), Numbered(2)));
    EXPECT_TRUE(session.log.Lines().empty());
  }

  // A changed value in the newer file: loaded, and reported.
  edit(fileB, "\"score\": 200", "\"score\": 99999");
  {
    Session session(files);
    State expected = Numbered(2);
    expected["score"] = 99999;
    EXPECT_TRUE(SameState(session.store.All(), expected));
    EXPECT_TRUE(session.LoggedAll({fileB, "does not match its checksum", "edited by hand"}));
  }

  // An edit of the older file does not win over the newer save; it is mentioned.
  edit(fileA, "\"score\": 100", "\"score\": 5");
  {
    Session session(files);
    EXPECT_EQ(session.store.GetInt("score"), 99999);
    EXPECT_TRUE(session.LoggedAll({fileA, "does not match its checksum", "is not used"}));
  }
}

TEST(FileStoreBackendTest, EntriesOfTheWrongShapeAreSkippedOneByOne) {
  auto files = std::make_shared<FaultyFileSystem>();
  files->Put(fileA, R"({
    "generation": 4,
    "ints": {"good": 7, "text": "5", "tooBig": 2147483648, "tooSmall": -2147483649,
             "fraction": 1.5, "flag": true},
    "floats": {"x": 0.25, "whole": 3, "huge": 1e39, "word": "NaN", "list": [1]},
    "strings": {"s": "ok", "number": 5, "good": "again"},
    "byteStrings": {"raw": "ff00", "odd": "abc", "notHex": "zz"},
    "surplus": {}
  })");
  Session session(files);
  EXPECT_TRUE(SameState(session.store.All(), {{"good", 7},
                                              {"x", 0.25f},
                                              {"whole", 3.0f},
                                              {"s", std::string("ok")},
                                              {"raw", std::string("\xff\x00", 2)}}));
  for (const char* skipped : {"text", "tooBig", "tooSmall", "fraction", "flag", "huge", "word",
                              "list", "number", "odd", "notHex", "surplus"}) {
    EXPECT_TRUE(session.LoggedAll({fileA, std::string("\"") + skipped + "\""})) << skipped;
  }
  EXPECT_TRUE(session.LoggedAll({fileA, "\"good\" in \"strings\"", "another type"}));
  EXPECT_TRUE(session.LoggedAll({fileA, "edited by hand"}));
}

TEST(FileStoreBackendTest, AFileThatCannotBeReadIsNotOverwrittenByTheNextSave) {
  auto files = std::make_shared<FaultyFileSystem>();
  SaveTwoStates(files);
  if (::testing::Test::HasFatalFailure()) return;
  const std::string older = *files->Contents(fileA);
  files->FailCall(2, std::errc::io_error);  // reading settings.b.json
  Session session(files);
  EXPECT_TRUE(SameState(session.store.All(), Numbered(1)));
  EXPECT_TRUE(session.LoggedAll({"Could not read", fileB}));
  session.Apply(Numbered(3));
  ASSERT_TRUE(session.store.Save());
  EXPECT_EQ(files->Contents(fileA), older);
  Session next(files);
  EXPECT_TRUE(SameState(next.store.All(), Numbered(3)));
}

// The states before a save: nothing saved, one file, both files, and both files holding more
// than the save that follows, so that it has to shorten the file.
struct Before {
  const char* what;
  int saves;
  bool wide;
};
constexpr Before befores[] = {{"fresh install", 0, false},
                              {"one file", 1, false},
                              {"both files", 3, false},
                              {"both files, then a shorter save", 3, true}};

// Fills files with saves and returns the state they hold.
State Prepare(const std::shared_ptr<FaultyFileSystem>& files, const Before& before) {
  Session session(files);
  for (int n = 1; n <= before.saves; ++n) {
    State state = Numbered(n);
    for (int i = 0; before.wide && i < 300; ++i) state["filler" + std::to_string(i)] = n;
    session.Apply(state);
    EXPECT_TRUE(session.store.Save());
  }
  return session.store.All();
}

TEST(FileStoreBackendTest, AFailureAtAnyCallOfASaveChangesNeitherFile) {
  for (const Before& before : befores) {
    for (std::errc error : {std::errc::no_space_on_device, std::errc::io_error}) {
      bool failed = true;
      for (int call = 1; failed; ++call) {
        SCOPED_TRACE(std::string(before.what) + ", " + std::make_error_code(error).message() +
                     " at call " + std::to_string(call));
        ASSERT_LT(call, 30);
        auto files = std::make_shared<FaultyFileSystem>();
        State old = Prepare(files, before);
        Session session(files);
        const auto a = files->Contents(fileA);
        const auto b = files->Contents(fileB);
        session.Apply(Numbered(50));
        files->FailCall(call, error);
        failed = !session.store.Save();
        files->Disarm();
        if (failed) {
          EXPECT_EQ(files->Contents(fileA), a);
          EXPECT_EQ(files->Contents(fileB), b);
          EXPECT_TRUE(session.LoggedAll(
              {"Saving the settings to /data/settings.", std::make_error_code(error).message()}));
          EXPECT_TRUE(session.Logged("as they were before this save"));
          EXPECT_TRUE(SameState(session.store.All(), Numbered(50)));
          Session meanwhile(files);
          EXPECT_TRUE(SameState(meanwhile.store.All(), old));
          EXPECT_TRUE(meanwhile.log.Lines().empty());
          // Nothing changed since, and the next save still goes through.
          ASSERT_TRUE(session.store.Save());
        }
        Session next(files);
        EXPECT_TRUE(SameState(next.store.All(), Numbered(50)));
      }
    }
  }
}

TEST(FileStoreBackendTest, APowerCutAtAnyCallOfASaveLeavesTheOldOrTheNewState) {
  for (const Before& before : befores) {
    for (bool tear : {false, true}) {
      bool cut = true;
      for (int call = 1; cut; ++call) {
        SCOPED_TRACE(std::string(before.what) + (tear ? ", torn" : "") + ", power cut at call " +
                     std::to_string(call));
        ASSERT_LT(call, 30);
        auto files = std::make_shared<FaultyFileSystem>();
        State old = Prepare(files, before);
        {
          Session session(files);
          session.Apply(Numbered(50));
          files->CutPowerAtCall(call);
          cut = !session.store.Save();
        }
        files->PowerCut(tear);
        Session after(files);
        if (cut) {
          EXPECT_TRUE(SameState(after.store.All(), old) ||
                      SameState(after.store.All(), Numbered(50)));
        } else {
          EXPECT_TRUE(SameState(after.store.All(), Numbered(50)));
        }
        // Whatever the cut left, the game saves on from there.
        after.Apply(Numbered(60));
        ASSERT_TRUE(after.store.Save());
        files->PowerCut();
        Session later(files);
        EXPECT_TRUE(SameState(later.store.All(), Numbered(60)));
      }
    }
  }
}

TEST(FileStoreBackendTest, AFolderThatRefusesWritesFailsTheSaveAndKeepsTheValues) {
  auto files = std::make_shared<FaultyFileSystem>();
  Prepare(files, befores[1]);
  Session session(files);
  session.Apply(Numbered(2));
  files->SetReadOnly(true);
  EXPECT_FALSE(session.store.Save());
  EXPECT_TRUE(session.LoggedAll({fileB, "Permission denied"}));
  EXPECT_TRUE(SameState(session.store.All(), Numbered(2)));
  files->SetReadOnly(false);
  EXPECT_TRUE(session.store.Save());
  Session next(files);
  EXPECT_TRUE(SameState(next.store.All(), Numbered(2)));
}

TEST(FileStoreBackendTest, ARealReadOnlyFolderFailsTheSave) {
  if (::geteuid() == 0) GTEST_SKIP() << "permissions do not stop root from writing";
  TempFolder dir;
  auto files = std::make_shared<PosixFileSystem>();
  Session session(files, dir.Path());
  session.Apply(Numbered(1));
  ASSERT_EQ(::chmod(dir.Path().c_str(), 0555), 0);
  EXPECT_FALSE(session.store.Save());
  EXPECT_TRUE(session.LoggedAll({dir.Path() + "/settings.a.json", "Permission denied"}));
  ASSERT_EQ(::chmod(dir.Path().c_str(), 0755), 0);
  EXPECT_TRUE(session.store.Save());
}

// Child processes save over and over, each save giving every key the same new number, and are
// killed at random moments, until 500 saves went through. Whatever loads after a kill must be
// one whole save: the last one the child reported or the one it was in the middle of.
TEST(FileStoreBackendTest, AProcessKilledWhileSavingLeavesAWholeSave) {
  TempFolder dir;
  auto files = std::make_shared<PosixFileSystem>();
  constexpr int totalSaves = 500;
  // Files of 3 and of 7 blocks in turn, so that saves also shorten files.
  auto keyCount = [](int number) { return number % 2 == 0 ? 300 : 700; };
  auto apply = [&](SettingsStore& store, int number) {
    store.DeleteAll();
    for (int i = 0; i < keyCount(number); ++i) store.SetInt("key" + std::to_string(i), number);
  };
  const int first = 1000000;  // every number has seven digits, so torn files stay valid JSON
  int saved = first;
  {
    Session session(files, dir.Path());
    apply(session.store, saved);
    ASSERT_TRUE(session.store.Save());
  }
  std::mt19937 random(20240611);
  for (int round = 1; saved < first + totalSaves; ++round) {
    int reports[2];
    ASSERT_EQ(::pipe(reports), 0);
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      ::close(reports[0]);
      Session session(files, dir.Path());
      for (int number = session.store.GetInt("key0") + 1;; ++number) {
        apply(session.store, number);
        if (!session.store.Save()) ::_exit(2);
        if (::write(reports[1], &number, sizeof number) != sizeof number) ::_exit(3);
      }
    }
    ::close(reports[1]);
    int lastReported = saved;
    int reportsBeforeKill = std::uniform_int_distribution<int>(0, 30)(random);
    for (int n = 0; n < reportsBeforeKill; ++n) {
      if (::read(reports[0], &lastReported, sizeof lastReported) != sizeof lastReported) break;
    }
    ::usleep(std::uniform_int_distribution<unsigned>(0, 300)(random));
    ::kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    int number;
    while (::read(reports[0], &number, sizeof number) == sizeof number) lastReported = number;
    ::close(reports[0]);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the child failed a save, round " << round;

    Session session(files, dir.Path());
    int loaded = session.store.GetInt("key0");
    ASSERT_EQ(static_cast<int>(session.store.All().size()), keyCount(loaded)) << "round " << round;
    for (const auto& [key, value] : session.store.All()) {
      ASSERT_EQ(value, StoredValue(loaded)) << key << " is from another save, round " << round;
    }
    ASSERT_TRUE(loaded == lastReported || loaded == lastReported + 1)
        << "loaded " << loaded << ", last reported " << lastReported << ", round " << round;
    saved = loaded;
  }
}

}  // namespace
}  // namespace sp
