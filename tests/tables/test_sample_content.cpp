#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "runway/content_dir.h"
#include "core/GameManager.h"
#include "host_fixture.h"

namespace tablestest {
namespace {

class SampleContent : public HostTest {
protected:
    // The sample tables as a new install downloads and loads them.
    void LoadSample() {
        std::string error;
        ASSERT_TRUE(devserver::MountTableContent(server, Content() / "Tables",
                                                 TableArchivePassword(), "/table", &error))
            << error;
        engine::Settings::SetInt("LanguageID", static_cast<int>(eLanguageType::KR));
        GameManager::Instance().language = eLanguageType::KR;
        ASSERT_TRUE(Check());
        ASSERT_TRUE(DownloadAll());
        RunToEnd(Tables().LoadTables());
    }
    static fs::path Content() { return fs::path(RUNWAY_CONTENT_DIR); }
};

TEST_F(SampleContent, DownloadsAndLoadsWithoutAnError) {
    ASSERT_NO_FATAL_FAILURE(LoadSample());
    EXPECT_FALSE(Tables().catchedError);
    EXPECT_TRUE(Tables().isCompletedLoad);
    for (const LogLine& line : lines) {
        EXPECT_NE(line.level, engine::LogLevel::Error) << line.text;
    }
    EXPECT_EQ(Tables().languageDataDic.at("common_confirm"), "확인");
    ASSERT_EQ(Tables().noticeDataList.size(), 3u);
    EXPECT_EQ(Tables().noticeDataList.front().msg, "주말 보상 2배 이벤트");
    EXPECT_TRUE(fs::exists(Tables().noticeDataList.front().bigBannerPath()));
    EXPECT_EQ(CommonConstants::max_like_cnt, 10);
    EXPECT_EQ(CommonConstants::main_popup_url, "0");
    EXPECT_FALSE(Tables().usingMakingWearDic.empty());
}

// Every stage a contest can be played on names its opponent, and the judge's mark of every
// outcome is a picture: the forced tutorials play the labyrinth garden's stages.
TEST_F(SampleContent, EveryStageHasItsOpponentAndEveryOutcomeItsMark) {
    ASSERT_NO_FATAL_FAILURE(LoadSample());
    ASSERT_FALSE(Tables().stageDataDic.empty());
    for (const auto& [stageId, stage] : Tables().stageDataDic) {
        const auto chara = Tables().stageCharaDataDic.find(stageId);
        ASSERT_NE(chara, Tables().stageCharaDataDic.end()) << stageId;
        EXPECT_TRUE(Tables().npcDataDic.contains(chara->second.vs_character_id)) << stageId;
    }
    for (const char* mark : {"stage_jang_0star", "stage_jang_1star", "stage_jang_2star",
                             "stage_jang_3star", "stage_jang_fail"}) {
        EXPECT_TRUE(fs::exists(Content() / "Character/popup" / (std::string(mark) + ".png")))
            << mark;
        EXPECT_TRUE(Tables().languageDataDic.contains(mark)) << mark;
    }
}

// The draw page's tutorial mode offers products 100 and 200, whatever their period: each needs
// its list row, its draw row, its product row with its texts, and its pictures.
TEST_F(SampleContent, TheLuckyShopTutorialsProductsAreComplete) {
    ASSERT_NO_FATAL_FAILURE(LoadSample());
    for (const int product : {100, 200}) {
        SCOPED_TRACE(product);
        const auto& orders = Tables().luckyShopListOrderDic;
        const auto order = std::find_if(orders.begin(), orders.end(), [product](const auto& row) {
            return row.second.lucky_shop_id == product;
        });
        ASSERT_NE(order, orders.end());
        EXPECT_TRUE(Tables().languageDataDic.contains(order->second.lucky_shop_name));
        ASSERT_TRUE(Tables().luckyShopDic.contains(product));
        const auto row =
            Tables().luckyShopProductDic.find(Tables().luckyShopDic.at(product).product_id);
        ASSERT_NE(row, Tables().luckyShopProductDic.end());
        EXPECT_TRUE(Tables().languageDataDic.contains(row->second.lucky_product_language_id));
        EXPECT_TRUE(Tables().languageDataDic.contains(row->second.lucky_hold_language_id));
        int pictures = 0;
        for (const auto& image : Tables().luckyShopEventImgList) {
            if (image.lucky_shop_id == product) {
                ++pictures;
                EXPECT_TRUE(fs::exists(Content() / "Image/Event_Gacha" / (image.img_name + ".png")))
                    << image.img_name;
            }
        }
        EXPECT_GT(pictures, 0);
    }
}

// The shop pages and the achievements' groups name their words by text keys: each is in the
// sample's texts, so no product or group shows an empty title.
TEST_F(SampleContent, ProductsAndAchievementGroupsHaveTheirTexts) {
    ASSERT_NO_FATAL_FAILURE(LoadSample());
    const auto& texts = Tables().languageDataDic;
    ASSERT_FALSE(Tables().cashshopClientDataDic.empty());
    for (const auto& [id, row] : Tables().cashshopClientDataDic) {
        EXPECT_TRUE(texts.contains(row.name_language_id)) << id << " " << row.name_language_id;
        EXPECT_TRUE(texts.contains(row.txt_language_id)) << id << " " << row.txt_language_id;
    }
    for (int group = 1; group <= 6; ++group) {
        EXPECT_TRUE(texts.contains("achivement_category_" + std::to_string(group))) << group;
    }
}

}  // namespace
}  // namespace tablestest
