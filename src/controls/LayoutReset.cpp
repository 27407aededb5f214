#include "controls/LayoutReset.h"

#include <string>

#include "controls/ControlTable.h"
#include "platform/core/Runtime.h"
#include "platform/reflect/ClassBuilder.h"

namespace sp {

void LayoutReset::DefaultLayout() {
  SettingsStore& store = GetRuntime().Store();
  for (const ControlRow& row : ControlTable::Rows()) {
    store.DeleteKey(std::string(row.flag.name));
    for (const FloatKey& axis : row.position) store.DeleteKey(std::string(axis.name));
  }
}

SP_DESCRIBE(LayoutReset, c) {
  c.Operation("DefaultLayout", &LayoutReset::DefaultLayout);
}

}  // namespace sp
