// The local inventory caches: their files, their checksums, their writing at the frame's end, and
// the login's check of them against the stand-in.

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "core/Utils.h"
#include "engine/data_folder.h"
#include "engine/json_record.h"
#include "player/InventoryChecksum.h"
#include "player_fixture.h"

namespace playertest {
namespace {

using Caches = PlayerTest;
using Wear = LocalSaveData::WearData;

std::string PlainText(const char* fileName) {
    return Utils::ReadStringFileWithDecript(LocalSaveData::FilePath(fileName));
}

TEST_F(Caches, AWearCacheIsWrittenForItsAccountAndReadBackOnlyByIt) {
    tsl::ordered_map<int, ServerWearData> wears;
    wears[10101] = ServerWearData{10101, 2, "ignored", 880001, "Y"};
    ASSERT_TRUE(Data().localSaveData.SaveLocalUserWear(wears, kMina));
    EXPECT_EQ(PlainText(LocalSaveData::WEARDATA_FILENAME),
              R"({"user_id":"2024030100001","Items":[{"id":880001,"wear_id":10101,"cnt":2,)"
              R"("new_mark":"","favorite_yn":"Y"}]})");

    const std::vector<Wear> back = Data().localSaveData.LoadLocalUserWear(kMina);
    ASSERT_EQ(back.size(), 1u);
    EXPECT_EQ(back[0].id, 880001u);
    EXPECT_EQ(back[0].favorite_yn, "Y");
    // Another account's cache is no cache: its 16-bit checksum could pass by chance.
    EXPECT_TRUE(Data().localSaveData.LoadLocalUserWear(kTester).empty());
    // Nor is a file of the older shape, which named no account.
    EXPECT_TRUE(LocalSaveData::ParseWearCache(R"({"Items":[{"wear_id":1,"cnt":1}]})", kMina).empty());
}

// The file as one record, written whole on one thread: what every cache's text must be.
template <class T>
struct WholeFile {
    std::string user_id;
    std::vector<T> Items;
};
BOOST_DESCRIBE_STRUCT(WholeFile<Wear>, (), (user_id, Items))
BOOST_DESCRIBE_STRUCT(WholeFile<LocalSaveData::ItemData>, (), (user_id, Items))

// Where two texts of a megabyte part, rather than both of them whole.
testing::AssertionResult SameText(const std::string& text, const std::string& expected) {
    if (text == expected) {
        return testing::AssertionSuccess();
    }
    const std::size_t at = static_cast<std::size_t>(
        std::mismatch(text.begin(), text.end(), expected.begin(), expected.end()).first -
        text.begin());
    const std::size_t from = at < 40 ? 0 : at - 40;
    return testing::AssertionFailure()
           << "sizes " << text.size() << " and " << expected.size() << ", parting at " << at
           << ": \"" << text.substr(from, 80) << "\" against \"" << expected.substr(from, 80)
           << "\"";
}

// `count` wears, and the file they make written whole. Rows whose texts differ in length (ids of
// 1 to 10 digits, marks empty, long or escaped), so no share's cut falls where a row's length
// could hide a lost or doubled byte.
std::pair<tsl::ordered_map<int, ServerWearData>, WholeFile<Wear>> WearsOf(std::size_t count) {
    tsl::ordered_map<int, ServerWearData> wears;
    WholeFile<Wear> whole{kMina, {}};
    const char* const marks[] = {"Y", "N", "", "quoted \"Y\""};
    for (std::size_t i = 0; i < count; ++i) {
        const int wearId = 10000 + static_cast<int>(i);
        std::uint64_t id = 1;
        for (std::size_t digits = 0; digits < i % 10; ++digits) {
            id = id * 10 + digits;
        }
        const ServerWearData wear{wearId, static_cast<int>(i % 1000), "ignored", id, marks[i % 4]};
        wears[wearId] = wear;
        whole.Items.push_back(Wear{wear.id, wearId, wear.cnt, "", wear.favorite_yn});
    }
    return std::pair(wears, whole);
}

TEST_F(Caches, ALongCacheIsTheTextOfTheWholeFileAtEverySize) {
    // The last, shorter than the one before, is made in the memory that one's text and rows left.
    for (const std::size_t count : {0u, 1u, 4095u, 4096u, 4097u, 10000u, 8000u}) {
        SCOPED_TRACE(count);
        const auto [wears, whole] = WearsOf(count);
        ASSERT_TRUE(Data().localSaveData.SaveLocalUserWear(wears, kMina));
        EXPECT_TRUE(SameText(PlainText(LocalSaveData::WEARDATA_FILENAME),
                             engine::WriteRecordText(whole)));
        EXPECT_EQ(Data().localSaveData.LoadLocalUserWear(kMina).size(), count);
    }

    tsl::ordered_map<int, ServerItemData> items;
    WholeFile<LocalSaveData::ItemData> whole{kMina, {}};
    for (int i = 0; i < 10000; ++i) {
        items[3000 + i] = ServerItemData{3000 + i, i * 37, kMina};
        whole.Items.push_back(LocalSaveData::ItemData{3000 + i, i * 37});
    }
    ASSERT_TRUE(Data().localSaveData.SaveLocalUserItem(items, kMina));
    EXPECT_TRUE(
        SameText(PlainText(LocalSaveData::ITEMDATA_FILENAME), engine::WriteRecordText(whole)));
}

// The writer takes a cache's rows as the frame says they are filled, every 128, and cuts a long
// one's into a short first share of 128 and shares of about 512 after it; below 1,152 rows its
// text is made whole on one thread. Around those edges, and where the count of later shares goes
// up by one (1,408 and 1,920), the file is the whole text and every row reads back.
TEST_F(Caches, ACacheAroundTheEdgesOfItsSharesIsTheWholeFilesText) {
    for (const std::size_t count :
         {127u, 128u, 129u, 1151u, 1152u, 1153u, 1407u, 1408u, 1409u, 1920u, 5000u}) {
        SCOPED_TRACE(count);
        const auto [wears, whole] = WearsOf(count);
        ASSERT_TRUE(Data().localSaveData.SaveLocalUserWear(wears, kMina));
        EXPECT_TRUE(SameText(PlainText(LocalSaveData::WEARDATA_FILENAME),
                             engine::WriteRecordText(whole)));
        const std::vector<Wear> back = Data().localSaveData.LoadLocalUserWear(kMina);
        ASSERT_EQ(back.size(), count);
        EXPECT_EQ(back.back().wear_id, whole.Items.back().wear_id);
    }
}

// The writer makes a cache's text while the frame still fills its rows, but the rows are the map
// as it was at the call: changed and dropped right after it, and rewritten twice more before the
// first rewrite has landed (the next ones finding the last one's rows still in use), the file is
// the last call's map.
TEST_F(Caches, ACacheIsItsMapAsItWasWhenSavedWhateverFollows) {
    for (const std::size_t count : {5000u, 3000u, 6000u}) {
        auto [wears, whole] = WearsOf(count);
        ASSERT_TRUE(Data().localSaveData.SaveLocalUserWear(wears, kMina));
        for (auto it = wears.begin(); it != wears.end(); ++it) {
            it.value().cnt += 1;
        }
        wears.clear();
        if (count == 6000u) {
            EXPECT_TRUE(SameText(PlainText(LocalSaveData::WEARDATA_FILENAME),
                                 engine::WriteRecordText(whole)));
        }
    }
    EXPECT_EQ(Data().localSaveData.LoadLocalUserWear(kMina).size(), 6000u);
}

TEST_F(Caches, AMissingDamagedOrUnreadableCacheIsAnEmptyList) {
    EXPECT_TRUE(Data().localSaveData.LoadLocalUserItem(kMina).empty());
    std::filesystem::create_directories(LocalSaveData::FolderPath());
    std::ofstream(LocalSaveData::FilePath(LocalSaveData::ITEMDATA_FILENAME)) << "not base64 at all";
    EXPECT_TRUE(Data().localSaveData.LoadLocalUserItem(kMina).empty());
    ASSERT_TRUE(Utils::SaveStringFileWithEncript(
        LocalSaveData::FilePath(LocalSaveData::ITEMDATA_FILENAME), R"({"Items":{"no":"array"}})"));
    EXPECT_TRUE(Data().localSaveData.LoadLocalUserItem(kMina).empty());
    EXPECT_TRUE(Logged("Local save data error : item"));
}

TEST(InventoryChecksums, FollowTheSharedRule) {
    using namespace InventoryChecksum;
    const std::vector<Wear> wears = {{1, 10101, 2, "", "Y"}, {2, 20102, 1, "", "N"}};
    const std::vector<Wear> reversed = {wears[1], wears[0]};
    EXPECT_EQ(LocalSaveData::CalcCheckSumWear(wears), LocalSaveData::CalcCheckSumWear(reversed));
    using I = std::int64_t;
    const I expected = (I{F_yes} * I{(10101 & 0xFFFF) ^ M} * I{2 ^ M} +
                        I{F_no} * I{(20102 & 0xFFFF) ^ M} * I{1 ^ M}) %
                       N;
    EXPECT_EQ(LocalSaveData::CalcCheckSumWear(wears), expected);
    // Only "Y" is a favourite, and only the low 16 bits of a field count.
    EXPECT_EQ(LocalSaveData::CalcCheckSumWear({{1, 1, 1, "", "y"}}),
              LocalSaveData::CalcCheckSumWear({{1, 1, 1, "", "N"}}));
    EXPECT_EQ(LocalSaveData::CalcCheckSumWear({{1, 1, 1, "", "N"}}),
              LocalSaveData::CalcCheckSumWear({{9, 65537, 1, "", "N"}}));
    EXPECT_EQ(LocalSaveData::CalcCheckSumItem({}), 0);
    EXPECT_EQ(LocalSaveData::CalcCheckSumSkillCard({{7700001, 301, 2}}),
              I{(7700001 & 0xFFFF) ^ M} * I{2 ^ M} % N);
    // The sum stays below N however long the list.
    std::vector<LocalSaveData::ItemData> many(100000, {0xFFFF ^ M, 0xFFFF ^ M});
    const std::int64_t big = LocalSaveData::CalcCheckSumItem(many);
    EXPECT_GE(big, 0);
    EXPECT_LT(big, N);
}

TEST_F(Caches, ChangesInOneFrameReachTheFileAtTheFramesEnd) {
    Info().user_id = kMina;
    AddWear(10101);
    Data().RefreshWearItem(ServerWearData{10101, 1, kMina, 1, "N"});
    engine.RunFrames(1);
    const std::string first = PlainText(LocalSaveData::WEARDATA_FILENAME);
    ASSERT_NE(first.find("\"cnt\":1"), std::string::npos);

    for (int i = 0; i < 10; ++i) {
        Data().RefreshWearItem(ServerWearData{10101, 2 + i, kMina, 1, "N"});
    }
    EXPECT_TRUE(Data().IsLocalCacheDirty());
    EXPECT_EQ(PlainText(LocalSaveData::WEARDATA_FILENAME), first);
    engine.RunFrames(1);
    EXPECT_FALSE(Data().IsLocalCacheDirty());
    const std::vector<Wear> back = Data().localSaveData.LoadLocalUserWear(kMina);
    ASSERT_EQ(back.size(), 1u);
    EXPECT_EQ(back[0].cnt, 11);
    // Rewritten over a kept spare, the first copy now: no rewrite frees the megabytes it replaces.
    EXPECT_TRUE(std::filesystem::is_regular_file(
        engine::AtomicWriteSparePath(LocalSaveData::FilePath(LocalSaveData::WEARDATA_FILENAME))));

    // An item change is written even when nothing changed.
    Data().ChangeNormalItemNum(3001, 0);
    engine.RunFrames(1);
    EXPECT_EQ(Data().localSaveData.LoadLocalUserItem(kMina).size(), 1u);
}

// ---------------------------------------------------------------------------------------------
// The login's check against the stand-in

class CacheCheck : public PlayerTest {
protected:
    void SetUp() override {
        PlayerTest::SetUp();
        SignIn(kMina);
        ASSERT_TRUE(Data().InitMyAccount(boost::json::serialize(UserRecord(kMina))));
        // Her account state switched the live server's debug log off.
        engine::Log::SetEnabled(true);
    }

    // Caches equal to what the stand-in holds for Mina (content/Server/accounts.json).
    void WriteMinasCaches(bool wears, bool items, bool cards) {
        const LocalSaveData& save = Data().localSaveData;
        if (wears) {
            tsl::ordered_map<int, ServerWearData> map;
            map[20102] = ServerWearData{20102, 2, "", 880002, "Y"};
            map[10101] = ServerWearData{10101, 1, "", 880001, "N"};
            ASSERT_TRUE(save.SaveLocalUserWear(map, kMina));
        }
        if (items) {
            tsl::ordered_map<int, ServerItemData> map;
            map[50001] = ServerItemData{50001, 3, ""};
            map[50002] = ServerItemData{50002, 1, ""};
            ASSERT_TRUE(save.SaveLocalUserItem(map, kMina));
        }
        if (cards) {
            tsl::ordered_map<std::uint64_t, ServerCardData> map;
            map[7700001] = ServerCardData{7700001, "", 301, 2};
            ASSERT_TRUE(save.SaveLocalUserSkillCard(map, kMina));
        }
    }

    void RunCheck(std::function<void()> queuedBefore = {}) {
        ASSERT_TRUE(RunLocalUserDataCheck(std::move(queuedBefore)));
        ASSERT_TRUE(Settle());
    }
};

TEST_F(CacheCheck, MatchingCachesAreTakenWithoutDownloadingAnything) {
    WriteMinasCaches(true, true, true);
    bool sentFirst = true;
    RunCheck([&sentFirst] { sentFirst = NetworkManager::Instance().HasPendingRequest(); });
    EXPECT_FALSE(sentFirst) << "the steps queued before the check run before its checksums";
    EXPECT_TRUE(Received("/v1/data").empty());
    ASSERT_EQ(Received("/v1/checksum/wear").size(), 1u);
    EXPECT_EQ(Received("/v1/checksum/item").size(), 1u);
    EXPECT_EQ(Received("/v1/checksum/skillcard").size(), 1u);
    EXPECT_EQ(Data().ServerWearDataDict.at(20102).favorite_yn, "Y");
    EXPECT_EQ(Data().ServerWearDataDict.at(20102).user_id, kMina);
    EXPECT_EQ(Data().GetHaveItemCount(50001), 3);
    EXPECT_EQ(Data().serverCardDic.at(7700001).level, 2);
}

TEST_F(CacheCheck, EveryMismatchedOrMissingKindIsFetchedInOneUserTableRequest) {
    WriteMinasCaches(true, false, true);
    // The server's wears moved on since the cache was written.
    game.SetUserTable(kMina, "user_wear", boost::json::parse(R"([
        {"wear_id": 10101, "cnt": 3, "user_id": "2024030100001", "id": 880001, "favorite_yn": "N"}])").as_array());
    RunCheck();
    EXPECT_TRUE(Received("/v1/checksum/item").empty());
    const auto tables = Received("/v1/data");
    ASSERT_EQ(tables.size(), 1u);
    EXPECT_EQ(tables[0].query.at("request_list"), "user_item,user_wear");
    EXPECT_TRUE(Logged("not matched wear data"));
    EXPECT_EQ(Data().ServerWearDataDict.size(), 1u);
    EXPECT_EQ(Data().GetHaveWearCount(10101), 3);
    EXPECT_EQ(Data().GetHaveItemCount(50002), 1);
    EXPECT_EQ(Data().serverCardDic.size(), 1u);
    // The downloaded kinds are cached again at the frame's end, for this account.
    engine.RunFrames(1);
    EXPECT_EQ(Data().localSaveData.LoadLocalUserWear(kMina).at(0).cnt, 3);
    EXPECT_EQ(Data().localSaveData.LoadLocalUserItem(kMina).size(), 2u);
}

TEST_F(CacheCheck, ADamagedOrForeignCacheIsDownloadedAgain) {
    WriteMinasCaches(false, true, true);
    std::ofstream(LocalSaveData::FilePath(LocalSaveData::WEARDATA_FILENAME)) << "garbage==";
    tsl::ordered_map<int, ServerItemData> foreign;
    foreign[50001] = ServerItemData{50001, 3, ""};
    foreign[50002] = ServerItemData{50002, 1, ""};
    ASSERT_TRUE(Data().localSaveData.SaveLocalUserItem(foreign, kTester));
    RunCheck();
    EXPECT_TRUE(Received("/v1/checksum/wear").empty());
    EXPECT_TRUE(Received("/v1/checksum/item").empty());
    const auto tables = Received("/v1/data");
    ASSERT_EQ(tables.size(), 1u);
    EXPECT_EQ(tables[0].query.at("request_list"), "user_wear,user_item");
    EXPECT_EQ(Data().GetHaveWearCount(20102), 2);
}

TEST_F(CacheCheck, AMismatchIsAnAnswerAndAnotherErrorStopsTheCheckWithThePopup) {
    Results mismatch;
    network().RequestPostChecksumWear(mismatch.Catch(), 0);  // a checksum of 0 is posted too
    ASSERT_TRUE(RunUntil([&mismatch] { return mismatch.called; }));
    ASSERT_NE(mismatch.At<bool>(0), nullptr);
    EXPECT_FALSE(*mismatch.At<bool>(0));
    EXPECT_EQ(Notice(), nullptr);
    EXPECT_EQ(boost::json::parse(Received("/v1/checksum/wear")[0].body).at("checksum").as_int64(), 0);

    game.FailNext("POST", "/v1/checksum/item", 7);
    Results failed;
    network().RequestPostChecksumItem(failed.Catch(), 1);
    ASSERT_TRUE(RunUntil([this] { return Notice() != nullptr; }));
    EXPECT_FALSE(failed.called);
}

}  // namespace
}  // namespace playertest
