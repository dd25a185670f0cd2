/*
 * Keeps the state behind the new-content marks and clears it once the player has seen something.
 * The state lives in three places: the flags read from the login reply, fields inside
 * DataManager's cached server records, and values in the local settings store.
 * InitServerNewMarkData rebuilds the first from scratch, so later changes to those flags last
 * until it runs again. The stored settings outlive a login, and their meaning differs by key: some
 * hold 1 for a mark that is on, others 1 for an item already seen, others the last season, count
 * or time.
 */
#include "lobby/CorvenaNewMarkManager.h"

#include <boost/json.hpp>

#include "brandzone/AmbassadorSeason.h"
#include "brandzone/mall/BrandZoneRules.h"
#include "core/DateTime.h"
#include "core/TimeManager.h"
#include "engine/log.h"
#include "engine/settings_store.h"
#include "net/NetworkManager.h"
#include "player/DataManager.h"
#include "tables/TableManager.h"

namespace {

constexpr const char* kTag = "CorvenaNewMarkManager";

// The id follows the prefix with nothing between, so id 42 gives the prefix plus "42". Changing a
// prefix orphans the values already stored under it.
std::string Key(std::string_view prefix, int id) {
    std::string key(prefix);
    key += std::to_string(id);
    return key;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Login

void CorvenaNewMarkManager::InitServerNewMarkData(const boost::json::value& reply) {
    // Clearing first keeps flags of an earlier reply from surviving into this one.
    serverNewMarkDataDic.clear();
    const boost::json::object* msg = nullptr;
    if (const boost::json::object* envelope = reply.if_object()) {
        if (const boost::json::value* found = envelope->if_contains("msg")) {
            msg = found->if_object();
        }
    }
    // The enum's number is the field name in msg, so renumbering eNewMarkContents changes which
    // answer each flag takes. Value 0 is skipped and max is the end mark. With msg
    // {"1":"Y","2":"N"}, flag 1 becomes true, and 2 and the rest false; a reply without a msg
    // object sets them all false.
    for (int i = 1; i < static_cast<int>(eNewMarkContents::max); ++i) {
        bool flag = false;
        if (msg != nullptr) {
            if (const boost::json::value* value = msg->if_contains(std::to_string(i))) {
                const boost::json::string* text = value->if_string();
                // Just the exact string "Y" counts; a lowercase "y", a number or a boolean reads
                // as false.
                flag = text != nullptr && *text == "Y";
            }
        }
        serverNewMarkDataDic[static_cast<eNewMarkContents>(i)] = flag;
    }
}

// A type with no entry reads as false, so this can be asked before the login reply has arrived. It
// uses find because operator[] would insert an entry and can't be called in a const method.
bool CorvenaNewMarkManager::GetServerFlag(eNewMarkContents type) const {
    const auto found = serverNewMarkDataDic.find(type);
    return found != serverNewMarkDataDic.end() && found->second;
}

// ---------------------------------------------------------------------------------------------
// Server flags: the server is not told; the next login's answer is its own again.

void CorvenaNewMarkManager::UnMarkNewEventJourney() {
    serverNewMarkDataDic[eNewMarkContents::EventJourney] = false;
}

void CorvenaNewMarkManager::ReleaseFashionAcademySeasonNewMark() {
    serverNewMarkDataDic[eNewMarkContents::FashionAcademy] = false;
}

void CorvenaNewMarkManager::ReleaseDiaryNewMark() {
    serverNewMarkDataDic[eNewMarkContents::MagazineFavoriteReward] = false;
    serverNewMarkDataDic[eNewMarkContents::DiaryFavoriteReward] = false;
}

void CorvenaNewMarkManager::ReleaseMailBoxNewMark() {
    serverNewMarkDataDic[eNewMarkContents::Mailbox] = false;
}

void CorvenaNewMarkManager::ReleaseInappMailNewMark() {
    serverNewMarkDataDic[eNewMarkContents::InappMail] = false;
}

// Unlike the releases above, this can also switch its flag on, which lets a join request that
// arrives after login show up.
void CorvenaNewMarkManager::SetClubMemberRequest(bool hasData) {
    serverNewMarkDataDic[eNewMarkContents::ClubJoinRequest] = hasData;
}

// ---------------------------------------------------------------------------------------------
// Cached server records

void CorvenaNewMarkManager::SetGirlOpenState(int girlNum, bool isActive) {
    auto& girls = DataManager::Instance().serverTempleGirlDataDic;
    auto found = girls.find(girlNum);
    if (found == girls.end()) {
        engine::Log::Warning(kTag, "SetGirlOpenState : no temple girl " + std::to_string(girlNum));
        return;
    }
    found.value().new_mark = isActive ? 'Y' : 'N';
}

void CorvenaNewMarkManager::ReleasedClubStageNewmark() {
    auto& member = DataManager::Instance().serverUserClubMember;
    // A player without a club has no member record, and there is nothing to clear.
    if (member) {
        member->stage_open_yn = "N";
    }
}

// Clears the marks in the cached friends at once and then sends a single request for them all.
// endAction runs from that request's callback; when no friend was marked the result is false and
// endAction is not called, so the caller has to carry on by itself. A second call before the reply
// also returns false unless new marks have come in.
bool CorvenaNewMarkManager::UnMarkFriendNewMark(std::function<void()> endAction) {
    bool changed = false;
    for (auto it = DataManager::Instance().serverFriendData.begin();
         it != DataManager::Instance().serverFriendData.end(); ++it) {
        if (it->second.new_mark == "Y") {
            it.value().new_mark = "N";
            changed = true;
        }
    }
    if (!changed) {
        return false;
    }
    NetworkManager::Instance().RequestUnNewMark(3, 0, [endAction = std::move(endAction)] {
        // Calling an empty std::function throws, so a caller without a follow-up may pass an empty
        // one.
        if (endAction) {
            endAction();
        }
    });
    return true;
}

// ---------------------------------------------------------------------------------------------
// Stored keys

void CorvenaNewMarkManager::SetWearNewMark(int wearId, bool isActive) {
    // Here and for closet items 1 means the mark is on, the reverse of the shop item keys below,
    // where 1 is written on release.
    engine::Settings::SetInt(Key(wearNewMarkKey, wearId), isActive ? 1 : 0);
}

void CorvenaNewMarkManager::SetClosetItemNewMark(int itemId, bool isActive) {
    engine::Settings::SetInt(Key(itemNewMarkKey, itemId), isActive ? 1 : 0);
}

void CorvenaNewMarkManager::ReleaseClosetItemNewMark() {
    for (const auto& [id, item] : TableManager::Instance().itemDataDic) {
        // Goes by the item table, not by what the player owns, so a 0 is stored for each select
        // ticket, owned or not.
        if (item.GetItemType() == eItemType::item_select_ticket) {
            SetClosetItemNewMark(id, false);
        }
    }
}

void CorvenaNewMarkManager::ReleasExhibitionCategory(int type) {
    const TableManager& tables = TableManager::Instance();
    for (const auto& [id, shop] : tables.shopDataDic) {
        if (!BrandZoneRules::IsExhibitionWear(shop)) {
            continue;
        }
        const auto wear = tables.wearDataDic.find(shop.product_id);
        if (wear == tables.wearDataDic.end()) {
            engine::Log::Warning(kTag, "can not found wear id : " + std::to_string(shop.product_id));
            continue;
        }
        if (wear->second.type == type) {
            // The key takes the wear id in product_id, not the shop row's id. Two shop rows
            // selling the same wear write the same key twice, which changes nothing.
            ReleasExhibitionItem(shop.product_id);
        }
    }
}

void CorvenaNewMarkManager::ReleasExhibitionItem(int itemId) {
    engine::Settings::SetInt(Key(exhibitionShopNewItemKey, itemId), 1);
}

void CorvenaNewMarkManager::ReleasInappMainCategory(int category) {
    for (const auto& [id, row] : TableManager::Instance().cashshopClientDataDic) {
        if (row.menu_id == category) {
            // In-app items are keyed by the client row's own id; product_id serves just to look up
            // the product type in ReleasInappSubCategory.
            ReleasInappItem(row.id);
        }
    }
}

void CorvenaNewMarkManager::ReleasInappSubCategory(int subCategory) {
    const TableManager& tables = TableManager::Instance();
    for (const auto& [id, row] : tables.cashshopClientDataDic) {
        const auto product = tables.productMapDataDic.find(row.product_id);
        if (product == tables.productMapDataDic.end()) {
            continue;
        }
        const int type = product->second.product_type;
        // A subcategory covers two product types at fixed offsets: subCategory 1 matches types 6
        // and 9, and 2 matches 7 and 10.
        if (type == subCategory + 5 || type == subCategory + 8) {
            ReleasInappItem(row.id);
        }
    }
}

void CorvenaNewMarkManager::ReleasInappItem(int itemId) {
    engine::Settings::SetInt(Key(inappShopNewItemKey, itemId), 1);
}

void CorvenaNewMarkManager::UnMarkNewEventLuckyShop(int id) {
    const DateTime now = TimeManager::Instance().presentServerTime();
    for (const auto& row : TableManager::Instance().shopEventDurationDataList) {
        // Both ends of the period are inclusive, and now is read once so every row is tested
        // against the same moment. The first running row with this id wins; if none is running,
        // nothing is stored.
        if (row.lucky_shop_id == id && row.start_datetime <= now && row.end_datetime >= now) {
            // One value is kept per type: a row of type 2 with lucky_shop_id 31 stores 31 under
            // the key ending in "_2", replacing the previous shop of that type.
            engine::Settings::SetInt(GetEventLuckyShopKey(row.type), row.lucky_shop_id);
            return;
        }
    }
}

std::string CorvenaNewMarkManager::GetEventLuckyShopKey(int type) {
    return std::string(eventLuckyShopKey) + "_" + std::to_string(type);
}

void CorvenaNewMarkManager::ReleasEventRechargeNewSeason() {
    // Stores the season number instead of a yes or no, so a later season differs from it without
    // any reset.
    engine::Settings::SetInt(eventRechargeSeason,
                             DataManager::Instance().m_cMyInfo->sapphire_reward_season);
}

void CorvenaNewMarkManager::ReleaseLuckyday() {
    engine::Settings::SetString(luckydayKey, TimeManager::Instance().presentServerTime().ToString());
}

void CorvenaNewMarkManager::SetProfileFrame() {
    engine::Settings::SetInt(profileFrameKey, 1);
}

void CorvenaNewMarkManager::SetProfileEntitle() {
    engine::Settings::SetInt(profileEntitleKey, 1);
}

void CorvenaNewMarkManager::SetProfileNametag() {
    engine::Settings::SetInt(profileNametagKey, 1);
}

void CorvenaNewMarkManager::ReleaseProfileNewmark() {
    // The three setters above each switch on one mark; this clears them together, including those
    // never set.
    engine::Settings::SetInt(profileFrameKey, 0);
    engine::Settings::SetInt(profileEntitleKey, 0);
    engine::Settings::SetInt(profileNametagKey, 0);
}

void CorvenaNewMarkManager::SetAmbassadorSeason() { AmbassadorSeason::RecordSeasonSeen(); }

void CorvenaNewMarkManager::SetAmbassadorTopRankSeason() {
    // Has its own key, so recording the top-rank season doesn't touch what RecordSeasonSeen keeps.
    engine::Settings::SetInt(ambassadorNewTopRankKey, AmbassadorSeason::GetSeasonId());
}

void CorvenaNewMarkManager::SetClubChat(const std::string& time) {
    engine::Settings::SetString(clubChatKey, time);
}

void CorvenaNewMarkManager::ReleaseClubChat() {
    const DataManager& data = DataManager::Instance();
    // Outside a club the stored time is left as it was. In one, the cached club's last chat time
    // is recorded, so this covers messages up to the last club data received.
    if (!data.serverUserClubMember) {
        return;
    }
    SetClubChat(data.serverClubData.last_club_chat_time);
}

void CorvenaNewMarkManager::ReleasedClubBossPlayCnt() {
    engine::Settings::SetInt(clubBossPlayCntKey, 0);
}

void CorvenaNewMarkManager::SetTheatreNewmark() {
    engine::Settings::SetInt(theatreKey, TimeManager::Instance().presentServerTime().DayOfYear());
}

void CorvenaNewMarkManager::ReleaseLayoutNewMark() {
    // The table's row count is the record: with 12 layouts 12 is stored, and a table grown to 14
    // no longer matches. Swapping one row for another leaves the count equal. The style count
    // below works the same way.
    engine::Settings::SetInt(layoutCountKey,
                             static_cast<int>(TableManager::Instance().diaryPageLayoutDic.size()));
}

void CorvenaNewMarkManager::ReleaseStyleNewMark() {
    engine::Settings::SetInt(styleCountKey,
                             static_cast<int>(TableManager::Instance().diaryStyleTitleDic.size()));
}
