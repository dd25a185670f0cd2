#pragma once
// What the bottom menu's two kinds of entry share: a list entry (UIHomeContentsSubmenuCell) and a
// dial entry (UICircularLayoutCell) each stand for one content, enter it through the content hub,
// sound on press by their look, show a red dot and a locked look, and play the unlock animation.

#include <functional>

#include "engine/object.h"
#include "engine/routine.h"
#include "ui/IContentEntry.h"
#include "ui/UICommonGridCell.h"

class UIHomeContentsEntry : public UICommonGridCell, public IContentEntry {
public:
    static constexpr float kOpenAnimationSeconds = 1.0f;

    eContentsType GetContentsType() const override { return ContentsType; }
    void SetContentsType(eContentsType type) override { ContentsType = type; }
    // Logs the content, asks for the button sound and enters the content through
    // ContentsMoveManager::EnterContents with the parameters.
    void Enter(const ParameterArray& param) override;
    // Asks for the unlock sound, turns the back key off and raises the top bar's touch block for
    // one second; then puts both back and, when the lobby page is current, tells it the
    // animation has ended (UIMainLobby::OnOpenAnimationEnd).
    void PlayOpenAnimation() override;

    bool IsInitialized() const { return _initialized; }
    // Whether the locked look is the one shown.
    virtual bool IsLockedLookShown() const = 0;

    eContentsType ContentsType = eContentsType::none;

protected:
    // The sound of a press: locked, the two book-like contents (guestbook, collection), or the
    // common touch.
    void PlayPressSound() const;
    // Enter with no parameters, then the extra action.
    std::function<void()> ClickAction(std::function<void()> additionalClickAction);

    bool _initialized = false;

private:
    static engine::Routine CoOpenAnimation();
};
