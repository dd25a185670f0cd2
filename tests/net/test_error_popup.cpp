// The envelope's error codes and the common error popup: what each code shows, where, and what
// its confirm does.

#include "brandzone/UIBrandAmbassador.h"
#include "net_fixture.h"
#include "tutorial/TutorialManager2.h"

namespace nettest {
namespace {

using ErrorPopup = NetTest;

// Answers the next new-mark request with `code` and waits for the popup it brings.
class CodeTest : public NetTest {
protected:
    // Queues two requests back to back. The first gets the error and the second sits behind it, so
    // a test can tell from `waiting` whether the code threw away the whole queue or only the
    // callback of its own request. The failure is registered before the request goes out, because
    // it applies to the next matching one.
    void AnswerNextWith(int code) {
        SignIn(kMina);
        game.FailNext("GET", "/v1/new_mark", code);
        network().RequestNewMarkData(dropped.Catch());
        network().RequestUserTable({"user_set"}, waiting.Catch());
    }
    Results dropped;
    Results waiting;
};

// The parameter is the envelope's code.
class ResetCode : public CodeTest, public ::testing::WithParamInterface<int> {};

TEST_P(ResetCode, EmptiesTheQueuesAtOnceAndItsConfirmResetsTheGame) {
    AnswerNextWith(GetParam());
    ASSERT_TRUE(RunUntil([this] { return Notice() != nullptr; }));
    // These checks run while the popup is still open, so the queues must be emptied when the code
    // arrives and not when the player confirms.
    EXPECT_FALSE(dropped.called);
    EXPECT_FALSE(network().currentRequest.callBack);
    EXPECT_TRUE(network().sendQ.empty());
    // The text is looked up by a key built from the code, so 401 reads the string
    // "server_error_401".
    EXPECT_EQ(NoticeText(),
              TableManager::Instance().GetString("server_error_" + std::to_string(GetParam())));

    ConfirmNotice();
    EXPECT_EQ(engine.ActiveSceneName(), "Intro");
    // The second request was thrown away with the queue, and the reset must not bring it back, so
    // its callback stays silent for good.
    EXPECT_FALSE(waiting.called);
    EXPECT_EQ(GameManager::Instance().GetSession(), "");
}

INSTANTIATE_TEST_SUITE_P(Codes, ResetCode, ::testing::Values(400, 401, 500, 25006));

TEST_F(CodeTest, AnotherCodeDropsOnlyItsOwnCallbackAndTheNextGetsItsOwn) {
    AnswerNextWith(7);
    // Waits for the second answer instead of the popup: the queue has to move on by itself, before
    // anyone confirms the notice.
    ASSERT_TRUE(RunUntil([this] { return waiting.called; }));
    EXPECT_FALSE(dropped.called);
    EXPECT_EQ(NoticeText(), "Not allowed now.");
    ASSERT_NE(waiting.At<boost::json::value>(0), nullptr);
    EXPECT_TRUE(waiting.At<boost::json::value>(0)->at("msg").as_object().contains("user_set"));
    // A plain notice: its confirm only closes it.
    ConfirmNotice();
    EXPECT_EQ(Notice(), nullptr);
    // The name is still empty because no scene was loaded, whereas a reset code would have left
    // "Intro" here.
    EXPECT_EQ(engine.ActiveSceneName(), "");
}

class LobbyCode : public CodeTest, public ::testing::WithParamInterface<int> {};

TEST_P(LobbyCode, TheConfirmRunsTheCurrentPagesUpAction) {
    // The page has to be open before the error is confirmed, since the confirm acts on whichever
    // page is current at that moment.
    UIManager::Instance().AddUIBaseInfo(UIBaseInfo::Make(eUIPage::UIShop, false, {}), {});
    auto* page = UIManager::Instance().GetCurrentPageInstance<RecordingPage>();
    ASSERT_NE(page, nullptr);
    AnswerNextWith(GetParam());
    ASSERT_TRUE(RunUntil([this] { return Notice() != nullptr; }));
    // Zero while the popup is up and one after it shows that the confirm, not the arrival of the
    // code, leaves the page.
    EXPECT_EQ(page->moveUpCount, 0);
    ConfirmNotice();
    EXPECT_EQ(page->moveUpCount, 1);
}

INSTANTIATE_TEST_SUITE_P(Codes, LobbyCode, ::testing::Values(4019, 15002));

TEST_F(CodeTest, OutsideTheLobbyTheSameCodeIsAPlainNotice) {
    UIManager::Instance().AddUIBaseInfo(UIBaseInfo::Make(eUIPage::UIShop, false, {}), {});
    auto* page = UIManager::Instance().GetCurrentPageInstance<RecordingPage>();
    ASSERT_NE(page, nullptr);
    // Only the scene type differs from the lobby case. The page stays current, so a count of 0
    // after the confirm comes from the scene and not from a lack of pages.
    scene->Become(eSceneType::Intro);
    AnswerNextWith(4019);
    ASSERT_TRUE(RunUntil([this] { return Notice() != nullptr; }));
    ConfirmNotice();
    EXPECT_EQ(page->moveUpCount, 0);
}

TEST_F(CodeTest, NoVotesLeftLocksTheAmbassadorPagesVote) {
    // The real page class is registered before the page is opened, because the lookup below must
    // yield a UIBrandAmbassador with its own vote state.
    RegisterPage<UIBrandAmbassador>(eUIPage::UIBrandAmbassador);
    UIManager::Instance().AddUIBaseInfo(UIBaseInfo::Make(eUIPage::UIBrandAmbassador, false, {}),
                                        {});
    auto* page = UIManager::Instance().GetCurrentPageInstance<UIBrandAmbassador>();
    ASSERT_NE(page, nullptr);
    AnswerNextWith(49002);
    ASSERT_TRUE(RunUntil([this] { return Notice() != nullptr; }));
    // The vote is still open while the notice shows; the confirm is what locks it.
    EXPECT_TRUE(page->CanVote());
    ConfirmNotice();
    EXPECT_FALSE(page->CanVote());
}

TEST_F(CodeTest, ATutorialIsClearedAndAnOpenCommonPopupReplacedBeforeTheNotice) {
    TutorialManager2::Instance().SetTutorialPlaying(true);
    UIPopup* earlier = UIManager::Instance().SetCommonNoticePopup("t", "earlier", "ok", {});
    ASSERT_NE(earlier, nullptr);
    // A Ref turns false once its object is destroyed, while the raw pointer would be left dangling
    // and could not be tested.
    engine::Ref<UIPopup> earlierRef(earlier);
    AnswerNextWith(7);
    // Waiting for any notice would succeed at once on the earlier popup, so the wait is for the
    // new text.
    ASSERT_TRUE(RunUntil([this] { return NoticeText() == "Not allowed now."; }));
    engine.RunFrames(1);
    EXPECT_FALSE(earlierRef) << "the earlier common popup is destroyed";
    EXPECT_FALSE(TutorialManager2::Instance().IsTutorialPlaying());
}

// ---------------------------------------------------------------------------------------------
// The login screen

TEST_F(ErrorPopup, OnTheLoginScreenABlockedAccountShowsItsIdAndTheSupportMail) {
    SceneLogin* login = EnterLoginScene();
    // The id is stored before Init(), and the session is requested only afterwards. Nothing else
    // in the test passes the blocked id on, so its appearance in the text and the mail shows it
    // was carried through.
    engine::Settings::SetString(NetworkManager::USER_ID_KEY, kBlocked);
    network().Init();
    Results results;
    network().Session(results.Catch());
    ASSERT_TRUE(RunUntil([login] { return login->uiPopupNotice->IsShown(); }));
    EXPECT_FALSE(results.called);
    EXPECT_EQ(login->uiPopupNotice->descriptionText->Text(),
              std::string("Account ") + kBlocked + " is blocked.");
    EXPECT_EQ(Notice(), nullptr) << "the login screen uses its own notice";

    // For a blocked account this button writes the mail directly, without opening the terms popup
    // on the way.
    login->uiPopupNotice->OnClickedRightBtn();
    ASSERT_EQ(engine::Platform::Locals().mail.Mails().size(), 1u);
    EXPECT_NE(engine::Platform::Locals().mail.Mails()[0].body.find(kBlocked), std::string::npos)
        << "the mail names the blocked account";
    EXPECT_FALSE(login->uiPopupTerms->uiPopupTermsInfo->IsShown());
}

TEST_F(ErrorPopup, OnTheLoginScreenTheSupportPopupNamesTheRequestWhenNoTextWasGiven) {
    SceneLogin* login = EnterLoginScene();
    engine::Settings::SetString(NetworkManager::USER_ID_KEY, "9999999999999");
    network().Init();
    network().Session({});
    ASSERT_TRUE(RunUntil([login] { return login->uiPopupNotice->IsShown(); }));
    EXPECT_EQ(login->uiPopupNotice->descriptionText->Text(), "No such account.\n(25001)");

    login->uiPopupNotice->OnClickedRightBtn();
    UIPopupTermsInfo* info = login->uiPopupTerms->uiPopupTermsInfo.Get();
    ASSERT_TRUE(info->IsShown());
    EXPECT_EQ(info->opentype, eTermsInfoOpentype::NETWORK_ERROR);
    EXPECT_EQ(info->titleText->Text(), "Support");
    // With no text supplied, the support popup falls back to the method and path of the request
    // that failed.
    EXPECT_EQ(info->descriptionStr, "[Post] : /v1/session");
    EXPECT_TRUE(info->sendMailButtonObj->ActiveSelf());
}

TEST_F(ErrorPopup, ATransportFailureOnTheLoginScreenShowsItsDetailsWithoutTheSession) {
    SceneLogin* login = EnterLoginScene();
    const std::string token = SignIn(kMina);
    devserver::HttpResponse down;
    down.status = 502;
    down.body = "bad gateway";
    game.FailNextHttp("GET", "/v1/new_mark", down);
    network().RequestNewMarkData({});
    ASSERT_TRUE(RunUntil([login] { return login->uiPopupNotice->IsShown(); }));
    EXPECT_EQ(login->uiPopupNotice->descriptionText->Text(),
              "Could not connect to the server.\n(500)");

    login->uiPopupNotice->OnClickedRightBtn();
    UIPopupTermsInfo* info = login->uiPopupTerms->uiPopupTermsInfo.Get();
    // The popup shows 500 for the transport failure, while the details keep the real status, 502.
    // The session's value is cut out of the address, leaving "session=]", although a token was in
    // use.
    EXPECT_EQ(info->descriptionStr, "uri[" + server.BaseUrl() +
                                        "/v1/new_mark?session=]\nstate[Finished]\n"
                                        "statusCode[502]");
    info->OnClickCS();
    ASSERT_EQ(engine::Platform::Locals().mail.Mails().size(), 1u);
    const std::string mail = engine::Platform::Locals().mail.Mails()[0].body;
    EXPECT_NE(mail.find("statusCode[502]"), std::string::npos);
    // The mail is built from the same details, so the token is searched for here as well: it must
    // not leave the device in a support mail.
    EXPECT_EQ(mail.find(token), std::string::npos);

    // The left button is the reset of code 500.
    login->uiPopupNotice->OnClickedLeftBtn();
    engine.RunFrames(2);
    EXPECT_EQ(engine.ActiveSceneName(), "Intro");
}

}  // namespace
}  // namespace nettest
