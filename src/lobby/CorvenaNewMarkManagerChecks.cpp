// The red-dot checks of the story, the brand ambassador, the diary, the collections, the closet,
// the dress room and the shops.

#include <algorithm>
#include <charconv>
#include <cstring>
#include <unordered_set>

#include "player/state/academy/DispatchRecords.h"
#include "brandzone/AmbassadorSeason.h"
#include "brandzone/mall/BrandZoneRules.h"
#include "core/TimeManager.h"
#include "core/Utils.h"
#include "engine/log.h"
#include "engine/settings_store.h"
#include "lobby/CorvenaNewMarkManager.h"
#include "player/DataManager.h"
#include "story/JourneyRules.h"
#include "tables/TableManager.h"

namespace {

// Works out, at the moment of asking, whether a red dot is due, from the player records in
// DataManager, the rows in TableManager, the login flags and the settings store. The broad checks
// are built from narrower ones: the lobby's journey dot asks the story, garden and dispatch
// checks, and the shop dots fold per-tab arrays into one answer. Most walks stop at the first hit,
// so the order of the conditions decides how much is read. Stored keys have two opposite meanings
// here: for the closet and dress room a missing key means seen, while for the exhibition and
// in-app shops it means new. CheckInappFreeOrder can add a package status, which is why it and the
// checks that call it are not const.
constexpr const char* kTag = "CorvenaNewMarkManager";

// Joins prefix and decimal id, so "inapp_shop_item_" and 42 give "inapp_shop_item_42". The text
// has to match the key written when the item is marked as seen, or the dot would never go out.
std::string Key(std::string_view prefix, int id) {
    std::string key(prefix);
    key += std::to_string(id);
    return key;
}

// The same key written into a buffer on the stack: a list's cells each check one, and a key
// past the short-text length would otherwise cost every cell an allocation.
class StackKey {
public:
    // The prefix is cut to at most 52 of the 64 characters, which leaves 12 for the number. The
    // longest int takes 11, so to_chars cannot run out of room and its error code needs no test.
    // "item_new_mark_" with id 305 copies 14 characters, writes 3 and ends with size_ 17. A longer
    // prefix would be shortened without notice, so two long prefixes with the same beginning could
    // share a key.
    StackKey(std::string_view prefix, int id) {
        const size_t copied = std::min(prefix.size(), sizeof(text_) - kNumberRoom);
        std::memcpy(text_, prefix.data(), copied);
        const auto written = std::to_chars(text_ + copied, text_ + sizeof(text_), id);
        size_ = static_cast<size_t>(written.ptr - text_);
    }
    // The view points into this object and has no closing zero. Passing a temporary StackKey
    // straight into a call is fine, because it lives until the full expression ends; a view kept
    // from such a temporary would dangle.
    operator std::string_view() const { return {text_, size_}; }  // NOLINT: read as the key

private:
    static constexpr size_t kNumberRoom = 12;  // "-2147483648"
    char text_[64];
    size_t size_ = 0;
};

// Compares case and length exactly: "y" or an empty text is neither "Y" nor "N". Callers therefore
// differ on odd values depending on which letter they test for.
bool IsExactly(const std::string& text, const char* value) { return text == value; }

}  // namespace

// ---------------------------------------------------------------------------------------------
// Story, temple girls and dispatch

bool CorvenaNewMarkManager::CheckJourneyNewMarkMainLobby() const {
    // The event journey is not part of this answer; it has its own check in CheckNewEventJourney.
    return CheckGirlOpenState() || GetCanChapterClear() || CheckLabyrinthGardenNewStage() ||
           CheckDispath();
}

bool CorvenaNewMarkManager::CheckGirlOpenState() const {
    for (const auto& [id, girl] : DataManager::Instance().serverTempleGirlDataDic) {
        if (IsExactly(girl.new_mark, "Y")) {
            return true;
        }
    }
    return false;
}

// Asks about one girl, where the overload without an argument asks about the whole record. find is
// used rather than operator[], so asking about an unknown id adds no entry.
bool CorvenaNewMarkManager::CheckGirlOpenState(int templeGirlId) const {
    const auto& girls = DataManager::Instance().serverTempleGirlDataDic;
    const auto found = girls.find(templeGirlId);
    return found != girls.end() && IsExactly(found->second.new_mark, "Y");
}

// Walks the player's chapter records rather than the table, so a chapter without a record is never
// considered. Only rows of chapter_type 1 count for this general dot; the overload with an id does
// not test the type and answers for other chapters too.
bool CorvenaNewMarkManager::GetCanChapterClear() const {
    const auto& chapters = TableManager::Instance().chapterDataDic;
    for (const auto& [id, record] : DataManager::Instance().serverJourneyData.userChapterDataDic) {
        const auto row = chapters.find(id);
        if (row != chapters.end() && row->second.chapter_type == 1 && GetCanChapterClear(id)) {
            return true;
        }
    }
    return false;
}

bool CorvenaNewMarkManager::GetCanChapterClear(int chapter_id) const {
    const TableManager& tables = TableManager::Instance();
    const auto& userChapters = DataManager::Instance().serverJourneyData.userChapterDataDic;
    const auto record = userChapters.find(chapter_id);
    if (record == userChapters.end()) {
        return false;
    }
    // Only an exact "N" closes the chapter and only an exact "Y" counts as cleared, so other texts
    // pass on to the next tests. A chapter with no next chapter is never reported, even when
    // everything in it is done.
    if (IsExactly(record->second.is_open, "N") || IsExactly(record->second.cleared_yn, "Y") ||
        !JourneyRules::HasNextChapter(chapter_id) ||
        !JourneyRules::CheckChapterAllClear(chapter_id)) {
        return false;
    }

    // A hard chapter waits for its normal twin of the same number.
    const auto row = tables.chapterDataDic.find(chapter_id);
    // A chapter that has a record but no table row skips the twin test and goes straight to its
    // clear conditions.
    if (row != tables.chapterDataDic.end() && row->second.difficulty == 2) {
        // normalId stays 0 when no normal chapter of type 1 has this number. The lookup below then
        // uses id 0, and without a player record under that id the hard chapter is refused.
        int normalId = 0;
        for (const auto& [id, chapter] : tables.chapterDataDic) {
            if (chapter.difficulty == 1 && chapter.chapter_type == 1 &&
                chapter.chapter_num == row->second.chapter_num) {
                normalId = id;
                break;
            }
        }
        const auto normal = userChapters.find(normalId);
        // The twin blocks only when its record is absent or says exactly "N".
        if (normal == userChapters.end() || IsExactly(normal->second.cleared_yn, "N")) {
            return false;
        }
    }

    // All conditions of the chapter must hold. With three rows of which two hold, 3 == 2 is false;
    // with no rows at all, 0 == 0 is true and the chapter can be cleared on the earlier tests
    // alone.
    int conditions = 0;
    int held = 0;
    for (const auto& condition : tables.chapterClearDataList) {
        if (condition.chapter_id != chapter_id) {
            continue;
        }
        ++conditions;
        if (CheckChapterClearData(condition)) {
            ++held;
        }
    }
    return conditions == held;
}

bool CorvenaNewMarkManager::CheckChapterClearData(
    const StoryTables::ChapterClearData& clearData) const {
    const DataManager& data = DataManager::Instance();
    const TableManager& tables = TableManager::Instance();
    // Counts owned wears whose table row satisfies `matches`; owned wears without a row are not
    // counted. With clear_value 3 it returns true at the third match without looking at the rest.
    // The lambda captures by reference, so it must not outlive this call.
    const auto countOwned = [&](auto matches) {
        // The walk stops once the count is reached; running out of wears first fails, so a
        // value of 0 still needs one owned wear.
        int count = 0;
        for (const auto& [wearId, wear] : data.ServerWearDataDict) {
            const auto row = tables.wearDataDic.find(wearId);
            if (row != tables.wearDataDic.end() && matches(row->second)) {
                ++count;
            }
            if (count >= clearData.clear_value) {
                return true;
            }
        }
        return false;
    };
    switch (clearData.clear_type) {
        case 1:
            // Counts all owned wears, with or without a table row. Unlike the brand and country
            // cases, a value of 0 holds here even for a player who owns nothing.
            return static_cast<int>(data.ServerWearDataDict.size()) >= clearData.clear_value;
        case 2:
            return countOwned([&](const TableManager::WearData& wear) {
                return wear.brand_id == clearData.clear_require_item;
            });
        case 3:
            return countOwned([&](const TableManager::WearData& wear) {
                return wear.country_id == clearData.clear_require_item;
            });
        // The badges are those of the condition's own chapter; clear_require_item is not read for
        // this type.
        case 4: {
            const auto& chapters = data.serverJourneyData.userChapterDataDic;
            const auto record = chapters.find(clearData.chapter_id);
            return record != chapters.end() && record->second.badges >= clearData.clear_value;
        }
        // Here clear_require_item is the id of a wear set and clear_value is not read: every piece
        // of the set must be owned. One missing piece fails the condition, and a set whose piece
        // list is empty passes.
        case 5: {
            const auto set = tables.wearSetDataDic.find(clearData.clear_require_item);
            if (set == tables.wearSetDataDic.end()) {
                return false;
            }
            for (const auto& [type, wearId] : set->second.GetWearSetDic()) {
                if (!data.ServerWearDataDict.contains(wearId)) {
                    return false;
                }
            }
            return true;
        }
        // An unknown clear_type counts as not held, so a chapter with such a row is never reported
        // as ready to clear.
        default:
            return false;
    }
}

bool CorvenaNewMarkManager::CheckLabyrinthGardenNewStage() const {
    const auto& chapters = DataManager::Instance().serverJourneyData.userChapterDataDic;
    const auto garden = chapters.find(TableManager::GetLabyrinthGardenChapterId());
    if (garden == chapters.end()) {
        return false;
    }
    // A stage counts as new while it is open and not yet played, so playing it is what removes it
    // from this check, with no stored key involved.
    for (const auto& [id, stage] : garden->second.stageDataDic) {
        if (Utils::ConvertYN(stage.is_open) && !Utils::ConvertYN(stage.played_yn)) {
            return true;
        }
    }
    return false;
}

bool CorvenaNewMarkManager::CheckDispath() const {
    for (const auto& [num, slot] : DataManager::Instance().serverDispatchSlotDic) {
        // CalcState is asked only for an open slot that has a vehicle, so the state of an idle or
        // closed slot has no effect on the dot.
        if (slot.open_yn && slot.vehicle_id != 0 &&
            slot.CalcState() == ServerDispatchSlot::eState::Complete) {
            return true;
        }
    }
    return false;
}

// The login flag counts only while some event journey row is in play. A flag still raised after
// the event has ended therefore shows nothing.
bool CorvenaNewMarkManager::CheckNewEventJourney() const {
    for (const auto& [id, row] : TableManager::Instance().eventJourneyDataDic) {
        if (row.isPlaySeason()) {
            return GetServerFlag(eNewMarkContents::EventJourney);
        }
    }
    return false;
}

// ---------------------------------------------------------------------------------------------
// Brand ambassador

bool CorvenaNewMarkManager::CheckAmbassadorSeason() const {
    // The stored numbers are compared with the current season, so a key left from an earlier
    // season marks the new one by itself: with season 3 in play and 2 stored, the dot is on. Once
    // the number matches, the achievement, pass and vote checks can still light it.
    const int season = AmbassadorSeason::GetSeasonId();
    const auto& seasons = TableManager::Instance().ambassadorSeasonDic;
    const auto row = seasons.find(season);
    if (row == seasons.end()) {
        engine::Log::Debug(kTag, "can not found season : " + std::to_string(season));
        return false;
    }
    const bool playing = row->second.IsPlaySeason();
    // The first season shows nothing while it is not in play. Without this exit, the closed-season
    // comparison below would light the dot, since the missing key reads as 0 and 0 differs from 1.
    if (season == 1 && !playing) {
        return false;
    }
    if (playing) {
        return engine::Settings::GetInt(ambassadorNewSeasonKey, 0) != season ||
               CheckAmbAchievement() || CheckAmbPassNewMark() || CheckAmbVoteNewMark(season);
    }
    // Outside play a separate key is compared, so having seen a season while it ran does not hide
    // the dot for its close.
    return engine::Settings::GetInt(ambassadorCloseSeasonKey, 0) != season;
}

bool CorvenaNewMarkManager::CheckAmbPassNewMark() const { return AmbassadorSeason::PassRewardWaiting(); }

bool CorvenaNewMarkManager::CheckAmbVoteNewMark(int season) const { return AmbassadorSeason::VotesFull(season); }

bool CorvenaNewMarkManager::CheckAmbAchievement() const { return AmbassadorSeason::AchievementRewardWaiting(); }

// Whether the season is in play does not matter here, only that it is not the first and has a
// table row. The dot stays until this season's number is stored under the top-rank key.
bool CorvenaNewMarkManager::CheckAmbassadorNewTopRank() const {
    const int season = AmbassadorSeason::GetSeasonId();
    if (season == 1) {
        return false;
    }
    if (!TableManager::Instance().ambassadorSeasonDic.contains(season)) {
        engine::Log::Debug(kTag, "can not found season : " + std::to_string(season));
        return false;
    }
    return engine::Settings::GetInt(ambassadorNewTopRankKey, 0) != season;
}

bool CorvenaNewMarkManager::CheckAmbassadorTopRankDailyCelebration() const {
    const DataManager& data = DataManager::Instance();
    if (data.ambassadorCelebrationData) {
        // celeb_data may hold something other than an object, and feed_id may be absent or not an
        // integer. Each of those cases falls through to the last line instead of throwing; only a
        // signed integer -1 answers true here.
        if (const boost::json::object* celeb = data.ambassadorCelebrationData->celeb_data.if_object()) {
            if (const boost::json::value* feed = celeb->if_contains("feed_id")) {
                if (feed->is_int64() && feed->as_int64() == -1) {
                    return true;
                }
            }
        }
    }
    // Without that -1, the answer depends only on whether the daily celebration data is empty, and
    // this also holds when no celebration record has been received.
    return data.dailyCelebData.empty();
}

// ---------------------------------------------------------------------------------------------
// Diary and magazine

namespace {

// Both flags matter: a reward not yet received, or one already accepted, does not wait.
bool RewardWaits(const ServerDiaryRewardData& reward) {
    return reward.isReceivedReward && !reward.isAcceptedReward;
}

// A received, not yet accepted like reward whose row's take_type differs from `excluded`.
bool LikeRewardWaits(int excluded) {
    // A reward whose f_id has no table row is skipped, because its take_type cannot be known.
    const auto& rows = TableManager::Instance().diaryFavoriteRewardDic;
    for (const auto& reward : DataManager::Instance().diaryRewardDataList) {
        const auto row = rows.find(reward.f_id);
        if (row != rows.end() && row->second.take_type != excluded && RewardWaits(reward)) {
            return true;
        }
    }
    return false;
}

}  // namespace

bool CorvenaNewMarkManager::CheckDiaryLikeRewardMainLobby() const {
    // Either login flag is enough, even with an empty reward list, so accepting the listed rewards
    // does not put this dot out while a flag is still raised. The walk below needs no table row
    // and ignores take_type, which makes it wider than the two separate like-reward checks.
    if (GetServerFlag(eNewMarkContents::MagazineFavoriteReward) ||
        GetServerFlag(eNewMarkContents::DiaryFavoriteReward)) {
        return true;
    }
    for (const auto& reward : DataManager::Instance().diaryRewardDataList) {
        if (RewardWaits(reward)) {
            return true;
        }
    }
    return false;
}

bool CorvenaNewMarkManager::CheckDiaryFollowMainLobby() const {
    return CheckDiaryLikeRewardMainLobby();
}

bool CorvenaNewMarkManager::CheckDiaryLikeReward() const {
    // Passing 1 leaves out rows of take_type 1, and the magazine check passes 0 to leave out rows
    // of take_type 0. A row with some third type would count for both.
    return GetServerFlag(eNewMarkContents::DiaryFavoriteReward) || LikeRewardWaits(1);
}

bool CorvenaNewMarkManager::CheckMagazineLikeReward() const {
    return GetServerFlag(eNewMarkContents::MagazineFavoriteReward) || LikeRewardWaits(0);
}

bool CorvenaNewMarkManager::CheckDiaryNewPage(bool isPage) const {
    return isPage ? CheckDiaryNewLayout() : CheckDiaryNewStyle();
}

bool CorvenaNewMarkManager::CheckDiaryNewLayout() const {
    // Compares sizes, not ids: with 12 stored and 14 table rows the dot is on, with 14 stored it
    // is off. A layout swapped for another leaves the size equal and is not noticed. With no
    // stored count, one row is enough.
    return engine::Settings::GetInt(layoutCountKey, 0) <
           static_cast<int>(TableManager::Instance().diaryPageLayoutDic.size());
}

bool CorvenaNewMarkManager::CheckDiaryNewStyle() const {
    return engine::Settings::GetInt(styleCountKey, 0) <
           static_cast<int>(TableManager::Instance().diaryStyleTitleDic.size());
}

// ---------------------------------------------------------------------------------------------
// Collections, closet and dress room

namespace {

// `matches` receives the set's table row and is called only for sets flagged isReward that have
// one. The lobby check below needs no row, so it can be true for a set that neither the country
// nor the brand check reports.
template <class Matches>
bool AnySetReward(Matches matches) {
    const auto& sets = TableManager::Instance().wearSetDataDic;
    for (const auto& [id, set] : DataManager::Instance().serverCollectionSetDataDic) {
        if (!set.isReward) {
            continue;
        }
        const auto row = sets.find(id);
        if (row != sets.end() && matches(row->second)) {
            return true;
        }
    }
    return false;
}

}  // namespace

bool CorvenaNewMarkManager::CheckCollectRewardNewMarkMainLobby() const {
    for (const auto& [id, set] : DataManager::Instance().serverCollectionSetDataDic) {
        if (set.isReward) {
            return true;
        }
    }
    return false;
}

bool CorvenaNewMarkManager::CheckCollectionRewardNewMarkByCountry(int countryId) const {
    return AnySetReward(
        [countryId](const TableManager::WearSetData& set) { return set.country_id == countryId; });
}

bool CorvenaNewMarkManager::CheckCollectionRewardNewMarkByBrand(int brandId) const {
    return AnySetReward(
        [brandId](const TableManager::WearSetData& set) { return set.brand_id == brandId; });
}

bool CorvenaNewMarkManager::CheckClosetNewMark() const {
    // Walks the item table, not the player's items, and tests the type first so that the settings
    // store is read only for select tickets.
    for (const auto& [id, item] : TableManager::Instance().itemDataDic) {
        if (item.GetItemType() == eItemType::item_select_ticket && CheckItemNewMark(id)) {
            return true;
        }
    }
    return false;
}

bool CorvenaNewMarkManager::CheckItemNewMark(int itemId) const {
    // Only a stored 1 marks the item. A missing key reads as 0, so a ticket nobody has flagged
    // stays without a dot.
    return engine::Settings::GetInt(StackKey(itemNewMarkKey, itemId), 0) == 1;
}

bool CorvenaNewMarkManager::CheckDressroomWearNewMark(int wearId) const {
    return engine::Settings::GetInt(StackKey(wearNewMarkKey, wearId), 0) == 1;
}

bool CorvenaNewMarkManager::CheckFirstNewWear(int wearId) const {
    return DataManager::Instance().ServerWearDataDict.contains(wearId);
}

// ---------------------------------------------------------------------------------------------
// Shops

bool CorvenaNewMarkManager::CheckLuckyShopNewMark() const {
    const TableManager& tables = TableManager::Instance();
    // Free picks come first: a pick counts only if its lucky shop row still exists and allows free
    // picks. CheckFreeGachaNewMarkButton looks at the remaining count alone, so a button can be
    // marked while this check is not.
    for (const auto& [id, pick] : DataManager::Instance().freePickDataDic) {
        const auto row = tables.luckyShopDic.find(id);
        if (row == tables.luckyShopDic.end() || !Utils::ConvertYN(row->second.free_pick_yn)) {
            continue;
        }
        engine::Log::Debug(kTag, "free pick " + std::to_string(id) + " : " +
                                    std::to_string(pick.currentPickCount));
        if (pick.currentPickCount > 0) {
            return true;
        }
    }
    for (const auto& row : tables.shopEventDurationDataList) {
        // The key is per event type and holds a shop id. If type 2 has shop 7 stored and a later
        // event of type 2 brings shop 9, 7 != 9 turns the dot on again with no reset of the key.
        if (row.IsPlaySeason() &&
            engine::Settings::GetInt(GetEventLuckyShopKey(row.type), 0) != row.lucky_shop_id) {
            return true;
        }
    }
    return false;
}

bool CorvenaNewMarkManager::CheckFreeGachaNewMarkButton(int productId) const {
    const auto& picks = DataManager::Instance().freePickDataDic;
    const auto found = picks.find(productId);
    return found != picks.end() && found->second.currentPickCount > 0;
}

bool CorvenaNewMarkManager::CheckLuckyShopEventNewMarkButton(int id) const {
    for (const auto& row : TableManager::Instance().shopEventDurationDataList) {
        // Uses the same comparison as the general lucky shop check but only for events of this
        // shop, so storing the id under the event's type puts out both.
        if (row.lucky_shop_id == id && row.IsPlaySeason() &&
            engine::Settings::GetInt(GetEventLuckyShopKey(row.type), 0) != id) {
            return true;
        }
    }
    return false;
}

std::array<bool, 11> CorvenaNewMarkManager::CheckNewExhibition() const {
    std::array<bool, 11> result{};
    const TableManager& tables = TableManager::Instance();
    for (const auto& [id, shop] : tables.shopDataDic) {
        if (!BrandZoneRules::IsExhibitionWear(shop)) {
            continue;
        }
        // For exhibition rows product_id is the wear id; it finds the type here and forms the seen
        // key below. The shop row's own id is not used.
        const auto wear = tables.wearDataDic.find(shop.product_id);
        if (wear == tables.wearDataDic.end()) {
            engine::Log::Debug(kTag, "WearNotFound! : " + std::to_string(shop.product_id));
            continue;
        }
        const int type = wear->second.type;
        // The tables hold no exhibition wear of another type; one would have no tab to mark.
        if (type < 0 || type >= static_cast<int>(result.size())) {
            continue;
        }
        // Once a type is marked, its other wears need no further settings lookup. This also keeps
        // a later, already seen wear from turning the entry back to false.
        if (!result[type]) {
            result[type] = CheckNewExhibitionItem(shop.product_id);
        }
    }
    return result;
}

bool CorvenaNewMarkManager::CheckNewExhibitionItem(int itemId) const {
    // Only the presence of the key counts, not its value: a stored 0 also means seen. To make an
    // item new again the key has to be removed.
    return !engine::Settings::HasKey(Key(exhibitionShopNewItemKey, itemId));
}

bool CorvenaNewMarkManager::CheckMainLobbyExhibitionShop() const {
    for (const bool entry : CheckNewExhibition()) {
        if (entry) {
            return true;
        }
    }
    return false;
}

std::array<bool, 6> CorvenaNewMarkManager::CheckNewInappItemAllCategory() const {
    std::array<bool, 6> result{};
    for (const auto& [id, row] : TableManager::Instance().cashshopClientDataDic) {
        // Menu ids map to entries by hand: menu 4 goes to entry 3 and menu 10 to entry 5. Rows of
        // other menus are skipped, so entry is never -1 when it is used as an index.
        int entry = -1;
        if (row.menu_id >= 1 && row.menu_id <= 5) {
            entry = row.menu_id - 1;
        } else if (row.menu_id == 10) {
            entry = 5;
        } else {
            continue;
        }
        if (!result[entry]) {
            result[entry] = CheckNewInappItem(row.id);
        }
    }
    return result;
}

std::array<bool, 3> CorvenaNewMarkManager::CheckNewInappPackageSubCategory() {
    std::array<bool, 3> result{};
    const TableManager& tables = TableManager::Instance();
    for (const auto& [id, row] : tables.cashshopClientDataDic) {
        // Only menu 4 holds packages with these sub-tabs. The tab comes from the product's type,
        // not from the shop row, so a row without a product has no tab and is left out.
        if (row.menu_id != 4) {
            continue;
        }
        const auto product = tables.productMapDataDic.find(row.product_id);
        if (product == tables.productMapDataDic.end()) {
            continue;
        }
        int entry = -1;
        // Two product types share each tab: 5 and 8 give entry 0, 6 and 9 entry 1, 7 and 10 entry
        // 2. The continue in the default case moves on to the next shop row, not just out of the
        // switch.
        switch (product->second.product_type) {
            case 5:
            case 8:
                entry = 0;
                break;
            case 6:
            case 9:
                entry = 1;
                break;
            case 7:
            case 10:
                entry = 2;
                break;
            default:
                continue;
        }
        if (!result[entry]) {
            // The free-order check runs only when the tab is still unmarked and the item already
            // seen, so a status is not added for every package. It looks row.id up as a key of the
            // same table, which relies on a row's id being equal to its key.
            result[entry] = CheckNewInappItem(row.id) || CheckInappFreeOrder(row.id);
        }
    }
    return result;
}

bool CorvenaNewMarkManager::CheckNewInappItem(int itemId) const {
    return !engine::Settings::HasKey(Key(inappShopNewItemKey, itemId));
}

bool CorvenaNewMarkManager::CheckInappFreeOrder(int id) {
    const TableManager& tables = TableManager::Instance();
    const auto shop = tables.cashshopClientDataDic.find(id);
    if (shop == tables.cashshopClientDataDic.end()) {
        return false;
    }
    const auto product = tables.productMapDataDic.find(shop->second.product_id);
    if (product == tables.productMapDataDic.end() || !product->second.IsFree()) {
        return false;
    }
    auto& statuses = DataManager::Instance().serverPurchasePackageStatusDic;
    // try_emplace keeps an existing status as it is and adds a default one only when the product
    // has none. The limit test then needs no separate missing case: with a limit of 1, a count of
    // 0 gives true and a count of 1 gives false.
    const auto status = statuses.try_emplace(product->second.product_id).first;
    return status->second.purchase_cnt < product->second.product_limit_cnt;
}

// Asks the package tabs first, so package statuses may be added even when an ordinary menu would
// have been enough to light the dot.
bool CorvenaNewMarkManager::CheckInappShopMainLobby() {
    for (const bool entry : CheckNewInappPackageSubCategory()) {
        if (entry) {
            return true;
        }
    }
    for (const bool entry : CheckNewInappItemAllCategory()) {
        if (entry) {
            return true;
        }
    }
    return false;
}

// Gives the same answer as CheckInappShopMainLobby but asks the menus first. If one of them is
// marked, the package walk is skipped and no status is added.
bool CorvenaNewMarkManager::CheckNewInappItem() {
    for (const bool entry : CheckNewInappItemAllCategory()) {
        if (entry) {
            return true;
        }
    }
    for (const bool entry : CheckNewInappPackageSubCategory()) {
        if (entry) {
            return true;
        }
    }
    return false;
}
