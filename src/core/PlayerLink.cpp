#include "core/PlayerLink.h"

namespace {

// The answers of a build without the player's state.
class NoPlayer final : public PlayerLink {
public:
    const std::string& UserId() const override {
        static const std::string none;
        return none;
    }
    void AddPlayTimeSinceLogin() override {}
    int OpenedChapter() const override { return 1; }
};

// A function's own static, ready whenever the start-up registers.
PlayerLink*& Registered() {
    static PlayerLink* link = nullptr;
    return link;
}

}  // namespace

PlayerLink& PlayerLink::Get() {
    if (PlayerLink* link = Registered()) {
        return *link;
    }
    static NoPlayer none;
    return none;
}

void PlayerLink::Register(PlayerLink& link) {
    Registered() = &link;
}
