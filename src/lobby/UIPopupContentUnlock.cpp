/*
 * Steps through a list of unlocked contents, showing one entry at a time and moving on with each
 * accepted confirm. SetData stores the list and shows the first entry; OnClickConfirm then either
 * goes straight to ShowNextOrClose or waits for a server answer first. The shared state is index,
 * which points past the entry on display, and curOpenContent, which decides whether the server
 * must be told. Once the list is used up, the popup closes and the optional action runs.
 */
#include "lobby/UIPopupContentUnlock.h"

#include <array>
#include <utility>

#include "core/SoundManager.h"
#include "net/NetworkManager.h"
#include "tables/TableText.h"

namespace {

using L = eLimitedContents;

struct Row {
    L content;
    UIPopupContentUnlock::Entry entry;
};

// FindEntry scans these rows from the top and takes the first match. The array size must follow
// the number of rows: a size too large would add zeroed rows with null keys, and one too small
// does not compile.
const std::array<Row, 18> kEntries = {{
    {L::CraftSoul, {"content_name_soulmaking", "txt_soulcraft_open", "bottom_icon_3_4"}},
    {L::Diary, {"content_name_diary", "txt_diary_open", "bottom_icon_2_5"}},
    {L::Gachashop, {"content_name_luckyshop", "txt_luckyshop_open", "bottom_icon_4_4"}},
    {L::Fashionweek, {"TXT_ROUTE_FASIONWEEK", "txt_fasionweek_open", "bottom_icon_2_2"}},
    {L::FashionAcademy,
     {"content_name_fashion_academy", "txt_fasionacademy_open", "bottom_icon_2_1"}},
    {L::SkillCard, {"content_name_skillcard_storage", "txt_skillcard_open", ""}},
    {L::Club, {"content_name_club", "txt_club_open", "bottom_icon_2_6"}},
    {L::DesignCraft, {"content_name_designmaking", "txt_designcraft_open", "bottom_icon_3_1"}},
    {L::DesignReform, {"reform_name", "txt_designreform_open", "bottom_icon_3_2"}},
    {L::DesignUpcycle, {"process_name", "txt_designupcycle_open", "bottom_icon_3_3"}},
    {L::DesignJang, {"workshop_name", "txt_designjang_open", "bottom_icon_3_5"}},
    {L::Closet, {"content_name_wardrobe", "txt_closet_open", "bottom_icon_5_4"}},
    {L::Collection, {"content_name_collection", "txt_collection_open", "bottom_icon_5_2"}},
    {L::Friends, {"content_name_friend", "txt_friends_open", "bottom_icon_5_8"}},
    {L::Journey, {"content_name_journey", "txt_journey_open", "bottom_icon_1"}},
    {L::Achievement, {"content_name_mission", "txt_achievement_open", "", true}},
    {L::DailyMission, {"content_name_daymission", "txt_dailymission_open", "", true}},
    {L::SecretLab, {"contentname_SecretLab", "txt_secretlab_open", "bottom_icon_3_6"}},
}};

void SetText(const engine::Ref<engine::Label>& label, const char* key) {
    if (engine::Label* live = label.Get()) {
        live->SetText(TableText::GetString(key));
    }
}

}  // namespace

const UIPopupContentUnlock::Entry UIPopupContentUnlock::kHardDifficulty = {
    "chapter_difficulty_2", "txt_stage_level_open", ""};

const UIPopupContentUnlock::Entry* UIPopupContentUnlock::FindEntry(int content) {
    for (const Row& row : kEntries) {
        if (static_cast<int>(row.content) == content) {
            return &row.entry;
        }
    }
    return nullptr;
}

void UIPopupContentUnlock::SetData(const ParameterArray& param) {
    SetText(titleLabel, "txt_unlock_newplace");
    SetText(buttonLabel, "common_confirm");
    openContentsList = UIParam::GetOr<std::vector<int>>(param, 0, {});
    // The action is read only when a second parameter was passed; otherwise it stays empty and
    // closing runs nothing.
    confirmAction = param.size() >= 2 ? UIParam::GetOr<UIAction>(param, 1, {}) : UIAction{};
    index = 0;
    ShowNewContentsPopup();
}

void UIPopupContentUnlock::ShowNewContentsPopup() {
    if (index < 0 || index >= static_cast<int>(openContentsList.size())) {
        return;
    }
    const int content = openContentsList[static_cast<size_t>(index)];
    // Moves on before anything is shown, so index is the count of entries shown so far. With two
    // entries it is 1 after SetData; the first confirm finds 1 < 2, shows the second and makes it
    // 2; the next finds 2 < 2 false and closes.
    ++index;
    if (content == 0) {
        // The hard difficulty is no content of its own: nothing is to be told to the server when
        // it is confirmed, even right after the soul-making or secret-lab entry.
        curOpenContent = static_cast<eLimitedContents>(0);
        SetText(contentsNameLabel, kHardDifficulty.nameKey);
        SetText(descLabel, kHardDifficulty.textKey);
        return;
    }
    curOpenContent = static_cast<eLimitedContents>(content);
    const Entry* entry = FindEntry(content);
    engine::Sprite* icon = contentIcon.Get();
    if (entry != nullptr) {
        SetText(contentsNameLabel, entry->nameKey);
        SetText(descLabel, entry->textKey);
        if (!entry->hidesIcon && icon != nullptr) {
            icon->SetSpriteName(entry->icon);
        }
    }
    engine::GameObject* holder = contentIconRoot.Get();
    if (holder == nullptr) {
        return;
    }
    // The hidesIcon test cannot be left to the sprite name: such an entry skips SetSpriteName, so
    // the sprite still carries the previous entry's name. Achievement after Collection would
    // otherwise show bottom_icon_5_2.
    if ((entry != nullptr && entry->hidesIcon) || icon == nullptr || icon->SpriteName().empty()) {
        holder->SetActive(false);
    } else if (entry != nullptr) {
        // An entry with an icon shows its holder again after one without had hidden it.
        holder->SetActive(true);
    }
}

// Closing counts as a confirm; the real close is the base class call in ShowNextOrClose.
void UIPopupContentUnlock::OnClose() {
    OnClickConfirm();
}

void UIPopupContentUnlock::OnClickConfirm() {
    SoundManager::Instance().PlaySFX(eSoundID::sfx_button_touch_01);
    // A refusal drops the callback: once nothing is outstanding any more, confirming asks again.
    if (awaitingAnswer_ && NetworkManager::Instance().HasPendingRequest()) {
        return;
    }
    if (curOpenContent == eLimitedContents::CraftSoul ||
        curOpenContent == eLimitedContents::SecretLab) {
        awaitingAnswer_ = true;
        // The answer may arrive after the popup is gone, so the callback holds a Ref and does
        // nothing when it no longer resolves.
        engine::Ref<UIPopupContentUnlock> self(this);
        NetworkManager::Instance().RequestContentsRequirementCondition(
            static_cast<int>(curOpenContent), [self](const ParameterArray&) {
                if (UIPopupContentUnlock* live = self.Get()) {
                    live->awaitingAnswer_ = false;
                    live->ShowNextOrClose();
                }
            });
        return;
    }
    ShowNextOrClose();
}

void UIPopupContentUnlock::ShowNextOrClose() {
    if (index < static_cast<int>(openContentsList.size())) {
        PlayOpenAnimation();
        ShowNewContentsPopup();
        return;
    }
    // The action is moved to a local because the close may end this popup's life; after it no
    // member is touched. Clearing the member keeps the action from running twice.
    UIAction action = std::move(confirmAction);
    confirmAction = {};
    // Must name the base class: a plain OnClose would come back through OnClickConfirm to this
    // point without end.
    UIPopup::OnClose();
    if (action) {
        action();
    }
}
