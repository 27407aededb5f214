#include "mission/ScoreScript.h"

#include <string>

#include "mission/MissionReports.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/reflect/ClassBuilder.h"
#include "platform/store/SettingsStore.h"
#include "profile/KeyCatalogue.h"
#include "profile/Stocks.h"

namespace sp {

void ScoreScript::Start() {
  instance = this;
  MissionReports::ProvideTo(GetRuntime());
  score = Read(GetRuntime().Store(), keys::score);
  ShowScore();
}

void ScoreScript::Update() {
  score = storedScore_.Get(GetRuntime().Store());
  ShowScore();
}

void ScoreScript::NewRandomObject() {
  const int count = static_cast<int>(scoreobjects.size());
  if (count == 0) {
    // A scene without award visuals still pays the coins.
    GetRuntime().GetLog().Write("ScoreScript: no award visuals configured");
  } else {
    const int k = GetRuntime().GetRandom().Range(0, count);
    if (curentindex >= 0 && curentindex < count && scoreobjects[curentindex])
      scoreobjects[curentindex]->SetActive(false);
    curentindex = k;
    if (scoreobjects[k]) scoreobjects[k]->SetActive(true);
  }
  Coinsadd();
}

void ScoreScript::Coinsadd() {
  const int coins = GetRuntime().GetRandom().Range(100, 200);
  // Added to the balance as stored now, not to the copy of this frame's start: another award of
  // the same frame (a guard of the player kit falling to the same grenade) stays counted.
  score = Stocks::Add(GetRuntime().Store(), keys::score, coins);
  currentscore = coins;
  ShowScore();
  currentscore = 0;
}

void ScoreScript::ShowScore() {
  if (textScore) textScore->text = std::to_string(score);
}

SP_DESCRIBE(ScoreScript, c) {
  c.Field("scoreobjects", &ScoreScript::scoreobjects);
  c.Field("curentindex", &ScoreScript::curentindex);
  c.Field("score", &ScoreScript::score);
  c.Field("currentscore", &ScoreScript::currentscore);
  c.Field("textScore", &ScoreScript::textScore);
  c.Static("instance", &ScoreScript::instance);
  c.Operation("NewRandomObject", &ScoreScript::NewRandomObject);
  c.Operation("Coinsadd", &ScoreScript::Coinsadd);
}

}  // namespace sp
