/*
 * Shows the saved looks in slots, swaps one of them into the profile place, and names and stores
 * the working look. The three classes share DataManager::userSetDataList, which they reach through
 * LookAt; list indexes start at 0 while the positions sent to the server start at 1. A tap on a
 * slot opens the confirm popup with the slot's index, and OnClickConfirm sends the name. The list
 * changes only in the request callbacks, which then refresh whatever is open.
 */
#include "dressroom/UIPopupSetSave.h"

#include <optional>

#include "core/SoundManager.h"
#include "core/TextFormat.h"
#include "dressroom/DressRoomCells.h"
#include "dressroom/UIDressRoom.h"
#include "net/NetworkManager.h"
#include "player/DataManager.h"
#include "player/state/room/MyspaceRecords.h"

#include <boost/describe/enum_to_string.hpp>
#include "tables/TableText.h"
#include "ui/TextInputController.h"
#include "ui/UIManager.h"

namespace {

void Touch() { SoundManager::Instance().PlaySFX(eSoundID::sfx_button_touch_01, false, nullptr); }

// Switches the label's parent rather than the label, so whatever else hangs under that parent
// appears and disappears with the text.
void ShowParent(const engine::Ref<engine::Label>& label, bool shown) {
    if (engine::Label* live = label.Get()) {
        if (engine::GameObject* parent = live->Owner()->Parent()) {
            parent->SetActive(shown);
        }
    }
}

// Counts UTF-8 characters by skipping continuation bytes, whose top two bits are 10. For the bytes
// C3 A9 (one accented letter) the first counts and the second does not, giving 1 where size()
// gives 2.
size_t CodePoints(const std::string& text) {
    size_t count = 0;
    for (unsigned char c : text) {
        count += (c & 0xC0) != 0x80 ? 1 : 0;
    }
    return count;
}

// Grows the list to its full number of slots first, so a look that was never saved is an empty
// optional and null means only an index out of range. The pointer leads into the vector and is
// valid until the list is next resized, so fetch it again in callbacks.
std::optional<ServerUserSetData>* LookAt(int index) {
    auto& looks = DataManager::Instance().userSetDataList;
    if (looks.size() < static_cast<size_t>(LooksState::kUserSetSlots)) {
        looks.resize(LooksState::kUserSetSlots);
    }
    return index >= 0 && index < static_cast<int>(looks.size()) ? &looks[static_cast<size_t>(index)]
                                                                : nullptr;
}

}  // namespace

// ---- a slot of the save popup ----

void UIDressRoomSetSaveSlot::SetData(const ParameterArray& param) {
    slotIndex = UIParam::GetOr<int>(param, 0, slotIndex);
    if (setupProfileLabel) {
        setupProfileLabel->SetText(Text("profile_title"));
    }
    // Slot 0 already is the profile look, so only slots 1 to 4 offer the button that makes a look
    // the profile.
    if (setupProfileBtnObj) {
        setupProfileBtnObj->SetActive(slotIndex >= 1 && slotIndex <= 4);
    }
    if (slotIndex == 0) {
        ShowParent(profileLabel, true);
        if (profileLabel) {
            profileLabel->SetText(Text("profile_title"));
        }
    } else {
        ShowParent(profileLabel, false);
    }
    const std::optional<ServerUserSetData>* look = LookAt(slotIndex);
    if (look != nullptr && look->has_value()) {
        ShowParent(emptyLabel, false);
        if (UIMultiRoleCharacter* small = character.Get()) {
            DressSmallCharacter(*small, (*look)->userSetDic);
        }
        if (setNameLabel) {
            setNameLabel->SetText((*look)->SetName);
        }
        if (setInfo) {
            setInfo->SetActive(true);
        }
        // From here on the slot is empty: the info block is hidden and the empty text shown, the
        // reverse of the branch above. Both branches set both parts because SetData runs again on
        // the same slot after a change.
        return;
    }
    if (setInfo) {
        setInfo->SetActive(false);
    }
    if (emptyLabel) {
        emptyLabel->SetText(Text("txt_empty"));
    }
    ShowParent(emptyLabel, true);
}

void UIDressRoomSetSaveSlot::OnClickSlot() {
    UIManager::Instance().AddPopup(eUIPopup::UIPopupSetSaveConfirm, Utils::ToParameter(slotIndex),
                                   false);
}

void UIDressRoomSetSaveSlot::OnClickSetupProfile() {
    Touch();
    const std::optional<ServerUserSetData>* look = LookAt(slotIndex);
    if (look == nullptr || !look->has_value()) {
        return;
    }
    // The index is copied for the callback, which therefore does not depend on this slot object
    // still existing when the reply comes.
    const int chosen = slotIndex;
    NetworkManager::Instance().RequestSetupUserSetProfile((*look)->pos, [chosen] {
        UIManager& ui = UIManager::Instance();
        ui.SetToastPopup(Text("common_profile_mainset_sellect"));
        DataManager& data = DataManager::Instance();
        std::optional<ServerUserSetData>* picked = LookAt(chosen);
        std::optional<ServerUserSetData>* profile = LookAt(0);
        if (picked == nullptr || profile == nullptr) {
            return;
        }
        // Positions belong to the place in the list, not to the look, so they are put back after
        // the swap. With index 2 at position 3, the chosen look moves to index 0 with position 1
        // and the former profile look goes to index 2 with position 3.
        const int pickedPos = (*picked)->pos;
        std::swap(*picked, *profile);
        if (picked->has_value()) {
            (*picked)->pos = pickedPos;
        }
        (*profile)->pos = 1;
        data.OverWriteWearSet();
        // The popup may have been closed while the request ran, so it is looked up now and redrawn
        // only if it is still the current one.
        if (UIPopupSetSave* open = ui.GetCurrentPopupInstance<UIPopupSetSave>()) {
            open->SetData({});
        }
    });
}

// ---- the save popup ----

void UIPopupSetSave::OnAwake() {
    UIPopup::OnAwake();
    if (titleText) {
        titleText->SetText(Text("dressroom_setsave"));
    }
}

void UIPopupSetSave::SetData(const ParameterArray& /*param*/) {
    for (int i = 0; i < kSlots; ++i) {
        if (UIDressRoomSetSaveSlot* slot = slotList[static_cast<size_t>(i)].Get()) {
            slot->SetData(Utils::ToParameter(i));
        }
    }
}

// ---- naming and saving ----

void UIPopupSetSaveConfirm::OnAwake() {
    UIPopup::OnAwake();
    if (titleLabel) {
        titleLabel->SetText(Text("txt_information"));
    }
    if (confirmButtonLabel) {
        confirmButtonLabel->SetText(Text("common_confirm"));
    }
    if (cancelButtonLabel) {
        cancelButtonLabel->SetText(Text("common_cancel"));
    }
    if (engine::InputField* input = setNameInput.Get()) {
        input->SetPlaceholder(Text("common_set_name"));
        engine::Ref<UIPopupSetSaveConfirm> self(this);
        // The listener holds an engine::Ref instead of `this`, so a change that arrives after the
        // popup is gone is ignored.
        input->AddChangeListener([self](const std::string&) {
            if (UIPopupSetSaveConfirm* live = self.Get()) {
                live->OnTypingText();
            }
        });
    }
}

void UIPopupSetSaveConfirm::SetData(const ParameterArray& param) {
    setIndex = UIParam::GetOr<int>(param, 0, 0);
    const std::optional<ServerUserSetData>* look = LookAt(setIndex);
    std::string start;
    if (look != nullptr && look->has_value()) {
        if (descriptionLabel) {
            descriptionLabel->SetText(Text("txt_dressroom_save_set_error"));
        }
        start = (*look)->SetName;
    } else {
        if (descriptionLabel) {
            descriptionLabel->SetText(Text("txt_dressroom_save_set_msg"));
        }
        start = TextFormat::Format(Text("dressroom_myset"), {1});
    }
    // beforeStr is the text OnTypingText falls back to, so it must hold the starting name before
    // any typing. restoring_ is up around SetText so that filling the field from code is not
    // checked as if the player had typed it.
    beforeStr = start;
    if (engine::InputField* input = setNameInput.Get()) {
        restoring_ = true;
        input->SetText(start);
        restoring_ = false;
    }
}

// Checks the whole text after each change and undoes a change that breaks a rule. Exactly 18
// characters pass; a 19th brings a toast and puts back the last accepted text. The length is
// tested first, so a text that breaks both rules gets the length message.
void UIPopupSetSaveConfirm::OnTypingText() {
    engine::InputField* input = setNameInput.Get();
    if (input == nullptr || restoring_) {
        return;
    }
    const std::string text = input->Text();
    std::optional<std::string> refusal;
    if (CodePoints(text) > kNameLimit) {
        refusal = TextFormat::Format(Text("toast_club_board_maximum"), {static_cast<int>(kNameLimit)});
    } else if (TextInputController::CalculateEnterText(text) > 0) {
        refusal = Text("txt_edit_enter_error");
    }
    if (!refusal) {
        beforeStr = text;
        return;
    }
    UIManager::Instance().SetToastPopup(*refusal);
    restoring_ = true;
    input->SetText(beforeStr);
    restoring_ = false;
}

void UIPopupSetSaveConfirm::OnClickConfirm() {
    Touch();
    const std::string name = setNameInput ? setNameInput->Text() : beforeStr;
    engine::Ref<UIPopupSetSaveConfirm> self(this);
    // The name is captured by value, so OnSaved stores the name that was sent even if the field
    // has changed since.
    NetworkManager::Instance().RequestSaveDressRoom(name, setIndex + 1, [self, name] {
        if (UIPopupSetSaveConfirm* live = self.Get()) {
            live->OnSaved(name);
        }
    });
}

void UIPopupSetSaveConfirm::OnSaved(const std::string& name) {
    DataManager& data = DataManager::Instance();
    std::optional<ServerUserSetData>* look = LookAt(setIndex);
    if (look == nullptr) {
        return;
    }
    // A copy of the working look, so later dressing does not alter the saved one. The same copy
    // feeds the list, the own avatar entry and the room below.
    const tsl::ordered_map<eWearType, int> saved(data.wearCurrentDic);
    if (look->has_value()) {
        (*look)->userSetDic = saved;
        (*look)->SetName = name;
    } else {
        ServerUserSetData made(name, saved);
        made.pos = setIndex + 1;
        *look = std::move(made);
    }
    if (setIndex == 0) {
        data.OverWriteWearSet();
    }
    UIManager& ui = UIManager::Instance();
    if (UIDressRoom* page = ui.GetCurrentPageInstance<UIDressRoom>();
        page != nullptr && page->currStep == DressRoomStep::eStep::sub_load) {
        page->OnOpenLoadGrid();
    }
    ui.SetToastPopup(Text("txt_dressroom_save_set_complete"));
    // Only an entry that already exists is replaced; none is added for a user whose look was not
    // loaded.
    if (setIndex == 0 && data.myspaceAvatarPropWearDic && data.m_cMyInfo) {
        // The own figure's look, where a room load fetched one, is the new profile look too.
        auto& looks = *data.myspaceAvatarPropWearDic;
        if (looks.contains(data.m_cMyInfo->user_id)) {
            looks[data.m_cMyInfo->user_id] = saved;
        }
    }
    if (setIndex == 0 && data.serverMyspaceInteriorData) {
        // The own figure in the room wears the new profile look.
        tsl::ordered_map<std::string, int> named;
        // The room's props key their wears by name instead of by enum, so an entry for
        // eWearType::hair becomes one for "hair". The none type is left out.
        for (const auto& [type, wearId] : saved) {
            if (type != eWearType::none) {
                named[boost::describe::enum_to_string(type, "none")] = wearId;
            }
        }
        for (MyspacePlacedPropData& prop : data.serverMyspaceInteriorData->placed_prop_list) {
            if (prop.GetPropType() == ePropType::OwnerCharacter) {
                prop.wearSetDic = named;
            }
        }
    }
    OnClose();
}
