#pragma once
// The player's state of one collection set (a wear set of the set table).

struct ServerWearSetData {
    int setID = 0;
    bool isReward = false;    // its reward was claimed
    bool isComplete = false;  // the server holds it as completed

    bool operator==(const ServerWearSetData&) const = default;
};
