#pragma once
// The stage test tool: pushes a test account through the progression without playing it. It
// dresses the character in the strongest fitting outfit and plays and finishes every stage of a
// chapter through the ordinary stage requests, clears chapters and their collection-set
// conditions (the set's wears mailed by the QA mail sender, then claimed), marks every tutorial
// finished and opens every content. Reached only from a test panel's buttons.
//
// A refused stage play or result is sent again on its own after half a second, leaving the
// shared request queue alone, at most `maxAttempts` times before the loop gives up with a log
// line. The tool's own requests (tutorials, contents, mail claim) are checked: local state
// changes only for what the server took, and each failure is counted in `failedCnt` and logged.

#ifdef RUNWAY_QA_TOOLS

#include <set>
#include <string>
#include <vector>

#include <tsl/ordered_map.h>

#include "engine/object.h"
#include "engine/routine.h"
#include "ui/UIParam.h"

namespace engine {
class WebRequest;
}

namespace qatools {

class StageTestTool : public engine::Component {
public:
    std::vector<int> stageList;
    engine::RoutineHandle coroutine;
    int maxChapter = 0;
    bool passStageStart = false;
    bool passStageResult = false;
    tsl::ordered_map<int, std::vector<int>> wearPartListDic;
    tsl::ordered_map<int, std::set<int>> wearAttrSetDic;

    // Settings, and what went wrong over the tool's life.
    int maxAttempts = 20;
    double requestTimeout = 30.0;
    int failedCnt = 0;

    void StartStageClear();
    void ThereIsNoCowLevel();
    void AllContentsOpen();
    void SetHintWear(int stageID);
    void SetBestWear(int stageID, int clearType);

    engine::Routine KoreaStageClear(int chapterID);
    engine::Routine ChapterClear(int chapter_id, bool isBreak);
    engine::Routine CollectionSetRequest(int setId);
    engine::Routine TutorialAllComplete();
    engine::Routine ContentsOpen();
    engine::Routine ChapterCl();
    engine::Routine CoThereIsNoCowLevel();
    engine::Routine CoContentsAndTuto();

    void RequestStagePlayCallBack(const ParameterArray& param);
    void RequestStageResultCallBack(const ParameterArray& param);
    void RequestJourneyCallBack(const ParameterArray& param);
    void ContentsOpen(int contentsId);

private:
    void BuildWearIndex();
    // Sends one stage request (play or result) until it passes; false when it never did.
    engine::Routine PassStage(int stageId, bool result, bool* passed);
    // Status 200 and an envelope code of 0; else counted and logged under `what`.
    bool Accepted(const engine::WebRequest& request, const std::string& what);
};

}  // namespace qatools

#endif
