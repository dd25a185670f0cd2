/*
 * Drives the widgets of the journey map and its country page: stage spots, chapter arrows, the map
 * root's shared background, country entries and standing figures. A page hands each widget its ids
 * and state through a setter, which shows or hides child objects to match. Clicks then go by that
 * stored or visible state, and reach the current page, a callback or a popup. Stage and chapter
 * details come from the tables by id, with missing rows giving zeros or empty texts.
 */
#include "story/StoryMapWidgets.h"

#include <string>

#include "core/ResourceManager.h"
#include "core/SoundManager.h"
#include "engine/log.h"
#include "engine/templates.h"
#include "engine/widgets/texture.h"
#include "story/JourneyRules.h"
#include "story/StoryUI.h"
#include "story/UIChapter.h"
#include "story/UICountrySelect.h"
#include "tables/TableManager.h"
#include "ui/INewMarks.h"
#include "ui/UIManager.h"

namespace {

using storyui::Show;

constexpr const char* kTag = "Journey";
constexpr int kRankSix = 6;
constexpr int kMainStage = 1;
constexpr int kSubStage = 2;

const StoryTables::StageData* StageRow(int stageId) {
    const auto& stages = TableManager::Instance().stageDataDic;
    const auto found = stages.find(stageId);
    return found != stages.end() ? &found->second : nullptr;
}

const StoryTables::ChapterData* ChapterRow(int chapterId) {
    const auto& chapters = TableManager::Instance().chapterDataDic;
    const auto found = chapters.find(chapterId);
    return found != chapters.end() ? &found->second : nullptr;
}


// Only difficulty 1 has its own name; any other value takes the second text.
std::string DifficultyName(int difficulty) {
    return Text(difficulty == 1 ? "common_girl" : "common_girl_2");
}

// The labyrinth text of a stage that a cleared journey chapter opens: {0} that chapter's
// difficulty, {1} its number; empty when no chapter opens the stage.
std::string LabyrinthOpenText(int stageId) {
    // The first chapter row in table order that names this stage supplies both values.
    for (const auto& [id, row] : TableManager::Instance().chapterDataDic) {
        if (row.labyrinth_open_stage_id == stageId) {
            return Utils::CreateStringBuilderStrFormat(
                Text("labyrinthgarden_stage_open_desc"),
                {DifficultyName(row.difficulty), row.chapter_num});
        }
    }
    return {};
}

}  // namespace

// ---- stage spot ----

engine::GameObject* UIStageSpot::ClearedBadge() const {
    // The badge is found by position, as the icon's third child, so reordering the icon's children
    // in the template would pick another object. Null with fewer than three.
    return icon && icon->ChildCount() > 2 ? icon->Child(2) : nullptr;
}

// Chooses between three looks: closed, open without a crown, and cleared. In the cleared look
// `star` is not switched on here, so the setters show it before calling this.
void UIStageSpot::SetOpenLook() {
    if (!isOpen) {
        Show(icon, false);
        Show(star, false);
        Show(activeObj, false);
        Show(unActiveobj, true);
        return;
    }
    Show(icon, true);
    // Clears every crown first, since the spot may have shown more of them before: going from
    // three to one must not leave two lit.
    for (const auto& crown : stars) {
        Show(crown, false);
    }
    engine::GameObject* badge = ClearedBadge();
    if (clearCrown < 1) {
        Show(star, false);
        Show(activeObj, true);
        Show(unActiveobj, false);
        if (badge != nullptr) {
            badge->SetActive(false);
        }
        if (activeObj) {
            const engine::Template effect =
                ResourceManager::Instance().LoadAssetFxObj({}, "Fx_StageActive");
            // The effect is optional: without a copy the spot keeps its active look. The reset
            // puts the copy on activeObj's own origin at normal size.
            if (engine::GameObject* copy = effect.Instantiate(activeObj.Get())) {
                copy->GetTransform().localPosition = {};
                copy->GetTransform().localScale = {1.0f, 1.0f};
            }
        }
        return;
    }
    // Bounded by both the crown count and the list, so a count of 5 with three crown objects
    // lights three.
    for (int i = 0; i < clearCrown && i < static_cast<int>(stars.size()); ++i) {
        Show(stars[static_cast<size_t>(i)], true);
    }
    Show(activeObj, false);
    Show(unActiveobj, false);
    if (badge != nullptr) {
        badge->SetActive(true);
    }
}

void UIStageSpot::SetLabel(const char* format) {
    if (!stageIdLabel) {
        return;
    }
    const StoryTables::StageData* stage = StageRow(stageID);
    const StoryTables::ChapterData* chapter = stage ? ChapterRow(stage->chapter_id) : nullptr;
    // Undoes the hiding that SetSubStageData does for a sub stage that is not shown.
    stageIdLabel->Owner()->SetActive(true);
    // Chapter 3, stage 7 reads "3-7" with the main format, and sub stage 1 reads "3-S1" with the
    // other. A missing row puts 0 in its place.
    stageIdLabel->SetText(Utils::CreateStringBuilderStrFormat(
        format, {chapter ? chapter->chapter_num : 0, stage ? stage->stage_num : 0}));
}

void UIStageSpot::SetStageData(int _stageID, int _clearCrown, bool _isOpen) {
    stageID = _stageID;
    clearCrown = _clearCrown;
    isOpen = _isOpen;
    // Has to come before SetOpenLook, which hides the group again for closed and uncrowned spots.
    // In the other order those spots would show it.
    Show(star, true);
    SetOpenLook();
    SetStart6WearUI();
    SetLabel("{0}-{1}");
}

void UIStageSpot::SetSubStageData(int _stageID, int _clearCrown, bool _isOpen, bool _isShow) {
    stageID = _stageID;
    clearCrown = _clearCrown;
    isOpen = _isOpen;
    Show(star, true);
    if (_isShow) {
        SetOpenLook();
        SetStart6WearUI();
        SetLabel("{0}-S{1}");
        return;
    }
    // A sub stage that is not shown loses all its parts, label included, yet its id and open state
    // were stored above, so a click still refers to the right stage.
    Show(icon, false);
    Show(star, false);
    Show(activeObj, false);
    Show(unActiveobj, false);
    Show(star6Notice, false);
    if (stageIdLabel) {
        stageIdLabel->Owner()->SetActive(false);
    }
}

// Follows the stage's reward to its two wear tickets, each ticket to its group of wears, and looks
// for one of rank 6. A missing stage or reward counts as none found.
void UIStageSpot::SetStart6WearUI() {
    const TableManager& tables = TableManager::Instance();
    const StoryTables::StageData* stage = StageRow(stageID);
    bool rankSix = false;
    if (stage != nullptr) {
        const auto reward = tables.rewardDataDic.find(stage->reward_id);
        if (reward != tables.rewardDataDic.end()) {
            const auto& groups = tables.wearTicketDataGroupByTicketID();
            for (int ticket : {reward->second.star3_wear_ticket, reward->second.wear_ticket}) {
                // Ticket 0 means the reward has none. It is sent to the same end value as an
                // unknown ticket, so one test skips both.
                const auto wears = ticket != 0 ? groups.find(ticket) : groups.end();
                if (wears == groups.end()) {
                    continue;
                }
                for (int wearId : wears->second) {
                    const auto wear = tables.wearDataDic.find(wearId);
                    if (wear == tables.wearDataDic.end()) {
                        engine::Log::Warning(kTag, "can not found wear id : " + std::to_string(wearId));
                        continue;
                    }
                    if (wear->second.rank == kRankSix) {
                        rankSix = true;
                        break;
                    }
                }
                // The inner break leaves just the wear list; this one also saves looking at the
                // second ticket.
                if (rankSix) {
                    break;
                }
            }
        }
    }
    if (floorImage) {
        // Both outcomes set the colour, so a spot reused for a stage without such a wear loses the
        // highlight.
        floorImage->SetColor(rankSix ? engine::Color{248.0f / 255.0f, 238.0f / 255.0f,
                                                     207.0f / 255.0f, 1.0f}
                                     : engine::Color{});
    }
    Show(star6Notice, rankSix);
}

// Picks the reason shown for a closed spot. Sub stages are settled first, with the chapter's
// sub_open_cnt filled in; main stages then go by open_type. An empty result means there is no text
// for the case, such as an unknown stage or open type.
std::string UIStageSpot::ClosedSpotText(int stageId) {
    const StoryTables::StageData* stage = StageRow(stageId);
    if (stage == nullptr) {
        return {};
    }
    const StoryTables::ChapterData* chapter = ChapterRow(stage->chapter_id);
    const int difficulty = chapter ? chapter->difficulty : 0;
    const int type = chapter ? chapter->chapter_type : 0;
    if (stage->stage_type == kSubStage) {
        return Utils::CreateStringBuilderStrFormat(Text("sub_stage_open_desc"),
                                                   {chapter ? chapter->sub_open_cnt : 0});
    }
    if (stage->stage_type != kMainStage) {
        return {};
    }
    switch (stage->open_type) {
        case 4:
            return LabyrinthOpenText(stageId);
        case 3:
            // Limited to the opening stage of a type 1 chapter at difficulty 2; any other stage
            // with this open type gets an empty text.
            return difficulty == 2 && type == 1 && stage->stage_num == 1
                       ? Text("chapter_unlock_error_3")
                       : std::string();
        case 2:
            // Tested before the difficulty, so a type 2 chapter gets the labyrinth text whatever
            // its difficulty.
            if (type == 2) {
                return LabyrinthOpenText(stageId);
            }
            if (difficulty == 2 && type == 1) {
                // If the stage before already has a crown, it can't be what keeps this one closed,
                // so the chapter text is used in place of the general one.
                return Text(JourneyRules::CheckBeforeStageClear(stageId) ? "chapter_unlock_error_3"
                                                                         : "stage_close_des");
            }
            return Text("stage_close_des");
        default:
            return {};
    }
}

// Goes by the isOpen value of the last setter call. The touch sound plays for an open spot even if
// the current page is not the chapter page, in which case no info popup opens. A closed spot opens
// the notice even when ClosedSpotText is empty.
void UIStageSpot::OnClickSpot() {
    if (isOpen) {
        SoundManager::Instance().PlaySFX(eSoundID::sfx_button_touch_01);
        if (UIChapter* page = UIManager::Instance().GetCurrentPageInstance<UIChapter>()) {
            page->ShowInfoPopup(stageID);
        }
        return;
    }
    UIManager::Instance().SetCommonSelectPopup(Text("common_noti"), ClosedSpotText(stageID), {});
}

// ---- arrows ----

void StageMove::SetButtonAction(std::function<void()> _nextBtnFnc,
                                std::function<void()> _prevBtnFnc) {
    // Replaces both actions together. An empty function is allowed: the click handlers test for it
    // and do nothing.
    nextBtnFnc = std::move(_nextBtnFnc);
    prevBtnFnc = std::move(_prevBtnFnc);
}

void StageMove::OnClickNextChapter() {
    if (nextBtnFnc) {
        nextBtnFnc();
    }
}

void StageMove::OnClickPrevChapter() {
    if (prevBtnFnc) {
        prevBtnFnc();
    }
}

// ---- map root ----

void UICountryBGs::LoadCommonBackground(int countryId, int /*chapterNo*/) {
    // Ids from 990000 up return quietly, while any other id outside the switch logs a warning.
    // Neither gets a shared background.
    if (countryId > 989999) {
        return;
    }
    std::string name;
    switch (countryId) {
        case 50000: name = COMMON_CHINA; break;
        case 30000: name = COMMON_THAI; break;
        case 20000: name = COMMON_KOREA; break;
        default:
            engine::Log::Warning(kTag, "none chapter common background object");
            return;
    }
    const engine::Template common = ResourceManager::Instance().LoadJourneyMapCommonObj(name);
    engine::GameObject* copy = common.Instantiate(Owner());
    if (copy == nullptr) {
        return;
    }
    // The effects are added to the new copy, not to the map root, so the pivots are searched for
    // within the background just loaded.
    copy->SetSiblingIndex(0);  // behind the chapter's own background
    AddEffect(countryId, copy);
}

void UICountryBGs::AddEffect(int eCountry, engine::GameObject* target) {
    engine::GameObject* pivots = target != nullptr ? target->FindChild("Fx_pivot") : nullptr;
    if (pivots == nullptr) {
        return;
    }
    // Country 30000 has a background but no effect here, so it ends at the null test below.
    const char* effect = eCountry == 50000   ? "Fx_JourneyMap_China_waterStream"
                         : eCountry == 20000 ? "Fx_Korea_Grass"
                                             : nullptr;
    if (effect == nullptr) {
        return;
    }
    const engine::Template fx = ResourceManager::Instance().LoadAssetFxObj({}, effect);
    // One copy per pivot child, so the number and places of the effects are set in the background
    // template.
    for (size_t i = 0; i < pivots->ChildCount(); ++i) {
        if (engine::GameObject* copy = fx.Instantiate(pivots->Child(i))) {
            copy->GetTransform().localPosition = {};
            copy->GetTransform().localScale = {1.0f, 1.0f};
        }
    }
}

void UICountryBGs::CrateStageMoveObject(const StoryTables::ChapterData& chapterData,
                                        std::function<void()> onClickedNext,
                                        std::function<void()> onClickedPrev) {
    const engine::Template arrows =
        ResourceManager::Instance().LoadAssetBundleUIObject(eUIType::UIPrefabs, "StageMove");
    engine::GameObject* copy = arrows.Instantiate(Owner());
    if (copy == nullptr) {
        engine::Log::Error(kTag, "can not found StageMove");
        return;
    }
    copy->GetTransform().localPosition = {};
    copy->GetTransform().localScale = {1.0f, 1.0f};
    _stageMove = copy->GetComponent<StageMove>();
    if (!_stageMove) {
        return;
    }
    // The map's own BeforeStage and NextStage objects mark where the arrows go. World positions
    // are used because marker and button sit under different parents. Without a marker the arrow
    // stays where its template has it.
    if (engine::GameObject* before = Owner()->FindChild("BeforeStage");
        before != nullptr && _stageMove->prevStageBtnObj) {
        _stageMove->prevStageBtnObj->SetWorldPosition(before->WorldPosition());
    }
    if (engine::GameObject* next = Owner()->FindChild("NextStage");
        next != nullptr && _stageMove->nextStageBtnObj) {
        _stageMove->nextStageBtnObj->SetWorldPosition(next->WorldPosition());
    }
    // The two arrows are decided differently: the previous one by number alone, hidden on chapter
    // 1, and the next one by whether a following chapter exists in the table.
    Show(_stageMove->prevStageBtnObj, chapterData.chapter_num != 1);
    Show(_stageMove->nextStageBtnObj, JourneyRules::HasNextChapter(chapterData.id));
    Show(_stageMove->nextStageNewMark,
         INewMarks::Get().GetCanChapterClear(chapterData.id));
    _stageMove->SetButtonAction(std::move(onClickedNext), std::move(onClickedPrev));
}

// ---- country entry ----

void UIChapterCountrySlot::SetInfo(int _countryId, int _chapterId) {
    countryId = _countryId;
    chapterId = _chapterId;
    if (nationNameLabel) {
        // The text key is built from the id, so country 20000 reads "country_name_20000"; a new
        // country needs a text under that pattern.
        nationNameLabel->SetText(Text("country_name_" + std::to_string(countryId)));
    }
}

// Each case sets all three objects, so no part of the former state stays visible. OnClickSlot
// depends on this, as it reads the state back from them.
void UIChapterCountrySlot::SetSlotState(eCountrySlotState slotState) {
    switch (slotState) {
        case eCountrySlotState::Active:
            Show(active, true);
            Show(inactive, false);
            Show(lockObject, false);
            break;
        case eCountrySlotState::Inactive:
            Show(active, false);
            Show(inactive, true);
            Show(lockObject, false);
            break;
        case eCountrySlotState::Lock:
            Show(active, false);
            Show(inactive, false);
            Show(lockObject, true);
            break;
    }
}

void UIChapterCountrySlot::OnClickSlot() {
    // The state is taken from the visible objects, not from a field, with the lock tested first. A
    // slot whose lock and inactive objects are both hidden or unset counts as selectable, and the
    // page receives the chapter id, not the country id.
    if (lockObject && lockObject->ActiveSelf()) {
        UIManager::Instance().SetToastPopup(Text("txt_chapter_select_error_1"));
        return;
    }
    if (inactive && inactive->ActiveSelf()) {
        UIManager::Instance().SetToastPopup(Text("txt_chapter_select_error_2"));
        return;
    }
    if (auto* page = UIManager::Instance().GetCurrentPageInstance<UICountrySelect>()) {
        page->SelectCountry(chapterId);
    }
}

// ---- standing figure ----

void UICharaterStanding::FindEmotions() {
    // Searches once and keeps the result. While nothing has been found the next call searches
    // again, which is why SetEmotion repeats the call made in OnAwake: the object may have been
    // added since.
    if (Emotions) {
        return;
    }
    engine::GameObject* found = Owner()->FindChild("Emotion");
    // Falls back to the first child, for a figure whose "Emotion" object hangs one level lower.
    if (found == nullptr && Owner()->ChildCount() > 0) {
        found = Owner()->Child(0)->FindChild("Emotion");
    }
    Emotions = found;
}

void UICharaterStanding::OnAwake() { FindEmotions(); }

void UICharaterStanding::SetEmotion(int index) {
    FindEmotions();
    if (!Emotions) {
        return;
    }
    const std::string name = std::to_string(index);
    for (size_t i = 0; i < Emotions->ChildCount(); ++i) {
        engine::GameObject* face = Emotions->Child(i);
        if (auto* texture = face->GetComponent<engine::Texture>()) {
            // Faces are matched by their exact object name: index 3 enables "3" but not "03". An
            // index without a matching child turns off every face texture.
            texture->SetEnabled(face->Name() == name);
        }
        Emotions->SetActive(false);
        Emotions->SetActive(true);
    }
}

void UICharaterStanding::SetGray() {
    std::vector<engine::Texture*> textures;
    Owner()->GetComponentsInChildren(textures, true);
    for (engine::Texture* texture : textures) {
        // Overwrites the tint of each texture found, and the former colours are not kept, so a
        // later return to normal has to set them anew.
        texture->SetColor({0.5f, 0.5f, 0.5f, 1.0f});
    }
}
