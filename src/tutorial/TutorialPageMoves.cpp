/*
 * Turns a tutorial's start into entries of the UIManager. PutUnder appends to uiBaseInfoList
 * directly and opens nothing, while Open and OpenMainLobbyPage go through AddUIBaseInfo. Entries
 * lie in the order they are added, so a start routine works from the lobby upwards and opens the
 * page to be shown last. The stage helpers fill the dress room's parameters from the tutorial
 * table and the player's journey data, so a chapter has to be loaded before its stage records can
 * be found.
 */
#include "tutorial/TutorialPageMoves.h"

#include <utility>

#include "net/NetworkManager.h"
#include "player/DataManager.h"
#include "tables/TableManager.h"
#include "tutorial/TutorialManager2.h"
#include "ui/UIManager.h"
#include "ui/UIParam.h"

namespace TutorialPageMoves {

void OpenMainLobbyPage() {
    UIManager::Instance().AddUIBaseInfo(UIBaseInfo::Make(eUIPage::UIMainLobby), {}, false);
}

void PutUnder(eUIPage page, ParameterArray param) {
    UIManager::Instance().uiBaseInfoList.push_back(UIBaseInfo::Make(page, false, std::move(param)));
}

void Open(eUIPage page, ParameterArray param) {
    UIManager::Instance().AddUIBaseInfo(UIBaseInfo::Make(page), std::move(param), false);
}

void LobbyUnlessCurrent() {
    const auto current = UIManager::Instance().GetCurrentUIBaseInfo();
    if (current && current->pageEnum == eUIPage::UIMainLobby) {
        return;
    }
    OpenMainLobbyPage();
}

// An unknown tutorial, an empty row list and a stage_id of 0 count alike: FirstRowStage(2, 10102)
// gives 10102 unless the first row of tutorial 2 names another stage.
int FirstRowStage(int tutorialId, int otherwise) {
    const auto& table = TableManager::Instance().tutorialClientDataDic2;
    const auto rows = table.find(tutorialId);
    if (rows == table.end() || rows->second.empty() || rows->second.front().stage_id == 0) {
        return otherwise;
    }
    return rows->second.front().stage_id;
}

ParameterArray ChapterPage(int chapterId) {
    return Utils::ToParameter(false, chapterId);
}

void OpenChapterPage(int chapterId) {
    Open(eUIPage::UIChapter, ChapterPage(chapterId));
}

ServerStageData StageRecord(int stageId, int chapterId) {
    const auto& chapters = DataManager::Instance().serverJourneyData.userChapterDataDic;
    ServerStageData stage;
    stage.stage_id = stageId;
    // Both lookups use find, so asking for a chapter or stage the player lacks adds no entry to
    // the journey data.
    if (const auto chapter = chapters.find(chapterId); chapter != chapters.end()) {
        if (const auto found = chapter->second.stageDataDic.find(stageId);
            found != chapter->second.stageDataDic.end()) {
            stage = found->second;
        }
    }
    return stage;
}

void OpenDressRoomForStage(int stageId, int chapterId) {
    Open(eUIPage::UIDressRoom,
         Utils::ToParameter(eUIPage::UIJourney, TutorialManager2::GetCurrentStoryDataList(stageId),
                            StageRecord(stageId, chapterId)));
}

// An answer without msg or user_bingo_data skips the store, yet the page still opens and `then`
// still runs.
void OpenBingoPage(std::function<void()> then) {
    NetworkManager::Instance().RequestBingoInfo([then](const ParameterArray& results) {
        if (const auto* envelope = UIParam::Get<boost::json::value>(results, 0)) {
            const auto* object = envelope->if_object();
            const auto* msg = object ? object->if_contains("msg") : nullptr;
            if (msg && msg->is_object()) {
                if (const auto* bingo = msg->as_object().if_contains("user_bingo_data")) {
                    DataManager::Instance().InitBingoData(*bingo);
                }
            }
        }
        Open(eUIPage::UIEventBingo);
        if (then) {
            then();
        }
    });
}

}  // namespace TutorialPageMoves
