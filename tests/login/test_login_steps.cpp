// The login's steps one at a time: the server-status letters, the download progress, the full
// local-data delete, the card mini-game's offer, the notice-image names, and the platform
// services the login drives (the Apple page, translation, local notifications).

#include <filesystem>

#include "core/Utils.h"
#include "engine/device_clock.h"
#include "engine/log.h"
#include "engine/settings_store.h"
#include "login/PlatformManager.h"
#include "login/UIPopupCardMinigame.h"
#include "login/WebViewController.h"
#include "login_fixture.h"
#include "net/NetworkManager.h"
#include "player/DataManager.h"
#include "tables/TableManager.h"
#include "tables/TableText.h"

namespace logintest {
namespace {

namespace fs = std::filesystem;

class LoginSteps : public LoginTest {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(StartStandIn(standIn));
        player.Start();
        ASSERT_TRUE(player.WaitFor([] { return Shown(kStart); }));
    }
    UIPopupNotice* Notice() { return player.Login()->uiPopupNotice.Get(); }
    support::StandIn standIn;
};

TEST_F(LoginSteps, AStatusLetterTheClientDoesNotKnowShowsTheMaintenanceNoticeWithItsRetry) {
    devserver::ServerStatus status;
    status.aos_server_status = "X";
    standIn.game.SetStatus(status);
    ASSERT_TRUE(player.Tap(kStart));
    ASSERT_TRUE(player.WaitFor([this] { return Notice()->IsShown(); }));
    EXPECT_EQ(Notice()->descriptionText->Text(), TableText::GetString("common_repair_des"));
    EXPECT_TRUE(Logged("unknown server status : X"));
    status.aos_server_status = "G";
    standIn.game.SetStatus(status);
    ASSERT_TRUE(player.Tap(kNoticeLeft));  // the retry
    EXPECT_TRUE(player.WaitFor([] { return Shown("UI Root/Popup/UIPopupNationSelectListLogin"); }));
    EXPECT_EQ(standIn.Received("/v1/status").size(), 2u);
}

TEST_F(LoginSteps, MaintenanceLettersAskWhetherTheStoredAccountMayEnter) {
    devserver::ServerStatus status;
    status.aos_server_status = "R";
    standIn.game.SetStatus(status);
    // The seed's tester may enter during a maintenance; a fresh install (the default id) may not.
    ASSERT_TRUE(player.Tap(kStart));
    ASSERT_TRUE(player.WaitFor([this] { return Notice()->IsShown(); }));
    const auto checks = standIn.Received("/v1/account");
    ASSERT_EQ(checks.size(), 1u);
    EXPECT_EQ(checks[0].query.at("user_id"), NetworkManager::strDefaultUserID);
    EXPECT_EQ(Notice()->descriptionText->Text(), TableText::GetString("common_repair_des"));
}

TEST_F(LoginSteps, TheProgressKeepsOneTotalPerPhaseWithinZeroAndOne) {
    SceneLogin* login = player.Login();
    login->BeginDownloadPhase(0);
    login->SetDownloadFileSize(500);
    EXPECT_EQ(login->DownloadProgress(), 0.0f);  // no total: no division
    login->BeginDownloadPhase(1000);
    login->SetDownloadFileSize(400);
    EXPECT_FLOAT_EQ(login->DownloadProgress(), 0.4f);
    login->SetDownloadFileSize(900);
    EXPECT_FLOAT_EQ(login->DownloadProgress(), 1.0f);  // more than announced: full, not past it
    // The packages count against their own size, not the tables'.
    login->BeginDownloadPhase(4000);
    login->SetDownloadFileSize(1000);
    EXPECT_FLOAT_EQ(login->DownloadProgress(), 0.25f);
    EXPECT_FLOAT_EQ(login->uiLoginProcess->slider->Value(), 0.25f);
    EXPECT_EQ(login->DownloadedFileSize(), 2800u);
}

// Makes the folder again every frame, as a holder that keeps it alive would.
class FolderKeeper : public engine::Component {
public:
    fs::path path;
    void Update() override { fs::create_directories(path); }
};

TEST_F(LoginSteps, TheFullDeleteRemovesTheFoldersAndNeverWaitsForeverOnOne) {
    for (const char* name : {"Table", "EventBanner", "Json", "AssetBundles"}) {
        WriteBytes(fs::path(Utils::PathForDocumentsFile(name)) / "file.bin", "x");
    }
    SceneLogin* login = player.Login();
    login->DoDeleteAllData();
    EXPECT_TRUE(login->uiPanelBlock->ActiveSelf());
    ASSERT_TRUE(player.WaitFor([login] { return !login->uiPanelBlock->ActiveSelf(); },
                               support::Patience::Clock(5.0)));
    for (const char* name : {"Table", "EventBanner", "Json", "AssetBundles"}) {
        EXPECT_FALSE(fs::exists(Utils::PathForDocumentsFile(name))) << name;
    }

    const fs::path kept = Utils::PathForDocumentsFile("Json");
    fs::create_directories(kept);
    auto* keeper = engine::GameObject::Create("keeper")->AddComponent<FolderKeeper>();
    keeper->path = kept;
    login->DoDeleteAllData();
    ASSERT_TRUE(player.WaitFor([login] { return !login->uiPanelBlock->ActiveSelf(); },
                               support::Patience::Clock(10.0)));
    EXPECT_TRUE(Logged("json directory delete failed : still there after"));
}

TEST_F(LoginSteps, TheCardGameIsOfferedOnlyWithSixBrandsToDeal) {
    TableManager& tables = TableManager::Instance();
    tables.clientBrandDataDic.clear();
    for (int id : {17, 1001, 8001, 21, 22, 23, 24}) {
        tables.clientBrandDataDic[id].id = id;
    }
    SceneLogin* login = player.Login();
    login->StartMiniGame();  // five brands besides the two that never show
    EXPECT_FALSE(login->IsPlayedMinigame);
    EXPECT_FALSE(login->uiPopupCardMinigame->IsShown());
    EXPECT_TRUE(Logged("the card mini-game needs six brands"));

    tables.clientBrandDataDic[25].id = 25;
    login->StartMiniGame();
    EXPECT_TRUE(login->IsPlayedMinigame);
    ASSERT_TRUE(login->uiPopupCardMinigame->IsShown());
    std::map<int, int> dealt;
    for (const auto& slot : login->uiPopupCardMinigame->slots) {
        ++dealt[slot->BrandId()];
    }
    EXPECT_EQ(dealt.size(), 6u);
    for (const auto& [brand, count] : dealt) {
        EXPECT_EQ(count, 2) << brand;
        EXPECT_NE(brand, 1001);
        EXPECT_NE(brand, 8001);
    }
}

TEST(NoticeBanner, OnlyAPlainFileNameReachesTheBannerFolder) {
    struct Row {
        const char* link;
        const char* name;
    };
    for (const Row& row : {Row{"https://cdn.test/banner/big_01.png", "big_01.png"},
                           Row{"small-2.jpg", "small-2.jpg"},
                           Row{"", ""},
                           Row{"https://cdn.test/banner/", ""},
                           Row{"https://cdn.test/..", ""},
                           Row{"https://cdn.test/.", ""},
                           Row{"https://cdn.test/a\\..\\b.png", ""},
                           Row{"https://cdn.test/b%2e.png", ""},
                           Row{"https://cdn.test/b c.png", ""}}) {
        EXPECT_EQ(TableManager::NoticeData::BannerFileName(row.link), row.name) << row.link;
    }
}

TEST_F(LoginSteps, TheAppleSignInBelievesOnlyAVerifiedToken) {
    engine::BuildConfig::Set("apple_issuer", "https://signin.standin.test");
    std::optional<std::pair<bool, std::string>> result;
    PlatformManager::Instance().LoginWithApple(
        [&result](bool ok, const std::string& id) { result.emplace(ok, id); });
    // A second page while the first is open is ignored, and its caller never hears back.
    bool secondAnswered = false;
    PlatformManager::Instance().LoginWithApple(
        [&secondAnswered](bool, const std::string&) { secondAnswered = true; });
    ASSERT_TRUE(player.WaitFor([&result] { return result.has_value(); }));
    EXPECT_TRUE(result->first);
    EXPECT_EQ(result->second, "000123.standin.apple");
    EXPECT_FALSE(secondAnswered);
    EXPECT_FALSE(WebViewController::instance);
    // Every value of the authorize address is percent-encoded.
    const auto pages = standIn.Received("/auth/apple/authorize");
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_NE(pages[0].target.find("response_type=code%20id_token"), std::string::npos);
    EXPECT_NE(pages[0].target.find("redirect_uri=https%3A%2F%2Frunway.test%2Fauth%2Fcallback"),
              std::string::npos);

    // The same page against another issuer: the signed token is refused.
    engine::BuildConfig::Set("apple_issuer", "https://elsewhere.test");
    result.reset();
    PlatformManager::Instance().LoginWithApple(
        [&result](bool ok, const std::string& id) { result.emplace(ok, id); });
    ASSERT_TRUE(player.WaitFor([&result] { return result.has_value(); }));
    EXPECT_EQ(*result, std::make_pair(false, std::string("user id is empty.")));
    EXPECT_TRUE(Logged("apple id token refused : wrong issuer"));

    // The provider reports an error.
    engine::Platform::Locals().webView.SignInPage().Set(engine::ServiceBehaviour::Fail);
    result.reset();
    PlatformManager::Instance().LoginWithApple(
        [&result](bool ok, const std::string& id) { result.emplace(ok, id); });
    ASSERT_TRUE(player.WaitFor([&result] { return result.has_value(); }));
    EXPECT_EQ(*result, std::make_pair(false, std::string("apple login error")));
}

TEST_F(LoginSteps, TranslationGoesToTheConfiguredServiceWithItsKeyKeptOutOfTheLog) {
    GameManager::Instance().language = eLanguageType::TC;
    std::optional<std::pair<bool, std::string>> result;
    int calls = 0;
    PlatformManager::Instance().Translate("bonjour", [&](bool ok, const std::string& text) {
        ++calls;
        result.emplace(ok, text);
    });
    PlatformManager::Instance().Translate("again", [&](bool, const std::string&) { ++calls; });
    ASSERT_TRUE(player.WaitFor([&result] { return result.has_value(); }));
    engine.RunFrames(5);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(*result, std::make_pair(true, std::string("[zh-TW] bonjour")));
    const auto sent = standIn.Received("/language/translate/v2");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].body, R"({"target":"zh-TW","format":"text","q":"bonjour"})");
    EXPECT_EQ(sent[0].query.at("key"), "standin-translate-key");

    engine::BuildConfig::Set("translate_key", "not-the-key");
    result.reset();
    PlatformManager::Instance().Translate("bonjour", [&](bool ok, const std::string& text) {
        result.emplace(ok, text);
    });
    ASSERT_TRUE(player.WaitFor([&result] { return result.has_value(); }));
    EXPECT_EQ(*result, std::make_pair(false, std::string()));  // the service's 403
    EXPECT_FALSE(Logged("standin-translate-key"));
    EXPECT_FALSE(Logged("not-the-key"));
}

TEST_F(LoginSteps, LocalNotificationsKeepToTheConsentsHours) {
    PlatformManager& platform = PlatformManager::Instance();
    PlayerData& account = *DataManager::Instance().m_cMyInfo;
    auto& scheduled = engine::Platform::Locals().notifications;
    // 20:00 on the device.
    engine::DeviceClock::SetOverride(
        std::chrono::sys_days{std::chrono::year{2026} / 3 / 1} + std::chrono::hours{20},
        std::chrono::minutes{0});
    struct Row {
        const char* day;
        const char* night;
        float afterSec;
        bool scheduled;
    };
    for (const Row& row : {Row{"Y", "N", 59 * 60.0f, true}, Row{"Y", "N", 60 * 60.0f, false},
                           Row{"Y", "N", 12 * 3600.0f - 60, false},
                           Row{"N", "Y", 3 * 3600.0f, true}, Row{"N", "N", 60.0f, false}}) {
        platform.AddLocalPushWorkshop(2, 0, 10.0f);  // an earlier one of the same kind
        account.push_allowed_yn = row.day;
        account.night_push_allowed_yn = row.night;
        platform.AddLocalPushWorkshop(2, 0, row.afterSec);
        const auto found = scheduled.Find(2);
        EXPECT_EQ(found.has_value(), row.scheduled) << row.day << row.night << row.afterSec;
        EXPECT_EQ(scheduled.Scheduled().size(), row.scheduled ? 1u : 0u);
    }
    account.push_allowed_yn = "Y";
    account.night_push_allowed_yn = "Y";
    platform.AddLocalPushDispatch(2, 0, 60.0f);
    EXPECT_TRUE(scheduled.Find(5).has_value());
    platform.AddLocalPushWorkshop(4, 0, 60.0f);
    EXPECT_TRUE(Logged("wrong id : 4"));
}

}  // namespace
}  // namespace logintest

namespace logintest {
namespace {

TEST_F(LoginSteps, AStoredPlayerWithoutAnAgreementAcceptsTheTransferAndSeesTheTermsAgain) {
    engine::Settings::SetString(NetworkManager::USER_ID_KEY, "2024030100002");
    NetworkManager::Instance().strUserID = "2024030100002";
    SceneLogin::SetIsAgreedTerms(true);
    SceneLogin::SetCountryCode("US");
    ASSERT_TRUE(player.Tap(kStart));
    ASSERT_TRUE(player.WaitFor([this] { return Notice()->IsShown(); }));
    EXPECT_EQ(Notice()->descriptionText->Text(), TableText::GetString("data_transfer_desc"));
    ASSERT_TRUE(player.Tap(kNoticeLeft));
    ASSERT_TRUE(player.WaitFor([] { return Shown("UI Root/Popup/UIPopupTerms"); }));
    EXPECT_FALSE(SceneLogin::isAgreedTerms());
    EXPECT_EQ(GameRequests(standIn),
              (std::vector<std::string>{"GET /v1/status", "GET /v1/trans", "POST /v1/trans"}));
    // Accepting them again opens the session of the stored account, with no sign-in choice.
    ASSERT_TRUE(player.Tap(kAllAgree));
    ASSERT_TRUE(player.WaitFor([this] { return standIn.Received("/v1/session").size() == 1u; }));
    EXPECT_FALSE(Shown("UI Root/Popup/UIPopupSelectLogin"));
}

TEST_F(LoginSteps, TheBackKeyAsksBeforeQuittingAndClosesAnOpenWebViewFirst) {
    WebViewController::CreateWebViewOpenUrl("https://help.test/page?session=abc");
    ASSERT_TRUE(WebViewController::instance);
    player.Login()->OnCalledBackButtonAction();
    engine.RunFrames(1);
    EXPECT_FALSE(WebViewController::instance);
    EXPECT_FALSE(Notice()->IsShown());
    player.Login()->OnCalledBackButtonAction();
    ASSERT_TRUE(Notice()->IsShown());
    EXPECT_EQ(Notice()->descriptionText->Text(), TableText::GetString("txt_exit_popup"));
    player.Login()->OnCalledBackButtonAction();  // already asking: nothing more
    EXPECT_TRUE(Notice()->IsShown());
}

TEST(WebViewFrame, MarginsCountFromThePlatformsBottomLeftCorner) {
    const engine::WebViewMargins margins =
        WebViewController::FrameMargins({40.0f, 1800.0f}, {1040.0f, 100.0f}, {1080.0f, 1920.0f});
    EXPECT_EQ(margins.left, 40);
    EXPECT_EQ(margins.top, 120);
    EXPECT_EQ(margins.right, 40);
    EXPECT_EQ(margins.bottom, 100);
    const std::string guid = WebViewController::NewGuid();
    ASSERT_EQ(guid.size(), 36u);
    EXPECT_EQ(guid[8], '-');
    EXPECT_NE(guid, WebViewController::NewGuid());
}

}  // namespace
}  // namespace logintest
