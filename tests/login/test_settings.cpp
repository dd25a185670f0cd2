// The settings popup against the stand-in over loopback: the account tab's transfer code spent on
// a second install, the withdrawal and what it leaves of the settings, the language change's
// logout and restart, the game tab's switches, the service tab's pages and the FAQ.
//
// Nothing in the lobby opens the settings popup yet (its opener is the profile popup): the tests
// open it over a page as that popup will, through UIManager::AddPopup.

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include <boost/json.hpp>

#include "core/GameManager.h"
#include "core/SoundManager.h"
#include "core/Utils.h"
#include "engine/assets.h"
#include "engine/data_folder.h"
#include "engine/platform/platform.h"
#include "engine/settings_store.h"
#include "login/UIPopupConfiguration.h"
#include "login/UIPopupFAQ.h"
#include "login/UIPopupLanguageSelect.h"
#include "login/UIPopupTermsInfo.h"
#include "net/PlatformManager.h"
#include "net/net_fixture.h"
#include "player/DataManager.h"
#include "tables/TableManager.h"
#include "ui/UIBaseInfo.h"
#include "ui/UIPopupCommonInput.h"
#include "ui/UIPopupCommonNotice.h"
#include "ui/UIPopupCommonSelect.h"

namespace {

using nettest::kMina;
using nettest::kNoCountry;
namespace fs = std::filesystem;

// The trailing slash matters: Tap appends a child path such as "tabService" or
// "accountSetting/btnApple" straight onto this prefix.
constexpr const char* kPopupPath = "UI Root/Popup/UIPopupConfiguration/UIPopupNormal/";

class SettingsTest : public nettest::NetTest {
protected:
    // The order counts: SignInAs writes through DataManager's m_cMyInfo, so Init runs first, and
    // the page goes up last, once the account, the language and the texts are there for it.
    void SetUp() override {
        NetTest::SetUp();
        DataManager::Instance().Init();
        SignInAs(kMina);
        GameManager::Instance().language = eLanguageType::EN;
        // Assertions compare against these exact strings. A placeholder is filled from another
        // entry, so "Change to {0}?" with "Japanese" reads "Change to Japanese?", and
        // "server_error_7" is what a test sees after making the server fail with code 7.
        SetTexts({{"common_cancel", "Cancel"},
                  {"txt_account_delete", "Delete the account"},
                  {"text_account_transfer_popup_text_2", "No code on this account."},
                  {"text_account_transfer_popup_text_3", "Transferred."},
                  {"text_account_transfer_popup_text_4", "The code is not valid."},
                  {"txt_setting_change_langauge", "Change language"},
                  {"txt_setting_change_langauge_popup", "Change to {0}?"},
                  {"setting_language_en", "English"},
                  {"setting_language_ja", "Japanese"},
                  {"client_error_0001", "No notifications."},
                  {"server_error_7", "Not allowed now."}});
        UIManager::Instance().AddUIBaseInfo(UIBaseInfo::Make(eUIPage::UIMainLobby), {});
    }

    // The client signed in as a sample account, its record as the login reply leaves it.
    void SignInAs(const std::string& userId) {
        // Each sign-in overwrites the token, so a test that signs in twice has to copy the first
        // one before the second call.
        token = SignIn(userId);
        network().strUserID = userId;
        PlayerData& me = *DataManager::Instance().m_cMyInfo;
        me.user_id = userId;
        me.inapp_sapphire = 12345;
        me.free_sapphire = 7;
        // One linked platform is the starting state. With three "N" flags the account tab leaves
        // objTransferActive off, so tests about transfer codes depend on this "Y".
        me.google_sync_yn = "Y";
        me.apple_sync_yn = "N";
        me.facebook_sync_yn = "N";
    }

    // The parameter can name the tab to open on; without one the popup opens on the account tab.
    // One frame runs before the instance is looked up, and the result may be null, so callers that
    // keep it assert on it.
    UIPopupConfiguration* Open(ParameterArray param = {}) {
        UIManager::Instance().AddPopup(eUIPopup::UIPopupConfiguration, std::move(param));
        engine.RunFrames(1);
        return UIPopupConfiguration::Current();
    }
    // Taps an object of the settings popup by its path below the popup's window.
    bool Tap(const std::string& path) {
        // Each tap first waits out the popup's guard time with 0.05 s to spare, so that a popup
        // opened just before does not swallow it. The result only says whether the object was
        // found and tapped; the two frames after it let the click take effect before the caller
        // looks.
        engine.AdvanceSeconds(UIPopup::kCloseButtonGuardSeconds + 0.05);
        const bool found = engine::Input::TapObject(kPopupPath + path);
        engine.RunFrames(2);
        return found;
    }
    // The common dialogs share one slot in UIManager. The cast gives null both when the slot is
    // empty and when it holds another kind of dialog, so a test can tell the input step of a flow
    // from the confirmation that follows it in the same slot.
    template <class T>
    static T* Common() {
        return dynamic_cast<T*>(UIManager::Instance().commonSelectPopup.Get());
    }
    // For the full popups, which are not in the shared slot that Common reads.
    template <class T>
    static T* Live() {
        return UIManager::Instance().GetCurrentPopupInstance<T>();
    }

    // A missing label or component reads as an empty string, so a toast that never came fails the
    // comparison instead of crashing the test.
    std::string Toast() const {
        engine::GameObject* label =
            uiRoot->Owner()->FindChild("TOAST/UIPopupToastMsg/sprBG/lbMsg");
        auto* text = label != nullptr ? label->GetComponent<engine::Label>() : nullptr;
        return text != nullptr ? text->Text() : "";
    }
    // The keys of the settings file on disk, read afresh.
    static std::set<std::string> StoredKeys() {
        const std::string text = ReadBytes(engine::DataFolder::Get() / engine::Settings::kFileName);
        std::set<std::string> keys;
        boost::system::error_code error;
        // With the error code passed in, text that does not parse yields a null value rather than
        // an exception. The lookups below then fall through and the set stays empty, which cannot
        // match a test that expects one key.
        const boost::json::value file = boost::json::parse(text, error);
        const boost::json::object* root = file.if_object();
        const boost::json::value* stored = root != nullptr ? root->if_contains("values") : nullptr;
        if (const boost::json::object* values = stored != nullptr ? stored->if_object() : nullptr) {
            for (const auto& entry : *values) {
                keys.emplace(entry.key());
            }
        }
        return keys;
    }
    static fs::path NoticeVersionFile() {
        return Utils::PathForDocumentsFile(GameManager::NOTICE_VERSION_FILE);
    }
    // A log-out, a withdrawal and a transfer each end by loading the intro scene, so reaching it
    // is the sign that the whole sequence has run. False means that RunUntil gave up first.
    bool ResetToIntro() {
        return RunUntil([this] { return engine.ActiveSceneName() == "Intro"; });
    }

    std::string token;
};

// ---- account tab ----

TEST_F(SettingsTest, AccountTabShowsTheAccountAndOnlyUnlinkedPlatformsStartALink) {
    // The flags are changed before Open because the tab draws from the record when it is selected;
    // a later change would not show.
    PlayerData& me = *DataManager::Instance().m_cMyInfo;
    me.google_sync_yn = "N";
    me.apple_sync_yn = "Y";
    ConfigurationAccountSetting* account = Open()->accountSetting.Get();
    ASSERT_NE(account, nullptr);
    EXPECT_TRUE(account->Owner()->ActiveSelf());
    EXPECT_EQ(account->lbUserId->Text(), kMina);
    // 12345 is shown with a thousands separator and without the 7 free ones: a sum would read
    // "12,352".
    EXPECT_EQ(account->lbPaidSapphire->Text(), "12,345");
    EXPECT_EQ(account->lbCurrentLanguage->Text(), "English");
    EXPECT_TRUE(account->apple.objActive->ActiveSelf());
    EXPECT_FALSE(account->google.objActive->ActiveSelf());
    EXPECT_TRUE(account->objTransferActive->ActiveSelf());

    // Sign-ins are counted against the value at the start, so earlier ones do not matter. The tap
    // on linked Apple leaves the count as it was and the tap on unlinked Google adds one.
    const engine::LocalSignIn& signIn = engine::Platform::Locals().signIn;
    const int before = signIn.SignInCount();
    ASSERT_TRUE(Tap("accountSetting/btnApple"));
    EXPECT_EQ(signIn.SignInCount(), before);
    ASSERT_TRUE(Tap("accountSetting/btnGoogle"));
    EXPECT_EQ(signIn.SignInCount(), before + 1);
}

// A link made from the account tab shows on the tab as soon as the server has it, with its notice.
TEST_F(SettingsTest, ALinkMadeFromTheTabShowsTheNewlyLinkedPlatform) {
    SetTexts({{"setting_account_link_account", "{0} linked to {1}"}});
    DataManager::Instance().m_cMyInfo->nickname = "Mina";
    DataManager::Instance().m_cMyInfo->google_sync_yn = "N";
    engine::Platform::Locals().signIn.SetProfile("settings-link");
    ConfigurationAccountSetting* account = Open()->accountSetting.Get();
    ASSERT_NE(account, nullptr);
    // With Google set to "N" no platform is linked, so the transfer part starts inactive. The same
    // object is checked again after the link, which shows that the tab was redrawn in place.
    ASSERT_FALSE(account->objTransferActive->ActiveSelf());
    ASSERT_TRUE(Tap("accountSetting/btnGoogle"));
    // The platform sign-in comes first and the question whether to link comes after it, so the
    // dialog has to be waited for. The server's record changes only after the confirmation.
    ASSERT_TRUE(RunUntil([] { return Common<UIPopupCommonSelect>() != nullptr; }));
    Common<UIPopupCommonSelect>()->OnClickConfirm();
    ASSERT_TRUE(RunUntil([account] { return account->google.objActive->ActiveSelf(); }));
    EXPECT_FALSE(account->google.objInactive->ActiveSelf());
    EXPECT_TRUE(account->objTransferActive->ActiveSelf());
    EXPECT_EQ(game.User(kMina)->at("google_sync_yn").as_string(), "Y");
    // The tab can show the link before its notice is up, so two more frames run before the notice
    // is looked for.
    engine.RunFrames(2);
    const engine::GameObject* shown = engine::GameObject::Find("UI Root/Popup/UIPopupCommonNotice");
    ASSERT_TRUE(shown != nullptr && shown->ActiveInHierarchy()) << "the link's notice";
    const auto* notice = shown->GetComponent<UIPopupCommonNotice>();
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->lbDesc->Text(), "Google linked to Mina");
}

TEST_F(SettingsTest, CopyingTheUserIdPutsItOnTheClipboard) {
    Open();
    ASSERT_TRUE(Tap("accountSetting/btnCopyUserId"));
    EXPECT_EQ(engine::Platform::Clipboard().Text(), kMina);
}

// Mina's install issues a code; a second install, signed in as another account, spends it and
// becomes Mina's: its settings keep nothing but her id, and her first session is over.
TEST_F(SettingsTest, ATransferCodeSpentOnASecondInstallMovesTheAccountThere) {
    // One process plays both installs: the code is issued while the first is signed in, then the
    // data folder and the session are switched to stand for the second.
    nettest::Results issued;
    network().RequestGetAccountRestoreCode(issued.Catch());
    ASSERT_TRUE(RunUntil([&issued] { return issued.called; }));
    const std::string code = issued.TextAt(1);
    ASSERT_FALSE(code.empty());
    // SignInAs below replaces `token`; without this copy the end of the test could not tell the
    // two sessions apart.
    const std::string firstToken = token;

    // A new data folder gives the second install a settings file of its own. The values stored
    // next are there to be wiped, the push token among them, which a withdrawal would have kept.
    ASSERT_TRUE(engine::DataFolder::Set(folder / "second-install"));
    engine::Settings::SetString(NetworkManager::USER_ID_KEY, kNoCountry);
    engine::Settings::SetInt("AgreePush", 1);
    engine::Settings::SetInt("isAgreedTerms", 1);
    engine::Settings::SetInt(GameManager::LANGUAGE_KEY, 3);
    engine::Settings::SetString(PlatformManager::FCM_TOKEN_KEY, "second-push-token");
    engine::Settings::Save();
    SignInAs(kNoCountry);
    const std::string secondToken = token;

    Open();
    ASSERT_TRUE(Tap("accountSetting/btnTransferCode"));
    ASSERT_TRUE(RunUntil([] { return Common<UIPopupCommonInput>() != nullptr; }));
    // Typed or pasted with blanks around it, the code is sent without them.
    Common<UIPopupCommonInput>()->input->SetText("  " + code + " ");
    Common<UIPopupCommonInput>()->OnClickConfirm();
    ASSERT_NE(Common<UIPopupCommonSelect>(), nullptr);
    Common<UIPopupCommonSelect>()->OnClickConfirm();
    ASSERT_TRUE(RunUntil([this] { return NoticeText() == "Transferred."; }));

    // Exactly one request, carrying the session of the install that receives the account, not of
    // the one that issued the code.
    const auto spent = Received("/v1/acctrans");
    ASSERT_EQ(spent.size(), 1u);
    const boost::json::object body = nettest::BodyOf(spent[0]);
    EXPECT_EQ(body.at("code").as_string(), code);
    EXPECT_EQ(body.at("session").as_string(), secondToken);

    ConfirmNotice();
    ASSERT_TRUE(ResetToIntro());
    // The store is closed before the checks so that they rest on what reached the file, not on
    // values still held in memory.
    engine::Settings::Close();
    EXPECT_EQ(StoredKeys(), std::set<std::string>{NetworkManager::USER_ID_KEY});
    EXPECT_EQ(engine::Settings::GetString(NetworkManager::USER_ID_KEY), kMina);
    // The second install's session survives and the first one's ends, and the code is cleared from
    // the account, so it is used up.
    EXPECT_TRUE(game.IsLiveSession(secondToken));
    EXPECT_FALSE(game.IsLiveSession(firstToken));
    EXPECT_TRUE(game.UserValue(kMina, "restore_code").is_null());
}

// Blank input is turned down without a request and an unknown code by the server, yet both end in
// the same notice. The stored language 2 is the marker: a wipe like that of a successful transfer
// would remove it.
TEST_F(SettingsTest, TransferCodesThatCannotMoveAnAccountKeepTheDevicesAccount) {
    engine::Settings::SetInt(GameManager::LANGUAGE_KEY, 2);
    engine::Settings::Save();
    struct Case {
        const char* typed;
        bool sent;
    };
    for (const Case& each : {Case{"   ", false}, Case{"", false}, Case{"NO-SUCH-CODE", true}}) {
        SCOPED_TRACE(std::string("typed '") + each.typed + "'");
        const size_t before = Received("/v1/acctrans").size();
        Open();
        ASSERT_TRUE(Tap("accountSetting/btnTransferCode"));
        ASSERT_TRUE(RunUntil([] { return Common<UIPopupCommonInput>() != nullptr; }));
        Common<UIPopupCommonInput>()->input->SetText(each.typed);
        Common<UIPopupCommonInput>()->OnClickConfirm();
        ASSERT_NE(Common<UIPopupCommonSelect>(), nullptr);
        Common<UIPopupCommonSelect>()->OnClickConfirm();
        ASSERT_TRUE(RunUntil([this] { return NoticeText() == "The code is not valid."; }));
        // Requests are counted only once traffic has settled, so one sent late for blank input
        // would still be caught. Over the three cases the count stays, stays, and then rises by
        // one.
        ASSERT_TRUE(Settle());
        EXPECT_EQ(Received("/v1/acctrans").size(), before + (each.sent ? 1 : 0));
        ConfirmNotice();
        EXPECT_EQ(engine::Settings::GetInt(GameManager::LANGUAGE_KEY), 2);
        EXPECT_NE(engine.ActiveSceneName(), "Intro");
    }
    // An account that holds a code of its own cannot take another's.
    nettest::Results issued;
    network().RequestGetAccountRestoreCode(issued.Catch());
    ASSERT_TRUE(RunUntil([&issued] { return issued.called; }));
    // The popup is still open from the last case of the loop, so it is tapped without another
    // Open. Now that the account has a code, a notice comes in place of the input dialog.
    ASSERT_TRUE(Tap("accountSetting/btnTransferCode"));
    EXPECT_TRUE(RunUntil([this] { return NoticeText() == "No code on this account."; }));
    EXPECT_EQ(Common<UIPopupCommonInput>(), nullptr);
}

TEST_F(SettingsTest, WithdrawalRemovesTheAccountAndLeavesOnlyThePushToken) {
    engine::Settings::SetString(PlatformManager::FCM_TOKEN_KEY, "push-token-1");
    engine::Settings::SetString(NetworkManager::USER_ID_KEY, kMina);
    engine::Settings::SetInt(GameManager::LANGUAGE_KEY, 2);
    engine::Settings::SetInt("AgreePush", 1);
    engine::Settings::Save();
    // This file lies outside the settings store, so clearing the settings would not remove it.
    // Only its existence is checked later, so the content does not matter.
    WriteBytes(NoticeVersionFile(), "{}");

    Open();
    ASSERT_TRUE(Tap("accountSetting/btnWithdrawal"));
    // No waiting is needed: the confirmation does not depend on a reply, so the frames run by Tap
    // are enough for it to appear.
    UIPopupCommonSelect* confirm = Common<UIPopupCommonSelect>();
    ASSERT_NE(confirm, nullptr);
    EXPECT_EQ(confirm->lbConfirm->Text(), "Delete the account");
    confirm->OnClickConfirm();
    ASSERT_TRUE(ResetToIntro());

    const auto sent = Received(std::string("/v1/user/") + kMina);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].method, "DELETE");
    EXPECT_FALSE(game.User(kMina).has_value());
    EXPECT_FALSE(game.IsLiveSession(token));
    // The push token is the one key left here, while a transfer leaves only the user id.
    EXPECT_EQ(StoredKeys(), std::set<std::string>{PlatformManager::FCM_TOKEN_KEY});
    EXPECT_EQ(engine::Settings::GetString(PlatformManager::FCM_TOKEN_KEY), "push-token-1");
    EXPECT_FALSE(fs::exists(NoticeVersionFile()));
}

// Local data may be erased only after the server has agreed. The forced failure with code 7 must
// leave the account, the stored language and the scene as they were.
TEST_F(SettingsTest, AWithdrawalTheServerRefusesErasesNothing) {
    engine::Settings::SetInt(GameManager::LANGUAGE_KEY, 2);
    engine::Settings::Save();
    game.FailNext("DELETE", std::string("/v1/user/") + kMina, 7);
    Open();
    ASSERT_TRUE(Tap("accountSetting/btnWithdrawal"));
    Common<UIPopupCommonSelect>()->OnClickConfirm();
    ASSERT_TRUE(RunUntil([this] { return NoticeText() == "Not allowed now."; }));
    ConfirmNotice();
    EXPECT_TRUE(game.User(kMina).has_value());
    EXPECT_EQ(engine::Settings::GetInt(GameManager::LANGUAGE_KEY), 2);
    EXPECT_NE(engine.ActiveSceneName(), "Intro");
}

// The id becomes the last part of the request path, so anything but digits could change where the
// request goes: "../session" after "/v1/user/" would resolve to "/v1/session", where DELETE means
// log out. Such ids, and the empty one, have to be stopped before sending.
TEST_F(SettingsTest, AWithdrawalGoesOutOnlyForAnAccountNumber) {
    for (const char* id : {"", "12a4", "../session", "2024/03", "1 2"}) {
        SCOPED_TRACE(id);
        network().strUserID = id;
        // Cleared for each id, so that a line logged for an earlier one cannot satisfy the check.
        lines.clear();
        network().RequestWithdrawal([] {});
        ASSERT_TRUE(Settle());
        EXPECT_TRUE(Logged("RequestWithdrawal: refused before sending, as code 25005"));
    }
    EXPECT_EQ(CountReceived("/v1/user"), 0u);
    EXPECT_TRUE(game.User(kMina).has_value());
}

// ---- language ----

TEST_F(SettingsTest, ALanguageChangeLogsOutAndRestartsAtTheIntro) {
    WriteBytes(NoticeVersionFile(), "{}");
    Open();
    ASSERT_TRUE(Tap("accountSetting/btnChangeLanguage"));
    UIPopupLanguageSelect* popup = Live<UIPopupLanguageSelect>();
    ASSERT_NE(popup, nullptr);
    // The list counts from 0 and the object names from 1: languageButtons[2] is "btnLanguage3",
    // and 3 is also the number stored for Japanese.
    EXPECT_TRUE(popup->languageButtons[0].objActive->ActiveSelf());

    const std::string path = "UI Root/Popup/UIPopupLanguageSelect/UIPopupNormal/";
    // Tap prefixes the settings popup's path, so taps in this popup are written out, with their
    // own wait before the first.
    engine.AdvanceSeconds(0.3);
    ASSERT_TRUE(engine::Input::TapObject(path + "btnLanguage1"));  // the current one
    engine.RunFrames(2);
    EXPECT_EQ(Common<UIPopupCommonSelect>(), nullptr);

    // Cancelled, nothing changed, and the mark never moved.
    ASSERT_TRUE(engine::Input::TapObject(path + "btnLanguage3"));
    engine.RunFrames(2);
    ASSERT_NE(Common<UIPopupCommonSelect>(), nullptr);
    EXPECT_EQ(Common<UIPopupCommonSelect>()->lbDesc->Text(), "Change to Japanese?");
    Common<UIPopupCommonSelect>()->OnClickCancel();
    engine.RunFrames(2);
    // The choice is written only on confirmation, so after a cancel the key does not exist at all.
    // The language popup itself stays open and takes the next tap.
    EXPECT_FALSE(engine::Settings::HasKey(GameManager::LANGUAGE_KEY));
    EXPECT_TRUE(popup->languageButtons[0].objActive->ActiveSelf());
    EXPECT_FALSE(popup->languageButtons[2].objActive->ActiveSelf());

    ASSERT_TRUE(engine::Input::TapObject(path + "btnLanguage3"));
    engine.RunFrames(2);
    Common<UIPopupCommonSelect>()->OnClickConfirm();
    // These hold right after the confirmation, with no frame run in between: the language is
    // stored and the notice file deleted before the log-out is answered. The restart therefore
    // finds the new language however the log-out ends.
    EXPECT_EQ(engine::Settings::GetInt(GameManager::LANGUAGE_KEY), 3);
    EXPECT_EQ(engine::Settings::GetInt(UIPopupLanguageSelect::NOTICE_INIT_KEY), 1);
    EXPECT_FALSE(fs::exists(NoticeVersionFile()));
    ASSERT_TRUE(ResetToIntro());

    // The path may have carried other session requests, so the last one is taken as the log-out.
    const auto logOut = Received("/v1/session");
    ASSERT_FALSE(logOut.empty());
    EXPECT_EQ(logOut.back().method, "DELETE");
    EXPECT_EQ(nettest::BodyOf(logOut.back()).at("session").as_string(), token);
    EXPECT_FALSE(game.IsLiveSession(token));
    // The intro of the next start reads the stored language.
    GameManager::Instance().CheckLanguage();
    EXPECT_EQ(GameManager::Instance().language, eLanguageType::JP);
}

// The language popup is opened directly here, as the settings popup plays no part in what is
// tested.
TEST_F(SettingsTest, ARefusedLanguageLogOutStillRestartsOnceItsErrorIsConfirmed) {
    game.FailNext("DELETE", "/v1/session", 7);
    UIManager::Instance().AddPopup(eUIPopup::UIPopupLanguageSelect, {});
    engine.RunFrames(1);
    UIPopupLanguageSelect* popup = Live<UIPopupLanguageSelect>();
    ASSERT_NE(popup, nullptr);
    popup->OnClickLanguageButton(static_cast<int>(eLanguageType::KR));
    Common<UIPopupCommonSelect>()->OnClickConfirm();
    ASSERT_TRUE(RunUntil([this] { return NoticeText() == "Not allowed now."; }));
    // The client drops its session even though the server refused to end it, but stays in the
    // scene until the error is confirmed. The chosen language, 2 for Korean, is kept.
    EXPECT_TRUE(GameManager::Instance().GetSession().empty());
    EXPECT_NE(engine.ActiveSceneName(), "Intro");
    ConfirmNotice();
    EXPECT_TRUE(ResetToIntro());
    EXPECT_EQ(engine::Settings::GetInt(GameManager::LANGUAGE_KEY), 2);
}

// ---- the popup and the pages it leads to ----

TEST_F(SettingsTest, TheSettingsComeBackOnTheTabTheClosedPopupBelongsTo) {
    UIPopupConfiguration* settings = Open();
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings->currentTab, eConfigurationTab::Account);
    EXPECT_FALSE(settings->service->Owner()->ActiveSelf());

    ASSERT_TRUE(Tap("accountSetting/btnChangeLanguage"));
    ASSERT_NE(Live<UIPopupLanguageSelect>(), nullptr);
    Live<UIPopupLanguageSelect>()->OnClose();
    engine.RunFrames(1);
    // The instance is asked for again instead of reusing `settings`, because the popup was closed
    // in between and the old pointer may no longer be the live one.
    ASSERT_NE(UIPopupConfiguration::Current(), nullptr);
    EXPECT_EQ(UIPopupConfiguration::Current()->currentTab, eConfigurationTab::Account);

    ASSERT_TRUE(Tap("tabService"));
    EXPECT_TRUE(UIPopupConfiguration::Current()->service->Owner()->ActiveSelf());
    ASSERT_TRUE(Tap("service/btnFAQ"));
    ASSERT_NE(Live<UIPopupFAQ>(), nullptr);
    Live<UIPopupFAQ>()->OnClose();
    engine.RunFrames(1);
    ASSERT_NE(UIPopupConfiguration::Current(), nullptr);
    EXPECT_EQ(UIPopupConfiguration::Current()->currentTab, eConfigurationTab::Service);
    EXPECT_TRUE(UIPopupConfiguration::Current()->service->Owner()->ActiveSelf());
}

// Each selection redraws its tab from the account record; a tap on the selected tab does not.
TEST_F(SettingsTest, ATabReadsTheAccountAfreshWhenSelectedAgain) {
    ConfigurationAccountSetting* account = Open()->accountSetting.Get();
    ASSERT_NE(account, nullptr);
    ASSERT_FALSE(account->facebook.objActive->ActiveSelf());
    DataManager::Instance().m_cMyInfo->facebook_sync_yn = "Y";
    ASSERT_TRUE(Tap("tabAccount"));
    EXPECT_FALSE(account->facebook.objActive->ActiveSelf());
    ASSERT_TRUE(Tap("tabGame"));
    // Switching tabs hides the old one without destroying it, which is why `account` can still be
    // used after coming back.
    EXPECT_FALSE(account->Owner()->ActiveSelf());
    EXPECT_TRUE(UIPopupConfiguration::Current()->gameSetting->Owner()->ActiveSelf());
    ASSERT_TRUE(Tap("tabAccount"));
    EXPECT_TRUE(account->facebook.objActive->ActiveSelf());
}

TEST_F(SettingsTest, ThePrivacyPageIsKoreanOnlyInKorean) {
    struct Case {
        eLanguageType language;
        const char* resource;
    };
    for (const Case& each : {Case{eLanguageType::KR, "Data/PrivacyPolicy"},
                             Case{eLanguageType::JP, "Data/PrivacyPolicy_GLOBAL"}}) {
        SCOPED_TRACE(each.resource);
        // The language is set before the page opens, since it decides which text is loaded.
        // Japanese stands in for the languages that get the global text.
        GameManager::Instance().language = each.language;
        Open({eConfigurationTab::Service});
        ASSERT_TRUE(Tap("service/btnPrivacyPolicy"));
        UIPopupTermsInfo* page = Live<UIPopupTermsInfo>();
        ASSERT_NE(page, nullptr);
        const auto text = engine::Assets::LoadText(each.resource);
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(page->textList->Text(), text->text);
        page->OnClose();
        engine.RunFrames(1);
        ASSERT_NE(UIPopupConfiguration::Current(), nullptr);
        EXPECT_EQ(UIPopupConfiguration::Current()->currentTab, eConfigurationTab::Service);
    }
}

// The answers push the questions below them down, whatever ids the rows carry.
TEST_F(SettingsTest, AnOpenedAnswerMovesOnlyTheQuestionsBelowIt) {
    // The ids are out of order on purpose: slot 1 has id 3 and slot 0 has id 7. Code that moved
    // the rows with a greater id would wrongly push slot 0 down as well.
    std::vector<MenuTables::FAQData>& rows = TableManager::Instance().faqDataList;
    rows.clear();
    for (int id : {7, 3, 12, 40, 41}) {
        rows.push_back({id, "faq_q", "faq_a"});
    }
    Open({eConfigurationTab::Service});
    ASSERT_TRUE(Tap("service/btnFAQ"));
    UIPopupFAQ* faq = Live<UIPopupFAQ>();
    ASSERT_NE(faq, nullptr);
    ASSERT_EQ(faq->slotList.size(), 5u);
    const auto ys = [faq] {
        std::vector<float> y;
        for (const auto& slot : faq->slotList) {
            y.push_back(slot->Owner()->GetTransform().localPosition.y);
        }
        return y;
    };
    const std::vector<float> closed = ys();

    faq->slotList[1]->OnClickSlot(true);
    EXPECT_TRUE(faq->slotList[1]->objActive->ActiveSelf());
    const std::vector<float> opened = ys();
    for (size_t i = 0; i < closed.size(); ++i) {
        // Opening slot 1 lowers slots 2, 3 and 4 by 200 and leaves 0 and 1 where they were; y
        // falls going down the list, hence the subtraction.
        EXPECT_FLOAT_EQ(opened[i], closed[i] - (i > 1 ? 200.0f : 0.0f)) << "slot " << i;
    }
    faq->slotList[1]->OnClickSlot(false);
    EXPECT_EQ(ys(), closed);
    // The last answer has nothing below it.
    faq->slotList[4]->OnClickSlot(true);
    EXPECT_EQ(ys(), closed);
}

// ---- game tab ----

TEST_F(SettingsTest, TheSoundSwitchesAreStoredAndATapOnTheShownStateDoesNothing) {
    // Stored before Open because the tab reads it when drawn. The two switches thus start in
    // opposite states, and one pass covers turning on and turning off.
    engine::Settings::SetInt(GameManager::SFX_KEY, 1);
    ConfigurationGameSetting* tab = Open({eConfigurationTab::Game})->gameSetting.Get();
    ASSERT_NE(tab, nullptr);
    EXPECT_FALSE(tab->bgm.ShowsOn());  // "BGMON" absent
    EXPECT_TRUE(tab->sfx.ShowsOn());

    ASSERT_TRUE(Tap("gameSetting/bgm/btnOn"));
    ASSERT_TRUE(Tap("gameSetting/sfx/btnOff"));
    EXPECT_TRUE(tab->bgm.ShowsOn());
    EXPECT_FALSE(tab->sfx.ShowsOn());
    EXPECT_FALSE(SoundManager::Instance().IsBgmMute());
    EXPECT_EQ(SoundManager::Instance().SfxVolume(), 0.0f);
    engine::Settings::Close();
    // The default of -1 tells a missing key from a stored 0.
    EXPECT_EQ(engine::Settings::GetInt(GameManager::BGM_KEY, -1), 1);
    EXPECT_EQ(engine::Settings::GetInt(GameManager::SFX_KEY, -1), 0);

    // Already on: the stored value is not touched.
    engine::Settings::SetInt(GameManager::BGM_KEY, 5);
    ASSERT_TRUE(Tap("gameSetting/bgm/btnOn"));
    EXPECT_EQ(engine::Settings::GetInt(GameManager::BGM_KEY), 5);
}

// Adds what the push switches need before anything is sent: an app name and a registration token.
// One test takes the token away again.
class PushSwitchTest : public SettingsTest {
protected:
    void SetUp() override {
        SettingsTest::SetUp();
        PlatformManager& platform = PlatformManager::Instance();
        platform.firebaseApp = "default";
        platform.SetFcmRegistrationToken("push-token-1");
    }
    // The push requests since `from`: method and push type or night flag.
    std::vector<std::string> PushRequests(size_t from) const {
        // Requests come out in the order they were received, so a comparison checks their sequence
        // too. A DELETE names one push type, while a POST carries the night flag; a body without
        // its field throws and fails the test.
        std::vector<std::string> seen;
        const auto received = Received("/v1/push");
        for (size_t i = from; i < received.size(); ++i) {
            const boost::json::object body = nettest::BodyOf(received[i]);
            if (received[i].method == "DELETE") {
                seen.push_back("DELETE " + std::string(body.at("push_type").as_string()));
            } else {
                seen.push_back("POST night " +
                               std::string(body.at("night_push_allowance").as_string()));
            }
        }
        return seen;
    }
};

TEST_F(PushSwitchTest, PushOnRegistersAndNightPushNeedsDayPush) {
    PlayerData& me = *DataManager::Instance().m_cMyInfo;
    me.push_allowed_yn = "N";
    me.night_push_allowed_yn = "N";
    ConfigurationGameSetting* tab = Open({eConfigurationTab::Game})->gameSetting.Get();
    ASSERT_NE(tab, nullptr);

    // With day push off, the night switch must send nothing. Settling first gives a stray request
    // time to show up.
    ASSERT_TRUE(Tap("gameSetting/nightPush/btnOn"));
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(PushRequests(0).empty());

    ASSERT_TRUE(Tap("gameSetting/push/btnOn"));
    ASSERT_TRUE(RunUntil([tab] { return tab->push.ShowsOn(); }));
    ASSERT_TRUE(Tap("gameSetting/nightPush/btnOn"));
    ASSERT_TRUE(RunUntil([tab] { return tab->nightPush.ShowsOn(); }));
    // Both switches use the same registration request: day push sends it with night "N", then
    // night push repeats it with "Y".
    EXPECT_EQ(PushRequests(0), (std::vector<std::string>{"POST night N", "POST night Y"}));
    EXPECT_EQ(game.User(kMina)->at("night_push_allowed_yn").as_string(), "Y");
}

TEST_F(PushSwitchTest, PushOffWithNightPushOnWithdrawsNightFirst) {
    PlayerData& me = *DataManager::Instance().m_cMyInfo;
    me.push_allowed_yn = "Y";
    me.night_push_allowed_yn = "Y";
    ConfigurationGameSetting* tab = Open({eConfigurationTab::Game})->gameSetting.Get();
    ASSERT_NE(tab, nullptr);
    ASSERT_TRUE(Tap("gameSetting/push/btnOff"));
    ASSERT_TRUE(RunUntil([tab] { return !tab->push.ShowsOn(); }));
    ASSERT_TRUE(Settle());
    EXPECT_FALSE(tab->nightPush.ShowsOn());
    // Night push is withdrawn before day push, so there is no moment when night push is registered
    // without it. Both switches end up off, and so does the messaging registration.
    EXPECT_EQ(PushRequests(0), (std::vector<std::string>{"DELETE N", "DELETE D"}));
    EXPECT_FALSE(engine::Platform::PushMessaging().RegistrationEnabled());
}

TEST_F(PushSwitchTest, NoPushTokenMeansNothingIsSent) {
    // A token of blanks counts as no token. The request is then made directly on the tab, and the
    // only result is the toast with the text of "client_error_0001".
    PlatformManager::Instance().SetFcmRegistrationToken("   ");
    DataManager::Instance().m_cMyInfo->push_allowed_yn = "Y";
    ConfigurationGameSetting* tab = Open({eConfigurationTab::Game})->gameSetting.Get();
    ASSERT_NE(tab, nullptr);
    tab->RequestPushReg(false);
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(PushRequests(0).empty());
    EXPECT_EQ(Toast(), "No notifications.");
}

}  // namespace
