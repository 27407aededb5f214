// The mission screens' texts: the shipped briefings fit their levels, and broken files are
// refused with the entry named.
#include <gtest/gtest.h>

#include <string>

#include "mission/LevelCatalogue.h"
#include "selection/MissionContent.h"

namespace sp {
namespace {

// Pairs each shipped level with its briefing by number. The mission stored with the briefing must
// equal the level's own, so a changed objective fails here until the briefing's entry follows.
TEST(MissionContent, EveryLevelHasABriefingWrittenForItsObjective) {
  ContentErrors errors;
  auto levels = ContentFile::Read(LevelCatalogue::kFileName, errors);
  auto missions = ContentFile::Read(MissionContent::kFile, errors);
  // errors.front() is evaluated only when the assertion fails, so the empty list of a good load is
  // not touched.
  ASSERT_TRUE(levels && missions) << errors.front();
  ASSERT_TRUE(LevelCatalogue::Load(*levels, errors)) << errors.front();
  ASSERT_TRUE(MissionContent::Load(*missions, errors)) << errors.front();
  const MissionContent& content = MissionContent::Get();
  // Must hold before the loop: level numbers count from 1 and the list from 0, so level 3 reads
  // briefings[2], and a shorter list would be read past its end.
  ASSERT_EQ(content.briefings.size(), LevelCatalogue::Levels().size());
  for (const LevelData& level : LevelCatalogue::Levels()) {
    SCOPED_TRACE("level " + std::to_string(level.number));
    const MissionContent::Briefing& briefing = content.briefings[level.number - 1];
    EXPECT_EQ(briefing.mission, level.mission) << "rewrite the briefing for the new objective";
  }
  EXPECT_EQ(content.modes.size(), 3u);
}

TEST(MissionContent, BrokenEntriesAreNamedAndNothingIsKept) {
  const std::string mode = R"({"panel": "P", "operation": "o", "fieldNotes": "f"})";
  auto file = [&](const std::string& slide, const std::string& panel2,
                  const std::string& briefing2) {
    std::string modes = R"({"panel": "EliteMissionPanel", "operation": "o", "fieldNotes": "f"},)";
    modes += panel2 + R"(, {"panel": "CombatFieldPanel", "operation": "o", "fieldNotes": "f"})";
    return R"({"slideSeconds": )" + slide + R"(, "modes": [)" + modes +
           R"(], "briefings": [{"level": 1, "mission": "Mission1", "text": "t"}, )" + briefing2 +
           "]}";
  };
  const std::string goodMode =
      R"({"panel": "RoyaleBattlePanel", "operation": "o", "fieldNotes": "f"})";
  const std::string goodBriefing = R"({"level": 2, "mission": "Mission3", "text": "t"})";
  struct Case {
    std::string text;
    std::string error;
  } cases[] = {
      {file("0", goodMode, goodBriefing),
       "missions.json:1: root.slideSeconds: expected a number from 0.05 to 1.5, found 0"},
      {file("2", goodMode, goodBriefing),
       "missions.json:1: root.slideSeconds: expected a number from 0.05 to 1.5, found 2"},
      {file("0.4", mode, goodBriefing),
       "missions.json:1: modes[1].panel: expected \"RoyaleBattlePanel\", found \"P\""},
      {file("0.4", goodMode, R"({"level": 3, "mission": "Mission1", "text": "t"})"),
       "missions.json:1: briefings[1].level: expected 2, found 3"},
      {file("0.4", goodMode, R"({"level": 2, "mission": "Mission7", "text": "t"})"),
       "missions.json:1: briefings[1].mission: expected Mission1 ... Mission6, found \"Mission7\""},
      {file("0.4", goodMode, R"({"level": 2, "mission": "Mission1", "text": ""})"),
       "missions.json:1: briefings[1].text: expected a text, found \"\""},
      {R"({"slideSeconds": 0.4, "modes": [], "briefings": []})",
       "missions.json:1: modes: expected 3 modes, found 0"},
  };
  ContentErrors errors;
  auto good =
      ContentFile::Parse(MissionContent::kFile, file("0.4", goodMode, goodBriefing), errors);
  ASSERT_TRUE(good && MissionContent::Load(*good, errors)) << errors.front();
  ASSERT_EQ(MissionContent::Get().briefings.size(), 2u);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    ContentErrors found;
    auto broken = ContentFile::Parse(MissionContent::kFile, c.text, found);
    ASSERT_TRUE(broken);
    EXPECT_FALSE(MissionContent::Load(*broken, found));
    ASSERT_FALSE(found.empty());
    EXPECT_EQ(found.front().rfind(c.error, 0), 0u) << found.front();
    EXPECT_EQ(MissionContent::Get().briefings.size(), 2u);  // the last good file stays
  }
}

}  // namespace
}  // namespace sp
