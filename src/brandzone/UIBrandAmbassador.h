#pragma once
// The brand-ambassador page. So far the part the server client drives: the error code 49002
// (no votes left) in the main lobby marks the page as unable to vote. The vote controls and the
// bottom buttons that read the mark come with the brand zone's own work.

#include <functional>
#include <utility>

#include "brandzone/AmbassadorSeason.h"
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
    // The season's queries live in AmbassadorSeason, which the content hub asks without the page.
    using eAmbassadorSeasonState = ::eAmbassadorSeasonState;
    static int GetSeasonId() { return AmbassadorSeason::GetSeasonId(); }
    static void CheckSeasonState(std::function<void(eAmbassadorSeasonState)> onFinished) {
        AmbassadorSeason::CheckSeasonState(std::move(onFinished));
    }

private:
    bool canVote = true;
    int brandCountry = 0;
};
