// The tables that fill themselves at program start refuse a second entry of a name, loudly: the
// program stops and names the table's kind and the name.
#include <gtest/gtest.h>

#include "app/ScenarioVerbs.h"
#include "platform/content/ContentCatalogue.h"
#include "platform/core/SceneCatalogue.h"
#include "platform/reflect/ClassInfo.h"
#include "platform/reflect/ClassTable.h"

namespace sp {
namespace {

TEST(DuplicateName, EverySelfRegisteringTableStopsTheProgramOnASecondEntryOfAName) {
  EXPECT_DEATH(SceneCatalogue::AddScene("MainMenu", [](Runtime&) {}),
               "the scene \"MainMenu\" is registered twice");
  EXPECT_DEATH(
      SceneCatalogue::AddTemplate(
          "ThrownGrenade", [](Runtime& r) -> SceneObject& { return r.CreateObject("Copy"); }),
      "the template \"ThrownGrenade\" is registered twice");
  EXPECT_DEATH(
      ContentCatalogue::Add("levels.json", [](const ContentFile&, ContentErrors&) { return true; }),
      "the content file \"levels.json\" is registered twice");
  static ClassInfo copy;
  copy.name = "GoogleAds";
  EXPECT_DEATH(ClassTable::Register(copy), "the component class \"GoogleAds\" is registered twice");
  EXPECT_DEATH(ScenarioVerbs::Add("tap", [](ScenarioContext&) {}),
               "the scenario command \"tap\" is registered twice");
}

}  // namespace
}  // namespace sp
