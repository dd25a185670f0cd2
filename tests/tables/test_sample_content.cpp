#include <gtest/gtest.h>

#include "runway/content_dir.h"
#include "core/GameManager.h"
#include "host_fixture.h"

namespace tablestest {
namespace {

using SampleContent = HostTest;

TEST_F(SampleContent, DownloadsAndLoadsWithoutAnError) {
    std::string error;
    ASSERT_TRUE(devserver::MountTableContent(server, fs::path(RUNWAY_CONTENT_DIR) / "Tables",
                                             TableArchivePassword(), "/table", &error))
        << error;
    engine::Settings::SetInt("LanguageID", static_cast<int>(eLanguageType::KR));
    GameManager::Instance().language = eLanguageType::KR;
    ASSERT_TRUE(Check());
    ASSERT_TRUE(DownloadAll());
    RunToEnd(Tables().LoadTables());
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

}  // namespace
}  // namespace tablestest
