#pragma once
// The brand-ambassador page. So far the part the server client drives: the error code 49002
// (no votes left) in the main lobby marks the page as unable to vote. The vote controls and the
// bottom buttons that read the mark come with the brand zone's own work.

#include <functional>

#include "shop/inapp/UIPopupInappWearSearch.h"
#include "ui/UIPage.h"

class UIBrandAmbassador : public UIPage, public IBrandCountrySearchTarget {
public:
    void OnAwake() override;
    // Turns the vote controls off and refreshes the page.
    void SetCannotVote();
    bool CanVote() const { return canVote; }
    // The country the brand list is filtered to (an eCorvenaCountry value, 0 for every country),
    // as the wear search's country state chose it; the page refreshes.
    void BrandCountrySearch(int country) override;
    int BrandCountry() const { return brandCountry; }

    // ---- content moves ----
    enum class eAmbassadorSeasonState { ready = 0, openBrand = 1, openRegistration = 2, openFeed = 3 };
    // The season the contest is about: the first season row in play (when its number is not 0),
    // else the first row in table order that starts later than the server time, else 0.
    static int GetSeasonId();
    // Works the season's phase out from the season table and, past the start, from the season
    // answer (and the feed answer for the feed phase), and reports it once. A request that fails
    // shows its error popup and never reports.
    static void CheckSeasonState(std::function<void(eAmbassadorSeasonState)> onFinished);

private:
    bool canVote = true;
    int brandCountry = 0;
};
