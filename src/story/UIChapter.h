#pragma once
// The chapter map page. So far what other pages ask of it: which map it shows, whether a chapter
// is cached well enough to open without asking the server, and which event journey runs; the map
// itself comes with the story's own work.

#include <optional>

#include "tables/StoryTables.h"
#include "ui/UIPage.h"

class UIChapter : public UIPage {
public:
    enum class eChapterState { Journey = 0, LabyrinthGarden = 1, EventJourney = 2, ClubJourney = 3 };

    eChapterState chapterState = eChapterState::Journey;

    // The player's record of the chapter is held with as many main stages as its current stage
    // number, so the map can be drawn from the cache.
    static bool HasChapterData(int chapterId);
    // The event journey of that type whose period holds the server time (bounds excluded); the
    // first in table order when several do.
    static std::optional<StoryTables::EventJourneyData> GetCurrChapterEvent(int eventType);

    // ---- the stage info, as the guide-mission jump asks for it ----
    // The stage last selected.
    int selectStageID = 0;
    // Selects the stage and opens its info popup (UIPopupStageInfo) with [chapterState, the
    // stage's chapter, stage id], kept in the popup history. Except in the labyrinth garden the
    // stage's ranking is asked for first (GET /v1/stage/rank) and stored; the popup opens on its
    // answer, and not at all when this page has gone meanwhile.
    void ShowInfoPopup(int stageId);
};
