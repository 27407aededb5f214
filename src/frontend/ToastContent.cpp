/*
 * Reads the toast's clips and link notices into a local ToastContent, then moves it into the
 * shared instance behind Get() if nothing was reported. Notices are checked as they are read,
 * while the clip names are checked after the whole list is in. A failed load therefore leaves the
 * earlier data in place.
 */
#include "frontend/ToastContent.h"

#include <algorithm>

#include "frontend/ClipContent.h"
#include "frontend/Popup.h"
#include "platform/content/ContentCatalogue.h"

namespace sp {
namespace {

ToastContent& Data() {
  static ToastContent data;
  return data;
}

// The link notices; those that name the address must hold "{address}".
std::optional<ToastContent::LinkNotices> ReadLinkNotices(const ContentFile& file,
                                                         ContentErrors& errors) {
  auto links = file.Get<nlohmann::json>(file.Root(), "root", "links", errors);
  if (!links) return std::nullopt;
  std::size_t before = errors.size();
  ToastContent::LinkNotices notices;
  // Reads one notice and reports it if it is empty or lacks a marker it needs. A faulty text is
  // still stored, which does no harm: the error count below makes the function return nothing.
  // "notSet" passes false, since without a link there is no address to show.
  auto read = [&](const char* key, std::string& into, bool namesAddress) {
    auto text = file.Get<std::string>(*links, "links", key, errors);
    if (!text) return;
    if (text->empty() || (namesAddress && text->find(ToastContent::kAddress) == std::string::npos))
      file.Error(errors, std::string("links.") + key,
                 std::string("expected a text") + (namesAddress ? " with {address}" : "") +
                     ", found \"" + *text + "\"");
    into = *text;
  };
  read("opening", notices.opening, true);
  read("noBrowser", notices.noBrowser, true);
  read("refused", notices.refused, true);
  read("notSet", notices.notSet, false);
  if (errors.size() != before) return std::nullopt;
  return notices;
}

}  // namespace

const ToastContent& ToastContent::Get() {
  return Data();
}

bool ToastContent::Load(const ContentFile& file, ContentErrors& errors) {
  std::size_t before = errors.size();
  auto clips = file.Get<nlohmann::json>(file.Root(), "root", "clips", errors);
  if (!clips) return false;
  // The loop below indexes by number, which the json library answers with an exception on an
  // object, so other types are turned away first.
  if (!clips->is_array()) {
    file.Error(errors, "clips", "expected a list");
    return false;
  }
  ToastContent data;
  // Notices that fail to read don't end the load here, so faults in the clips are reported in the
  // same run.
  if (auto notices = ReadLinkNotices(file, errors)) data.links = std::move(*notices);
  for (std::size_t i = 0; i < clips->size(); ++i)
    if (auto clip =
            ClipContent::Read(file, (*clips)[i], "clips[" + std::to_string(i) + "]", {}, errors))
      data.clips.push_back(std::move(*clip));
  if (errors.size() != before) return false;
  for (const char* name : {Popup::kNormalClip, Popup::kLongClip}) {
    auto named = [name](const AnimationClip& c) { return c.name == name; };
    // Demanding a count of 1 catches a missing clip and a duplicate name alike. Clips with other
    // names are let through.
    if (std::count_if(data.clips.begin(), data.clips.end(), named) != 1)
      file.Error(errors, "clips", std::string("needs exactly one clip \"") + name + "\"");
  }
  if (errors.size() != before) return false;
  Data() = std::move(data);
  return true;
}

SP_CONTENT(ToastContent::kFile, ToastContent::Load)

}  // namespace sp
