#pragma once
// One mail of the player's mail box. So far only the parts the chapter download page touches:
// it puts an empty record under the key 0 of the system mail before the reward list popup opens.
// The mail's contents (texts, rewards, dates) come with the mail box.

#include <cstdint>

struct ServerMailItemData {
    std::uint64_t id = 0;
};
