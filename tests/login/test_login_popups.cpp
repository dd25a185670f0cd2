// The server choice of test builds, the account choice and the profile's and club settings'
// country list; the requests they send go to the stand-in over loopback.

#include <boost/json.hpp>

#include <string>
#include <vector>

#include "app/GameStartup.h"
#include "club/UIClubSetting.h"
#include "engine/templates.h"
#include "login/UIPopupAccountSelect.h"
#include "login/UIPopupNationSelectList.h"
#include "login/UIPopupSelectServer.h"
#include "net/PlatformManager.h"
#include "net/net_fixture.h"
#include "player/DataManager.h"
#include "ui/UIPopup.h"
#include "ui/UIPopupCommonSelect.h"
#include "ui/UITemplateKit.h"

namespace {

using nettest::kMina;
using nettest::kTester;

#ifdef RUNWAY_QA_TOOLS

// The popup is built directly on the popup layer here, not opened through UIManager::AddPopup, so
// the fixture has to supply what it stands on: the registered templates and the root layers.
class ServerChoice : public support::EngineTest {
protected:
    // The order matters. The layers are created before Find looks up kPopupLayer by name, and the
    // templates are registered before anything is built.
    void SetUp() override {
        GameStartup::RegisterTemplates();
        UIRootLayers::Create();
        popup = UIPopupSelectServer::Create(engine::GameObject::Find(UIManager::kPopupLayer));
    }
    UIPopupSelectServer* popup = nullptr;
};

TEST_F(ServerChoice, EachButtonHidesThePopupAndLeavesItsChoiceInTheFlags) {
    // The expected flags after each button. QA has no flag of its own: it is the case where both
    // are false.
    struct Case {
        const char* button;
        bool gs;
        bool live;
    };
    for (const Case& c : {Case{"btnQA", false, false}, Case{"btnGS", true, false},
                          Case{"btnLIVE", false, true}}) {
        SCOPED_TRACE(c.button);
        // Both flags start as the opposite of what the button should leave, so a button that
        // forgets one of them fails. For btnGS they start as false and true and must end as true
        // and false.
        SceneLogin::qaBuildConnectGS = !c.gs;
        SceneLogin::qaBuildConnectLive = !c.live;
        // The same popup object serves all three cases, so each later pass also checks that it
        // opens again after a choice has hidden it.
        popup->OpenPopup();
        engine.RunFrames(2);
        EXPECT_EQ(popup->lbTitle->Text(), "서버 선택");
        const std::string path =
            std::string("UI Root/Popup/UIPopupSelectServer/UIPopupNormal/") + c.button;
        ASSERT_TRUE(engine::Input::TapObject(path));
        engine.RunFrames(2);
        EXPECT_FALSE(popup->IsShown());
        EXPECT_EQ(SceneLogin::qaBuildConnectGS, c.gs);
        EXPECT_EQ(SceneLogin::qaBuildConnectLive, c.live);
    }
    // The flags are static and outlive the popup and the fixture, so they go back to false for
    // whatever runs next in the process.
    SceneLogin::qaBuildConnectGS = false;
    SceneLogin::qaBuildConnectLive = false;
}

#endif  // RUNWAY_QA_TOOLS

// A stack popup over a page, with the player signed in as Mina.
class PopupNet : public nettest::NetTest {
protected:
    // The base fixture is set up first, then the sign-in, then the player's record is filled by
    // hand. The tests below compare labels and request bodies with exactly these values.
    void SetUp() override {
        NetTest::SetUp();
        SignIn(kMina);
        // The profile request puts this id into its path, which is why the test of malformed ids
        // overwrites it.
        network().strUserID = kMina;
        PlayerData& me = *DataManager::Instance().m_cMyInfo;
        me.user_id = kMina;
        me.nickname = "Mina";
        me.level = 12;
        me.coin = 300;
        me.sapphire = 45;
        // The profile list starts on this country, and the error test expects to find it
        // unchanged, so both depend on it being one of the four rows below.
        me.profile_country_code = "JP";
        // The {0} takes the nickname of the chosen account, which lets ConfirmBoth tell from the
        // text which account the question is about.
        SetTexts({{"selectaccount_des_03", "Continue as {0}?"},
                  {"country_name_kr", "Korea"},
                  {"country_name_us", "United States"},
                  {"country_name_jp", "Japan"},
                  {"country_name_fr", "France"}});
        // Cleared first so that the list holds these four rows and nothing left from an earlier
        // test. The expected order FR, JP, KR, US is alphabetical by code and by name alike, so it
        // does not tell which of the two the list sorts by.
        auto& countries = TableManager::Instance().countryMapClientDataDic;
        countries.clear();
        for (const char* code : {"US", "KR", "JP", "FR"}) {
            countries[code] = {code, "en", 0};
        }
        // A page for the popups to lie over. It is deliberately not the club settings page: the
        // first pass of the club test needs another page to be current.
        UIManager::Instance().AddUIBaseInfo(UIBaseInfo::Make(eUIPage::UIShop), {}, false);
    }

    // Returns null when AddPopup gives nothing or a popup of another class, so callers check the
    // result first. Two frames run before it returns, so the callers read the labels and cells
    // only after that.
    template <class T>
    T* Open(eUIPopup id, ParameterArray param) {
        auto* popup = dynamic_cast<T*>(UIManager::Instance().AddPopup(id, std::move(param)));
        engine.RunFrames(2);
        return popup;
    }
    // Null while no such popup is there, which the tests use as proof that a confirm tap asked
    // nothing.
    UIPopupCommonSelect* SelectPopup() const {
        return dynamic_cast<UIPopupCommonSelect*>(UIManager::Instance().commonSelectPopup.Get());
    }
};

class AccountChoice : public PopupNet {
protected:
    // Opens the choice as a platform link would after finding another account: the other account's
    // record, the platform's id and the platform itself, in that order. The record gives coin as a
    // number and sapphire as a string, and both have to reach their labels.
    UIPopupAccountSelect* OpenChoice() {
        const boost::json::value other = boost::json::parse(
            R"({"user_id":"2024030100002","nickname":"Tess","level":7,"coin":1500,)"
            R"("sapphire":"20","last_login_time":"2026-12-01 10:20:30"})");
        return Open<UIPopupAccountSelect>(
            eUIPopup::UIPopupAccountSelect,
            Utils::ToParameter(other, std::string("g-123"), PlatformManager::EPlatform::Google));
    }
    // Taps an object of a popup where it is drawn, once the popup's opening scale has ended.
    bool TapInPopup(const std::string& path) {
        // Without this wait the tap would be aimed at a popup still growing to its full size.
        engine.AdvanceSeconds(0.3);
        const bool found = engine::Input::TapObject("UI Root/Popup/" + path);
        engine.RunFrames(2);
        return found;
    }
    bool TapCard(const char* card) {
        return TapInPopup(std::string("UIPopupAccountSelect/UIPopupNormal/") + card);
    }
    bool TapConfirm() { return TapInPopup("UIPopupAccountSelect/UIPopupNormal/btnConfirm"); }
    // Confirms the choice and then the common select popup that names the chosen account.
    void ConfirmBoth(const std::string& named) {
        // A failed ASSERT here leaves only this helper, not the test that called it, so callers
        // wrap the call in ASSERT_NO_FATAL_FAILURE.
        ASSERT_TRUE(TapConfirm());
        UIPopupCommonSelect* ask = SelectPopup();
        ASSERT_NE(ask, nullptr);
        EXPECT_EQ(ask->lbDesc->Text(), "Continue as " + named + "?");
        ASSERT_TRUE(TapInPopup("UIPopupCommonSelect/UIPopupNormal/grid/btnConfirm"));
    }
};

// The "pre" labels show the account found on the platform and the "current" labels show the
// signed-in player, Mina.
TEST_F(AccountChoice, TheCardsShowBothAccountsAndConfirmWaitsForAChoice) {
    UIPopupAccountSelect* choice = OpenChoice();
    ASSERT_NE(choice, nullptr);
    EXPECT_EQ(choice->preUserIdLabel->Text(), kTester);
    // The label joins the level with the date part of last_login_time: level 7 and "2026-12-01
    // 10:20:30" give "7 (2026-12-01)".
    EXPECT_EQ(choice->preUserLevelLabel->Text(), "7 (2026-12-01)");
    EXPECT_EQ(choice->preUserCoinLabel->Text(), "1500");
    EXPECT_EQ(choice->preUserSapphireLabel->Text(), "20");
    EXPECT_EQ(choice->currentUserIdLabel->Text(), kMina);
    EXPECT_EQ(choice->currentUserNicknameLabel->Text(), "Mina");
    EXPECT_EQ(choice->currentUserSapphireLabel->Text(), "45");
    EXPECT_EQ(choice->platformId, "g-123");
    EXPECT_EQ(choice->platform, PlatformManager::EPlatform::Google);

    // The tap itself must land, so the missing question below comes from the popup holding back
    // and not from a missed button.
    ASSERT_TRUE(TapConfirm());
    EXPECT_EQ(SelectPopup(), nullptr) << "no card chosen yet";

    ASSERT_TRUE(TapCard("preUserCard"));
    EXPECT_EQ(choice->selectUserInfo, UIPopupAccountSelect::kPreviousAccount);
    // One tap on a card changes three covers: the confirm button and the chosen card lose theirs,
    // and the other card gets its own.
    EXPECT_FALSE(choice->confirmButtonDisableObj->ActiveSelf());
    EXPECT_FALSE(choice->preUserDisableObj->ActiveSelf());
    EXPECT_TRUE(choice->currentUserDisableObj->ActiveSelf());
}

TEST_F(AccountChoice, ChoosingTheCurrentAccountLinksThePlatformToIt) {
    // As the Google link that found the other account left the platform manager.
    PlatformManager::Instance().platform = PlatformManager::EPlatform::Google;
    PlatformManager::Instance().platformId = "g-123";
    UIPopupAccountSelect* choice = OpenChoice();
    ASSERT_NE(choice, nullptr);
    ASSERT_TRUE(TapCard("currentUserCard"));
    ASSERT_NO_FATAL_FAILURE(ConfirmBoth("Mina"));
    ASSERT_TRUE(Settle());
    // Exactly one request is expected. It names the account to keep, Mina, and carries the
    // platform id under the key that belongs to Google; the popup is gone afterwards.
    const auto sync = Received("/v1/sync");
    ASSERT_EQ(sync.size(), 1u);
    const boost::json::object body = boost::json::parse(sync[0].body).as_object();
    EXPECT_EQ(body.at("sync_user_id"), kMina);
    EXPECT_EQ(body.at("google_id"), "g-123");
    EXPECT_EQ(UIManager::Instance().GetCurrentPopupInstance<UIPopupAccountSelect>(), nullptr);
}

TEST_F(AccountChoice, ChoosingThePreviousAccountMakesItTheDevicesAccount) {
    UIPopupAccountSelect* choice = OpenChoice();
    ASSERT_NE(choice, nullptr);
    ASSERT_TRUE(TapCard("preUserCard"));
    ASSERT_NO_FATAL_FAILURE(ConfirmBoth("Tess"));
    // The empty default makes a key that was never written fail the comparison. Choosing the other
    // account only changes the stored id on the device, so no link request may be sent.
    EXPECT_EQ(engine::Settings::GetString(NetworkManager::USER_ID_KEY, ""), kTester);
    EXPECT_TRUE(Received("/v1/sync").empty());
}

// The club settings page, as the list sees it.
class ClubSettingPage : public UIClubSetting {
public:
    // Static because the page is created through its registration and the test never holds the
    // object. It therefore keeps its content between tests and has to be cleared before use.
    static inline std::vector<std::string> received;
    void OnSelectedCountry(const std::string& countryCode) override {
        received.push_back(countryCode);
    }
};

class CountryList : public PopupNet {
protected:
    UIPopupNationSelectList* OpenList(UIPopupNationSelectList::eType type) {
        return Open<UIPopupNationSelectList>(eUIPopup::UIPopupNationSelectList,
                                            Utils::ToParameter(type));
    }
    // The shown cell of a country; null when no pool cell shows it.
    static UINationSelectSlot* Slot(UIPopupNationSelectList* list, const std::string& code) {
        // The grid reuses a pool of cells, so a slot counts only if it has been given a cell, is
        // active in the hierarchy and shows the wanted code. A hidden cell may still hold the data
        // of a row it showed earlier.
        for (const auto& cell : list->reuseGrid->CellListData()) {
            auto* slot = dynamic_cast<UINationSelectSlot*>(cell.Get());
            if (slot != nullptr && slot->ShownCell() && slot->Owner()->ActiveInHierarchy() &&
                slot->ShownCell()->data.nation_code == code) {
                return slot;
            }
        }
        return nullptr;
    }
    // Calls the slot's handler directly, without a touch on the screen. It works only for a
    // country that a pool cell shows at the moment; for any other the assertion fails with the
    // code.
    void Tap(UIPopupNationSelectList* list, const std::string& code) {
        UINationSelectSlot* slot = Slot(list, code);
        ASSERT_NE(slot, nullptr) << code;
        slot->OnClicked();
        engine.RunFrames(1);
    }
    static std::string Selected(const UIPopupNationSelectList* list) {
        return list->_selectedCell ? list->_selectedCell->data.nation_code : "<none>";
    }
    // Reads the grid's data and not its pool cells, so rows that are scrolled out of view are
    // counted too.
    static std::vector<std::string> Order(UIPopupNationSelectList* list) {
        std::vector<std::string> codes;
        for (int i = 0; i < list->reuseGrid->MaxCellData(); ++i) {
            codes.push_back(list->reuseGrid->GetCellData<UINationSelectSlot::Cell>(i)->data.nation_code);
        }
        return codes;
    }
};

TEST_F(CountryList, TheProfileListStartsOnThePlayersCountryAndActivatesOnlyOnAChange) {
    UIPopupNationSelectList* list = OpenList(UIPopupNationSelectList::eType::profile);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(Order(list), (std::vector<std::string>{"FR", "JP", "KR", "US"}));
    EXPECT_EQ(Selected(list), "JP");
    ASSERT_NE(Slot(list, "JP"), nullptr);
    EXPECT_TRUE(Slot(list, "JP")->objActive->ActiveSelf());
    // The change button depends on a comparison with the profile and not on whether something is
    // selected: JP is selected here, yet there is nothing to save.
    EXPECT_FALSE(list->IsChangeActive());

    ASSERT_NO_FATAL_FAILURE(Tap(list, "US"));
    EXPECT_EQ(Selected(list), "US");
    EXPECT_TRUE(list->IsChangeActive());
    EXPECT_FALSE(Slot(list, "JP")->objActive->ActiveSelf()) << "the earlier choice let go";

    ASSERT_NO_FATAL_FAILURE(Tap(list, "JP"));
    EXPECT_EQ(Selected(list), "JP");
    EXPECT_FALSE(list->IsChangeActive()) << "back on the country the profile has";

    // The selected cell ignores a tap; the inactive change button sends nothing.
    ASSERT_NO_FATAL_FAILURE(Tap(list, "JP"));
    EXPECT_FALSE(list->IsChangeActive());
    // Calls the handler although the button is inactive, so the handler itself has to refuse.
    // Settle gives a wrongly sent request the time to show up before the check.
    list->OnClickedChange();
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(Received(std::string("/v1/user/") + kMina).empty());
}

TEST_F(CountryList, AProfileCountryNoRowCarriesStartsWithNothingSelected) {
    // None of the four rows has this code, so the list must open without a selection instead of
    // falling back on some row.
    DataManager::Instance().m_cMyInfo->profile_country_code = "ZZ";
    UIPopupNationSelectList* list = OpenList(UIPopupNationSelectList::eType::profile);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(Selected(list), "<none>");
    EXPECT_FALSE(list->IsChangeActive());
}

// A popup that opens and does nothing stands in for the profile popup, whose own requests and
// drawing the social tests hold: the list reopens it, and one that could not open would be taken
// out of the history this test reads.
class ProfileStandIn : public UIPopup {};

TEST_F(CountryList, TheChangeSavesTheProfileCountryAndReopensTheProfileInItsEditView) {
    engine::Templates::Register("UI/Popup/UIPopupProfile", [](engine::GameObject* parent) {
        engine::GameObject* root = UITemplateKit::BeginRoot("UIPopupProfile", parent);
        root->AddComponent<ProfileStandIn>();
        return UITemplateKit::Finish(root);
    });
    // Puts the profile into the popup history with its parameters, the user id and a view number
    // of 0. The save is expected to rewrite the second one.
    UIManager::Instance().AddPopupDic(eUIPopup::UIPopupProfile,
                                      Utils::ToParameter(std::string(kMina), 0));
    UIPopupNationSelectList* list = OpenList(UIPopupNationSelectList::eType::profile);
    ASSERT_NE(list, nullptr);
    ASSERT_NO_FATAL_FAILURE(Tap(list, "US"));
    list->OnClickedChange();
    ASSERT_TRUE(Settle());
    const auto put = Received(std::string("/v1/user/") + kMina);
    ASSERT_EQ(put.size(), 1u);
    EXPECT_EQ(put[0].method, "PUT");
    const boost::json::object body = boost::json::parse(put[0].body).as_object();
    // The size check keeps the request to the session and the one changed field, so no other part
    // of the profile can be written along with it.
    ASSERT_EQ(body.size(), 2u);
    EXPECT_TRUE(body.contains("session"));
    EXPECT_EQ(body.at("profile_country_code"), "US");
    EXPECT_EQ(game.User(kMina)->at("profile_country_code").as_string(), "US");
    EXPECT_EQ(DataManager::Instance().m_cMyInfo->profile_country_code, "US");
    const ParameterArray* profile =
        UIManager::Instance().GetPopupParamInHistory(eUIPopup::UIPopupProfile);
    ASSERT_NE(profile, nullptr);
    // Index 1 is the view number that started as 0. The default of -1 keeps a missing parameter
    // from passing as a view.
    EXPECT_EQ(UIParam::GetOr<int>(*profile, 1, -1), 2);
    engine.RunFrames(2);
    EXPECT_EQ(UIManager::Instance().GetCurrentPopupInstance<UIPopupNationSelectList>(), nullptr);
    engine::Templates::Unregister("UI/Popup/UIPopupProfile");
}

TEST_F(CountryList, AServerErrorKeepsTheListOpenAndTheRecordAsItWas) {
    // The next PUT for this player is answered with error code 7. The client's record may change
    // only on success, and the list stays open with KR still selected, so the player can try
    // again.
    game.FailNext("PUT", std::string("/v1/user/") + kMina, 7);
    UIPopupNationSelectList* list = OpenList(UIPopupNationSelectList::eType::profile);
    ASSERT_NE(list, nullptr);
    ASSERT_NO_FATAL_FAILURE(Tap(list, "KR"));
    list->OnClickedChange();
    ASSERT_TRUE(RunUntil([this] { return Notice() != nullptr; }));
    EXPECT_EQ(NoticeText(), "Not allowed now.");
    EXPECT_EQ(DataManager::Instance().m_cMyInfo->profile_country_code, "JP");
    EXPECT_EQ(UIManager::Instance().GetCurrentPopupInstance<UIPopupNationSelectList>(), list);
    EXPECT_EQ(Selected(list), "KR");
}

TEST_F(CountryList, AUserIdThatIsNotAllDigitsNeverReachesThePath) {
    // An empty id, one with path parts, one with a letter and one with a space. The id becomes
    // part of the request's address, so each of them has to stop the call before anything is sent,
    // and without an answer to the callback.
    for (const char* id : {"", "../session", "12a4", "2024 0301"}) {
        SCOPED_TRACE(id);
        network().strUserID = id;
        bool called = false;
        network().RequestPutProfileCountry("US", [&called](const ParameterArray&) { called = true; });
        ASSERT_TRUE(Settle());
        EXPECT_FALSE(called);
    }
    EXPECT_EQ(CountReceived("/v1/user"), 0u);
}

TEST_F(CountryList, TheClubListHandsTheCodeToTheClubSettingsPageOnlyWhenItIsCurrent) {
    nettest::RegisterPage<ClubSettingPage>(eUIPage::UIClubSetting);
    ClubSettingPage::received.clear();
    // The first pass runs over the shop page and the second over the club settings page. The popup
    // closes in both, but only the second may deliver a code.
    for (const bool onClubPage : {false, true}) {
        SCOPED_TRACE(onClubPage ? "on the club settings page" : "on another page");
        if (onClubPage) {
            UIManager::Instance().AddUIBaseInfo(UIBaseInfo::Make(eUIPage::UIClubSetting), {},
                                                false);
            engine.RunFrames(1);
        }
        UIPopupNationSelectList* list = OpenList(UIPopupNationSelectList::eType::club);
        ASSERT_NE(list, nullptr);
        // A club list has no starting country to compare with, so the change button waits for any
        // choice at all, even the player's own JP.
        EXPECT_EQ(Selected(list), "<none>");
        EXPECT_FALSE(list->IsChangeActive());
        ASSERT_NO_FATAL_FAILURE(Tap(list, "JP"));
        EXPECT_TRUE(list->IsChangeActive()) << "the player's own country counts for a club";
        list->OnClickedChange();
        engine.RunFrames(2);
        EXPECT_EQ(UIManager::Instance().GetCurrentPopupInstance<UIPopupNationSelectList>(),
                  nullptr);
    }
    // Two passes and one entry: the choice made over the shop page was dropped.
    EXPECT_EQ(ClubSettingPage::received, std::vector<std::string>{"JP"});
    ASSERT_TRUE(Settle());
    EXPECT_EQ(CountReceived("/v1/user"), 0u) << "nothing is sent for a club";
}

}  // namespace
