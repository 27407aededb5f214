// Fuzzes the content loaders: the input's first line names one of the content files, the rest
// is taken for its text. No text may crash a loader or throw out of it; a bad one is errors,
// each naming the file and a line.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/content/ContentCatalogue.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string input(reinterpret_cast<const char*>(data), size);
  const std::size_t newline = input.find('\n');
  if (newline == std::string::npos) return 0;
  const std::string text = input.substr(newline + 1);
  const std::string name = input.substr(0, newline);
  if (!sp::ContentCatalogue::Has(name)) return 0;
  sp::ContentErrors errors;
  if (auto file = sp::ContentFile::Parse(name, text, errors))
    sp::ContentCatalogue::Load(*file, errors);
  for (const std::string& error : errors) {
    const std::string prefix = name + ":";
    if (error.rfind(prefix, 0) != 0 || error.size() <= prefix.size() ||
        error[prefix.size()] < '1' || error[prefix.size()] > '9') {
      std::fprintf(stderr, "an error without its line: %s\n", error.c_str());
      std::abort();
    }
  }
  return 0;
}
