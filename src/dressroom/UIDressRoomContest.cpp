// The dress room as the styling step of a contest: the start, academy and fashion-week buttons
// check the look, send it with their feature's start, write what the reply decides and move on;
// the hint button beside the start opens the mode's hint popup.

#include <string>

#include <boost/json/serialize.hpp>
#include <boost/json/value.hpp>

#include "analytics/AnalyticsTool.h"
#include "analytics/FirebaseLogManager.h"
#include "player/state/club/ClubRecords.h"
#include "core/SoundManager.h"
#include "core/eSoundID.h"
#include "engine/log.h"
#include "net/NetworkManager.h"
#include "player/DataManager.h"
#include "player/PlayerData.h"
#include "tables/TableManager.h"
#include "tables/TableText.h"
#include "ui/UIManager.h"
#include "tables/eUIPopup.h"
#include "dressroom/UIDressRoom.h"

namespace {

constexpr const char* kTag = "[UIDressRoom]";

DataManager& Data() { return DataManager::Instance(); }
TableManager& Tables() { return TableManager::Instance(); }

// The hint popup kinds of the academy's hint popup, as it reads its first parameter.
enum class eHintPopupType { FashionAcademy = 0, Club = 1, Ambassador = 2, Theatre = 3 };

void RefuseLook() { UIManager::Instance().SetToastPopup(Text("dressroom_error_1")); }

// The notice of a season reward still waiting: its confirm goes to a fresh lobby.
void ResultRewardNotice() {
    UIManager::Instance().SetCommonNoticePopup(Text("common_noti"), Text("common_noti_result"),
                                               Text("common_confirm"),
                                               [] { UIManager::Instance().UpButtonAction(); });
}

}  // namespace

// Skin and `none` keys are skipped and a wear id of 0 counts as an empty slot, so a look of {skin:
// 7, a second slot: 0} is refused, while the same look with 120 on that second slot passes. An
// empty look is refused too.
bool UIDressRoom::IsSubmittableLook(const WearsByType& look) {
    for (const auto& [slot, wearId] : look) {
        if (slot != eWearType::skin && slot != eWearType::none && wearId != 0) {
            return true;
        }
    }
    return false;
}

// Needed wear is checked before the look itself, so a look that lacks it gets the popup rather
// than the toast. No counter moves here: play counts change when the reply arrives, in
// RequestStagePlayCallBack or, for the club raid, in the callback below.
void UIDressRoom::OnClickJourneyBtn() {
    if (isNeedWear) {
        UIManager::Instance().AddPopup(eUIPopup::UIPopupWearNeed, Utils::ToParameter(needWearDic), true);
        // The popup above was added with `true`, as the journey hint is, so the page may be
        // rebuilt on the way back; SaveParam puts the look being edited into the page-stack entry
        // for that rebuild.
        SaveParam();
        return;
    }
    if (!IsSubmittableLook(Data().wearCurrentDic)) {
        RefuseLook();
        return;
    }
    // The reply comes later, when the page may already be gone. The callbacks hold a Ref and test
    // it before they touch the page instead of capturing a bare `this`.
    engine::Ref<UIDressRoom> self(this);
    const auto reply = [self](const ParameterArray& results) {
        if (self) {
            self->RequestStagePlayCallBack(results);
        }
    };
    NetworkManager& network = NetworkManager::Instance();
    switch (previewPage) {
        case eUIPage::UICreationTheaterMessenger: {
            // Without the theatre settings the limit falls to 0, and a count of 0 already meets
            // it, so the start is refused with the toast instead of being sent unchecked.
            const int limit = Tables().theatreSetting ? Tables().theatreSetting->conversation_max_cnt : 0;
            if (Data().m_cMyInfo->daily_chat_cnt >= limit) {
                UIManager::Instance().SetToastPopup(Text("toast_conv_energy"));
                return;
            }
            network.RequestStagePlay(_stageId, reply);
            return;
        }
        case eUIPage::UIClubRaid: {
            const auto& boss = Data().serverClubBossPlayData;
            // The number sent is one above the recharge count: 2 recharges send 3, and no boss
            // record sends 1.
            const int trial = (boss ? boss->boss_try_recharge_cnt : 0) + 1;
            network.RequestPostClubBossPlay(trial, [self](const ParameterArray& results) {
                if (!self) {
                    return;
                }
                // The record is looked up again when the reply arrives, not carried over from the
                // click, since it may have been replaced or cleared in between.
                auto& record = Data().serverClubBossPlayData;
                if (record) {
                    record->boss_try_cnt -= 1;
                }
                UIManager& ui = UIManager::Instance();
                // This page is expected on top of the stack with the raid page directly below.
                // With [lobby, raid, room], the pops take room and then raid; the raid entry gets
                // its new parameters and both go back, raid first, giving [lobby, raid, room]
                // again. Swapping the two pushes would leave the raid page on top. OnClose runs
                // last, once the stack is whole.
                const auto room = ui.PopUIBaseInfo();
                const auto raid = ui.PopUIBaseInfo();
                if (raid) {
                    const auto* play = UIParam::Get<RecvClubBossPlay>(results, 0);
                    // The raid page takes its state (1: play the raid contest) and the reply.
                    raid->pageParam = play != nullptr ? Utils::ToParameter(1, *play) : Utils::ToParameter(1);
                    ui.uiBaseInfoList.push_back(raid);
                }
                if (room) {
                    ui.uiBaseInfoList.push_back(room);
                }
                FirebaseLogManager::Instance().OnClubRaidStart();
                self->OnClose();
            });
            return;
        }
        case eUIPage::UIClubMain:
            network.RequestPostClubStagePlay(reply, _stageId);
            return;
        default:
            network.RequestStagePlay(_stageId, reply);
            return;
    }
}

// Works in two passes over the caller: the first books the start in the local data and analytics,
// the second opens the contest page. The order matters for journeys, because the second pass hands
// over `serverStageData`, which must already carry the lowered play count.
void UIDressRoom::RequestStagePlayCallBack(const ParameterArray& reply) {
    switch (previewPage) {
        case eUIPage::UICreationTheaterMessenger: {
            // The same counter that OnClickJourneyBtn holds against the daily limit, so the next
            // click sees this start without another fetch.
            Data().m_cMyInfo->daily_chat_cnt += 1;
            // The messenger left the stage's context on its way here; its end takes it away.
            FirebaseLogManager& analytics = FirebaseLogManager::Instance();
            if (const auto stage = analytics.GetTentuDictionary<FirebaseLogManager::TPTheaterData>(false)) {
                analytics.OnEventTheaterStageStart(
                    Tables().GetStringTheatreDesignerName(stage->theaterId, stage->designerId));
            }
            break;
        }
        case eUIPage::UIClubMain:
            FirebaseLogManager::Instance().OnClubJourneyStart(_stageId);
            if (auto& member = Data().serverUserClubMember) {
                member->stage_play_cnt -= 1;
            }
            // The club contest data is filled from the reply before the contest page is opened
            // below, as that page is given just the caller and the stage id.
            if (const auto* envelope = UIParam::Get<boost::json::value>(reply, 0)) {
                Data().InitServerClubStageContestData(*envelope);
            }
            break;
        default: {
            FirebaseLogManager::Instance().OnJourneyStart(_stageId);
            // The count is kept twice, in the page's stage data and in the player's journey data,
            // and both must agree: a page count of 3 becomes 2 and that 2 is copied across.
            serverStageData.play_cnt -= 1;
            const auto stage = Tables().stageDataDic.find(_stageId);
            if (stage != Tables().stageDataDic.end()) {
                auto& chapters = Data().serverJourneyData.userChapterDataDic;
                // Asked before indexing, because indexing a missing chapter would add an empty one
                // to the player's data.
                if (chapters.contains(stage->second.chapter_id)) {
                    chapters[stage->second.chapter_id].stageDataDic[_stageId].play_cnt = serverStageData.play_cnt;
                }
                const auto chapter = Tables().chapterDataDic.find(stage->second.chapter_id);
                // Chapters of other types leave the remembered last chapter as it was.
                if (chapter != Tables().chapterDataDic.end() && chapter->second.chapter_type == 1) {
                    Data().serverJourneyData.lastChapterData.chapter_id = stage->second.chapter_id;
                }
            }
            break;
        }
    }
    UIManager& ui = UIManager::Instance();
    switch (previewPage) {
        case eUIPage::UIJourney:
        case eUIPage::UIEventJourney:
            ui.AddUIBaseInfo(UIBaseInfo::Make(eUIPage::UIContest), Utils::ToParameter(previewPage, serverStageData));
            break;
        case eUIPage::UIClubMain:
            ui.AddUIBaseInfo(UIBaseInfo::Make(eUIPage::UIContest), Utils::ToParameter(eUIPage::UIClubMain, _stageId));
            break;
        case eUIPage::UICreationTheaterMessenger:
            // The chapter is optional and must be present before it is dereferenced for the
            // contest page.
            if (_theatreChapter) {
                ui.AddUIBaseInfo(UIBaseInfo::Make(eUIPage::UIContest),
                                 Utils::ToParameter(eUIPage::UICreationTheaterMessenger, *_theatreChapter, _stageId));
            }
            break;
        default:
            engine::Log::Error(kTag, "a stage start from " + UIPageName(previewPage));
            break;
    }
}

void UIDressRoom::OnClickFashionAcademyBtn() {
    if (!IsSubmittableLook(Data().wearCurrentDic)) {
        RefuseLook();
        return;
    }
    engine::Ref<UIDressRoom> self(this);
    NetworkManager::Instance().RequestFashionAcademyBattleStart(
        Data().GetServerAcademyData().GetOpponent().diff, [self](const ParameterArray& reply) {
            if (self) {
                self->RequestFashionAcademyBattleStartCallBack(reply);
            }
        });
}

// Nothing is read from the reply; its arrival is what counts. The play count, the tag set and the
// look are written to the academy data before the contest page is added.
void UIDressRoom::RequestFashionAcademyBattleStartCallBack(const ParameterArray& /*reply*/) {
    ServerAcademyData& academy = Data().GetServerAcademyData();
    academy.daily_play_cnt += 1;
    academy.last_play_tag_set = academy.tag_set_id;
    // Cleared first so that a slot worn in the previous battle but absent from this look does not
    // linger in the copy.
    academy.myWearDic.clear();
    for (const auto& [slot, wearId] : Data().wearCurrentDic) {
        academy.myWearDic[slot] = wearId;
    }
    UIManager::Instance().AddUIBaseInfo(UIBaseInfo::Make(eUIPage::UIContest),
                                        Utils::ToParameter(eUIPage::UIFashionAcademyReady));
    FirebaseLogManager::Instance().OnStyleArenaStart();
}

// Takes one of three ways. A player already entered must confirm the reset notice first.
// Otherwise, outside the Calculate state the look joins the season, unless a reward is waiting.
// During Calculate it is sent as a style change flagged `true`, once the hold time has run out: 30
// seconds left shows the toast, 0 sends.
void UIDressRoom::OnClickFashionWeekBtn() {
    if (!IsSubmittableLook(Data().wearCurrentDic)) {
        RefuseLook();
        return;
    }
    engine::Ref<UIDressRoom> self(this);
    if (IsInvolved) {
        UIManager::Instance().SetCommonSelectPopup(Text("txt_information"), Text("txt_fasionweweek_resetnotice_msg"),
                                                   [self] {
                                                       if (self) {
                                                           self->FashionWeekStyleChange();
                                                       }
                                                   });
        return;
    }
    const SeasonContentsStateData state = Data().GetFashionweekState();
    if (state.seasonState != eSeasonContentsState::Calculate) {
        if (Data().GetFashionWeekData().reward_yn == "Y") {
            ResultRewardNotice();
            return;
        }
        NetworkManager::Instance().RequestJoinFashionWeek([self](const ParameterArray& reply) {
            if (self) {
                self->RequestJoinFashionWeekCallBack(reply);
            }
        });
        return;
    }
    if (state.holdTimeSec < 1) {
        NetworkManager::Instance().RequestStyleChangeFashionWeek(true, [self](const ParameterArray& reply) {
            if (self) {
                self->RequestStyleChangeFashionWeekCallBack(reply);
            }
        });
        return;
    }
    UIManager::Instance().SetToastPopup(
        Utils::CreateStringBuilderStrFormat(Text("fashionweek_hold_time"), {std::to_string(state.holdTimeSec)}));
}

// Runs from the confirm of the reset notice. The season state is read afresh because it may have
// changed while the popup stood open. `preRegist` becomes true just for the Calculate state with
// no hold time left; in other states a waiting reward stops the change.
void UIDressRoom::FashionWeekStyleChange() {
    const SeasonContentsStateData state = Data().GetFashionweekState();
    bool preRegist = false;
    if (state.seasonState == eSeasonContentsState::Calculate) {
        if (state.holdTimeSec > 0) {
            UIManager::Instance().SetToastPopup(
                Utils::CreateStringBuilderStrFormat(Text("fashionweek_hold_time"), {std::to_string(state.holdTimeSec)}));
            return;
        }
        preRegist = true;
    } else if (Data().GetFashionWeekData().reward_yn == "Y") {
        ResultRewardNotice();
        return;
    }
    engine::Ref<UIDressRoom> self(this);
    NetworkManager::Instance().RequestStyleChangeFashionWeek(preRegist, [self](const ParameterArray& reply) {
        if (self) {
            self->RequestStyleChangeFashionWeekCallBack(reply);
        }
    });
}

void UIDressRoom::RequestJoinFashionWeekCallBack(const ParameterArray& reply) {
    AnalyticsTool::FashionWeekRegi();
    if (const auto* envelope = UIParam::Get<boost::json::value>(reply, 0)) {
        // The signal carries text, so the parsed envelope is serialized again before it is
        // emitted.
        NetworkManager::MissionAnswered().Emit(boost::json::serialize(*envelope));
    }
    FirebaseLogManager::Instance().OnFashionWeekRegister();
    Data().GetFashionWeekData().involved_yn = "Y";
    // The entered look becomes the default look here, on the reply and not on the click, so an
    // entry that gets no answer leaves the default untouched.
    Data().wearDefaultDic = Data().wearCurrentDic;
    OnClose();
}

// Serves both the confirmed restyle and the entry made during Calculate. Rank, percentile and
// votes belong to the replaced look, so the local copies start again from 0 without a new fetch.
void UIDressRoom::RequestStyleChangeFashionWeekCallBack(const ParameterArray& /*reply*/) {
    ServerFashionWeekData& week = Data().GetFashionWeekData();
    week.ranking = 0;
    week.percentile = 0;
    week.collected_vote = 0;
    week.involved_yn = "Y";
    week.res_involved_yn = "Y";
    Data().wearDefaultDic = Data().wearCurrentDic;
    OnClose();
}

// The academy, club and theatre share one popup and tell it their kind in the first parameter;
// what follows depends on that kind, so the parameter order must be kept. The theatre hint needs
// its chapter and opens nothing without one.
void UIDressRoom::OnClickHintBtn() {
    SoundManager::Instance().PlaySFX(eSoundID::sfx_button_touch_01);
    UIManager& ui = UIManager::Instance();
    switch (previewPage) {
        case eUIPage::UIFashionAcademyReady:
            ui.AddPopup(eUIPopup::UIPopupFashionAcademyHint, Utils::ToParameter(static_cast<int>(eHintPopupType::FashionAcademy)));
            return;
        case eUIPage::UIClubMain:
            ui.AddPopup(eUIPopup::UIPopupFashionAcademyHint,
                        Utils::ToParameter(static_cast<int>(eHintPopupType::Club), _stageId));
            return;
        case eUIPage::UIClubRaid:
            ui.AddPopup(eUIPopup::UIPopupClubRaidHint, {});
            return;
        case eUIPage::UICreationTheaterMessenger:
            if (_theatreChapter) {
                ui.AddPopup(eUIPopup::UIPopupFashionAcademyHint,
                            Utils::ToParameter(static_cast<int>(eHintPopupType::Theatre), _stageId, *_theatreChapter));
            }
            return;
        default:
            // The journey hint: the story tab first; kept in the page's history, so it comes back
            // when the page is rebuilt.
            ui.AddPopup(eUIPopup::UIPopupHint, Utils::ToParameter(0, 0, storyDataList, _stageId), true);
            SaveParam();
            return;
    }
}
