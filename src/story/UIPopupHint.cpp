/*
 * Fills the stage hint popup from its parameters and the table rows of the stage id. SetData
 * drives it: attributes, tags and the opening tab are set at once, the recommended wears and set
 * name follow if the stage has a hint row, and the story text is built one frame later by a
 * coroutine. SetHint and SetHintUI then switch tabs, with openHintTab and isUseWearHint deciding
 * whether a switch happens. The wear list kept by SetStageHintItems is what the auto-dress button
 * later filters by ownership.
 */
#include "story/UIPopupHint.h"

#include <memory>
#include <string>

#include "core/SoundManager.h"
#include "core/Utils.h"
#include "engine/log.h"
#include "player/DataManager.h"
#include "story/StoryUI.h"
#include "tables/TableManager.h"
#include "tables/UtilsTables.h"
#include "ui/AnimatorEventListener.h"
#include "ui/CommonAttribute.h"
#include "ui/CommonWearCompactCellData.h"
#include "ui/IDressRoomPage.h"
#include "ui/UIManager.h"
#include "ui/UIMultiRoleCharacter.h"
#include "ui/UIParam.h"
#include "ui/UITagListSlot.h"

namespace {

constexpr const char* kTag = "UIPopupHint";
constexpr int kStoryTab = 0;
constexpr float kCellScale = 0.75f;

using storyui::Show;

// Returns null when the stage has no hint row, so callers test it first. The pointer leads into
// the table itself and is not a copy.
const TableManager::StageHintData* HintRow(int stageId) {
    const auto& rows = TableManager::Instance().stageHintDataDic;
    const auto row = rows.find(stageId);
    return row != rows.end() ? &row->second : nullptr;
}

// The line as the list shows it: the backslash-n pairs the stage info wrote become spaces.
std::string OneLine(std::string line) {
    // The search is for two characters, a backslash and an n, not a real line break. With a
    // five-letter text such as ab\nc the pair is found at 2 and replaced by one space, giving "ab
    // c", and the search goes on from 3, just past that space.
    for (size_t at = line.find("\\n"); at != std::string::npos; at = line.find("\\n", at + 1)) {
        line.replace(at, 2, 1, ' ');
    }
    return line;
}

}  // namespace

void UIPopupHint::OnAwake() {
    UIPopup::OnAwake();
    // The array holds the addresses of the label members, so one loop can pair each label with its
    // text key.
    const std::pair<engine::Ref<engine::Label>*, const char*> texts[] = {
        {&titleLabel, "hint_title"},
        {&storyHintButtonLabel, "hint_dialog"},
        {&wearHintButtonLabel, "hint_wear"},
        {&dialogLabel, "hint_dialog_list"},
        {&styleLabel, "hint_des1"},
        {&descriptionLabel, "hint_des2"},
        {&warningLabel, "hint_des3"},
        {&autoSearchLabel, "dressroom_hint_auto"},
        {&recommendTagLabel, "txt_hot_tag"},
        {&promiseLabel, "txt_stage_hint_word"},
        {&tagMatchDescLabel, "common_popup_tag_hint_des"},
    };
    for (const auto& [label, key] : texts) {
        storyui::SetText(*label, Text(key));
    }
}

void UIPopupHint::SetData(const ParameterArray& param) {
    // Each parameter has a fallback, so a short array opens the story tab with no rows and stage
    // 0.
    _type = UIParam::GetOr<eType>(param, 0, eType::normal);
    const int tab = UIParam::GetOr<int>(param, 1, kStoryTab);
    const auto* rows = UIParam::Get<std::vector<StoryTables::StoryData>>(param, 2);
    // The rows are copied because SetDialog reads them a frame later, when the caller's array may
    // be gone.
    storyDataList = rows != nullptr ? *rows : std::vector<StoryTables::StoryData>{};
    const bool hasRows = rows != nullptr;
    stageID = UIParam::GetOr<int>(param, 3, 0);
    textListLines.clear();
    storyui::SetText(textList, "");
    // The lambda captures nothing and takes its state as arguments: a coroutine keeps its
    // parameters in its own frame, while captures would die with the temporary lambda at the first
    // suspension. The reference is tested again after the wait, since the popup may have closed by
    // then.
    StartRoutine([](engine::Ref<UIPopupHint> self, bool withRows) -> engine::Routine {
        co_await engine::NextFrame{};
        if (!self) {
            co_return;
        }
        // No rows at all leaves the text blank as set above; an empty list still goes through
        // SetDialog and ends up blank too.
        if (!withRows) {
            engine::Log::Debug(kTag, "storyDataList == null");
            co_return;
        }
        co_await self->SetDialog();
    }(engine::Ref<UIPopupHint>(this), hasRows));

    SetAttributes();
    SetTags();
    // With no current page the lobby stands in, which is not one of the three pages below, so the
    // auto-dress button is shown.
    const eUIPage page = UIManager::Instance().GetCurrentUIBaseInfo()
                             ? UIManager::Instance().GetCurrentUIBaseInfo()->pageEnum
                             : eUIPage::UIMainLobby;
    Show(wearHintAutoObj, page != eUIPage::UIEventJourney && page != eUIPage::UIJourney &&
                              page != eUIPage::UIChapter);
    // Called before isUseWearHint is worked out. On a new popup that flag is still true, so the
    // requested tab opens even for a stage without a hint row; set earlier, a false flag would
    // make SetHintUI return with no tab opened.
    SetHintUI(tab);
    const TableManager::StageHintData* hint = HintRow(stageID);
    isUseWearHint = hint != nullptr;
    Show(wearHintLock, !isUseWearHint);
    if (isUseWearHint) {
        SetStageHintItems();
        SetWearSetNameUI();
    }
    if (eventListener) {
        engine::Ref<UIPopupHint> self(this);
        eventListener->SetOnFinishedAnimationClip([self] {
            if (self) {
                self->OnAnimationEnd();
            }
        });
    }
}

void UIPopupHint::SetAttributes() {
    const auto& stages = TableManager::Instance().stageDataDic;
    const auto stage = stages.find(stageID);
    // A stage id without a table row gives attribute 0 to both icons.
    const int first = stage != stages.end() ? stage->second.attribute_1 : 0;
    const int second = stage != stages.end() ? stage->second.attribute_2 : 0;
    if (attribute_1) {
        attribute_1->SetAttribute(first);
    }
    if (attribute_2) {
        attribute_2->SetAttribute(second);
    }
}

void UIPopupHint::SetTags() {
    // Every slot is switched off before filling, so with two tags and three slots the third keeps
    // no old tag on view. The loop below stops at the shorter of the two lists.
    for (const auto& slot : tagSlotArr) {
        if (slot) {
            slot->Owner()->SetActive(false);
        }
    }
    const std::vector<TableManager::TagData> tags = Utils::GetStageTagList(stageID);
    for (size_t i = 0; i < tags.size() && i < tagSlotArr.size(); ++i) {
        if (UITagListSlot* slot = tagSlotArr[i].Get()) {
            slot->SetSlot(tags[i]);
        }
    }
}

engine::Routine UIPopupHint::SetDialog() {
    engine::Log::Debug(kTag, "storyDataList != null");
    for (const StoryTables::StoryData& row : storyDataList) {
        std::string name;
        // Teller 1 or 2 picks which character of the row is named, 3 is a line without a name, and
        // rows with another value are left out of the list.
        if (row.teller_id == 1) {
            name = Text("character_name_" + std::to_string(row.character_1_id));
        } else if (row.teller_id == 2) {
            name = Text("character_name_" + std::to_string(row.character_2_id));
        } else if (row.teller_id != 3) {
            continue;
        }
        const std::string line = OneLine(row.script_language_id);
        // Each entry ends in a line break, so the entries can simply be joined below. A line "Hi"
        // told by "Ann" takes two lines, the marked-up name and then the text; with teller 3 it is
        // just "Hi".
        textListLines.push_back(
            row.teller_id == 3
                ? Utils::CreateStringBuilderStrFormat("{0}\n", {line})
                : Utils::CreateStringBuilderStrFormat("[C0B27D][b]{0}[/b][-]\n{1}\n", {name, line}));
    }
    std::string shown;
    for (const std::string& entry : textListLines) {
        shown += entry;
    }
    storyui::SetText(textList, shown);
    co_return;
}

// Tab switch asked for by the player. Without a hint row it answers with a toast, where SetHintUI
// would return silently.
void UIPopupHint::SetHint(int tab) {
    if (!isUseWearHint) {
        UIManager::Instance().SetToastPopup(Text("dressroom_hint_error"));
        return;
    }
    SoundManager::Instance().PlaySFX(eSoundID::sfx_button_touch_01);
    SetHintUI(tab);
}

void UIPopupHint::SetHintUI(int tab) {
    // openHintTab starts at -1, so the first call gets past this test; asking for the open tab
    // again does not replay its fade.
    if (tab == openHintTab || !isUseWearHint) {
        return;
    }
    openHintTab = tab;
    const bool story = tab == kStoryTab;
    // The fade of the tab being opened is rewound before it plays, so it runs in full on every
    // switch.
    engine::TweenAlpha* tween = story ? storyTweenAlpha.Get() : wearTweenAlpha.Get();
    if (tween != nullptr) {
        tween->ResetToBeginning();
        tween->PlayForward();
    }
    // Restores the detail state the player last chose with OnClickSetDetail.
    if (!story) {
        SetHintWearSetUIState(isSetDetailShow);
    }
    // Each button's inactive face shows while the other tab is open, so the two flags are crossed.
    Show(storyObj, story);
    Show(wearHintButtonInactive, story);
    Show(wearObj, !story);
    Show(storyHintButtonInactive, !story);
}

void UIPopupHint::SetStageHintItems() {
    const TableManager::StageHintData* hint = HintRow(stageID);
    recommendWearList = hint != nullptr ? hint->hintWearIDList : std::vector<int>{};
    // Back to the default look first, so that wears from an earlier fill don't stay on under the
    // new ones.
    if (character) {
        character->SetDefaultWear();
    }
    UIReuseGrid* grid = reuseGrid.Get();
    if (grid != nullptr) {
        grid->ClearItem(false);
    }
    const auto& wears = TableManager::Instance().wearDataDic;
    engine::Ref<UIPopupHint> self(this);
    for (const int wearId : recommendWearList) {
        // An id with no wear row gets neither a cell nor a place on the character, though it stays
        // in recommendWearList.
        if (!wears.contains(wearId)) {
            continue;
        }
        if (grid != nullptr) {
            auto cell = std::make_shared<CommonWearCompactCellData>();
            cell->slotState = eCommonWearCompactSlotState::hasroute;
            cell->id = wearId;
            cell->rewardType = eRewardType::Wear;
            cell->count = DataManager::Instance().GetUserItemCount(eUserItemType::wear, wearId);
            cell->slotClickAction = [self](int index) {
                if (self) {
                    self->OnClickSlot(index);
                }
            };
            grid->AddItem(cell, false);
        }
        if (character) {
            // Shown as owned, and not written into the working look.
            character->SetWearByPrefab(wearId, false, true);
        }
    }
    if (grid == nullptr) {
        return;
    }
    grid->UpdateAllCellData(true);
    // The scale is set after the update above, on the cells the grid then holds.
    for (const auto& cell : grid->CellListData()) {
        if (cell) {
            cell->Owner()->GetTransform().localScale = {kCellScale, kCellScale};
        }
    }
}

void UIPopupHint::SetWearSetNameUI() {
    const TableManager::StageHintData* hint = HintRow(stageID);
    const bool isSet = hint != nullptr && hint->is_set == 1;
    Show(wearSetNameObj, isSet);
    // A null hint makes isSet false, so the list is not read through a null pointer.
    if (!isSet || hint->hintWearIDList.empty()) {
        return;
    }
    const auto& wears = TableManager::Instance().wearDataDic;
    // The set is named after the first wear of the list: if that has set_id 12, the key is
    // "set_name_12". A wear without a row gives set 0.
    const auto hair = wears.find(hint->hintWearIDList.front());
    const int setId = hair != wears.end() ? hair->second.set_id : 0;
    storyui::SetText(wearSetNameLabel, Text("set_name_" + std::to_string(setId)));
}

void UIPopupHint::OnClickSetDetail() {
    SoundManager::Instance().PlaySFX(eSoundID::sfx_button_touch_01);
    // The flag is kept as well as applied, because SetHintUI reads it when the wear tab is next
    // opened.
    isSetDetailShow = !isSetDetailShow;
    SetHintWearSetUIState(isSetDetailShow);
}

void UIPopupHint::SetHintWearSetUIState(bool isActive) {
    Show(wearHintDetailActiveObj, isActive);
    Show(wearHintDetailInActiveObj, !isActive);
    if (wearDetailAnim) {
        wearDetailAnim->Play(isActive ? kDetailShown : kDetailHidden);
    }
}

void UIPopupHint::OnAnimationEnd() {
    // Hidden and shown again, so the tab lays itself out anew after the animation moved it.
    Show(wearObj, false);
    Show(wearObj, true);
}

void UIPopupHint::OnClickSlot(int index) {
    UIReuseGrid* grid = reuseGrid.Get();
    auto cell = grid != nullptr ? grid->GetCellData<CommonWearCompactCellData>(index) : nullptr;
    if (!cell) {
        return;
    }
    UIManager& ui = UIManager::Instance();
    // The saved parameters are copied and entry 1, the tab SetData reads, is replaced. Opened with
    // tab 0 and left on tab 1, the popup is recorded with 1 there and its other entries unchanged.
    // An array too short to hold a tab is left alone.
    if (const ParameterArray* saved = ui.GetPopupParamInHistory(eUIPopup::UIPopupHint)) {
        ParameterArray reopen = *saved;
        if (reopen.size() > 1) {
            reopen[1] = openHintTab;
            ui.AddPopupDic(eUIPopup::UIPopupHint, std::move(reopen));
        }
    }
    SoundManager::Instance().PlaySFX(eSoundID::sfx_button_touch_01);
    ui.AddPopup(eUIPopup::UIPopupGetPath, Utils::ToParameter(cell->id, eUserItemType::wear), true);
}

void UIPopupHint::OnClickAutoDressBtn() {
    engine::Log::Debug(kTag, "OnClickAutoDressBtn");
    std::vector<TableManager::WearData> owned;
    const auto& wears = TableManager::Instance().wearDataDic;
    for (const int wearId : recommendWearList) {
        const auto wear = wears.find(wearId);
        // Keeps wears that have a table row and that the player owns; the page is handed whole
        // rows, not ids.
        if (wear != wears.end() &&
            DataManager::Instance().IsHaveUserItem(eUserItemType::wear, wearId)) {
            owned.push_back(wear->second);
        }
    }
    SoundManager::Instance().PlaySFX(eSoundID::sfx_button_touch_01);
    // With nothing owned the popup stays open and a toast says so, rather than narrowing the list
    // to nothing.
    if (owned.empty()) {
        SearchWearNotFound();
        return;
    }
    if (IDressRoomPage* page = UIManager::Instance().GetCurrentPageInstance<IDressRoomPage>()) {
        page->SetNeedAndHintWear(owned, true);
    }
    OnClose();
}

void UIPopupHint::SearchWearNotFound() {
    UIManager::Instance().SetToastPopup(Text("txt_cloth_error"));
}
