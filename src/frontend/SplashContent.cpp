/*
 * Reads the splash's content file into a local SplashContent and replaces the shared one behind
 * Get() once both passes have succeeded. The first pass reads the fields and the two clips; the
 * second compares values with each other and with the known scenes, so it needs the first to have
 * been clean. Problems are added to the caller's list instead of stopping at the first, and
 * success is judged by whether that list grew during this call.
 */
#include "frontend/SplashContent.h"

#include "frontend/ClipContent.h"
#include "frontend/Splash.h"
#include "frontend/SplashScene.h"
#include "platform/content/ContentCatalogue.h"
#include "platform/core/SceneCatalogue.h"

namespace sp {
namespace {

// The one shared instance, created on first use. Load assigns into it, so a reference obtained
// through Get() stays valid and shows the new values after a load.
SplashContent& Data() {
  static SplashContent data;
  return data;
}

// The splash clip must type the last piece once, as its last piece, and end by loading a scene
// that exists; otherwise the end key sound is wrong or the game stays on the splash.
void CheckSplashClip(const ContentFile& file, const SplashContent& data, ContentErrors& errors) {
  const AnimationClip& clip = data.splashClip;
  if (clip.name != Splash::kClip)
    file.Error(errors, "clip.name", std::string("must be \"") + Splash::kClip + "\"");
  int lastPieces = 0;
  std::string latestPiece;
  // Counts how often the last piece is typed and remembers what the latest Games event types; both
  // are needed. With "com" as last piece, the order "com", "x" gives a count of 1 but ends on "x",
  // and "com", "com" ends rightly but counts 2. A clip without Games events fails too, with a
  // count of 0.
  for (const AnimationEvent& event : clip.events) {
    if (event.operation != "Games") continue;
    latestPiece = std::get<std::string>(event.argument);
    if (latestPiece == data.lastPiece) ++lastPieces;
  }
  if (lastPieces != 1 || latestPiece != data.lastPiece)
    file.Error(
        errors, "clip.events",
        "the last Games event, and only it, must type the last piece \"" + data.lastPiece + "\"");
  // The test for an empty list must come first, because back() on an empty vector is undefined.
  if (clip.events.empty() || clip.events.back().operation != "TitleEnd") {
    file.Error(errors, "clip.events", "must end with a TitleEnd event");
  } else {
    const std::string& next = std::get<std::string>(clip.events.back().argument);
    if (!SceneCatalogue::HasScene(next))
      file.Error(errors, "clip.events[" + std::to_string(clip.events.size() - 1) + "].argument",
                 "no scene named \"" + next + "\"");
  }
}

}  // namespace

const SplashContent& SplashContent::Get() {
  return Data();
}

bool SplashContent::Load(const ContentFile& file, ContentErrors& errors) {
  std::size_t before = errors.size();
  const nlohmann::json& root = file.Root();
  SplashContent data;
  auto domain = file.Get<nlohmann::json>(root, "root", "domain", errors);
  if (domain) {
    if (auto v = file.Get<std::string>(*domain, "domain", "prefix", errors)) data.domainPrefix = *v;
    if (auto v = file.Get<std::string>(*domain, "domain", "suffix", errors)) data.domainSuffix = *v;
    if (auto v = file.Get<std::string>(*domain, "domain", "lastPiece", errors)) data.lastPiece = *v;
    if (auto v = file.Get<std::string>(*domain, "domain", "complete", errors))
      data.completeDomain = *v;
  }
  auto clip = file.Get<nlohmann::json>(root, "root", "clip", errors);
  if (clip)
    if (auto read = ClipContent::Read(file, *clip, "clip", {&Splash::Class()}, errors))
      data.splashClip = std::move(*read);
  auto handOver = file.Get<nlohmann::json>(root, "root", "handOver", errors);
  if (handOver)
    if (auto read = ClipContent::Read(file, *handOver, "handOver", {&SplashScene::Class()}, errors))
      data.handOverClip = std::move(*read);
  // Stop here on a failed read: the checks below would compare fields still at their defaults and
  // add misleading errors.
  if (errors.size() != before) return false;

  CheckSplashClip(file, data, errors);
  bool callsMenu = false;
  // LoadMainMenu may stand anywhere among the events; unlike TitleEnd in the splash clip, it need
  // not be the last.
  for (const AnimationEvent& event : data.handOverClip.events)
    callsMenu = callsMenu || event.operation == "LoadMainMenu";
  if (!callsMenu) file.Error(errors, "handOver.events", "must call LoadMainMenu");
  if (errors.size() != before) return false;
  Data() = std::move(data);
  return true;
}

SP_CONTENT(SplashContent::kFile, SplashContent::Load)

}  // namespace sp
