// Fuzzes the content loaders: the input's first line names one of the content files, the rest
// is taken for its text. No text may crash a loader or throw out of it; a bad one is errors.
// Whatever text the quick reader takes, it must read into the general parser's very tree.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/content/ContentCatalogue.h"
#include "platform/content/QuickJsonReader.h"

namespace {

// Equal values of equal types all the way down.
bool SameTree(const nlohmann::json& a, const nlohmann::json& b) {
  if (a.type() != b.type() || a.size() != b.size()) return false;
  if (a.is_object()) {
    for (auto it = a.begin(), other = b.begin(); it != a.end(); ++it, ++other)
      if (it.key() != other.key() || !SameTree(*it, *other)) return false;
    return true;
  }
  if (a.is_array()) {
    for (std::size_t i = 0; i < a.size(); ++i)
      if (!SameTree(a[i], b[i])) return false;
    return true;
  }
  return a == b;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string input(reinterpret_cast<const char*>(data), size);
  const std::size_t newline = input.find('\n');
  if (newline == std::string::npos) return 0;
  const std::string text = input.substr(newline + 1);
  if (auto quick = sp::QuickJsonReader::Parse(text, sp::ContentFile::kMaxDepth)) {
    const auto general = nlohmann::json::parse(text, nullptr, false, true);
    if (general.is_discarded() || !SameTree(*quick, general)) std::abort();
  }
  const std::string name = input.substr(0, newline);
  if (!sp::ContentCatalogue::Has(name)) return 0;
  sp::ContentErrors errors;
  if (auto file = sp::ContentFile::Parse(name, text, errors))
    sp::ContentCatalogue::Load(*file, errors);
  return 0;
}
