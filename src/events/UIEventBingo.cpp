/*
 * Runs a bingo board on which the server chooses the cell to open, and turns its answer into an
 * opened cell, line effects and a reward popup. Opening the page closes the cells, redraws them
 * from the cached server state and starts a clip, whose events come back through the handler to
 * start the cells' own animations. A pick goes from the button to a request and then to its
 * answer, which is written into the cache before the lines are worked out again. The lines
 * complete before the pick are kept for comparison, and routines time the effects, the popup and
 * the release of the top bar.
 */
#include "events/UIEventBingo.h"

#include <string>
#include <utility>

#include "analytics/AnalyticsTool.h"
#include "analytics/FirebaseLogManager.h"
#include "core/ResourceManager.h"
#include "core/SoundManager.h"
#include "core/TextFormat.h"
#include "core/UtilsScreen.h"
#include "engine/log.h"
#include "events/BingoPick.h"
#include "net/NetworkManager.h"
#include "player/DataManager.h"
#include "tables/UtilsTables.h"
#include "ui/ITopBar.h"
#include "ui/UIManager.h"
#include "ui/UIParam.h"
#include "ui/UIRefs.h"

namespace {

constexpr const char* kTag = "UIEventBingo";
// The gap between two steps of the opening sweep and between two cells of a completing line.
constexpr float kSweepStep = 0.02f;
constexpr float kLineCellStep = 0.3f;

using UIRefs::SetText;
void SetKey(const engine::Ref<engine::Label>& label, const char* key) {
    SetText(label, TableManager::Instance().GetString(key));
}
void Fire(const engine::Ref<engine::Animator>& animator, const char* trigger) {
    if (animator) {
        animator->SetTrigger(trigger);
    }
}
// Switches the line animators: PlayLineEffect turns on the one it needs and CoSoltAnimWait turns
// all four off again. An empty reference is skipped, so a page lacking one effect still runs its
// picks.
void Enable(const engine::Ref<engine::Animator>& animator, bool enabled) {
    if (animator) {
        animator->SetEnabled(enabled);
    }
}
void Play(const engine::Ref<engine::ParticleSystem>& fx) {
    if (fx) {
        fx->Owner()->SetActive(true);
        fx->Play();
    }
}

// Makes one effect under its pivot, once, and gives its particle effect and animator.
void MakeFx(const engine::Ref<engine::GameObject>& pivot, const std::string& name,
            engine::Ref<engine::ParticleSystem>& fx, engine::Ref<engine::Animator>* animator) {
    // A filled fx means the effect was made earlier, so calling LoadFx again adds no second copy
    // and leaves the stored animator alone.
    if (!pivot || fx) {
        return;
    }
    const engine::Template made = ResourceManager::Instance().LoadAssetFxObj({}, name);
    if (!made) {
        engine::Log::Error(kTag, "effect not found : " + name);
        return;
    }
    engine::GameObject* object = made.Instantiate(pivot.Get());
    object->GetTransform().localPosition = {};
    object->GetTransform().localScale = {1.0f, 1.0f};
    fx = object->GetComponentInChildren<engine::ParticleSystem>();
    if (animator != nullptr) {
        *animator = object->GetComponentInChildren<engine::Animator>();
    }
    // Out of sight until it plays.
    object->SetActive(false);
}

}  // namespace

// ---- the cell ----

void BingoSlot::SetIndex(int num) {
    SetText(bingoNumLabel, std::to_string(num));
}

// Keeps the id and redraws the open face at once. The face itself stays hidden until PickSlot
// shows it, so rewards can be filled in for cells that are still closed.
void BingoSlot::SetRewardData(int id) {
    rewardID = id;
    SetRewardInfo();
}

void BingoSlot::SetRewardInfo() {
    const RewardTextureCount shown = Utils::GetRewardTextureCount(rewardID);
    if (rewardTexture) {
        rewardTexture->SetImage(shown.rewardTexture);
        Utils::SetUITextureIconSize(rewardTexture.Get(), kIconWidth);
    }
    SetText(rewardCntLabel, TextFormat::ToString(shown.count, "N0"));
}

// Turns the cell to its open face. Redrawing a saved board passes false, which opens the cell
// without the burst and hides one left from before; a fresh pick passes true.
void BingoSlot::PickSlot(bool fxOn) {
    if (fxPickObj) {
        // The burst is made on the cell's first animated pick and stays as a child of fxPickObj. A
        // later pick of the same cell, after a reset, finds that child and only switches the
        // holder back on.
        if (fxOn && fxPickObj->ChildCount() == 0) {
            if (const engine::Template fx = ResourceManager::Instance().LoadAssetFxObj({}, "Fx_bingo")) {
                engine::GameObject* made = fx.Instantiate(fxPickObj.Get());
                made->GetTransform().localPosition = {};
                made->GetTransform().localScale = {1.0f, 1.0f};
                made->SetActive(true);
                if (auto* particles = made->GetComponent<engine::ParticleSystem>()) {
                    particles->Play();
                }
            }
        }
        fxPickObj->SetActive(fxOn);
    }
    UIRefs::SetShown(frontObj, false);
    UIRefs::SetShown(backObj, true);
}

void BingoSlot::SlotReset() {
    UIRefs::SetShown(fxPickObj, false);
    UIRefs::SetShown(frontObj, true);
    UIRefs::SetShown(backObj, false);
}

void BingoSlot::SlotReady() { Fire(slotAnim, "ready"); }
void BingoSlot::SlotStart() { Fire(slotAnim, "start"); }
void BingoSlot::SlotComplete() { Fire(slotAnim, "complete"); }

// No flag is kept for this: the cell counts as open while its back face is active, so PickSlot and
// SlotReset are what change the answer. A cell without a back face is never open.
bool BingoSlot::IsOpen() const {
    return backObj && backObj->ActiveSelf();
}

// ---- the clips' events ----

void BingoAnimationHandler::OnStartAnimationStart() {
    if (UIEventBingo* page = bingo.Get()) {
        page->SlotReady();
    }
}
void BingoAnimationHandler::OnStartAnimationPlay() {
    if (UIEventBingo* page = bingo.Get()) {
        page->StartSlotAnim();
    }
}
void BingoAnimationHandler::OnResetAnimationEnd() {
    if (UIEventBingo* page = bingo.Get()) {
        page->OnResetAnimEnd();
    }
}
// The names compared here must match the event names set in the clips exactly. A name that fits
// none of the three is ignored, and each handler does nothing once the page is gone.
void BingoAnimationHandler::OnAnimationEvent(std::string_view function) {
    if (function == "OnStartAnimationStart") {
        OnStartAnimationStart();
    } else if (function == "OnStartAnimationPlay") {
        OnStartAnimationPlay();
    } else if (function == "OnResetAnimationEnd") {
        OnResetAnimationEnd();
    }
}

// ---- the page ----

void UIEventBingo::OnAwake() {
    UIPage::OnAwake();
    SetKey(m_Title, "bingo_oneline");
    SetKey(m_ResetButton, "bingo_allreward");
    SetKey(m_PickButton, "bingo_pick1");
    SetText(m_PickButtonWealthCount, "0");
    SetKey(rewardInfoBtnLabel, "common_reward_Info");
    SetKey(haveRewardBtnLabel, "txt_bingo_complete");
    SetKey(resetInfoLabel, "txt_bingo_reset_msg");
    UIRefs::SetShown(m_NextRewardReceivedIcon, false);
    UIRefs::SetShown(m_AllClearRewardReceivedIcon, false);
    // Starts the page with the bar free, whatever an earlier screen left set.
    TouchBlock(false);
    UIManager::Instance().TopBar()->SetHUDState(eHUDState::ONLY_BACK_BUTTON);
    LoadFx();
}

void UIEventBingo::OnDestroying() {
    // A page left while a pick's effects play must not leave the bar's buttons held.
    TouchBlock(false);
}

// Static, so that a request's answer can still release the bar after the page is destroyed.
// Without a top bar it does nothing.
void UIEventBingo::TouchBlock(bool on) {
    if (ITopBar* bar = UIManager::Instance().PeekTopBar()) {
        bar->SetTouchBlock(on);
    }
}

void UIEventBingo::LoadFx() {
    MakeFx(verLineCompPivot, "Fx_Bingo_Trail_vertical", verLineCompFx, &verLineCompAnim);
    MakeFx(horiLineCompPivot, "Fx_Bingo_Trail_horizontal", horiLineCompFx, &horiLineCompAnim);
    // The effect and animator members of the two diagonals are named crosswise. PlayLineEffect
    // relies on this same pairing, so a change here must be made there too.
    MakeFx(leftDiaLineCompPivot, "Fx_Bingo_Trail_diagonal_R", leftDiaLineCompFx, &rightDiaCompAnim);
    MakeFx(rightDiaLineCompPivot, "Fx_Bingo_Trail_diagonal", rightDiaLineCompFx, &leftDiaLineCompAnim);
    MakeFx(allCompletePivot, "Fx_Bingo_Close", allCompleteFx, nullptr);
}

void UIEventBingo::SetData(const ParameterArray& param) {
    UIPage::SetData(param);
    // The cells must be closed before SetBingoInfo runs, because that method only opens cells.
    // Without this step, a cell left open from an earlier board would stay open.
    ResetBingoSlot();
    SetBingoInfo();
    Fire(anim, "start");
}

void UIEventBingo::ResetBingoSlot() {
    for (const engine::Ref<BingoSlot>& slot : bingoSlotArr) {
        if (slot) {
            slot->SlotReset();
        }
    }
}

void UIEventBingo::RefreshCollectNum() {
    collectNum = BingoBoard::FromNumbers(DataManager::Instance().serverBingoData.collectBingoNumList);
}

// Works from collectNum alone, so RefreshCollectNum has to run first whenever the cached number
// list has changed.
BingoBoard::Lines UIEventBingo::GetCompleteLine() const {
    return BingoBoard::CompleteLines(collectNum);
}

int UIEventBingo::GetCompleteLineCount() const {
    return BingoBoard::CountComplete(completeLine);
}

void UIEventBingo::SetCompleteLine() {
    for (size_t i = 0; i < m_ClearLintGo.size(); ++i) {
        UIRefs::SetShown(m_ClearLintGo[i], completeLine[i]);
    }
}

// Redraws the pick's price and the number of exchange items held. Without a detail row neither is
// known, and both labels keep their last text.
void UIEventBingo::RedrawHeld() {
    if (!bingoeventinfo) {
        return;
    }
    SetText(m_PickButtonWealthCount, std::to_string(bingoeventinfo->bingo_exchange_item_cnt));
    SetText(m_ExchangeTicketCount,
            std::to_string(DataManager::Instance().GetUserItemCount(
                eUserItemType::item, bingoeventinfo->bingo_exchange_item_id)));
}

void UIEventBingo::SetBingoInfo() {
    RefreshCollectNum();
    // This is the baseline for the next pick. GetReward compares against it, so lines that were
    // complete when the page opened do not play their effects again.
    completeLine = GetCompleteLine();
    for (size_t i = 0; i < bingoSlotArr.size(); ++i) {
        if (bingoSlotArr[i]) {
            bingoSlotArr[i]->SetIndex(static_cast<int>(i) + 1);
        }
    }
    for (const auto& [number, rewardId] : DataManager::Instance().serverBingoData.rewardDic) {
        // Cell numbers start at 1 and the array at 0: on the 25-cell board number 1 goes to index
        // 0 and number 25 to index 24. Other numbers are skipped, which keeps the index in range.
        if (number >= 1 && number <= BingoBoard::kCells && bingoSlotArr[static_cast<size_t>(number - 1)]) {
            bingoSlotArr[static_cast<size_t>(number - 1)]->SetRewardData(rewardId);
        }
    }
    const auto& details = TableManager::Instance().bingoDetailDataDic;
    bingoeventinfo.reset();
    if (!details.empty()) {
        // The first row of the table sets the price and the exchange item. If the table is empty
        // the value stays unset, and OnClickOnePick then refuses to start a pick.
        bingoeventinfo = details.begin()->second;
    } else {
        engine::Log::Error(kTag, "bingo_detail has no row");
    }
    RedrawHeld();
    currentClearLine = GetCompleteLineCount();
    SetCompleteLine();
    // Opens the collected cells without the burst, after their rewards have been filled in.
    for (size_t i = 0; i < collectNum.size(); ++i) {
        if (collectNum[i] && bingoSlotArr[i]) {
            bingoSlotArr[i]->PickSlot(false);
        }
    }
    SetButtonState();
}

// Exactly one of the three buttons shows: pick while a line is still missing, choose the
// all-complete reward once all twelve are done, and the received mark after that reward is taken.
// It reads currentClearLine, so the count must be updated first.
void UIEventBingo::SetButtonState() {
    const bool all = currentClearLine == BingoBoard::kLines;
    const bool taken = DataManager::Instance().serverBingoData.haveAllBingoReward;
    UIRefs::SetShown(haveRewardBtnObj, all && taken);
    UIRefs::SetShown(bingoCompleteBtnObj, all && !taken);
    UIRefs::SetShown(bingoPickBtnObj, !all);
}

void UIEventBingo::OnClickOnePick() {
    if (!bingoeventinfo) {
        return;
    }
    // Checked against the cached count, so a player short of items gets a toast and no request is
    // sent.
    if (DataManager::Instance().GetUserItemCount(eUserItemType::item,
                                                 bingoeventinfo->bingo_exchange_item_id) <
        bingoeventinfo->bingo_exchange_item_cnt) {
        UIManager::Instance().SetToastPopup(TableManager::Instance().GetString("txt_item_error"));
        return;
    }
    TouchBlock(true);
    engine::Ref<UIEventBingo> weak(this);
    // The page may be closed before the answer comes, so the callback holds a weak reference. If
    // the page is gone or the answer is missing, nothing else would release the bar, and the
    // callback does it.
    NetworkManager::Instance().RequestBingoGetReward(
        currentEventID, [weak](const ParameterArray& results) {
            const boost::json::value* answer = UIParam::Get<boost::json::value>(results, 0);
            if (UIEventBingo* page = weak.Get(); page != nullptr && answer != nullptr) {
                page->RequestBingoGetRewardCallBack(*answer);
            } else {
                TouchBlock(false);
            }
        });
}

void UIEventBingo::RequestBingoGetRewardCallBack(const boost::json::value& answer) {
    AnalyticsTool::Bingo(currentEventID);
    GetReward(answer);
}

// Applies one pick in a fixed order: open the cell, cache it, find the new lines, charge the
// exchange item, take the rewards, then start the timed routines. The routines started at the end
// release the bar, while the early returns have to do it themselves.
void UIEventBingo::GetReward(const boost::json::value& loaddata) {
    const BingoPick::Answer read = BingoPick::Read(loaddata);
    ServerEventBingoData& state = DataManager::Instance().serverBingoData;
    if (read.cellNumber) {
        const int number = *read.cellNumber;
        // Returns before the cache or the item count is touched, so an answer naming a cell
        // without a reward costs nothing on the page.
        if (read.rewardId == BingoPick::kNoReward) {
            engine::Log::Debug(kTag, "RewardID Error");
            TouchBlock(false);
            return;
        }
        if (number < 1 || number > BingoBoard::kCells) {
            // A cell the board does not have: nothing to open, and nothing to take for it.
            engine::Log::Error(kTag, "no such cell : " + std::to_string(number));
            TouchBlock(false);
            return;
        }
        if (BingoSlot* slot = bingoSlotArr[static_cast<size_t>(number - 1)].Get()) {
            slot->PickSlot(true);
            slot->SetRewardData(read.rewardId);
        }
        state.collectBingoNumList.push_back(number);
        // The number list decides which cells are open, and this map which reward each one shows
        // at the next full redraw. An entry already cached for the number is kept.
        state.rewardDic.try_emplace(number, read.rewardId);
    }
    RefreshCollectNum();
    const BingoBoard::Lines now = GetCompleteLine();
    // Has to run before completeLine is overwritten below. A single cell can finish a row, a
    // column and both diagonals at once, so there may be several lines, each with its own routine.
    const std::vector<int> completed = BingoBoard::NewlyComplete(completeLine, now);
    for (const int line : completed) {
        StartRoutine(CoSlotCompleteAnim(line));
    }
    completeLine = now;
    SetCompleteLine();
    currentClearLine = GetCompleteLineCount();
    const bool allComplete = currentClearLine == BingoBoard::kLines;
    SetButtonState();

    DataManager& data = DataManager::Instance();
    if (bingoeventinfo) {
        data.ChangeNormalItemNum(bingoeventinfo->bingo_exchange_item_id,
                                 -bingoeventinfo->bingo_exchange_item_cnt);
    }
    RedrawHeld();
    std::vector<RewardInfo> rewards = BingoPick::ApplyRewards(read.rewardData);
    // Asks for a new line as well as a full board, so an answer that completes nothing does not
    // repeat the all-complete effect.
    if (allComplete && !completed.empty()) {
        StartRoutine(CoAllCompleteAnimWait(rewards));
    }
    // Started for every pick that gets this far. On an all-complete pick it only stops the line
    // animators and leaves the popup and the bar to CoAllCompleteAnimWait.
    StartRoutine(CoSoltAnimWait(rewards, !completed.empty(), allComplete && !completed.empty()));
    if (bingoeventinfo) {
        FirebaseLogManager::Instance().OnBingoPick(bingoeventinfo->bingo_exchange_item_id,
                                                   bingoeventinfo->bingo_exchange_item_cnt, rewards);
    }
}

void UIEventBingo::OnClickRewardInfo() {
    SoundManager::Instance().PlaySFX(eSoundID::sfx_button_touch_01);
    UIManager::Instance().AddPopup(eUIPopup::UIPopupBingoReward,
                                   Utils::ToParameter({std::any(currentClearLine)}), false);
}

void UIEventBingo::OnClickReset() {
    UIManager::Instance().AddPopup(eUIPopup::UIPopupBingoSelectReward, {}, false);
}

// The cached board is replaced first, but the old cells stay drawn while the reset clip plays. The
// clip's end event leads to OnResetAnimEnd, which draws the new board.
void UIEventBingo::RequestBingoResetCallBack() {
    DataManager::Instance().InitNewBIngoData();
    Fire(anim, "reset");
}

void UIEventBingo::OnResetAnimEnd() {
    ResetBingoSlot();
    SetBingoInfo();
}

void UIEventBingo::SlotReady() {
    for (const engine::Ref<BingoSlot>& slot : bingoSlotArr) {
        if (slot) {
            slot->SlotReady();
        }
    }
}

void UIEventBingo::StartSlotAnim() {
    StartRoutine(CoSlotAnim());
}

engine::Routine UIEventBingo::CoSlotAnim() {
    startIndex = 0;
    roop = 0;
    add = 1;
    // The cells of one step start together, and the next step follows 0.02 seconds later, which
    // makes the sweep.
    for (const std::vector<int>& step : BingoBoard::SweepSteps()) {
        roop += add;
        for (const int cell : step) {
            if (bingoSlotArr[static_cast<size_t>(cell)]) {
                bingoSlotArr[static_cast<size_t>(cell)]->SlotStart();
            }
        }
        if (roop >= BingoBoard::kSide) {
            add = -1;
        }
        startIndex = step.front() + (add == 1 ? 1 : BingoBoard::kSide);
        co_await engine::WaitForSeconds{kSweepStep};
    }
    co_await engine::NextFrame{};
}

// Any one cell lies in a single row and a single column, so one shared effect for each direction
// is enough for a pick. The column and row effects are moved to their line before they play.
void UIEventBingo::PlayLineEffect(int line) {
    using BingoBoard::eLineKind;
    const auto markerPosition = [this](int marker) {
        const engine::Ref<engine::GameObject>& go = m_ClearLintGo[static_cast<size_t>(marker)];
        return go ? go->GetTransform().localPosition : engine::Vec2{};
    };
    switch (BingoBoard::KindOf(line)) {
        case eLineKind::LeftDiagonal:
            Play(leftDiaLineCompFx);
            Enable(rightDiaCompAnim, true);
            break;
        case eLineKind::RightDiagonal:
            Play(rightDiaLineCompFx);
            Enable(leftDiaLineCompAnim, true);
            break;
        case eLineKind::Column:
            if (verLineCompFx) {
                engine::Vec2& at = verLineCompFx->Owner()->GetTransform().localPosition;
                // Only x changes for a column, and only y for a row below. The marker's local
                // position is used as it is, so the markers' parent and the effect's pivot need
                // the same origin.
                at.x = markerPosition(line).x;
            }
            Play(verLineCompFx);
            Enable(verLineCompAnim, true);
            break;
        case eLineKind::Row:
            if (horiLineCompFx) {
                engine::Vec2& at = horiLineCompFx->Owner()->GetTransform().localPosition;
                at.y = markerPosition(line).y;
            }
            Play(horiLineCompFx);
            Enable(horiLineCompAnim, true);
            break;
    }
}

// Lights the line's cells one after another: five cells at 0.3 seconds each take 1.5 seconds,
// after which the line is logged.
engine::Routine UIEventBingo::CoSlotCompleteAnim(int line) {
    engine::Log::Debug(kTag, "StartAnim");
    PlayLineEffect(line);
    for (int i = 0; i < BingoBoard::kSide; ++i) {
        if (BingoSlot* slot = bingoSlotArr[static_cast<size_t>(BingoBoard::CellOf(line, i))].Get()) {
            slot->SlotComplete();
        }
        co_await engine::WaitForSeconds{kLineCellStep};
    }
    FirebaseLogManager::Instance().OnBingoCompleteLine(static_cast<int>(BingoBoard::KindOf(line)),
                                                       BingoBoard::NumberOf(line));
    co_await engine::NextFrame{};
}

// The list is taken by value because the routine goes on after GetReward has returned and its
// local list is gone.
engine::Routine UIEventBingo::CoSoltAnimWait(std::vector<RewardInfo> rewardList,
                                             bool isLineComplete, bool isAllComplete) {
    TouchBlock(true);
    co_await engine::WaitForSeconds{BingoBoard::RewardPopupDelay(isLineComplete, false)};
    Enable(horiLineCompAnim, false);
    Enable(verLineCompAnim, false);
    Enable(rightDiaCompAnim, false);
    Enable(leftDiaLineCompAnim, false);
    // Leaves the touch block on: the all-complete effect is still to come, and
    // CoAllCompleteAnimWait releases the bar and shows the popup. Releasing here would free the
    // buttons too early, and a popup here would be a second one.
    if (isAllComplete) {
        co_return;
    }
    TouchBlock(false);
    UIManager::Instance().SetCommonRewardPopup(
        std::make_shared<std::vector<RewardInfo>>(std::move(rewardList)));
}

// Waits for the line effects, plays the closing effect and waits again before showing the rewards.
// It shows the popup in place of CoSoltAnimWait, so the two must agree on when a pick is
// all-complete.
engine::Routine UIEventBingo::CoAllCompleteAnimWait(std::vector<RewardInfo> rewardList) {
    FirebaseLogManager::Instance().OnBingoAllComplete();
    co_await engine::WaitForSeconds{BingoBoard::kLineWait};
    Play(allCompleteFx);
    co_await engine::WaitForSeconds{BingoBoard::kAllCompleteExtra};
    TouchBlock(false);
    UIManager::Instance().SetCommonRewardPopup(
        std::make_shared<std::vector<RewardInfo>>(std::move(rewardList)));
}
