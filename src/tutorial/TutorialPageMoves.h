#pragma once
// The page moves both tutorial runners make to put a tutorial on its page: entries pushed under
// the page opened next (so that closing it returns there), the lobby, a chapter map and a stage's
// dress room.

#include <functional>

#include "core/Utils.h"
#include "player/ServerJourneyData.h"
#include "tables/eUIPage.h"

namespace TutorialPageMoves {

void OpenMainLobbyPage();
// Pushes an entry without opening it, so that closing the page opened next returns to it.
void PutUnder(eUIPage page, ParameterArray param = {});
void Open(eUIPage page, ParameterArray param = {});
// Opens the lobby unless it is the current page.
void LobbyUnlessCurrent();
// The stage a tutorial's first row waits for, which its start page must show; a tutorial whose
// first row names none starts on the given stage.
int FirstRowStage(int tutorialId, int otherwise);
// A chapter map's parameters: not from the country list, that chapter.
ParameterArray ChapterPage(int chapterId);
void OpenChapterPage(int chapterId);
// The dress room of a journey stage with the stage's story and the player's record of it (a
// stage without a record goes by its id alone).
void OpenDressRoomForStage(int stageId, int chapterId);
// Asks for the bingo board, keeps it and opens the bingo page, then runs `then` (when set).
void OpenBingoPage(std::function<void()> then);
// The player's record of a stage of that chapter; one with only the id when there is none.
ServerStageData StageRecord(int stageId, int chapterId);

}  // namespace TutorialPageMoves
