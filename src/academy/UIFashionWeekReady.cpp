/*
 * Fills the fashion-week page from the shared record and keeps its countdown running. SetData
 * takes the pointer to that record first, because SetPageData and the time text read through it.
 * OnStart then puts CheckPeriod on a tick that measures the time left, and leaves the page once
 * the season's end is reached. The vote and ranking buttons pass through CheckVoteOrRank before
 * they send a request, and open their page from the reply. Joining and restyling both lead to the
 * dress room, told apart by one flag.
 */
#include "academy/UIFashionWeekReady.h"

#include <string_view>

#include <boost/json.hpp>

#include "academy/eRankJoinType.h"
#include "core/SoundManager.h"
#include "core/TextFormat.h"
#include "core/TimeManager.h"
#include "core/UtilityFunc.h"
#include "core/Utils.h"
#include "core/WebAddress.h"
#include "engine/log.h"
#include "engine/platform/platform.h"
#include "net/NetworkManager.h"
#include "player/DataManager.h"
#include "tables/TableText.h"
#include "ui/ContestWidgets.h"
#include "ui/IContentsMove.h"
#include "ui/INewMarks.h"
#include "ui/ITopBar.h"
#include "ui/UIManager.h"
#include "ui/UIMultiRoleCharacter.h"
#include "ui/UIRefs.h"
#include "ui/eMoveContents.h"
#include "ui/eRewardListType.h"

using UIRefs::SetShown;
using UIRefs::SetText;

namespace {

constexpr const char* kTag = "UIFashionWeekReady";

void ButtonSound() { SoundManager::Instance().PlaySFX(eSoundID::sfx_button_touch_01); }
DataManager& Data() { return DataManager::Instance(); }

bool Calculating() {
    return Data().GetFashionweekState().seasonState == eSeasonContentsState::Calculate;
}
// Exactly "Y" counts as a waiting reward; an empty or different value does not block the buttons.
bool RewardPending() { return Data().ServerFashionWeekData_.reward_yn == "Y"; }

// A topic link opens in the browser only as a web address: anything else (a file, an app's own
// scheme) stays shut.
bool StartsWithWebScheme(std::string_view link) {
    return link.starts_with("https://") || link.starts_with("http://");
}

}  // namespace

// Empty text and "N" both mean no entry, and other text counts as one. With involved_yn "Y" and
// res_involved_yn "N", the player is entered while the season runs but not during calculation, so
// the join button comes back then.
bool UIFashionWeekReady::IsEntered(const ServerFashionWeekData& week, bool calculating) {
    const std::string& flag = calculating ? week.res_involved_yn : week.involved_yn;
    return !flag.empty() && flag != "N";
}

// Ranking 20 gives "20 Rank", while 21 falls through to the percentile. So does 0, which keeps a
// record without a ranking from reading "0 Rank".
std::string UIFashionWeekReady::RateText(const ServerFashionWeekData& week) {
    if (week.ranking >= 1 && week.ranking <= 20) {
        return std::to_string(week.ranking) + " Rank";
    }
    return Utils::CreateStringBuilderStrFormat(Text("common_ranking_2"), {std::to_string(week.percentile)});
}

void UIFashionWeekReady::ShowPendingReward() {
    UIManager::Instance().SetCommonNoticePopup(Text("common_noti"), Text("common_noti_result"),
                                               Text("common_confirm"), [] {
                                                   UIManager& ui = UIManager::Instance();
                                                   // The stack is cleared before the lobby is added;
                                                   // the other way round the new lobby entry would be
                                                   // cleared with the rest.
                                                   ui.ClearUIBaseInfo();
                                                   ui.AddUIBaseInfo(UIBaseInfo::Make(eUIPage::UIMainLobby), {});
                                               });
}

void UIFashionWeekReady::OnAwake() {
    if (ITopBar* hud = UIManager::Instance().TopBar()) {
        hud->SetHUDState(eHUDState::BACK_BUTTON_WITH_WEALTH);
    }
    SetText(lbTitle, Text("contentname_UIFashionWeekReady"));
    SetText(joinLbl, Text("fw_attend"));
    SetText(voteLbl, Text("fw_evaluation"));
    SetText(lbStyleChange, Text("fw_style_change"));
    // Score and rate start at zero as placeholders; SetPageData overwrites both from the record.
    SetText(lbPoint, Utils::CreateStringBuilderStrFormat(Text("common_score"), {"0"}));
    SetText(lbRate, Utils::CreateStringBuilderStrFormat(Text("common_percent"), {"0"}));
}

void UIFashionWeekReady::SetData(const ParameterArray& /*param*/) {
    // This points at DataManager's own record, so later changes to it are seen by CheckPeriod and
    // the buttons without another copy. It has to be set before SetPageData, which dereferences it
    // unchecked.
    fashionWeekData = &Data().ServerFashionWeekData_;
    SetPageData();
    if (UIMultiRoleCharacter* live = character.Get()) {
        live->Initialize(eCharacterDataType::WearDefaultDic);
    }
    // This first value runs from the record's join_time to the end date. CheckPeriod replaces it
    // with the time left from the present server time.
    fFashionWeekPeriodTime =
        static_cast<float>(fashionWeekData->end_date.SecondsSince(fashionWeekData->join_time));
    ShowPeriod();
    SetShown(objVoteNewMark, INewMarks::Get().CheckVoteRewardNewMark());
}

void UIFashionWeekReady::SetPageData() {
    if (UICurtainBackground* curtain = curtainBackground.Get()) {
        curtain->SetCurtainBackground(eUIPage::UIFashionWeekReady);
        curtain->ActiveSpotLight(true);
    }
    const ServerFashionWeekData& week = *fashionWeekData;
    // One of the two buttons is shown at a time: join without an entry, style change with one.
    // Since the flag read depends on the season state, the choice can change when calculation
    // begins.
    const bool entered = IsEntered(week, Calculating());
    SetShown(objJoin, !entered);
    SetShown(objStyleChange, entered);
    SetText(lbPoint, Utils::CreateStringBuilderStrFormat(Text("common_score"),
                                                         {TextFormat::ToString(week.collected_vote, "N0")}));
    SetText(lbRate, RateText(week));
    SetText(themeText, Text("fw_topic_" + std::to_string(week.season)));
    // The key is looked up with its "{0}" as written, and the season number goes into the text
    // that was found. The topic above works the other way: its key is built with the number, such
    // as "fw_topic_7" for season 7.
    linkUrl = Utils::CreateStringBuilderStrFormat(Text("fw_topic_link_{0}"), {std::to_string(week.season)});
    // A link text of "0" stands for no link, just as an empty one does, and hides the link object.
    SetShown(objLink, !linkUrl.empty() && linkUrl != "0");
}

void UIFashionWeekReady::OnStart() {
    CheckPeriod();
    // The tick captures a Ref and tests it before each call, so a tick that finds it empty does
    // nothing.
    engine::Ref<UIFashionWeekReady> self(this);
    TimeManager::Instance().AddTickEvent(kTick, [self] {
        if (self) {
            self->CheckPeriod();
        }
    });
}

// Runs at start and on each tick. The null test covers a call that comes before SetData has set
// the record. The end itself counts as over: with an end at 10:00:00, the page stays at 09:59:59
// with one second left and closes at 10:00:00.
void UIFashionWeekReady::CheckPeriod() {
    if (fashionWeekData == nullptr) {
        return;
    }
    const DateTime now = TimeManager::Instance().presentServerTime();
    fFashionWeekPeriodTime = static_cast<float>(fashionWeekData->end_date.SecondsSince(now));
    ShowPeriod();
    if (fashionWeekData->end_date > now) {
        return;
    }
    // The tick goes first, so that the following ticks don't leave the page and raise the notice
    // again. The notice comes after OnMoveUp and so is requested once this page has been left.
    TimeManager::Instance().RemoveTickEvent(kTick);
    OnMoveUp();
    UIManager::Instance().SetCommonNoticePopup(Text("txt_information"), Text("server_error_15002"),
                                               Text("common_confirm"), {});
}

// The text is made again only when what it says changes (its unit or count), not every tick.
void UIFashionWeekReady::ShowPeriod() {
    const std::int64_t step = UtilityFunc::ConvertToTimeDDHHMMSSStep(fFashionWeekPeriodTime);
    if (step == shownPeriodStep_) {
        return;
    }
    shownPeriodStep_ = step;
    SetText(themeDate, UtilityFunc::ConvertToTimeDDHHMMSS(fFashionWeekPeriodTime));
}

// Uses the same key as OnStart. When CheckPeriod has already ended the countdown, this is a second
// removal under that key.
void UIFashionWeekReady::OnDestroying() { TimeManager::Instance().RemoveTickEvent(kTick); }

void UIFashionWeekReady::OnClickJoinBtn() {
    ButtonSound();
    // A waiting reward holds up joining except during calculation, when the entry concerns the
    // next season and the dress room opens regardless.
    if (!Calculating() && RewardPending()) {
        ShowPendingReward();
        return;
    }
    UIManager::Instance().AddUIBaseInfo(UIBaseInfo::Make(eUIPage::UIDressRoom),
                                        Utils::ToParameter(eUIPage::UIFashionWeekReady, false));
}

void UIFashionWeekReady::OnClickStyleChangeBtn() {
    ButtonSound();
    UIManager::Instance().AddUIBaseInfo(UIBaseInfo::Make(eUIPage::UIDressRoom),
                                        Utils::ToParameter(eUIPage::UIFashionWeekReady, true));
}

// The season state is tested first, so outside Process the player gets the toast even if a reward
// is waiting. Calculation is refused here too, unlike in OnClickJoinBtn.
bool UIFashionWeekReady::CheckVoteOrRank() {
    if (Data().GetFashionweekState().seasonState != eSeasonContentsState::Process) {
        UIManager::Instance().SetToastPopup(Text("txt_season_finished"));
        return false;
    }
    if (RewardPending()) {
        ShowPendingReward();
        return false;
    }
    return true;
}

void UIFashionWeekReady::OnClickVoteBtn() {
    ButtonSound();
    if (!CheckVoteOrRank()) {
        return;
    }
    // The vote page opens only from the reply, which is passed on whole as its parameters.
    NetworkManager::Instance().RequestFashionWeekMark([](const ParameterArray& reply) {
        UIManager::Instance().AddUIBaseInfo(UIBaseInfo::Make(eUIPage::UIFashionWeekVote), reply);
    });
}

void UIFashionWeekReady::OnClickRankBtn() {
    ButtonSound();
    if (!CheckVoteOrRank()) {
        return;
    }
    NetworkManager::Instance().RequestFashionWeekTopRanking([](const ParameterArray& reply) {
        const std::string text = UIParam::Text(reply, 0);
        boost::system::error_code error;
        // Parsing with an error code reports bad JSON without throwing. msg stays null if the text
        // is malformed, is not an object, or has no object under "msg".
        const boost::json::value answer = boost::json::parse(text, error);
        const boost::json::object* msg = nullptr;
        if (!error && answer.is_object()) {
            if (const boost::json::value* found = answer.as_object().if_contains("msg")) {
                msg = found->if_object();
            }
        }
        // A null msg, a missing key, a value that is no array and an array without rows all count
        // as empty.
        const auto empty = [msg](const char* key) {
            const boost::json::value* rows = msg != nullptr ? msg->if_contains(key) : nullptr;
            return rows == nullptr || !rows->is_array() || rows->as_array().empty();
        };
        // One filled list is enough: no top rows but five bot rows still opens the ranking, and
        // the toast needs both to be empty.
        if (empty("top_ranking_data") && empty("bot_ranking_data")) {
            UIManager::Instance().SetToastPopup(Text("txt_rank_error"));
            return;
        }
        // The parsed value served only for the check; the ranking page receives the reply text
        // unchanged.
        UIManager::Instance().AddUIBaseInfo(UIBaseInfo::Make(eUIPage::UIRank),
                                            Utils::ToParameter(eRankJoinType::FashionWeek, text));
    });
}

void UIFashionWeekReady::OnClickRewardList() {
    ButtonSound();
    UIManager::Instance().AddPopup(eUIPopup::UIPopupCommonRewardList,
                                   Utils::ToParameter(eRewardListType::FashionWeek));
}

void UIFashionWeekReady::OnClickedShop() {
    ButtonSound();
    IContentsMove::Get().MoveContents(eMoveContents::PrincessCoinShop);
}

void UIFashionWeekReady::OnClickFashionweekIcon() {
    ButtonSound();
    if (linkUrl.empty()) {
        return;
    }
    // The "0" that hides the link object is not empty, so a click with it gets this far and is
    // stopped here with a warning.
    if (!StartsWithWebScheme(linkUrl)) {
        engine::Log::Warning(kTag, "topic link is no web address; ignored");
        return;
    }
    WebAddress::OpenInBrowser(linkUrl);
}
