// Every content the sample tables offer, entered as a player enters it, against the stand-in
// with the sample tables downloaded and loaded: each must end on its own page or popup, on the
// logged absence of exactly that page's template, or on its refusal, never half-way; with no
// error line it did not announce, no touch block left up, and the back key must lead from where
// it ended back to the lobby. The where-to-get routes of the sample are walked the same way.

#include <gtest/gtest.h>

#include "engine/settings_store.h"
#include "social/UIChat.h"

#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/GameManager.h"
#include "core/ServerLink.h"
#include "engine/input.h"
#include "engine/log.h"
#include "lobby/GetRouteManager.h"
#include "devserver/content_host.h"
#include "ui/WearTemplates.h"
#include "engine/settings_store.h"
#include "lobby/ContentsMoveManager.h"
#include "lobby_net_fixture.h"
#include "net/NetworkManager.h"
#include "runway/content_dir.h"
#include "tables/TableArchivePassword.h"
#include "tables/TableManager.h"
#include "ui/LoadingManager.h"
#include "ui/UIManager.h"
#include "ui/UIPopup.h"
#include "ui/ITopBar.h"
#include "core/eContentsType.h"
#include "ui/eMoveContents.h"

namespace {

using Move = eMoveContents;
using Menu = eContentsType;
using MoveParam = ContentsMoveManager::MoveParam;

// How a move ended, as one line a failure prints whole.
std::string OpensPage(eUIPage page) {
    return "page " + UIPageName(page);
}
std::string OpensPopup(eUIPopup popup) {
    return "popup " + UIPopupName(popup);
}
std::string Toasts(const std::string& key) {
    return "toast " + key;
}
const std::string kNothing = "nothing";

// The refusals a move can toast, each shown as its own key so the outcome names it.
const std::vector<std::string> kRefusalKeys = {
    "event_exchange_expired", "route_type_msg_type1",       "route_type_msg_type1_2",
    "txt_event_finish",       "halloffame_error_ready",     "amb_season_ready",
    "server_error_20004",     "contents_limit_txt_dispatch", "route_type_msg_type2"};

// Where one content must end; `logged`: a line fragment the move must log on its way.
struct Expected {
    std::string outcome;
    const char* logged = nullptr;
    MoveParam param = std::nullopt;
};

class ContentsWalkTest : public lobbytest::SignedInTest {
protected:
    void SetUp() override {
        SignedInTest::SetUp();
        ASSERT_NO_FATAL_FAILURE(LoadSampleTables());
        TableManager& tables = TableManager::Instance();
        for (const std::string& key : kRefusalKeys) {
            tables.languageDataDic.Set(key, "toast:" + key);
        }
        for (const auto& [limited, row] : tables.contentsLimitDataDic) {
            const std::string key = "contents_limit_txt_" + std::to_string(limited);
            tables.languageDataDic.Set(key, "toast:" + key);
        }
        // Mina holds the story's first chapter, so the story's moves land on it instead of ending
        // on the server's "not open".
        ASSERT_TRUE(
            game.SetUserValue(nettest::kMina, "user_chapter_data",
                              boost::json::array{boost::json::object{{"chapter_id", 21100},
                                                                     {"chapter_num", 1},
                                                                     {"is_open", "Y"},
                                                                     {"cleared_yn", "N"}}}));
        // Mina's daily goal has its five steps on the server, as every played account's has.
        boost::json::array goals;
        for (int step = 1; step <= 5; ++step) {
            goals.push_back(boost::json::object{
                {"step", step}, {"group_id", 1}, {"cleared_yn", "N"}, {"reward_yn", "N"}});
        }
        ASSERT_TRUE(game.SetUserTable(nettest::kMina, "user_daily_mission_goal_reward", goals));
        // The pages dress their models from the content's wear templates, as the game's start does.
        WearTemplates::Register();
        ui().AddUIBaseInfo(UIBaseInfo::Make(eUIPage::UIMainLobby), {}, false);
        // The error lines are kept apart: a move may log only the ones its row announces.
        engine::Log::SetSink([this](engine::LogLevel level, std::string_view line) {
            lines.emplace_back(line);
            if (level == engine::LogLevel::Error) {
                errors_.emplace_back(lines.size() - 1);
            }
        });
    }
    void TearDown() override {
        engine::Log::SetSink(
            [this](engine::LogLevel, std::string_view line) { lines.emplace_back(line); });
        SignedInTest::TearDown();
    }

    // The sample tables as a new install downloads them from the stand-in and loads them.
    void LoadSampleTables() {
        std::string error;
        ASSERT_TRUE(devserver::MountTableContent(
            server, std::filesystem::path(RUNWAY_CONTENT_DIR) / "Tables", TableArchivePassword(),
            "/table", &error))
            << error;
        engine::Settings::SetInt("LanguageID", static_cast<int>(eLanguageType::KR));
        GameManager::Instance().language = eLanguageType::KR;
        TableManager& tables = TableManager::Instance();
        for (auto step : {&TableManager::CheckTable, &TableManager::DownloadTables,
                          &TableManager::LoadTables}) {
            engine::RoutineHandle handle = tables.StartRoutine((tables.*step)());
            ASSERT_TRUE(
                RunUntil([&handle] { return !handle.IsRunning(); }, std::chrono::seconds(60)));
        }
        ASSERT_TRUE(tables.isCompletedLoad);
        ASSERT_FALSE(tables.bottomMenuDic_Contents.empty());
    }

    static UIManager& ui() { return UIManager::Instance(); }

    // Runs one move from a bare lobby to its end and says how it ended: the live popup, else the
    // live page above the lobby, else the templates found missing on the way, else the toast.
    std::string Walk(const std::function<void()>& move) {
        ui().ClearCurrentBaseInfoPopupDictionary(true);
        ContentsMoveManager::Instance().MoveMainLobby();
        ui().SetToastPopup("");
        engine.RunFrames(2);
        from_ = lines.size();
        move();
        // The chat's socket is not a request: its opening is waited for on its own.
        const bool settled =
            Settle() && RunUntil([] {
                return NetworkManager::Instance().GetWebSocketState() !=
                       static_cast<int>(NetworkManager::eWebSocketState::Connecting);
            });
        if (!settled) {
            return "still waiting";
        }
        engine.RunFrames(2);
        if (Notice() != nullptr) {
            const std::string text = NoticeText();
            ConfirmNotice();
            return "error notice " + text;
        }
        LoadingManager& loading = LoadingManager::Instance();
        if (loading.Indicator(ContentsMoveManager::LOADING_TAG) != nullptr ||
            loading.Indicator(ContentsMoveManager::VENDING_LOADING_TAG) != nullptr) {
            return "loading indicator left up";
        }
        std::vector<std::string> missing;
        for (size_t i = from_; i < lines.size(); ++i) {
            const std::string mark = "template not found : ";
            if (const size_t at = lines[i].find(mark); at != std::string::npos) {
                missing.push_back(lines[i].substr(at + mark.size()));
            }
        }
        const UIManager::BaseInfoPtr top = ui().GetCurrentUIBaseInfo();
        const auto* popup = top ? dynamic_cast<UIPopup*>(top->popupInstance.Get()) : nullptr;
        if (popup != nullptr) {
            return OpensPopup(popup->popupEnum());
        }
        if (top && top->pageEnum != eUIPage::UIMainLobby && top->pageInstance) {
            return OpensPage(top->pageEnum);
        }
        if (!missing.empty()) {
            std::string outcome = "missing";
            for (const std::string& name : missing) {
                outcome += " " + name;
            }
            return outcome;
        }
        if (top && top->pageEnum != eUIPage::UIMainLobby) {
            return "unbuilt " + UIPageName(top->pageEnum) + " without its line";
        }
        const std::string toast = ToastText();
        if (!toast.empty()) {
            return toast.starts_with("toast:") ? Toasts(toast.substr(6)) : "toast text " + toast;
        }
        return kNothing;
    }

    bool LoggedSinceMove(std::string_view fragment) const {
        for (size_t i = from_; i < lines.size(); ++i) {
            if (lines[i].find(fragment) != std::string::npos) {
                return true;
            }
        }
        return false;
    }

    void Check(const std::string& got, const Expected& expected) {
        EXPECT_EQ(got, expected.outcome);
        if (expected.logged != nullptr) {
            EXPECT_TRUE(LoggedSinceMove(expected.logged)) << expected.logged;
        }
        const bool missing = got.starts_with("missing");
        EXPECT_EQ(UnannouncedErrors(missing ? "template not found" : expected.logged, missing),
                  std::vector<std::string>{});
        EXPECT_EQ(BlockLeftUp(), "");
        EXPECT_EQ(LeaveByBackKey(), "");
    }

    // The error lines since the move that do not hold `announced`; a template announced missing
    // brings its loader's line with it.
    std::vector<std::string> UnannouncedErrors(const char* announced, bool missing) const {
        const bool templateMissing =
            missing || (announced != nullptr && std::string_view(announced).starts_with("template"));
        std::vector<std::string> found;
        for (const size_t at : errors_) {
            const std::string& line = lines[at];
            const bool loaderLine = line.starts_with("[ResourceManager] Resoure Load Error. Path:");
            if (at >= from_ && !(templateMissing && loaderLine) &&
                (announced == nullptr || line.find(announced) == std::string::npos)) {
                found.push_back(line);
            }
        }
        return found;
    }

    // What still blocks the player's touches once the move has settled, or "".
    static std::string BlockLeftUp() {
        const ServerLink* network = ServerLink::Existing();
        if (network != nullptr && network->IsTouchBlocked()) {
            return "the network's touch block";
        }
        const ITopBar* bar = ui().PeekTopBar();
        if (bar != nullptr && bar->IsTouchBlocked()) {
            return "the top bar's touch block";
        }
        return ui().isEnableAndroidBackButton ? "" : "the back key switched off";
    }

    static bool AtBareLobby() {
        const UIManager::BaseInfoPtr top = ui().GetCurrentUIBaseInfo();
        return top && top->pageEnum == eUIPage::UIMainLobby &&
               dynamic_cast<UIPopup*>(top->popupInstance.Get()) == nullptr &&
               !ui().commonSelectPopup;
    }

    // Presses the back key until the lobby is bare again: "" when it is, else where it stuck.
    std::string LeaveByBackKey() {
        constexpr int kPresses = 4;
        for (int press = 0; press < kPresses && !AtBareLobby(); ++press) {
            engine::Input::PressKey(engine::Key::Escape);
            engine.RunFrames(2);
            if (!Settle()) {
                return "a request of the back key never settled";
            }
            engine.RunFrames(2);
        }
        if (AtBareLobby()) {
            return "";
        }
        const UIManager::BaseInfoPtr top = ui().GetCurrentUIBaseInfo();
        const auto* popup = top ? dynamic_cast<UIPopup*>(top->popupInstance.Get()) : nullptr;
        return "the back key cannot leave " +
               (popup != nullptr ? UIPopupName(popup->popupEnum())
                                 : top ? UIPageName(top->pageEnum) : std::string("no page"));
    }

    std::string ToastText() const {
        engine::GameObject* label = uiRoot->Owner()->FindChild("TOAST/UIPopupToastMsg/sprBG/lbMsg");
        auto* text = label != nullptr ? label->GetComponent<engine::Label>() : nullptr;
        return text != nullptr ? text->Text() : "";
    }

    size_t from_ = 0;
    std::vector<size_t> errors_;
};

// Every content the sample's bottom menu offers, entered from the menu.
TEST_F(ContentsWalkTest, EveryMenuContentOfTheSampleEndsWhereItsHandlerSends) {
    const std::map<Menu, Expected> expected = {
        {Menu::Diary, {OpensPage(eUIPage::UIDiaryMain)}},
        {Menu::Ambassador, {OpensPage(eUIPage::UIBrandAmbassador)}},
        // The walk's day has no finished season to honour yet.
        {Menu::AmbassadorTopRank, {Toasts("halloffame_error_ready")}},
        {Menu::LuckyShop, {OpensPage(eUIPage::UIGachaShop)}},
        {Menu::Club, {OpensPage(eUIPage::UIClubList)}},
        {Menu::DesignCraft, {OpensPage(eUIPage::UIDesign)}},
        {Menu::SecretLab, {OpensPage(eUIPage::UIDesign)}},
        {Menu::Closet, {OpensPage(eUIPage::UICloset)}},
        {Menu::Interior, {OpensPage(eUIPage::UIMyspaceInterior)}},
        {Menu::PropInventory, {OpensPage(eUIPage::UIMyspaceInventory)}},
        {Menu::Collection, {OpensPage(eUIPage::UICollectionBrandSelect)}},
        {Menu::Friends, {OpensPage(eUIPage::UIFriend)}},
        {Menu::Journey, {OpensPage(eUIPage::UIChapter)}},
        {Menu::Achievement, {OpensPage(eUIPage::UIAchievement)}},
        {Menu::DailyMission, {OpensPopup(eUIPopup::UIPopupDailyMission)}},
        {Menu::BrandZone, {OpensPage(eUIPage::UIBrandZoneMain)}},
        {Menu::Shop, {OpensPage(eUIPage::UIShop)}},
        // The sample locks its in-app shop row: the menu enters nothing.
        {Menu::InAppShop, {kNothing}},
        {Menu::MailBox, {OpensPopup(eUIPopup::UIPopupMailBox)}},
        {Menu::DressRoom, {OpensPage(eUIPage::UIDressRoom)}},
        {Menu::VendingShop, {OpensPage(eUIPage::UIVendingShop)}},
        {Menu::StyleArena, {OpensPage(eUIPage::UIFashionAcademyReady)}},
        {Menu::FashionWeek, {OpensPage(eUIPage::UIFashionWeekReady)}},
        {Menu::CreationTheatre, {OpensPage(eUIPage::UICreationTheaterMain)}},
    };
    for (const auto& [type, row] : TableManager::Instance().bottomMenuDic_Contents) {
        const Menu menu = static_cast<Menu>(type);
        SCOPED_TRACE("menu content " + std::to_string(type));
        const auto line = expected.find(menu);
        ASSERT_NE(line, expected.end()) << "the sample offers a content this walk does not know";
        const std::string got =
            Walk([menu] { ContentsMoveManager::Instance().EnterContents(menu); });
        Check(got, line->second);
    }
}

// Every value a page can jump to.
TEST_F(ContentsWalkTest, EveryMoveEndsWhereItsHandlerSends) {
    const std::map<Move, Expected> expected = {
        {Move::MainLobbyDressRoom, {OpensPage(eUIPage::UIDressRoom)}},
        {Move::InappShop, {OpensPage(eUIPage::UIInAppShop)}},
        {Move::LuckyShop, {OpensPage(eUIPage::UIGachaShop)}},
        {Move::StyleArena, {OpensPage(eUIPage::UIFashionAcademyReady)}},
        {Move::HonorCoinShop, {OpensPage(eUIPage::UIShop)}},
        // Skill cards have no content to move to.
        {Move::SkillCard, {kNothing}},
        {Move::FashionWeek, {OpensPage(eUIPage::UIFashionWeekReady)}},
        {Move::PrincessCoinShop, {OpensPage(eUIPage::UIShop)}},
        {Move::ShopSelect, {OpensPopup(eUIPopup::UIPopupShop)}},
        {Move::Shop, {OpensPage(eUIPage::UIShop)}},
        {Move::ExhibitionShop, {OpensPage(eUIPage::UIShop)}},
        {Move::PotatoChipShop, {OpensPage(eUIPage::UIShop)}},
        {Move::Atelier, {OpensPopup(eUIPopup::UIPopupAtelier)}},
        {Move::DesignCraft, {OpensPage(eUIPage::UIDesign)}},
        {Move::ClothReform, {OpensPage(eUIPage::UIDesign)}},
        {Move::Upcycle, {OpensPage(eUIPage::UIDesign)}},
        {Move::SoulRealization, {OpensPage(eUIPage::UIDesign)}},
        {Move::JangWorkshop, {OpensPage(eUIPage::UIDesign)}},
        {Move::SecretLab, {OpensPage(eUIPage::UIDesign)}},
        {Move::StyleRecord, {OpensPopup(eUIPopup::UIPopupShop)}},
        {Move::Diary, {OpensPage(eUIPage::UIDiaryMain)}},
        {Move::Magazine, {OpensPage(eUIPage::UIDiaryMain)}},
        {Move::Club, {OpensPage(eUIPage::UIClubList)}},
        {Move::Journey, {OpensPage(eUIPage::UIChapter), nullptr, Utils::ToParameter(21100)}},
        // No chapter named: the map opens on the story and logs the missing chapter 0.
        {Move::EventJourney, {OpensPage(eUIPage::UIChapter), "can not found chapter data id : 0"}},
        {Move::EventExchange, {Toasts("route_type_msg_type1"), "can not found exchangeshop data"}},
        {Move::Closet, {OpensPage(eUIPage::UICloset)}},
        {Move::Collection, {OpensPage(eUIPage::UICollectionBrandSelect)}},
        {Move::Friends, {OpensPage(eUIPage::UIFriend)}},
        {Move::Ambassador, {OpensPage(eUIPage::UIBrandAmbassador)}},
        {Move::Chat, {OpensPage(eUIPage::UIChat)}},
        {Move::MailBox, {OpensPopup(eUIPopup::UIPopupMailBox)}},
        {Move::Bingo, {OpensPage(eUIPage::UIEventBingo)}},
        {Move::Achievement, {OpensPage(eUIPage::UIAchievement)}},
        {Move::JangFriendDiary, {OpensPage(eUIPage::UIGirlTemple)}},
        // The sample's craft season is over on the server's today; its fashion-week event set,
        // quiz, dice and recharge seasons run.
        {Move::EventQuiz, {OpensPage(eUIPage::UIEventQuizMain)}},
        {Move::EventDice, {OpensPage(eUIPage::UIEventDicegame)}},
        {Move::DailyMission, {OpensPopup(eUIPopup::UIPopupDailyMission)}},
        {Move::EventPage, {OpensPopup(eUIPopup::UIPopupNoticeList)}},
        // No product named: product 0 has no background picture.
        {Move::EventLuckyShop, {OpensPopup(eUIPopup::UIPopupEventLuckyShop), "lucky_event_BG_0"}},
        // Mina has no advertisement record, so the roulette finds no ad to offer.
        {Move::Roulette, {OpensPopup(eUIPopup::UIPopupEventRoulette), "can not found ad id"}},
        // The walk's clock lies outside the sample's event-set seasons.
        {Move::FashionWeekEvent, {Toasts("event_exchange_expired")}},
        {Move::SeasonPass, {Toasts("txt_event_finish")}},
        {Move::EventRecharge, {OpensPopup(eUIPopup::UIPopupEventChargeInfo)}},
        {Move::WishList, {OpensPopup(eUIPopup::UIPopupWishlist)}},
        {Move::EventCraft, {Toasts("event_exchange_expired")}},
        // The sample holds no guide missions and no final reward.
        {Move::GuideMission, {OpensPopup(eUIPopup::UIPopupGuideMission), "can not found guide final reward"}},
        {Move::VIP, {OpensPage(eUIPage::UIVip)}},
        {Move::TempleTower, {kNothing, "CannotFound MoveContents function : 48"}},
        {Move::BeginningAttendance, {OpensPopup(eUIPopup::UIPopupAttendanceNew)}},
        {Move::Attendance, {OpensPopup(eUIPopup::UIPopupAttendance2)}},
        {Move::MileageShop, {OpensPage(eUIPage::UIShop), nullptr, Utils::ToParameter(7)}},
        {Move::Dispatch, {OpensPage(eUIPage::UIDispatch)}},
        {Move::AmbassadorTopRank, {Toasts("halloffame_error_ready")}},
        {Move::AmbassadorTopRankList, {OpensPage(eUIPage::UIBrandAmbassadorTopRank)}},
        {Move::AmbassadorTopRankDetail, {OpensPage(eUIPage::UIAmbassadorTopRankDetail)}},
        {Move::Training, {OpensPage(eUIPage::UITraining)}},
        {Move::StyleArenaEvent, {Toasts("route_type_msg_type1_2"), "can not found season"}},
        {Move::Theatre, {OpensPage(eUIPage::UICreationTheaterMain)}},
        {Move::TheatreGarden, {OpensPage(eUIPage::UICreationTheaterField)}},
        {Move::MyspaceInterior, {OpensPage(eUIPage::UIMyspaceInterior)}},
        {Move::MyspaceInventory, {OpensPage(eUIPage::UIMyspaceInventory)}},
        // The move names the tester but brings no room: the visit seeds the first layout, whose
        // owner figure names no owner, so no profile is asked for its look (and no notice shows).
        {Move::MyspaceVisitRoom, {OpensPage(eUIPage::UIMyspaceVisitRoom),
                                  "a figure's owner is no account, its look kept",
                                  Utils::ToParameter(std::string(nettest::kTester))}},
    };
    // The chat's notice of the day has been seen: it is no error.
    engine::Settings::SetInt(UIChat::OPEN_DAY_KEY, UIChat::NoticeDay());
    for (int value = 0; value <= static_cast<int>(Move::MyspaceVisitRoom); ++value) {
        const Move move = static_cast<Move>(value);
        SCOPED_TRACE("move " + std::to_string(value));
        const auto line = expected.find(move);
        ASSERT_NE(line, expected.end());
        const MoveParam param = line->second.param;
        const std::string got =
            Walk([move, param] { ContentsMoveManager::Instance().MoveContents(move, param); });
        Check(got, line->second);
    }
}

// Every where-to-get route of the sample's route table, followed from the lobby as the get-path
// popup's button follows it; each route kind ends on the page or popup it sends to.
TEST_F(ContentsWalkTest, EveryWhereToGetRouteOfTheSampleEndsOnItsPage) {
    const std::map<int, Expected> byType = {
        // The walk's account has not opened its journey, so no chapter's records are read and a
        // stage route says where to go first.
        {2, {Toasts("route_type_msg_type2")}},
        {5, {OpensPage(eUIPage::UIShop)}},
        {6, {OpensPage(eUIPage::UIShop)}},
        // The making routes open the design page on the wanted wear's recipe.
        {13, {OpensPopup(eUIPopup::UIPopupDesignCraft)}},
        {14, {OpensPopup(eUIPopup::UIPopupDesignCraft)}},
        {15, {OpensPopup(eUIPopup::UIPopupDesignCraft)}},
        // The workshop finds the girl whose gift shortens its time (she never opens in the sample).
        {16, {OpensPopup(eUIPopup::UIPopupJangWorkshop)}},
        {17, {OpensPopup(eUIPopup::UIPopupDesignCraft)}},
        // The closet route opens the closet on its batch disassembly.
        {18, {OpensPopup(eUIPopup::UIPopupBatchDisassemble)}},
        {19, {OpensPage(eUIPage::UIInAppShop)}},
        {20, {OpensPage(eUIPage::UIVip)}},
        {22, {OpensPage(eUIPage::UIEventBingo)}},
        {24, {OpensPage(eUIPage::UICollectionSetDetail)}},
        {25, {OpensPopup(eUIPopup::UIPopupDailyMission)}},
    };
    const auto& routes = TableManager::Instance().getRouteDataDic;
    ASSERT_FALSE(routes.empty());
    for (const auto& [id, route] : routes) {
        SCOPED_TRACE("route " + std::to_string(id) + " of type " + std::to_string(route.type));
        const auto line = byType.find(route.type);
        ASSERT_NE(line, byType.end()) << "the sample has a route kind this walk does not know";
        const int routeId = id;
        const std::string got =
            Walk([routeId] { GetRouteManager::Instance().CheckAbleContents(routeId, 1); });
        Check(got, line->second);
    }
}

}  // namespace
