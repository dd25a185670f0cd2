// The lobby page over entries of its own: the lock pass (server state, menu lock, a tutorial
// that opened a content), the unlock notice keys and popup, the unlock animation's request; the
// notice popup's links and routes; and the level-up popup's hearts and merged rewards.

#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <functional>
#include <string>
#include <vector>

#include <boost/json.hpp>

#include "core/ResourceManager.h"
#include "engine/platform/platform.h"
#include "net/PlatformManager.h"
#include "engine/templates.h"
#include "ui/IContentEntry.h"
#include "lobby/UIMainLobbyContent.h"
#include "lobby/UIPopupLevelUp.h"
#include "lobby/UIPopupNoticeContents.h"
#include "lobby_fixture.h"
#include "ui/UIParam.h"
#include "ui/UITemplateKit.h"

namespace lobbytest {
namespace {

using Settings = engine::Settings;
using C = eContentsType;
using L = eLimitedContents;

// A menu entry that records what the page does to it.
class FakeEntry : public engine::Component, public IContentEntry {
public:
    eContentsType type = C::none;
    // Both flags start true, so a test that later reads false knows the page made the call; an
    // untouched entry would still read true.
    bool locked = true;
    bool dot = true;
    int animations = 0;

    eContentsType GetContentsType() const override { return type; }
    void SetContentsType(eContentsType value) override { type = value; }
    // The callback is dropped: a fake entry never runs it, so a test that needs what follows has
    // to trigger it by hand.
    void Init(eContentsType value, std::function<void()>) override { type = value; }
    void Enter(const ParameterArray&) override {}
    void SetNewNotice(bool show) override { dot = show; }
    void SetLimitedContent(bool value) override { locked = value; }
    void PlayOpenAnimation() override { ++animations; }
};

// A popup that keeps what it was given.
class KeepingPopup : public UIPopup {
public:
    // Keeps the parameters whole. The announcement test reads the content ids at index 0 and takes
    // the caller's continuation from index 1, which runs only when the test calls it.
    ParameterArray received;
    void SetData(const ParameterArray& param) override { received = param; }
};

// Gives the lobby a menu of fake entries. A test fills the tables, the server data and entryTypes
// first and enters the lobby afterwards, because the menu is built and the locks are decided
// during that entry.
class LobbyPageTest : public LobbyTest {
protected:
    void SetUp() override {
        LobbyTest::SetUp();
        // Registering only stores the builder. It runs when the lobby asks for its menu, so the
        // entryTypes a test sets after SetUp still count. With entryTypes left empty the menu has
        // a panel without entries.
        engine::Templates::Register("UI/Components/UIHomeContentsMenu",
                                    [this](engine::GameObject* parent) { return BuildMenu(parent); });
    }

    // One category holding an entry per type, in order.
    engine::GameObject* BuildMenu(engine::GameObject* parent) {
        namespace kit = UITemplateKit;
        engine::GameObject* root = kit::BeginRoot("UIHomeContentsMenu", parent);
        auto* menu = root->AddComponent<UIHomeContentsMenu>();
        engine::GameObject* button = kit::Object("bottomMenu1", root);
        auto* item = button->AddComponent<CommonMenuItem>();
        item->newmarkObj = kit::Object("newmarkObj", button);
        engine::GameObject* panel = kit::Object("bottomMenuPanel1", root);
        // Repeated types are not filtered out: each gets its own cell, even under the same name.
        // The test of a repeated content depends on this.
        for (eContentsType type : entryTypes) {
            engine::GameObject* cell =
                kit::Object("submenu_" + std::to_string(static_cast<int>(type)), panel);
            cell->AddComponent<FakeEntry>()->type = type;
        }
        menu->bottomMenuArr.push_back({1, item, panel, {}});
        return kit::Finish(root);
    }

    // Gives null when the page did not map the type, or when the mapped entry is not a fake one.
    // It reads the live lobby, so call it only while Lobby() is not null.
    static FakeEntry* Entry(eContentsType type) {
        const auto& map = Lobby()->_contentsDic;
        const auto found = map.find(type);
        return found != map.end() ? dynamic_cast<FakeEntry*>(found->second) : nullptr;
    }

    // In these tests limit type 1 goes with an account level, type 2 with a stage or tutorial id
    // such as 1010, and type 0 with no limit. The content's number serves as both the key and the
    // id, so a second call for one content replaces its row.
    static void LimitRow(L content, int limitType, int condition) {
        const int id = static_cast<int>(content);
        TableManager::Instance().contentsLimitDataDic[id] = {id, id, limitType, condition};
    }
    static void MenuRow(C type, bool menuLock) {
        TableManager::BottomMenu row;
        row.contents_type = static_cast<int>(type);
        row.category = 1;
        row.menu_lock = menuLock;
        TableManager::Instance().bottomMenuDic_Contents[static_cast<int>(type)] = row;
    }
    // Marks the content as not open in the account's server data. It must come before the lobby is
    // entered, or the lock pass has already run without it.
    static void Closed(L content) {
        DataManager::Instance().LimitedContentsServerData[content] = {static_cast<int>(content),
                                                                      false};
    }
    // Lists the condition of each contents PUT in order of arrival, counted from the start of the
    // test and not from a mark. Later checks therefore expect the earlier entries again. The value
    // is the content's number as text, such as "12" for Closet.
    std::vector<std::string> ConditionsPut() const {
        std::vector<std::string> sent;
        for (const auto& request : server.Received()) {
            if (request.method == "PUT" && request.path == "/v1/contents") {
                sent.push_back(boost::json::value_to<std::string>(
                    boost::json::parse(request.body).at("condition")));
            }
        }
        return sent;
    }

    std::vector<eContentsType> entryTypes;
};

TEST_F(LobbyPageTest, TheLockPassFollowsTheServerTheMenuLockAndTheToldTutorials) {
    LimitRow(L::Closet, 1, 30);
    LimitRow(L::Gachashop, 2, 1010);  // opened by a tutorial the account has done
    LimitRow(L::Collection, 1, 5);    // its menu entry is locked by the table
    LimitRow(L::Friends, 0, 0);       // no limit
    MenuRow(C::Closet, false);
    MenuRow(C::VendingShop, false);
    MenuRow(C::Collection, true);
    MenuRow(C::Friends, false);
    for (L content : {L::Closet, L::Gachashop, L::Collection, L::Friends}) {
        Closed(content);
    }
    // With this flag the account counts as past condition 1010, while the server data still has
    // Gachashop closed. That mismatch is what the lock pass has to repair.
    DataManager::Instance().m_cMyInfo->journey_difficulty_open_yn = "Y";
    entryTypes = {C::Closet, C::VendingShop, C::Collection, C::Friends};
    ASSERT_TRUE(EnterLobby());

    ASSERT_EQ(Lobby()->_contentsDic.size(), 4u);
    EXPECT_TRUE(Entry(C::Closet)->locked);
    // The VendingShop entry takes its lock from the Gachashop content, whose number and name
    // differ from the entry's. It is unlocked here only because the repair opened that content.
    EXPECT_FALSE(Entry(C::VendingShop)->locked);
    EXPECT_FALSE(Entry(C::Collection)->locked) << "a menu-locked entry is never locked here";
    // The server data says closed for Friends too, but limit type 0 outweighs it: a content
    // without a limit is not locked.
    EXPECT_FALSE(Entry(C::Friends)->locked);
    EXPECT_TRUE(DataManager::Instance().LimitedContentsServerData[L::Gachashop].isOpen);
    EXPECT_EQ(ConditionsPut(), std::vector<std::string>{"3"}) << "the repair is sent once";
    EXPECT_FALSE(Entry(C::Closet)->dot) << "no check says there is something new";

    // The unlock notice keys follow the server's open state.
    EXPECT_EQ(Settings::GetInt("CONTENTSOPENNOTI12", -1), 0);
    // Gachashop started out closed, so a 1 here shows that its key reflects the state after the
    // repair, not the one the lobby was entered with.
    EXPECT_EQ(Settings::GetInt("CONTENTSOPENNOTI3", -1), 1);
    EXPECT_EQ(Settings::GetInt("CONTENTSOPENNOTI0", -1), 1);

    // A later build finds the content open and sends nothing.
    Lobby()->Refresh();
    // Waiting for the requests to finish matters: a second PUT still on its way would be missed,
    // and the check below would pass too early.
    ASSERT_TRUE(RunUntil([] { return Lobby()->IsBuilt() && !NetworkManager::Instance().HasPendingRequest(); }));
    EXPECT_EQ(ConditionsPut(), std::vector<std::string>{"3"});
}

TEST_F(LobbyPageTest, ASecondEntryOfOneContentStopsTheMap) {
    // Closet and Friends are mapped, then the second Closet ends the pass. That leaves two
    // entries, and Journey is never reached although its own type is not repeated.
    entryTypes = {C::Closet, C::Friends, C::Closet, C::Journey};
    ASSERT_TRUE(EnterLobby());
    EXPECT_EQ(Lobby()->_contentsDic.size(), 2u);
    EXPECT_EQ(Entry(C::Journey), nullptr) << "entries after the repeat stay out";
    EXPECT_TRUE(Logged("can not insert same type content : 12"));
}

TEST_F(LobbyPageTest, TheUnlockAnimationEndsInTheOpeningRequest) {
    LimitRow(L::Closet, 1, 30);
    MenuRow(C::Closet, false);
    Closed(L::Closet);
    entryTypes = {C::Closet};
    ASSERT_TRUE(EnterLobby());
    ASSERT_TRUE(Entry(C::Closet)->locked);

    // ContentsOpen and the end of the animation both work on the content named here, so it has to
    // be set before either is called.
    Lobby()->nowOpenContents = L::Closet;
    Lobby()->ContentsOpen();
    EXPECT_FALSE(Entry(C::Closet)->locked);
    EXPECT_EQ(Entry(C::Closet)->animations, 1);
    // The fake entry only counts its animation and never reports an end, so the test reports it.
    // The opening request goes out at this point, and the server data turns open once it is
    // answered.
    Lobby()->OnOpenAnimationEnd();
    ASSERT_TRUE(Settle());
    EXPECT_EQ(ConditionsPut(), std::vector<std::string>{"12"});
    EXPECT_TRUE(DataManager::Instance().LimitedContentsServerData[L::Closet].isOpen);

    // A content without a lobby entry plays nothing.
    Lobby()->nowOpenContents = L::Diary;
    Lobby()->ContentsOpen();
    EXPECT_EQ(Entry(C::Closet)->animations, 1);
}

TEST_F(LobbyPageTest, OpenedContentsAreAnnouncedOnceInTableOrder) {
    LimitRow(L::FashionAcademy, 1, 10);
    LimitRow(L::Fashionweek, 1, 12);
    LimitRow(L::Club, 2, 1010);
    LimitRow(L::CraftSoul, 1, 30);
    engine::Templates::Register("UI/Popup/UIPopupContentUnlock", [](engine::GameObject* parent) {
        engine::GameObject* root = UITemplateKit::BeginRoot("UIPopupContentUnlock", parent);
        root->AddComponent<KeepingPopup>();
        return UITemplateKit::Finish(root);
    });
    ASSERT_TRUE(EnterLobby());
    // Key value 0 means closed and not yet announced, 1 means nothing left to announce. The keys
    // are set after the lobby is entered because the entry writes them itself and would overwrite
    // these values.
    for (int id : {4, 5, 7, 1}) {
        Settings::SetInt("CONTENTSOPENNOTI" + std::to_string(id), 0);
    }
    Settings::SetInt("CONTENTSOPENNOTI0", 1);
    int continued = 0;
    auto next = [&continued] { ++continued; };

    // Two level thresholds passed at once, a lost stage: one popup, both levels, in table order.
    UIMainLobby::SetNotifyOpeningContent(false, 1010, next);
    auto* popup = Popup<KeepingPopup>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(UIParam::GetOr<std::vector<int>>(popup->received, 0, {}), (std::vector<int>{5, 4}));
    EXPECT_EQ(continued, 0) << "the caller goes on when the popup is done";
    // Stands in for the popup finishing. The continuation travels inside the parameters, so a
    // popup that failed to call it would leave the caller waiting.
    UIParam::GetOr<UIAction>(popup->received, 1, {})();
    EXPECT_EQ(continued, 1);

    // The stage won: only its row; then nothing new: the caller goes on at once.
    UIMainLobby::SetNotifyOpeningContent(true, 1010, next);
    // Contents 5 and 4 still meet their levels but are not listed again: the first call spent
    // their keys. Only 7, held back by the lost stage, is new.
    EXPECT_EQ(UIParam::GetOr<std::vector<int>>(Popup<KeepingPopup>()->received, 0, {}),
              (std::vector<int>{7}));
    // The popup has to be gone before the next call, or the null check below would find this one
    // instead of proving that no new one opened.
    UIManager::Instance().RemovePopup();
    engine.RunFrames(1);
    UIMainLobby::SetNotifyOpeningContent(true, 1010, next);
    EXPECT_EQ(continued, 2);
    EXPECT_EQ(Popup<KeepingPopup>(), nullptr);

    // Without the unlock popup the caller still goes on.
    engine::Templates::Unregister("UI/Popup/UIPopupContentUnlock");
    // Both the template and what ResourceManager holds are dropped, so the popup cannot come from
    // either.
    ResourceManager::Instance().Clear();
    DataManager::Instance().m_cMyInfo->level = 30;
    UIMainLobby::SetNotifyOpeningContent(false, 0, next);
    EXPECT_EQ(continued, 3);
    // The key is spent even though no popup could be shown, so this content is not announced
    // later.
    EXPECT_EQ(Settings::GetInt("CONTENTSOPENNOTI1", -1), 1);
}

TEST_F(LobbyPageTest, ARoomThatFailsToLoadShowsTheErrorAndTheLobbyStillBuilds) {
    LimitRow(L::Closet, 1, 30);
    MenuRow(C::Closet, false);
    Closed(L::Closet);
    entryTypes = {C::Closet};
    // Only this one request fails. EnterLobby must still succeed, because the room is just one
    // part of the page and the lock pass has to run whatever becomes of it.
    game.FailNext("GET", "/v2/myspace/inventory", 7);
    ASSERT_TRUE(EnterLobby());
    EXPECT_TRUE(Logged("myspace init failed! "));
    EXPECT_TRUE(Entry(C::Closet)->locked) << "the locks ran after the failure";
    EXPECT_NE(Notice(), nullptr);
    EXPECT_TRUE(Lobby()->IsBuilt());
}

TEST_F(LobbyPageTest, ALobbyLeftWhileItsRoomLoadsDrawsNothingAndShowsNoError) {
    // The room's last answer comes late each time: the first lobby is replaced while its room
    // loads, and the second is still loading when the test's engine is torn down.
    const auto inventorySent = [this] {
        const std::vector<std::string> sent = Sent();
        return std::count(sent.begin(), sent.end(), "GET /v2/myspace/inventory");
    };
    game.DelayNext("GET", "/v2/myspace/inventory", 1500);
    // The scene is loaded directly because the test needs the lobby while it is still unbuilt.
    engine.LoadScene("MainLobby");
    engine.RunFrames(1);
    ASSERT_TRUE(RunUntil([&inventorySent] { return inventorySent() == 1; }));
    ASSERT_NE(Lobby(), nullptr);
    ASSERT_FALSE(Lobby()->IsBuilt());

    // A delay covers one request only, so the second lobby needs its own.
    game.DelayNext("GET", "/v2/myspace/inventory", 1500);
    engine.LoadScene("MainLobby");
    engine.RunFrames(1);
    // The count runs over the whole test, so 2 means the new lobby has sent its first request, not
    // that one lobby asked twice.
    ASSERT_TRUE(RunUntil([&inventorySent] { return inventorySent() == 2; }));
    EXPECT_FALSE(Logged("myspace init failed! ")) << "a cancelled room is no failure";
    EXPECT_EQ(Notice(), nullptr);
    ASSERT_NE(Lobby(), nullptr);
    EXPECT_FALSE(Lobby()->IsBuilt());
}

TEST_F(LobbyPageTest, AStandAloneContentButtonUnlocksAndTellsTheLobby) {
    LimitRow(L::Closet, 1, 30);
    ASSERT_TRUE(EnterLobby());
    // Builds a button outside the lobby's menu, with just the objects the lock look and the
    // animation switch on and off.
    auto make = [](UIMainLobbyContent::eContent content) {
        engine::GameObject* root = engine::GameObject::Create("content");
        auto* button = root->AddComponent<UIMainLobbyContent>();
        button->content = content;
        button->objNormal = engine::GameObject::Create("objNormal", root);
        button->objLimited = engine::GameObject::Create("objLimited", root);
        button->objLockIcon = engine::GameObject::Create("objLockIcon", root);
        button->objOpenAnimation = engine::GameObject::Create("objOpenAnimation", root);
        return button;
    };
    using Content = UIMainLobbyContent::eContent;
    UIMainLobbyContent* closet = make(Content::Closet);  // a bottom icon keeps its normal look
    closet->SetLimitedContent(true);
    EXPECT_TRUE(closet->objNormal->ActiveSelf());
    EXPECT_TRUE(closet->objLimited->ActiveSelf());
    UIMainLobbyContent* shop = make(Content::Shop);
    // Shop is not a bottom icon, so its normal look is hidden while it is limited, where Closet
    // above keeps both objects active.
    shop->SetLimitedContent(true);
    EXPECT_FALSE(shop->objNormal->ActiveSelf());

    // The button reports only that its animation ended. The lobby sends the request for the
    // content named here, so it has to match the button's.
    Lobby()->nowOpenContents = L::Closet;
    closet->PlayOpenAnimation();
    engine.RunFrames(1);
    EXPECT_TRUE(closet->objOpenAnimation->ActiveSelf());
    EXPECT_FALSE(closet->objLockIcon->ActiveSelf());
    EXPECT_FALSE(UIManager::Instance().isEnableAndroidBackButton) << "no back key meanwhile";
    // The extra tenth of a second carries the clock past the end of the animation. Until then the
    // limited look stays and the back key is off; the end must turn the key on again, or it would
    // stay dead for the rest of the session.
    engine.AdvanceSeconds(UIMainLobbyContent::kOpenAnimationSeconds + 0.1);
    EXPECT_FALSE(closet->objLimited->ActiveSelf());
    EXPECT_FALSE(closet->objOpenAnimation->ActiveSelf());
    EXPECT_TRUE(UIManager::Instance().isEnableAndroidBackButton);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(ConditionsPut(), std::vector<std::string>{"12"}) << "the lobby heard the end";

    // Unlocked already: nothing plays.
    closet->PlayOpenAnimation();
    engine.RunFrames(1);
    EXPECT_FALSE(closet->objOpenAnimation->ActiveSelf());
}

// ---- the notice popup's links and routes ----

TEST_F(LobbyPageTest, NoticeLinksOpenOnlyWebAddressesAndTheCouponPage) {
    struct Case {
        const char* link;
        std::string opened;  // empty: nothing opens
    };
    const std::string coupon = NetworkManager::Instance().GetCouponPageUrl();
    // A link needs http or https, a host and no spaces. The scheme matches in any case, and the
    // address is passed on as written. The coupon keyword is no address at all and is replaced by
    // the page NetworkManager gives.
    const Case cases[] = {
        {"https://event.test/spring", "https://event.test/spring"},
        {"HTTP://EVENT.TEST/x", "HTTP://EVENT.TEST/x"},
        {"Corvena_Coupon", coupon},
        {"javascript:alert(1)", ""},
        {"file:///etc/passwd", ""},
        {"market://details?id=runway", ""},
        {"https://", ""},
        {"https://event.test/a b", ""},
    };
    // This refers to the browser's live list, which grows across the cases, so each case compares
    // with the size taken just before its own touch.
    const auto& opened = engine::Platform::Locals().browser.Opened();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.link);
        const size_t before = opened.size();
        TableManager::NoticeData notice = MakeNotice(7);
        notice.link = c.link;
        UIPopupNoticeContents::TouchRoute(notice);
        if (c.opened.empty()) {
            EXPECT_EQ(opened.size(), before);
        } else {
            ASSERT_EQ(opened.size(), before + 1);
            EXPECT_EQ(opened.back(), c.opened);
        }
    }
}

TEST_F(LobbyPageTest, ANoticeWithALinkAndARouteFollowsTheLinkOnly) {
    SetTexts({{"GUIDE_MAIN", "/guide/main"}});
    // Guide pages open in the web view while links open in the browser. An empty list here
    // therefore means the route was not followed, whatever the link did.
    const auto& pages = engine::Platform::Locals().webView.Opened();
    TableManager::NoticeData notice = MakeNotice(8);
    notice.touch_route = static_cast<int>(TableManager::NoticeData::eTouchRoute::Guide);
    notice.link = "https://event.test/guide";
    UIPopupNoticeContents::TouchRoute(notice);
    EXPECT_TRUE(pages.empty());

    // With the link gone the same notice falls back to its route: the GUIDE_MAIN text is appended
    // to the API base address and opened in the web view.
    notice.link.clear();
    UIPopupNoticeContents::TouchRoute(notice);
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(pages[0], NetworkManager::Instance().apiUri_v1 + "/guide/main");
}

// ---- the level-up popup ----

TEST_F(LobbyPageTest, TheLevelUpPopupMergesTheLevelsRewardsAndCreditsWhatItShows) {
    TableManager& tables = TableManager::Instance();
    auto level = [&tables](int lv, int reward) { tables.levelDataDic[lv] = {lv, 0, 0, reward}; };
    level(3, 903);
    level(4, 904);
    level(5, 905);
    level(6, 906);
    // The first call for an id creates its row and later calls return the same one, so each line
    // below fills in one more field of that reward.
    auto reward = [&tables](int id) -> TableManager::RewardData& {
        tables.rewardDataDic[id].id = id;
        return tables.rewardDataDic[id];
    };
    reward(903).coin = 100;
    reward(903).item_id = 701;
    reward(903).item_cnt = 1;
    reward(904).coin = 50;
    reward(904).item_id = 701;
    reward(904).item_cnt = 3;
    reward(905).sapphire = 5;
    reward(905).item_id = 702;
    reward(905).item_cnt = 2;
    reward(906).princess_coin = 7;  // a fifth entry, with four slots
    // The heart limits belong to the level before, 2, and the level reached, 6. The popup shows
    // them as 30 and 35, and the game's own maximum must follow to 35.
    tables.heartRechargeDataDic[2].heart_cnt = 30;
    tables.heartRechargeDataDic[6].heart_cnt = 35;
    ASSERT_TRUE(EnterLobby());
    PlatformManager::Instance().firebaseApp = "default";  // the analytics service is there
    PlayerData& info = *DataManager::Instance().m_cMyInfo;
    // The popup is given the old level, 2, and takes the new one from the account, so this must be
    // set before it opens. The rewards then cover levels 3 to 6, leaving out the level already
    // held.
    info.level = 6;
    // Balances are copied before the popup opens, since info refers to the live account and the
    // popup credits it.
    const int coins = info.coin;
    const int princess = info.princess_coin;

    int continued = 0;
    UIManager::Instance().AddPopup(eUIPopup::UIPopupLevelUp,
                                   {UIAction([&continued] { ++continued; }), 2});
    auto* popup = Popup<UIPopupLevelUp>();
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(popup->wearSlotList.size(), 4u);
    std::vector<std::pair<int, int>> shown;  // (id, count)
    for (const auto& slot : popup->wearSlotList) {
        ASSERT_TRUE(slot->Owner()->Parent()->ActiveSelf());
        shown.emplace_back(slot->Data()->id, slot->Data()->count);
    }
    // Equal ids merge at the place where they first appeared: coins, id 4, give 100 + 50 = 150,
    // and item 701 gives 1 + 3 = 4. Sapphires, id 1, and item 702 fill the last two slots, so
    // level 6's princess coins find no room.
    EXPECT_EQ(shown, (std::vector<std::pair<int, int>>{{4, 150}, {701, 4}, {1, 5}, {702, 2}}));
    EXPECT_EQ(info.coin, coins + 150);
    EXPECT_EQ(info.princess_coin, princess) << "not shown, not credited";
    EXPECT_EQ(popup->levelLabel->Text(), "6");
    EXPECT_EQ(popup->beforeHeartMaxCntLabel->Text(), "30");
    EXPECT_EQ(popup->nowHeartMaxCntLabel->Text(), "35");
    EXPECT_EQ(GameManager::Instance().maxHeartCount, 35);
    EXPECT_EQ(engine::Platform::Locals().analytics.EventsNamed("level_account").size(), 4u);

    // The back key closes it like the confirm button, and the caller goes on once.
    PressBack();
    // The count must be exactly one: zero would leave the caller waiting, and two would run its
    // next step twice.
    EXPECT_EQ(continued, 1);
    EXPECT_EQ(Popup<UIPopupLevelUp>(), nullptr);
}

}  // namespace
}  // namespace lobbytest
