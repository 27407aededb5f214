#pragma once
// The objects that survive scene loads (the ad service, the toast, the surviving wallet, the
// keep-alive object with push messaging, the mediated ads facade). The first scene creates them;
// the scenario runner's `load` creates them the same way. Each keeps its first instance.
namespace sp {

class Runtime;

// Creates the services that do not exist yet; calling this again adds nothing.
void CreateSurvivingServices(Runtime& runtime);
// The first scene's own call: like CreateSurvivingServices, except that every load of the first
// scene brings a copy of the keep-alive object, which its guard destroys when one was kept.
void CreateFirstSceneServices(Runtime& runtime);

}  // namespace sp
