#pragma once
// A menu entry standing for one content: the bottom menu's sub-menu and dial cells and the side
// menu's content entries. The lobby page collects every entry into one map by content type and
// drives the red dots, the locked looks and the unlock animations through this interface.

#include <functional>

#include "core/Utils.h"
#include "core/eContentsType.h"

class IContentEntry {
public:
    virtual ~IContentEntry() = default;

    virtual eContentsType GetContentsType() const = 0;
    virtual void SetContentsType(eContentsType type) = 0;
    // `additionalClickAction` runs after the entry's own click (menus close themselves with it);
    // it may be empty.
    virtual void Init(eContentsType contentsType, std::function<void()> additionalClickAction) = 0;
    // Enters the entry's content through ContentsMoveManager::EnterContents, after the button
    // sound.
    virtual void Enter(const ParameterArray& param) = 0;
    virtual void SetNewNotice(bool show) = 0;
    virtual void SetLimitedContent(bool locked) = 0;
    // Plays the unlock animation; when it ends, UIMainLobby::OnOpenAnimationEnd runs on the live
    // lobby page.
    virtual void PlayOpenAnimation() = 0;
};
