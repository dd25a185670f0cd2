/*
 * Runs the page from which a player enters a fashion academy battle, choosing an opponent and then
 * going to the dress room or letting auto play fight with the best look. Play counts, crowns, the
 * chosen opponent and the best looks live in the shared ServerAcademyData record; the methods
 * change it there and then call the matching refresh method to redraw. Auto play chains two
 * requests, start and result, and redraws the page after the second. Callbacks reach the page
 * through an engine::Ref or a fresh lookup, so a reply may arrive after it has closed.
 */
#include "academy/UIFashionAcademyReady.h"

#include <charconv>
#include <cmath>
#include <string>

#include <boost/json.hpp>

#include "academy/AcademyRules.h"
#include "academy/UIPopupFashionAcademy.h"
#include "academy/eRankJoinType.h"
#include "core/ResourceManager.h"
#include "core/SoundManager.h"
#include "core/TextFormat.h"
#include "core/TimeManager.h"
#include "core/UtilityFunc.h"
#include "core/Utils.h"
#include "engine/log.h"
#include "net/NetworkManager.h"
#include "player/DataManager.h"
#include "player/PlayerData.h"
#include "tables/TableManager.h"
#include "tables/TableText.h"
#include "ui/AppellactionSlotCmp.h"
#include "ui/ContestWidgets.h"
#include "ui/IContentsMove.h"
#include "ui/INewMarks.h"
#include "ui/ITopBar.h"
#include "ui/NationalFlagTexture.h"
#include "ui/UIManager.h"
#include "ui/UIMultiRoleCharacter.h"
#include "ui/UIRefs.h"
#include "ui/UserProfileCmp.h"
#include "ui/eMoveContents.h"
#include "ui/eRewardListType.h"

using UIRefs::SetShown;
using UIRefs::SetText;

namespace {

constexpr const char* kTag = "UIFashionAcademyReady";
// A real player's id has exactly this many characters; a computer opponent's any other.
constexpr size_t kPlayerIdLength = 13;

std::string Count(int value) { return TextFormat::ToString(value, "N0"); }
ServerAcademyData& Academy() { return DataManager::Instance().serverAcademyData; }
void ButtonSound() { SoundManager::Instance().PlaySFX(eSoundID::sfx_button_touch_01); }

// Accepts a text only if all of it is one number that fits an int. "204" gives 204; "204a" stops
// early at the letter and gives no value, as do an empty text and a number too large. Nothing is
// thrown, which matters because the text comes from server data.
std::optional<int> ParseInt(const std::string& text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

// Finds the page that is open at the time of the call, which need not be the one that sent the
// request.
UIFashionAcademyReady* LivePage() {
    return UIManager::Instance().GetCurrentPageInstance<UIFashionAcademyReady>();
}

}  // namespace

// ---- the opponent cell ----

void OpponentSelectSlot::Init(UIFashionAcademyReady* page) {
    // Kept as a Ref, which OnClickedSlot tests before it passes a click on.
    page_ = engine::Ref<UIFashionAcademyReady>(page);
    EnableSelectedObj(false);
}

void OpponentSelectSlot::EnableSelectedObj(bool selected) {
    SetShown(objSelected, selected);
    SetShown(objNotSelected, !selected);
}

// For a computer opponent the nickname field holds a number, not a name: "204" is looked up as row
// 204 of the bot table, and that row's language id gives the text to show. A nickname that is no
// number and a number without a row are each logged.
std::string OpponentSelectSlot::DisplayName(const ServerOpponentData& opponent) {
    if (opponent.opp_user_id.size() == kPlayerIdLength) {
        return opponent.opponent_nickname;
    }
    const std::optional<int> id = ParseInt(opponent.opponent_nickname);
    if (!id) {
        engine::Log::Error(kTag, "failed to parse int : " + opponent.opponent_nickname);
        return Text("");
    }
    const auto& bots = TableManager::Instance().fashionAcademyBotNicknameDataDic;
    const auto row = bots.find(*id);
    if (row == bots.end()) {
        engine::Log::Error(kTag, "can not found bot data : " + std::to_string(*id));
        return Text("");
    }
    return Text(row->second.botname_language_id);
}

void OpponentSelectSlot::Set(const ServerOpponentData& opponent, int index) {
    // Stored before the test for an empty offer, so that OnClickedSlot can recognise the "0" later
    // and ignore the click.
    data_ = opponent;
    index_ = index;
    hasData_ = true;
    // A nickname of "0" marks an offer with no opponent. Only the inactive object is switched on
    // then; the name, points and model keep whatever they showed before.
    const bool empty = opponent.opponent_nickname == "0";
    SetShown(objInactive, empty);
    if (empty) {
        return;
    }
    if (UserProfileCmp* live = profile.Get()) {
        live->SetNationalFlag(opponent.profile_country_code);
        live->SetModel(&opponent.opponentWearDic);
    }
    Utils::SetNicknameLabel(lbName.Get(), DisplayName(opponent));
    SetText(lbPoint, Count(opponent.opponent_point));
    SetText(lbCollection, Utils::CreateStringBuilderStrFormat(
                              "{0}%", {std::to_string(opponent.opponent_collect_percent)}));
}

void OpponentSelectSlot::OnClickedSlot() {
    UIFashionAcademyReady* page = page_.Get();
    // hasData_ alone is not enough here, because Set turns it on for an empty offer too.
    if (!hasData_ || page == nullptr || data_.opponent_nickname == "0") {
        return;
    }
    page->OnClickedOpponentSlot(index_);
}

void WinCountSlot::Set(eState state) {
    SetShown(objNone, state == eState::none);
    SetShown(objWin, state == eState::win);
    SetShown(objLose, state == eState::lose);
}

// ---- the page ----

int UIFashionAcademyReady::GetRecharageCost(int count) { return AcademyRules::RechargeCost(count); }
int UIFashionAcademyReady::GetResearchCost(int count) { return AcademyRules::ResearchCost(count); }

// Sets up what does not depend on the player's data. The opponent slots get their link to the page
// here and start unselected; SetData highlights the chosen one later.
void UIFashionAcademyReady::OnAwake() {
    if (ITopBar* hud = UIManager::Instance().TopBar()) {
        hud->SetHUDState(eHUDState::BACK_BUTTON_WITH_WEALTH);
    }
    if (UICurtainBackground* curtain = curtainBackground.Get()) {
        curtain->SetSpotLightAnimation(UICurtainBackground::eSpotLightState::open);
    }
    SetText(lbTitle, Text("content_name_fashion_academy"));
    SetText(lbReward, Text("common_reward"));
    SetText(lbCountReward, Text("fasionacademy_count_reward"));
    SetText(lbTopPoint, Text("style_arena_top_point"));
    for (const auto& label : lbAutoPlay) {
        SetText(label, Text("fa_complete"));
    }
    SetText(lbSelectOpponent, Text("style_arena_select_opponent"));
    SetText(lbWinCount, Text("style_arena_win_count"));
    for (const auto& slot : opponentSlots) {
        if (OpponentSelectSlot* live = slot.Get()) {
            live->Init(this);
        }
    }
}

void UIFashionAcademyReady::SetData(const ParameterArray& /*param*/) {
    engine::Ref<UIFashionAcademyReady> self(this);
    // Registered before CheckSeasonTime is called below, because that call removes the tick if the
    // season is already over. In the reverse order the tick would stay on and raise the season-end
    // notice again and again.
    TimeManager::Instance().AddTickEvent(kTick, [self] {
        if (self) {
            self->CheckSeasonTime();
        }
    });
    INewMarks::Get().ReleaseFashionAcademySeasonNewMark();
    SetInitUI();
    SetInitCharacter();
    // Called directly as well, so the remaining time is shown at once and not only from the first
    // tick.
    CheckSeasonTime();
    SetPointRewardInfo();
    // Has to follow SetInitCharacter, which resets the chosen opponent by way of
    // SetOpponentUIData; run earlier, it would highlight the old choice.
    RefreshSelectedOpponentSlot();
    RefreshWinCountSlot();
}

// CheckSeasonTime may have removed the same key already when the season ended, so this can be a
// second removal.
void UIFashionAcademyReady::OnDestroying() { TimeManager::Instance().RemoveTickEvent(kTick); }

// Reads the theme back from the label, so it is only right once SetInitUI has filled that label.
// Without a label it gives an empty text.
std::string UIFashionAcademyReady::ThemeText() const {
    return themeTitleLabel ? themeTitleLabel->Text() : std::string();
}

void UIFashionAcademyReady::SetInitUI() {
    if (UICurtainBackground* curtain = curtainBackground.Get()) {
        curtain->SetCurtainBackground(eUIPage::UIFashionAcademyReady);
        curtain->ActiveSpotLight(true);
    }
    const auto& subjects = TableManager::Instance().fashionAcademySubjectDataDic;
    const auto row = subjects.find(Academy().tag_set_id);
    // An unknown theme is logged and the title keeps its former text; the play count below is
    // still brought up to date.
    if (row == subjects.end()) {
        engine::Log::Error(kTag, "can not found tag set id : " + std::to_string(Academy().tag_set_id));
    } else {
        SetText(themeTitleLabel, Text(row->second.subject_language_id));
    }
    SetJoinCount();
}

void UIFashionAcademyReady::SetJoinCount() {
    // Shows the plays left, not the plays used: 2 played out of 5 reads "3/5".
    const ServerAcademyData& academy = Academy();
    SetText(lbJoinCount, Utils::CreateStringBuilderStrFormat(
                             "{0}/{1}", {std::to_string(academy.max_play_cnt - academy.daily_play_cnt),
                                         std::to_string(academy.max_play_cnt)}));
}

void UIFashionAcademyReady::SetInitCharacter() {
    DataManager& data = DataManager::Instance();
    ServerAcademyData& academy = Academy();
    const auto best = academy.playTagSetHighScoreWearDataDic.find(academy.tag_set_id);
    const bool hasBest = best != academy.playTagSetHighScoreWearDataDic.end();
    if (hasBest) {
        // The look is put into wearDefaultDic before the character is initialised further down,
        // since Initialize is told to take its wears from there. A theme not yet played clears it,
        // so the look of another theme does not linger.
        data.wearDefaultDic = best->second;
        SetText(lbBestScore, Count(academy.playTagSetHighScoreDic[academy.tag_set_id]));
    } else {
        data.WearDefaultDicClear();
        SetText(lbBestScore, "0");
    }
    // Follows the same condition that OnClickAutoPlay checks: auto play needs a best look for the
    // current theme.
    SetShown(autoPlayBtnActiveObj, hasBest);
    SetShown(autoPlayBtnInactiveObj, !hasBest);
    if (UIMultiRoleCharacter* live = myCharacter.Get()) {
        live->Initialize(eCharacterDataType::WearDefaultDic);
    }
    // This also moves the choice back to the second offer, so whoever calls SetInitCharacter must
    // run RefreshSelectedOpponentSlot afterwards.
    SetOpponentUIData();
    const size_t wears = TableManager::Instance().wearDataDic.size();
    // The share of all wears that the player owns, with an empty table giving 0 instead of a
    // division by zero. 250 of 1200 is 20.83 and shows as 21%. Under the default rounding mode
    // nearbyint takes exact halves to the even number, so 1 of 8, or 12.5, shows as 12%.
    const float share = wears > 0 ? static_cast<float>(data.ServerWearDataDict.size()) /
                                        static_cast<float>(wears) * 100.0f
                                  : 0.0f;
    SetText(lbCollection, Utils::CreateStringBuilderStrFormat(
                              "{0}%", {std::to_string(static_cast<int>(std::nearbyint(share)))}));
    SetText(lbPoint, Count(academy.my_point));
    if (NationalFlagTexture* live = myNationalFlag.Get()) {
        live->Set(data.m_cMyInfo->profile_country_code);
    }
    if (AppellactionSlotCmp* live = myAppellaction.Get()) {
        live->Set(data.m_cMyInfo->using_entitle_id);
    }
    SetTierData();
}

void UIFashionAcademyReady::SetOpponentUIData() {
    ServerAcademyData& academy = Academy();
    // The second offer is the one a player meets first.
    academy.SetOpponentTargetIdx(1);
    // The loop below uses one index for both lists, so they must be equally long; otherwise no
    // slot is filled. The chosen index has been reset by then in either case.
    if (academy.opponents.size() != opponentSlots.size()) {
        engine::Log::Error(kTag, "not matched count");
        return;
    }
    for (size_t i = 0; i < opponentSlots.size(); ++i) {
        if (OpponentSelectSlot* live = opponentSlots[i].Get()) {
            live->Set(academy.opponents[i], static_cast<int>(i));
        }
    }
}

void UIFashionAcademyReady::SetTierData() {
    // Goes in two steps, from points to a row and from the row to an icon, and the second may come
    // back empty.
    const int row = AcademyRules::TierRowOf(Academy().my_point);
    const std::optional<int> icon = AcademyRules::TierIconIndex(row);
    if (engine::Texture* live = myTierTexture.Get()) {
        // Points the map does not cover have no tier: no icon rather than a wrong one.
        live->Owner()->SetActive(icon.has_value());
        if (icon) {
            live->SetImage(ResourceManager::Instance().GetTierTexture(*icon, eIconSize::icon));
        }
    }
}

// Runs on every tick and once from SetData. It refreshes the remaining time first and then checks
// for the end, so the label is up to date even on the call that closes the season.
void UIFashionAcademyReady::CheckSeasonTime() {
    const DateTime now = TimeManager::Instance().presentServerTime();
    const DateTime end = Academy().end_date;
    // The text is made again only when what it says changes (its unit or count), not every tick.
    const double left = end.SecondsSince(now);
    if (const std::int64_t step = UtilityFunc::ConvertToTimeDDHHMMSSStep(left);
        step != shownSeasonStep_) {
        shownSeasonStep_ = step;
        SetText(themeDateLabel, UtilityFunc::ConvertToTimeDDHHMMSS(left));
    }
    // The end moment itself counts as over: with end equal to now the check falls through to the
    // notice.
    if (end > now) {
        return;
    }
    // Taken off before the popup opens, so that the notice comes up once and not again on each
    // following tick. The page closes only when the player confirms.
    TimeManager::Instance().RemoveTickEvent(kTick);
    engine::Ref<UIFashionAcademyReady> self(this);
    UIManager::Instance().SetCommonNoticePopup(Text("txt_information"), Text("fw_season_end_des"),
                                               Text("common_confirm"), [self] {
                                                   if (self) {
                                                       self->OnClose();
                                                   }
                                               });
}

void UIFashionAcademyReady::SetPointRewardInfo() {
    const int crowns = Academy().winning_crown;
    SetText(lbCrown, Utils::CreateStringBuilderStrFormat(
                         "({0}/{1})", {std::to_string(crowns), std::to_string(ServerAcademyData::kMaxCrown)}));
    if (engine::Slider* live = rankPointSlider.Get()) {
        // Both values are cast first, since a division of whole numbers would leave the slider at
        // 0 until the maximum is reached.
        live->SetValue(static_cast<float>(crowns) / static_cast<float>(ServerAcademyData::kMaxCrown));
    }
    // The two objects are opposites that switch at 5 crowns, the same limit at which WarnCrownThen
    // starts to warn.
    SetShown(rewardActiveObj, crowns > 4);
    SetShown(rewardInactiveObj, crowns <= 4);
}

// Takes the choice from the shared record and not from the slots, so it must be called after every
// change of opponentTargetIdx. Going through all slots also clears the former highlight.
void UIFashionAcademyReady::RefreshSelectedOpponentSlot() {
    const int chosen = Academy().opponentTargetIdx;
    for (size_t i = 0; i < opponentSlots.size(); ++i) {
        if (OpponentSelectSlot* live = opponentSlots[i].Get()) {
            live->EnableSelectedObj(static_cast<int>(i) == chosen);
        }
    }
}

void UIFashionAcademyReady::RefreshWinCountSlot() {
    const ServerAcademyData& academy = Academy();
    // A finished exam hides the whole row, and its slots are not updated.
    const bool finished = Utils::ConvertYN(academy.exam_fin_yn);
    SetShown(objWinCount, !finished);
    if (finished) {
        return;
    }
    for (size_t i = 0; i < winCountSlots.size(); ++i) {
        WinCountSlot* live = winCountSlots[i].Get();
        if (live == nullptr) {
            continue;
        }
        // Results fill the slots in order and the slots after the last result show none. With
        // values 1, 0 and 1 the first three read win, lose, win.
        if (i >= academy.exam_result.size()) {
            live->Set(WinCountSlot::eState::none);
        } else {
            live->Set(academy.exam_result[i].r_value != 0 ? WinCountSlot::eState::win
                                                          : WinCountSlot::eState::lose);
        }
    }
}

// ---- the buttons ----

bool UIFashionAcademyReady::CheckPlayable() {
    // The shared gate for starting a battle, auto play and the ranking. Each refusal shows its own
    // message, so callers simply return on false. The season is tested first, so once it is no
    // longer running the player gets that message even with a reward waiting.
    if (DataManager::Instance().GetFashionAcademyState().seasonState != eSeasonContentsState::Process) {
        UIManager::Instance().SetToastPopup(Text("txt_season_finished"));
        return false;
    }
    if (Academy().can_reward) {
        NeedToGetReward();
        return false;
    }
    return true;
}

void UIFashionAcademyReady::NeedToGetReward() {
    UIManager::Instance().SetCommonNoticePopup(Text("common_noti"), Text("common_noti_result"),
                                               Text("common_confirm"), [] {
                                                   UIManager& ui = UIManager::Instance();
                                                   // The page stack is emptied before the lobby is
                                                   // added; the other way round, the lobby would be
                                                   // cleared with the rest. The callback captures
                                                   // nothing, as it does not need this page.
                                                   ui.ClearUIBaseInfo();
                                                   ui.AddUIBaseInfo(UIBaseInfo::Make(eUIPage::UIMainLobby), {});
                                               });
}

// Only opens the popup. The request is sent by SendAddBattleKey, which the popup's confirm action
// calls if the page still exists.
void UIFashionAcademyReady::OpenCharge() {
    engine::Ref<UIFashionAcademyReady> self(this);
    UIPopupFashionAcademyCharge::PopupData data;
    data.popupState = UIPopupFashionAcademyCharge::PopupData::ePopupState::fashionAcadmeyRecharge;
    data.confrimAction = [self] {
        if (self) {
            self->SendAddBattleKey();
        }
    };
    UIManager::Instance().AddPopup(eUIPopup::UIPopupFashionAcademyCharge, Utils::ToParameter(data));
}

// Runs the next step at once below 5 crowns, and from 5 on hands it to a popup for the player to
// decide. The step may therefore run much later or not at all, so callers make this their last
// call and capture a Ref. The return matters too: after the move, next must not be called here.
void UIFashionAcademyReady::WarnCrownThen(UIAction next) {
    if (Academy().winning_crown > 4) {
        UIManager::Instance().SetCommonSelectPopup(Text("txt_information"),
                                                   Text("fashion_academy_crown_reward_warning"),
                                                   std::move(next));
        return;
    }
    next();
}

void UIFashionAcademyReady::ClickBattleStart() {
    if (!CheckPlayable()) {
        return;
    }
    ServerAcademyData& academy = Academy();
    // With no plays left, say 5 used of 5, the click offers a recharge instead of a battle, before
    // the opponent is even looked at.
    if (academy.daily_play_cnt >= academy.max_play_cnt) {
        ButtonSound();
        OpenCharge();
        return;
    }
    if (!academy.HasValidOpponent()) {
        return;
    }
    ButtonSound();
    DataManager& data = DataManager::Instance();
    // Readies the working look for the dress room: the best one for this theme, or none if it has
    // not been played. It is set before the crown warning, so it is in place whichever way
    // WarnCrownThen continues.
    const auto best = academy.playTagSetHighScoreWearDataDic.find(academy.tag_set_id);
    if (best != academy.playTagSetHighScoreWearDataDic.end()) {
        data.wearCurrentDic = best->second;
    } else {
        data.WearCurrentDicClear();
    }
    engine::Ref<UIFashionAcademyReady> self(this);
    WarnCrownThen([self] {
        if (self) {
            self->OpenDressRoom();
        }
    });
}

void UIFashionAcademyReady::OpenDressRoom() {
    UIManager::Instance().AddUIBaseInfo(UIBaseInfo::Make(eUIPage::UIDressRoom),
                                        Utils::ToParameter(eUIPage::UIFashionAcademyReady, ThemeText()));
}

void UIFashionAcademyReady::OnClickAutoPlay() {
    // Unlike ClickBattleStart, this asks for a valid opponent before it looks at the plays left,
    // so the recharge popup is not offered without one.
    if (!CheckPlayable() || !Academy().HasValidOpponent()) {
        return;
    }
    ServerAcademyData& academy = Academy();
    // Offered only with a best look for the theme: it is the look the auto play sends.
    if (!academy.playTagSetHighScoreWearDataDic.contains(academy.tag_set_id)) {
        return;
    }
    ButtonSound();
    if (academy.daily_play_cnt >= academy.max_play_cnt) {
        OpenCharge();
        return;
    }
    engine::Ref<UIFashionAcademyReady> self(this);
    // Up to two questions come before anything is sent: the crown warning, if it applies, and then
    // the confirm popup. Only ConfirmAutoPlay sends the request.
    WarnCrownThen([self] {
        UIAction confirm = [self] {
            if (self) {
                self->ConfirmAutoPlay();
            }
        };
        UIManager::Instance().AddPopup(eUIPopup::UIPopupFashionAcademyConfirm, Utils::ToParameter(confirm));
    });
}

void UIFashionAcademyReady::ConfirmAutoPlay() {
    ButtonSound();
    ServerAcademyData& academy = Academy();
    // Looked up again, since popups have been open after the click that first checked it. If it is
    // missing now, the working look stays as it is.
    const auto best = academy.playTagSetHighScoreWearDataDic.find(academy.tag_set_id);
    if (best != academy.playTagSetHighScoreWearDataDic.end()) {
        DataManager::Instance().wearCurrentDic = best->second;
    }
    engine::Ref<UIFashionAcademyReady> self(this);
    NetworkManager::Instance().RequestFashionAcademyBattleStart(
        academy.GetOpponent().diff, [self](const ParameterArray& reply) {
            if (self) {
                self->RequestFashionAcademyBattleStartCallBack(reply);
            }
        });
}

void UIFashionAcademyReady::RequestFashionAcademyBattleStartCallBack(const ParameterArray& /*reply*/) {
    DataManager& data = DataManager::Instance();
    ServerAcademyData& academy = Academy();
    // The play is counted when the start is answered, not when the button is pressed. With 5
    // allowed and 2 used, the label goes from "3/5" to "2/5".
    academy.daily_play_cnt += 1;
    academy.last_play_tag_set = academy.tag_set_id;
    // Records the look used for this battle while wearCurrentDic still holds what ConfirmAutoPlay
    // put there.
    academy.myWearDic = data.wearCurrentDic;
    SetJoinCount();
    // The crown waits for the end's answer: a refused end leaves the crowns as they were.
    const int outcome = data.serverAcademyContestData.Outcome();
    engine::Ref<UIFashionAcademyReady> self(this);
    NetworkManager::Instance().RequestFashionAcademyResult(
        academy.GetOpponent().diff, outcome, [self, outcome](const ParameterArray& reply) {
            // Stands before the test of self because the crown belongs to the shared record and
            // must be added even when the page has closed in the meantime.
            Academy().AddWinningCrown(outcome);
            if (self) {
                self->RequestFashionAcademyResultCallBack(reply);
            }
        });
}

void UIFashionAcademyReady::RequestFashionAcademyResultCallBack(const ParameterArray& /*reply*/) {
    UIManager::Instance().AddPopup(eUIPopup::UIPopupFashionAcademyResult, {});
    // The crown has been added by now, so the slider shows the new count. SetInitCharacter then
    // picks up the current best look and resets the opponent choice, which is why the highlight is
    // redrawn after it. SetInitUI comes last and updates the theme and the plays left.
    SetPointRewardInfo();
    SetInitCharacter();
    RefreshSelectedOpponentSlot();
    RefreshWinCountSlot();
    SetInitUI();
}

// Opens the recharge popup whatever number of plays is left, while the start buttons do so only
// when none remain.
void UIFashionAcademyReady::OnClickRecharge() {
    ButtonSound();
    OpenCharge();
}

void UIFashionAcademyReady::SendAddBattleKey() {
    ButtonSound();
    NetworkManager::Instance().RequestFashionAcademyRechargeBattleKey([] {
        // The recharge is applied exactly once on either path. If a page is open, its callback
        // does so and redraws the count; if not, the record is still updated, so the recharge is
        // not lost with the page.
        if (UIFashionAcademyReady* page = LivePage()) {
            page->RequestFashionAcademyRechargeBattleKeyCallBack();
        } else {
            UIPopupFashionAcademyCharge::ApplyRecharge();
        }
    });
}

void UIFashionAcademyReady::RequestFashionAcademyRechargeBattleKeyCallBack() {
    // Applied first, because SetJoinCount prints the counts straight from the shared record.
    UIPopupFashionAcademyCharge::ApplyRecharge();
    SetJoinCount();
}

void UIFashionAcademyReady::OnClickPointReward() {
    ButtonSound();
    // Anything short of the maximum gets a toast and no request is sent.
    if (Academy().winning_crown < ServerAcademyData::kMaxCrown) {
        UIManager::Instance().SetToastPopup(Text("fasionacademy_win_reward_msg"));
        return;
    }
    engine::Ref<UIFashionAcademyReady> self(this);
    NetworkManager::Instance().RequestFashionAcademyPointReward([self](const ParameterArray& reply) {
        UIFashionAcademyReady* page = self.Get();
        if (page == nullptr) {
            return;
        }
        // Here the first reply item is an already parsed JSON value. Each level is tested before
        // it is entered, since as_object and as_int64 may only be used on the matching kind:
        // {"msg":{"reward_id":42}} gives 42, while a missing field or a quoted "42" gives 0. The
        // popup is opened with the 0 as well.
        const boost::json::value* answer = UIParam::Get<boost::json::value>(reply, 0);
        const boost::json::value* msg = answer != nullptr && answer->is_object()
                                            ? answer->as_object().if_contains("msg")
                                            : nullptr;
        const boost::json::value* id =
            msg != nullptr && msg->is_object() ? msg->as_object().if_contains("reward_id") : nullptr;
        page->pointRewardId = id != nullptr && id->is_int64() ? static_cast<int>(id->as_int64()) : 0;
        page->OpenRewardPopup();
    });
}

void UIFashionAcademyReady::OpenRewardPopup() {
    // The crowns are spent before the redraw, so the slider and the reward button fall back to
    // their starting state. pointRewardId must have been set by the reply handler first.
    Academy().winning_crown = 0;
    SetPointRewardInfo();
    UIManager::Instance().AddPopup(eUIPopup::UIPopupFashionAcademyWinpointReward,
                                   Utils::ToParameter(pointRewardId));
}

void UIFashionAcademyReady::OnClickRank() {
    // The ranking passes the same gate as a battle, so it is closed too while the season is not
    // running or a reward is waiting.
    if (!CheckPlayable()) {
        return;
    }
    ButtonSound();
    engine::Ref<UIFashionAcademyReady> self(this);
    NetworkManager::Instance().RequestFashionAcademyRank([self](const ParameterArray& reply) {
        if (self) {
            self->FashionAcademyRankCallBack(reply);
        }
    });
}

void UIFashionAcademyReady::FashionAcademyRankCallBack(const ParameterArray& reply) {
    // In contrast to the point reward, this reply is read as text. Parsing with an error code does
    // not throw on malformed JSON, so such a reply ends at the same toast as one without rows.
    const std::string text = UIParam::Text(reply, 0);
    boost::system::error_code error;
    const boost::json::value answer = boost::json::parse(text, error);
    const boost::json::value* msg =
        !error && answer.is_object() ? answer.as_object().if_contains("msg") : nullptr;
    const boost::json::value* rows =
        msg != nullptr && msg->is_object() ? msg->as_object().if_contains("top_ranking_data") : nullptr;
    // An empty ranking, as in {"msg":{"top_ranking_data":[]}}, is handled as an error, so the rank
    // page is not opened with nothing to list.
    if (rows == nullptr || !rows->is_array() || rows->as_array().empty()) {
        UIManager::Instance().SetToastPopup(Text("txt_rank_error"));
        return;
    }
    // The parsed value served only for the check; the rank page gets the unparsed text along with
    // the theme title.
    UIManager::Instance().AddUIBaseInfo(UIBaseInfo::Make(eUIPage::UIRank),
                                        Utils::ToParameter(eRankJoinType::FashionAcademy, text, ThemeText()));
}

void UIFashionAcademyReady::OnClickSeasonInfo() {
    UIManager::Instance().AddPopup(eUIPopup::UIPopupFashionAcademySeasonInfo, Utils::ToParameter(false));
}

void UIFashionAcademyReady::OnClickRewardInfo() {
    ButtonSound();
    UIManager::Instance().AddPopup(eUIPopup::UIPopupCommonRewardList,
                                   Utils::ToParameter(eRewardListType::FashionAcademy));
}

void UIFashionAcademyReady::OnClickedShop() {
    IContentsMove::Get().MoveContents(eMoveContents::HonorCoinShop);
}

void UIFashionAcademyReady::OnClickedOpponentSlot(int index) {
    // Choosing the same opponent again changes nothing. A new choice is written to the shared
    // record and then highlighted; nothing is sent to the server at this point.
    if (index == Academy().opponentTargetIdx) {
        return;
    }
    Academy().SetOpponentTargetIdx(index);
    RefreshSelectedOpponentSlot();
}
