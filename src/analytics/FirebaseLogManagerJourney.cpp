// The journey's analytics events: a stage started, finished or auto-played and a stage's
// play-count charge, with the stage names and categories they carry.

#include <string>

#include "analytics/FirebaseLogManager.h"
#include "core/Utils.h"
#include "engine/log.h"
#include "net/NetworkManager.h"
#include "player/DataManager.h"
#include "player/RewardInfo.h"
#include "player/ServerJourneyData.h"
#include "tables/TableManager.h"

namespace {

// Turns journey stages into play, currency, token, reward and level-up events. Each handler first
// derives the stage's name and category from the stage and chapter rows, then puts the same pair
// on its play, payment and reward events so that they can be matched. The TPStash wrappers at the
// end drop unusable values before they reach myStashEvent, which is why the handlers pass most
// values on unchecked. Balances are read from m_cMyInfo at the time of the call, so the moment a
// handler runs affects what it reports.
constexpr const char* kTag = "FirebaseLogManager";

constexpr const char* kTicketSlug = "\xED\x8B\xB0\xEC\xBC\x93";  // 티켓

// Blank text returns early because the length computed at the end needs two valid positions.
std::string Trimmed(std::string text) {
    const size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) {
        return {};
    }
    const size_t last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

// The result points into the table's own map, so it lasts only as long as that entry does. An
// unknown id gives null, which each caller has to check.
const StoryTables::StageData* StageRow(int stageId) {
    const auto& stages = TableManager::Instance().stageDataDic;
    const auto stage = stages.find(stageId);
    return stage != stages.end() ? &stage->second : nullptr;
}

const StoryTables::ChapterData* ChapterRow(int chapterId) {
    const auto& chapters = TableManager::Instance().chapterDataDic;
    const auto chapter = chapters.find(chapterId);
    return chapter != chapters.end() ? &chapter->second : nullptr;
}

const std::string& PlayerId() { return NetworkManager::Instance().strUserID; }

}  // namespace

// Builds the category as difficulty followed by chapter type. A stage or chapter that is not in
// the tables gives an empty category, and the callers carry on with it.
std::string FirebaseLogManager::GetStageCategorySlug(int stageId) const {
    const StoryTables::StageData* stage = StageRow(stageId);
    const StoryTables::ChapterData* chapter = stage != nullptr ? ChapterRow(stage->chapter_id) : nullptr;
    if (chapter == nullptr) {
        return {};
    }
    const int type = chapter->chapter_type;
    // Only chapter type 1 uses the difficulty of its row; the other types take entry 0 of the
    // difficulty table.
    const int difficulty = type == 1 ? chapter->difficulty : 0;
    // An index outside the table becomes an empty string rather than an out-of-range read, so an
    // unlisted type or difficulty costs only its own part of the slug.
    const auto within = [](const std::vector<std::string>& table, int at) {
        return at >= 0 && at < static_cast<int>(table.size()) ? table[at] : std::string();
    };
    const std::string typeSlug = within(chapterTypeToSlug, type);
    const std::string difficultySlug = within(chapterDifficultyToSlug, difficulty);
    // The inner trim strips padding from the difficulty, and the outer one removes the joining
    // space when either part is empty: an empty difficulty and "story" give "story", not " story".
    return Trimmed(Trimmed(difficultySlug) + " " + typeSlug);
}

// The flag picks the key family: id 12 is looked up as wear_name_12 or item_name_12. The same
// number can stand in both, so the flag has to match the id.
std::string FirebaseLogManager::TPGetItemWearName(bool isWear, int id) const {
    return TPGetString((isWear ? "wear_name_" : "item_name_") + std::to_string(id));
}

// Gives the stage name used as the slug of the journey events. An id missing from the tables is
// logged and gives an empty name, which makes TPStash_PlayStage drop its event.
std::string FirebaseLogManager::TPGetStringStageName(int stageId) const {
    const StoryTables::StageData* stage = StageRow(stageId);
    if (stage == nullptr) {
        engine::Log::Error(kTag, "can not found stage id : " + std::to_string(stageId));
        return {};
    }
    const StoryTables::ChapterData* chapter = ChapterRow(stage->chapter_id);
    if (chapter == nullptr) {
        engine::Log::Error(kTag, "can not found chapter id : " + std::to_string(stage->chapter_id));
        return {};
    }
    const std::string name = TPGetString("stage_name_" + std::to_string(stageId));
    if (stage->stage_type == StoryTables::StageData::kSubStageType) {
        // The placeholders are not in argument order: {3}, the sub-stage label, stands right
        // before the stage number. Chapter 2, stage 5, label S and name N give "2-S5 N".
        return Utils::CreateStringBuilderStrFormat(
            "{0}-{3}{1} {2}",
            {chapter->chapter_num, stage->stage_num, name, TPGetString("common_sub_txt")});
    }
    return Utils::CreateStringBuilderStrFormat("{0}-{1} {2}",
                                               {chapter->chapter_num, stage->stage_num, name});
}

// Sends the start event first and then the hearts spent. The start does not depend on the chapter
// type, but the heart payment is limited to types 1 to 3.
void FirebaseLogManager::OnJourneyStart(int stageId) {
    const std::string name = TPGetStringStageName(stageId);
    const std::string category = GetStageCategorySlug(stageId);
    TPStash_PlayStage(stageType::PvE, name, category, stageStatus::Start);
    const StoryTables::StageData* stage = StageRow(stageId);
    const StoryTables::ChapterData* chapter = stage != nullptr ? ChapterRow(stage->chapter_id) : nullptr;
    if (chapter == nullptr || chapter->chapter_type < 1 || chapter->chapter_type > 3) {
        return;
    }
    // The heart balance is sent as m_cMyInfo holds it now, with nothing subtracted, so it is the
    // balance after paying only if the hearts were deducted before this call.
    TPStash_UseCurrency(TPGetCurrencyName(eWealthType::heart), chapter->require_heart,
                        static_cast<float>(DataManager::Instance().m_cMyInfo->heart),
                        entity::PlayStage, category, name);
}

// Sends the result in any case; the level-up, coins and rewards need the server's data and are
// skipped when it is null.
void FirebaseLogManager::OnJourneyFinish(int stageId, int result,
                                         const ServerJourneyRewardData* serverJourneyRewardData) {
    const std::string name = TPGetStringStageName(stageId);
    const std::string category = GetStageCategorySlug(stageId);
    // The contest's results: win 0, lose 1, draw 2; anything else counts as a loss.
    const stageStatus status = result == 0   ? stageStatus::Win
                               : result == 2 ? stageStatus::Draw
                                             : stageStatus::Lose;
    TPStash_PlayStage(stageType::PvE, name, category, status);
    if (serverJourneyRewardData == nullptr) {
        return;
    }
    // This test works only while m_cMyInfo still holds the level from before the reward. Once the
    // new level is stored there, both sides are equal and no level-up is sent.
    if (DataManager::Instance().m_cMyInfo->level != serverJourneyRewardData->level) {
        TPStash_LevelUpCharacter(serverJourneyRewardData->level);
    }
    TPStash_GetCurrency(TPGetCurrencyName(eWealthType::coin), serverJourneyRewardData->get_coin,
                        std::nullopt, entity::PlayStage, category, name);
    TPStash_GetRewards(&serverJourneyRewardData->rewardInfoList, entity::PlayStage, category, name,
                       false);
}

// Logs a whole batch of automatic plays in one call: the plays one by one, then hearts and coins
// as sums for the batch.
void FirebaseLogManager::OnJourneyAutoPlay(int stageId, int count, int beforeLevel, int level,
                                           int coin,
                                           const std::vector<RewardInfo>* star3RewardList,
                                           const std::vector<RewardInfo>* normalWearRewardList,
                                           const std::vector<RewardInfo>* itemRewardList) {
    const std::string name = TPGetStringStageName(stageId);
    const std::string category = GetStageCategorySlug(stageId);
    // Each round counts as a start and a win, so a count of 3 sends six events and a count of 0
    // none.
    for (int i = 0; i < count; ++i) {
        TPStash_PlayStage(stageType::PvE, name, category, stageStatus::Start);
        TPStash_PlayStage(stageType::PvE, name, category, stageStatus::Win);
    }
    // Both levels come from the caller, so unlike in OnJourneyFinish the comparison does not
    // depend on when m_cMyInfo is updated.
    if (level != beforeLevel) {
        TPStash_LevelUpCharacter(level);
    }
    const StoryTables::StageData* stage = StageRow(stageId);
    const StoryTables::ChapterData* chapter = stage != nullptr ? ChapterRow(stage->chapter_id) : nullptr;
    // Three rounds at 5 hearts are reported as one use of 15. An unknown chapter gives 0, which
    // TPStash_UseCurrency drops.
    const int hearts = count * (chapter != nullptr ? chapter->require_heart : 0);
    TPStash_UseCurrency(TPGetCurrencyName(eWealthType::heart), hearts,
                        static_cast<float>(DataManager::Instance().m_cMyInfo->heart),
                        entity::PlayStage, category, name);
    for (const std::vector<RewardInfo>* list : {star3RewardList, normalWearRewardList, itemRewardList}) {
        TPStash_GetRewards(list, entity::PlayStage, category, name, true);
    }
    TPStash_GetCurrency(TPGetCurrencyName(eWealthType::coin), coin, std::nullopt,
                        entity::PlayStage, category, name);
}

void FirebaseLogManager::OnJourneyCharge(int stageId, int costType, int cost, int buyCount,
                                         int ticketId) {
    const std::string name = TPGetStringStageName(stageId);
    const std::string category = GetStageCategorySlug(stageId);
    // The payment uses this product and the token event uses buyCount: a cost of 10 bought 3 times
    // is 30 paid for 3 tokens.
    const int total = cost * buyCount;
    const PlayerData& me = *DataManager::Instance().m_cMyInfo;
    // Only the payment depends on the cost type. A value outside the listed cases acts like
    // FreeCharge: no payment is sent, but the token event below still is.
    switch (static_cast<eJourneyChargeCost>(costType)) {
        case eJourneyChargeCost::Item:
            TPStash_UseConsumable(TPGetItemWearName(false, ticketId), total, entity::GetToken,
                                  category, name);
            break;
        // Unlike the heart balance, this one is reduced here: 100 held and 30 paid are sent as 70.
        // The figure is right only if m_cMyInfo still has the balance from before the charge.
        case eJourneyChargeCost::FreeSapphire:
            TPStash_UseCurrency(TPGetCurrencyName(eWealthType::free_sapphire), total,
                                static_cast<float>(me.free_sapphire - total), entity::GetToken,
                                category, name);
            break;
        case eJourneyChargeCost::InappSapphire:
            TPStash_UseCurrency(TPGetCurrencyName(eWealthType::inapp_sapphire), total,
                                static_cast<float>(me.inapp_sapphire - total), entity::GetToken,
                                category, name);
            break;
        case eJourneyChargeCost::FreeCharge:
            break;
    }
    TPStash_GetToken(category + " " + kTicketSlug, buyCount, entity::UseCurrency, category, name);
}

// ---- the stash wrappers the journey sends through ----

void FirebaseLogManager::TPStash_PlayStage(stageType stage_type, const std::string& stage_slug,
                                           const std::string& stage_category_slug,
                                           stageStatus stage_status) {
    // An empty slug, as TPGetStringStageName returns for an unknown stage, ends here, so the
    // handlers need no check of their own.
    if (stage_type == stageType::Unknown || stage_status == stageStatus::Error || stage_slug.empty()) {
        return;
    }
    myStashEvent.PlayStage(PlayerId(), {_DUMMY_CHARACTER_ID_}, stage_type, stage_slug, stage_status,
                           stage_category_slug, std::nullopt, std::nullopt, std::nullopt);
}

void FirebaseLogManager::TPStash_UseCurrency(const std::string& currency_slug,
                                             int currency_quantity,
                                             std::optional<float> currency_total_quantity,
                                             entity where_to_entity,
                                             const std::string& where_to_category_slug,
                                             const std::string& where_to_slug) {
    if (currency_quantity < 1 || currency_slug.empty()) {
        return;
    }
    // A missing total stays missing; only a known negative one is raised, so 20 held minus 30 paid
    // is sent as 0 and not as -10.
    if (currency_total_quantity && *currency_total_quantity < 0.0f) {
        currency_total_quantity = 0.0f;
    }
    myStashEvent.UseCurrency(PlayerId(), _DUMMY_CHARACTER_ID_, currency_slug,
                             static_cast<float>(currency_quantity), currency_total_quantity,
                             where_to_entity, where_to_category_slug, where_to_slug);
}

void FirebaseLogManager::TPStash_GetToken(const std::string& item_slug, int item_quantity,
                                          entity from_entity, const std::string& from_category_slug,
                                          const std::string& from_slug) {
    // Counts of 0 or less stop here, so a charge that bought nothing sends no token event.
    if (item_quantity < 1 || item_slug.empty()) {
        return;
    }
    myStashEvent.GetToken(PlayerId(), _DUMMY_CHARACTER_ID_, item_slug,
                          static_cast<float>(item_quantity), from_entity, from_category_slug,
                          from_slug);
}

void FirebaseLogManager::TPStash_UseConsumable(const std::string& item_slug, int item_quantity,
                                               entity where_to_entity,
                                               const std::string& where_to_category_slug,
                                               const std::string& where_to_slug) {
    if (item_quantity < 1 || item_slug.empty()) {
        return;
    }
    myStashEvent.UseConsumable(PlayerId(), _DUMMY_CHARACTER_ID_, item_slug,
                               static_cast<float>(item_quantity), where_to_entity,
                               where_to_category_slug, where_to_slug);
}

void FirebaseLogManager::TPStash_LevelUpCharacter(int level_to) {
    // Level 0 is accepted; only negative levels are dropped.
    if (level_to < 0) {
        return;
    }
    myStashEvent.LevelUpCharacter(PlayerId(), _DUMMY_CHARACTER_ID_, level_to, std::nullopt);
}
