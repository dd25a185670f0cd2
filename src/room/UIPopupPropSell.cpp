/*
 * Lets the player pick how many copies to sell and passes that number to the opener. The picked
 * count has no field of its own: ShowCount writes it into SellCountLabel and _currentPickCount
 * parses it back, so that label's text is the state. A press on minus or plus starts CoRepeat,
 * which steps through ChangeCount within 0 and _sellableCount, while the minimum and maximum
 * buttons write the two ends directly.
 */
#include "room/UIPopupPropSell.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "core/ResourceManager.h"
#include "core/SoundManager.h"
#include "engine/engine.h"
#include "engine/input.h"
#include "engine/routine.h"
#include "tables/TableText.h"
#include "ui/UIManager.h"

namespace {

constexpr int kHoldMs = 500;
constexpr int kRepeatMs = 50;

// Parsing stops at the first character that is not a digit, and text without a leading number
// gives 0. The labels must therefore hold plain digits: "1,200" would read as 1.
int NumberIn(const engine::Ref<engine::Label>& label) {
    const engine::Label* live = label.Get();
    if (live == nullptr) {
        return 0;
    }
    const std::string text = live->Text();
    int value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

void Show(const engine::Ref<engine::Label>& label, const std::string& text) {
    if (engine::Label* live = label.Get()) {
        live->SetText(text);
    }
}

// Cuts to whole milliseconds, so a frame of 0.0167 s counts as 16.
int FrameMs() {
    return static_cast<int>(engine::Engine::Get().Time().deltaTime * 1000.0f);
}

}  // namespace

int UIPopupPropSell::_currentPickCount() const { return NumberIn(SellCountLabel); }
int UIPopupPropSell::_currentSellCoin() const { return NumberIn(SellCoinLabel); }

void UIPopupPropSell::SetData(const ParameterArray& param) {
    UIPopup::SetData(param);
    Show(PopupDescriptionLabel, TableText::GetString("txt_prop_sell_popup_msg"));
    Show(ConfirmBtnLabel, TableText::GetString("txt_btn_sell"));
    const auto* entry = param.empty() ? nullptr : std::any_cast<MyspaceInventoryPropData>(&param[0]);
    const auto* sellable = param.size() > 1 ? std::any_cast<int>(&param[1]) : nullptr;
    const auto* sell = param.size() > 2 ? std::any_cast<SellAction>(&param[2]) : nullptr;
    _invenPropData = entry != nullptr ? *entry : MyspaceInventoryPropData{};
    // Negative counts are raised to 0, since std::clamp in ChangeCount needs an upper bound that
    // is not below 0.
    _sellableCount = sellable != nullptr ? std::max(0, *sellable) : 0;
    _onSellCallback = sell != nullptr ? *sell : SellAction{};
    const auto& props = TableManager::Instance().myspacePropDic;
    const auto row = props.find(_invenPropData.prop_id);
    _propData = row != props.end() ? row->second : TableManager::MyspaceProp{};
    Show(PropNameLabel, TableText::GetString("prop_name_" + std::to_string(_invenPropData.prop_id)));
    Show(PropCountLabel, std::to_string(_invenPropData.count));
    Show(PropSellCoinLabel, std::to_string(_propData.prop_sell_coin));
    ShowCount(0);
    if (engine::Texture* icon = PropIcon.Get()) {
        icon->SetImage(ResourceManager::Instance().GetMyspacePropIcon(_invenPropData.prop_id));
    }
    engine::Ref<UIPopupPropSell> self(this);
    for (const auto& [listener, delta] : {std::pair{CountMinusBtnListener, -1},
                                          std::pair{CountPlusBtnListener, 1}}) {
        if (engine::TouchListener* live = listener.Get()) {
            // The binding is copied under a new name because lambdas could not capture structured
            // bindings directly before C++20. Releases are ignored here; CoRepeat notices them
            // itself.
            live->onPress = [self, step = delta](bool pressed, const engine::TouchEvent&) {
                if (UIPopupPropSell* popup = self.Get(); popup != nullptr && pressed) {
                    popup->OnPressCount(step);
                }
            };
        }
    }
}

void UIPopupPropSell::ShowCount(int count) {
    Show(SellCountLabel, std::to_string(count));
    Show(SellCoinLabel, std::to_string(count * _propData.prop_sell_coin));
}

void UIPopupPropSell::ChangeCount(int step) {
    // With 5 sellable, plus at 5 gives 6 and is cut back to 5; minus at 0 stays at 0.
    ShowCount(std::clamp(_currentPickCount() + step, 0, _sellableCount));
}

void UIPopupPropSell::OnPressCount(int step) {
    // A press during a running repeat is dropped, so two routines never step the same count.
    if (_longClickRunning) {
        return;
    }
    StartRoutine(CoRepeat(step));
}

engine::Routine UIPopupPropSell::CoRepeat(int step) {
    _longClickRunning = true;
    // The first step comes before any waiting, so a short tap still changes the count by one.
    ChangeCount(step);
    SoundManager::Instance().PlaySFX(eSoundID::sfx_button_touch_02);
    int held = 0;
    int countdown = kRepeatMs;
    while (true) {
        co_await engine::NextFrame{};
        // Tested before the timing, so the frame that sees the release adds no step.
        if (engine::Input::PressedObject(0) == nullptr) {
            break;
        }
        const int ms = FrameMs();
        // With frames of 16 ms the hold is reached after 32 frames (512 ms). The countdown then
        // goes 50, 34, 18, 2, -14 and the following frame steps, so the count moves on every fifth
        // frame.
        if (held < kHoldMs) {
            held += ms;
            continue;
        }
        if (countdown < 1) {
            ChangeCount(step);
            countdown = kRepeatMs;
        } else {
            countdown -= ms;
        }
    }
    _longClickRunning = false;
}

void UIPopupPropSell::OnClickMinimumBtn() {
    SoundManager::Instance().PlaySFX(eSoundID::sfx_button_touch_02);
    ShowCount(0);
}

void UIPopupPropSell::OnClickMaximumBtn() {
    SoundManager::Instance().PlaySFX(eSoundID::sfx_button_touch_02);
    ShowCount(_sellableCount);
}

void UIPopupPropSell::OnClickSellBtn() {
    const int count = _currentPickCount();
    // Nothing picked shows a toast and leaves the popup open for another choice.
    if (count < 1) {
        UIManager::Instance().SetToastPopup(TableText::GetString("server_error_24002"));
        SoundManager::Instance().PlaySFX(eSoundID::sfx_locked_01);
        return;
    }
    if (_onSellCallback) {
        _onSellCallback(count);
    }
    OnClose();
}
