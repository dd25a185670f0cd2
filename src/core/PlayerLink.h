#pragma once
// What the game manager and the resource manager ask of the signed-in player's state, without
// naming it: the account's user id (the support mail), the play time kept at a pause, and the
// highest opened chapter (the chapter packages to leave out of an update).
//
// The player's state registers itself at the game's start-up (RegisterPlayerListeners). Without a
// registration (a build without the player's state) there is no account: the user id is empty,
// no play time is kept, and only the first chapter is open.

#include <string>

class PlayerLink {
public:
    virtual ~PlayerLink() = default;

    // The account record's user id.
    virtual const std::string& UserId() const = 0;
    // Adds the play time since login (TimeManager::totalPlayTime) to the account record's,
    // capped at ServerLink::kMaxTotalPlayTime; nothing when no account record exists.
    virtual void AddPlayTimeSinceLogin() = 0;
    // The highest chapter_num among the player's open chapters; at least 1.
    virtual int OpenedChapter() const = 0;

    static PlayerLink& Get();
    static void Register(PlayerLink& link);
};
