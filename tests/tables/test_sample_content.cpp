#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <set>
#include <string>
#include <vector>

#include "runway/content_dir.h"
#include "core/GameManager.h"
#include "devserver/season_dates.h"
#include "tables/UtilsTables.h"
#include "tables/eUIPage.h"
#include "host_fixture.h"

namespace tablestest {
namespace {

// "yyyy-MM-dd HH:mm:ss" (UTC) as seconds since 1970; 0 when it does not read.
std::int64_t SecondsOf(const std::string& text) {
    std::tm parts{};
    if (std::sscanf(text.c_str(), "%d-%d-%d %d:%d:%d", &parts.tm_year, &parts.tm_mon,
                    &parts.tm_mday, &parts.tm_hour, &parts.tm_min, &parts.tm_sec) != 6) {
        return 0;
    }
    parts.tm_year -= 1900;
    parts.tm_mon -= 1;
    return static_cast<std::int64_t>(timegm(&parts));
}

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

// The sample's running seasons, as a new install downloads them, end within their kind's period
// of the stand-in's clock: a player reads hours left of a lucky day, days of a week's season, and
// never a count of days that spans a lifetime.
TEST_F(SampleContent, RunningSeasonsEndWithinTheirKindsPeriod) {
    ASSERT_NO_FATAL_FAILURE(LoadSample());
    const std::int64_t now = SecondsOf(devserver::ClockNow());
    constexpr std::int64_t kDay = 86400;
    struct Season {
        const char* kind;
        std::string start;
        std::string end;
        std::int64_t days;
    };
    std::vector<Season> seasons;
    for (const auto& row : Tables().luckydayDataList) {
        seasons.push_back({"lucky day", row.start_date, row.end_date, 1});
    }
    for (const auto& row : Tables().fashionWeekSeasonList) {
        seasons.push_back({"fashion week", row.start_date, row.end_date, 7});
    }
    for (const auto& row : Tables().rechargeEventSeasonDataList) {
        seasons.push_back({"recharge", row.start_date, row.end_date, 7});
    }
    for (const auto& [id, row] : Tables().ambassadorSeasonDic) {
        seasons.push_back({"ambassador", row.start_date, row.end_date, 10});
    }
    for (const auto& [id, row] : Tables().eventDiceSeasonDic) {
        seasons.push_back({"dice", row.start_date, row.end_date, 14});
    }
    for (const auto& [id, row] : Tables().eventQuizSeasonDic) {
        seasons.push_back({"quiz", row.start_date, row.end_date, 14});
    }
    int running = 0;
    for (const Season& season : seasons) {
        const std::int64_t start = SecondsOf(season.start);
        const std::int64_t end = SecondsOf(season.end);
        ASSERT_GT(end, 0) << season.kind << " " << season.end;
        if (start <= now && now < end) {
            ++running;
            EXPECT_LE(end - now, season.days * kDay) << season.kind << " ends " << season.end;
        }
        EXPECT_LE(end - now, season.days * kDay * 2) << season.kind << " ends " << season.end;
    }
    // Each of the six kinds has a season running now.
    EXPECT_GE(running, 6);
}

// The top bar's back button names the page going back opens ("contentname_" and the page's name,
// or the design page's state); the up button always the lobby. Every page a player can go back
// to has its name in each language, so neither button is ever a blank box.
TEST_F(SampleContent, EveryPageTheBackButtonCanNameHasItsName) {
    ASSERT_NO_FATAL_FAILURE(LoadSample());
    const auto& texts = Tables().languageDataDic;
    std::vector<std::string> keys;
    for (int page = 0; page < static_cast<int>(eUIPage::End); ++page) {
        keys.push_back("contentname_" + UIPageName(static_cast<eUIPage>(page)));
    }
    for (const char* state : {"DesignCraft", "Reform", "Upcycle", "JangWorkshop",
                              "SoulRealization", "ClubCraft", "SecretLab"}) {
        keys.push_back(std::string("contentname_") + state);
    }
    for (const std::string& key : keys) {
        const auto text = texts.find(key);
        ASSERT_NE(text, texts.end()) << key;
        EXPECT_FALSE(text->second.empty()) << key;
    }
}

// Each tab of the wardrobe's category strips (the dress room's and the closet's) shows its own
// first category's icon, so no two tabs that hold different things look the same.
TEST_F(SampleContent, EachWardrobeCategoryHasItsOwnIcon) {
    ASSERT_NO_FATAL_FAILURE(LoadSample());
    std::set<std::string> icons;
    for (int type : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}) {
        const std::string icon = Utils::GetTypeIconName(type);
        EXPECT_TRUE(icons.insert(icon).second) << type << " repeats " << icon;
        const auto row = Tables().typeDataDic.find(type);
        ASSERT_NE(row, Tables().typeDataDic.end()) << type;
        EXPECT_TRUE(Tables().languageDataDic.contains(row->second.language_id)) << type;
    }
}

// The profile popup's captions, set once as it is made, each have a text: a tab, the club line or
// the room visit without one is a blank box on the player's screen.
TEST_F(SampleContent, TheProfilePopupsCaptionsHaveTheirTexts) {
    ASSERT_NO_FATAL_FAILURE(LoadSample());
    for (const char* key :
         {"profile_info", "contentname_brandambassador", "profile_title", "profile_edit",
          "common_confirm", "profile_club", "profile_noclub", "profile_vip_level_up",
          "common_vip_point", "txt_visitspace", "profile_brandambassador", "profile_badge",
          "toast_profile_001", "profile_album", "profile_entitle", "profile_nametag"}) {
        const auto text = Tables().languageDataDic.find(key);
        ASSERT_NE(text, Tables().languageDataDic.end()) << key;
        EXPECT_FALSE(text->second.empty()) << key;
    }
}

}  // namespace
}  // namespace tablestest
