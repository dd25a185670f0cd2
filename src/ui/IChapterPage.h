#pragma once
// What the content hub asks of the live chapter map: the map's mode, which decides where the
// exchange shop leads back to, and the stage info popup the guide-mission jump opens. The lobby
// finds the page on the stack through this, without including it.

#include "ui/eChapterState.h"

class IChapterPage {
public:
    virtual ~IChapterPage() = default;

    virtual eChapterState ChapterState() const = 0;
    // The stage's info popup, as a tap on its spot opens it.
    virtual void ShowInfoPopup(int stageId) = 0;
};
