// The stash layer: the wrappers' guards, a granted reward of every kind as its gain event, the
// storage and equipment wrappers, the entity of a kind, the context dictionary's lines, and the
// held-item snapshot over frames.

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "analytics/FirebaseLogManager.h"
#include "engine/platform/platform.h"
#include "lobby/lobby_fixture.h"
#include "net/PlatformManager.h"
#include "player/PlayerData.h"
#include "player/RewardInfo.h"
#include "support/analytics_events.h"
#include "tables/WearTables.h"
#include "tables/eItemType.h"

namespace lobbytest {
namespace {

using support::AnalyticsNames;
using support::AnalyticsNumber;
using support::AnalyticsText;
using Names = std::vector<std::string>;
using Log = FirebaseLogManager;
using Kind = FirebaseLogManager::eTentuItemType;

// Drives FirebaseLogManager from its single-event wrappers up to whole rewards, an exchange trade
// and the held-item snapshot, then checks the recorded events and the logged lines. SetUp fills
// the two lookups these paths depend on: korStringDic turns a text key into the name used as a
// slug, and the item table turns an item id into a type. The type picks the kind of event, so item
// 5 counts as a material, 6 as a token, 7 as a cosmetic and 10 as nothing. The manager and the
// tables are shared singletons, and the recorder is emptied last so that indexes start at 0.
class StashLayer : public LobbyTest {
protected:
    void SetUp() override {
        LobbyTest::SetUp();
        PlatformManager::Instance().firebaseApp = "default";
        // Most keys are a prefix and an id, so item 5 finds its name under item_name_5 and is
        // reported as Cloth. The emoticon key has no id: one name serves them. The assignment
        // replaces the whole dictionary, so a test that needs another name has to add it here.
        Fire().korStringDic = {{"common_coin", "Coin"},         {"common_heart", "Heart"},
                               {"wear_name_11", "Blouse"},      {"wear_name_12", "Skirt"},
                               {"item_name_5", "Cloth"},        {"item_name_6", "Chips"},
                               {"item_name_7", "Frame"},        {"vehicle_name_3", "Van"},
                               {"teammate_name_4", "Assistant"}, {"prop_name_8", "Lamp"},
                               {"chat_emoticon_common_name", "Emoticon"},
                               {"amb_achievement_name_9", "Muse"}};
        Item(5, eItemType::cloth_small);
        Item(6, eItemType::potato_chip);
        Item(7, eItemType::profile_frame);
        Item(10, eItemType::prize_info_ticket);
        Clear();
    }
    static Log& Fire() { return FirebaseLogManager::Instance(); }
    static void Clear() { engine::Platform::Locals().analytics.ClearRecords(); }
    // Adds or overwrites the row of this id. Only the id and the type are filled in, the type as
    // its integer value; names come from korStringDic instead.
    static void Item(int id, eItemType type) {
        TableManager::ItemData row;
        row.id = id;
        row.type = static_cast<int>(type);
        TableManager::Instance().itemDataDic[id] = row;
    }
};

TEST_F(StashLayer, WrappersDropAnEmptyNameOrANonPositiveCount) {
    struct Case {
        const char* what;
        std::function<void()> call;
        Names expected;
    };
    const auto e = Log::entity::GetBonus;
    // The guards are not uniform, so a new row should follow the wrapper it calls. A currency or
    // token count of 0 is dropped, yet level 0 and a material deposit of 0 still record, and level
    // is dropped only at -1. A token deposit records nothing even with a name and a count of 2.
    const std::vector<Case> cases = {
        {"currency", [&] { Fire().TPStash_GetCurrency("Coin", 1, 5.0f, e, "c", "s"); }, {"GetCurrency"}},
        {"currency 0", [&] { Fire().TPStash_GetCurrency("Coin", 0, 5.0f, e, "c", "s"); }, {}},
        {"currency nameless", [&] { Fire().TPStash_GetCurrency("", 3, 5.0f, e, "c", "s"); }, {}},
        {"use currency -1", [&] { Fire().TPStash_UseCurrency("Coin", -1, 5.0f, e, "c", "s"); }, {}},
        {"token", [&] { Fire().TPStash_GetToken("Chips", 2, e, "c", "s"); }, {"GetToken"}},
        {"token 0", [&] { Fire().TPStash_GetToken("Chips", 0, e, "c", "s"); }, {}},
        {"dismiss", [&] { Fire().TPStash_DismissMaterial("Cloth", 1); }, {"DismissMaterial"}},
        {"dismiss nameless", [&] { Fire().TPStash_DismissMaterial("", 1); }, {}},
        {"level", [&] { Fire().TPStash_LevelUpCharacter(0); }, {"LevelUpCharacter"}},
        {"level -1", [&] { Fire().TPStash_LevelUpCharacter(-1); }, {}},
        {"stat -1", [&] { Fire().TPStash_ChangeStat("cute", -1, "stat"); }, {}},
        {"stage error",
         [&] {
             // The stage type is valid here, so the Error status alone must drop the event; the
             // next case turns this round, with a valid status and an Unknown type.
             Fire().TPStash_PlayStage(Log::stageType::PvE, "1-1", "journey", Log::stageStatus::Error);
         },
         {}},
        {"stage unknown",
         [&] {
             Fire().TPStash_PlayStage(Log::stageType::Unknown, "1-1", "journey", Log::stageStatus::Win);
         },
         {}},
        {"stage", [&] { Fire().TPStash_PlayStage(Log::stageType::PvE, "1-1", "j", Log::stageStatus::Win); },
         {"PlayStage"}},
        {"skill", [&] { Fire().TPStash_EquipSkill("Card", "cards", Log::equipStatus::Equip); }, {"EquipSkill"}},
        {"skill nameless", [&] { Fire().TPStash_EquipSkill("", "cards", Log::equipStatus::Equip); }, {}},
        {"equipment", [&] { Fire().TPStash_EquipEquipment("Blouse", Log::equipStatus::Unequip); },
         {"EquipEquipment"}},
        {"infrastructure nameless", [&] { Fire().TPStash_EquipInfrastructure("", Log::equipStatus::Equip); }, {}},
        {"deposit token", [&] { Fire().TPStash_DepositItem(Kind::Token, "Chips", 2, Log::storageType::Unknown, "c", "s"); }, {}},
        {"deposit material 0",
         [&] { Fire().TPStash_DepositItem(Kind::Material, "Cloth", 0, Log::storageType::Unknown, "c", "s"); },
         {"DepositMaterial"}},
        {"withdraw cosmetic",
         [&] { Fire().TPStash_WithdrawItem(Kind::Cosmetic, "Frame", 1, Log::storageType::Unknown, "c", "s"); },
         {"WithdrawCosmetic"}},
        {"vip 0", [&] { Fire().TPStash_GetVipExp(0, 1, 2); }, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Emptied for each row, so that the expected names are the call's entire output and an
        // empty list really means no event.
        Clear();
        c.call();
        EXPECT_EQ(AnalyticsNames(), c.expected);
    }
    Clear();
    Fire().TPStash_GetCurrency("Coin", 4, -5.0f, Log::entity::GetBonus, "c", "s");
    Fire().TPStash_GetCurrency("Coin", 4, std::nullopt, Log::entity::GetBonus, "c", "s");
    EXPECT_EQ(AnalyticsNumber(0, "currency_total_quantity"), 0.0) << "a negative total is clamped";
    EXPECT_EQ(AnalyticsText(1, "currency_total_quantity"), "<none>");
}

TEST_F(StashLayer, EveryRewardKindBecomesItsGainEvent) {
    // The cached coin total that the last two calls of this test start from.
    DataManager::Instance().m_cMyInfo->coin = 100;
    TableManager::SetRewardData a;
    a.set_reward_id = 20;
    a.wear_id = 11;
    TableManager::SetRewardData b = a;
    b.wear_id = 12;
    // Three rows with one piece repeated: duplicates are not merged, so set 20 gives three
    // GetEquipment events, the first for wear 11, Blouse. Set 21 gets no rows here and must give
    // none.
    TableManager::Instance().setRewardDataDic[20] = {a, b, a};
    struct Case {
        eRewardType type;
        int id;
        Names events;
        std::string slug;
    };
    const std::vector<Case> cases = {
        {eRewardType::Coin, 0, {"GetCurrency"}, "Coin"},
        {eRewardType::Heart, 0, {"GetCurrency"}, "Heart"},
        {eRewardType::Wear, 11, {"GetEquipment"}, "Blouse"},
        {eRewardType::Item, 5, {"GetMaterial"}, "Cloth"},
        {eRewardType::Item, 6, {"GetToken"}, "Chips"},
        {eRewardType::Item, 7, {"GetCosmetic"}, "Frame"},
        {eRewardType::Item, 10, {}, ""},  // a kind without an analytics kind
        {eRewardType::SetReward, 20, {"GetEquipment", "GetEquipment", "GetEquipment"}, "Blouse"},
        {eRewardType::SetReward, 21, {}, ""},
        {eRewardType::DispatchVehicle, 3, {"GetInfrastructure"}, "Van"},
        {eRewardType::DispatchTeammate, 4, {"GetInfrastructure"}, "Assistant"},
        {eRewardType::ChatEmoticon, 1, {"GetCosmetic"}, "Emoticon"},
        {eRewardType::Entitle, 9, {"GetCosmetic"}, "Muse"},
        {eRewardType::Prop, 8, {"GetInfrastructure"}, "Lamp"},
        {eRewardType::WearTicket, 1, {}, ""},
        {eRewardType::Exp, 1, {}, ""},
        {eRewardType::SkillCard, 1, {}, ""},
        {eRewardType::Multi, 1, {}, ""},
    };
    for (const Case& c : cases) {
        // Type and id packed into one number to identify a failing row; ids below 1000 keep the
        // two apart.
        SCOPED_TRACE(static_cast<int>(c.type) * 1000 + c.id);
        Clear();
        Fire().TPStash_GetReward(RewardInfo{c.type, 30, c.id, false}, Log::entity::GetBonus, "cat",
                                 "from", false);
        ASSERT_EQ(AnalyticsNames(), c.events);
        // A kind without an event leaves no record at index 0, so there are no parameters to read.
        if (c.events.empty()) {
            continue;
        }
        const char* slugName = c.events[0] == "GetCurrency" ? "currency_slug" : "item_slug";
        EXPECT_EQ(AnalyticsText(0, slugName), c.slug);
        EXPECT_EQ(AnalyticsText(0, "from_category_slug"), "cat");
        EXPECT_EQ(AnalyticsText(0, "from_slug"), "from");
        const char* countName = c.events[0] == "GetCurrency" ? "currency_quantity" : "item_quantity";
        // The pieces of a set are reported one at a time, so the reward's own amount of 30 does
        // not reach them; the other kinds pass it on unchanged.
        EXPECT_EQ(AnalyticsNumber(0, countName), c.type == eRewardType::SetReward ? 1.0 : 30.0);
    }
    // A currency not yet applied is added to the cached total; an applied one is not.
    Clear();
    // With 100 coins cached, the first call reports 100 + 30 = 130 and the second 100. The second
    // would read 130 if the first had written its sum back, so reporting a reward must leave the
    // player's coins alone.
    Fire().TPStash_GetReward(RewardInfo{eRewardType::Coin, 30, 0, false}, Log::entity::GetBonus, "c", "f", false);
    Fire().TPStash_GetReward(RewardInfo{eRewardType::Coin, 30, 0, false}, Log::entity::GetBonus, "c", "f", true);
    EXPECT_EQ(AnalyticsNumber(0, "currency_total_quantity"), 130.0);
    EXPECT_EQ(AnalyticsNumber(1, "currency_total_quantity"), 100.0);
}

TEST_F(StashLayer, TheEntityOfAKindIsItsJoinedName) {
    using P = Log::eEntityCommonPrefix;
    // The prefix and the kind are joined as text and the result is looked up among the entities:
    // Get and Token make GetToken.
    EXPECT_EQ(Log::TPGetEntity(P::Get, Kind::Token), Log::entity::GetToken);
    EXPECT_EQ(Log::TPGetEntity(P::Get, Kind::Currency), Log::entity::GetCurrency);
    EXPECT_EQ(Log::TPGetEntity(P::Dismiss, Kind::Cosmetic), Log::entity::DismissCosmetic);
    // Drops earlier lines, so that the counts of 1 below belong to the two failing lookups. No
    // entity bears either joined name, so each returns None and logs the name it tried.
    lines.clear();
    EXPECT_EQ(Log::TPGetEntity(P::Get, Kind::Randombox), Log::entity::None);
    EXPECT_EQ(Log::TPGetEntity(P::Get, Kind::None), Log::entity::None);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "[FBLog] Wrong entity: GetRandombox"), 1);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "[FBLog] Wrong entity: GetNone"), 1);
}

TEST_F(StashLayer, TheContextDictionaryWritesItsLinesAndAResetEmptiesIt) {
    Log::TPTheaterData first{1, 2, 3};
    Fire().AddTentuDictionary(first);
    // A second value of the same type replaces the first, although the logged line only says that
    // one was there already: the chatId read back is 6, not 3.
    Fire().AddTentuDictionary(Log::TPTheaterData{4, 5, 6});
    EXPECT_EQ(std::count(lines.begin(), lines.end(),
                         "[TentuPlay] TentuData Dictionary has already that value : TPTheaterData"),
              1);
    // The argument decides whether reading also removes: false leaves the entry for the next
    // reader, true takes it out.
    const auto peeked = Fire().GetTentuDictionary<Log::TPTheaterData>(false);
    ASSERT_TRUE(peeked);
    EXPECT_EQ(peeked->chatId, 6);
    EXPECT_TRUE(Fire().IsContainsTentuDictionary<Log::TPTheaterData>());
    EXPECT_TRUE(Fire().GetTentuDictionary<Log::TPTheaterData>(true));
    EXPECT_FALSE(Fire().IsContainsTentuDictionary<Log::TPTheaterData>());
    // The type's name is also its text key, and reading a key that is gone gives an empty string.
    EXPECT_EQ(Fire().GetTentuDictionary("TPTheaterData"), "");
    EXPECT_TRUE(std::count(lines.begin(), lines.end(),
                           "[TentuPlay] RemoveTentuDictionary : TPTheaterData") >= 1);

    // One entry stored by type and one by text key, as the reset must remove both. Fire().Clear()
    // is the manager's reset; the fixture's own Clear() empties only the recorder.
    Fire().AddTentuDictionary(Log::TPDispatchImmediatelyFinishData{1, 2, 3});
    Fire().AddTentuDictionary("note", "kept");
    Fire().Clear();
    EXPECT_FALSE(Fire().IsContainsTentuDictionary<Log::TPDispatchImmediatelyFinishData>());
    EXPECT_FALSE(Fire().IsContainsTentuDictionary("note"));
    EXPECT_FALSE(Fire().korStringDic.empty()) << "the Korean texts outlive a reset";
}

TEST_F(StashLayer, TheHeldItemSnapshotReportsOneItemAFrame) {
    auto& owned = DataManager::Instance().ServerItemDataDict;
    // Items left by the fixture would take frames of their own and upset the counting below.
    owned.clear();
    for (const auto& [id, count] : {std::pair{5, 3}, std::pair{6, 9}, std::pair{7, 1}}) {
        ServerItemData item;
        item.item_id = id;
        item.cnt = count;
        owned[id] = item;
    }
    lines.clear();
    // Logs its block of debug lines at once but leaves the events to later frames, one item a
    // frame.
    Fire().CheckItemQuantity();
    const auto end = std::find_if(lines.begin(), lines.end(), [](const std::string& line) {
        return line.find("[FBLog Debug End]") != std::string::npos;
    });
    ASSERT_NE(end, lines.end());
    EXPECT_TRUE(AnalyticsNames().empty()) << "nothing before the next frame";
    // The first frame is item 5's: a material is reported as a deposit followed by a withdrawal,
    // both in the same frame.
    engine.RunFrames(1);
    EXPECT_EQ(AnalyticsNames(), (Names{"DepositMaterial", "WithdrawMaterial"}));
    EXPECT_EQ(AnalyticsText(0, "storage_slug"), "\xEB\xB3\xB4\xEC\x9C\xA0\xEC\x95\x84\xEC\x9D\xB4\xED\x85\x9C");
    EXPECT_EQ(AnalyticsNumber(0, "item_quantity"), 3.0);
    owned.erase(7);  // gone before its turn: skipped, never reported twice
    // Item 6's turn: it uses up a frame without an event, in line with the wrapper that drops a
    // token deposit.
    engine.RunFrames(1);
    EXPECT_EQ(AnalyticsNames().size(), 2u) << "a token is not reported";
    // More frames than there are items left, so a late or repeated report would raise the count
    // above 2.
    engine.RunFrames(3);
    EXPECT_EQ(AnalyticsNames().size(), 2u);
    // The debug lines do include the token, as name and count, although it has no event.
    EXPECT_NE(std::find(lines.begin(), lines.end(), "[FBLog] Chips:9"), lines.end());
}

TEST_F(StashLayer, AnExchangeTradeGoesWhereItsFirstRewardGoes) {
    DataManager::Instance().m_cMyInfo->coin = 40;
    // A reward takes its amount before its id, so the second is two of item 5. The call below
    // takes the id first: item 6, three of them, which is the price paid in Chips.
    const std::vector<RewardInfo> rewards{{eRewardType::Coin, 10, 0, false},
                                          {eRewardType::Item, 2, 5, false}};
    Fire().OnEventExchangeShop(6, 3, rewards);
    ASSERT_EQ(AnalyticsNames(), (Names{"UseToken", "GetCurrency", "GetMaterial"}));
    EXPECT_EQ(AnalyticsText(0, "item_slug"), "Chips");
    EXPECT_EQ(AnalyticsNumber(0, "item_quantity"), 3.0);
    EXPECT_EQ(AnalyticsText(0, "where_to_category_slug"), Log::slug_event_journey_exchange_shop);
    EXPECT_EQ(AnalyticsText(0, "where_to_slug"), "Coin");
    // The 10 coins count as already included in the cached 40, so the total stays 40 and does not
    // become 50.
    EXPECT_EQ(AnalyticsNumber(1, "currency_total_quantity"), 40.0) << "already applied";
    // The cloth, too, is filed under the first reward's name, so the trade's events share one
    // slug.
    EXPECT_EQ(AnalyticsText(2, "from_slug"), "Coin");
    // The destination's entity is checked in the logged text of the event, where it appears as a
    // number.
    const auto line = std::find_if(lines.begin(), lines.end(), [](const std::string& each) {
        return each.find("name = UseToken{") != std::string::npos;
    });
    ASSERT_NE(line, lines.end());
    EXPECT_NE(line->find("\"where_to_entity\":16"), std::string::npos) << *line;

    Clear();
    // Without rewards there is no first name to borrow: the spending is still recorded, with an
    // empty destination slug.
    Fire().OnEventExchangeShop(6, 3, {});
    ASSERT_EQ(AnalyticsNames(), Names{"UseToken"});
    EXPECT_EQ(AnalyticsText(0, "where_to_slug"), "");
}

}  // namespace
}  // namespace lobbytest
