#pragma once
// The top bar as the page stack drives it: the lobby's bar implements this on the component its
// template "UIHUD" builds, so the page stack lays it out per page without naming it.

class ITopBar {
public:
    virtual ~ITopBar() = default;
    // Holds the bar's buttons while a page is being built.
    virtual void SetTouchBlock(bool block) = 0;
    // The back and up buttons as the page stack's depth gives them.
    virtual void SetBackButtonPreInfo() = 0;
    virtual void SetUpButtonPreInfo() = 0;
    // The help button as the current page gives it.
    virtual void SetHelpBtn() = 0;
    // The currency boxes' top-up actions.
    virtual void OnClickAddSapphire() = 0;
    virtual void OnClickAddCoin() = 0;
    virtual void OnClickAddHeart() = 0;
};
