/*
 * Draws a member's club home from the records in DataManager and leads to the club's other pages.
 * SetData ignores its parameters, so the stored club and membership must be filled before the page
 * opens. A contents tap usually requests its data first and opens the page from the callback. The
 * notice text is held both in the stored club and in the page, beside a cached translation, and an
 * edit reaches those copies only after the server has answered. GetClubMemberData is static, so
 * the club list can refresh the membership without this page.
 */
#include "club/UIClubMain.h"

#include "analytics/FirebaseLogManager.h"
#include "club/ClubRules.h"
#include "tables/TableText.h"
#include "ui/ClubView.h"
#include "club/UIClubRanking.h"
#include "club/UIClubSetting.h"
#include "player/state/social/eChatType.h"
#include "player/state/craft/eDesignPageState.h"
#include "core/ResourceManager.h"
#include "core/SoundManager.h"
#include "core/TimeManager.h"
#include "core/TutorialGate.h"
#include "core/Utils.h"
#include "net/PlatformManager.h"
#include "net/NetworkManager.h"
#include "player/DataManager.h"
#include "player/RewardInfo.h"
#include "tables/TableManager.h"
#include "ui/INewMarks.h"
#include "ui/ITopBar.h"
#include "ui/UIBaseInfo.h"
#include "ui/UIManager.h"
#include "ui/UIParam.h"

using ClubView::Grouped;
using ClubView::Say;
using ClubView::Show;

namespace {

// Callbacks open pages through this function, which needs no UIClubMain instance and so works
// after the page has gone.
void Open(eUIPage page, ParameterArray param = {}) {
    UIManager::Instance().AddUIBaseInfo(UIBaseInfo::Make(page), std::move(param), false);
}

// Each call with true needs a matching call with false. The callbacks in this file release the
// block as their first step, ahead of any return.
void TouchBlock(bool on) {
    if (ITopBar* bar = UIManager::Instance().TopBar()) {
        bar->SetTouchBlock(on);
    }
}

// Gives 0 when no membership is stored.
int MyClubId() {
    const auto& member = DataManager::Instance().serverUserClubMember;
    return member ? member->club_id : 0;
}

}  // namespace

void UIClubMain::OnAwake() {
    SoundManager::Instance().PlayBGM(eSoundID::bgm_club_bgm_01, true);
    Say(lbTitle, Text("content_name_club"));
    Say(lbPublicPoint, Text("club_public_point"));
    Say(lbPrivatePoint, Text("club_private_point"));
    Say(lbNotice, Text("txt_notice"));
    if (inputNotice) {
        // Both listeners hold a reference to the page and test it, so an event does not reach a
        // page that no longer exists.
        engine::Ref<UIClubMain> self(this);
        inputNotice->AddChangeListener([self](const std::string&) {
            if (self) {
                self->OnChangedNotice();
            }
        });
        inputNotice->AddSubmitListener([self](const std::string&) {
            if (self) {
                self->OnSubmitNotice();
            }
        });
    }
}

void UIClubMain::SetData(const ParameterArray&) {
    if (ITopBar* bar = UIManager::Instance().TopBar()) {
        bar->SetHUDState(eHUDState::BACK_BUTTON_WITH_WEALTH);
    }
    DrawClub();
    DrawMascot();
    // Slots without a bound button are skipped, so a template may fill fewer than the array holds.
    for (const engine::Ref<ClubContentsBtnCmp>& button : contentsBtns) {
        if (button) {
            button->Set();
        }
    }
    Show(chatNewNotice, INewMarks::Get().CheckClubChat());
}

// Redraws the texts, emblem, tags and notice from the stored records and puts the notice controls
// in their resting state.
void UIClubMain::DrawClub() {
    const DataManager& data = DataManager::Instance();
    const ServerClubData& club = data.serverClubData.detail;
    const TableManager& tables = TableManager::Instance();
    ClubView::SayPlain(lbClubName, club.name);
    Say(lbLevelValue, "Lv." + Grouped(club.level));
    if (data.serverClubData.master) {
        Utils::SetNicknameLabel(lbMasterName.Get(), data.serverClubData.master->nickname);
    }
    Say(lbMemberCnt, std::to_string(club.member_cnt) + "/" + std::to_string(tables.clubData.member_max));
    Say(lbPublicPointValue, Grouped(club.club_point));
    // The player's own points come from the membership and read as 0 without one, while the public
    // points belong to the club.
    Say(lbPrivatePointValue,
        Grouped(data.serverUserClubMember ? data.serverUserClubMember->contribution_point : 0));
    // One calculation supplies both the slider and the label, so they agree. A current value of
    // 150 with 400 required is written "150/400".
    const ClubRules::ExpBar bar = ClubRules::ClubExpBar(club, tables.clubLevelDataDic);
    if (sliderExp) {
        sliderExp->SetValue(bar.fill);
    }
    Say(lbLevelExp, std::to_string(bar.current) + "/" + std::to_string(bar.required));
    if (iconCmp) {
        iconCmp->Set(club.club_mascot_id, club.emblem_id, club.level);
    }
    ClubTagCmp::SetAll(tagCmp, data.serverClubData.hashTag);
    // The page takes a fresh copy of the notice and drops the old translation, which may belong to
    // a different text.
    notice = club.club_notice;
    translatedNotice.clear();
    enableTranlsated = false;
    if (inputNotice) {
        inputNotice->SetPlaceholder(Text("club_comment_limit_1"));
        inputNotice->SetText(notice);
        // The field stays locked until OnClickedNoticeEdit enables it.
        inputNotice->SetEnabled(false);
    }
    ShowNotice(notice);
    // The master gets the edit and settings buttons and everyone else gets the translate button. A
    // player with no stored membership is treated as an ordinary member.
    const bool master = data.serverUserClubMember &&
                        data.serverUserClubMember->GetMemberType() == eClubMemberType::master;
    Show(objNoticeEditBtn, master);
    Show(objSettingBtn, master);
    Show(objTranslateBtn, !master);
    Show(objNoticeEditDoneBtn, false);
}

void UIClubMain::ShowNotice(const std::string& text) {
    ClubView::SayPlain(lbNoticeMsg, text);
}

void UIClubMain::DrawMascot() {
    if (!trPet) {
        return;
    }
    // The holder is emptied first, otherwise each SetData would add another model beside the last
    // one.
    ClubView::EmptyChildren(trPet.Get());
    const ServerClubData& club = DataManager::Instance().serverClubData.detail;
    ClubView::PlaceModel(
        ResourceManager::Instance().LoadClubMascotModelMainPage(club.club_mascot_id, club.level),
        trPet.Get());
}

// Pages that depend on server data are opened inside the request's callback, once the answer is
// there to pass on or store. The club id is read before the switch and is 0 without a membership.
void UIClubMain::OnClickedContents(eClubContents type) {
    NetworkManager& net = NetworkManager::Instance();
    const int clubId = MyClubId();
    DataManager& data = DataManager::Instance();
    switch (type) {
        case eClubContents::member:
            net.RequestGetClubMember(clubId, [](const ParameterArray& answer) {
                Open(eUIPage::UIClubMember, answer);
            });
            return;
        case eClubContents::board:
            net.RequestGetClubBoard([](const ParameterArray& answer) { Open(eUIPage::UIClubBoard, answer); },
                                    clubId);
            return;
        case eClubContents::attendance: OpenAttendance(); return;
        case eClubContents::ranking:
            net.RequestGetClubWeeklyRanking(clubId, [](const ParameterArray& answer) {
                const auto* weekly = UIParam::Get<RecvGetClubWeeklyActivityRanking>(answer, 0);
                if (weekly == nullptr) {
                    return;
                }
                // The reward table goes into DataManager apart from the page data, and before the
                // page opens, so it is in place when the ranking page starts. An answer of another
                // kind opens nothing.
                DataManager::Instance().serverClubRankWeeklyRewardInfo = weekly->rank_reward_info;
                Open(eUIPage::UIClubRanking,
                     Utils::ToParameter(UIClubRanking::PageData::From(*weekly)));
            });
            return;
        case eClubContents::journey: {
            // The chapter number is copied into the callback, so the page opens on the chapter
            // that was requested even if the stored club changes in the meantime.
            const int chapter = data.serverClubData.detail.max_chapter_id;
            net.RequestGetClubChapter(clubId, chapter, [chapter](const ParameterArray& answer) {
                if (const auto* got = UIParam::Get<RecvClubChapterData>(answer, 0)) {
                    DataManager::Instance().serverClubChapterData = *got;
                }
                Open(eUIPage::UIChapter, Utils::ToParameter(true, chapter));
                // The new stage is seen: the journey's and the lobby's club dots go out.
                INewMarks::Get().ReleasedClubStageNewmark();
            });
            return;
        }
        case eClubContents::craft:
            net.RequestGetClubCraft([](const ParameterArray& answer) {
                if (const auto* got = UIParam::Get<RecvClubCraftGetData>(answer, 0)) {
                    // The craft data is stored before the page opens, because the page is given
                    // only its state and not the answer.
                    DataManager::Instance().InitServerClubCraftData(*got);
                }
                Open(eUIPage::UIDesign, Utils::ToParameter(eDesignPageState::ClubCraft));
            });
            return;
        case eClubContents::raid: {
            const DateTime now = TimeManager::Instance().presentServerTime();
            // The raid is closed for the first hour of Monday in server time: 00:59 gets the
            // toast, 01:00 goes through to the request.
            if (now.DayOfWeek() == DayOfWeek::Monday && now.Hour() == 0) {
                UIManager::Instance().SetToastPopup(Text("club_star_audition_error"));
                return;
            }
            net.RequestGetClubBoss([](const ParameterArray&) { Open(eUIPage::UIClubRaid); });
            return;
        }
        case eClubContents::activity:
            net.RequestGetClubActivity(
                [](const ParameterArray& answer) {
                    // Activity appears as a popup over this page, unlike the other contents, which
                    // open pages of their own.
                    UIManager::Instance().AddPopup(eUIPopup::UIPopupClubActivityScore, answer);
                },
                clubId);
            return;
        case eClubContents::tour:
            net.RequestGetClubStampTour(clubId, [](const ParameterArray& answer) {
                Open(eUIPage::UIClubStamptour, answer);
            });
            return;
        // A contents type without a case above is answered with the locked notice.
        default: UIManager::Instance().SetToastPopup(Text("txt_content_lock_popup")); return;
    }
}

// Collects a waiting attendance reward on the way to the club pet page. The order is request,
// local records, reward popup, then the page when the popup's callback runs.
void UIClubMain::OpenAttendance() {
    DataManager& data = DataManager::Instance();
    const bool rewardWaiting = data.serverUserClubMember &&
                               Utils::ConvertYN(data.serverUserClubMember->reward_yn);
    // With no reward to collect, or while the tutorial gate reports its advice step, the pet page
    // opens directly and no reward is requested.
    if (TutorialGate::Get().IsJangsAdvice() || !rewardWaiting) {
        Open(eUIPage::UIClubPet);
        return;
    }
    engine::Ref<UIClubMain> self(this);
    NetworkManager::Instance().RequestGetClubReward(
        [self](const ParameterArray& answer) {
            const auto* reward = UIParam::Get<RecvClubReward>(answer, 0);
            if (reward == nullptr) {
                return;
            }
            // Only the button's reward mark depends on this page. The steps after it use shared
            // objects, so the reward is still booked when the page has closed before the answer.
            if (self) {
                for (const auto& button : self->contentsBtns) {
                    if (button && button->type == eClubContents::attendance) {
                        Show(button->objRewardBtn, false);
                    }
                }
            }
            DataManager& store = DataManager::Instance();
            if (store.serverUserClubMember) {
                // Marks the reward as taken in the stored membership, so the next attendance tap
                // goes straight to the pet page and does not request it again.
                store.serverUserClubMember->reward_yn = "N";
            }
            std::vector<RewardInfo> rewards = RewardInfo::CreateRewardList2(&reward->reward_result);
            // The store receives the list by pointer and comes before the log and the popup, which
            // both use the list as it stands after this call.
            store.OnGainedReward(&rewards, true, true);
            FirebaseLogManager::Instance().OnClubGetAttendanceBonus(rewards);
            // The popup gets its own shared copy because the local list ends with this callback.
            UIManager::Instance().SetCommonRewardPopup(std::make_shared<std::vector<RewardInfo>>(rewards), "",
                                                       [] { Open(eUIPage::UIClubPet); });
        },
        DataManager::Instance().serverClubData.detail.id);
}

void UIClubMain::OnClickedSetting() {
    // The emblems are requested before the settings page opens in its change form.
    NetworkManager::Instance().RequestGetClubEmblem(
        [](const ParameterArray&) {
            Open(eUIPage::UIClubSetting, Utils::ToParameter(UIClubSetting::eType::change));
        },
        MyClubId());
}

void UIClubMain::OnClickedNoticeEdit() {
    // The first tap unlocks the field and swaps the edit button for the done button; a tap while
    // editing falls through to EndNoticeEdit.
    if (!isEditingNotice) {
        isEditingNotice = true;
        if (inputNotice) {
            inputNotice->SetEnabled(true);
            inputNotice->Focus();
        }
        Show(objNoticeEditBtn, false);
        Show(objNoticeEditDoneBtn, true);
        return;
    }
    EndNoticeEdit();
}

// Editing ends before the text is judged, so each return below leaves the field locked and the
// buttons restored. An empty, unchanged or banned text sends no request.
void UIClubMain::EndNoticeEdit() {
    isEditingNotice = false;
    if (inputNotice) {
        inputNotice->Unfocus();
        inputNotice->SetEnabled(false);
    }
    Show(objNoticeEditBtn, true);
    Show(objNoticeEditDoneBtn, false);
    ServerClubData& club = DataManager::Instance().serverClubData.detail;
    const std::string text = inputNotice ? inputNotice->Text() : "";
    if (text.empty()) {
        if (inputNotice) {
            // An empty text is not accepted as a notice, so the field goes back to the stored one.
            inputNotice->SetText(club.club_notice);
        }
        return;
    }
    if (text == club.club_notice) {
        return;
    }
    if (inputCtrl.CheckIllegalityText(text)) {
        UIManager::Instance().SetToastPopup(Text("common_ban_word"));
        return;
    }
    // The text is captured by value, so what is stored later is exactly what was sent, whatever
    // the field holds by then.
    engine::Ref<UIClubMain> self(this);
    NetworkManager::Instance().RequestPostClubNotice(
        [self, text](const ParameterArray&) {
            // The stored notice is updated even when the page is gone, so the next DrawClub shows
            // the new text.
            DataManager::Instance().serverClubData.detail.club_notice = text;
            if (self) {
                self->notice = text;
                // The cached translation belongs to the old notice and would otherwise be shown
                // for the new one.
                self->translatedNotice.clear();
                self->ShowNotice(text);
            }
        },
        club.id, text);
}

void UIClubMain::OnChangedNotice() {
    if (!inputNotice || inputNotice->Text().empty()) {
        return;
    }
    std::string text = TextInputController::ReplaceEmojiText(inputNotice->Text());
    // Both line break characters are removed, which keeps the notice on one line: "Hi\r\nall"
    // becomes "Hiall" with nothing put in between.
    std::erase(text, '\n');
    std::erase(text, '\r');
    // Text that needed no cleaning is not written back, which avoids a needless SetText from
    // inside the change listener.
    if (text != inputNotice->Text()) {
        inputNotice->SetText(text);
    }
}

void UIClubMain::OnSubmitNotice() {
    // Submitting an empty field puts the stored notice back on the label; other text is sent by
    // EndNoticeEdit.
    if (inputNotice && inputNotice->Text().empty()) {
        notice = DataManager::Instance().serverClubData.detail.club_notice;
        ShowNotice(notice);
    }
}

// Switches between the notice and its translation. The first tap requests it, the second returns
// to the original, and the third shows the cached text without another request.
void UIClubMain::OnClickedTranslate() {
    if (notice.empty()) {
        return;
    }
    if (enableTranlsated) {
        enableTranlsated = false;
        ShowNotice(notice);
        return;
    }
    if (!translatedNotice.empty()) {
        enableTranlsated = true;
        ShowNotice(translatedNotice);
        return;
    }
    TouchBlock(true);
    engine::Ref<UIClubMain> self(this);
    PlatformManager::Instance().Translate(notice, [self](bool ok, const std::string& text) {
        // Released before the result is examined, so a failed translation or a closed page cannot
        // leave touches blocked.
        TouchBlock(false);
        if (!ok || !self) {
            return;
        }
        self->translatedNotice = text;
        self->enableTranlsated = true;
        self->ShowNotice(text);
    });
}

void UIClubMain::OnClickedOpenChat() {
    // Touches stay blocked while the socket connects, which prevents a second tap from opening
    // another connection. The chat page opens only when the connection succeeds.
    TouchBlock(true);
    const int clubId = DataManager::Instance().serverClubData.detail.id;
    NetworkManager::Instance().OpenWebSocket(static_cast<int>(eChatType::club), clubId, [clubId](bool opened) {
        TouchBlock(false);
        if (!opened) {
            UIManager::Instance().SetCommonNoticePopup(Text("common_noti"),
                                                       Text("chat_error_connection"),
                                                       Text("common_confirm"), {});
            return;
        }
        Open(eUIPage::UIChat, Utils::ToParameter(eChatType::club, clubId));
    });
}

void UIClubMain::GetClubMemberData(std::function<void()> callback) {
    // Asks for the membership table alone, not the whole user data.
    NetworkManager::Instance().RequestUserTable(
        {"user_club_member"}, [callback](const ParameterArray& answer) {
            // The store reads the answer's "msg" itself.
            if (const auto* reply = UIParam::Get<boost::json::value>(answer, 0)) {
                DataManager::Instance().InitServerUserClubMemberByUserData(*reply);
            }
            // The callback runs even when the answer could not be read, so the caller's next step
            // still happens; after an automatic join that step opens the club home. The test is
            // needed because calling an empty std::function throws.
            if (callback) {
                callback();
            }
        });
}
