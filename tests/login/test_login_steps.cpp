// The login's steps one at a time: the server-status letters, the download progress, the full
// local-data delete, the card mini-game's offer, the notice-image names, the platform services
// the login drives (the Apple page, translation, local notifications), and the player-data
// load's order and what its user tables fill.

#include <algorithm>
#include <filesystem>
#include <set>

#include <boost/json.hpp>

#include "core/Utils.h"
#include "devserver/faults.h"
#include "engine/device_clock.h"
#include "engine/log.h"
#include "engine/settings_store.h"
#include "login/UIPopupCardMinigame.h"
#include "login_fixture.h"
#include "net/NetworkManager.h"
#include "net/PlatformManager.h"
#include "player/DataManager.h"
#include "tables/TableManager.h"
#include "tables/TableText.h"
#include "ui/WebViewController.h"

namespace logintest {
namespace {

namespace fs = std::filesystem;

class LoginSteps : public LoginTest {
protected:
    void SetUp() override {
        // The server is up before the player starts, so no request of the login can go out without
        // something to answer it.
        ASSERT_NO_FATAL_FAILURE(StartStandIn(standIn));
        player.Start();
        ASSERT_TRUE(player.WaitFor([] { return Shown(kStart); }));
    }
    // Looked up anew on each call because a restarted login scene brings its own notice popup. A
    // pointer kept across such a restart would be stale, and in between the result can be null.
    UIPopupNotice* Notice() { return player.Login()->uiPopupNotice.Get(); }
    support::StandIn standIn;
};

TEST_F(LoginSteps, AStatusLetterTheClientDoesNotKnowShowsTheMaintenanceNoticeWithItsRetry) {
    devserver::ServerStatus status;
    // The letter in this field is the one the login acts on here: the log line below names the X
    // that was set.
    status.aos_server_status = "X";
    standIn.game.SetStatus(status);
    ASSERT_TRUE(player.Tap(kStart));
    ASSERT_TRUE(player.WaitFor([this] { return Notice()->IsShown(); }));
    EXPECT_EQ(Notice()->descriptionText->Text(), TableText::GetString("common_repair_des"));
    EXPECT_TRUE(Logged("unknown server status : X"));
    // With G the login goes on to the country list, so the retry must ask for the status again and
    // not reuse the first answer.
    status.aos_server_status = "G";
    standIn.game.SetStatus(status);
    ASSERT_TRUE(player.Tap(kNoticeLeft));  // the retry
    EXPECT_TRUE(player.WaitFor([] { return Shown("UI Root/Popup/UIPopupNationSelectListLogin"); }));
    // One request from the start button and one from the retry.
    EXPECT_EQ(standIn.Received("/v1/status").size(), 2u);
}

// A login step whose request ends in an error code has lost its callback: without the reset the
// player would be left before "checking the server" for ever.
TEST_F(LoginSteps, AnErrorCodeOnALoginStepStartsTheLoginAgainFromTheIntroOnConfirm) {
    // The status is the first request after the title, while the session comes only after the
    // country, the terms and the guest choice. That is why the second pass has more taps to make
    // before its fault is met.
    for (const auto& [method, path] : {std::pair{"GET", "/v1/status"}, {"POST", "/v1/session"}}) {
        SCOPED_TRACE(path);
        standIn.game.FailNext(method, path, 9);
        ASSERT_TRUE(player.Tap(kStart));
        if (std::string_view(path) == "/v1/session") {
            for (const char* step : {kCountry, kCountryConfirm, kAllAgree, kGuest, kGuestConfirm}) {
                ASSERT_TRUE(player.Tap(step)) << step;
            }
        }
        // The null check is needed because an earlier pass has restarted the login scene, and its
        // popup may not be there yet.
        ASSERT_TRUE(player.WaitFor([this] { return Notice() != nullptr && Notice()->IsShown(); }));
        // The notice shows the error code in parentheses, which tells this failure apart from the
        // login's other notices.
        EXPECT_NE(Notice()->descriptionText->Text().find("(9)"), std::string::npos);
        ASSERT_TRUE(player.Tap(kNoticeLeft));
        ASSERT_TRUE(player.WaitFor([] { return Shown(kStart); })) << "back at the title";
        EXPECT_TRUE(player.WaitFor([] { return InScene(eSceneType::Login); }));
    }
    // The road goes on from the title where it was left: the country and the terms are kept.
    ASSERT_TRUE(player.Tap(kStart));
    // No country or terms step comes between the start and the guest button: both were confirmed
    // in the session pass above and survived the restart.
    ASSERT_TRUE(player.Tap(kGuest));
    ASSERT_TRUE(player.Tap(kGuestConfirm));
    EXPECT_TRUE(player.WaitFor([] { return Shown(kNicknameField); }));
}

// The second user-table request of the load fetches the inventory kinds the caches could not
// give. A spoiled answer to it must not stand for "owns nothing": the player would reach the
// lobby with an empty closet, written back over the good cache at the next save.
TEST_F(LoginSteps, AnInventoryAnswerThatDoesNotReadStopsTheLoginAndItsConfirmLoadsItAgain) {
    const std::string mina = "2024030100001";
    // Taken before any load as the number the closet must have in the end. It must not be 0, or a
    // lost inventory would look the same as a correct one.
    const size_t owned = standIn.game.UserTable(mina, "user_wear").size();
    ASSERT_GT(owned, 0u);
    // Makes this a returning player. The login is already running, so the id goes both into the
    // settings and into the live network manager. The terms and the country are set so that their
    // first-time steps do not come up.
    engine::Settings::SetString(NetworkManager::USER_ID_KEY, mina);
    NetworkManager::Instance().strUserID = mina;
    SceneLogin::SetIsAgreedTerms(true);
    SceneLogin::SetCountryCode("FR");
    // From the title through the start's agreements to the load's error notice, the download
    // or the lobby.
    const auto errorShown = [this] {
        // The start button's road shows other notices with the same left button, so the code in
        // the text is what identifies the load's error.
        return Notice() != nullptr && Notice()->IsShown() &&
               Notice()->descriptionText->Text().find("(500)") != std::string::npos;
    };
    // Follows the agreements in whatever order they appear and stops at the first end it meets:
    // the error, the download question or the lobby. The callers then check which one it was.
    const auto start = [&] {
        ASSERT_TRUE(player.Tap(kStart));
        // Four rounds at most, so a login that keeps showing the same step ends the loop instead
        // of hanging the test.
        for (int step = 0; step < 4; ++step) {
            ASSERT_TRUE(player.WaitFor([] {
                return Shown(kNoticeLeft) || Shown(kAllAgree) || Shown(kDownloadConfirm) ||
                       InScene(eSceneType::MainLobby);
            }));
            // Checked before the tap below because the error notice uses the same button as the
            // agreement notice. Tapping first would confirm the error away before the test could
            // see it.
            if (errorShown() || Shown(kDownloadConfirm) || InScene(eSceneType::MainLobby)) {
                return;
            }
            ASSERT_TRUE(player.Tap(Shown(kNoticeLeft) ? kNoticeLeft : kAllAgree));
        }
    };
    // Two ways for an answer to arrive and still be unusable: with its keys missing, or with
    // values of the wrong type. Neither may be read as an empty inventory.
    for (const devserver::Fault fault : {devserver::Fault::KeysMissing, devserver::Fault::WrongTypes}) {
        SCOPED_TRACE(std::string(devserver::FaultName(fault)));
        standIn.game.Faults().FailNext("GET", "/v1/data", fault, 1);
        ASSERT_NO_FATAL_FAILURE(start());
        ASSERT_TRUE(errorShown()) << "the load went on without the inventory: "
                                  << (Notice() != nullptr && Notice()->IsShown()
                                          ? Notice()->descriptionText->Text()
                                          : std::string("no notice"))
                                  << ::testing::PrintToString(GameRequests(standIn));
        EXPECT_FALSE(InScene(eSceneType::MainLobby));
        // An empty local cache is the right result here: had the spoiled answer been saved, the
        // next start would trust it.
        EXPECT_TRUE(DataManager::Instance().localSaveData.LoadLocalUserWear(mina).empty())
            << "no cache written from the spoiled answer";
        ASSERT_TRUE(player.Tap(kNoticeLeft));
        ASSERT_TRUE(player.WaitFor([] { return Shown(kStart); })) << "back at the title";
        ASSERT_TRUE(InScene(eSceneType::Login));
    }
    // No new fault is set for this start, so the same account has to load in full after two failed
    // attempts.
    ASSERT_NO_FATAL_FAILURE(start());
    ASSERT_FALSE(errorShown());
    ASSERT_TRUE(player.PlayToLobby()) << ::testing::PrintToString(GameRequests(standIn));
    const DataManager& data = DataManager::Instance();
    EXPECT_EQ(data.ServerWearDataDict.size(), owned);
    EXPECT_EQ(data.ServerItemDataDict.size(), standIn.game.UserTable(mina, "user_item").size());
    EXPECT_EQ(data.serverCardDic.size(), standIn.game.UserTable(mina, "user_skill_card").size());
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
    // Nothing is stored on a fresh install, so the check is made for the default id. That account
    // may not enter, and the maintenance notice follows.
    EXPECT_EQ(checks[0].query.at("user_id"), NetworkManager::strDefaultUserID);
    EXPECT_EQ(Notice()->descriptionText->Text(), TableText::GetString("common_repair_des"));
}

TEST_F(LoginSteps, TheProgressKeepsOneTotalPerPhaseWithinZeroAndOne) {
    SceneLogin* login = player.Login();
    // A phase without a total must report 0 instead of dividing by it. The 500 bytes are still
    // counted and return in the sum at the end.
    login->BeginDownloadPhase(0);
    login->SetDownloadFileSize(500);
    EXPECT_EQ(login->DownloadProgress(), 0.0f);  // no total: no division
    login->BeginDownloadPhase(1000);
    login->SetDownloadFileSize(400);
    EXPECT_FLOAT_EQ(login->DownloadProgress(), 0.4f);
    // SetDownloadFileSize adds to what has arrived and does not replace it: 400 and 900 make 1300
    // of 1000, which is held at 1.
    login->SetDownloadFileSize(900);
    EXPECT_FLOAT_EQ(login->DownloadProgress(), 1.0f);  // more than announced: full, not past it
    // The packages count against their own size, not the tables'.
    login->BeginDownloadPhase(4000);
    login->SetDownloadFileSize(1000);
    // The new phase counts from zero, so 1000 of 4000 is 0.25. Had the earlier bytes been carried
    // over, the bar would start too full.
    EXPECT_FLOAT_EQ(login->DownloadProgress(), 0.25f);
    EXPECT_FLOAT_EQ(login->uiLoginProcess->slider->Value(), 0.25f);
    // This count runs across the phases and is not reset by them: 500 + 400 + 900 + 1000 = 2800.
    EXPECT_EQ(login->DownloadedFileSize(), 2800u);
}

// Makes the folder again every frame, as a holder that keeps it alive would.
class FolderKeeper : public engine::Component {
public:
    fs::path path;
    void Update() override { fs::create_directories(path); }
};

TEST_F(LoginSteps, TheFullDeleteRemovesTheFoldersAndNeverWaitsForeverOnOne) {
    // Each folder gets a file, so the delete has to remove folders that are not empty.
    for (const char* name : {"Table", "EventBanner", "Json", "AssetBundles"}) {
        WriteBytes(fs::path(Utils::PathForDocumentsFile(name)) / "file.bin", "x");
    }
    SceneLogin* login = player.Login();
    login->DoDeleteAllData();
    // The delete runs on over later frames, and the blocking panel is its sign: active from the
    // call on, inactive once the delete has ended.
    EXPECT_TRUE(login->uiPanelBlock->ActiveSelf());
    ASSERT_TRUE(player.WaitFor([login] { return !login->uiPanelBlock->ActiveSelf(); },
                               support::Patience::Clock(5.0)));
    for (const char* name : {"Table", "EventBanner", "Json", "AssetBundles"}) {
        EXPECT_FALSE(fs::exists(Utils::PathForDocumentsFile(name))) << name;
    }

    const fs::path kept = Utils::PathForDocumentsFile("Json");
    fs::create_directories(kept);
    // The component makes the folder again each frame, so the delete never sees it gone. It must
    // give up after a while, log that and still release the panel.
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
    // Seven brands, but 1001 and 8001 are never dealt, which leaves five. The refused offer must
    // also leave IsPlayedMinigame false, so that the game can still be offered later.
    for (int id : {17, 1001, 8001, 21, 22, 23, 24}) {
        tables.clientBrandDataDic[id].id = id;
    }
    SceneLogin* login = player.Login();
    login->StartMiniGame();  // five brands besides the two that never show
    EXPECT_FALSE(login->IsPlayedMinigame);
    EXPECT_FALSE(login->uiPopupCardMinigame->IsShown());
    EXPECT_TRUE(Logged("the card mini-game needs six brands"));

    // The sixth brand that may be dealt, and so the smallest table the game accepts.
    tables.clientBrandDataDic[25].id = 25;
    login->StartMiniGame();
    EXPECT_TRUE(login->IsPlayedMinigame);
    ASSERT_TRUE(login->uiPopupCardMinigame->IsShown());
    // Counts how often each brand lies on the table. Six brands with two cards each is the only
    // deal that passes, so a brand dealt four times or a single card fails.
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
    // The name is what follows the last slash. The first two rows keep theirs; an empty name, a
    // dot name, or one with a backslash, a percent sign or a space comes back empty.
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
    // Stays empty until the callback runs, so waiting for a value is waiting for the answer,
    // whether that is a success or a failure.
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
    // One page for two calls: the ignored second sign-in did not open a page of its own.
    ASSERT_EQ(pages.size(), 1u);
    // The space between the two response types must arrive as %20, and the colon and slashes of
    // the redirect address as %3A and %2F. Unencoded they could be read as part of the address
    // itself.
    EXPECT_NE(pages[0].target.find("response_type=code%20id_token"), std::string::npos);
    EXPECT_NE(pages[0].target.find("redirect_uri=https%3A%2F%2Frunway.test%2Fauth%2Fcallback"),
              std::string::npos);

    // The same page against another issuer: the signed token is refused.
    engine::BuildConfig::Set("apple_issuer", "https://elsewhere.test");
    // Emptied before each new sign-in, or the wait below would end at once on the previous answer.
    result.reset();
    PlatformManager::Instance().LoginWithApple(
        [&result](bool ok, const std::string& id) { result.emplace(ok, id); });
    ASSERT_TRUE(player.WaitFor([&result] { return result.has_value(); }));
    // The caller gets only a general failure text; the real reason, the wrong issuer, goes to the
    // log.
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

// A page that never answers, destroyed by a scene change: the sign-in hears a cancel, once and
// in a later frame, instead of waiting for ever.
TEST_F(LoginSteps, AnAppleSignInPageDestroyedMidPageEndsWithACancel) {
    engine::Platform::Locals().webView.SignInPage().Set(engine::ServiceBehaviour::Never);
    // Counts the answers because the optional alone would hide a second one: it would simply be
    // overwritten.
    int answers = 0;
    std::optional<std::pair<bool, std::string>> result;
    PlatformManager::Instance().LoginWithApple([&](bool ok, const std::string& text) {
        ++answers;
        result.emplace(ok, text);
    });
    engine.RunFrames(5);
    ASSERT_TRUE(WebViewController::instance);
    EXPECT_FALSE(result.has_value());
    // Destroys the page's object directly, as a scene change would, while the sign-in is still
    // open.
    engine::Destroy(WebViewController::instance->Owner());
    EXPECT_FALSE(result.has_value()) << "never inside the destruction";
    // The cancel is due within these frames. The three after it give a repeated answer time to
    // arrive before the count is checked.
    engine.RunFrames(3);
    ASSERT_TRUE(result.has_value());
    EXPECT_EQ(*result, std::make_pair(false, std::string(WebViewController::kAppleCancelled)));
    engine.RunFrames(3);
    EXPECT_EQ(answers, 1);
    EXPECT_FALSE(WebViewController::instance);
}

TEST_F(LoginSteps, TranslationGoesToTheConfiguredServiceWithItsKeyKeptOutOfTheLog) {
    // This language decides the target code in the request: TC is sent as zh-TW.
    GameManager::Instance().language = eLanguageType::TC;
    std::optional<std::pair<bool, std::string>> result;
    int calls = 0;
    PlatformManager::Instance().Translate("bonjour", [&](bool ok, const std::string& text) {
        ++calls;
        result.emplace(ok, text);
    });
    std::optional<bool> again;
    // Made while the first translation is still running. It is answered with false and sends
    // nothing, which the single received request below confirms.
    PlatformManager::Instance().Translate("again", [&](bool ok, const std::string&) {
        ++calls;
        again = ok;
    });
    ASSERT_TRUE(player.WaitFor([&result] { return result.has_value(); }));
    engine.RunFrames(5);
    EXPECT_EQ(calls, 2) << "the call made while one ran still answers";
    // An optional without a value does not equal false, so this also requires that the second call
    // was answered at all.
    EXPECT_EQ(again, false);
    EXPECT_EQ(*result, std::make_pair(true, std::string("[zh-TW] bonjour")));
    const auto sent = standIn.Received("/language/translate/v2");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].body, R"({"target":"zh-TW","format":"text","q":"bonjour"})");
    // The key travels in the address, so logging the full address would write it out. The two log
    // checks at the end cover that, for the accepted key and for the refused one.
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
    // From 20:00, 59 minutes lead to 20:59, which the day consent covers, but 60 minutes lead to
    // 21:00, which it does not. Twelve hours less one minute is 07:59, still night. With only the
    // night consent, three hours later is 23:00 and allowed.
    for (const Row& row : {Row{"Y", "N", 59 * 60.0f, true}, Row{"Y", "N", 60 * 60.0f, false},
                           Row{"Y", "N", 12 * 3600.0f - 60, false},
                           Row{"N", "Y", 3 * 3600.0f, true}, Row{"N", "N", 60.0f, false}}) {
        platform.AddLocalPushWorkshop(2, 0, 10.0f);  // an earlier one of the same kind
        // The consents change after the earlier notification was asked for, so the second call has
        // to judge by the new ones.
        account.push_allowed_yn = row.day;
        account.night_push_allowed_yn = row.night;
        platform.AddLocalPushWorkshop(2, 0, row.afterSec);
        const auto found = scheduled.Find(2);
        EXPECT_EQ(found.has_value(), row.scheduled) << row.day << row.night << row.afterSec;
        // The total shows that the earlier notification is gone in either case: replaced when the
        // new one is allowed, and cancelled when it is not.
        EXPECT_EQ(scheduled.Scheduled().size(), row.scheduled ? 1u : 0u);
    }
    account.push_allowed_yn = "Y";
    account.night_push_allowed_yn = "Y";
    platform.AddLocalPushDispatch(2, 0, 60.0f);
    // The argument 2 gives id 5 for a dispatch but id 2 for a workshop, so the two kinds do not
    // overwrite each other.
    EXPECT_TRUE(scheduled.Find(5).has_value());
    // A 4 is outside what the workshop call accepts, so it is logged as a wrong id.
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
    // Set to true so that the check further down means something: accepting the transfer has to
    // take the earlier agreement back.
    SceneLogin::SetIsAgreedTerms(true);
    SceneLogin::SetCountryCode("US");
    ASSERT_TRUE(player.Tap(kStart));
    ASSERT_TRUE(player.WaitFor([this] { return Notice()->IsShown(); }));
    EXPECT_EQ(Notice()->descriptionText->Text(), TableText::GetString("data_transfer_desc"));
    ASSERT_TRUE(player.Tap(kNoticeLeft));
    ASSERT_TRUE(player.WaitFor([] { return Shown("UI Root/Popup/UIPopupTerms"); }));
    EXPECT_FALSE(SceneLogin::isAgreedTerms());
    // The order shows the road taken: the status, the question whether the transfer was agreed to,
    // and the agreement itself after the tap. No session is opened before the terms are accepted
    // again.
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
    // One press does one thing. With a web view open it closes that and must not bring up the quit
    // question as well.
    player.Login()->OnCalledBackButtonAction();
    engine.RunFrames(1);
    EXPECT_FALSE(WebViewController::instance);
    EXPECT_FALSE(Notice()->IsShown());
    player.Login()->OnCalledBackButtonAction();
    ASSERT_TRUE(Notice()->IsShown());
    EXPECT_EQ(Notice()->descriptionText->Text(), TableText::GetString("txt_exit_popup"));
    // A further press must neither close the question nor count as an answer to it.
    player.Login()->OnCalledBackButtonAction();  // already asking: nothing more
    EXPECT_TRUE(Notice()->IsShown());
}

TEST(WebViewFrame, MarginsCountFromThePlatformsBottomLeftCorner) {
    // The two points are the frame's top left and bottom right corners on a 1080 by 1920 screen,
    // with y counted upwards. So the top margin is 1920 - 1800 = 120, the right one is 1080 - 1040
    // = 40, and left and bottom are taken as they are.
    const engine::WebViewMargins margins =
        WebViewController::FrameMargins({40.0f, 1800.0f}, {1040.0f, 100.0f}, {1080.0f, 1920.0f});
    EXPECT_EQ(margins.left, 40);
    EXPECT_EQ(margins.top, 120);
    EXPECT_EQ(margins.right, 40);
    EXPECT_EQ(margins.bottom, 100);
    const std::string guid = WebViewController::NewGuid();
    // The usual text form of a GUID: 32 digits and four dashes, the first of them after eight
    // digits. Two calls must give different ones.
    ASSERT_EQ(guid.size(), 36u);
    EXPECT_EQ(guid[8], '-');
    EXPECT_NE(guid, WebViewController::NewGuid());
}

}  // namespace
}  // namespace logintest

namespace logintest {
namespace {

namespace json = boost::json;

// The per-feature state a returning player's load reads: user tables the shop, event and
// ambassador pages fill, and the state the lucky shop, friends and roulette answers carry.
void SeedFeatureState(devserver::GameApi& game, const std::string& id) {
    // For state kept as table rows. A failed ASSERT only leaves the lambda, and the seeding goes
    // on; the ASSERT_NO_FATAL_FAILURE around the whole function is what stops the test.
    const auto table = [&game, &id](const char* name, const char* rows) {
        ASSERT_TRUE(game.SetUserTable(id, name, json::parse(rows).as_array())) << name;
    };
    table("user_lucky_color", R"([{"id": 6, "brand_id": 12, "wear_id_1": 10101}])");
    table("purchase_count", R"([{"product_id": 301, "purchase_cnt": 2}])");
    table("user_sapphire_purchase", R"([{"pid": 7001}])");
    table("unavailable_duration_product",
          R"([{"product_id": 410, "finished_date": "2026-06-01 00:00:00"}])");
    table("user_package_status", R"([{"package_id": 55, "purchase_cnt": 1, "package_type_id": 2}])");
    // Two rows of different types with one shared result: number 4 as the only collected bingo,
    // and the flag that the full reward was taken.
    table("user_bingo_history", R"([{"bingo_type": 0, "collected_bingo_id": 4,
                                     "collect_reward_id": 90}, {"bingo_type": 2}])");
    table("user_event_craft_reward_history", R"([{"season_id": 3, "reward_id": 8}])");
    table("user_advertisement_watch", R"([{"ad_id": 5, "watch_cnt": 2}])");
    table("user_event_goods", R"([{"event_type": 1, "cnt": 4, "refill_remain": 60,
                                   "last_refill_time": "2026-05-01 09:00:00"}])");
    table("amb_celebration_list", R"([{"feed_id": 501}, {"feed_id": 502}])");
    table("user_raffle", R"([{"regist_yn": "N"}])");
    // For state that is not a table, given as any JSON value, such as the plain number in
    // raffle_cnt. The parameter named json does not get in the way of json::parse, because a name
    // before :: is looked up among namespaces and types only.
    const auto value = [&game, &id](const char* name, const char* json) {
        ASSERT_TRUE(game.SetUserValue(id, name, json::parse(json))) << name;
    };
    value("training_attribute", R"({"attr_2": 5, "attr_9": 1})");
    value("theatre", R"({"shovel_data": {"cnt": 3, "max_cnt": 5, "refill_remain": 0,
                                         "last_refill_time": ""}})");
    value("amb_user_data", R"({"inv_brand_id": 12, "vote_cnt": 2, "reward_season": 3})");
    value("raffle_cnt", "2");
    value("heart_rec", R"([{"user_id": 2024030100002, "cnt": 1}])");
}

TEST_F(LoginSteps, TheLoadAsksTheShopFriendsAndRouletteInTheirPlacesAndFillsTheUserTables) {
    // Seeded before the start is tapped, because the load reads this state once on its way to the
    // lobby.
    ASSERT_NO_FATAL_FAILURE(SeedFeatureState(standIn.game, "2024030100001"));
    engine::Settings::SetString(NetworkManager::USER_ID_KEY, "2024030100001");
    NetworkManager::Instance().strUserID = "2024030100001";
    SceneLogin::SetIsAgreedTerms(true);
    SceneLogin::SetCountryCode("FR");
    ASSERT_TRUE(player.Tap(kStart));
    ASSERT_TRUE(player.Tap(kNoticeLeft));  // the transfer agreement
    ASSERT_TRUE(player.Tap(kAllAgree));
    ASSERT_TRUE(player.PlayToLobby()) << ::testing::PrintToString(GameRequests(standIn));

    const std::vector<std::string> sent = GameRequests(standIn);
    // The load begins with the first user-table request; the status, transfer and session requests
    // before it are left out of the comparison.
    const auto load = std::find(sent.begin(), sent.end(), "GET /v1/data");
    // Mina joined long before the welcome programme's eight days: it is not asked for (a new
    // player's load asks, as the main road shows).
    ASSERT_GE(std::distance(load, sent.end()), 12);
    // The order is part of what is tested. The user tables are asked for twice, first at the start
    // and again after the spinner.
    EXPECT_EQ(std::vector<std::string>(load, load + 12),
              (std::vector<std::string>{
                  "GET /v1/data", "GET /v1/new_mark", "GET /v1/chapter/list",
                  "GET /v1/chapter/list", "GET /v1/lucky_shop", "GET /v1/friend",
                  "GET /v1/fashion_academy/season_reward/check", "GET /v1/chapter",
                  "GET /v1/wishlist", "GET /v1/amb", "GET /v1/event/spinner", "GET /v1/data"}));
    EXPECT_EQ(std::count(sent.begin(), sent.end(), "GET /v1/welcome_mission"), 0);

    const DataManager& data = DataManager::Instance();
    ASSERT_TRUE(data.serverLuckyColorData);
    EXPECT_EQ(data.serverLuckyColorData->brand_id, 12);
    EXPECT_EQ(data.serverPurchaseHistoryDic.at(301), 2);
    EXPECT_TRUE(data.serverSapphirePurchaseHistoryDic.contains(7001));
    EXPECT_TRUE(data.serverUnavailableDurationProductDic.contains(410));
    EXPECT_EQ(data.serverPurchasePackageStatusDic.at(55).purchase_cnt, 1);
    // The second bingo row has no number, so it must not add an entry such as 0 to this list.
    EXPECT_EQ(data.serverBingoData.collectBingoNumList, std::vector<int>{4});
    EXPECT_TRUE(data.serverBingoData.haveAllBingoReward);
    EXPECT_EQ(data.serverEventCraftHistorySet, std::set<int>{3});
    EXPECT_EQ(data.serverAdRewardData.at(5).watch_cnt, 2);
    ASSERT_TRUE(data.serverEventQuizData);
    // Filled from the user_event_goods row with event_type 1, whose cnt is 4.
    EXPECT_EQ(data.serverEventQuizData->freeCnt, 4);
    ASSERT_EQ(data.serverAmbassadorSaesonDataList.size(), 1u);
    EXPECT_EQ(data.serverAmbassadorSaesonDataList[0].reward_season, 3);
    EXPECT_EQ(data.serverAmbassadorSaesonDataList[0].vote_cnt, 2);
    ASSERT_EQ(data.dailyCelebData.size(), 2u);
    EXPECT_EQ(data.dailyCelebData[1].feed_id, 502);
    // Only attr_2 and attr_9 were seeded, so the load has to cope with an object that lacks the
    // other numbers.
    EXPECT_EQ(data.serverTrainingData.attr_2, 5);
    EXPECT_EQ(data.serverTrainingData.attr_9, 1);
    ASSERT_TRUE(data.serverTheatreData.shovel_data);
    EXPECT_EQ(data.serverTheatreData.shovel_data->cnt, 3);
    EXPECT_TRUE(data.m_cMyInfo->raffle_to_regist);
    // The answers of the three new steps.
    EXPECT_EQ(data.leftGoldTicketCount, 2);
    EXPECT_EQ(data.friendHeartRecvData.at(2024030100002), 1);
    ASSERT_TRUE(data.serverRouletteData);
    EXPECT_EQ(data.serverRouletteData->current_season_id, 1);
}


// The intro video's scene takes the live scene's place and, its video over, goes on to the login
// scene, whose title is shown again.
TEST_F(LoginSteps, TheIntroVideoSceneGoesOnToTheLoginScene) {
    ASSERT_TRUE(player.WaitFor([] { return Shown(kStart); }));
    GameManager::Instance().GetCurScene()->SetNextScene(eSceneType::IntroVideo);
    bool sawVideo = false;
    ASSERT_TRUE(player.WaitFor([&] {
        // Remembers that the video scene was seen, since it may be gone by the next check. Both
        // the engine's scene name and the game's scene type must agree before it counts.
        sawVideo = sawVideo || (engine.ActiveSceneName() == "IntroVideo" &&
                                InScene(eSceneType::IntroVideo));
        // The test begins in the login scene, so the name alone would satisfy the wait at once.
        // Only a login scene that comes after the video ends it.
        return sawVideo && engine.ActiveSceneName() == "Login";
    }));
    EXPECT_TRUE(player.WaitFor([] { return InScene(eSceneType::Login) && Shown(kStart); }));
}

}  // namespace
}  // namespace logintest
