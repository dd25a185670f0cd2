// The mail box's receipts: one mail of the system or friend box, one bought product collected
// from the in-app box, and the receive-all of the system box, each logged as a bonus named after
// the mail, followed by the get events of its rewards.

#include <string>
#include <vector>

#include "analytics/FirebaseLogManager.h"
#include "net/NetworkManager.h"
#include "tables/TableManager.h"

namespace {

// Logs mail receipts under a name and category looked up from the mail. A normal mail sends one
// bonus and then its rewards, while an in-app mail with a known product sends the rewards alone.
// Receive-all filters its list, passes ordinary mails through the normal path with rewards rebuilt
// from their fields, and merges the ticket mails into one bonus because their rewards come as a
// single list.
constexpr const char* kHeart = " 하트";
constexpr const char* kSeasonPass = "시즌패스";
constexpr const char* kStyleArena = "스타일 아레나";
constexpr const char* kAmbassadorPass = "앰버서더 패스";
constexpr const char* kSeasonPassCategoryKey = "content_jang_seasonpass";
constexpr const char* kAmbassadorPassKey = "mail_name_27_14000001";
constexpr int kProductMail = 27;
constexpr int kAmbassadorPassProductType = 14;

const std::string& PlayerId() { return NetworkManager::Instance().strUserID; }

// A category that is not listed gives an empty string, which OnEventInappMailReceive takes as the
// sign to use the mail's name instead.
std::string ShopCategorySlug(eInAppShopCategory category) {
    switch (category) {
        case eInAppShopCategory::Event:
            return "이벤트";
        case eInAppShopCategory::Monthly:
            return "월정액";
        case eInAppShopCategory::Sapphire:
            return "사파이어";
        case eInAppShopCategory::Package:
            return "패키지";
        case eInAppShopCategory::Dress:
            return "의상 패키지";
        default:
            return {};
    }
}

// The separator is added only once there is text before it: A and B give "A_B", and a single part
// stays as it is.
std::string Joined(const std::vector<std::string>& parts) {
    std::string text;
    for (const std::string& part : parts) {
        text += (text.empty() ? "" : "_") + part;
    }
    return text;
}

}  // namespace

// Some kinds of mail share a fixed category. The others use their own bonus name as the category,
// so the result is empty only when that name is.
std::string FirebaseLogManager::GetMailBonusCategorySlug(int mail_lang_id,
                                                         const std::string& bonus_slug) {
    switch (static_cast<TPMailLanguageType>(mail_lang_id)) {
        case TPMailLanguageType::FriendHeart:
            return std::string(slug_friend) + kHeart;
        case TPMailLanguageType::SeasonPass:
        case TPMailLanguageType::PrimiumPass:
            return kSeasonPass;
        case TPMailLanguageType::FirstTierReward:
            return kStyleArena;
        case TPMailLanguageType::AmbassadorPass:
        case TPMailLanguageType::PrimiumAmbassador:
            return kAmbassadorPass;
        default:
            return bonus_slug;
    }
}

// Rebuilds a reward list from the separate amount fields of a mail, for receive-all, which gets no
// list per ordinary mail. Null gives an empty list.
std::vector<RewardInfo> FirebaseLogManager::GetMailRewardList(const ServerMailItemData* mailData) {
    std::vector<RewardInfo> rewards;
    if (mailData == nullptr) {
        return rewards;
    }
    const ServerMailItemData& mail = *mailData;
    // Amounts of 0 or less add nothing, so a mail that holds only 50 coins gives a list of one
    // entry.
    const auto add = [&rewards](int count, eRewardType type, int id) {
        if (count > 0) {
            rewards.emplace_back(type, count, id, false);
        }
    };
    // A single field carries both kinds of sapphire, and the mail's reward_type tells them apart:
    // in-app ones get id 1, free ones id 2.
    const bool paid = mail.reward_type == static_cast<int>(eRewardType::InappSapphire);
    add(mail.sapphire, paid ? eRewardType::InappSapphire : eRewardType::FreeSapphire, paid ? 1 : 2);
    add(mail.coin, eRewardType::Coin, 4);
    add(mail.princess_coin, eRewardType::PrincessCoin, 5);
    add(mail.honor_coin, eRewardType::HonorCoin, 8);
    add(mail.upcycle_coin, eRewardType::UpcycleCoin, 7);
    add(mail.heart, eRewardType::Heart, 6);
    // Items and wears are recognised by their id, not by their count, which is passed on as it
    // stands.
    if (mail.item_id > 0) {
        rewards.emplace_back(eRewardType::Item, mail.item_cnt, mail.item_id, false);
    }
    if (mail.wear_id > 0) {
        rewards.emplace_back(eRewardType::Wear, mail.wear_cnt, mail.wear_id, false);
    }
    return rewards;
}

// A product mail is named by its product and the others by their kind: kind 27 with pid 5 gives
// mail_name_27_5, kind 3 gives mail_name_3.
std::string FirebaseLogManager::MailNameKey(const ServerMailItemData& mailData) {
    if (mailData.mail_lang_id == kProductMail) {
        return "mail_name_27_" + std::to_string(mailData.pid);
    }
    return "mail_name_" + std::to_string(mailData.mail_lang_id);
}

void FirebaseLogManager::OnEventNormalMailReceive(const ServerMailItemData* mailData,
                                                  const std::vector<RewardInfo>* rewardList) {
    // Without rewards not even the bonus is sent. Receive-all relies on this for mails from which
    // GetMailRewardList extracts nothing.
    if (mailData == nullptr || rewardList == nullptr || rewardList->empty()) {
        return;
    }
    const std::string bonus = TPGetString(MailNameKey(*mailData));
    const std::string category = GetMailBonusCategorySlug(mailData->mail_lang_id, bonus);
    myStashEvent.GetBonus(PlayerId(), _DUMMY_CHARACTER_ID_, bonus, false, category);
    TPStash_GetRewards(rewardList, entity::GetBonus, category, bonus, true);
}

void FirebaseLogManager::OnEventInappMailReceive(const ServerMailItemData* mailData,
                                                 const std::vector<RewardInfo>* rewardList) {
    if (mailData == nullptr || rewardList == nullptr || rewardList->empty()) {
        return;
    }
    const TableManager& tables = TableManager::Instance();
    const auto product = tables.productMapDataDic.find(mailData->pid);
    // A pid without a product row is logged as a normal mail, which also means that it gets a
    // bonus event.
    if (product == tables.productMapDataDic.end()) {
        OnEventNormalMailReceive(mailData, rewardList);
        return;
    }
    const std::string fallbackKey = "mail_name_27_" + std::to_string(mailData->pid);
    std::string categoryKey;
    std::string place;
    // The two passes are recognised by product type and set only a category key. The shop rows are
    // searched for the remaining products alone, and a match there sets the key and the place
    // together.
    if (product->second.GetProductType() == TableManager::ProductMapData::eProductType::SeasonPass) {
        categoryKey = kSeasonPassCategoryKey;
    } else if (product->second.product_type == kAmbassadorPassProductType) {
        categoryKey = kAmbassadorPassKey;
    } else {
        for (const auto& [id, row] : tables.cashshopClientDataDic) {
            if (row.product_id == product->second.id) {
                categoryKey = row.name_language_id;
                place = ShopCategorySlug(row.GetCategory());
                break;
            }
        }
    }
    // Reached with no place for both passes, for a product without a shop row and for a row whose
    // category has no slug; the mail's own name then stands in.
    if (place.empty()) {
        place = TPGetString(fallbackKey);
    }
    const std::string category = TPGetString(categoryKey);
    for (const RewardInfo& reward : *rewardList) {
        const entity from = reward.rewardType == eRewardType::FreeSapphire ? entity::InAppPurchase
                                                                           : entity::GetBonus;
        TPStash_GetReward(reward, from, category, place, true);
    }
}

void FirebaseLogManager::OnEventMailAllReceive(const TPMailDatas& tpMailDatas,
                                               const std::vector<RewardInfo>* itemTicketRewardList) {
    // A copy is needed because the parameter is const and the heart mails are erased from the
    // list. The pointers in collected refer to this copy, so it must not change size after the
    // loop below has started.
    std::vector<ServerMailItemData> mails = tpMailDatas.serverMailItemDataList;
    if (!tpMailDatas.isHeartInclude) {
        std::erase_if(mails, [](const ServerMailItemData& mail) {
            return mail.reward_type == static_cast<int>(eRewardType::Heart);
        });
    }
    if (mails.empty()) {
        return;
    }
    const bool tickets = itemTicketRewardList != nullptr && !itemTicketRewardList->empty();
    std::vector<const ServerMailItemData*> collected;
    for (const ServerMailItemData& mail : mails) {
        // Ticket mails are held back because their rewards are in itemTicketRewardList, not in the
        // mail. Without that list they are left out, and experience mails are skipped in either
        // case.
        if (mail.reward_type == static_cast<int>(eRewardType::ItemTicket)) {
            if (tickets) {
                collected.push_back(&mail);
            }
        } else if (mail.reward_type != static_cast<int>(eRewardType::Exp)) {
            const std::vector<RewardInfo> rewards = GetMailRewardList(&mail);
            OnEventNormalMailReceive(&mail, &rewards);
        }
    }
    if (!tickets || collected.empty()) {
        return;
    }
    std::vector<std::string> names;
    std::vector<std::string> categories;
    for (const ServerMailItemData* mail : collected) {
        const std::string bonus = TPGetString(MailNameKey(*mail));
        const std::string category =
            bonus.empty() ? std::string() : GetMailBonusCategorySlug(mail->mail_lang_id, bonus);
        // A mail without a name or category is left out of both lists, which keeps the names and
        // categories in step.
        if (!category.empty()) {
            names.push_back(bonus);
            categories.push_back(category);
        }
    }
    if (names.empty()) {
        return;
    }
    // Mails A and B, both of category X, become one bonus "A_B" in category "X_X", and the rewards
    // below repeat the same two strings so that they match it.
    myStashEvent.GetBonus(PlayerId(), _DUMMY_CHARACTER_ID_, Joined(names), false,
                          Joined(categories));
    TPStash_GetRewards(itemTicketRewardList, entity::GetBonus, Joined(categories), Joined(names),
                       true);
}

void FirebaseLogManager::OnMailReceiveGetVipExp(int totalExp, int beforeLevel, int currentLevel) {
    TPStash_GetVipExp(totalExp, beforeLevel, currentLevel);
}
