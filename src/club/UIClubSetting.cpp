/*
 * Keeps a draft of a club's settings in the page's fields and sends it to the server either to
 * found a club or to modify the player's own. SetData fills the draft, the popups and buttons
 * change it through the OnSelected and OnClicked methods, and OnClickedSign checks it before
 * SendMake or SendChange. The shared club data in DataManager is written in the server's answer
 * callbacks, not while the player edits. Founding goes on through OnFounded, a short seal
 * animation and OnFinishedSignAnimation to the new club's home. The settings popup at the end
 * leads here in change mode, or leaves or deletes the club and returns to the lobby.
 */
#include "club/UIClubSetting.h"

#include <algorithm>

#include "analytics/FirebaseLogManager.h"
#include "club/ClubRules.h"
#include "club/UIClubMain.h"
#include "core/SoundManager.h"
#include "core/TimeManager.h"
#include "core/Utils.h"
#include "engine/log.h"
#include "engine/routine.h"
#include "net/NetworkManager.h"
#include "player/DataManager.h"
#include "player/PlayerData.h"
#include "tables/TableManager.h"
#include "tables/TableText.h"
#include "ui/ClubView.h"
#include "ui/ITopBar.h"
#include "ui/UIBaseInfo.h"
#include "ui/UIManager.h"
#include "ui/UIParam.h"

using ClubView::Say;
using ClubView::Show;

namespace {

constexpr const char* kTag = "Club";

PlayerData& Me() {
    return *DataManager::Instance().m_cMyInfo;
}

// Leaving or deleting ends on a fresh main lobby.
void BackToLobby() {
    UIManager& ui = UIManager::Instance();
    // The stack is emptied before the lobby is added, so the back button can't return to a page of
    // a club the player no longer belongs to.
    ui.ClearUIBaseInfo();
    ui.AddUIBaseInfo(UIBaseInfo::Make(eUIPage::UIMainLobby), {}, false);
}

// Gives 0 without a membership. It reads the current record, so call it before a leave or delete
// resets that record, and after founding has stored the new one.
int MyClubId() {
    const auto& member = DataManager::Instance().serverUserClubMember;
    return member ? member->club_id : 0;
}

// Every block needs a matching release: OnFounded turns it on and OnFinishedSignAnimation turns it
// off.
void TouchBlock(bool on) {
    if (ITopBar* bar = UIManager::Instance().TopBar()) {
        bar->SetTouchBlock(on);
    }
}

}  // namespace

void UIClubSetting::OnAwake() {
    // The table holds pointers to the page's Ref members, so the loop works on the members
    // themselves and a new fixed label needs just one more pair here.
    const std::pair<engine::Ref<engine::Label>*, const char*> texts[] = {
        {&lbName, "club_name"},           {&lbIconChange, "common_change"},
        {&lbIconDefault, "club_icon_default_msg"}, {&lbOpenType, "club_open_type"},
        {&lbOpen, "club_open_type_open"}, {&lbClose, "club_open_type_close"},
        {&lbJoinType, "club_join_type"},  {&lbJoinAuto, "club_join_auto"},
        {&lbJoinManual, "club_join_manual"}, {&lbNation, "txt_chapter_select_title"},
        {&lbSelectNation, "common_select_do"}, {&lbSelectHashTag, "common_select_do"},
        {&lbHashTag, "club_hashtag_setting"}, {&lbCostAgree, "club_cost_agree_msg"},
        {&lbMaster, "club_founder"},      {&lbMasterSign, "club_sign_mark"},
        {&inputNameDefault, "club_name_length_condition"}, {&lbSignBtn, "club_sign_do"},
        {&lbModifyBtn, "common_modify_do"}, {&lbDeleteBtn, "club_setting_delete"}};
    for (const auto& [label, key] : texts) {
        Say(*label, Text(key));
    }
    Say(lbCost, ClubView::Grouped(TableManager::Instance().clubData.create_cost));
    Utils::SetNicknameLabel(lbMasterName.Get(), Me().nickname);
    if (inputName) {
        inputName->SetPlaceholder(Text("club_name_length_condition"));
        // The listeners hold a Ref and test it on each call instead of relying on a raw this
        // pointer.
        engine::Ref<UIClubSetting> self(this);
        inputName->AddChangeListener([self](const std::string&) {
            if (self) {
                self->OnChangedClubName();
            }
        });
        inputName->AddSubmitListener([self](const std::string&) {
            if (self) {
                self->OnSubmitClubName();
            }
        });
    }
}

void UIClubSetting::SetData(const ParameterArray& param) {
    if (ITopBar* bar = UIManager::Instance().TopBar()) {
        bar->SetHUDState(eHUDState::BACK_BUTTON_WITH_WEALTH);
    }
    // Without a parameter the page opens for founding.
    type = UIParam::GetOr<eType>(param, 0, eType::make);
    const ServerClubMergedData& club = DataManager::Instance().serverClubData;
    const bool change = type == eType::change;
    // The stored club is copied into the draft, so edits that are never sent leave the store as it
    // was.
    if (change) {
        if (inputName) {
            inputName->SetText(club.detail.name);
        }
        selectedMascot = club.detail.club_mascot_id;
        selectedFrame = club.detail.emblem_id;
        isOpenClub = Utils::ConvertYN(club.detail.public_yn);
        isJoinAuto = club.detail.GetJoinType() == eClubJoinType::autoJoin;
        selectedNation = club.detail.country_id;
        selectedHash = ServerClubHashTag::GetHashTagDic(club.hashTag);
    } else {
        // Zero ids and empty selections mean "not chosen yet"; CheckSettings refuses to send until
        // they are replaced. Open and automatic joining are real defaults and need no choice.
        selectedMascot = 0;
        selectedFrame = 0;
        isOpenClub = true;
        isJoinAuto = true;
        selectedNation.clear();
        selectedHash.clear();
    }
    // A new club has no emblem to draw, so the hint stands in its place until OnSelectedEmblem
    // swaps the two.
    Show(iconCmp, change);
    Show(objIconDefault, !change);
    if (change) {
        DrawEmblem();
    }
    Say(lbTitle, Text(change ? "club_setting_setting" : "club_setting_title"));
    Show(objDeleteBtn, change);
    Show(objModifyBtn, change);
    Show(objSignBtn, !change);
    Show(objOpenType, change);
    Show(objMake, !change);
    Redraw();
}

// Brings the flag, check marks and hashtags in line with the draft. Setters change the draft first
// and then call this; the emblem is drawn separately by DrawEmblem.
void UIClubSetting::Redraw() {
    if (nationalFlag) {
        nationalFlag->Set(selectedNation);
    }
    Show(objOpenCheck, isOpenClub);
    Show(objCloseCheck, !isOpenClub);
    Show(objJoinAutoCheck, isJoinAuto);
    Show(objJoinManualCheck, !isJoinAuto);
    for (size_t i = 0; i < lbHashTagValue.size(); ++i) {
        // Questions count from 1 and slots from 0: slot 0 shows the answer to question 1. A
        // question without an answer hides its slot.
        const int question = static_cast<int>(i) + 1;
        const auto found = selectedHash.find(question);
        Show(lbHashTagValue[i], found != selectedHash.end());
        if (found != selectedHash.end() && lbHashTagValue[i]) {
            lbHashTagValue[i]->Set(question, found->second);
        }
    }
}

// A club still to be founded has no level of its own, so its emblem is drawn at level 1.
int UIClubSetting::EmblemLevel() const {
    const DataManager& data = DataManager::Instance();
    return type == eType::change && data.serverUserClubMember ? data.serverClubData.detail.level : 1;
}

void UIClubSetting::DrawEmblem() {
    if (iconCmp) {
        iconCmp->Set(selectedMascot, selectedFrame, EmblemLevel());
    }
}

void UIClubSetting::OnChangedClubName() {
    if (!inputName || inputName->Text().empty()) {
        return;
    }
    std::string name = TextInputController::ReplaceEmojiText(
        TextInputController::ReplaceSpaceText(inputName->Text()));
    std::erase(name, '\n');
    std::erase(name, '\r');
    // This runs as the field's own change listener, so the text is written back only when cleaning
    // altered it; setting it every time could trigger the listener again and again.
    if (name != inputName->Text()) {
        inputName->SetText(name);
    }
}

void UIClubSetting::OnSubmitClubName() {
    if (inputName && inputName->Text().empty()) {
        Say(inputNameDefault, Text("club_name_length_condition"));
    }
}

// Passes the current choice so that the popup can start from it, plus the mode and the level at
// which to draw the emblem.
void UIClubSetting::OnClickedIconChange() {
    UIManager::Instance().AddPopup(
        eUIPopup::UIPopupClubEmblem,
        Utils::ToParameter(selectedMascot, selectedFrame, type, EmblemLevel()));
}

void UIClubSetting::OnClickedOpenType(int value) {
    // 0 means open and any other value closed, matching OnClickedOpen and OnClickedClose.
    isOpenClub = value == 0;
    Redraw();
}

void UIClubSetting::OnClickedJoinType(int value) {
    // Same coding as the open type: 0 is automatic, anything else manual.
    isJoinAuto = value == 0;
    Redraw();
}

void UIClubSetting::OnClickedSelectNation() {
    UIManager::Instance().AddPopup(eUIPopup::UIPopupNationSelectList,
                                   Utils::ToParameter(UIPopupNationSelectList::eType::club));
}

void UIClubSetting::OnClickedHashTagChange() {
    UIManager::Instance().AddPopup(eUIPopup::UIPopupClubHashtag, Utils::ToParameter(1));
}

void UIClubSetting::OnClickedEditName() {
    // An existing club is renamed in a popup of its own, which has its own price; only a new
    // club's name is typed straight into the field.
    if (type == eType::change) {
        UIManager::Instance().AddPopup(eUIPopup::UIPopupClubNameSetting, {});
    } else if (inputName) {
        inputName->Focus();
    }
}

void UIClubSetting::OnSelectedEmblem(int mascot, int frame) {
    selectedMascot = mascot;
    selectedFrame = frame;
    Show(iconCmp, true);
    Show(objIconDefault, false);
    DrawEmblem();
}

void UIClubSetting::OnSelectedHashTag(const tsl::ordered_map<int, int>& hashTags) {
    selectedHash = hashTags;
    Redraw();
}

void UIClubSetting::OnSelectedCountry(const std::string& countryCode) {
    selectedNation = countryCode;
    Redraw();
}

// The order of the checks decides which message the player sees when several fail: name length,
// banned words, emblem, nation, then hashtags. It runs in both modes, so the name in the field
// must pass for a modify as well.
std::string UIClubSetting::CheckSettings() const {
    const std::string name = inputName ? inputName->Text() : "";
    TextInputController checks;
    if (checks.IsOutOfRangeClubName(name)) {
        return "club_name_outofrange";
    }
    if (checks.CheckIllegalityText(name)) {
        return "club_name_ban_word";
    }
    // Both halves of the emblem are needed: mascot 3 with frame 0 is still refused.
    if (selectedMascot == 0 || selectedFrame == 0) {
        return "club_icon_default_msg";
    }
    if (selectedNation.empty()) {
        return "club_no_nation";
    }
    if (selectedHash.empty()) {
        return "club_no_hashtag";
    }
    return "";
}

void UIClubSetting::OnClickedSign() {
    if (const std::string refused = CheckSettings(); !refused.empty()) {
        UIManager::Instance().SetToastPopup(Text(refused));
        return;
    }
    if (type == eType::change) {
        SendChange();
    } else {
        SendMake();
    }
}

// Turns question-to-answer pairs into the records the store keeps. For an ordinary question the
// pair is looked up in the table: question 2 with answer 3 takes the id of the row whose
// hashtag_id is 2 and hashtag_sub_id is 3.
std::vector<ServerClubHashTag> UIClubSetting::MakeHashTagList(
    int clubId, const tsl::ordered_map<int, int>& hashTags) {
    std::vector<ServerClubHashTag> list;
    const auto& rows = TableManager::Instance().clubHashTagDataDic;
    for (const auto& [question, answer] : hashTags) {
        ServerClubHashTag tag{clubId, 0, 1};
        // The last question has no lookup: its answer is already the tag id, and type 2 marks it
        // as such.
        if (question == TableManager::ClubData::HASHTAG_MAX) {
            tag.tag_type = 2;
            tag.tag_id = answer;
        } else {
            for (const auto& [id, row] : rows) {
                if (row.hashtag_id == question && row.hashtag_sub_id == answer) {
                    tag.tag_id = row.id;
                    break;
                }
            }
        }
        list.push_back(tag);
    }
    // Sorting makes the result independent of the order in which the player picked the tags.
    ServerClubHashTag::SortHashTagList(list);
    return list;
}

void UIClubSetting::SendChange() {
    engine::Ref<UIClubSetting> self(this);
    // The draft is copied before sending, so the answer stores exactly the values that were sent
    // even if the player goes on editing meanwhile.
    const bool open = isOpenClub;
    const bool joinAuto = isJoinAuto;
    const std::string nation = selectedNation;
    const int frame = selectedFrame;
    const tsl::ordered_map<int, int> tags = selectedHash;
    NetworkManager::Instance().RequestPutClub(
        [open, joinAuto, nation, frame, tags](const ParameterArray&) {
            ServerClubMergedData& club = DataManager::Instance().serverClubData;
            club.detail.public_yn = open ? "Y" : "N";
            // The store codes the join type as 0 for automatic and 1 for manual, the reverse of
            // the bool.
            club.detail.join_type = joinAuto ? 0 : 1;
            club.detail.country_id = nation;
            club.detail.emblem_id = frame;
            // The store keeps tag records while the draft keeps question and answer pairs, so they
            // are converted here.
            club.hashTag = MakeHashTagList(club.detail.id, tags);
            UIManager::Instance().SetToastPopup(Text("common_modify_complete_msg"));
        },
        0, MyClubId(), "", open, joinAuto, nation, frame, tags);
}

void UIClubSetting::SendMake() {
    const int cost = TableManager::Instance().clubData.create_cost;
    engine::Ref<UIClubSetting> self(this);
    // The request is made inside the callback of the sapphire check, and the name and draft are
    // read at that moment, not when the button was pressed.
    UIManager::Instance().CheckSapphireUse(cost, [self] {
        if (!self) {
            return;
        }
        const std::string name = self->inputName ? self->inputName->Text() : "";
        NetworkManager::Instance().RequestPostClub(
            [self](const ParameterArray& answer) {
                // The answer's first value is the new club's id. Without it OnFounded isn't
                // called, so no sapphires are deducted locally and no membership is stored.
                const int* id = UIParam::Get<int>(answer, 0);
                if (self && id != nullptr) {
                    self->OnFounded(*id);
                }
            },
            name, self->isOpenClub, self->isJoinAuto, self->selectedMascot, self->selectedFrame,
            self->selectedNation, self->selectedHash);
    });
}

// Mirrors the founding locally: pays the price, makes the player the master with the table's
// starting play and recharge counts, then loads the member data before the seal is shown.
void UIClubSetting::OnFounded(int clubId) {
    const TableManager::ClubData& rules = TableManager::Instance().clubData;
    Me().UseSapphire(rules.create_cost);
    DataManager& data = DataManager::Instance();
    ServerUserClubMember member(clubId, eClubMemberType::master);
    member.stage_play_cnt = rules.stage_play_cnt;
    member.stage_recharge_cnt = rules.stage_recharge_cnt;
    // Must be stored before the animation ends, because OnFinishedSignAnimation asks for the club
    // through MyClubId, which would otherwise give 0.
    data.serverUserClubMember = member;
    engine::Ref<UIClubSetting> self(this);
    UIClubMain::GetClubMemberData([self] {
        if (!self) {
            return;
        }
        TouchBlock(true);
        if (self->aniEventListener) {
            // The end handler is set before the seal is shown, so it is in place when the clip
            // starts.
            self->aniEventListener->SetOnFinishedAnimationClip([self] {
                if (self) {
                    self->OnFinishedSignAnimation();
                }
            });
        }
        Show(self->aniSignFadeout, true);
        SoundManager::Instance().PlaySFX(eSoundID::sfx_club_stamp_seal_01);
        // The seal's fade is short; its end goes on to the club home.
        self->StartRoutine([](engine::Ref<UIClubSetting> page) -> engine::Routine {
            co_await engine::WaitForSeconds{0.6f};
            // The seal's clip reports its end through the listener; the template's seal has
            // no clip of its own, so its length ends it here, once.
            if (page && page->aniEventListener && page->aniEventListener->onFinished) {
                // The handler is moved out and cleared before the call, so a later report from the
                // clip finds nothing to run. The local copy also keeps the function alive while it
                // takes this page off the stack.
                std::function<void()> finished = std::move(page->aniEventListener->onFinished);
                page->aniEventListener->onFinished = nullptr;
                finished();
            }
        }(self));
    });
}

// Has to run once per founding: each run pops two pages, so a second one would take away pages
// that don't belong to this flow.
void UIClubSetting::OnFinishedSignAnimation() {
    TouchBlock(false);
    UIManager& ui = UIManager::Instance();
    // This page and the club list leave the stack: back from the new club's home goes to the
    // lobby.
    ui.PopUIBaseInfo();
    ui.PopUIBaseInfo();
    // The home page is added only in the answer, when the new club's data has been requested and
    // returned.
    NetworkManager::Instance().RequestGetClub(
        [](const ParameterArray&) {
            UIManager::Instance().AddUIBaseInfo(UIBaseInfo::Make(eUIPage::UIClubMain), {}, false);
        },
        MyClubId());
}

// Takes over a finished rename: deducts the rename price, then updates both the store and the
// field, so that a later CheckSettings judges the new name.
void UIClubSetting::OnFinishedChangingName(const std::string& name) {
    if (type == eType::make) {
        engine::Log::Error(kTag, "use only type change");
        return;
    }
    Me().UseSapphire(TableManager::Instance().clubData.rename_cost);
    DataManager::Instance().serverClubData.detail.name = name;
    if (inputName) {
        inputName->SetText(name);
    }
}

void UIClubSetting::OnClickedDeleteClub() {
    // While founding there is no club to delete, so the call does nothing.
    if (type != eType::change) {
        return;
    }
    UIManager::Instance().SetCommonSelectPopup(Text("common_noti"), Text("club_delete_warning"), [] {
        NetworkManager::Instance().RequestDeleteClub(
            [](const ParameterArray&) {
                DataManager& data = DataManager::Instance();
                data.serverUserClubMember.reset();
                data.serverClubEmblemSet.clear();
                BackToLobby();
            },
            MyClubId());
    });
}

// ---- the settings popup ----

void UIPopupClubSetting::SetData(const ParameterArray&) {
    Say(lbLeave, Text("club_setting_leave"));
    Say(lbDelete, Text("club_setting_delete"));
    Say(lbSetting, Text("club_setting_setting"));
    Say(lbTitle, Text("setting_tap_set"));
    const auto& member = DataManager::Instance().serverUserClubMember;
    // A player without a membership record counts as not the master and gets the leave button.
    const bool master = member && member->GetMemberType() == eClubMemberType::master;
    Show(objLeaveBtn, !master);
    Show(objDeleteBtn, master);
    Show(objSettingBtn, master);
}

void UIPopupClubSetting::OnClickkedLeave() {
    // The table's penalty is converted to hours for the warning text only.
    const int hours = ClubRules::PenaltyHours(TableManager::Instance().clubData.leaver_penalty);
    UIManager::Instance().SetCommonSelectPopup(
        Text("common_noti"), TextFormat::Format(Text("club_leave_warning"), {hours}), [] {
            NetworkManager::Instance().RequestPutClubMemberLeave(
                [](const ParameterArray&) {
                    // The membership is dropped only once the server has answered; cancelling the
                    // popup changes nothing.
                    DataManager::Instance().serverUserClubMember.reset();
                    BackToLobby();
                    FirebaseLogManager::Instance().OnClubLeave();
                },
                MyClubId());
        });
}

void UIPopupClubSetting::OnClickedDelete() {
    // The penalty is read once and carried through both callbacks, so the hours in the warning and
    // the leaver record come from the same value.
    const int penalty = TableManager::Instance().clubData.leaver_penalty;
    UIManager::Instance().SetCommonSelectPopup(
        Text("common_noti"),
        TextFormat::Format(Text("club_delete_warning"), {ClubRules::PenaltyHours(penalty)}),
        [penalty] {
            NetworkManager::Instance().RequestDeleteClub(
                [penalty](const ParameterArray&) {
                    DataManager& data = DataManager::Instance();
                    data.serverUserClubMember.reset();
                    // Written culture-free, so that it reads back as the same time.
                    data.serverUserClubLeaver = ClubRules::MakeLeaver(
                        TimeManager::Instance().presentServerTime(), penalty);
                    BackToLobby();
                },
                MyClubId());
        });
}

void UIPopupClubSetting::OnClickedSetting() {
    // The emblem data is fetched first and the page is opened from the answer, so it is there
    // before the page draws. The change parameter makes SetData load the existing club.
    NetworkManager::Instance().RequestGetClubEmblem(
        [](const ParameterArray&) {
            UIManager::Instance().AddUIBaseInfo(UIBaseInfo::Make(eUIPage::UIClubSetting),
                                                Utils::ToParameter(UIClubSetting::eType::change),
                                                false);
        },
        MyClubId());
}
