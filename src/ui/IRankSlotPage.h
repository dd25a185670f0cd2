#pragma once
// What a ranking row asks of the page that lists it: a tap on the row's base moves the page's
// characters to that ranker (the fashion ranking page, the club raid page). The row finds the
// live page through this, without including the pages above its floor.

class IRankSlotPage {
public:
    virtual ~IRankSlotPage() = default;

    // The row at `index` of the page's sorted list was tapped; -1 for a detached own row.
    virtual void OnRankSlotClicked(int index) = 0;
};
