#pragma once
// What the content hub and the popups over the chapter map ask of the live map: the map's mode,
// which decides where the exchange shop leads back to, the stage info popup the guide-mission
// jump opens, the club chapter list's move, and the marks that a guide mission or a dispatch
// finished elsewhere changes. They find the page on the stack through this, without including it.

#include "ui/eChapterState.h"

class IChapterPage {
public:
    virtual ~IChapterPage() = default;

    virtual eChapterState ChapterState() const = 0;
    // The stage's info popup, as a tap on its spot opens it.
    virtual void ShowInfoPopup(int stageId) = 0;
    // Opens a club journey chapter on the map.
    virtual void ClubChapterMove(int chapterId) = 0;
    // Redraws the guide mission's button and mark.
    virtual void SetGuideMission() = 0;
    // Shows the dispatch's red dot as the dispatches stand now.
    virtual void RefreshDispatchMark() = 0;
};
