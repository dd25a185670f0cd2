/*
 * Runs the chapter map page in two modes, the journey map and the club's stage list, and answers
 * the page's buttons. SetData picks the mode; on the journey side SetJourney copies the chapter's
 * table row, server record and stage lists into members, and the drawing steps after it work from
 * those copies. The map object has to be in place before spots, lines and focus are set, because
 * these reach it through MapBackground. Chapter changes run through SetData again, after a server
 * request when the chapter's data is not held yet. Request callbacks store the answer in
 * DataManager first and then redraw the page, through a Ref they test, or open the next popup or
 * page.
 */
#include "story/UIChapter.h"

#include <algorithm>
#include <memory>
#include <string>

#include <boost/json.hpp>

#include "core/ResourceManager.h"
#include "core/SoundManager.h"
#include "core/eSoundID.h"
#include "engine/log.h"
#include "engine/settings_store.h"
#include "engine/widgets/ui_root.h"
#include "net/NetworkManager.h"
#include "player/AnswerReading.h"
#include "player/DataManager.h"
#include "player/state/closet/BrandInfo.h"
#include "story/JourneyRules.h"
#include "story/StoryUI.h"
#include "story/UIPopupStageCountCharge.h"
#include "tables/TableManager.h"
#include "ui/ClubJourneyStageData.h"
#include "ui/IContentsMove.h"
#include "ui/INewMarks.h"
#include "ui/ITopBar.h"
#include "ui/UIManager.h"
#include "ui/UIParam.h"

namespace {

using storyui::Show;
using storyui::SetText;

constexpr const char* kTag = "UIChapter";
// The event_type that RunningEventJourney passes over and that a journey map looks up for its
// exchange item.
constexpr int kExchangeEvent = 2;
constexpr int kJourneyType = 1;
// Compared with a chapter row's difficulty, and also sent as the wanted difficulty by
// OnClickDifficulty.
constexpr int kHardDifficulty = 2;
// Width and height of the layout in its own units; their ratio, 720 / 1280 = 0.5625, is the one
// ViewSize tests against.
constexpr float kReferenceWidth = 720.0f;
constexpr float kReferenceHeight = 1280.0f;

TableManager& Tables() { return TableManager::Instance(); }
DataManager& Data() { return DataManager::Instance(); }

// Gives a pointer into the stage table, or null for an id without a row. Ids also come from server
// records and from other tables, so callers test the result before reading it.
const StoryTables::StageData* StageRow(int stageId) {
    const auto found = Tables().stageDataDic.find(stageId);
    return found != Tables().stageDataDic.end() ? &found->second : nullptr;
}

// May be null; SetChapterObject tests it before each use.
ITopBar* Hud() { return UIManager::Instance().TopBar(); }

// The msg of a chapter answer's envelope, or null.
const boost::json::value* Msg(const ParameterArray& results) {
    // The envelope is the first callback parameter. The pointer returned leads into `results`, so
    // it has to be used within the callback that received them.
    const auto* envelope = UIParam::Get<boost::json::value>(results, 0);
    if (envelope == nullptr || !envelope->is_object()) {
        return nullptr;
    }
    return envelope->as_object().if_contains("msg");
}

// Puts the number format into a placeholder, so "#,##0" becomes "{0:#,##0}", and fills it with the
// count the user holds.
std::string OwnedCount(int itemId, const char* format) {
    const int owned = Data().GetUserItemCount(eUserItemType::item, itemId);
    return Utils::CreateStringBuilderStrFormat(std::string("{0:") + format + "}", {owned});
}

// The first event row, in table order, that is no exchange event and runs now.
std::optional<StoryTables::EventJourneyData> RunningEventJourney() {
    for (const auto& [id, row] : Tables().eventJourneyDataDic) {
        // Returns a copy of the row, so callers keep a value of their own and no pointer into the
        // table. An empty result means no such event is running, which callers use to hide the
        // event parts.
        if (row.event_type != kExchangeEvent && row.isPlaySeason()) {
            return row;
        }
    }
    return std::nullopt;
}

}  // namespace

// ---- static queries ----

bool UIChapter::HasChapterData(int chapterId) { return JourneyRules::HasChapterData(chapterId); }
// The chapter queries pass straight on to JourneyRules, so a change of a rule belongs there and
// reaches this page's callers too.
std::optional<StoryTables::EventJourneyData> UIChapter::GetCurrChapterEvent(int eventType) {
    return JourneyRules::GetCurrChapterEvent(eventType);
}
bool UIChapter::HasNextChapter(int chapterId) { return JourneyRules::HasNextChapter(chapterId); }
bool UIChapter::CheckChapterAllClear(int chapterId) {
    return JourneyRules::CheckChapterAllClear(chapterId);
}
bool UIChapter::CheckGirlChapterStageClear(int chapterNum) {
    return JourneyRules::CheckGirlChapterStageClear(chapterNum);
}
bool UIChapter::CheckBeforeStageClear(int stageId) {
    return JourneyRules::CheckBeforeStageClear(stageId);
}
// Unlike the queries above, this one is bound to the page: it asks about the chapter now held in
// chapterData.
bool UIChapter::CheckNormalStageAllClear() const {
    return JourneyRules::CheckNormalStageAllClear(chapterData.id);
}

// Fits the reference size to the screen's shape by keeping one side and stretching the other, so
// the view is never smaller than 720 by 1280. A 1080 x 2400 screen has ratio 0.45 and gives 720 x
// 1600; a 1536 x 2048 screen has ratio 0.75 and gives 960 x 1280.
engine::Vec2 UIChapter::ViewSize(float screenWidth, float screenHeight) {
    // A screen size of zero or less would divide by zero or turn the view negative, so the plain
    // reference size is returned.
    if (screenWidth <= 0.0f || screenHeight <= 0.0f) {
        return {kReferenceWidth, kReferenceHeight};
    }
    if (screenWidth / screenHeight < 0.5625f) {
        return {kReferenceWidth, kReferenceWidth * screenHeight / screenWidth};
    }
    return {kReferenceHeight * screenWidth / screenHeight, kReferenceHeight};
}

// ---- page ----

void UIChapter::OnAwake() {
    // These texts do not depend on the chapter, so they are written once here; the labels that do
    // depend on it are written by SetJourney's steps and SetClubJourney.
    SetText(labyrinthGardenBtnLabel, Text("labyrinthgarden_title"));
    SetText(difficultyBtnLabel, Text("difficulty_change"));
    SetText(chapterListBtnLabel, Text("chapter_list"));
    SetText(girlTempleBtnLabel, Text("content_name_temple_girl"));
    SetText(moveJourneyLabel, Text("content_name_journey"));
    SetText(clubExchangeShopLabel, Text("txt_eventstage_exchangeshop"));
    SetText(clubChapterSelectLabel, Text("chapter_list"));
    SetText(lbDispatch, Text("contentname_UIDispatch"));
    SetText(guideMissionLabel, Text("guide_mission_title"));
    // Guide missions that arrive while the map is the page on show redraw its button.
    DataManager::guideMissionChanged.Connect(*this, [this] {
        if (UIManager::Instance().GetCurrentPageInstance<UIChapter>() == this) {
            SetGuideMission();
        }
    });
}

void UIChapter::SetData(const ParameterArray& param) {
    // Parameter 0 tells club from journey and parameter 1 is the chapter id; missing ones count as
    // false and 0. SetChapter and ClubChapterMove build their parameters in this same order.
    const bool club = UIParam::GetOr<bool>(param, 0, false);
    currentChapterId = UIParam::GetOr<int>(param, 1, 0);
    Show(journeyObj, !club);
    Show(clubObj, club);
    if (club) {
        // The club state is set here because no chapter_type in SetJourney leads to it. Refresh
        // depends on it to choose what to redraw.
        chapterState = eChapterState::ClubJourney;
        SetClubJourney(currentChapterId);
        return;
    }
    SetJourney(currentChapterId);
}

void UIChapter::Refresh() {
    // Redraws just the counts that can change while the page stays open: the event item count, or
    // the club's play count and cells. Journey and labyrinth garden maps have nothing to do here.
    if (chapterState == eChapterState::EventJourney) {
        EventExchangeItemRefresh();
    } else if (chapterState == eChapterState::ClubJourney) {
        SetClubPlayCountLabel();
        if (UIReuseGrid* grid = clubStageReuseGrid.Get()) {
            grid->UpdateAllCellData(false);
        }
    }
}

UIChapterBG* UIChapter::MapBackground() const {
    // Null while no map is loaded or the map has no background entry. Each drawing step tests for
    // that and returns, so a failed map load leaves the rest of the page working.
    if (!CountryBg || CountryBg->UIChapterBG.empty()) {
        return nullptr;
    }
    return CountryBg->UIChapterBG.front().Get();
}

void UIChapter::SetJourney(int chapterId) {
    const auto row = Tables().chapterDataDic.find(chapterId);
    if (row != Tables().chapterDataDic.end()) {
        // The state comes from the table's chapter_type, not from the caller. A type outside 1 to
        // 3 keeps the state the page had before.
        switch (row->second.chapter_type) {
            case 1: chapterState = eChapterState::Journey; break;
            case 2: chapterState = eChapterState::LabyrinthGarden; break;
            case 3: chapterState = eChapterState::EventJourney; break;
            default: break;
        }
        chapterData = row->second;
    }
    tempChapterID = chapterId;
    const auto& records = Data().serverJourneyData.userChapterDataDic;
    const auto record = records.find(chapterId);
    // The record is copied, so the steps below all see one state, and later changes in DataManager
    // show only when SetJourney runs again. A chapter without a record gets a default one, which
    // holds no stage records.
    serverUserChapterData = record != records.end() ? record->second : ServerUserChapterData{};

    const auto& normal = Tables().normalStageDataDic();
    const auto normalList = normal.find(chapterId);
    // A chapter needs its table row and at least one main stage to be drawn. Sub stages are
    // optional: without an entry their list is just emptied below, so none remain from the chapter
    // before.
    if (row == Tables().chapterDataDic.end() || normalList == normal.end() ||
        normalList->second.empty()) {
        engine::Log::Error(kTag, "can not found chapter data id : " + std::to_string(chapterId));
        return;
    }
    normalStageDataList = normalList->second;
    const auto& sub = Tables().subStageDataDic();
    const auto subList = sub.find(chapterId);
    subStageDataList = subList != sub.end() ? subList->second : std::vector<StoryTables::StageData>{};

    // The order matters from here on. SetCounrtyMapObject replaces the map that the spot, line and
    // focus steps draw on, and SetStageFocus can mark a spot only after both spot lists are
    // filled.
    SetChapterObject();
    SetDifficultyObject();
    SetCounrtyMapObject();
    SetBgm();
    SetNormalStageSpot();
    SetNormalStageLine();
    SetSubStageSpot();
    SetSubStageLine();
    SetStageFocus();
    SetGuideMission();
    SetStageBrand();
    SetNewMark();
    if (chapterState == eChapterState::EventJourney) {
        INewMarks::Get().UnMarkNewEventJourney();
    }
    // Runs last on purpose: SetStageFocus has already selected the stage it centres on, and this
    // moves the selection mark to the last stage of the server record while the scroll position
    // stays.
    SetStageSelect(serverUserChapterData.last_stage_id);
}

void UIChapter::SetChapterObject() {
    ITopBar* hud = Hud();
    if (hud != nullptr) {
        hud->SetHUDState(eHUDState::SIDE_MENU);
    }
    const bool journey = chapterState == eChapterState::Journey;
    const bool garden = chapterState == eChapterState::LabyrinthGarden;
    const bool event = chapterState == eChapterState::EventJourney;
    // Any state but these three gets only the side menu state set above; its titles and buttons
    // are left as they are.
    if (!journey && !garden && !event) {
        return;
    }
    if (event) {
        const auto running = RunningEventJourney();
        // Without a running event the lookup falls back to end(), so the single test below covers
        // both a missing event and a missing client row, and the title is then empty.
        const auto client = running ? Tables().eventJourneyClientDataDic.find(running->id)
                                    : Tables().eventJourneyClientDataDic.end();
        SetText(TitleLabel, client != Tables().eventJourneyClientDataDic.end()
                                ? Text(client->second.title_language_id)
                                : std::string());
    } else {
        SetText(TitleLabel, Text("chapter_name_" + std::to_string(chapterData.id)));
    }
    // Two different events feed the same widgets: a journey map shows the exchange event, an event
    // map the running event of another type. Without one, both the remaining time and the item
    // count are hidden.
    std::optional<StoryTables::EventJourneyData> exchange;
    if (journey) {
        exchange = GetCurrChapterEvent(kExchangeEvent);
    } else if (event) {
        exchange = RunningEventJourney();
    }
    Show(eventRemainObject, exchange.has_value());
    Show(eventExchangeObject, exchange.has_value());
    if (exchange) {
        SetText(eventRemainTextLabel, Utils::ConvertRemainTimeToString(exchange->GetEndTime()));
        if (eventExchangeItemTexture) {
            eventExchangeItemTexture->SetImage(
                ResourceManager::Instance().GetItemIcon(exchange->item_id, eIconSize::small));
        }
        SetText(eventExchangeTextLabel, OwnedCount(exchange->item_id, "#,##0"));
    }
    Show(moveExchangeShopButton, event);
    Show(moveJourneyButton, false);
    // The four buttons belong to the normal journey alone, so they are switched together; the girl
    // temple button takes their place in the labyrinth garden.
    for (const auto* object : {&labyrinthGardenBtnObj, &chapterListBtnObj, &difficultyBtnObj,
                               &objDispatchBtn}) {
        Show(*object, journey);
    }
    Show(girlTempleBtnObj, garden);
    if (event && hud != nullptr) {
        hud->SetWealthBox(3, eWealthType::free_sapphire);
    }
}

void UIChapter::SetDifficultyObject() {
    const bool journey = chapterState == eChapterState::Journey;
    // The difficulty block exists for the normal journey only; the garden and event maps hide it
    // and return early.
    Show(chapterInfoObj, journey);
    if (chapterInfoGrid) {
        chapterInfoGrid->SetEnabled(true);
    }
    if (!journey) {
        return;
    }
    // Difficulty 1 shows the girl button and difficulty 2 the goddess button. The sprite and text
    // have just two looks, so any value other than 1 takes the second.
    const bool normal = chapterData.difficulty == 1;
    Show(girlBtnObj, normal);
    Show(goddessBtnObj, chapterData.difficulty == kHardDifficulty);
    if (difficultyInfoSprite) {
        difficultyInfoSprite->SetSpriteName(normal ? "page_icon_difficulty_1"
                                                   : "page_icon_difficulty_2");
    }
    SetText(chapterInfoLabel,
            Text("contentname_UIChapter") + " " + std::to_string(chapterData.chapter_num));
    SetText(difficultyInfoLabel, Text(normal ? "txt_stage_level_1" : "txt_stage_level_2"));
}

void UIChapter::SetCounrtyMapObject() {
    // The old map goes first and both references to it are cleared. If loading then fails,
    // MapBackground returns null and the later steps skip their work instead of drawing on the
    // previous chapter's map.
    if (mapInstance_) {
        engine::Destroy(mapInstance_.Get());
        mapInstance_.Reset();
    }
    CountryBg.Reset();
    const auto client = Tables().chapterMapData.find(chapterData.id);
    const std::string prefab =
        client != Tables().chapterMapData.end() ? client->second.prefab : std::string();
    // Without a client row the prefab name is empty, and the loader still receives the chapter
    // type and number.
    const engine::Template map = ResourceManager::Instance().LoadJourneyMapObj(
        chapterData.chapter_type, chapterData.chapter_num, prefab);
    engine::GameObject* copy = map.Instantiate(ScrollPanel.Get());
    if (copy == nullptr) {
        engine::Log::Error(kTag, "can not found journey map : " + prefab);
        return;
    }
    mapInstance_ = copy;
    CountryBg = copy->GetComponent<UICountryBGs>();
    if (!CountryBg) {
        return;
    }
    CountryBg->LoadCommonBackground(chapterData.country_id, chapterData.chapter_num);
    // Event maps get no arrows to neighbouring chapters. On the others the two callbacks are
    // handed over as next first, previous second.
    if (chapterState != eChapterState::EventJourney) {
        // The arrows hold a Ref and test it at the click instead of capturing `this`, so a click
        // that comes after the page is gone does nothing.
        engine::Ref<UIChapter> self(this);
        CountryBg->CrateStageMoveObject(
            chapterData,
            [self] {
                if (self) {
                    self->OnClickNextChapter();
                }
            },
            [self] {
                if (self) {
                    self->OnClickPrevChapter();
                }
            });
    }
}

void UIChapter::SetBgm() {
    // The event music is the fallback. It plays when the chapter has no client row, and also when
    // its bgm name cannot be parsed, which is logged as well.
    eSoundID music = eSoundID::bgm_event_journey_bgm_01;
    const auto client = Tables().chapterMapData.find(chapterData.id);
    if (client != Tables().chapterMapData.end()) {
        if (const auto parsed = ParseSoundID(client->second.chapter_bgm)) {
            music = *parsed;
        } else {
            engine::Log::Error(kTag, "can not found sound Id : " + client->second.chapter_bgm);
        }
    }
    SoundManager::Instance().PlayBGM(music, true);
}

void UIChapter::SetNormalStageSpot() {
    // Cleared before the early return, so without a map the list holds no spots of the previous
    // one.
    normalStageSpotList.clear();
    UIChapterBG* background = MapBackground();
    if (background == nullptr || !background->Spots || !stageSpotObject) {
        return;
    }
    bool noticeShown = false;
    const auto& records = serverUserChapterData.stageDataDic;
    for (size_t i = 0; i < normalStageDataList.size(); ++i) {
        // Stage i goes onto anchor i of the map. When the map has fewer anchors than the chapter
        // has stages, the stages left over get no spot.
        if (i >= background->Spots->ChildCount()) {
            break;
        }
        const StoryTables::StageData& stage = normalStageDataList[i];
        engine::GameObject* copy = stageSpotObject.Instantiate(background->Spots->Child(i));
        if (copy == nullptr) {
            break;
        }
        copy->GetTransform().localPosition = {};
        copy->GetTransform().localScale = {1.0f, 1.0f};
        auto* spot = copy->GetComponent<UIStageSpot>();
        const auto record = records.find(stage.id);
        if (record != records.end()) {
            bool open = record->second.is_open == "Y";
            // On the harder journey difficulty the server's is_open is not enough for the first
            // stage: CheckGirlChapterStageClear for the same chapter number decides instead. If
            // that fails, the spot is closed and a notice explains why, at most once per call.
            if (chapterData.chapter_type == kJourneyType &&
                chapterData.difficulty == kHardDifficulty && stage.stage_num == 1) {
                open = CheckGirlChapterStageClear(chapterData.chapter_num);
                if (!open && !noticeShown) {
                    noticeShown = true;
                    UIManager::Instance().SetCommonNoticePopup(
                        "", Text("chapter_unlock_error_3"), Text("btn_ok"), {});
                }
            }
            spot->SetStageData(stage.id, record->second.best_clear_star, open);
        } else {
            // A stage the server record does not know is drawn closed and without stars.
            spot->SetStageData(stage.id, 0, false);
        }
        normalStageSpotList.emplace_back(spot);
    }
}

void UIChapter::SetNormalStageLine() {
    UIChapterBG* background = MapBackground();
    if (background == nullptr || !background->Lines) {
        return;
    }
    engine::GameObject* lines = background->Lines.Get();
    // Child 0 of a line is its passed look and child 1 its faint look. Passing false for both
    // hides the line, and a line with fewer than two children is left untouched.
    const auto segments = [](engine::GameObject* line, bool passed, bool faint) {
        if (line->ChildCount() >= 2) {
            line->Child(0)->SetActive(passed);
            line->Child(1)->SetActive(faint);
        }
    };
    for (size_t i = 0; i < lines->ChildCount(); ++i) {
        const bool passed = static_cast<int>(i) < serverUserChapterData.current_stage_num;
        segments(lines->Child(i), passed, !passed);
    }
    if (lines->ChildCount() == 0) {
        return;
    }
    // The last line is the way on to the next chapter, so it is set again after the loop by
    // another rule. This looks for a chapter of the same difficulty with a higher number; its ids
    // need not follow on from this one.
    bool later = false;
    for (const auto& [id, row] : Tables().chapterDataDic) {
        if (row.difficulty == chapterData.difficulty && row.chapter_num > chapterData.chapter_num) {
            later = true;
            break;
        }
    }
    engine::GameObject* last = lines->Child(lines->ChildCount() - 1);
    // With no later chapter the last line is hidden altogether. Otherwise it counts as passed only
    // when every normal stage is cleared, whatever current_stage_num says.
    if (!later) {
        segments(last, false, false);
    } else {
        const bool allClear = CheckNormalStageAllClear();
        segments(last, allClear, !allClear);
    }
}

void UIChapter::SetSubStageSpot() {
    subStageSpotList.clear();
    UIChapterBG* background = MapBackground();
    if (background == nullptr || !background->subSpots || !stageSpotObject) {
        return;
    }
    const auto& records = serverUserChapterData.stageDataDic;
    // True when the stage has a record with at least one star; a stage without a record counts as
    // not cleared.
    const auto crowned = [&records](int stageId) {
        const auto record = records.find(stageId);
        return record != records.end() && record->second.best_clear_star > 0;
    };
    for (size_t i = 0; i < subStageDataList.size(); ++i) {
        if (i >= background->subSpots->ChildCount()) {
            break;
        }
        const StoryTables::StageData& stage = subStageDataList[i];
        engine::GameObject* copy = stageSpotObject.Instantiate(background->subSpots->Child(i));
        if (copy == nullptr) {
            break;
        }
        copy->GetTransform().localPosition = {};
        copy->GetTransform().localScale = {1.0f, 1.0f};
        auto* spot = copy->GetComponent<UIStageSpot>();
        int parentId = 0;
        // The parent is the stage that must be cleared before this sub stage appears.
        // parent_stage_num counts from 1, so 4 means normalStageDataList[3]; with 0 the parent is
        // the sub stage just before. A first sub stage with 0, or a number past the list, leaves
        // parentId at 0 and the spot stays hidden.
        if (stage.parent_stage_num != 0) {
            const size_t index = static_cast<size_t>(stage.parent_stage_num - 1);
            if (index < normalStageDataList.size()) {
                parentId = normalStageDataList[index].id;
            }
        } else if (i > 0) {
            parentId = subStageDataList[i - 1].id;
        }
        // Shown and open are separate: the parent's stars reveal the spot, while the chapter's
        // badge count opens it. With sub_open_cnt 10 and 7 badges, a sub stage whose parent is
        // cleared is shown but not open.
        const bool shown = parentId != 0 && crowned(parentId);
        const bool open = serverUserChapterData.badges >= chapterData.sub_open_cnt;
        const auto record = records.find(stage.id);
        const int crowns = record != records.end() ? record->second.best_clear_star : 0;
        spot->SetSubStageData(stage.id, crowns, open, shown);
        subStageSpotList.emplace_back(spot);
    }
}

void UIChapter::SetSubStageLine() {
    UIChapterBG* background = MapBackground();
    if (chapterData.num_of_sub == 0 || background == nullptr || !background->subLines ||
        subStageDataList.empty()) {
        return;
    }
    engine::GameObject* lines = background->subLines.Get();
    // The first sub stage's parent decides for the whole branch, so its lines appear or stay
    // hidden together. A parent number of 0 or beyond the main stages counts as not cleared.
    const int parentNum = subStageDataList.front().parent_stage_num;
    bool parentCrowned = false;
    if (parentNum > 0 && static_cast<size_t>(parentNum) <= normalStageDataList.size()) {
        const auto record = serverUserChapterData.stageDataDic.find(
            normalStageDataList[static_cast<size_t>(parentNum - 1)].id);
        parentCrowned = record != serverUserChapterData.stageDataDic.end() &&
                        record->second.best_clear_star > 0;
    }
    const bool subsOpen = serverUserChapterData.badges >= chapterData.sub_open_cnt;
    for (size_t i = 0; i < lines->ChildCount(); ++i) {
        engine::GameObject* line = lines->Child(i);
        if (line->ChildCount() < 2) {
            continue;
        }
        // Three cases per line: both looks off while the parent is uncleared, passed when the subs
        // are open and the index is below current_sub_stage_num, and faint for the rest.
        const bool passed = parentCrowned && subsOpen &&
                            static_cast<int>(i) < serverUserChapterData.current_sub_stage_num;
        line->Child(0)->SetActive(passed);
        line->Child(1)->SetActive(parentCrowned && !passed);
    }
}

void UIChapter::SetStageFocus() {
    int focus = 0;
    // In a fully cleared chapter there is no next stage to point at, so the stage saved under this
    // chapter's settings key is used. Its default 0 makes the next step fall back to the first
    // spot.
    if (CheckChapterAllClear(chapterData.id)) {
        focus = engine::Settings::GetInt("PlayedStageId_" + std::to_string(chapterData.id), 0);
    } else {
        const bool subsLocked = serverUserChapterData.badges < chapterData.sub_open_cnt;
        for (const auto& [stageId, record] : serverUserChapterData.stageDataDic) {
            if (record.best_clear_star != 0) {
                continue;
            }
            const StoryTables::StageData* row = StageRow(stageId);
            const bool sub = row != nullptr && row->stage_type != StoryTables::StageData::kMainStageType;
            if (focus != 0 && sub) {
                continue;  // an uncleared sub stage is kept only until a main stage follows
            }
            focus = stageId;
            // A main stage ends the search at once. With the subs open and uncleared records met
            // as 105 (sub) then 106 (main), focus becomes 105 and then 106; if no main stage
            // follows, 105 stays. While the badges fall short, the first uncleared record is taken
            // as it is.
            if (subsLocked || !sub) {
                break;
            }
        }
    }
    SetStageFoucsByStageId(focus);
}

void UIChapter::SetStageFoucsByStageId(int spotStageId) {
    UIChapterBG* background = MapBackground();
    engine::GameObject* anchor = nullptr;
    if (spotStageId != 0) {
        SetStageSelect(spotStageId);
        const StoryTables::StageData* row = StageRow(spotStageId);
        if (background != nullptr && row != nullptr) {
            const engine::Ref<engine::GameObject>& group =
                row->stage_type == StoryTables::StageData::kMainStageType ? background->Spots
                                                                          : background->subSpots;
            // stage_num counts from 1, so stage 4 uses child 3. The spots were placed by list
            // position, so both agree only while each stage list runs in stage_num order from 1
            // without gaps. A number outside the group leaves the anchor null, and the map is
            // centred.
            const int index = row->stage_num - 1;
            if (group && index >= 0 && static_cast<size_t>(index) < group->ChildCount()) {
                anchor = group->Child(static_cast<size_t>(index));
            }
        }
    } else if (background != nullptr && background->Spots && background->Spots->ChildCount() > 0) {
        anchor = background->Spots->Child(0);
    }
    // Without a scroll panel there is nothing to centre; the selection made above stays in place.
    auto* scroll = ScrollPanel ? ScrollPanel->GetComponent<engine::Panel>() : nullptr;
    if (scroll == nullptr) {
        return;
    }
    const engine::Vec2 screen = engine::UIRoot::ScreenSize();
    const engine::Vec2 view = ViewSize(screen.x, screen.y);
    scroll->SetClipRegion({0.0f, 0.0f}, view);
    engine::Vec2 surplus{};
    if (mapInstance_) {
        if (auto* mapPanel = mapInstance_->GetComponent<engine::Panel>()) {
            // Half of what the map has beyond the view on each axis, which is how far the view's
            // centre may move from the map's centre. A map 1440 wide in a view 720 wide gives 360
            // to each side.
            surplus = {(mapPanel->ClipSize().x - view.x) / 2.0f,
                       (mapPanel->ClipSize().y - view.y) / 2.0f};
        }
    }
    // A map smaller than the view would give a negative surplus and turn the limits below around;
    // zero keeps it centred on that axis.
    surplus = {std::max(surplus.x, 0.0f), std::max(surplus.y, 0.0f)};
    engine::Vec2 at = anchor != nullptr ? anchor->GetTransform().localPosition : engine::Vec2{};
    if (anchor != nullptr && anchor->Parent() != nullptr && mapInstance_ &&
        anchor->Parent() != mapInstance_.Get()) {
        // Anchors sit in groups of the map: their place on the map is what the view centres.
        const engine::Vec2 world = anchor->WorldPosition();
        // Taking off the map's world position and dividing by its world scale turns the anchor's
        // position into map units: 3.0 with origin 1.0 and scale 0.01 gives 200. A scale of 0 is
        // replaced by 1 to avoid dividing by zero.
        const engine::Vec2 origin = mapInstance_->WorldPosition();
        const engine::Vec2 scale = mapInstance_->WorldScale();
        at = {(world.x - origin.x) / (scale.x != 0.0f ? scale.x : 1.0f),
              (world.y - origin.y) / (scale.y != 0.0f ? scale.y : 1.0f)};
    }
    // Holds the view inside the map. With a surplus of 360, an anchor at x 500 is cut to 360 and
    // one at -100 stays, so a stage near the edge is in view but not centred.
    at.x = at.x < -surplus.x ? -surplus.x : std::min(at.x, surplus.x);
    at.y = at.y < -surplus.y ? -surplus.y : std::min(at.y, surplus.y);
    // The panel moves by -at while its clip window moves by +at, so the window stays in place on
    // screen and the map slides beneath it. Changing one without the other would shift the visible
    // area.
    ScrollPanel->GetTransform().localPosition = {-at.x, -at.y};
    scroll->SetClipOffset(at);
}

void UIChapter::SetStageSelect(int stageId) {
    // Goes over main and sub spots together, so selecting a stage in one list also takes the mark
    // off any spot in the other.
    for (const auto* list : {&normalStageSpotList, &subStageSpotList}) {
        for (const auto& spot : *list) {
            if (spot && spot->selectObj) {
                spot->selectObj->SetActive(spot->stageID == stageId);
            }
        }
    }
}

void UIChapter::SetStageBrand() {
    // Hidden and reset to 0 first, so a chapter without a stage to play does not keep the previous
    // chapter's brand.
    Show(brandInfoObj, false);
    currStageBrandID = 0;
    for (const auto& [stageId, record] : serverUserChapterData.stageDataDic) {
        // The first opened stage without stars decides. The search stops there even when that
        // stage has no table row or no brand, in which case the block stays hidden.
        if (record.is_open == "Y" && record.best_clear_star == 0) {
            const StoryTables::StageData* row = StageRow(stageId);
            currStageBrandID = row != nullptr ? row->brand_id : 0;
            break;
        }
    }
    if (currStageBrandID == 0) {
        return;
    }
    Show(brandInfoObj, true);
    const auto brand = Tables().clientBrandDataDic.find(currStageBrandID);
    if (brand == Tables().clientBrandDataDic.end()) {
        engine::Log::Error(kTag, "이 브랜드는 클라이언트 브랜드 데이터에 없음 : " +
                                     std::to_string(currStageBrandID));
        return;
    }
    if (brandLogoSprite) {
        brandLogoSprite->SetSpriteName(brand->second.logo_prefab);
    }
    SetText(brandNameLabel, Text("brand_name_" + std::to_string(currStageBrandID)));
    // Laid out again because the brand block was just shown, which changes the widgets the grid
    // has to place.
    if (chapterInfoGrid) {
        chapterInfoGrid->Reposition();
    }
}

void UIChapter::SetGuideMission() {
    Show(guidemissionNewMarkObj, INewMarks::Get().CheckGuideMission());
    const auto& goal = Data().guideMissionGoalRewardData;
    // Missing goal data counts as not taken, so the button disappears only once the server has
    // said "Y" for the reward.
    const bool taken = goal.has_value() && goal->rewarded_yn == "Y";
    Show(guidemissionBtnObj, !taken);
    if (!taken && chapterInfoGrid) {
        chapterInfoGrid->Reposition();
    }
}

void UIChapter::SetNewMark() {
    INewMarks& marks = INewMarks::Get();
    Show(chapterListNewMarkObj, marks.GetCanChapterClear());
    // The garden button stands for what lies behind it, so it is marked for a girl that can be
    // opened as well as for a new stage; the temple button below reacts to the first alone.
    Show(labyrinthGardenNewMarkObj,
         marks.CheckGirlOpenState() || marks.CheckLabyrinthGardenNewStage());
    Show(girlTempleNewMarkObj, marks.CheckGirlOpenState());
    Show(guidemissionNewMarkObj, marks.CheckGuideMission());
    // The dispatch button is shown on the normal journey only, so its mark is left alone on other
    // maps.
    if (chapterState == eChapterState::Journey) {
        Show(newNoticeDispatch, marks.CheckDispath());
    }
}

void UIChapter::EventExchangeItemRefresh() {
    // Picks the event by state just as SetChapterObject does, so the count belongs to the item
    // whose icon is on show. Once the event has ended the old text stays.
    if (chapterState == eChapterState::EventJourney) {
        if (const auto running = RunningEventJourney()) {
            SetText(eventExchangeTextLabel, OwnedCount(running->item_id, "#,##0"));
        }
    } else if (chapterState == eChapterState::Journey) {
        if (const auto exchange = GetCurrChapterEvent(kExchangeEvent)) {
            SetText(eventExchangeTextLabel, OwnedCount(exchange->item_id, "N0"));
        }
    }
}

// Sets the goal that NeedWearGet counts down; a new call replaces a goal that is still open.
void UIChapter::SetNeedWearData(int wearId, int needCount) {
    needWearId = wearId;
    needWearCnt = needCount;
}

void UIChapter::NeedWearGet(int wearId, int cnt) {
    // An id of 0 means no goal is set. With a goal of 3, gaining 1 leaves 2, and gaining 2 more
    // reaches 0: the toast appears and the id returns to 0, so later gains do not repeat it. Gains
    // of another id leave the count as it is.
    if (needWearId == 0) {
        return;
    }
    if (wearId == needWearId) {
        needWearCnt -= cnt;
    }
    if (needWearCnt < 1) {
        needWearId = 0;
        UIManager::Instance().SetToastPopup(Text("require_count_meet"));
    }
}

// ---- stage click and chapter changes ----

void UIChapter::ShowInfoPopup(int stageId) {
    SetStageSelect(stageId);
    selectStageID = stageId;
    // Falls back to the stage's own table row when the page has no chapter loaded, and to 0 when
    // that row is missing too.
    const int chapterId = chapterData.id != 0 ? chapterData.id : [stageId] {
        const StoryTables::StageData* row = StageRow(stageId);
        return row != nullptr ? row->chapter_id : 0;
    }();
    const eChapterState state = chapterState;
    // State and ids are captured by value, so the popup opens for the stage that was clicked even
    // if the page's members change while the rank request is under way.
    auto open = [state, chapterId, stageId] {
        UIManager::Instance().AddPopup(eUIPopup::UIPopupStageInfo,
                                       Utils::ToParameter(state, chapterId, stageId), true);
    };
    // Garden stages open their popup at once, with no rank request; for other states it waits for
    // the answer and is dropped if the page is gone by then.
    if (state == eChapterState::LabyrinthGarden) {
        open();
        return;
    }
    engine::Ref<UIChapter> self(this);
    NetworkManager::Instance().RequestStageRank(
        stageId, [self, chapterId, open](const ParameterArray& results) {
            if (!self) {
                return;
            }
            // InitServerStageRankData takes a value, not a pointer, so an answer without JSON is
            // passed on as a JSON null.
            static const boost::json::value null;
            const boost::json::value* answer = UIParam::Get<boost::json::value>(results, 0);
            DataManager::Instance().InitServerStageRankData(chapterId, self->selectStageID,
                                                            answer != nullptr ? *answer : null);
            open();
        });
}

void UIChapter::SetChapter(int chapterId) {
    // The leading false marks the journey side, as SetData expects. The same parameters are then
    // stored for the current base page, so what the UI manager holds names the chapter on show and
    // not the one the page was opened with.
    const ParameterArray param = Utils::ToParameter(false, chapterId);
    SetData(param);
    UIManager::Instance().SetCurrentBasePageParam(param);
}

void UIChapter::ChapterChange(int chapterId) {
    // Chapter data already held is drawn without asking the server.
    if (HasChapterData(chapterId)) {
        SetChapter(chapterId);
        return;
    }
    engine::Ref<UIChapter> self(this);
    NetworkManager::Instance().RequestChapterData(
        chapterId, [self, chapterId](const ParameterArray& results) {
            if (const boost::json::value* msg = Msg(results)) {
                Data().InitServerChapterData(*msg, false, 0);
            }
            // The answer is stored even when the page is gone; only the redraw needs the page.
            // Without a msg the chapter is still set, from whatever DataManager holds.
            if (self) {
                self->SetChapter(chapterId);
            }
        });
}

void UIChapter::OnClickNextChapter() {
    // Just the value "N" stops the move and opens the unlock popup for the current chapter.
    if (serverUserChapterData.cleared_yn == "N") {
        UIManager::Instance().AddPopup(eUIPopup::UIPopupChapterUnlock,
                                       Utils::ToParameter(chapterData.id), true);
        return;
    }
    // The neighbour is searched by rule and not taken as id + 1; 0 means there is none in that
    // direction, and the click does nothing.
    const int next = JourneyRules::FindNeighbourChapter(chapterData.id, 1);
    if (next != 0) {
        ChapterChange(next);
    }
}

void UIChapter::OnClickPrevChapter() {
    if (chapterData.chapter_num == 1) {
        return;
    }
    const int previous = JourneyRules::FindNeighbourChapter(chapterData.id, -1);
    if (previous != 0) {
        ChapterChange(previous);
    }
}

void UIChapter::OnClickDifficulty() {
    // The button switches between the two difficulties: any chapter that is not of difficulty 1
    // leads to 1, and 1 leads to 2 if that is open for the user.
    int target = 1;
    if (chapterData.difficulty == 1) {
        if (Data().m_cMyInfo->journey_difficulty_open_yn == "N") {
            // While the harder difficulty is closed, the toast names the stage that opens it,
            // found through the opening row, its stage and that stage's chapter. Each missing link
            // gives end() or null, and the numbers then read 0.
            const auto opening = Tables().journeyOpenDataDic.find(1);
            const StoryTables::StageData* stage =
                opening != Tables().journeyOpenDataDic.end() ? StageRow(opening->second.stage_id)
                                                             : nullptr;
            const auto chapter = stage != nullptr ? Tables().chapterDataDic.find(stage->chapter_id)
                                                  : Tables().chapterDataDic.end();
            const bool found = chapter != Tables().chapterDataDic.end();
            UIManager::Instance().SetToastPopup(Utils::CreateStringBuilderStrFormat(
                Text("labyrinthgarden_stage_open_desc"),
                {Text(found && chapter->second.difficulty == 1 ? "common_girl" : "common_girl_2"),
                 found ? chapter->second.chapter_num : 0, stage != nullptr ? stage->stage_num : 0}));
            return;
        }
        target = kHardDifficulty;
    }
    engine::Ref<UIChapter> self(this);
    NetworkManager::Instance().RequestLastPlayChapter(target, [self](const ParameterArray& results) {
        const boost::json::value* msg = Msg(results);
        if (msg == nullptr || !msg->is_object()) {
            return;
        }
        Data().InitServerChapterData(*msg, false, 0);
        const boost::json::value* chapter = msg->as_object().if_contains("user_chapter");
        const boost::json::value* id =
            chapter != nullptr && chapter->is_object() ? chapter->as_object().if_contains("chapter_id")
                                                       : nullptr;
        // The chapter to show is the one the server names, not one worked out here. A chapter_id
        // that is missing or not an integer leaves the page as it is, although the answer has been
        // stored.
        if (self && id != nullptr && id->is_int64()) {
            self->ChapterChange(static_cast<int>(id->as_int64()));
        }
    });
}

void UIChapter::OnClickChapterList() {
    const int type = chapterData.chapter_type;
    const int difficulty = chapterData.difficulty;
    const int chapterId = chapterData.id;
    // No Ref to the page is needed: type, difficulty and id are copied before the request, and the
    // popup opens from these even if the answer holds no JSON.
    NetworkManager::Instance().RequestChapterList(
        type, [type, difficulty, chapterId](const ParameterArray& results) {
            if (const auto* envelope = UIParam::Get<boost::json::value>(results, 0)) {
                Data().InitServerChapterList(*envelope);
            }
            UIManager::Instance().AddPopup(eUIPopup::UIPopupChapterList,
                                           Utils::ToParameter(type, difficulty, chapterId), false);
        });
}

void UIChapter::OnClickLabyrinthGarden() {
    const int garden = TableManager::GetLabyrinthGardenChapterId();
    NetworkManager::Instance().RequestChapterData(garden, [garden](const ParameterArray& results) {
        if (const boost::json::value* msg = Msg(results)) {
            Data().InitServerChapterData(*msg, false, 0);
        }
        // The garden is the same page class, added as a new base page with its own chapter id, so
        // the journey page's parameters are not overwritten as SetChapter would do.
        UIManager::Instance().AddUIBaseInfo(UIBaseInfo::Make(eUIPage::UIChapter),
                                            Utils::ToParameter(false, garden));
    });
}

void UIChapter::OnClickMoveJourney() {
    // Takes this page off before the journey is added again. The callback must therefore not touch
    // the page, and it captures only the chapter id.
    UIManager::Instance().PopUIBaseInfo();
    // Read before the request, so storing the answer cannot change which chapter is opened.
    const int chapterId = Data().serverJourneyData.lastChapterData.chapter_id;
    NetworkManager::Instance().RequestLastPlayChapter(
        Data().m_cMyInfo->last_stage_difficulty, [chapterId](const ParameterArray& results) {
            if (const boost::json::value* msg = Msg(results)) {
                Data().InitServerChapterData(*msg, true, 0);
            }
            UIManager::Instance().AddUIBaseInfo(UIBaseInfo::Make(eUIPage::UIChapter),
                                                Utils::ToParameter(false, chapterId));
        });
}

void UIChapter::OnClickGirlTemple() {
    // One opened girl is enough to enter the temple; the loop returns at the first.
    for (const auto& [id, girl] : Data().serverTempleGirlDataDic) {
        if (girl.is_open) {
            UIManager::Instance().AddUIBaseInfo(UIBaseInfo::Make(eUIPage::UIGirlTemple),
                                                {});
            return;
        }
    }
    // With no girl opened, the toast names the stage that opens the temple first, taken as the
    // lowest open_stage_id: rows with 305 and 302 give 302. Here 0 means nothing found yet.
    int openStage = 0;
    for (const auto& [id, row] : Tables().girlTempleStageDic) {
        if (openStage == 0 || row.open_stage_id < openStage) {
            openStage = row.open_stage_id;
        }
    }
    const StoryTables::StageData* stage = StageRow(openStage);
    UIManager::Instance().SetToastPopup(Utils::CreateStringBuilderStrFormat(
        Text("temple_girl_des1"),
        {Text("labyrinthgarden_title"), stage != nullptr ? stage->stage_num : 0}));
}

void UIChapter::OnClickBrandInfo() {
    // Uses the brand SetStageBrand chose for the chapter on show.
    UIManager::Instance().AddPopup(eUIPopup::UIPopupBrandInfo,
                                   Utils::ToParameter(BrandInfo(currStageBrandID)), false);
}

void UIChapter::OnClickGuideMission() {
    NetworkManager::Instance().RequestGetGuideMission([](const ParameterArray&) {
        UIManager::Instance().AddPopup(eUIPopup::UIPopupGuideMission, {}, true);
    });
}

void UIChapter::OnClickedDispatch() {
    IContentsMove::Get().MoveContents(eMoveContents::Dispatch);
}

void UIChapter::OnClickExchangeShop() {
    // The rows found here are handed to the shop page, so the shop shows the same offer that was
    // tested for being empty.
    const auto rows = Tables().GetCurrentExchangeShop();
    if (rows.empty()) {
        engine::Log::Warning(kTag, "can not found exchangeshop data");
        UIManager::Instance().SetToastPopup(Text("route_type_msg_type1"));
        return;
    }
    UIManager::Instance().AddUIBaseInfo(UIBaseInfo::Make(eUIPage::UIExchangeShop),
                                        Utils::ToParameter(eUIPage::UIEventJourney, rows));
}

// ---- club journey ----

void UIChapter::SetClubJourney(int chapterId) {
    SetText(clubTitleLabel, Text("chapter_name_" + std::to_string(chapterId)));
    SetText(clubPlayCntDescLabel, Text("txt_diary_like_count"));
    SoundManager::Instance().PlayBGM(eSoundID::bgm_club_bgm_01, true);
    SetClubPlayCountLabel();
    UIReuseGrid* grid = clubStageReuseGrid.Get();
    if (grid == nullptr) {
        return;
    }
    // The old cells go first, because ClubChapterMove calls this again on the same grid. The cells
    // are all added before the single update below.
    grid->ClearItem(false);
    for (const auto& [id, row] : Tables().clubStageDataDic) {
        if (row.chapter_id != chapterId) {
            continue;
        }
        auto cell = std::make_shared<ClubJourneyStageCellData>();
        // A cell carries just the stage id.
        cell->stage_id = row.id;
        grid->AddItem(cell, false);
    }
    // The list starts at the last stage of the chapter the club has opened.
    int start = 0;
    const auto held = answer::Read<std::vector<ServerClubStageData>>(
        Data().serverClubChapterData.user_club_stage, "SetClubJourney");
    // A held list that cannot be read counts as empty, and the grid then starts at the top. Later
    // matches overwrite earlier ones, so the order of the held list decides; stage_num 7 gives
    // position 6.
    for (const ServerClubStageData& stage : held.value_or(std::vector<ServerClubStageData>{})) {
        const auto row = Tables().clubStageDataDic.find(stage.stage_id);
        if (row != Tables().clubStageDataDic.end() && row->second.chapter_id == chapterId &&
            stage.is_open == "Y") {
            start = row->second.stage_num - 1;
        }
    }
    grid->UpdateAllCellData(true);
    // Positioned after the cells are updated, as the position refers to them. The lower limit of 0
    // covers a stage_num of 0, which would give -1.
    grid->SetPosition(std::max(start, 0));
}

void UIChapter::SetClubPlayCountLabel() {
    const auto& member = Data().serverUserClubMember;
    // Reads as used count and limit from two sources, such as "3/5"; without a member record the
    // first number is 0.
    SetText(clubPlayCntLabel,
            Utils::CreateStringBuilderStrFormat(
                "{0}/{1}", {member ? member->stage_play_cnt : 0, Tables().clubData.stage_play_cnt}));
}

namespace {

// The chapter list's chapters join the held ones, each replacing the held chapter of its id.
void MergeClubChapters(boost::json::value& held, const boost::json::value& listed) {
    // Works on a separate array, so `held` is replaced in one go at the end. A held array is
    // copied, a single object becomes its first element, and any other kind of value starts an
    // empty list.
    boost::json::array merged;
    if (const boost::json::array* before = held.if_array()) {
        merged = *before;
    } else if (held.is_object()) {
        merged.push_back(held);
    }
    const boost::json::array* added = listed.if_array();
    // When `listed` is no array the loop runs over an empty one, and the held chapters come out
    // unchanged.
    for (const boost::json::value& chapter : added != nullptr ? *added : boost::json::array{}) {
        const boost::json::value* id = chapter.is_object() ? chapter.as_object().if_contains("chapter_id") : nullptr;
        // An entry without a chapter_id cannot be matched against the held ones, so it is skipped.
        if (id == nullptr) {
            continue;
        }
        auto same = std::find_if(merged.begin(), merged.end(), [id](const boost::json::value& kept) {
            const boost::json::value* keptId = kept.is_object() ? kept.as_object().if_contains("chapter_id") : nullptr;
            return keptId != nullptr && *keptId == *id;
        });
        // Held chapters 3 and 4 with listed 4 and 5 give 3, the new 4 in its old place, and 5 at
        // the end.
        if (same != merged.end()) {
            *same = chapter;
        } else {
            merged.push_back(chapter);
        }
    }
    held = std::move(merged);
}

}  // namespace

void UIChapter::RefreshDispatchMark() {
    // Updates the dispatch mark by itself, without the other marks and without SetNewMark's test
    // of the state.
    if (newNoticeDispatch) {
        newNoticeDispatch->SetActive(INewMarks::Get().CheckDispath());
    }
}

void UIChapter::ClubChapterMove(int chapterId) {
    // Choosing the chapter already on show does nothing, so the popup is not closed here either.
    if (chapterId == currentChapterId) {
        return;
    }
    // Set before the answer arrives, so choosing the same chapter again does not send a second
    // request.
    currentChapterId = chapterId;
    UIManager::Instance().SetCurrentBasePageParam(Utils::ToParameter(true, chapterId));
    UIManager::Instance().RemovePopup();
    const auto& member = Data().serverUserClubMember;
    engine::Ref<UIChapter> self(this);
    // Without a member record the club id is sent as 0. An answer that is not a club chapter
    // record leaves the held data alone, and the page then draws the chapter from that.
    NetworkManager::Instance().RequestGetClubChapter(
        member ? static_cast<int>(member->club_id) : 0, chapterId,
        [self, chapterId](const ParameterArray& results) {
            if (const auto* record = UIParam::Get<RecvClubChapterData>(results, 0)) {
                Data().serverClubChapterData = *record;
            }
            if (self) {
                self->SetClubJourney(chapterId);
            }
        });
}

void UIChapter::OnClickClubChapterList() {
    const int current = currentChapterId;
    NetworkManager::Instance().RequestGetClubChapterList(
        static_cast<int>(Data().serverClubData.detail.id), [current](const ParameterArray& results) {
            if (const auto* list = UIParam::Get<RecvClubChapterList>(results, 0)) {
                // Merged and not replaced, so held chapters that the list does not mention are
                // kept. The popup opens afterwards and finds the merged data in DataManager.
                MergeClubChapters(Data().serverClubChapterData.user_club_chapter, list->msg);
            }
            UIManager::Instance().AddPopup(eUIPopup::UIPopupClubChapterList,
                                           Utils::ToParameter(current), false);
        });
}

void UIChapter::OnClickClubExchangeShop() {
    // The second parameter is a chapter id here, while OnClickExchangeShop sends shop rows in that
    // place; the page value in front differs as well.
    UIManager::Instance().AddUIBaseInfo(UIBaseInfo::Make(eUIPage::UIExchangeShop),
                                        Utils::ToParameter(eUIPage::UIClubMain, currentChapterId));
}

void UIChapter::OnClickRechargeClubPlayCount() {
    const auto& member = Data().serverUserClubMember;
    // Recharging is offered only below the table's limit. At the limit, or without a member
    // record, the toast appears instead.
    if (member && member->stage_play_cnt < Tables().clubData.stage_play_cnt) {
        UIManager::Instance().AddPopup(eUIPopup::UIPopupStageCountCharge,
                                       Utils::ToParameter(UIPopupStageCountCharge::PopupData{
                                           UIPopupStageCountCharge::ePopupState::clubJourney}),
                                       false);
        return;
    }
    UIManager::Instance().SetToastPopup(Text("txt_countmax"));
}
