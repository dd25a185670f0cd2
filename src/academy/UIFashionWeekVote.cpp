/*
 * Runs a voting page where two entries stand side by side and a tap on one votes for it. SetData
 * binds the shared vote data, fills both sides and connects to a tick that redraws the charges
 * while the page is current. A vote runs from SendVote through the reply to OnVoted, which updates
 * the local counts, shows the pick and starts PairChange with the next pair from that reply.
 * Claiming the gift is a separate request that takes ten coins from the same counter. Callbacks
 * hold a Ref and test it, because a reply can outlive the page.
 */
#include "academy/UIFashionWeekVote.h"

#include <vector>

#include <boost/describe/enum_to_string.hpp>
#include <boost/json.hpp>

#include "analytics/AnalyticsTool.h"
#include "analytics/FirebaseLogManager.h"
#include "core/SoundManager.h"
#include "core/TextFormat.h"
#include "core/TimeManager.h"
#include "core/Utils.h"
#include "ui/OtherLook.h"
#include "ui/UIMultiRoleCharacter.h"
#include "engine/engine.h"
#include "engine/particle_system.h"
#include "engine/tween.h"
#include "ui/AchievementEventManager.h"
#include "net/NetworkManager.h"
#include "player/answers/RecvReward.h"
#include "engine/json_record.h"
#include "player/DataManager.h"
#include "player/PlayerData.h"
#include "player/RewardInfo.h"
#include "ui/CharacterPanelSwap.h"
#include "tables/TableManager.h"
#include "tables/TableText.h"
#include "ui/AppellactionSlotCmp.h"
#include "ui/NationalFlagTexture.h"
#include "ui/UIManager.h"
#include "ui/UIRefs.h"

using UIRefs::SetShown;
using UIRefs::SetText;

namespace {

using eSpotLightState = UICurtainBackground::eSpotLightState;

// Local x positions: a pair rests at -194 and 171, and PairChange slides it out to -720 and 720
// and back again.
constexpr float kOutX = 720.0f;
constexpr float kRestLeftX = -194.0f;
constexpr float kRestRightX = 171.0f;
constexpr float kSlideSeconds = 0.3f;
// The alternative pick animation moves in the world units of the original stage, where one unit
// spans half the 1280-unit reference height.
constexpr float kUnitsPerWorldUnit = 640.0f;
// Works out as 0.5 * 640 = 320 units up; the player step below is 0.4 * 640 = 256 units to each
// side.
constexpr float kPickRise = 0.5f * kUnitsPerWorldUnit;
// The players end 0.8 units further apart: each steps half of it outwards.
constexpr float kPlayerStep = 0.4f * kUnitsPerWorldUnit;

PlayerData& Me() { return *DataManager::Instance().m_cMyInfo; }

// A missing key and a value that is not an object both end as null, so callers need a single test
// for either.
const boost::json::object* ObjectOf(const boost::json::value* value) {
    return value != nullptr ? value->if_object() : nullptr;
}
// Accepts an id sent as text or as a number: 42 and "42" both give "42", which keeps later
// comparisons of user ids independent of the form sent. A missing key or another type gives an
// empty string.
std::string TextOf(const boost::json::object& entry, const char* key) {
    const boost::json::value* value = entry.if_contains(key);
    if (value == nullptr) {
        return {};
    }
    if (value->is_string()) {
        return std::string(value->as_string());
    }
    return value->is_int64() ? std::to_string(value->as_int64()) : std::string();
}
// The counterpart of TextOf for numbers, with the same tolerance: a number is taken as it is, text
// is converted, and a missing key or another type counts as 0.
int IntOf(const boost::json::object& entry, const char* key) {
    const boost::json::value* value = entry.if_contains(key);
    if (value == nullptr) {
        return 0;
    }
    if (value->is_int64()) {
        return static_cast<int>(value->as_int64());
    }
    return value->is_string() ? Utils::IntConvert(std::string_view(value->as_string())) : 0;
}

// An entry's look: one slot per wear type 1 to 29 from the wear keys, 0 when missing.
tsl::ordered_map<eWearType, int> LookOf(const boost::json::object& entry) {
    tsl::ordered_map<eWearType, int> look;
    // The enum's own value names serve as the JSON keys, so renaming a value in eWearType changes
    // which key is read. Both ends of the range are included.
    for (int type = static_cast<int>(eWearType::hair); type <= static_cast<int>(eWearType::skin); ++type) {
        const auto wear = static_cast<eWearType>(type);
        look[wear] = IntOf(entry, boost::describe::enum_to_string(wear, ""));
    }
    return look;
}

// Slides to an absolute x from wherever the character is now and keeps its y, so a slide begun
// before the last one ended still lands on the right spot.
void MoveX(const engine::Ref<UIMultiRoleCharacter>& character, float x) {
    if (UIMultiRoleCharacter* live = character.Get()) {
        engine::GameObject& object = *live->Owner();
        engine::TweenPosition::Begin(object, kSlideSeconds, {x, object.GetTransform().localPosition.y});
    }
}

// Unlike MoveX this is relative to the position at the moment of the call. Two opposite moves
// cancel out only if the first has finished before the second starts, which is why PickAnimation
// waits at least as long as each move lasts.
void MoveBy(const engine::Ref<engine::GameObject>& target, float dx, float dy, float seconds) {
    if (engine::GameObject* object = target.Get()) {
        const engine::Vec2 at = object->GetTransform().localPosition;
        engine::TweenPosition::Begin(*object, seconds, {at.x + dx, at.y + dy});
    }
}

void FadeTo(engine::GameObject* object, float alpha, float seconds) {
    if (object != nullptr) {
        engine::TweenAlpha::Begin(*object, seconds, alpha);
    }
}

void Trigger(const engine::Ref<engine::Animator>& animator, const char* name) {
    if (engine::Animator* live = animator.Get()) {
        live->SetTrigger(name);
    }
}

}  // namespace

int UIFashionWeekVote::VoteWeight(int level) {
    const auto& weights = TableManager::Instance().fashionWeekLevelWeightDic;
    const auto row = weights.find(level);
    return (row != weights.end() ? row->second : 0) + 1;
}

void UIFashionWeekVote::OnAwake() {
    SetText(lbChargeTitle, Text("fw_vote_count"));
    SetText(lbGaugeTitle, Text("fw_vote_mileage"));
    // The added-points marks start hidden; ShowPick turns one of them on and PairChange hides both
    // again.
    for (Side& side : sides) {
        SetShown(side.objAddPoint, false);
    }
}

void UIFashionWeekVote::SetData(const ParameterArray& param) {
    fashionWeekData = &DataManager::Instance().ServerFashionWeekData_;
    // The limit has to be taken over before SetVoteCount runs below, since the charges left are
    // counted down from it.
    nVoteChargeMax = fashionWeekData->vote_limit;
    SetText(lbTopic, Text("fw_topic_" + std::to_string(fashionWeekData->season)));
    SetGauge();
    if (const auto* list = UIParam::Get<boost::json::value>(param, 0); list != nullptr && list->is_array()) {
        int index = 0;
        for (const boost::json::value& entry : list->as_array()) {
            ShowEntry(index++, entry);
        }
    }
    // ShowEntry has just filled the flags and vote counts, but they stay hidden until a vote is
    // cast; PairChange then reveals them for one second.
    for (Side& side : sides) {
        SetText(side.lbVoteButton, "Vote");
        SetShown(engine::Ref<engine::GameObject>(side.flag ? side.flag->Owner() : nullptr), false);
        SetShown(engine::Ref<engine::GameObject>(side.lbVoteCount ? side.lbVoteCount->Owner() : nullptr), false);
    }
    SetText(lbTitle, Text("contentname_UIFashionWeekVote"));
    if (UICurtainBackground* curtain = curtainBackground.Get()) {
        curtain->SetCurtainBackground(eUIPage::UIFashionWeekReady);
        curtain->ActiveSpotLight(true);
    }
    SpotLight(eSpotLightState::open);
    SetVoteCount();
    engine::Ref<UIFashionWeekVote> self(this);
    tick_ = DataManager::FashionWeekVoteTicked().Connect([self] {
        UIFashionWeekVote* page = self.Get();
        // The tick may arrive after the page has gone or while another page is in front; in both
        // cases nothing is redrawn.
        if (page != nullptr && UIManager::Instance().GetCurrentPageInstance<UIFashionWeekVote>() == page) {
            page->FashionWeekTickTime();
        }
    });
}

// Fills one side from one list entry and is used for the first pair as well as for each following
// one. An entry that is not an object leaves its side as it was; the caller still counts it, so
// the second entry never slips to the left side.
void UIFashionWeekVote::ShowEntry(int index, const boost::json::value& value) {
    const boost::json::object* entry = value.if_object();
    if (entry == nullptr) {
        return;
    }
    // A computer entry comes wrapped, its id standing for the user id.
    std::string userId = TextOf(*entry, "user_id");
    if (const boost::json::object* bot = ObjectOf(entry->if_contains("bot_data"))) {
        entry = bot;
        userId = TextOf(*entry, "id");
    }
    // Index 0 is the left side and any other index the right, so in a list of more than two
    // entries the last object would stay on the right.
    Side& side = sides[index == 0 ? 0 : 1];
    (index == 0 ? userID_L : userID_R) = userId;
    Utils::SetNicknameLabel(side.lbNickname.Get(), TextOf(*entry, "nickname"));
    SetText(side.lbVoteCount, TextFormat::ToString(IntOf(*entry, "collected_vote"), "N0"));
    if (NationalFlagTexture* flag = side.flag.Get()) {
        flag->Set(TextOf(*entry, "profile_country_code"));
    }
    if (AppellactionSlotCmp* title = side.title.Get()) {
        title->Set(IntOf(*entry, "using_entitle_id"));
    }
    OtherLook::Dress(side.character.Get(), LookOf(*entry));
}

void UIFashionWeekVote::SetVoteCount() {
    if (fashionWeekData == nullptr) {
        return;
    }
    const ServerFashionWeekData& week = *fashionWeekData;
    // Charges left are derived, not stored: with a limit of 30 and 4 votes used, this gives 26 and
    // the label reads "26/30". SendVote relies on this value, so it must be recomputed whenever
    // the used count changes.
    nCurrCharge = nVoteChargeMax - week.daily_vote_cnt;
    SetText(lbCharge, std::to_string(nCurrCharge) + "/" + std::to_string(nVoteChargeMax));
    SetShown(objRefill, week.daily_vote_cnt != 0);
    if (week.daily_vote_cnt != 0) {
        // The countdown is measured from join_time, not from the last vote. With 600 seconds to
        // wait and 240 passed since join_time, 360 seconds are shown.
        const DateTime refill = week.join_time.AddSeconds(week.vote_refill_remain);
        const double left = refill.SecondsSince(TimeManager::Instance().presentServerTime());
        // The tick refills a charge once its wait has passed, so a wait never shows below zero.
        SetText(lbRefill, Utils::ConvertRemainTimeToString(left > 0.0 ? left : 0.0));
    }
    const bool spent = week.daily_vote_cnt == nVoteChargeMax;
    SetShown(objVoteActive, !spent);
    SetShown(objVoteInactive, spent);
}

void UIFashionWeekVote::FashionWeekTickTime() { SetVoteCount(); }

// With 7 coins the label reads "7 / 10" and the bar stands at 0.7; from 10 coins on the claim
// button's ready state replaces the idle one. Coins can run past ten, and a claim takes only ten
// of them away.
void UIFashionWeekVote::SetGauge() {
    const int coins = Me().evaluate_coin;
    SetText(lbGauge, std::to_string(coins) + " / " + std::to_string(VOTE_REWARD_NEED_COUNT));
    if (engine::Slider* bar = gaugeBar.Get()) {
        bar->SetValue(static_cast<float>(coins) / static_cast<float>(VOTE_REWARD_NEED_COUNT));
    }
    SetShown(objClaimReady, coins > VOTE_REWARD_NEED_COUNT - 1);
    SetShown(objClaimIdle, coins <= VOTE_REWARD_NEED_COUNT - 1);
}

void UIFashionWeekVote::OnClickCharacter_L() { SendVote(userID_L, userID_R); }
void UIFashionWeekVote::OnClickCharacter_R() { SendVote(userID_R, userID_L); }

void UIFashionWeekVote::SendVote(const std::string& taker, const std::string& other) {
    // Without a charge the tap is dropped silently, before any sound or request.
    if (nCurrCharge <= 0) {
        return;
    }
    SoundManager::Instance().PlaySFX(eSoundID::sfx_vote_01);
    engine::Ref<UIFashionWeekVote> self(this);
    // The id is captured by value, because the parameter refers to a page member that ShowEntry
    // overwrites and that goes away with the page.
    NetworkManager::Instance().RequestFashionWeekMarkPost(taker, other, [self, taker](const ParameterArray& reply) {
        if (UIFashionWeekVote* page = self.Get()) {
            page->OnVoted(reply, taker);
        }
    });
}

// Applies a vote's reply. The used charge and the earned coin are counted here rather than read
// from the answer, and each redraw follows the change it shows.
void UIFashionWeekVote::OnVoted(const ParameterArray& reply, const std::string& taker) {
    const boost::json::value* answer = UIParam::Get<boost::json::value>(reply, 0);
    if (answer != nullptr) {
        AchievementEventManager::Instance().MissionUpdate(*answer);
    }
    AnalyticsTool::FashionWeekVote();
    // Has to come before the pair change, which replaces userID_R with the next entry's id and
    // would make this comparison meaningless.
    ShowPick(taker == userID_R);
    ServerFashionWeekData& week = *fashionWeekData;
    const DateTime now = TimeManager::Instance().presentServerTime();
    // The refill clock starts with the first charge used, and that charge waits a whole
    // refill: a wait left at 0 from a load with every charge there would give it back at once.
    if (week.daily_vote_cnt == 0) {
        week.join_time = now;
        week.vote_refill_remain = week.delay_seconds;
    }
    week.last_vote_time = now;
    ++Me().evaluate_coin;
    SetGauge();
    ++week.daily_vote_cnt;
    SetVoteCount();
    const boost::json::object* msg =
        answer != nullptr && answer->is_object() ? ObjectOf(answer->as_object().if_contains("msg")) : nullptr;
    // The list is copied into the page because PairChange reads it about 1.3 seconds later, when
    // the reply is no longer at hand. Without a list the value is null and the same pair slides
    // back in.
    nextModelDataArr = msg != nullptr && msg->contains("voting_list") ? msg->at("voting_list") : boost::json::value();
    // A swap still under way is stopped first, so two routines never move the same characters at
    // once.
    StopRoutine(pairChange_);
    pairChange_ = StartRoutine(PairChange());
    std::vector<RewardInfo> rewards;
    const boost::json::value* data = msg != nullptr ? msg->if_contains("reward_data") : nullptr;
    RecvReward reward;
    // A vote does not have to carry a reward: only when the record can be read are gains booked
    // and a popup shown. The log call gets null otherwise.
    const bool rewarded = data != nullptr && engine::ReadRecord(*data, reward);
    if (rewarded) {
        rewards = RewardInfo::CreateRewardList2(&reward);
        DataManager::Instance().OnGainedReward(&rewards, false, false);
        UIManager::Instance().SetCommonRewardPopup(std::make_shared<std::vector<RewardInfo>>(rewards));
    }
    FirebaseLogManager::Instance().OnFashionWeekVote(rewarded ? &rewards : nullptr);
}

void UIFashionWeekVote::SpotLight(eSpotLightState state) {
    if (UICurtainBackground* curtain = curtainBackground.Get()) {
        curtain->SetSpotLightAnimation(state);
    }
}

void UIFashionWeekVote::ShowPick(bool right) {
    SpotLight(right ? eSpotLightState::right : eSpotLightState::left);
    if (engine::GameObject* fx = Owner()->FindChild(right ? "Fx_pick_R" : "Fx_pick_L")) {
        if (auto* particles = fx->GetComponent<engine::ParticleSystem>()) {
            // Clearing first removes particles left from an earlier pick, so the burst starts
            // afresh.
            particles->Clear();
            particles->Play();
        }
    }
    Side& picked = sides[right ? 1 : 0];
    SetShown(sides[0].objAddPoint, !right);
    SetShown(sides[1].objAddPoint, right);
    // The weight is worked out here for display only; the request carries just the two ids. A
    // level whose row holds 2 shows "+3".
    SetText(picked.lbAddPoint, "+" + std::to_string(VoteWeight(Me().level)));
}

// Takes 1.8 seconds in three stages: one second with flags and vote counts visible, 0.3 seconds
// sliding out, and 0.5 seconds for the next pair to come in and settle.
engine::Routine UIFashionWeekVote::PairChange() {
    for (Side& side : sides) {
        SetShown(engine::Ref<engine::GameObject>(side.flag ? side.flag->Owner() : nullptr), true);
        SetShown(engine::Ref<engine::GameObject>(side.lbVoteCount ? side.lbVoteCount->Owner() : nullptr), true);
        if (engine::Widget* button = side.voteButton.Get()) {
            FadeTo(button->Owner(), 0.01f, 0.4f);
        }
    }
    // Taps are blocked from here to the end of the routine, so no vote can be sent for a pair that
    // is leaving or being replaced.
    for (auto& collider : voteColliders) {
        SetShown(collider, false);
    }
    co_await engine::WaitForSeconds{1.0f};
    for (Side& side : sides) {
        SetShown(engine::Ref<engine::GameObject>(side.flag ? side.flag->Owner() : nullptr), false);
        SetShown(engine::Ref<engine::GameObject>(side.lbVoteCount ? side.lbVoteCount->Owner() : nullptr), false);
    }
    Trigger(animator, "UserOut");
    if (CharacterPanelSwap* swap = panelSwap.Get()) {
        swap->Swap(0, true);
    }
    MoveX(sides[0].character, -kOutX);
    MoveX(sides[1].character, kOutX);
    co_await engine::WaitForSeconds{kSlideSeconds};
    // The sides are refilled only now, after the slide out has had its full time, so the change of
    // looks and names happens with the characters at their outer positions.
    if (nextModelDataArr.is_array()) {
        int index = 0;
        for (const boost::json::value& entry : nextModelDataArr.as_array()) {
            ShowEntry(index++, entry);
        }
    }
    for (Side& side : sides) {
        SetShown(side.objAddPoint, false);
    }
    Trigger(animator, "UserIn");
    MoveX(sides[0].character, kRestLeftX);
    MoveX(sides[1].character, kRestRightX);
    // The slide in takes 0.3 of these 0.8 seconds and was started just before, so the remaining
    // wait is 0.5.
    co_await engine::WaitForSeconds{0.8f - kSlideSeconds};
    for (Side& side : sides) {
        if (engine::Widget* button = side.voteButton.Get()) {
            button->SetAlpha(1.0f);
        }
    }
    for (auto& collider : voteColliders) {
        SetShown(collider, true);
    }
    SpotLight(eSpotLightState::next);
}

void UIFashionWeekVote::Vote(int index) {
    if (isVote) {
        return;
    }
    isVote = true;
    StartRoutine(PickAnimation(index));
}

// Lasts five seconds in all: the mark rises and fades, both players step apart, then everything
// returns. The mark may be missing, as the helpers skip a null object.
engine::Routine UIFashionWeekVote::PickAnimation(int index) {
    const engine::Ref<engine::GameObject>& player = players[index == 0 ? 0 : 1];
    engine::Ref<engine::GameObject> pick(player ? player->FindChild("Pick") : nullptr);
    FadeTo(pick.Get(), 1.0f, 1.0f);
    MoveBy(pick, 0.0f, kPickRise, 1.0f);
    co_await engine::WaitForSeconds{1.5f};
    FadeTo(pick.Get(), 0.0f, 0.5f);
    co_await engine::WaitForSeconds{0.5f};
    MoveBy(players[0], -kPlayerStep, 0.0f, 1.0f);
    MoveBy(players[1], kPlayerStep, 0.0f, 1.0f);
    co_await engine::WaitForSeconds{2.0f};
    // Each move here is the exact opposite of an earlier one, so mark and players end where they
    // began and the animation can be repeated without drift.
    MoveBy(pick, 0.0f, -kPickRise, 1.0f);
    MoveBy(players[0], kPlayerStep, 0.0f, 1.0f);
    MoveBy(players[1], -kPlayerStep, 0.0f, 1.0f);
    co_await engine::WaitForSeconds{1.0f};
    isVote = false;
}

void UIFashionWeekVote::OnClickVoteCoinReward() {
    SoundManager::Instance().PlaySFX(eSoundID::sfx_button_touch_01);
    if (Me().evaluate_coin < VOTE_REWARD_NEED_COUNT) {
        UIManager::Instance().SetToastPopup(Text("fashion_week_vote_reward_fail"));
        return;
    }
    engine::Ref<UIFashionWeekVote> self(this);
    NetworkManager::Instance().RequestFashionWeekCoinReward([self](const ParameterArray& reply) {
        // Coins and rewards belong to the player, not to the page, so they are settled even if the
        // page has closed by now; only the gauge needs it alive.
        Me().evaluate_coin -= VOTE_REWARD_NEED_COUNT;
        if (UIFashionWeekVote* page = self.Get()) {
            page->SetGauge();
        }
        const boost::json::value* answer = UIParam::Get<boost::json::value>(reply, 0);
        const boost::json::object* msg =
            answer != nullptr && answer->is_object() ? ObjectOf(answer->as_object().if_contains("msg")) : nullptr;
        // Two sources are joined into one list: the gift named by reward_id and whatever
        // reward_data carries. Booking, popup and log then all see the same full list.
        std::vector<RewardInfo> rewards =
            RewardInfo::CreateRewardList(msg != nullptr ? IntOf(*msg, "reward_id") : 0);
        RecvReward reward;
        if (const boost::json::value* data = msg != nullptr ? msg->if_contains("reward_data") : nullptr;
            data != nullptr && engine::ReadRecord(*data, reward)) {
            const std::vector<RewardInfo> gains = RewardInfo::CreateRewardList2(&reward);
            rewards.insert(rewards.end(), gains.begin(), gains.end());
        }
        DataManager::Instance().OnGainedReward(&rewards, true, false);
        UIManager::Instance().SetCommonRewardPopup(std::make_shared<std::vector<RewardInfo>>(rewards));
        if (answer != nullptr) {
            AchievementEventManager::Instance().MissionUpdate(*answer);
        }
        FirebaseLogManager::Instance().OnFashionWeekVoteGiftboxReward(&rewards);
    });
}
