#pragma once
// The login's inventory cache check: the three local caches (wears, items, skill cards) are read
// for the signed-in account; each non-empty one has its checksum posted to the server, and a
// matching one becomes the inventory at once. The kinds without a cache or with a mismatch are
// then fetched together in one user-table request ("user_wear", "user_item", "user_skill_card"
// in the order they were found missing) and loaded from its answer.
//
// `done` runs once every kind is loaded. A request that fails shows the error popup and `done`
// never runs: the login does not go on with an inventory it does not have (the reset codes take
// over). Main thread only; the requests go out through NetworkManager's queue.

#include <functional>

class LocalUserDataCheck {
public:
    static void Begin(std::function<void()> done);
};
