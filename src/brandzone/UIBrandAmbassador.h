#pragma once
// The brand-ambassador page. So far the part the server client drives: the error code 49002
// (no votes left) in the main lobby marks the page as unable to vote. The vote controls and the
// bottom buttons that read the mark come with the brand zone's own work.

#include "ui/UIPage.h"

class UIBrandAmbassador : public UIPage {
public:
    // Turns the vote controls off and refreshes the page.
    void SetCannotVote();
    bool CanVote() const { return canVote; }

private:
    bool canVote = true;
};
