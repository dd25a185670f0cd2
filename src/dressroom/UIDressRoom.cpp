/*
 * Sets up the dress room for whichever page opened it, and records the parameters that open it the
 * same way again. OnAwake hides the controls that belong to single callers, so it has to run
 * before SetData, whose openers turn on what their caller needs. SetData works out the caller,
 * runs its opener from a table, and then builds the stage badges, categories, menu and undo state
 * on the result. The look being styled lives in DataManager's wearCurrentDic, not in the page, so
 * openers clear, replace or keep it there. The openers read parameters by position, and SaveParam
 * writes the same positions, so the two must change together. Closing and moving up also depend on
 * the caller.
 */
#include "dressroom/UIDressRoom.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "core/ResourceManager.h"
#include "core/TextFormat.h"
#include "core/UtilsScreen.h"
#include "engine/log.h"
#include "engine/settings_store.h"
#include "engine/widgets/panel.h"
#include "player/DataManager.h"
#include "tables/TableText.h"
#include "ui/ITopBar.h"
#include "ui/UIManager.h"
#include "ui/UIParam.h"
#include "ui/UIRefs.h"

namespace {

constexpr const char* kTag = "UIDressRoom";

using UIRefs::SetShown;

using UIRefs::SetText;

// The caller named by item 0: the page value itself, its name, or its number.
std::optional<eUIPage> CallerOf(const ParameterArray& param) {
    // The item is tried as each type in turn and the first match wins. An absent item, or one of
    // another type, gives nullopt, which SetCallerData turns into the lobby.
    if (const auto* page = UIParam::Get<eUIPage>(param, 0)) {
        return *page;
    }
    if (const auto* name = UIParam::Get<std::string>(param, 0)) {
        return ParseUIPage(*name);
    }
    if (const auto* number = UIParam::Get<int>(param, 0)) {
        // The number is cast without a range check. A value that matches no row of kOpeners simply
        // runs no opener.
        return static_cast<eUIPage>(*number);
    }
    return std::nullopt;
}

// A look handed over in the parameters, as a copy.
WearsByType LookAt(const ParameterArray& param, size_t index) {
    // A missing item or one of another type gives an empty look, so callers can't tell "no look"
    // from "a look with nothing on". Where that matters they test param.size() first.
    if (const auto* look = UIParam::Get<WearsByType>(param, index)) {
        return WearsByType(*look);
    }
    return {};
}

}  // namespace

// Gives a text key, not the shown text; OnAwake passes it through Text(). A value outside the
// listed buttons gives an empty key.
std::string UIDressRoom::GetSubButtonTitleKey(eSubBtn button) {
    switch (button) {
        case eSubBtn::search: return "dressroom_search";
        case eSubBtn::favorite: return "favorite_wear";
        case eSubBtn::set: return "dressroom_set";
        case eSubBtn::load: return "dressroom_reload";
        case eSubBtn::skin: return "dressroom_skin";
        case eSubBtn::bg: return "dressroom_bg";
        case eSubBtn::reset: return "dressroom_reset";
        case eSubBtn::undo: return "dressroom_undo";
        case eSubBtn::share: return "common_sharing";
    }
    return "";
}

// Reset, undo and share fall to Step::none, since they have no step of their own in this mapping.
DressRoomStep::eStep UIDressRoom::GetSubButtonStep(eSubBtn button) {
    using Step = DressRoomStep::eStep;
    switch (button) {
        case eSubBtn::search: return Step::search;
        case eSubBtn::favorite: return Step::sub_favorite;
        case eSubBtn::set: return Step::sub_set;
        case eSubBtn::load: return Step::sub_load;
        case eSubBtn::skin: return Step::sub_skin;
        case eSubBtn::bg: return Step::sub_bg;
        default: return Step::none;
    }
}

// Works from the label up: the label's owner is its own object, and that object's parent is the
// button. Switching the parent hides the whole button, not just its caption. A missing label or
// parent is skipped.
void UIDressRoom::ShowButton(const engine::Ref<engine::Label>& label, bool shown) {
    if (engine::Label* live = label.Get()) {
        if (engine::GameObject* button = live->Owner()->Parent()) {
            button->SetActive(shown);
        }
    }
}

void UIDressRoom::ShowInfo(const std::string& text) {
    SetText(dressroomInfoLabel, text);
    SetShown(goDressroomInfo, true);
}

// Clears the shared current look in DataManager, not a copy held by the page. An opener that wants
// a starting piece must therefore add it after this call.
void UIDressRoom::EmptyLook() { DataManager::Instance().WearCurrentDicClear(); }

void UIDressRoom::OnAwake() {
    if (movableObject) {
        // Remembers where the movable menu sits before anything here moves it. Read later, the
        // position could already be a shifted one.
        menuHome_ = movableObject->GetTransform().localPosition;
    }
    SetShown(attrSearchObj, false);
    SetShown(tagSearchObj, false);
    if (ITopBar* hud = UIManager::Instance().TopBar()) {
        hud->SetHUDState(eHUDState::ONLY_BACK_BUTTON);
    }
    // Bounded by both the number of button kinds and the size of the label array, so a layout with
    // fewer labels is filled as far as it goes. The index doubles as the eSubBtn value, so array
    // order must follow the enum.
    for (int i = 0; i < kSubButtonCount && i < static_cast<int>(subButtonLabelArr.size()); ++i) {
        SetText(subButtonLabelArr[static_cast<size_t>(i)],
                Text(GetSubButtonTitleKey(static_cast<eSubBtn>(i))));
    }
    SetText(hintLbl, "");
    SetText(journeyBtnLbl, Text("common_start"));
    SetText(stageRecentBtnLbl, Text("dressroom_styling"));
    SetText(stageBestBtnLbl, Text("dressroom_high_score"));
    SetText(saveBtnLbl, Text("dressroom_setsave"));
    SetText(needWearLabel, Text("txt_need_wear"));
    SetText(snsShareBtnLabel, Text("txt_sns_share"));
    SetText(screenSaveBtnLabel, Text("txt_save_photo"));
    SetText(atelierBtnLabel, Text("content_name_workshop"));
    SetText(shopBtnLabel, Text("content_name_shop"));
    SetText(fashionAcademyBtnLbl, Text("dressroom_record"));
    SetText(decoBtnLabel, Text("contentname_UIDressRoomDeco"));
    SetText(trainingBtnLabel, Text("contentname_UITraining"));
    SetText(skillCardBtnLabel, Text("skillcard_card"));
    // The sort callbacks hold a Ref and look the page up on each call, so a click that finds no
    // live page does nothing instead of using a stale this.
    engine::Ref<UIDressRoom> self(this);
    const auto onSort = [self](int sortType) {
        if (UIDressRoom* live = self.Get()) {
            live->OnClickWearSortButton(sortType);
        }
    };
    if (tabNewestBtn) {
        tabNewestBtn->Init(1, Text("txt_new"), onSort);
    }
    if (tabGradeBtn) {
        tabGradeBtn->Init(2, Text("txt_grade"), onSort);
    }
    // Favorite and undo are left out of this list, so their objects keep whatever state they had.
    for (eSubBtn shown : {eSubBtn::skin, eSubBtn::set, eSubBtn::load, eSubBtn::bg, eSubBtn::search,
                          eSubBtn::reset, eSubBtn::share}) {
        const auto i = static_cast<size_t>(shown);
        if (i < subButtonObjArr.size()) {
            SetShown(subButtonObjArr[i], true);
        }
    }
    ActiveAllSubButton(false);
    SetShown(goDressroomInfo, false);
    // The starting point for every caller: openers show their own controls and mostly don't hide
    // those of others. A new control for one caller belongs in this list too, or it would stay
    // visible in the other modes.
    for (const auto* hidden :
         {&stageRecentBtnObj, &stageBestBtnObj, &hintBtnObj, &saveBtnObj, &journeyBtnObj,
          &fashionAcademyBtnObj, &fashionWeekBtnObj, &fashionWeekPointObj, &diaryBtnObj,
          &wearPartsMirrorObj, &needWearObj, &atelierBtnObj, &shopBtnObj, &skillCardBtnObj,
          &decoBtnObj, &trainingBtnObj, &stageAttrObj}) {
        SetShown(*hidden, false);
    }
    SetShown(multiRoleCharacterObj, true);
    isDoingCapture = false;
    isShowPoseButton = false;
    SetPoseButtonState(0, false);
}

// The order matters. SetCallerData sets previewPage and _stageId, which SetStageAttribute uses to
// choose its table and row, and it settles the look before InitUndoData and RefreshUndo run.
void UIDressRoom::SetData(const ParameterArray& param) {
    if (UIReuseGrid* grid = reuseGrid.Get()) {
        grid->InitData();
    }
    for (const auto& highlight : typeFxPivot) {
        SetShown(highlight, false);
    }
    for (const auto& highlight : decoFxPivot) {
        SetShown(highlight, false);
    }
    SetCallerData(param);
    SetStageAttribute();
    SetHasWearTypeCategory(false);
    SetHasWearTypeUI();
    SetHasWearDecoCategoryUI();
    SetDefaultMenu();
    InitUndoData();
    RefreshUndo();
}

// Picks one skin id: the look's own, else the stored one, else 1. A skin of 0 counts as none: a
// look with skin 0 and a stored 4 gives 4, while a look with skin 7 gives 7. With storedFirst the
// look is not consulted at all.
void UIDressRoom::ApplySkinOfLook(const WearsByType& look, bool storedFirst) {
    int skin = 0;
    if (!storedFirst) {
        if (const auto entry = look.find(eWearType::skin); entry != look.end()) {
            skin = entry->second;
        }
    }
    if (skin == 0) {
        skin = engine::Settings::GetInt(kSkinKey, 1);
    }
    SetDressRoomSkin(skin);
}

void UIDressRoom::SetCallerData(const ParameterArray& param) {
    using Opener = void (UIDressRoom::*)(const ParameterArray&);
    // Each caller opens the room its own way; a caller not listed keeps the room as it is.
    static constexpr std::pair<eUIPage, Opener> kOpeners[] = {
        {eUIPage::UIMainLobby, &UIDressRoom::OpenFromLobby},
        {eUIPage::UIFashionWeekReady, &UIDressRoom::OpenForFashionWeek},
        {eUIPage::UIFashionAcademyReady, &UIDressRoom::OpenForFashionAcademy},
        {eUIPage::UIJourney, &UIDressRoom::OpenForJourney},
        {eUIPage::UIEventJourney, &UIDressRoom::OpenForJourney},
        {eUIPage::UIDiaryQnA, &UIDressRoom::OpenForDiary},
        {eUIPage::UIClubMain, &UIDressRoom::OpenForClub},
        {eUIPage::UIBrandAmbassador, &UIDressRoom::OpenForAmbassador},
        {eUIPage::UIClubRaid, &UIDressRoom::OpenForClubRaid},
        {eUIPage::UICreationTheaterMessenger, &UIDressRoom::OpenForTheatre},
        {eUIPage::UIBrandZoneCollection, &UIDressRoom::OpenForBrandZone},
    };
    // Must be set before the table search, which compares against it, and stays the page's mode
    // afterwards: SetStageAttribute, SaveParam, OnClose and OnMoveUp all branch on it.
    previewPage = CallerOf(param).value_or(eUIPage::UIMainLobby);
    // These defaults come before the opener so that it can override them; OpenForBrandZone, for
    // one, hides every sub button, this one included.
    ShowSubButton(eSubBtn::bg, true);
    SetShown(waterMark, false);
    // Both journey pages share one opener, so OpenForJourney must not assume which of the two it
    // serves; previewPage still tells them apart.
    const auto opener = std::find_if(std::begin(kOpeners), std::end(kOpeners),
                                     [this](const auto& row) { return row.first == previewPage; });
    if (opener != std::end(kOpeners)) {
        (this->*(opener->second))(param);
    } else {
        engine::Log::Debug(kTag, "check preview page : " + UIPageName(previewPage));
    }
    ShowStoredBackground();
}

void UIDressRoom::ShowSubButton(eSubBtn button, bool shown) {
    // The button's enum value is its index in the array. A button beyond the end of a shorter
    // array is ignored.
    if (static_cast<size_t>(button) < subButtonObjArr.size()) {
        SetShown(subButtonObjArr[static_cast<size_t>(button)], shown);
    }
}

void UIDressRoom::ShowShortcuts(bool shown) {
    SetShown(atelierBtnObj, shown);
    SetShown(shopBtnObj, shown);
    SetShown(trainingBtnObj, shown);
    SetShown(skillCardBtnObj, shown);
}

// A stage's look starts empty (a theatre stage from its default hair) and its needed wear is
// read before the skin goes on.
void UIDressRoom::OpenStage(const ParameterArray& param, bool resetFigureWear, int startHair) {
    // The caller must have set _stageId already, because ReadNeedWear below loads the needed wear
    // by it.
    SetShown(hintBtnObj, true);
    SetShown(journeyBtnObj, true);
    EmptyLook();
    // Comes after EmptyLook, which would wipe it, and before Initialize. 0 means no starting hair.
    if (startHair != 0) {
        DataManager::Instance().wearCurrentDic[eWearType::hair] = startHair;
    }
    if (UIMultiRoleCharacter* figure = Character()) {
        if (resetFigureWear) {
            figure->ResetCharacterWear();
        }
        figure->Initialize(eCharacterDataType::NONE);
    }
    ShowShortcuts(true);
    // More than three items means a look was handed over at item 3, where SaveParam puts it for
    // stages. It replaces the whole starting look, including startHair, and SetHasParam
    // initializes the figure again to match.
    if (param.size() > 3) {
        SetHasParam(param);
    }
    ReadNeedWear();
    // Uses the stored skin directly, so a skin entry in a look restored from the parameters does
    // not decide the skin here, unlike in ApplySkinOfLook.
    SetDressRoomSkin(engine::Settings::GetInt(kSkinKey, 1));
}

void UIDressRoom::OpenFromLobby(const ParameterArray& param) {
    DataManager& data = DataManager::Instance();
    SetShown(saveBtnObj, true);
    SetShown(decoBtnObj, true);
    // The skin comes from wearUserDic, not from the look chosen below, so a saved set with another
    // skin does not change it at this point.
    ApplySkinOfLook(data.wearUserDic, false);
    // Three sources in order: the look handed over at item 1, the first saved set, nothing. The
    // count decides, so an item 1 that holds an empty look still wins over the saved set.
    if (param.size() > 1) {
        data.wearCurrentDic = LookAt(param, 1);
    } else if (!data.userSetDataList.empty() && data.userSetDataList[0].has_value()) {
        // A copy, so that styling in the room leaves the saved set itself unchanged. The slot is
        // optional and is tested before it is read.
        data.wearCurrentDic = WearsByType(data.userSetDataList[0]->userSetDic);
    } else {
        EmptyLook();
    }
    if (UIMultiRoleCharacter* figure = Character()) {
        figure->Initialize(eCharacterDataType::NONE);
    }
    ShowShortcuts(true);
}

void UIDressRoom::OpenForFashionWeek(const ParameterArray& param) {
    DataManager& data = DataManager::Instance();
    SetShown(fashionWeekBtnObj, true);
    // The key is built from the season: season 12 looks up "fw_topic_12".
    ShowInfo(Text("fw_topic_" + std::to_string(data.ServerFashionWeekData_.season)));
    // A missing flag counts as not taking part: the button then offers to attend, and the vote
    // count stays hidden.
    IsInvolved = UIParam::GetOr<bool>(param, 1, false);
    if (IsInvolved) {
        SetText(fashionWeekBtnLbl, Text("fw_style_change"));
        SetShown(fashionWeekPointObj, true);
        SetText(fashionWeekPointLabel,
                TextFormat::Format(Text("txt_fasionweweek_count"),
                                   {data.ServerFashionWeekData_.collected_vote}));
    } else {
        SetText(fashionWeekBtnLbl, Text("fw_attend"));
    }
    if (UIMultiRoleCharacter* figure = Character()) {
        // This caller alone initializes the figure from WearDefaultDic; the look in wearCurrentDic
        // is not cleared or replaced by the opener itself.
        figure->Initialize(eCharacterDataType::WearDefaultDic);
    }
    ApplySkinOfLook(data.wearCurrentDic, false);
}

void UIDressRoom::OpenForFashionAcademy(const ParameterArray& param) {
    // The heading arrives as finished text at item 1, and SaveParam reads it back from the label
    // to save it there. The current look is left as it is.
    ShowInfo(UIParam::Text(param, 1));
    SetShown(hintBtnObj, true);
    SetShown(fashionAcademyBtnObj, true);
    ShowShortcuts(true);
    if (UIMultiRoleCharacter* figure = Character()) {
        figure->Initialize(eCharacterDataType::NONE);
    }
    ApplySkinOfLook(DataManager::Instance().wearCurrentDic, false);
}

void UIDressRoom::OpenForJourney(const ParameterArray& param) {
    // Stories and stage are each replaced only if their item has the expected type; otherwise the
    // values already held stay in use.
    if (const auto* stories = UIParam::Get<std::vector<TableManager::StoryData>>(param, 1)) {
        storyDataList = *stories;
    }
    if (const auto* stage = UIParam::Get<ServerStageData>(param, 2)) {
        serverStageData = *stage;
    }
    // Taken from the stage data before the heading and OpenStage, which both depend on it.
    _stageId = serverStageData.stage_id;
    ShowInfo(TableManager::Instance().GetStringStageName(_stageId));
    OpenStage(param, true, 0);
}

// Items 1 and 2 are the style and edit flags for both kinds of diary page. From item 3 on the
// meaning splits: a look for a style page, but the layout id and progress number for a question
// step.
void UIDressRoom::OpenForDiary(const ParameterArray& param) {
    SetShown(diaryBtnObj, true);
    SetShown(bottomUI, true);
    SetShown(shareUI, false);
    SetShown(goDressroomInfo, true);
    ActiveAllSubButton(false);
    isDiaryStyle = UIParam::GetOr<bool>(param, 1, false);
    isDiaryEdit = UIParam::GetOr<bool>(param, 2, false);
    if (isDiaryStyle) {
        OpenDiaryStyle(param);
    } else {
        OpenDiaryStep(param);
    }
    // Turned on again after ActiveAllSubButton(false) above, once the branch has run. Share,
    // favorite and undo are not among them.
    for (eSubBtn shown : {eSubBtn::search, eSubBtn::reset, eSubBtn::bg, eSubBtn::set,
                          eSubBtn::load, eSubBtn::skin}) {
        ShowSubButton(shown, true);
    }
    // Runs after either branch, since both may replace the current look that the skin is taken
    // from.
    ApplySkinOfLook(DataManager::Instance().wearCurrentDic, false);
}

void UIDressRoom::OpenDiaryStyle(const ParameterArray& param) {
    DataManager& data = DataManager::Instance();
    const TableManager& tables = TableManager::Instance();
    const int frame = data.currentDiaryPageDetailData.frameID;
    const auto title = tables.diaryStyleTitleDic.find(frame);
    // A frame of -1 or one without a title row hides the info box, which OpenForDiary has just
    // shown.
    if (frame != -1 && title != tables.diaryStyleTitleDic.end()) {
        ShowInfo(Text(title->second.style_txt));
    } else {
        SetShown(goDressroomInfo, false);
    }
    isDiaryWearParts = false;
    // The author and one friend, and the referred page's owner when there is one.
    auto& styleUsers = data.currentDiaryPageDetailData.styleUserIdList;
    // Cuts the shared page data itself, not a copy, and keeps the front of the list, so the order
    // of the ids matters. With five ids and refPageId 0, the first two remain.
    const size_t kept = data.currentDiaryPageDetailData.refPageId != 0 ? 3 : 2;
    if (styleUsers.size() > kept) {
        styleUsers.resize(kept);
    }
    const auto& looks = data.currentDiaryPageDetailData.wearDicList;
    if (isDiaryEdit && !looks.empty()) {
        data.wearCurrentDic = WearsByType(looks.front());
    } else {
        EmptyLook();
    }
    if (UIMultiRoleCharacter* figure = Character()) {
        figure->Initialize(eCharacterDataType::NONE);
        // Lays the handed-over look over the starting one piece by piece. The loop runs over
        // LookAt's copy, so changes to the current look can't disturb it.
        for (const auto& [type, wearId] : LookAt(param, 3)) {
            // An id of 0 marks a type with nothing on.
            if (wearId == 0) {
                continue;
            }
            // Skin is a type in the look like any other, but the figure takes it through its own
            // call, without the ownership flag that wears need.
            if (type == eWearType::skin) {
                figure->SetSkinByPrefab(wearId, true);
            } else {
                figure->SetWearByPrefab(wearId, true,
                                        data.IsHaveUserItem(eUserItemType::wear, wearId));
            }
        }
    }
    SetText(diaryBtnLabel, Text("txt_create"));
}

// diaryProgressNum counts from 1, so the current step is ids[diaryProgressNum - 1]. The first loop
// counts the rows with page_type 1 among the steps up to and including this one; OpenDiaryLookStep
// needs that count to find the matching look.
void UIDressRoom::OpenDiaryStep(const ParameterArray& param) {
    diaryLayoutID = UIParam::GetOr<int>(param, 3, 0);
    diaryProgressNum = UIParam::GetOr<int>(param, 4, 0);
    const TableManager& tables = TableManager::Instance();
    const auto layout = tables.diaryPageLayoutDic.find(diaryLayoutID);
    const TableManager::DiaryPageData* step = nullptr;
    int steps = 0;
    int answers = 0;
    if (layout != tables.diaryPageLayoutDic.end()) {
        const auto& ids = layout->second.pageDataIDList;
        steps = static_cast<int>(ids.size());
        for (int i = 0; i < diaryProgressNum && i < steps; ++i) {
            const auto row = tables.diaryPageDataDic.find(ids[static_cast<size_t>(i)]);
            if (row != tables.diaryPageDataDic.end() && row->second.page_type == 1) {
                ++answers;
            }
        }
        // Keeps the index inside the list: progress 0, which is also the value for a missing item,
        // or progress past the last step finds no step.
        if (diaryProgressNum >= 1 && diaryProgressNum <= steps) {
            const auto row =
                tables.diaryPageDataDic.find(ids[static_cast<size_t>(diaryProgressNum - 1)]);
            step = row != tables.diaryPageDataDic.end() ? &row->second : nullptr;
        }
    }
    // An unknown layout, a progress out of range or a missing row ends up here. Nothing
    // step-specific is opened, and OpenForDiary goes on to show the buttons and apply the skin.
    if (step == nullptr) {
        return;
    }
    if (step->type_value == 1) {
        OpenDiaryLookStep(steps, answers);
    } else {
        // Any type_value other than 1 asks for wear parts instead of a whole look: the mirror
        // takes the place of the figure, and the first answer gives the category, or 0 if there
        // are no answers.
        isDiaryWearParts = true;
        SetShown(wearPartsMirrorObj, true);
        diaryCategoryID =
            step->answerList.empty() ? 0 : Utils::IntConvert(step->answerList.front());
        SetShown(multiRoleCharacterObj, false);
    }
    ShowInfo(Text(step->question_key));
}

// A step that asks for a whole look: an edit starts from the look that answered it, a new page
// from nothing, and the button says how far along the page is.
void UIDressRoom::OpenDiaryLookStep(int steps, int answers) {
    DataManager& data = DataManager::Instance();
    isDiaryWearParts = false;
    const auto& looks = data.currentDiaryPageDetailData.wearDicList;
    // The looks list has no entries for page_type 1 steps, so they are subtracted from the
    // progress. At progress 5 with two such steps so far, k is 3 and the look is looks[2].
    const int k = diaryProgressNum - answers;
    if (isDiaryEdit) {
        // k counts from 1. If it falls outside the list, the current look is left in place.
        if (k >= 1 && k <= static_cast<int>(looks.size())) {
            data.wearCurrentDic = WearsByType(looks[static_cast<size_t>(k - 1)]);
        }
        SetText(diaryBtnLabel, Text("txt_edit_complete"));
    } else {
        EmptyLook();
        // On the last step the button offers to create the page; before that it shows progress, so
        // step 2 of 5 passes 2 and 5 to the "txt_next" text.
        SetText(diaryBtnLabel,
                diaryProgressNum == steps
                    ? Text("txt_create")
                    : TextFormat::Format(Text("txt_next"), {diaryProgressNum, steps}));
    }
    if (UIMultiRoleCharacter* figure = Character()) {
        figure->Initialize(eCharacterDataType::NONE);
    }
}

// Close to OpenStage but kept apart: the figure starts from SetDefaultWear instead of Initialize,
// and the stage id comes straight from item 2. It must be set before ReadNeedWear.
void UIDressRoom::OpenForClub(const ParameterArray& param) {
    ShowInfo(UIParam::Text(param, 1));
    SetShown(hintBtnObj, true);
    ShowShortcuts(true);
    EmptyLook();
    if (UIMultiRoleCharacter* figure = Character()) {
        figure->SetDefaultWear();
    }
    _stageId = UIParam::GetOr<int>(param, 2, 0);
    // As for the other stages, a look at item 3 replaces the default wear put on above.
    if (param.size() > 3) {
        SetHasParam(param);
    }
    ReadNeedWear();
    SetShown(journeyBtnObj, true);
    SetDressRoomSkin(engine::Settings::GetInt(kSkinKey, 1));
}

void UIDressRoom::OpenForAmbassador(const ParameterArray& param) {
    DataManager& data = DataManager::Instance();
    // The ambassador page reuses the diary's style flag, edit flag and button, so code that tests
    // isDiaryStyle must check previewPage as well if it means the diary alone.
    isDiaryStyle = true;
    hasAmbPage = UIParam::GetOr<bool>(param, 1, false);
    selectBrandId = UIParam::GetOr<int>(param, 2, 0);
    isDiaryEdit = UIParam::GetOr<bool>(param, 3, false);
    // The notice also appears when item 1 is missing, because the flag then falls back to false.
    if (!hasAmbPage) {
        UIManager::Instance().SetCommonNoticePopup(Text("ambassador_feed_registrate"),
                                                   Text("ambassador_feed_info"),
                                                   Text("common_confirm"), {});
    }
    SetShown(diaryBtnObj, true);
    SetShown(bottomUI, true);
    ActiveAllSubButton(false);
    ShowSubButton(eSubBtn::share, false);
    SetShown(goDressroomInfo, false);
    isDiaryWearParts = false;
    EmptyLook();
    // The look sits at item 4 here, one place later than for stages, since three values precede
    // it; SetHasParam, which reads item 3, can't be used.
    if (param.size() > 4) {
        data.wearCurrentDic = LookAt(param, 4);
    }
    if (UIMultiRoleCharacter* figure = Character()) {
        figure->Initialize(eCharacterDataType::NONE);
    }
    SetText(diaryBtnLabel, Text("txt_create"));
    if (needWearCountLabel) {
        needWearCountLabel->Owner()->SetActive(false);
    }
    ApplySkinOfLook(data.wearCurrentDic, false);
    // These run once the look is settled. ReadNeedWear is bypassed because it loads its list by
    // _stageId, which this opener does not set.
    SetAmbassadorNeedWearHighlight();
    CheckNeedWear();
}

void UIDressRoom::OpenForClubRaid(const ParameterArray& param) {
    ShowSubButton(eSubBtn::load, false);
    // A raid has no needed wear step: the flag is lowered and ReadNeedWear is not called.
    isNeedWear = false;
    ShowInfo(Text("contentname_UIClubRaid"));
    SetShown(hintBtnObj, true);
    SetShown(journeyBtnObj, true);
    EmptyLook();
    if (UIMultiRoleCharacter* figure = Character()) {
        figure->ResetCharacterWear();
        figure->Initialize(eCharacterDataType::NONE);
    }
    ShowShortcuts(true);
    // Items 1 and 2 are not read; they are placeholders that keep the look at item 3, where
    // SetHasParam expects it.
    if (param.size() > 3) {
        SetHasParam(param);
    }
    SetDressRoomSkin(engine::Settings::GetInt(kSkinKey, 1));
}

void UIDressRoom::OpenForTheatre(const ParameterArray& param) {
    if (const auto* chapter = UIParam::Get<TableManager::TheatreChapter>(param, 1)) {
        _theatreChapter = *chapter;
    } else {
        // Clears the chapter of an earlier opening when none comes with the parameters, so that
        // SaveParam does not pass on an old one.
        _theatreChapter.reset();
    }
    _stageId = UIParam::GetOr<int>(param, 2, 0);
    ShowInfo(Text("contentname_UICreationTheaterMain"));
    // Passes false, so the figure's wear is not reset before Initialize, and gives the starting
    // hair that OpenStage puts into the emptied look.
    OpenStage(param, false, 101001);
}

void UIDressRoom::OpenForBrandZone(const ParameterArray& param) {
    SetShown(saveBtnObj, false);
    SetShown(decoBtnObj, false);
    if (ITopBar* hud = UIManager::Instance().TopBar()) {
        hud->SetHelpBtnActive(false);
    }
    SetShown(objHelpBtn, false);
    // Takes the skin from the user's own look, since the current one is about to be emptied.
    ApplySkinOfLook(DataManager::Instance().wearUserDic, false);
    selectBrandId = UIParam::GetOr<int>(param, 1, 0);
    EmptyLook();
    if (UIMultiRoleCharacter* figure = Character()) {
        figure->Initialize(eCharacterDataType::NONE);
    }
    ShowShortcuts(false);
    for (const auto& button : subButtonObjArr) {
        SetShown(button, false);
    }
    // Presents the brand's wears as a ready-made search result, so the room opens as if the user
    // had searched for them. The list is cleared first, or wears of an earlier search would mix
    // in.
    isSearch = true;
    searchWearDataList.clear();
    for (const auto& [id, wear] : TableManager::Instance().wearDataDic) {
        if (wear.brand_id == selectBrandId) {
            searchWearDataList.push_back(wear);
        }
    }
}

// The backdrop, for every mode.
void UIDressRoom::ShowStoredBackground() {
    const TableManager& tables = TableManager::Instance();
    // The default stands unless a stored id exists and also has a row in the item table, so an id
    // no longer in the table falls back to it as well.
    std::string background = kDefaultBackground;
    if (engine::Settings::HasKey(kBackgroundKey)) {
        const auto ui = tables.itemUIDataDic.find(engine::Settings::GetInt(kBackgroundKey, 0));
        if (ui != tables.itemUIDataDic.end()) {
            background = ui->second.middle_image;
        }
    }
    // Recorded even when there is no texture to draw on, so it names the chosen backdrop either
    // way.
    shownBackground_ = background;
    if (bgTexture) {
        bgTexture->SetImage(ResourceManager::Instance().GetBGTexture(background, true));
    }
}

// Reads item 3 and nothing else, so it suits the callers whose saved look is there. Callers test
// for more than three items first, because a missing item would empty the look.
void UIDressRoom::SetHasParam(const ParameterArray& param) {
    DataManager::Instance().wearCurrentDic = LookAt(param, 3);
    if (UIMultiRoleCharacter* figure = Character()) {
        figure->Initialize(eCharacterDataType::NONE);
    }
}

// The mirror image of the openers: each case must write its items in the order and with the types
// its opener reads, because a mismatched type is read as missing. Cases that save nothing pass on
// an empty list.
void UIDressRoom::SaveParam() {
    const WearsByType look(DataManager::Instance().wearCurrentDic);
    const std::string info = dressroomInfoLabel ? dressroomInfoLabel->Text() : std::string();
    ParameterArray saved;
    switch (previewPage) {
        case eUIPage::UIMainLobby:
            saved = Utils::ToParameter(eUIPage::UIMainLobby, look);
            break;
        case eUIPage::UIFashionWeekReady:
            saved = Utils::ToParameter(eUIPage::UIFashionWeekReady, IsInvolved);
            break;
        case eUIPage::UIFashionAcademyReady:
            saved = Utils::ToParameter(eUIPage::UIFashionAcademyReady, info);
            break;
        case eUIPage::UIJourney:
        case eUIPage::UIEventJourney:
            // Saves previewPage rather than a fixed value, so each of the two journey pages comes
            // back as itself.
            saved = Utils::ToParameter(previewPage, storyDataList, serverStageData, look);
            break;
        case eUIPage::UIDiaryQnA:
            if (isDiaryStyle) {
                // The edit flag is saved as false on purpose: OpenDiaryStyle then starts from an
                // empty look and lays the saved one over it. With true, the page's first look
                // would lie underneath, and pieces taken off would return.
                saved = Utils::ToParameter(eUIPage::UIDiaryQnA, true, false, look);
            }
            break;
        case eUIPage::UIClubMain:
            saved = Utils::ToParameter(eUIPage::UIClubMain, info, _stageId, look);
            break;
        case eUIPage::UIBrandAmbassador:
            saved = Utils::ToParameter(eUIPage::UIBrandAmbassador, hasAmbPage, selectBrandId,
                                       isDiaryEdit, look);
            break;
        case eUIPage::UIClubRaid:
            saved = Utils::ToParameter(eUIPage::UIClubRaid, std::any(), std::any(), look);
            // The two empty values hold places 1 and 2, so that the look lands at item 3.
            break;
        case eUIPage::UICreationTheaterMessenger:
            saved = Utils::ToParameter(eUIPage::UICreationTheaterMessenger,
                                       _theatreChapter ? std::any(*_theatreChapter) : std::any(),
                                       _stageId, look);
            break;
        default:
            break;
    }
    UIManager::Instance().SetCurrentBasePageParam(std::move(saved));
}

// The same stage id is looked up in different tables depending on the caller, and the academy uses
// its tag set id instead. A missing row is logged and leaves the pair unset, which hides the
// badges like a caller without attributes.
void UIDressRoom::SetStageAttribute() {
    const TableManager& tables = TableManager::Instance();
    std::optional<std::pair<int, int>> pair;
    switch (previewPage) {
        case eUIPage::UIFashionAcademyReady: {
            const int tagSet = DataManager::Instance().serverAcademyData.tag_set_id;
            const auto row = tables.fashionAcademySeasonTagDataDic.find(tagSet);
            if (row == tables.fashionAcademySeasonTagDataDic.end()) {
                engine::Log::Error(kTag, "can not found fashion academy season tag id : " +
                                             std::to_string(tagSet));
            } else {
                pair = {row->second.attribute_1, row->second.attribute_2};
            }
            break;
        }
        case eUIPage::UIJourney:
        case eUIPage::UIEventJourney:
        case eUIPage::UICreationTheaterMessenger: {
            const auto row = tables.stageDataDic.find(_stageId);
            if (row == tables.stageDataDic.end()) {
                engine::Log::Error(kTag, "can not found stage id : " + std::to_string(_stageId));
            } else {
                pair = {row->second.attribute_1, row->second.attribute_2};
            }
            break;
        }
        case eUIPage::UIClubMain: {
            const auto row = tables.clubStageDataDic.find(_stageId);
            if (row == tables.clubStageDataDic.end()) {
                engine::Log::Error(kTag,
                                   "can not found club stage id : " + std::to_string(_stageId));
            } else {
                pair = {row->second.attribute_1, row->second.attribute_2};
            }
            break;
        }
        default:
            engine::Log::Debug(kTag, "check preview page : " + UIPageName(previewPage));
            break;
    }
    SetShown(stageAttrObj, pair.has_value());
    if (!pair) {
        return;
    }
    const int attributes[] = {pair->first, pair->second};
    // Stops at two attributes or at the number of badge slots, whichever is smaller.
    for (size_t i = 0; i < 2 && i < stageAttrSlotArr.size(); ++i) {
        if (CommonAttribute* badge = stageAttrSlotArr[i].Get()) {
            badge->SetAttribute(attributes[i]);
        }
    }
}

// Loads the needed wear for _stageId, then shows how many pieces are met out of the total, such as
// "1/3". The list must be loaded before it is counted, and CheckNeedWear runs even when it is
// empty.
void UIDressRoom::ReadNeedWear() {
    SetJourneyNeedWearList(_stageId);
    if (!needWearDic.empty()) {
        isNeedWear = true;
        SetText(needWearCountLabel,
                std::to_string(CheckNeedWearList()) + "/" + std::to_string(needWearDic.size()));
    }
    CheckNeedWear();
}

// Brings the categories and needed wear up to date without running an opener, so the look and skin
// being styled are kept.
void UIDressRoom::Refresh() {
    SetHasWearTypeCategory(false);
    ReadNeedWear();
}

// Needs both the backdrop and the corner object, because the new size is worked out from the
// corner's position and the backdrop's present size.
void UIDressRoom::OnStart() {
    engine::Texture* backdrop = backgroundTexture.Get();
    engine::GameObject* corner = bottomTr.Get();
    if (backdrop == nullptr || corner == nullptr) {
        return;
    }
    backdrop->SetSize(Utils::FitBackgroundToScreen(corner->GetTransform().localPosition, backdrop->Size()));
}

void UIDressRoom::OnClose() {
    // An open share view takes the first close for itself; the page stays, and a second close
    // leaves it.
    if (IsShareOpen()) {
        InactiveShareUI();
        return;
    }
    UIManager& ui = UIManager::Instance();
    switch (previewPage) {
        case eUIPage::UIJourney:
        case eUIPage::UIEventJourney:
            // Back from a stage's styling goes past the story that opened it, to the map.
            if (ui.uiBaseInfoList.size() > 1) {
                // Drops the top entry before the base close runs. The size test leaves at least
                // one entry in the list.
                ui.uiBaseInfoList.pop_back();
            }
            UIPage::OnClose();
            return;
        case eUIPage::UIDiaryQnA: {
            engine::Ref<UIDressRoom> self(this);
            ui.SetCommonSelectPopup(Text("common_noti"), Text("txt_stage_exit_popup3"),
                                    [self] {
                                        if (UIDressRoom* live = self.Get()) {
                                            // Names the base class method explicitly. A plain
                                            // OnClose() would come back to this override and ask
                                            // again without end. The Ref covers the page going
                                            // away while the popup is open.
                                            live->UIPage::OnClose();
                                        }
                                    },
                                    {});
            return;
        }
        default:
            UIPage::OnClose();
    }
}

void UIDressRoom::OnMoveUp() {
    // Only the diary asks before leaving, with the same question as OnClose; every other caller
    // moves up at once.
    if (previewPage != eUIPage::UIDiaryQnA) {
        UIPage::OnMoveUp();
        return;
    }
    engine::Ref<UIDressRoom> self(this);
    UIManager::Instance().SetCommonSelectPopup(Text("common_noti"), Text("txt_stage_exit_popup3"),
                                               [self] {
                                                   if (UIDressRoom* live = self.Get()) {
                                                       // Qualified for the same reason as in OnClose: it
                                                       // must reach the base version, not this method
                                                       // again.
                                                       live->UIPage::OnMoveUp();
                                                   }
                                               },
                                               {});
}
