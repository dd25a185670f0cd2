#pragma once
// The reward codes of the cash-package rows ("cash_package.json" `reward_type`): a code space of
// their own, beside eRewardType. Convert explicitly; the two agree on 1 to 7 only by accident of
// history, and part ways from 8 on (honor coin 8 here is 12 there).

#include <optional>

#include <boost/describe/enum.hpp>

#include "core/eRewardType.h"

enum class eCashPackageRewardType {
    FreeSapphire = 1,
    Coin = 2,
    Heart = 3,
    PrincessCoin = 4,
    InappSapphire = 5,
    Wear = 6,
    WearSet = 7,
    HonorCoin = 8,
    UpcycleCoin = 9,
    Item = 11,
    Prop = 20,
};
BOOST_DESCRIBE_ENUM(eCashPackageRewardType, FreeSapphire, Coin, Heart, PrincessCoin, InappSapphire,
                    Wear, WearSet, HonorCoin, UpcycleCoin, Item, Prop)

// The code of a row; none for a code that names nothing here (10, 12 to 19, ...).
inline std::optional<eCashPackageRewardType> CashPackageRewardTypeOf(int code) {
    switch (code) {
        case 1: case 2: case 3: case 4: case 5: case 6: case 7: case 8: case 9: case 11: case 20:
            return static_cast<eCashPackageRewardType>(code);
        default:
            return std::nullopt;
    }
}

// The reward kind an entry of the code shows as; a wear set shows as its wears.
inline eRewardType ToRewardType(eCashPackageRewardType code) {
    switch (code) {
        case eCashPackageRewardType::FreeSapphire: return eRewardType::FreeSapphire;
        case eCashPackageRewardType::Coin: return eRewardType::Coin;
        case eCashPackageRewardType::Heart: return eRewardType::Heart;
        case eCashPackageRewardType::PrincessCoin: return eRewardType::PrincessCoin;
        case eCashPackageRewardType::InappSapphire: return eRewardType::InappSapphire;
        case eCashPackageRewardType::Wear:
        case eCashPackageRewardType::WearSet: return eRewardType::Wear;
        case eCashPackageRewardType::HonorCoin: return eRewardType::HonorCoin;
        case eCashPackageRewardType::UpcycleCoin: return eRewardType::UpcycleCoin;
        case eCashPackageRewardType::Item: return eRewardType::Item;
        case eCashPackageRewardType::Prop: return eRewardType::Prop;
    }
    return eRewardType::none;
}
