/*
 * Reports a name clash and aborts, without running static destructors.
 */
#include "platform/core/DuplicateName.h"

#include <cstdio>
#include <cstdlib>

namespace sp {

void DuplicateName::Refuse(std::string_view kind, std::string_view name) {
  // A view may lack a terminating NUL, hence the explicit lengths.
  std::fprintf(stderr, "the %.*s \"%.*s\" is registered twice\n", static_cast<int>(kind.size()),
               kind.data(), static_cast<int>(name.size()), name.data());
  std::abort();
}

}  // namespace sp
