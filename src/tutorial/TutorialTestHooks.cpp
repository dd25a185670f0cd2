// The testers' way into the tutorials: any tutorial played on demand from its rows, with no
// record on the server.
#include "tutorial/TutorialManager2.h"

#ifdef RUNWAY_QA_TOOLS

#include <string>
#include <vector>

#include "engine/log.h"
#include "player/DataManager.h"
#include "tutorial/TutorialBuilder.h"
#include "tutorial/TutorialGuideObj.h"
#include "ui/UIManager.h"

namespace {

constexpr const char* kTag = "Tutorial";
constexpr int kStartPageWaitFrames = 60;

// The rows as steps: a row that cleans the guide's effect gets a removal step first and then
// runs beside it.
std::shared_ptr<TutorialAction> BuildTestTutorial(
    int tutorialId, const std::vector<TableManager::TutorialClientData2>& rows) {
    TutorialBuilder builder;
    builder.Create(tutorialId);
    for (const TableManager::TutorialClientData2& row : rows) {
        if (!row.clean_effect) {
            builder.Append(row, row.action, row.ParamStrArr());
            continue;
        }
        TableManager::TutorialClientData2 removal;
        removal.id = 0;
        removal.action = static_cast<int>(eTutorialActionType::RemoveGuideEffect);
        removal.tutorial_id = row.tutorial_id;
        removal.join_previous = row.join_previous;
        removal.is_use = row.is_use;
        removal.start_page = row.start_page;
        removal.preceding_stage = row.preceding_stage;
        builder.Append(removal, removal.action, {});
        TableManager::TutorialClientData2 own;
        own.id = row.id;
        own.action = row.action;
        own.param_arr = row.param_arr;
        own.tutorial_id = row.tutorial_id;
        own.is_use = row.is_use;
        own.start_page = row.start_page;
        own.preceding_stage = row.preceding_stage;
        own.join_previous = true;
        builder.Append(own, own.action, own.ParamStrArr());
    }
    return builder.Build();
}

bool OnStartPage(const TableManager::TutorialClientData2& first) {
    if (first.start_page == "0") {
        return true;
    }
    const auto current = UIManager::Instance().GetCurrentUIBaseInfo();
    // With no page open there is nowhere to move from: the tutorial starts where it is.
    return !current || current->pageEnum == first.StartPageType();
}

}  // namespace

engine::Routine TutorialManager2::StartTestTutorial(int tutorialId) {
    const TableManager& tables = TableManager::Instance();
    const auto found = tables.tutorialClientDataDic2.find(tutorialId);
    if (found == tables.tutorialClientDataDic2.end() || found->second.empty()) {
        engine::Log::Error(kTag, "wrong tutorial data");
        co_return;
    }
    const std::vector<TableManager::TutorialClientData2> rows = found->second;
    if (!OnStartPage(rows.front())) {
        GoToStartPage(tutorialId);
        for (int frame = 0; frame < kStartPageWaitFrames; ++frame) {
            co_await engine::NextFrame{};
        }
    }
    PlayerData& myInfo = *DataManager::Instance().m_cMyInfo;
    const int inProgressBefore = myInfo.inprogress_tutorial;
    const int runningBefore = TutorialAction::sTutorialId;

    ActiveTouchBlock();
    UIManager::Instance().ActivateAutoIdle(false);
    TutorialAction::sStride = 0;
    myInfo.inprogress_tutorial = tutorialId;
    curTutorialAction = BuildTestTutorial(tutorialId, rows);
    const std::shared_ptr<TutorialAction> action = curTutorialAction;

    auto result = std::make_shared<TutorialAction::PlayResult>();
    co_await action->Play(result);
    if (!result->ended) {
        // The runner hands a step's failure back as its result rather than throwing it.
        engine::Log::Info(kTag, "tutorial canceled - " + std::to_string(tutorialId));
        engine::Log::Error(kTag, result->error + ", " +
                                     (result->failure == TutorialCompletionSource::eState::Cancelled
                                          ? "step cancelled"
                                          : "step failed"));
    } else if (result->value != 0) {
        engine::Log::Info(kTag, "tutorial stopped - " + std::to_string(tutorialId));
    }
    // A test leaves no tutorial behind: another test, or the regular start, can follow at once.
    if (curTutorialAction == action) {
        curTutorialAction.reset();
        TutorialAction::sTutorialId = runningBefore;
    }
    if (TutorialGuideObj* guide = PeekGuideObj()) {
        guide->InactiveTouchBlock();
    }
    DataManager::Instance().m_cMyInfo->inprogress_tutorial = inProgressBefore;
}

void TutorialManager2::FinishTestTutorial() {
    if (curTutorialAction) {
        curTutorialAction->Cancel();
    }
}

#endif  // RUNWAY_QA_TOOLS
