#pragma once
// How a content's page moves the player to another content without knowing the lobby's hub
// (ContentsMoveManager, which implements this): a menu entry, a jump, the unlock gate, the way
// home and the guide-mission jump's follow-up. The lobby registers its hub from the start-up
// (LobbyServices::Register); Get() then reaches it as its own Instance() would, creating it on
// first use. Without a registration (a build without the lobby) every move does nothing.
//
// Main thread only.

#include <functional>
#include <optional>

#include "core/Utils.h"
#include "core/eContentsType.h"
#include "player/eLimitedContents.h"
#include "ui/eMoveContents.h"

class IContentsMove {
public:
    // A move's parameters: positional like every page's, or none at all (a null array), which
    // several targets tell apart from an empty one.
    using MoveParam = std::optional<ParameterArray>;

    virtual ~IContentsMove() = default;

    // The hub's own start-up.
    virtual void Init() = 0;
    virtual void EnterContents(eContentsType contents, MoveParam param = std::nullopt) = 0;
    virtual void MoveContents(eMoveContents contents, MoveParam param = std::nullopt) = 0;
    // `callback` runs only when the content is open to the player.
    virtual void ContentsJoinCheck(eLimitedContents type, std::function<void()> callback) = 0;
    virtual void MoveMainLobby() = 0;
    // Right after MoveContents: opens the goal's detail on the page the move entered.
    virtual void GuideMissionWait(eMoveContents contents, int target, int count) = 0;

    static IContentsMove& Get();
    static void Register(IContentsMove& (*instance)());
};
