#pragma once
// The grand tour's stretches that the main road's own legs do not walk: pages and popups a player
// only looks at (the dress room's training and atelier, the achievements, the room's inventory,
// the side menu's attendance board, lucky day and sapphire rewards). The main road plays them
// after its own legs, so their requests join its failure sweep.

#include <set>
#include <string>
#include <vector>

namespace reliability {

class RoadPlayer;

struct TourLeg {
    const char* name;
    bool (*play)(RoadPlayer&);
};

// In the order the road walks them.
const std::vector<TourLeg>& TourLegs();

// "account stretch" for each stretch seen on an account in this play: a look leaves no mark the
// server keeps.
std::set<std::string>& TourSeenBy();

// Whether the signed-in account has seen that stretch.
bool TourSeen(const char* name);

}  // namespace reliability
