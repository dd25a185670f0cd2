/*
 * Compares the room's level with the next one, shows the gain and the price, and lets the upgrade
 * through only when the wealth checks pass. SetData keeps the level and the opener's action;
 * OnClickUpgradeBtn looks the rows up again from that level. The balances are only read here, so
 * the spending is left to the action.
 */
#include "room/UIPopupMyspaceUpgradeCapacity.h"

#include <string>

#include "core/Utils.h"
#include "core/eWealthType.h"
#include "player/DataManager.h"
#include "tables/TableManager.h"
#include "tables/TableText.h"
#include "ui/UIManager.h"

namespace {

void Show(const engine::Ref<engine::Label>& label, const std::string& text) {
    if (engine::Label* live = label.Get()) {
        live->SetText(text);
    }
}

// Null means the table has no such level, which is how both methods notice that the room is
// already at the top.
const TableManager::MyspaceLv* LevelRow(int level) {
    const auto& levels = TableManager::Instance().myspaceLvDic;
    const auto row = levels.find(level);
    return row != levels.end() ? &row->second : nullptr;
}

constexpr engine::Color kShort{1.0f, 0.0f, 0.0f, 1.0f};

}  // namespace

void UIPopupMyspaceUpgradeCapacity::SetData(const ParameterArray& param) {
    UIPopup::SetData(param);
    const PlayerData& me = *DataManager::Instance().m_cMyInfo;
    Show(currentCurrencyInfoLabel_lb, TableText::GetString("txt_mycurrency"));
    Show(currentSapphireAmountLabel, std::to_string(me.sapphire));
    Show(currentCoinAmountLabel, std::to_string(me.coin));
    Show(popupTitleLabel_lb, TableText::GetString("txt_expand_space"));
    Show(costLabel_lb, TableText::GetString("txt_cost"));
    Show(previewUpgradeLabel_lb, TableText::GetString("txt_result"));
    Show(upgradeBtnLabel_lb, TableText::GetString("txt_btn_upgrade"));
    const int* level = param.empty() ? nullptr : std::any_cast<int>(&param[0]);
    // Without an int as the first parameter the level becomes -1.
    _spaceLv = level != nullptr ? *level : -1;
    const auto* action = param.size() > 1 ? std::any_cast<UIAction>(&param[1]) : nullptr;
    _onUpgrade = action != nullptr ? *action : UIAction{};

    const TableManager::MyspaceLv* current = LevelRow(_spaceLv);
    const TableManager::MyspaceLv* next = LevelRow(_spaceLv + 1);
    // The price of a step is in the row being left, not the one being reached. With capacities of
    // 50 and 70 the label shows "+ 20", at the cost in the row of 50.
    if (current != nullptr && next != nullptr) {
        Show(addedCapacityLabel,
             Utils::CreateStringBuilderStrFormat(
                 "+ {0}", {next->prop_capacity_max - current->prop_capacity_max}));
        Show(costSapphireAmountLabel, std::to_string(current->sapphire_cost));
        Show(costCoinAmountLabel, std::to_string(current->coin_cost));
        Show(currentCapacityLabel, std::to_string(current->prop_capacity_max));
        Show(nextCapacityLabel, std::to_string(next->prop_capacity_max));
        // Red only marks the shortage; the button stays usable and the tap does the real check.
        if (me.sapphire < current->sapphire_cost && costSapphireAmountLabel) {
            costSapphireAmountLabel->SetColor(kShort);
        }
        if (me.coin < current->coin_cost && costCoinAmountLabel) {
            costCoinAmountLabel->SetColor(kShort);
        }
    }
    // Depends on the next level alone, so a player who cannot pay still sees the button text.
    if (upgradeBtnLabel_lb) {
        upgradeBtnLabel_lb->Owner()->SetActive(next != nullptr);
    }
}

void UIPopupMyspaceUpgradeCapacity::OnClickUpgradeBtn() {
    const TableManager::MyspaceLv* current = LevelRow(_spaceLv);
    UIManager& ui = UIManager::Instance();
    if (current != nullptr && LevelRow(_spaceLv + 1) != nullptr) {
        // One passing sapphire check is enough, and the second runs only if the first fails. Coins
        // are checked only after a sapphire check has passed.
        const bool sapphires = ui.CheckWealth(eWealthType::free_sapphire, current->sapphire_cost) ||
                               ui.CheckWealth(eWealthType::inapp_sapphire, current->sapphire_cost);
        if (sapphires && ui.CheckWealth(eWealthType::coin, current->coin_cost) && _onUpgrade) {
            _onUpgrade();
        }
    }
    OnClose();
}
