/*
 * Drives an account's progression with chained coroutines. A chapter run lists its stages, writes
 * an outfit for each into DataManager, then sends play and result, stopping at the first stage
 * that does not pass. Stage and chapter requests go through NetworkManager with callbacks, and
 * their waits end on an answer or once the client has nothing pending; the other requests are sent
 * by Direct and judged by Accepted. The stage list and the two pass flags belong to the whole
 * component, so stage runs must not overlap.
 */
#ifdef RUNWAY_QA_TOOLS

#include "qatools/StageTestTool.h"

#include <memory>

#include <boost/json.hpp>

#include "core/GameManager.h"
#include "engine/log.h"
#include "engine/web_request.h"
#include "net/NetworkManager.h"
#include "player/DataManager.h"
#include "qatools/ItemMailSend.h"
#include "story/UIChapter.h"
#include "tables/TableManager.h"
#include "ui/UIManager.h"

namespace qatools {
namespace {

namespace json = boost::json;
constexpr std::string_view kTag = "StageTestTool";
constexpr int kBestRank = 4;
constexpr int kSkinType = 29;
constexpr int kWearTypes = 29;
constexpr int kSetCondition = 5;
constexpr int kStoryChapter = 1;

// The presence of an int as the first parameter is what marks a refusal; its value is not looked
// at, so even a 0 there counts as refused.
bool RefusedCode(const ParameterArray& param) { return UIParam::Get<int>(param, 0) != nullptr; }

// The request is already sent when this returns, so callers only wait on it. They keep the shared
// pointer through the wait because they read the answer from it afterwards.
std::shared_ptr<engine::WebRequest> Direct(engine::WebRequest::Method method,
                                           const std::string& path, const json::object& body,
                                           double timeout) {
    const std::string url = NetworkManager::Instance().apiUri_v1 + path;
    auto request = engine::WebRequest::Create(method, url);
    // An empty body sets neither content nor content type, which is how the mail claim's GET goes
    // out.
    if (!body.empty()) {
        request->SetBody(json::serialize(body));
        request->SetHeader("Content-Type", "application/json");
    }
    request->SetTimeout(timeout);
    request->Send();
    return request;
}

}  // namespace

bool StageTestTool::Accepted(const engine::WebRequest& request, const std::string& what) {
    // Both layers must agree: the transport has to succeed with 200, and the JSON object has to
    // carry a numeric "code" equal to 0. A body that does not parse, a missing code or the string
    // "0" all count as refused.
    bool ok = request.Succeeded() && request.Status() == 200;
    if (ok) {
        boost::system::error_code error;
        const json::value answer = json::parse(request.Body(), error);
        const json::value* code =
            error || !answer.is_object() ? nullptr : answer.get_object().if_contains("code");
        ok = code != nullptr && code->is_number() && code->to_number<double>() == 0;
    }
    if (!ok) {
        ++failedCnt;
        // Only the first 200 characters of the answer are logged, so a long error page does not
        // flood the log.
        engine::Log::Error(kTag, what + " refused (" +
                                     engine::WebRequest::StateName(request.GetState()) + ", " +
                                     std::to_string(request.Status()) + ") " +
                                     request.Body().substr(0, 200));
    }
    return ok;
}

void StageTestTool::BuildWearIndex() {
    for (const auto& [id, wear] : TableManager::Instance().wearDataDic) {
        // Lower ranks are left out altogether, so a type whose wears are all below kBestRank has
        // no entry and its slot stays empty in SetBestWear.
        if (wear.rank >= kBestRank) {
            wearPartListDic[wear.type_id].push_back(id);
            // A set drops repeats: a wear with the same attribute twice holds one element, and it
            // fits a stage only if both of the stage's attributes are in it.
            wearAttrSetDic[id] = {wear.attribute_1, wear.attribute_2};
        }
    }
}

void StageTestTool::SetBestWear(int stageID, int /*clearType*/) {
    // Built on first use and kept, so later changes to the wear table are not picked up once the
    // index has entries.
    if (wearPartListDic.empty()) {
        BuildWearIndex();
    }
    const TableManager& tables = TableManager::Instance();
    auto& outfit = DataManager::Instance().wearCurrentDic;
    // Every slot is emptied first, so nothing from the previous stage's outfit is carried over.
    // This also creates the entries that the loop below walks.
    for (int type = 1; type <= kWearTypes; ++type) {
        outfit[static_cast<eWearType>(type)] = 0;
    }
    const auto stage = tables.stageDataDic.find(stageID);
    const int a1 = stage == tables.stageDataDic.end() ? 0 : stage->second.attribute_1;
    const int a2 = stage == tables.stageDataDic.end() ? 0 : stage->second.attribute_2;
    for (auto slot = outfit.begin(); slot != outfit.end(); ++slot) {
        const int type = static_cast<int>(slot->first);
        const auto candidates = wearPartListDic.find(type);
        // The skin slot is passed over on purpose of the comparison and so keeps the 0 set above,
        // as does a type with no candidates.
        if (type == kSkinType || candidates == wearPartListDic.end()) {
            continue;
        }
        int bestRank = 0;
        int chosen = 0;
        for (const int id : candidates->second) {
            const int rank = tables.wearDataDic.at(id).rank;
            const std::set<int>& attributes = wearAttrSetDic.at(id);
            const bool fits = attributes.contains(a1) && attributes.contains(a2);
            // Rank comes first and fit only settles ties. For ranks 4 (fits), 5 (does not), 5
            // (fits), the choice moves to each in turn; another 5 that does not fit would then
            // change nothing. Among equal fitting wears the last one listed wins.
            if (fits ? rank >= bestRank : rank > bestRank) {
                bestRank = rank;
                chosen = id;
            }
        }
        // Iterators of tsl::ordered_map expose the mapped value as const through `->`; value() is
        // the way to write it in place.
        slot.value() = chosen;
    }
}

void StageTestTool::SetHintWear(int stageID) {
    const TableManager& tables = TableManager::Instance();
    auto& outfit = DataManager::Instance().wearCurrentDic;
    for (int type = 1; type <= kWearTypes; ++type) {
        outfit[static_cast<eWearType>(type)] = 0;
    }
    const auto hint = tables.stageHintDataDic.find(stageID);
    // The slots are already emptied by now, so a stage without a hint leaves the character with no
    // wears in types 1 to kWearTypes.
    if (hint == tables.stageHintDataDic.end()) {
        return;
    }
    for (const int id : hint->second.hintWearIDList) {
        const auto wear = tables.wearDataDic.find(id);
        if (id != 0 && wear != tables.wearDataDic.end()) {
            // The slot comes from the wear's own type, so if two hinted wears share a type the
            // later one stays.
            outfit[static_cast<eWearType>(wear->second.type_id)] = id;
        }
    }
}

void StageTestTool::RequestStagePlayCallBack(const ParameterArray& param) {
    passStageStart = !RefusedCode(param);
}
void StageTestTool::RequestStageResultCallBack(const ParameterArray& param) {
    passStageResult = !RefusedCode(param);
}
void StageTestTool::RequestJourneyCallBack(const ParameterArray&) {}
void StageTestTool::ContentsOpen(int) {}

// `passed` is written only on success. The caller must set it to false beforehand and keep it
// alive until the routine ends.
engine::Routine StageTestTool::PassStage(int stageId, bool result, bool* passed) {
    NetworkManager& net = NetworkManager::Instance();
    bool& flag = result ? passStageResult : passStageStart;
    for (int attempt = 1; attempt <= maxAttempts; ++attempt) {
        // Lowered before each attempt, so a pass left from an earlier stage cannot be taken for
        // this one's answer.
        flag = false;
        // Shared with the callback, which may run after this routine has gone. The flags on the
        // component are touched only while `self` still refers to a live object.
        auto answered = std::make_shared<bool>(false);
        engine::Ref<StageTestTool> self(this);
        auto callback = [self, answered, result](const ParameterArray& param) {
            *answered = true;
            if (self) {
                result ? self->RequestStageResultCallBack(param)
                       : self->RequestStagePlayCallBack(param);
            }
        };
        if (result) {
            net.RequestStageResult(stageId, callback);
        } else {
            net.RequestStagePlay(stageId, callback);
        }
        // A refusal drops the handler: the wait ends when the client stops waiting.
        co_await engine::WaitUntil{
            [&net, flag = answered.get()] { return *flag || !net.HasPendingRequest(); }};
        if (flag) {
            *passed = true;
            co_return;
        }
        engine::Log::Warning(kTag, std::string(result ? "stage result " : "stage play ") +
                                       std::to_string(stageId) + " refused, attempt " +
                                       std::to_string(attempt));
        // This pause follows the last attempt too, so with the default of 20 attempts a stage
        // given up on has spent at least 10 seconds in pauses.
        co_await engine::WaitForSeconds{0.5f};
    }
    ++failedCnt;
    engine::Log::Error(kTag, "stage " + std::to_string(stageId) + " given up after " +
                                 std::to_string(maxAttempts) + " attempts");
}

engine::Routine StageTestTool::KoreaStageClear(int chapterID) {
    const TableManager& tables = TableManager::Instance();
    stageList.clear();
    const auto& normal = tables.normalStageDataDic();
    if (const auto stages = normal.find(chapterID); stages != normal.end()) {
        for (const auto& stage : stages->second) {
            stageList.push_back(stage.id);
        }
    }
    // The loop reads stageList across its waits, so nothing may refill the list until the loop is
    // done.
    for (const int stageId : stageList) {
        const auto stage = tables.stageDataDic.find(stageId);
        SetBestWear(stageId, stage == tables.stageDataDic.end() ? 0 : stage->second.clear_type);
        bool played = false;
        co_await PassStage(stageId, false, &played);
        bool finished = false;
        // The result is sent only for a stage whose play request passed; otherwise `finished`
        // stays false and ends the chapter run.
        if (played) {
            co_await PassStage(stageId, true, &finished);
        }
        if (!finished) {
            break;  // logged; the later stages need this one cleared
        }
        co_await engine::NextFrame{};
    }
    // Emptied by the routine itself, including when it was awaited from another one. From here on
    // StartStageClear no longer sees this run through the handle.
    coroutine = {};
}

engine::Routine StageTestTool::CollectionSetRequest(int setId) {
    auto* object = engine::GameObject::Create("ItemMailSend");
    auto* mail = object->AddComponent<ItemMailSend>();
    engine::Ref<ItemMailSend> sender(mail);
    mail->StartRoutine(mail->WearSetSendCo(setId));
    // The mailing removes its own object when it is done.
    int mailFailures = 0;
    // The reference turning false is the signal that the mailing has ended. Its failure count is
    // copied on every frame because it cannot be read once the object is gone.
    while (sender) {
        mailFailures = sender->failedCnt;
        co_await engine::NextFrame{};
    }
    const std::string query = "?session=" + engine::UrlEncode(GameManager::Instance().GetSession()) +
                              "&get_type=N";
    auto claim = Direct(engine::WebRequest::Method::Get, "/v1/mailbox/reward/all" + query, {},
                        requestTimeout);
    co_await engine::WaitFor(claim);
    const bool claimed = Accepted(*claim, "mail claim for set " + std::to_string(setId));
    // The local collection is updated only if every mail went out and the claim was accepted. A
    // claim that succeeds after a failed mail still leaves the set incomplete.
    if (mailFailures > 0 || !claimed) {
        ++failedCnt;
        engine::Log::Error(kTag, "set " + std::to_string(setId) + " left incomplete");
    } else {
        DataManager::Instance().UpdateServerCollectionData(setId);
    }
    co_await engine::NextFrame{};
}

engine::Routine StageTestTool::TutorialAllComplete() {
    // The ids are copied first so that no iterator into the table is held across the waits below.
    std::vector<int> tutorials;
    for (const auto& [id, row] : TableManager::Instance().tutorialDataDic) {
        tutorials.push_back(id);
    }
    for (const int id : tutorials) {
        json::object body;
        body["session"] = GameManager::Instance().GetSession();
        body["tutorial_id"] = id;
        body["complete_type"] = 0;
        body["staging"] = 1;
        auto request = Direct(engine::WebRequest::Method::Post, "/v1/tutorial", body,
                              requestTimeout);
        co_await engine::WaitFor(request);
        // A refusal is counted and logged by Accepted, and the loop goes on with the next
        // tutorial.
        Accepted(*request, "tutorial " + std::to_string(id));
    }
}

engine::Routine StageTestTool::ContentsOpen() {
    std::vector<std::pair<int, int>> rows;  // row id, content kind
    for (const auto& [id, row] : TableManager::Instance().contentsLimitDataDic) {
        rows.emplace_back(id, row.contents_type);
    }
    // Collects kinds, not rows: if two rows share a kind, one accepted row is enough to open it
    // locally.
    std::set<int> opened;
    for (const auto& [id, kind] : rows) {
        json::object body;
        body["session"] = GameManager::Instance().GetSession();
        body["condition"] = std::to_string(id);  // as the game's own content request sends it
        auto request = Direct(engine::WebRequest::Method::Put, "/v1/contents", body,
                              requestTimeout);
        co_await engine::WaitFor(request);
        if (Accepted(*request, "content " + std::to_string(id))) {
            opened.insert(kind);
        }
    }
    // Open locally only what the server opened.
    for (auto& [kind, state] : DataManager::Instance().LimitedContentsServerData) {
        if (opened.contains(static_cast<int>(kind))) {
            state.isOpen = true;
        }
    }
}

engine::Routine StageTestTool::ChapterClear(int chapter_id, bool isBreak) {
    DataManager& data = DataManager::Instance();
    auto& chapters = data.serverJourneyData.userChapterDataDic;
    // A chapter already recorded as cleared sends nothing, neither its set nor a clear request.
    if (const auto record = chapters.find(chapter_id);
        record != chapters.end() && record->second.cleared_yn == "Y") {
        co_return;
    }
    const TableManager& tables = TableManager::Instance();
    int highest = 0;
    for (const auto& [id, chapter] : tables.chapterDataDic) {
        highest = std::max(highest, chapter.chapter_num);
    }
    int set = 0;
    for (const auto& row : tables.chapterClearDataList) {
        if (row.chapter_id == chapter_id && row.clear_type == kSetCondition) {
            // If several rows match, the last one decides; 0 means that the chapter has no set
            // condition.
            set = row.clear_require_item;
        }
    }
    const auto chapter = tables.chapterDataDic.find(chapter_id);
    const int number = chapter == tables.chapterDataDic.end() ? 0 : chapter->second.chapter_num;
    if (set != 0) {
        co_await CollectionSetRequest(set);
        // For a chapter with a set, the last chapter and those at or past the limit end here
        // without a clear request. With maxChapter at 3, chapter 2 goes on and chapter 3 returns;
        // a limit of 0 leaves only the highest chapter to stop.
        if (number == highest || (maxChapter != 0 && number >= maxChapter)) {
            co_return;
        }
    }
    if (isBreak) {
        co_return;
    }
    // Both flags are shared because the callback can outlive this routine. It captures no
    // component, so an accepted clear is recorded in DataManager even if the tool has been
    // removed.
    auto answered = std::make_shared<bool>(false);
    auto cleared = std::make_shared<bool>(false);
    NetworkManager& net = NetworkManager::Instance();
    net.RequestChapterClear(chapter_id, [answered, cleared, chapter_id](const ParameterArray& p) {
        *answered = true;
        if (!RefusedCode(p)) {
            *cleared = true;
            DataManager::Instance().serverJourneyData.userChapterDataDic[chapter_id].cleared_yn =
                "Y";
        }
    });
    // A refusal drops the handler: the wait ends with the client's, and is logged.
    co_await engine::WaitUntil{
        [&net, flag = answered.get()] { return *flag || !net.HasPendingRequest(); }};
    if (!*cleared) {
        ++failedCnt;
        engine::Log::Error(kTag, "chapter " + std::to_string(chapter_id) + " clear refused");
    }
}

void StageTestTool::StartStageClear() {
    // A second press during a run is ignored, which keeps two runs from sharing the stage list.
    if (coroutine.IsRunning()) {
        return;
    }
    coroutine = StartRoutine(ChapterCl());
}

void StageTestTool::ThereIsNoCowLevel() { StartRoutine(CoThereIsNoCowLevel()); }

void StageTestTool::AllContentsOpen() { StartRoutine(CoContentsAndTuto()); }

engine::Routine StageTestTool::ChapterCl() {
    const UIChapter* page = UIManager::Instance().GetCurrentPageInstance<UIChapter>();
    if (page == nullptr) {
        engine::Log::Error(kTag, "the chapter page is not open");
        coroutine = {};
        co_return;
    }
    // The chapter id is copied before the first wait, as the page may be closed while the stages
    // run.
    const int chapter = page->tempChapterID;
    co_await KoreaStageClear(chapter);
    // Started and not awaited, on its own routine. Passing true ends it after the set condition,
    // so this path sends no chapter clear request.
    StartRoutine(ChapterClear(chapter, true));
}

engine::Routine StageTestTool::CoContentsAndTuto() {
    co_await TutorialAllComplete();
    co_await ContentsOpen();
    engine::Log::Info(kTag, "Comp");
}

engine::Routine StageTestTool::CoThereIsNoCowLevel() {
    std::vector<int> first, after;
    for (const auto& [id, chapter] : TableManager::Instance().chapterDataDic) {
        // Only story chapters within the limit are taken; a maxChapter of 0 means no limit.
        if (chapter.chapter_type != kStoryChapter ||
            (maxChapter != 0 && chapter.chapter_num > maxChapter)) {
            continue;
        }
        (chapter.difficulty == 1 ? first : after).push_back(id);
    }
    // Chapters of difficulty 1 all come before the others, each group in table order: difficulties
    // 1, 2, 1 run as first, third, second.
    first.insert(first.end(), after.begin(), after.end());
    for (const int chapter : first) {
        co_await KoreaStageClear(chapter);
        co_await ChapterClear(chapter, false);
    }
    co_await TutorialAllComplete();
    co_await ContentsOpen();
}

}  // namespace qatools

#endif
