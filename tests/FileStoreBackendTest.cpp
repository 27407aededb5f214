#include "platform/store/FileStoreBackend.h"

#include <fcntl.h>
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
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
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
  ASSERT_FALSE(files->ReadFile(dir.Path() + "/settings.a.json", text, 1 << 20));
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
      {"empty", ""},
      {"binary", std::string("\x00\x01\xfe\xff garbage", 12)},
      {"cut short", cutShort},
      {"not an object", "[1, 2, 3]"},
      {"null", "null"},
      {"not UTF-8", "{\"generation\": 9, \"strings\": {\"a\": \"\xff\"}}"},
      {"nested 70000 deep", "{\"generation\": 9, \"ints\": {\"a\": " + std::string(70000, '[') +
                                std::string(70000, ']') + "}}"},
      {"larger than 1 MiB", "{\"generation\": 9}" + std::string(1 << 20, ' ')},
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

// A single flipped bit anywhere in the text of the newer file loads the newer save (a flip that
// keeps its meaning, such as the case of a hex digit) or the intact older one, never a changed
// state, and the damaged file is kept aside.
TEST(FileStoreBackendTest, AFlippedBitInTheNewerFileNeverBeatsTheIntactOlderOne) {
  auto files = std::make_shared<FaultyFileSystem>();
  SaveTwoStates(files);
  if (::testing::Test::HasFatalFailure()) return;
  const std::string older = *files->Contents(fileA);
  const std::string newer = *files->Contents(fileB);
  const std::size_t text = newer.find_last_of('}') + 1;
  int olderLoaded = 0;
  for (std::size_t bit = 0; bit < text * 8; ++bit) {
    std::string flipped = newer;
    flipped[bit / 8] = static_cast<char>(flipped[bit / 8] ^ (1 << (bit % 8)));
    auto one = std::make_shared<FaultyFileSystem>();
    one->Put(fileA, older);
    one->Put(fileB, flipped);
    Session session(one);
    if (SameState(session.store.All(), Numbered(2))) continue;
    ++olderLoaded;
    ASSERT_TRUE(SameState(session.store.All(), Numbered(1))) << "bit " << bit;
    ASSERT_EQ(one->Contents(fileB + ".broken-1"), flipped) << "bit " << bit;
    ASSERT_TRUE(session.LoggedAll({fileB, "kept aside"})) << "bit " << bit;
  }
  EXPECT_GT(olderLoaded, static_cast<int>(text * 7));
}

// A save whose 4 KiB pages reach the disk in any order and are cut off at any page leaves a file
// of old and new pages; whatever mix it is, the load is the new save or the intact other one.
TEST(FileStoreBackendTest, ASaveTornBetweenPagesInAnyOrderLoadsAWholeSave) {
  auto wide = [](int n, int keys) {
    State state;
    for (int i = 0; i < keys; ++i) state["key" + std::to_string(i)] = 1000000 + n;
    state["count"] = keys;
    return state;
  };
  constexpr std::size_t page = 4096;
  // Files of 4 and 5 pages, growing and shrinking and keeping their size.
  for (auto [oldKeys, newKeys] : {std::pair{600, 600}, {600, 800}, {800, 600}}) {
    auto files = std::make_shared<FaultyFileSystem>();
    std::string before;
    {
      Session session(files);
      for (int n = 1; n <= 3; ++n) {
        session.Apply(wide(n, n == 2 ? newKeys : oldKeys));
        ASSERT_TRUE(session.store.Save());
        if (n == 1) before = *files->Contents(fileA);
      }
    }
    // settings.a.json holds save 3 over save 1; settings.b.json save 2. Write save 4 into the
    // file of save 2 as the torn mixtures of the two.
    const std::string intact = *files->Contents(fileA);
    const std::string old = *files->Contents(fileB);
    std::string next;
    {
      auto scratch = std::make_shared<FaultyFileSystem>();
      scratch->Put(fileA, intact);
      scratch->Put(fileB, old);
      Session session(scratch);
      session.Apply(wide(4, newKeys));
      ASSERT_TRUE(session.store.Save());
      next = *scratch->Contents(fileB);
    }
    const std::size_t pages = (std::max(old.size(), next.size()) + page - 1) / page;
    ASSERT_GE(pages, 4u);
    for (unsigned landed = 0; landed < (1u << pages); ++landed) {
      for (std::size_t length : {old.size(), next.size()}) {
        std::string torn(length, '\0');
        for (std::size_t p = 0; p * page < length; ++p) {
          const std::string& from = landed & (1u << p) ? next : old;
          if (p * page < from.size()) torn.replace(p * page, page, from.substr(p * page, page));
        }
        auto mixed = std::make_shared<FaultyFileSystem>();
        mixed->Put(fileA, intact);
        mixed->Put(fileB, torn.substr(0, length));
        Session session(mixed);
        SCOPED_TRACE("pages landed " + std::to_string(landed) + ", length " +
                     std::to_string(length));
        ASSERT_TRUE(SameState(session.store.All(), wide(4, newKeys)) ||
                    SameState(session.store.All(), wide(3, oldKeys)));
        EXPECT_FALSE(session.Logged("edited by hand"));
      }
    }
  }
}

// Names that are not regular files, and a file larger than any save, are damaged: kept aside
// without blocking or reading them, the other file loads, and the next save goes through.
TEST(FileStoreBackendTest, WhatIsNotARegularFileOfAFewBlocksIsKeptAside) {
  struct Case {
    const char* what;
    std::function<int(const std::string&)> make;  // returns 0 on success
  } cases[] = {
      {"a pipe", [](const std::string& p) { return ::mkfifo(p.c_str(), 0644); }},
      {"a link to /dev/zero",
       [](const std::string& p) { return ::symlink("/dev/zero", p.c_str()); }},
      {"a dangling link",
       [](const std::string& p) { return ::symlink("missing.json", p.c_str()); }},
      {"a folder", [](const std::string& p) { return ::mkdir(p.c_str(), 0755); }},
      {"a 5 GB file",
       [](const std::string& p) {
         int fd = ::open(p.c_str(), O_CREAT | O_WRONLY, 0644);
         int result = fd < 0 ? -1 : ::ftruncate(fd, 5LL << 30);
         if (fd >= 0) ::close(fd);
         return result;
       }},
  };
  for (const Case& c : cases) {
    for (bool otherFile : {true, false}) {
      SCOPED_TRACE(std::string(c.what) + (otherFile ? ", beside a save" : ", alone"));
      TempFolder dir;
      auto files = std::make_shared<PosixFileSystem>();
      const std::string a = dir.Path() + "/settings.a.json";
      const std::string b = dir.Path() + "/settings.b.json";
      if (otherFile) {
        Session first(files, dir.Path());
        first.Apply(Numbered(1));
        ASSERT_TRUE(first.store.Save());
      }
      ASSERT_EQ(c.make(otherFile ? b : a), 0) << std::strerror(errno);
      const std::string damaged = otherFile ? b : a;
      Session session(files, dir.Path());
      EXPECT_TRUE(SameState(session.store.All(), otherFile ? Numbered(1) : State{}));
      EXPECT_TRUE(
          session.LoggedAll({damaged, "cannot be used", "kept aside as " + damaged + ".broken-1"}));
      struct stat info;
      EXPECT_EQ(::lstat((damaged + ".broken-1").c_str(), &info), 0);
      session.Apply(Numbered(2));
      ASSERT_TRUE(session.store.Save());
      Session next(files, dir.Path());
      EXPECT_TRUE(SameState(next.store.All(), Numbered(2)));
    }
  }
}

// A newest file claiming the largest generation does not make the next save generation 0,
// which would load as the oldest: numbering goes on from 1 and the new save wins.
TEST(FileStoreBackendTest, TheGenerationNumberGoesOnPastItsLargestValue) {
  auto files = std::make_shared<FaultyFileSystem>();
  std::vector<std::string> unwritable;
  files->Put(fileA, SettingsFileFormat::Encode(
                        Numbered(1), std::numeric_limits<std::uint64_t>::max(), unwritable));
  for (int n = 2; n <= 4; ++n) {
    Session session(files);
    EXPECT_TRUE(SameState(session.store.All(), Numbered(n - 1))) << "save " << n;
    EXPECT_TRUE(session.log.Lines().empty()) << session.log.Lines().front();
    session.Apply(Numbered(n));
    ASSERT_TRUE(session.store.Save());
  }
  EXPECT_NE(files->Contents(fileA)->find("\"generation\": 2,"), std::string::npos);
  EXPECT_NE(files->Contents(fileB)->find("\"generation\": 3,"), std::string::npos);
}

// A device that keeps damaging the file leaves only the three newest copies kept aside.
TEST(FileStoreBackendTest, OnlyTheThreeNewestDamagedCopiesAreKept) {
  auto files = std::make_shared<FaultyFileSystem>();
  {
    Session session(files);
    session.Apply(Numbered(1));
    ASSERT_TRUE(session.store.Save());
  }
  files->Put(fileB + ".broken-7", "from an earlier version");
  for (int n = 1; n <= 5; ++n) {
    files->Put(fileB, "damage " + std::to_string(n));
    Session session(files);
    EXPECT_TRUE(SameState(session.store.All(), Numbered(1)));
  }
  std::vector<std::string> kept;
  for (const std::string& name : files->Names())
    if (name.find(".broken-") != std::string::npos) kept.push_back(name);
  EXPECT_EQ(kept, (std::vector<std::string>{fileB + ".broken-10", fileB + ".broken-11",
                                            fileB + ".broken-12"}));
  EXPECT_EQ(files->Contents(fileB + ".broken-12"), "damage 5");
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

// Next to an intact file, a file whose values do not match its checksum is damaged: a flipped
// bit or a torn save must not beat the intact older save. Only with no intact file is it a hand
// edit, loaded entry by entry.
TEST(FileStoreBackendTest, AChecksumMismatchIsDamageBesideAnIntactFileAndAHandEditOtherwise) {
  auto files = std::make_shared<FaultyFileSystem>();
  SaveTwoStates(files);
  if (::testing::Test::HasFatalFailure()) return;
  const std::string older = *files->Contents(fileA);
  auto edited = [](std::string text, const std::string& from, const std::string& to) {
    std::size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << text;
    return at == std::string::npos ? text : text.replace(at, from.size(), to);
  };

  // Only re-indented: the checksum is over the values, so nothing is reported.
  files->Put(fileB, nlohmann::json::parse(*files->Contents(fileB)).dump(4));
  {
    Session session(files);
    EXPECT_TRUE(SameState(session.store.All(), Numbered(2)));
    EXPECT_TRUE(session.log.Lines().empty());
  }

  // A changed value in the newer file, the older one intact: the older save loads.
  const std::string changed = edited(*files->Contents(fileB), "\"score\": 200", "\"score\": 99999");
  files->Put(fileB, changed);
  {
    Session session(files);
    EXPECT_TRUE(SameState(session.store.All(), Numbered(1)));
    EXPECT_TRUE(session.LoggedAll({fileB, "do not match its checksum", fileA + " is intact",
                                   "kept aside as " + fileB + ".broken-1"}));
    EXPECT_EQ(files->Contents(fileB + ".broken-1"), changed);
    EXPECT_FALSE(session.Logged("edited by hand"));
  }

  // The same edit with no intact file beside it is a hand edit.
  files->Put(fileB, changed);
  files->Remove(fileA);
  {
    Session session(files);
    State expected = Numbered(2);
    expected["score"] = 99999;
    EXPECT_TRUE(SameState(session.store.All(), expected));
    EXPECT_TRUE(session.LoggedAll({fileB, "does not match its checksum", "edited by hand"}));
  }

  // Both edited: the later one is the hand edit, the other is left for the next save.
  files->Put(fileA, edited(older, "\"score\": 100", "\"score\": 5"));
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

// A store that grows past what a settings file may hold is not written: the save fails as on a
// full disk, the files keep the last readable save, and the values stay in memory.
TEST(FileStoreBackendTest, ASaveLargerThanTheReadLimitIsRefusedAndTheOldFilesKept) {
  auto files = std::make_shared<FaultyFileSystem>();
  Session session(files);
  const std::string big(1000000, 'x');
  session.store.SetString("notes", big);
  ASSERT_TRUE(session.store.Save());
  session.store.SetString("more", std::string(60000, 'y'));
  const std::optional<std::string> beforeA = files->Contents(fileA);
  EXPECT_FALSE(session.store.Save());
  EXPECT_TRUE(session.LoggedAll({fileB, "was refused", "1048576"}));
  EXPECT_EQ(files->Contents(fileA), beforeA);
  EXPECT_EQ(files->Contents(fileB), std::nullopt);
  EXPECT_EQ(session.store.GetString("more").size(), 60000u);
  Session next(files);
  EXPECT_TRUE(next.log.Lines().empty()) << next.log.Lines().front();
  EXPECT_TRUE(SameState(next.store.All(), State{{"notes", big}}));
}

// A settings name that has other names too (a hard link to a file elsewhere) is not the store's:
// it is kept aside like a link, and no save writes through it.
TEST(FileStoreBackendTest, AHardLinkedFileIsKeptAsideAndNeverWritten) {
  TempFolder dir, elsewhere;
  auto files = std::make_shared<PosixFileSystem>();
  auto read = [](const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  };
  const std::string outside = elsewhere.Path() + "/settings.a.json";
  {
    Session other(files, elsewhere.Path());
    other.Apply(Numbered(1));
    ASSERT_TRUE(other.store.Save());
  }
  const std::string original = read(outside);
  const std::string a = dir.Path() + "/settings.a.json";
  ASSERT_EQ(::link(outside.c_str(), a.c_str()), 0) << std::strerror(errno);
  {
    Session session(files, dir.Path());
    EXPECT_TRUE(SameState(session.store.All(), State{}));
    EXPECT_TRUE(session.LoggedAll({a, "a hard link", "kept aside as " + a + ".broken-1"}));
    for (int n = 2; n <= 4; ++n) {
      session.Apply(Numbered(n));
      ASSERT_TRUE(session.store.Save());
    }
  }
  // A link made while the game runs is refused by the save itself.
  const std::string b = dir.Path() + "/settings.b.json";
  Session session(files, dir.Path());
  EXPECT_TRUE(SameState(session.store.All(), Numbered(4)));
  ASSERT_EQ(::unlink(b.c_str()), 0);
  ASSERT_EQ(::link(outside.c_str(), b.c_str()), 0);
  session.Apply(Numbered(5));
  EXPECT_FALSE(session.store.Save());
  EXPECT_TRUE(session.LoggedAll({b, "a hard link"}));
  EXPECT_EQ(read(outside), original);
}

// A file system whose renames all fail, as in a folder where nothing may be renamed.
class NoRenames : public PosixFileSystem {
 public:
  std::error_code Rename(const std::string&, const std::string&) override {
    return std::make_error_code(std::errc::permission_denied);
  }
};

// A pipe that could not be set aside does not make the save wait for a reader: it fails at
// once, and the values stay in memory.
TEST(FileStoreBackendTest, APipeThatCannotBeSetAsideFailsTheSaveWithoutWaiting) {
  TempFolder dir;
  {
    Session first(std::make_shared<PosixFileSystem>(), dir.Path());
    first.Apply(Numbered(1));
    ASSERT_TRUE(first.store.Save());
  }
  const std::string b = dir.Path() + "/settings.b.json";
  ASSERT_EQ(::mkfifo(b.c_str(), 0644), 0);
  Session session(std::make_shared<NoRenames>(), dir.Path());
  EXPECT_TRUE(SameState(session.store.All(), Numbered(1)));
  EXPECT_TRUE(session.LoggedAll(
      {b, "could not be kept aside", "saves into it fail until it is moved away"}));
  session.Apply(Numbered(2));
  ::alarm(20);  // a save that waits for a reader ends the test here
  EXPECT_FALSE(session.store.Save());
  ::alarm(0);
  EXPECT_TRUE(session.LoggedAll({b, "failed while opening the file", "not a regular file"}));
  EXPECT_TRUE(SameState(session.store.All(), Numbered(2)));
  struct stat info;
  ASSERT_EQ(::lstat(b.c_str(), &info), 0);
  EXPECT_TRUE(S_ISFIFO(info.st_mode));
}

// Copy numbers never go round: once they reach the largest int, the kept copies are numbered
// again from 1 in their order, and the newest copy comes after them.
TEST(FileStoreBackendTest, CopyNumbersAtTheirLargestStartAgainInOrder) {
  auto files = std::make_shared<FaultyFileSystem>();
  {
    Session session(files);
    session.Apply(Numbered(1));
    ASSERT_TRUE(session.store.Save());
  }
  files->Put(fileB + ".broken-2147483646", "oldest");
  files->Put(fileB, "damage 1");
  { Session session(files); }
  files->Put(fileB, "damage 2");
  Session session(files);
  EXPECT_TRUE(SameState(session.store.All(), Numbered(1)));
  EXPECT_TRUE(session.Logged("kept aside as " + fileB + ".broken-3"));
  std::vector<std::string> kept;
  for (const std::string& name : files->Names())
    if (name.find(".broken-") != std::string::npos) kept.push_back(name);
  EXPECT_EQ(kept, (std::vector<std::string>{fileB + ".broken-1", fileB + ".broken-2",
                                            fileB + ".broken-3"}));
  EXPECT_EQ(files->Contents(fileB + ".broken-1"), "oldest");
  EXPECT_EQ(files->Contents(fileB + ".broken-2"), "damage 1");
  EXPECT_EQ(files->Contents(fileB + ".broken-3"), "damage 2");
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
