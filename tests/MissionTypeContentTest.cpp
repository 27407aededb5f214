// What the level-select screen says of each mission type: the shipped file has every type in
// order, and a broken file is refused with the entry named, keeping the last good one.
#include <gtest/gtest.h>

#include <string>

#include "selection/MissionTypeContent.h"

namespace sp {
namespace {

TEST(MissionTypeContent, TheShippedFileSaysSomethingOfEveryType) {
  ContentErrors errors;
  auto file = ContentFile::Read(MissionTypeContent::kFile, errors);
  ASSERT_TRUE(file) << errors.front();
  ASSERT_TRUE(MissionTypeContent::Load(*file, errors)) << errors.front();
  const MissionTypeContent& content = MissionTypeContent::Get();
  ASSERT_EQ(content.types.size(), 6u);
  EXPECT_EQ(content.Of(Mission::Mission2).line, "Catch the car in 30 s");
  for (const MissionTypeContent::Type& type : content.types) {
    EXPECT_FALSE(type.line.empty());
    EXPECT_FALSE(type.goal.empty());
  }
}

TEST(MissionTypeContent, BrokenEntriesAreNamedAndNothingIsKept) {
  auto file = [](const std::string& second) {
    std::string types = R"({"mission": "Mission1", "line": "l", "goal": "g"}, )" + second;
    for (int i = 3; i <= 6; ++i)
      types += R"(, {"mission": "Mission)" + std::to_string(i) + R"(", "line": "l", "goal": "g"})";
    return R"({"types": [)" + types + "]}";
  };
  const std::string good = R"({"mission": "Mission2", "line": "l2", "goal": "g"})";
  struct Case {
    std::string text;
    std::string error;
  } cases[] = {
      {file(R"({"mission": "Mission3", "line": "l", "goal": "g"})"),
       "mission_types.json:1: types[1].mission: expected \"Mission2\" (the types go in order), "
       "found \"Mission3\""},
      {file(R"({"mission": "Mission2", "line": "", "goal": "g"})"),
       "mission_types.json:1: types[1].line: expected a text, found \"\""},
      {file(R"({"mission": "Mission2", "line": "l", "goal": "g", "icon": "car"})"),
       "mission_types.json:1: types[1].icon: unknown key"},
      {R"({"types": [{"mission": "Mission1", "line": "l", "goal": "g"}]})",
       "mission_types.json:1: types: expected a list of 6 mission types, Mission1 first"},
      {R"({"kinds": []})", "mission_types.json:1: root"},
  };
  ContentErrors errors;
  auto parsed = ContentFile::Parse(MissionTypeContent::kFile, file(good), errors);
  ASSERT_TRUE(parsed && MissionTypeContent::Load(*parsed, errors)) << errors.front();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    ContentErrors found;
    auto broken = ContentFile::Parse(MissionTypeContent::kFile, c.text, found);
    ASSERT_TRUE(broken);
    EXPECT_FALSE(MissionTypeContent::Load(*broken, found));
    ASSERT_FALSE(found.empty());
    EXPECT_EQ(found.front().rfind(c.error, 0), 0u) << found.front();
    EXPECT_EQ(MissionTypeContent::Get().Of(Mission::Mission2).line, "l2");  // the good one stays
  }
}

}  // namespace
}  // namespace sp
