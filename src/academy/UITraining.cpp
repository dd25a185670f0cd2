/*
 * Runs the training page, where a paid draw gives the five attributes of the chosen tab new
 * values. A click fixes the cost, CalcTrainingData draws into _trainingResult, and Send reports
 * the run; the answer charges the player and starts the slot animations. Once every slot has
 * reported back, the result is stored, or, if a value fell, _step moves to confirm and the player
 * chooses. The stored attributes change only in OnRecvConfirmTraining, so until then the sums and
 * costs come from the old values.
 */
#include "academy/UITraining.h"

#include <cmath>
#include <limits>
#include <string>

#include "academy/GrowthRules.h"
#include "academy/TrainingValues.h"
#include "analytics/FirebaseLogManager.h"
#include "core/GameManager.h"
#include "core/ResourceManager.h"
#include "core/SoundManager.h"
#include "core/TextFormat.h"
#include "core/Utils.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "net/NetworkManager.h"
#include "player/DataManager.h"
#include "tables/TableText.h"
#include "ui/ITopBar.h"
#include "ui/TabButtonCmp.h"
#include "ui/UIManager.h"
#include "ui/UIRefs.h"

using UIRefs::SetShown;
using UIRefs::SetText;

namespace {

constexpr const char* kTag = "UITraining";
constexpr float kBarSeconds = 0.4f;

DataManager& Data() { return DataManager::Instance(); }
std::string N0(int value) { return TextFormat::ToString(value, "N0"); }
// Under the default rounding mode halves go to the even neighbour, so 2.5 gives 2 and 3.5 gives 4.
int RoundEven(float value) { return static_cast<int>(std::nearbyint(value)); }
int TrainingItem() { return TableManager::Instance().trainingData.training_item_id; }

// The sign comes from delta and the digits from shown, which lets the number count up while the
// sign stays put. Delta -4 with shown 2 gives "-2", and delta 3 with shown 0 gives "+0".
std::string DeltaText(int delta, int shown) {
    if (delta >= 1) {
        return "+" + std::to_string(shown);
    }
    return delta < 0 ? "-" + std::to_string(shown) : std::to_string(shown);
}

}  // namespace

// ---- the slot ----

void AttributeTrainingSlot::Init(std::function<void()> onFinishedAnimation) {
    // The slot calls this at the end of each animation, and the page counts the calls to know when
    // all are done.
    _onFinishedAnimation = std::move(onFinishedAnimation);
    SetShown(aniEfx, false);
}

// Has to run before PlayAnimation, since it stores the point the change is measured from and sets
// the width the bar starts at. It also hides the plus and minus bars that the last animation left
// visible.
void AttributeTrainingSlot::Set(int attribute, int difficulty, const TableManager::TrainingDifficulty* difficultyData) {
    _difficultyData = difficultyData;
    SetText(lbTitle, Text(Utils::GetAttributeName(attribute)));
    const auto& colours = Data().eTypeColor;
    // Attributes count from 1 and the colour list from 0. An attribute outside the list keeps the
    // title's present colour.
    if (sprTitle && attribute >= 1 && static_cast<std::size_t>(attribute) <= colours.size()) {
        sprTitle->SetColor(colours[static_cast<std::size_t>(attribute - 1)]);
    }
    _currPoint = TrainingValues::GetAttribute(Data().serverTrainingData, attribute);
    SetText(lbPoint, "Lv." + std::to_string(_currPoint));
    SetText(lbPhase, Text("training_difficulty_" + std::to_string(difficulty)));
    if (sprCurr) {
        sprCurr->Owner()->SetActive(true);
        sprCurr->SetWidth(static_cast<float>(CalcSliderWidth(_currPoint)));
    }
    SetText(lbDeltaPoint, "");
    SetShown(engine::Ref<engine::GameObject>(sprPlus ? sprPlus->Owner() : nullptr), false);
    SetShown(engine::Ref<engine::GameObject>(sprMinus ? sprMinus->Owner() : nullptr), false);
}

float AttributeTrainingSlot::CalcSliderValue(int point) const {
    return _difficultyData != nullptr ? GrowthRules::CalcSliderValue(*_difficultyData, point) : 0.0f;
}

int AttributeTrainingSlot::CalcSliderWidth(int point) const {
    const float value = CalcSliderValue(point);
    // No positive float is smaller than denorm_min, so this catches values of zero or less.
    // Otherwise 0.5 of a back bar 301 wide is 150.5, which rounds to 150.
    if (value < std::numeric_limits<float>::denorm_min() || !sprBack) {
        return 0;
    }
    return RoundEven(value * sprBack->Width());
}

void AttributeTrainingSlot::PlayAnimation(int targetPoint) { StartRoutine(ProcAnimation(targetPoint)); }

// Plays the effect, moves the bar and the number together, pauses and then reports. The branches
// for a gain, a loss and no change all lead to the callback, which the page needs from every slot
// to leave its blocked state.
engine::Routine AttributeTrainingSlot::ProcAnimation(int targetPoint) {
    SetShown(aniEfx, true);
    co_await engine::WaitForSeconds{_aniLength};
    SetShown(aniEfx, false);
    const int delta = targetPoint - _currPoint;
    SetShown(engine::Ref<engine::GameObject>(sprPlus ? sprPlus->Owner() : nullptr), delta > 0);
    SetShown(engine::Ref<engine::GameObject>(sprMinus ? sprMinus->Owner() : nullptr), delta < 0);
    const float start = sprCurr ? sprCurr->Width() : 0.0f;
    const float end = static_cast<float>(CalcSliderWidth(targetPoint));
    engine::Sprite* moving = nullptr;
    std::string colour = "555555";
    // A gain grows sprPlus from the old width to the new one while sprCurr stays still. A loss
    // holds sprMinus at the old width and shrinks sprCurr, so sprMinus keeps marking where the bar
    // was.
    if (delta >= 1) {
        moving = sprPlus.Get();
        colour = "2BA600";
    } else if (delta < 0) {
        if (sprMinus) {
            sprMinus->SetWidth(start);
        }
        moving = sprCurr.Get();
        colour = "D43D3D";
    }
    if (lbDeltaPoint) {
        lbDeltaPoint->SetColor(Utils::HexToColor(colour));
    }
    SetText(lbDeltaPoint, DeltaText(delta, 0));
    if (moving != nullptr) {
        moving->SetWidth(start);
        for (float elapsed = 0.0f; elapsed < kBarSeconds; elapsed += engine::Engine::Get().Time().deltaTime) {
            const float t = elapsed / kBarSeconds;
            // Halfway from width 100 to 140 the bar is 120 wide, and a delta of 4 reads "+2".
            moving->SetWidth(static_cast<float>(RoundEven(start + t * (end - start))));
            SetText(lbDeltaPoint, DeltaText(delta, RoundEven(std::fabs(t * static_cast<float>(delta)))));
            co_await engine::NextFrame{};
        }
        // The loop ends without drawing t = 1, so the exact final width and number are set here.
        moving->SetWidth(end);
        SetText(lbDeltaPoint, DeltaText(delta, std::abs(delta)));
    } else {
        // With nothing to move, the slot waits as long as a moving bar would, so the slots finish
        // at about the same time.
        co_await engine::WaitForSeconds{kBarSeconds};
    }
    co_await engine::WaitForSeconds{0.5f};
    if (_onFinishedAnimation) {
        _onFinishedAnimation();
    }
}

// ---- the page ----

void UITraining::SetData(const ParameterArray& /*param*/) {
    if (ITopBar* hud = UIManager::Instance().TopBar()) {
        hud->SetHUDState(eHUDState::BACK_BUTTON_WITH_WEALTH);
    }
    SetText(lbTitle, Text("contentname_UITraining"));
    SetText(lbLeftSelectBtn, Text("training_normal_training"));
    SetText(lbRightSelectBtn, Text("training_high_training"));
    SetText(lbLeftCancleBtn, Text("training_stay"));
    SetText(lbRightConfirmBtn, Text("training_confirm"));
    SetText(lbDesc, Text("training_desc"));
    engine::Ref<UITraining> self(this);
    const auto onTab = [self](int value) {
        if (self) {
            self->OnClickedTab(value);
        }
    };
    if (tabRunning) {
        // The numbers 0 and 1 come back through onTab and are cast to eType in OnClickedTab, so
        // they must match the enum's values.
        tabRunning->Init(0, Text("training_running"), onTab);
    }
    if (tabPilates) {
        tabPilates->Init(1, Text("training_pilates"), onTab);
    }
    for (auto& slot : slots) {
        if (slot) {
            slot->Init([self] {
                if (self) {
                    self->OnFinishedAnimation();
                }
            });
        }
    }
    // The point limit and the difficulty steps belong to the opened chapter. Without a row for it,
    // the slots and buttons aren't filled.
    const auto& rows = TableManager::Instance().trainingDifficulty;
    const auto row = rows.find(DataManager::Instance().GetOpenedChapter());
    if (row == rows.end()) {
        engine::Log::Error(kTag, "can not found opened chapter");
        return;
    }
    _difficultyData = &row->second;
    InitSlots();
    RefreshTab();
    RefreshBtns();
}

// The two types share the ten attributes alternately. Indexes 0 to 4 give 1, 3, 5, 7, 9 for
// pilates and 2, 4, 6, 8, 10 for the other type.
int UITraining::GetAttribute(eType type, int idx) { return 2 * idx + (type == eType::pilates ? 1 : 2); }

UITraining::eDifficulty UITraining::GetDifficulty(int point) const {
    return _difficultyData != nullptr ? static_cast<eDifficulty>(GrowthRules::GetDifficulty(*_difficultyData, point))
                                      : eDifficulty::veryEasy;
}

int UITraining::GetSumValue(eType type) const {
    int sum = 0;
    for (int i = 0; i < 5; ++i) {
        sum += TrainingValues::GetAttribute(Data().serverTrainingData, GetAttribute(type, i));
    }
    return sum;
}

// The price depends on the sum of the type's five stored values, so it can change after each
// stored training.
const TableManager::TrainingCost* UITraining::GetCost(eType type) const { return GrowthRules::GetCost(GetSumValue(type)); }

// One attribute below the limit is enough to allow training. With no difficulty data the answer is
// false, and CalcTrainingData then refuses the draw.
bool UITraining::IsMaxTrainingValue() const {
    if (_difficultyData == nullptr) {
        return false;
    }
    for (int i = 0; i < 5; ++i) {
        if (TrainingValues::GetAttribute(Data().serverTrainingData, GetAttribute(_type, i)) < _difficultyData->limit_point) {
            return false;
        }
    }
    return true;
}

std::optional<int> UITraining::GetRandomRange(int min, int max) { return GrowthRules::GetRandomRange(min, max, random); }

// Draws a new value for each of the tab's five attributes, from a range set by the way of paying
// and the attribute's own difficulty. _costType must be set before the call. On failure it returns
// false and leaves the previous result and flag untouched.
bool UITraining::CalcTrainingData() {
    // Coin runs use one status row, while item and sapphire runs share the other.
    const TableManager::TrainingStatus* status = GrowthRules::StatusRow(_costType != eCostType::coin);
    if (status == nullptr || _difficultyData == nullptr) {
        engine::Log::Error(kTag, "can not found training status");
        return false;
    }
    std::array<int, 5> drawn{};
    bool fell = false;
    for (int i = 0; i < 5; ++i) {
        const int point = TrainingValues::GetAttribute(Data().serverTrainingData, GetAttribute(_type, i));
        const auto [min, max] = GrowthRules::RangeOf(*status, GrowthRules::GetDifficulty(*_difficultyData, point));
        const std::optional<int> gain = GetRandomRange(min, max);
        if (!gain) {
            return false;
        }
        // A gain is cut at the limit, so point 48 with gain 5 and limit 50 gives 50. A negative
        // gain lowers the value, so 30 with -2 gives 28 and marks the whole run as fallen.
        drawn[static_cast<std::size_t>(i)] = std::min(point + *gain, _difficultyData->limit_point);
        fell = fell || drawn[static_cast<std::size_t>(i)] < point;
    }
    // Written only after all five draws have succeeded, so a half-finished draw never reaches the
    // members.
    _trainingResult = drawn;
    _hasDescrease = fell;
    return true;
}

// Builds the full list of ten, with attribute n at index n - 1. The stored values go in first, and
// the current tab's five are then overwritten with the drawn ones. For pilates, the second result
// belongs to attribute 3 and lands at index 2.
std::vector<int> UITraining::ConvertTotalAttributeValue() const {
    std::vector<int> values;
    for (int type = 1; type <= 10; ++type) {
        values.push_back(TrainingValues::GetAttribute(Data().serverTrainingData, type));
    }
    for (int i = 0; i < 5; ++i) {
        values[static_cast<std::size_t>(GetAttribute(_type, i) - 1)] = _trainingResult[static_cast<std::size_t>(i)];
    }
    return values;
}

// withValues decides whether the drawn values go along or an empty list does. confirming only
// chooses which handler takes the answer.
void UITraining::Send(bool withValues, bool confirming) {
    engine::Ref<UITraining> self(this);
    NetworkManager::Instance().RequestPostTraining(
        static_cast<int>(_type), static_cast<int>(_costType), withValues,
        withValues ? ConvertTotalAttributeValue() : std::vector<int>{}, [self, confirming](const ParameterArray& param) {
            // A request that did not go out calls back [false].
            const bool* sent = UIParam::Get<bool>(param, 0);
            if (!self || (sent != nullptr && !*sent)) {
                return;
            }
            if (confirming) {
                self->OnRecvConfirmTraining(param);
            } else {
                self->OnRecvDoTraining(param);
            }
        });
}

void UITraining::OnClickedLeftBtn() {
    SoundManager::Instance().PlaySFX(eSoundID::sfx_fw_vote);
    if (_step == eStep::confirm) {
        // Stay: the run was paid for and reported without its values; the stored ones stand.
        _step = eStep::select;
        InitSlots();
        RefreshBtns();
        return;
    }
    // Stops before any cost is worked out when the tab has nothing left to gain.
    if (IsMaxTrainingValue()) {
        UIManager::Instance().SetToastPopup(Text("training_desc_max"));
        return;
    }
    const TableManager::TrainingCost* cost = GetCost(_type);
    _costType = eCostType::coin;
    _costValue = cost != nullptr ? cost->coin : 0;
    // The coins are checked first, and the short circuit means that nothing is drawn when they
    // don't suffice.
    if (!UIManager::Instance().CheckWealth(eWealthType::coin, _costValue) || !CalcTrainingData()) {
        return;
    }
    // A run without a fall is reported with its values at once. One with a fall goes out without
    // them, and the confirm button sends them later.
    Send(!_hasDescrease, false);
}

void UITraining::OnClickedRightBtn() {
    SoundManager::Instance().PlaySFX(eSoundID::sfx_fw_vote);
    if (_step == eStep::confirm) {
        // Sends the values of the run the player has just seen. Nothing is drawn again and no cost
        // is charged, because the answer goes to OnRecvConfirmTraining.
        Send(true, true);
        return;
    }
    if (IsMaxTrainingValue()) {
        UIManager::Instance().SetToastPopup(Text("training_desc_max"));
        return;
    }
    // A held training item is used before sapphires. RefreshBtns makes the same test, so the
    // button shows the price that this click will charge.
    if (Data().GetHaveItemCount(TrainingItem()) > 0) {
        _costType = eCostType::item;
        _costValue = 1;
        if (CalcTrainingData()) {
            Send(true, false);
        }
        return;
    }
    const TableManager::TrainingCost* cost = GetCost(_type);
    _costType = eCostType::sapphire;
    _costValue = cost != nullptr ? cost->sapphire : 0;
    engine::Ref<UITraining> self(this);
    // The draw waits for the sapphire check to call back, so nothing is drawn or sent if it
    // doesn't.
    UIManager::Instance().CheckSapphireUse(_costValue, [self] {
        if (self && self->CalcTrainingData()) {
            self->Send(true, false);
        }
    });
}

// Books the cost and starts the animations, but doesn't store the new values yet. The slots still
// hold the old points and animate from them to the drawn ones.
void UITraining::OnRecvDoTraining(const ParameterArray& /*param*/) {
    FirebaseLogManager::Instance().OnTraining(static_cast<int>(_costType), TrainingItem(), _costValue,
                                              static_cast<int>(_type),
                                              std::vector<int>(_trainingResult.begin(), _trainingResult.end()));
    switch (_costType) {
        case eCostType::item: Data().ChangeNormalItemNum(TrainingItem(), -_costValue); break;
        case eCostType::sapphire: Data().ChangeWealth(eWealthType::total_sapphire, -_costValue, false); break;
        case eCostType::coin: Data().ChangeWealth(eWealthType::coin, -_costValue, false); break;
    }
    // The top bar stays blocked until OnFinishedAnimation has counted every slot.
    if (ITopBar* hud = UIManager::Instance().TopBar()) {
        hud->SetTouchBlock(true);
    }
    // Must be reset before the loop, since an empty slot raises the count immediately.
    _aniCount = 0;
    for (std::size_t i = 0; i < slots.size(); ++i) {
        if (slots[i]) {
            slots[i]->PlayAnimation(_trainingResult[i]);
        } else {
            // An empty slot plays nothing, so it is counted as finished here. Otherwise the count
            // would never reach the number of slots and the top bar would stay blocked.
            OnFinishedAnimation();
        }
    }
}

void UITraining::OnFinishedAnimation() {
    if (++_aniCount < static_cast<int>(slots.size())) {
        return;
    }
    if (ITopBar* hud = UIManager::Instance().TopBar()) {
        hud->SetTouchBlock(false);
    }
    // A fall leaves the result unstored and swaps the buttons to stay and confirm. Without one
    // there is nothing to ask, and the handler for a confirmed run is called directly with no
    // answer.
    if (_hasDescrease) {
        _step = eStep::confirm;
        RefreshBtns();
        return;
    }
    _step = eStep::select;
    OnRecvConfirmTraining({});
}

// Stores the drawn values and returns to the select step. SetAttribute comes first because the
// slots, the difficulty and the next price are all read from the stored values.
void UITraining::OnRecvConfirmTraining(const ParameterArray& /*param*/) {
    const std::vector<int> values = ConvertTotalAttributeValue();
    TrainingValues::SetAttribute(Data().serverTrainingData, &values);
    _step = eStep::select;
    InitSlots();
    RefreshBtns();
}

void UITraining::OnClickedTab(int value) {
    if (value != 0 && value != 1) {
        engine::Log::Error(kTag, "can not parse type : " + std::to_string(value));
        return;
    }
    _type = static_cast<eType>(value);
    // Changing tabs also leaves the confirm step, so a result still waiting for a decision is
    // dropped and the stored values stand.
    _step = eStep::select;
    RefreshTab();
    RefreshBtns();
    InitSlots();
}

void UITraining::InitSlots() {
    for (int i = 0; i < static_cast<int>(slots.size()); ++i) {
        if (AttributeTrainingSlot* slot = slots[static_cast<std::size_t>(i)].Get()) {
            const int attribute = GetAttribute(_type, i);
            slot->Set(attribute, static_cast<int>(GetDifficulty(TrainingValues::GetAttribute(Data().serverTrainingData, attribute))),
                      _difficultyData);
        }
    }
}

void UITraining::RefreshTab() {
    if (tabRunning) {
        tabRunning->SetActive(_type == eType::running);
    }
    if (tabPilates) {
        tabPilates->SetActive(_type == eType::pilates);
    }
    SetShown(objAnimRunning, _type == eType::running);
    SetShown(objAnimPilates, _type == eType::pilates);
}

// Shows the button pair that fits _step. The item button is hidden at first and comes back only in
// the select step with a training item in hand.
void UITraining::RefreshBtns() {
    const bool selecting = _step == eStep::select;
    SetShown(objLeftSelectBtn, selecting);
    SetShown(objRightSelectBtn, selecting);
    SetShown(objLeftCancleBtn, !selecting);
    SetShown(objRightConfirmBtn, !selecting);
    SetShown(objRightSelectItemBtn, false);
    if (!selecting) {
        return;
    }
    ResourceManager& resources = ResourceManager::Instance();
    const TableManager::TrainingCost* cost = GetCost(_type);
    if (texLeftSelectBtn) {
        texLeftSelectBtn->SetImage(resources.GetWealthIcon(eWealthType::coin, eIconSize::icon));
    }
    SetText(lbLeftSelectValueBtn, N0(cost != nullptr ? cost->coin : 0));
    const int owned = Data().GetHaveItemCount(TrainingItem());
    if (owned <= 0) {
        if (texRightSelectBtn) {
            texRightSelectBtn->SetImage(resources.GetWealthIcon(eWealthType::total_sapphire, eIconSize::icon));
        }
        SetText(lbRightSelectValueBtn, N0(cost != nullptr ? cost->sapphire : 0));
        return;
    }
    SetShown(objRightSelectItemBtn, true);
    if (texRightSelectBtn) {
        texRightSelectBtn->SetImage(resources.GetItemIcon(TrainingItem(), eIconSize::icon));
    }
    // One item pays for a run whatever the sum of the attributes is, matching the _costValue of 1
    // set in OnClickedRightBtn.
    SetText(lbRightSelectValueBtn, "1");
    SetText(lbRightSelectItemDesc, Text("common_hold_count") + " : " + N0(owned));
}
