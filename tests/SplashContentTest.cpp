#include "frontend/SplashContent.h"

#include <gtest/gtest.h>

#include <functional>

#include "ContentErrorText.h"

#include "ads/AdConfig.h"
#include "frontend/ToastContent.h"

namespace sp {
namespace {

// The shipped file, parsed.
nlohmann::json Shipped(const std::string& name) {
  ContentErrors errors;
  std::optional<ContentFile> file = ContentFile::Read(name, errors);
  // EXPECT rather than ASSERT, because a fatal assertion can't be used in a function that returns
  // a value. The test goes on with a null tree but is already marked as failed.
  EXPECT_TRUE(file) << (errors.empty() ? "" : errors.front());
  return file ? file->Root() : nlohmann::json{};
}

// Loads an edited copy of a shipped file; returns the errors.
ContentErrors LoadEdited(const std::string& name, const std::function<void(nlohmann::json&)>& edit,
                         bool (*load)(const ContentFile&, ContentErrors&)) {
  nlohmann::json root = Shipped(name);
  edit(root);
  ContentErrors errors;
  // Going back through text puts the edit before the parser as well as the loader. Both add to the
  // same list, and text that doesn't parse never reaches load.
  std::optional<ContentFile> file = ContentFile::Parse(name, root.dump(2), errors);
  if (file) load(*file, errors);
  return errors;
}

struct BadContent {
  const char* file;
  const char* what;
  // Changes the tree in place. Indices such as events[12] are positions in the shipped file, so
  // adding or moving entries there means updating the edit and the expected path together.
  std::function<void(nlohmann::json&)> edit;
  std::string expected;  // the one error, in full
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in BadContent's namespace.
// Without it a failing case is shown as raw bytes.
void PrintTo(const BadContent& bad, std::ostream* out) {
  *out << bad.file << ", " << bad.what;
}

class ContentCheckTest : public ::testing::TestWithParam<BadContent> {};

TEST_P(ContentCheckTest, NamesTheFileAndTheEntry) {
  const BadContent& bad = GetParam();
  auto load = std::string(bad.file) == SplashContent::kFile  ? &SplashContent::Load
              : std::string(bad.file) == ToastContent::kFile ? &ToastContent::Load
                                                             : &AdConfig::Load;
  ContentErrors errors = LoadEdited(bad.file, bad.edit, load);
  ASSERT_EQ(errors.size(), 1u) << bad.what << (errors.empty() ? "" : ": " + errors.front());
  EXPECT_EQ(WithoutLine(errors.front()), bad.expected) << bad.what;
}

// The error can name a different entry from the edited one: moving events[1] to 0.7 is reported at
// events[2], which now comes too early. The touch count 4294967306 is 2^32 + 10; cut to 32 bits it
// would be 10 and pass as in range, so the case shows that the range is checked on the full
// number.
INSTANTIATE_TEST_SUITE_P(
    ShippedFilesEdited, ContentCheckTest,
    ::testing::Values(
        BadContent{"splash.json", "unknown operation",
                   [](nlohmann::json& r) { r["clip"]["events"][2]["operation"] = "Type"; },
                   "splash.json: clip.events[2].operation: no operation \"Type\" here"},
        BadContent{"splash.json", "piece without its text",
                   [](nlohmann::json& r) { r["clip"]["events"][2].erase("argument"); },
                   "splash.json: clip.events[2].argument: missing (Games takes one)"},
        BadContent{"splash.json", "events out of order",
                   [](nlohmann::json& r) { r["clip"]["events"][1]["time"] = 0.7; },
                   "splash.json: clip.events[2].time: earlier than the event before it"},
        BadContent{"splash.json", "event after the clip's end",
                   [](nlohmann::json& r) { r["clip"]["length"] = 5.0; },
                   "splash.json: clip.events[12].time: outside the clip (0 to 5 s)"},
        BadContent{"splash.json", "last piece typed twice",
                   [](nlohmann::json& r) {
                     // Taken from the file's own domain entry, so an earlier event repeats the
                     // last piece exactly.
                     r["clip"]["events"][3]["argument"] = r["domain"]["lastPiece"];
                   },
                   "splash.json: clip.events: the last Games event, and only it, must type the "
                   "last piece \"brasswinggamse\""},
        BadContent{"splash.json", "no scene change at the end",
                   [](nlohmann::json& r) { r["clip"]["events"].erase(12); },
                   "splash.json: clip.events: must end with a TitleEnd event"},
        BadContent{
            "splash.json", "hand-over scene misspelt",
            [](nlohmann::json& r) { r["clip"]["events"][12]["argument"] = "SplashHandover"; },
            "splash.json: clip.events[12].argument: no scene named \"SplashHandover\""},
        BadContent{"splash.json", "hand-over that never leaves",
                   [](nlohmann::json& r) { r["handOver"]["events"] = nlohmann::json::array(); },
                   "splash.json: handOver.events: must call LoadMainMenu"},
        BadContent{"toast.json", "long clip missing",
                   [](nlohmann::json& r) { r["clips"].erase(1); },
                   "toast.json: clips: needs exactly one clip \"toast_message_long\""},
        BadContent{"toast.json", "opacity out of range",
                   [](nlohmann::json& r) { r["clips"][0]["opacity"][1][1] = 2; },
                   "toast.json: clips[0].opacity[1][1]: expected a number from 0 to 1, found 2"},
        BadContent{"ads.json", "release without a rewarded unit",
                   [](nlohmann::json& r) {
                     // The app ID and interstitial unit are filled in so that the rewarded unit is
                     // the one thing left to report.
                     r["testAds"] = false;
                     r["appId"] = "ca-app-pub-1111111111111111~4444444444";
                     r["interstitialUnit"] = "ca-app-pub-1111111111111111/2222222222";
                   },
                   "ads.json: rewardedUnit: needed when testAds is false"},
        BadContent{"ads.json", "negative touch count",
                   [](nlohmann::json& r) { r["touchesPerInterstitial"] = -1; },
                   "ads.json: root.touchesPerInterstitial: expected an integer from 0 to 1000, "
                   "found -1"},
        BadContent{"ads.json", "touch count past the int range",
                   [](nlohmann::json& r) { r["touchesPerInterstitial"] = 4294967306u; },
                   "ads.json: root.touchesPerInterstitial: expected an integer from 0 to 1000, "
                   "found 4294967306"},
        BadContent{"splash.json", "clip of no length",
                   [](nlohmann::json& r) { r["handOver"]["length"] = 0; },
                   "splash.json: handOver.length: expected a number from 0.001 to 3600, found 0"}));

}  // namespace
}  // namespace sp
