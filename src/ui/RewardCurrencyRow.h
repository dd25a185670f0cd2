#pragma once
// How the reward and item-detail popups show a currency: its icon (an Icon_Other texture), the
// text key of its name and that of its description.

#include <string_view>

#include "core/eRewardType.h"

struct RewardCurrencyRow {
    eRewardType type;
    std::string_view icon;
    std::string_view nameKey;
    std::string_view descKey;

    // The row of a currency; null for every other kind.
    static const RewardCurrencyRow* Find(eRewardType type) {
        // The paid-sapphire description key is spelt as the text table spells it.
        static constexpr RewardCurrencyRow kRows[] = {
            {eRewardType::FreeSapphire, "common_hud_sapphire_middle", "common_free_sapphire",
             "common_free_sapphire_des"},
            {eRewardType::Coin, "common_hud_coin_middle", "common_coin", "common_coin_des"},
            {eRewardType::Heart, "common_hud_heart_middle", "common_heart", "common_heart_des"},
            {eRewardType::PrincessCoin, "common_hud_princessCoin_middle", "common_princess_coin",
             "common_princess_coin_des"},
            {eRewardType::InappSapphire, "common_hud_inapp_sapphire_middle",
             "common_inapp_sapphire", "common_ianpp_sapphire_des"},
            {eRewardType::HonorCoin, "common_hud_honorCoin_middle", "common_honor_coin",
             "common_honor_coin_des"},
            {eRewardType::UpcycleCoin, "common_hud_upcycleCoin_middle", "common_upcycle_coin",
             "common_upcycle_coin_des"},
        };
        for (const RewardCurrencyRow& row : kRows) {
            if (row.type == type) {
                return &row;
            }
        }
        return nullptr;
    }
};
