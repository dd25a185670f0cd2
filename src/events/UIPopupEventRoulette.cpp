/*
 * Runs a prize wheel: it shows the season's rewards, asks the server for a spin, turns the wheel
 * to the slot the server chose and then hands out the reward. OnClickSpin leads through
 * StartRoulette to OnSpun, which keeps the granted rewards in rewardList and starts SpinStart in
 * place of the idle turn. The coroutines only change two angles, the holder's and the wheel's;
 * Update places the slots from their sum in each frame. A second path, OnClickReward, claims the
 * reward for accumulated spins.
 */
#include "events/UIPopupEventRoulette.h"

#include <algorithm>
#include <memory>
#include <string>
#include <utility>

#include <boost/json.hpp>

#include "analytics/FirebaseLogManager.h"
#include "core/TextFormat.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/settings_store.h"
#include "events/RouletteSpinData.h"
#include "net/NetworkManager.h"
#include "player/DataManager.h"
#include "player/PlayerData.h"
#include "tables/TableManager.h"
#include "tables/TableText.h"
#include "ui/INewMarks.h"
#include "ui/ITopBar.h"
#include "ui/UIManager.h"
#include "ui/UIParam.h"
#include "ui/UIRefs.h"

namespace {

constexpr const char* kTag = "UIPopupEventRoulette";
constexpr const char* kNewMarkKey = "roulette_newmark";

using UIRefs::SetText;
float Delta() {
    return engine::Engine::Get().Time().deltaTime;
}
void TouchBlock(bool on) {
    if (ITopBar* bar = UIManager::Instance().PeekTopBar()) {
        bar->SetTouchBlock(on);
    }
}
void UpdateSideMenuDots() {
    if (ITopBar* bar = UIManager::Instance().PeekTopBar()) {
        bar->UpdateSideMenuNewMarkAll();
    }
}
// The season's rows as the wheel shows them: ascending id.
std::vector<TableManager::SpinnerReward> SeasonRows(int season) {
    // The position in this list is the slot number on the wheel. SetSlotReward and OnSpun both
    // build it here, so the slot that the wheel stops at is the one that shows the granted reward.
    // The rows are copied, which leaves the table's own order alone.
    std::vector<TableManager::SpinnerReward> rows;
    for (const TableManager::SpinnerReward& row : TableManager::Instance().rouletteRewardList) {
        if (row.season_id == season) {
            rows.push_back(row);
        }
    }
    std::sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.id < b.id; });
    return rows;
}
// The first entry a reward row gives; the others are logged and not shown.
std::optional<RewardInfo> FirstReward(int rewardId) {
    const std::vector<RewardInfo> list = RewardInfo::CreateRewardList(rewardId);
    if (list.size() > 1) {
        engine::Log::Error(kTag, "RewardDataError");
    }
    // Callers treat no reward as nothing to show: a wheel slot is hidden, the accumulated reward's
    // count is blanked.
    if (list.empty()) {
        return std::nullopt;
    }
    return list.front();
}
// The board of the season named in the account's roulette data, or null when that data is absent
// or the season has no board. The pointer leads into TableManager's own map, so use it at once and
// do not keep it.
const TableManager::SpinnerBoard* Board() {
    const auto& roulette = DataManager::Instance().serverRouletteData;
    if (!roulette) {
        return nullptr;
    }
    const auto& boards = TableManager::Instance().rouletteAccRewardDic;
    const auto board = boards.find(roulette->current_season_id);
    return board != boards.end() ? &board->second : nullptr;
}

}  // namespace

void RouletteSlot::SetSlot(const RewardInfo& reward) {
    const RewardInfo::UIData shown = RewardInfo::GetRewardUIData(&reward, eIconSize::icon);
    if (engine::Texture* icon = rewardIconTexture.Get()) {
        icon->SetImage(shown.texture);
    }
    SetText(rewardCountLabel, shown.count);
}

// ---- set-up ----

void UIPopupEventRoulette::OnAwake() {
    UIPopup::OnAwake();
    SetText(titleLabel, Text("spinner_title"));
    // SetAccRewardCntLabel later writes this label again with the progress behind the text.
    SetText(rewardDescLable, Text("spinner_detail1"));
    SetText(roleBtnLabel[0], Text("spinner_done"));
    SetText(roleBtnLabel[1], Text("spinner_reward"));
    SetText(rouletteDescLabel, Text("spinner_detail2"));
    UIRefs::SetShown(selectFxObj, false);
}

void UIPopupEventRoulette::SetData(const ParameterArray& param) {
    UIPopup::SetData(param);
    // The stored mark is cleared before the side menu's dots are refreshed further down.
    engine::Settings::SetInt(kNewMarkKey, 0);
    UIRefs::SetShown(newMarkObj, INewMarks::Get().CheckRouletteCanReward());
    UpdateSideMenuDots();
    SetSlotReward();
    SetAccReward();
    SetRewardButtonState();
    SetRouletteCountLabel();
    SetAccRewardCntLabel();
    // Gives the slots their places at once, without waiting for the first Update.
    PlaceSlots();
}

void UIPopupEventRoulette::OnStart() {
    UIPopup::OnStart();
    Restart(RouletteIdel());
}

void UIPopupEventRoulette::Update() {
    // Without this call in each frame the coroutines would change the angles and nothing would
    // move on screen.
    PlaceSlots();
}

void UIPopupEventRoulette::SetSlotReward() {
    const std::vector<TableManager::SpinnerReward> rows =
        SeasonRows(TableManager::Instance().rouletteSeason.current_season_id);
    for (size_t i = 0; i < rewardSlotArr.size(); ++i) {
        RouletteSlot* slot = rewardSlotArr[i].Get();
        if (slot == nullptr) {
            continue;
        }
        // A slot without a row, or whose row gives no reward, is hidden but keeps its number, so
        // the slots after it still match their rows.
        const std::optional<RewardInfo> reward =
            i < rows.size() ? FirstReward(rows[i].reward_id) : std::nullopt;
        slot->Owner()->SetActive(reward.has_value());
        if (reward) {
            slot->SetSlot(*reward);
        }
    }
}

void UIPopupEventRoulette::SetAccReward() {
    const TableManager::SpinnerBoard* board = Board();
    const std::optional<RewardInfo> reward = board ? FirstReward(board->acc_reward_id) : std::nullopt;
    if (!reward) {
        SetText(rewardCntLabel, "");
        return;
    }
    const RewardInfo::UIData shown = RewardInfo::GetRewardUIData(&*reward, eIconSize::icon);
    if (engine::Texture* icon = rewardTexture.Get()) {
        icon->SetImage(shown.texture);
    }
    SetText(rewardCntLabel, shown.count);
}

void UIPopupEventRoulette::SetRewardButtonState() {
    const auto& roulette = DataManager::Instance().serverRouletteData;
    // Shown once the accumulated reward is claimed; without roulette data it stays hidden.
    UIRefs::SetShown(inactiveObj, roulette && roulette->acc_rewarded_yn == "Y");
}

// Finds the ad entry whose counter limits the spins: it walks the account's ad records, looks each
// up in the ad table and returns the first one of the roulette type. 0 means none was found, which
// is why a record with id 0 is never accepted. A record without a table row is logged and passed
// over.
int UIPopupEventRoulette::GetAdID() const {
    const auto& rows = TableManager::Instance().adRewardDic;
    for (const auto& [id, watched] : DataManager::Instance().serverAdRewardData) {
        const auto row = rows.find(id);
        if (row == rows.end()) {
            engine::Log::Error(kTag, "can not found ad id : " + std::to_string(id));
            continue;
        }
        if (row->second.GetRewardType() == eAdReward::roulette && id != 0) {
            return id;
        }
    }
    engine::Log::Error(kTag, "can not found ad id");
    return 0;
}

void UIPopupEventRoulette::SetRouletteCountLabel() {
    const int adId = GetAdID();
    const auto& watched = DataManager::Instance().serverAdRewardData;
    const auto record = watched.find(adId);
    const auto& rows = TableManager::Instance().adRewardDic;
    const auto row = rows.find(adId);
    // Without the roulette's counter the wheel cannot be spun: the limit stays 0.
    _watchCount = record != watched.end() ? record->second.watch_cnt : 0;
    _watchCountMax = row != rows.end() ? row->second.limit_cnt : 0;
    // After 2 of 5 spins the text ends in "(2/5)". OnClickSpin decides by the same two members, so
    // the label and the button agree.
    SetText(watchADBtnLabel, Text("common_sapphirecharge") +
                                 TextFormat::Format("({0}/{1})", {_watchCount, _watchCountMax}));
    // The first spin, at a count of 0, is shown as free; later ones show the sapphire cost.
    SetText(costLabel, _watchCount == 0 ? Text("txt_free")
                                        : TextFormat::ToString(SPIN_SAPPHIRE_COST, "N0"));
}

void UIPopupEventRoulette::SetAccRewardCntLabel() {
    const auto& roulette = DataManager::Instance().serverRouletteData;
    const TableManager::SpinnerBoard* board = Board();
    // Missing data counts as 0, so the label reads "(0/0)" when there is neither an account record
    // nor a board.
    SetText(rewardDescLable, Text("spinner_detail1") +
                                 TextFormat::Format("({0}/{1})", {roulette ? roulette->acc_cnt : 0,
                                                                  board ? board->acc_required_cnt : 0}));
}

// ---- a spin ----

void UIPopupEventRoulette::OnClickSpin() {
    if (!RouletteWheel::CanSpin(_watchCount, _watchCountMax)) {
        return;
    }
    // A free spin starts directly. A paid one goes through the sapphire check first, and
    // StartRoulette runs only from its callback.
    if (RouletteWheel::SpinCost(_watchCount) == 0) {
        StartRoulette(false);
        return;
    }
    // The callback may run after the popup is gone; the weak reference then gives null and no spin
    // is requested.
    engine::Ref<UIPopupEventRoulette> weak(this);
    UIManager::Instance().CheckSapphireUse(SPIN_SAPPHIRE_COST, [weak] {
        if (UIPopupEventRoulette* popup = weak.Get()) {
            popup->StartRoulette(true);
        }
    });
}

void UIPopupEventRoulette::StartRoulette(bool useSapphire) {
    engine::Ref<UIPopupEventRoulette> weak(this);
    // Whether the spin is paid was settled at the click and travels with the request, so OnSpun
    // charges by that decision and not by a counter that may have changed in the meantime.
    NetworkManager::Instance().RequestPostRouletteAds(
        [weak, useSapphire](const ParameterArray& results) {
            UIPopupEventRoulette* popup = weak.Get();
            const boost::json::value* envelope = UIParam::Get<boost::json::value>(results, 0);
            if (popup != nullptr && envelope != nullptr) {
                popup->OnSpun(*envelope, useSapphire);
            }
        },
        GetAdID());
}

// Takes the server's answer to a spin. The checks come first: until the answer has been read,
// neither the account data nor the running animation is touched. The rewards are stored here but
// credited only at the end of SpinStart, so that the result is not given away while the wheel
// turns.
void UIPopupEventRoulette::OnSpun(const boost::json::value& envelope, bool useSapphire) {
    const boost::json::object* whole = envelope.if_object();
    const boost::json::value* msg = whole != nullptr ? whole->if_contains("msg") : nullptr;
    const std::optional<RecvRouletteSpin> spin = msg != nullptr ? ReadRouletteSpin(*msg) : std::nullopt;
    if (!spin) {
        // The wheel cannot show what the server granted: it keeps its idle turn, and the error
        // notice's way out brings the account back from the server.
        engine::Log::Error(kTag, "roulette spin answer unreadable");
        NetworkManager::Instance().CommonErrorPopup(NetworkManager::kClientErrorCode, "");
        return;
    }
    DataManager& data = DataManager::Instance();
    if (data.serverRouletteData) {
        // Takes the server's total instead of adding one locally, so the two cannot drift apart.
        data.serverRouletteData->acc_cnt = spin->user_spinner.acc_cnt;
    }
    StopRoutine(animCoroutine);
    rewardList = RewardInfo::CreateRewardList2(&spin->reward_data);
    // The first argument asks whether the free sapphires fall short of the cost, so this call has
    // to come before UseSapphire below takes the cost away.
    FirebaseLogManager::Instance().OnRoulettePlay(
        !data.IsEnoughWealth(eWealthType::free_sapphire, SPIN_SAPPHIRE_COST),
        useSapphire ? SPIN_SAPPHIRE_COST : 0, rewardList, false);
    // The ids are listed in slot order, so the place of the granted id among them is the slot to
    // stop at.
    std::vector<int> ids;
    for (const TableManager::SpinnerReward& row :
         SeasonRows(TableManager::Instance().rouletteSeason.current_season_id)) {
        ids.push_back(row.id);
    }
    const int index = RouletteWheel::SlotIndex(ids, spin->spinner_data.spinner_reward);
    if (index < 0) {
        engine::Log::Error(kTag, "spinner reward not on the wheel : " +
                                     std::to_string(spin->spinner_data.spinner_reward));
    }
    // An id that is not on the wheel gives a negative index; the wheel then stops at slot 0, and
    // rewardList still holds what the server granted.
    Restart(SpinStart(std::max(index, 0)));
    if (useSapphire) {
        data.m_cMyInfo->UseSapphire(SPIN_SAPPHIRE_COST);
    }
}

// ---- the accumulated reward ----

void UIPopupEventRoulette::OnClickReward() {
    const auto& roulette = DataManager::Instance().serverRouletteData;
    const TableManager::SpinnerBoard* board = Board();
    // One toast covers three cases: no account record, no board for the season, or a count still
    // below the required one. A count equal to the requirement is enough.
    if (!roulette || board == nullptr || roulette->acc_cnt < board->acc_required_cnt) {
        UIManager::Instance().SetToastPopup(Text("spinner_reward_warning"));
        return;
    }
    engine::Ref<UIPopupEventRoulette> weak(this);
    NetworkManager::Instance().RequestPostRoulette([weak](const ParameterArray& results) {
        const RecvRouletteReward* reward = UIParam::Get<RecvRouletteReward>(results, 0);
        if (reward == nullptr) {
            return;
        }
        DataManager& data = DataManager::Instance();
        std::vector<RewardInfo> gained = RewardInfo::CreateRewardList2(&reward->reward_data);
        if (data.serverRouletteData) {
            // Set before SetRewardButtonState runs, because that method reads this flag.
            data.serverRouletteData->acc_rewarded_yn = "Y";
        }
        data.OnGainedReward(&gained, false, false);
        // Only the button needs the popup. The account update, the reward popup and the menu dots
        // go ahead even if it was closed while the request was under way.
        if (UIPopupEventRoulette* popup = weak.Get()) {
            popup->SetRewardButtonState();
        }
        UIManager::Instance().SetCommonRewardPopup(std::make_shared<std::vector<RewardInfo>>(gained));
        UpdateSideMenuDots();
        FirebaseLogManager::Instance().OnRoulettePlay(false, 0, gained, true);
    });
}

// ---- the wheel ----

float UIPopupEventRoulette::Turn() const {
    const RouletteTurn* holder = rouletteParentTr.Get();
    const RouletteTurn* wheel = rouletteTr.Get();
    // The holder carries the spin, the wheel the idle turn and the final rest. A holder at 90 and
    // a wheel at 30 place the slots for 120.
    return (holder != nullptr ? holder->angle : 0.0f) + (wheel != nullptr ? wheel->angle : 0.0f);
}

void UIPopupEventRoulette::PlaceSlots() {
    const float turn = Turn();
    for (size_t i = 0; i < rewardSlotArr.size(); ++i) {
        if (RouletteSlot* slot = rewardSlotArr[i].Get()) {
            slot->Owner()->GetTransform().localPosition =
                RouletteWheel::SlotPosition(static_cast<int>(i), turn, kWheelRadius);
        }
    }
}

// Keeps to one animation at a time: the old routine is stopped before the new one takes its place
// in animCoroutine. Otherwise the idle turn would go on changing the wheel's angle during a spin
// and spoil the resting place.
void UIPopupEventRoulette::Restart(engine::Routine routine) {
    StopRoutine(animCoroutine);
    animCoroutine = StartRoutine(std::move(routine));
}

engine::Routine UIPopupEventRoulette::RouletteIdel() {
    if (rouletteTr) {
        rouletteTr->angle = 0.0f;
    }
    // The reference is looked up again after each frame, so the loop ends by itself once the wheel
    // is gone.
    while (RouletteTurn* wheel = rouletteTr.Get()) {
        wheel->angle = RouletteWheel::IdleStep(wheel->angle, Delta());
        co_await engine::NextFrame{};
    }
}

// The whole show of one spin: speed up, spin, slow down, highlight, then the reward. Touches are
// blocked from the start until the result has been visible for kResultSeconds.
engine::Routine UIPopupEventRoulette::SpinStart(int index) {
    TouchBlock(true);
    co_await RouletteSpeedUP();
    if (rouletteTr) {
        // The wheel jumps to its final angle while the holder is at speed, where the jump is least
        // noticeable. SpeedDown later leaves the holder at 0, so the sum in Turn() ends as exactly
        // RestingAngle(index).
        rouletteTr->angle = RouletteWheel::RestingAngle(index);
    }
    co_await RouletteSpin();
    co_await RouletteSpeedDown();
    UIRefs::SetShown(selectFxObj, true);
    co_await engine::WaitForSeconds{RouletteWheel::kResultSeconds};
    TouchBlock(false);
    // rewardList is a member, so it outlives OnSpun and the waits above. The account is credited
    // before the popup shows the same rewards.
    DataManager::Instance().OnGainedReward(&rewardList, false, false);
    UIManager::Instance().SetCommonRewardPopup(std::make_shared<std::vector<RewardInfo>>(rewardList));
}

engine::Routine UIPopupEventRoulette::RouletteSpeedUP() {
    if (rouletteParentTr) {
        rouletteParentTr->angle = 0.0f;
    }
    // The step gets the time elapsed before this frame, and the loop ends with the first frame
    // that reaches the limit. For a limit of 1 second and frames of 0.4, steps run at 0, 0.4 and
    // 0.8.
    for (float t = 0.0f; t < RouletteWheel::kSpeedUpSeconds;) {
        const float dt = Delta();
        if (RouletteTurn* holder = rouletteParentTr.Get()) {
            holder->angle = RouletteWheel::SpeedUpStep(holder->angle, t, dt);
        }
        t += dt;
        co_await engine::NextFrame{};
    }
}

engine::Routine UIPopupEventRoulette::RouletteSpin() {
    // The holder goes on from the angle that the speed-up reached, without a reset, so the two
    // phases join smoothly. SpinStep takes no elapsed time, unlike the steps of the other two
    // phases.
    for (float t = 0.0f; t < RouletteWheel::kSpinSeconds;) {
        const float dt = Delta();
        if (RouletteTurn* holder = rouletteParentTr.Get()) {
            holder->angle = RouletteWheel::SpinStep(holder->angle, dt);
        }
        t += dt;
        co_await engine::NextFrame{};
    }
}

engine::Routine UIPopupEventRoulette::RouletteSpeedDown() {
    // Starting from 0 ties the slow-down to a fixed angle, whatever the spin before it added up
    // to.
    if (rouletteParentTr) {
        rouletteParentTr->angle = 0.0f;
    }
    for (float t = 0.0f; t < RouletteWheel::kSpeedDownSeconds;) {
        const float dt = Delta();
        if (RouletteTurn* holder = rouletteParentTr.Get()) {
            holder->angle = RouletteWheel::SpeedDownStep(holder->angle, t, dt);
        }
        t += dt;
        co_await engine::NextFrame{};
    }
    // The summed steps depend on the frame lengths and need not end on a round angle. Setting 0
    // here leaves the wheel's own resting angle as the only part of the turn.
    if (rouletteParentTr) {
        rouletteParentTr->angle = 0.0f;
    }
}
