// The scenario command `place ADDRESS X Y Z`: puts an object at a world position now, between
// frames, as some other part of the game moving it would (its transform only; a UI rectangle
// stays where it is).
#include "app/ScenarioVerbs.h"
#include "platform/core/SceneObject.h"

namespace sp {

SP_SCENARIO_VERB("place", [](ScenarioContext& ctx) {
  const ScenarioArgs& args = ctx.Args();
  args.ExpectCount(4);
  SceneObject& object = ctx.ResolveObject(args.Text(0));
  object.SetPosition({static_cast<float>(args.Number(1)), static_cast<float>(args.Number(2)),
                      static_cast<float>(args.Number(3))});
})

}  // namespace sp
