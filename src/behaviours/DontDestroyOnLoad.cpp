/*
 * Lets one object survive scene loads and destroys later carriers, using a flag shared by the
 * class.
 */
#include "behaviours/DontDestroyOnLoad.h"

#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/reflect/ClassBuilder.h"

namespace sp {

SP_DESCRIBE(DontDestroyOnLoad, c) {
  c.Static("created", &DontDestroyOnLoad::created);
}

void DontDestroyOnLoad::Awake() {
  Runtime& runtime = GetRuntime();
  runtime.GetLog().Write("Dont destroy : " + Object().Name());
  // The flag is static, so it outlives the scene that set it.
  if (created) {
    runtime.Destroy(Object());
    return;
  }
  runtime.DontDestroyOnLoad(Object());
  created = true;
}

}  // namespace sp
