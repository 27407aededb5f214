#pragma once
#include <string>
#include <vector>

#include "platform/reflect/ClassInfo.h"

namespace sp {

// Every described component class, by name.
class ClassTable {
 public:
  static void Register(const ClassInfo& info);
  static const ClassInfo* Find(const std::string& name);
  static const std::vector<const ClassInfo*>& All();
  // Static fields of every class back to their start values, as at a new launch.
  static void ResetStatics();
};

}  // namespace sp
