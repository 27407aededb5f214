#pragma once
// The options of one ad load (keywords, targeting, extras). The game always loads with an empty
// request, so the network chooses the ad alone.
namespace sp {

struct AdRequest {};

}  // namespace sp
