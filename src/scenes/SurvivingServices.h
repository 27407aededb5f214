#pragma once
// The objects that survive scene loads (the ad service, the toast, the wallet's surviving half,
// the mediated ads facade, and later the keep-alive guard). The first scene creates them; the
// scenario runner's `load` creates them the same way. Each keeps its first instance: calling this
// again adds nothing.
namespace sp {

class Runtime;

void CreateSurvivingServices(Runtime& runtime);

}  // namespace sp
