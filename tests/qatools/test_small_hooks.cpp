// The testers' small hooks over loopback against the stand-in in test mode: the test sign-ins'
// link check, the collection-set page's fixed gifts, the sapphire cheat popup and the QA user-id
// popup of the login scene.

#ifdef RUNWAY_QA_TOOLS

#include <optional>
#include <string>

#include "closet/UICollectionSetSelect.h"
#include "core/Utils.h"
#include "engine/build_config.h"
#include "engine/input.h"
#include "lobby/lobby_net_fixture.h"
#include "login/SceneLogin.h"
#include "login/UIPopupQaUserIdSetting.h"
#include "net/PlatformManager.h"
#include "player/DataManager.h"
#include "qatools/UIPopupShortage.h"
#include "tables/TableText.h"
#include "ui/UIManager.h"
#include "ui/UIPopupNotice.h"

namespace {

namespace json = boost::json;

class SmallHooks : public lobbytest::SignedInTest {
protected:
    void SetUp() override {
        // Comes first, because the lines after it use the game and the network that the base class
        // provides.
        SignedInTest::SetUp();
        game.SetQaTools(true);
        network().strUserID = nettest::kMina;
        // A reference is needed: a copy would leave the shared table, from which the popups read,
        // without these texts.
        auto& texts = TableManager::Instance().languageDataDic;
        texts.Set("sapphire_lack", "Not enough sapphires");
        texts.Set("common_charge", "Charge");
        texts.Set("common_sapphirecharge_complete", "Sapphires added.");
        texts.Set("common_coincharge_complete", "Coins added.");
    }
    void TearDown() override {
        // The configuration is shared static state. Test ids left behind would break a test that,
        // like the sign-in one, begins with no account configured.
        engine::BuildConfig::Clear();
        SignedInTest::TearDown();
    }
    // Looks the label up by its path in the scene on each call. Gives an empty string when the
    // label does not exist, so "" stands for no toast yet as well as for a cleared one.
    std::string Toast() const {
        engine::GameObject* label =
            engine::GameObject::Find("UI Root/TOAST/UIPopupToastMsg/sprBG/lbMsg");
        auto* text = label != nullptr ? label->GetComponent<engine::Label>() : nullptr;
        return text != nullptr ? text->Text() : "";
    }
    std::int64_t Purse(const char* key) const {
        const auto user = game.User(nettest::kMina);
        // -1 marks an unknown user, which cannot be mistaken for a count of 0.
        return user ? user->at(key).to_number<std::int64_t>() : -1;
    }
};

TEST_F(SmallHooks, TheTestSignInsAskForTheLinkOfTheConfiguredAccountOnly) {
    PlatformManager& platform = PlatformManager::Instance();
    platform.TestSyncGoogle();  // no test account configured: nothing asked
    // Lets pending work finish first; checked at once, the list could be empty only because a
    // request had not gone out yet.
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(Received("/v1/sync").empty());

    engine::BuildConfig::Set("qa_google_test_id", "100200300");
    engine::BuildConfig::Set("qa_facebook_test_id", "400500600");
    platform.TestSyncGoogle();
    ASSERT_TRUE(RunUntil([&] { return Received("/v1/sync").size() == 1; }));
    EXPECT_EQ(Received("/v1/sync").back().query.at("google_id"), "100200300");
    EXPECT_EQ(platform.platform, PlatformManager::EPlatform::Google);
    ASSERT_TRUE(RunUntil([&] { return UIManager::Instance().commonSelectPopup.Get() != nullptr; }))
        << "the link check offers to link the current account";
    // Closes the offer and gives it two frames to go, so the second sign-in starts without a popup
    // from the first.
    UIManager::Instance().commonSelectPopup->OnClose();
    engine.RunFrames(2);
    platform.TestSyncFacebook();
    // The Google request is still in the list, so the Facebook one is the second and the last.
    ASSERT_TRUE(RunUntil([&] { return Received("/v1/sync").size() == 2; }));
    EXPECT_EQ(Received("/v1/sync").back().query.at("facebook_id"), "400500600");
    EXPECT_EQ(platform.platformId, "400500600");
}

TEST_F(SmallHooks, TheCollectionPagesTestGiftsGoToTheShownBrandsDesignerAndNoticeTheirSending) {
    engine::GameObject* object = engine::GameObject::Create("UICollectionSetSelect");
    auto* page = object->AddComponent<UICollectionSetSelect>();
    // The brand shown decides who gets the gift: brand 3 is expected as designer_id 3 in the
    // request.
    page->currCollectionSetData->brandId = 3;
    page->OnClickCharacter_Test();
    ASSERT_TRUE(RunUntil([&] { return Notice() != nullptr; }));
    const auto sent = Received("/v1/favor_designer/givePresent");
    // Exactly one request, so a single click may not send the gift twice.
    ASSERT_EQ(sent.size(), 1u);
    const json::object body = nettest::BodyOf(sent.back());
    EXPECT_EQ(body.at("designer_id"), json::value(3));
    EXPECT_EQ(body.at("item_id"), json::value(99000));
    EXPECT_EQ(Notice()->lbTitle->Text(), "전송 성공");
    // The first notice must be gone before the next click, or the wait after it would be satisfied
    // at once by the old notice.
    ConfirmNotice();
    page->OnClickCharacter_Test2();
    ASSERT_TRUE(RunUntil([&] { return Notice() != nullptr; }));
    // The two buttons differ in the item they send: 99000 for the first, 99002 for this one.
    EXPECT_EQ(nettest::BodyOf(Received("/v1/favor_designer/givePresent").back()).at("item_id"),
              json::value(99002));
    ConfirmNotice();
    engine::Destroy(object);
}

// The cheat asks for the account's count plus 1000 and leaves the local count to the next answer
// that carries it; the answer's key picks the toast.
TEST_F(SmallHooks, TheSapphireCheatAsksForAThousandMoreAndToastsByTheKeyEchoed) {
    DataManager::Instance().m_cMyInfo->sapphire = 250;
    // Popups open over a page: the testers' own.
    UIManager::Instance().AddUIBaseInfo(UIBaseInfo::Make(eUIPage::UIBrandZoneTest), {});
    ASSERT_TRUE(Settle());
    UIManager::Instance().AddPopup(eUIPopup::UIPopupShortage, {});
    engine.RunFrames(2);
    auto* popup = UIManager::Instance().GetCurrentPopupInstance<UIPopupShortage>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->Lbl_buttontext->Text(), TableText::GetString("common_charge"));
    EXPECT_FALSE(popup->Lbl_Title->Text().empty());
    engine::GameObject* button = popup->Owner()->FindChild("UIPopupNormal/btnCharge");
    ASSERT_NE(button, nullptr);
    // A tap at the button's place on the screen, not a direct call of its handler, so the button's
    // wiring is tested too.
    engine::Input::Tap(engine::Input::ScreenPointOf(*button));
    engine.RunFrames(2);
    const std::string path = std::string("/v1/user/") + nettest::kMina;
    ASSERT_TRUE(RunUntil([&] { return !Received(path).empty(); }));
    // The request carries the new total and not the difference: 250 + 1000 = 1250.
    EXPECT_EQ(nettest::BodyOf(Received(path).back()).at("sapphire"), json::value(1250));
    ASSERT_TRUE(RunUntil([&] { return !Toast().empty(); }));
    EXPECT_EQ(Toast(), TableText::GetString("common_sapphirecharge_complete"));
    EXPECT_EQ(Purse("sapphire"), 1250);
    EXPECT_EQ(DataManager::Instance().m_cMyInfo->sapphire, 250);

    const int refills = DataManager::Instance().m_cMyInfo->coin_refill_cnt;
    // The callback is called directly with a made-up answer, with no request behind it. For "coin"
    // the refill count goes up by 1, whatever the 5 passed beside the key.
    UIPopupShortage::RequestChangeWealthCallBack(Utils::ToParameter(std::string("coin"), 5, 0));
    EXPECT_EQ(DataManager::Instance().m_cMyInfo->coin_refill_cnt, refills + 1);
    EXPECT_EQ(Toast(), TableText::GetString("common_coincharge_complete"));
    // Empties the toast, or the coin text would still be there and hide whether the next key shows
    // anything.
    UIManager::Instance().SetToastPopup("");
    // A key that is neither sapphire nor coin shows no toast.
    UIPopupShortage::RequestChangeWealthCallBack(Utils::ToParameter(std::string("honor"), 5, 0));
    EXPECT_EQ(Toast(), "");
}

TEST_F(SmallHooks, TheUserIdPopupCleansTheInputHoldsThirteenAndHandsTheTextOver) {
    SceneLogin* login = EnterLoginScene();
    UIPopupQaUserIdSetting* popup =
        UIPopupQaUserIdSetting::Create(engine::GameObject::Find(UIManager::kPopupLayer));
    // The popup and the scene are joined by hand here; the length notice checked below is the
    // login scene's own.
    login->uiPopupQaUserIdSetting = popup;
    // Optional, so that a callback that never ran can be told from one that ran with an empty id.
    std::optional<std::string> chosen;
    popup->SetCallback([&](const std::string& id) { chosen = id; });
    popup->Owner()->SetActive(true);
    engine.RunFrames(2);
    ASSERT_TRUE(popup->IsShown());
    EXPECT_EQ(popup->titleLabel->Text(), "User ID");
    // The example text shows only while the input is empty; it is hidden again after the first
    // input below.
    EXPECT_TRUE(popup->exampleLabel->Owner()->ActiveSelf());

    popup->inputField->SetText("12 34😀5");
    EXPECT_EQ(popup->inputField->Text(), "12345") << "spaces and emoji go at once";
    EXPECT_FALSE(popup->exampleLabel->Owner()->ActiveSelf());
    popup->inputField->SetText("1234567890123");
    // Thirteen characters are still accepted, and beforeStr keeps them as the text to go back to.
    EXPECT_EQ(popup->beforeStr, "1234567890123");
    // One character too many: the input returns to the thirteen held in beforeStr, and the notice
    // opens.
    popup->inputField->SetText("12345678901234");
    EXPECT_EQ(popup->inputField->Text(), "1234567890123") << "the 14th is taken back";
    UIPopupNotice* notice = login->uiPopupNotice.Get();
    ASSERT_NE(notice, nullptr);
    EXPECT_TRUE(notice->Owner()->ActiveInHierarchy());
    popup->CloseNoticePopup();
    engine.RunFrames(2);
    EXPECT_FALSE(notice->Owner()->ActiveInHierarchy());

    popup->inputField->SetText("");
    popup->OnClickConfirm();
    // Must stop the test if nothing was handed over, since the value is read on the next line.
    ASSERT_TRUE(chosen.has_value());
    EXPECT_EQ(*chosen, "") << "an empty input is handed over as it is";
    EXPECT_FALSE(popup->IsShown());
}

}  // namespace

#endif  // RUNWAY_QA_TOOLS
