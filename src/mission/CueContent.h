#pragma once
// The mission's scripted texts and voices from content/cues.json: the nine tutorial messages of
// level 1, the voice lines a level plays (each after its delay from the one before), and the
// timed texts each mission type shows when its level starts: a banner about the objective that
// stays a few seconds and a short flash that goes after 0.8 s.
#include <map>
#include <string>
#include <vector>

#include "mission/Mission.h"
#include "platform/content/ContentFile.h"

namespace sp {

struct CueContent {
  static constexpr const char* kFile = "cues.json";
  static constexpr int kTutorialMessages = 9;
  static constexpr int kMostVoiceLines = 7;

  struct VoiceCue {
    float wait = 0;  // seconds after the line before (the first: after the start)
    std::string clip;
    std::string text;  // the subtitle
  };
  struct MissionText {
    std::string banner;  // empty: none
    float seconds = 0;   // how long the banner stays
    std::string flash;   // empty: none
  };

  std::vector<std::string> tutorial;
  std::map<int, std::vector<VoiceCue>> voices;  // by level number
  std::map<Mission, MissionText> missionTexts;

  // The data read at start (empty before the content was loaded).
  static const CueContent& Get();
  static bool Load(const ContentFile& file, ContentErrors& errors);

  // What a level shows and plays; empty when it has none.
  const std::vector<VoiceCue>& VoicesOf(int level) const;
  const MissionText& TextsOf(Mission mission) const;
};

}  // namespace sp
