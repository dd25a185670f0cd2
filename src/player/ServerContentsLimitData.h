#pragma once
// The player's unlock record of one gated content, as the login's user tables send it.

struct ServerContentsLimitData {
    int id = 0;
    bool isOpen = false;

    bool operator==(const ServerContentsLimitData&) const = default;
};
