// The move handlers of the content hub, one per target, in the order of eMoveContents, then those
// only the menus reach.

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <boost/json.hpp>

#include "academy/EventSetRecords.h"
#include "brandzone/AmbassadorSeason.h"
#include "closet/eCollectionBrandSelectType.h"
#include "closet/eWishListType.h"
#include "net/eClubListTab.h"
#include "core/DateTime.h"
#include "core/TimeManager.h"
#include "player/state/craft/eDesignPageState.h"
#include "engine/log.h"
#include "lobby/CorvenaNewMarkManager.h"
#include "lobby/ContentsMoveManager.h"
#include "lobby/UIHUD.h"
#include "ui/AchievementEventManager.h"
#include "missions/WelcomeMissionData.h"
#include "net/NetworkManager.h"
#include "player/AnswerReading.h"
#include "player/DataManager.h"
#include "qatools/TestToolManager.h"
#include "player/state/shop/eShopState.h"
#include "player/state/social/DiaryHubData.h"
#include "player/state/social/eChatType.h"
#include "story/JourneyRules.h"
#include "tables/TableManager.h"
#include "tutorial/TutorialManager2.h"
#include "ui/IChapterPage.h"
#include "ui/LoadingManager.h"
#include "ui/UIManager.h"
#include "ui/UIParam.h"

namespace {

constexpr const char* kTag = "ContentsMoveManager";
// The lucky shop's tutorial opens the shop on its own page.
constexpr int kLuckyShopTutorial = 4;
// Passed to the page in place of the caller's parameters while the tutorial plays, as
// MoveLuckyShop shows.
constexpr int kLuckyShopTutorialPage = 100;
// Checked by MoveDispatch in two ways: as a tutorial already completed and as the one now current.
constexpr int kDispatchTutorial = 27;
constexpr int kPotatoChipShopPayType = 11000;
// Both MoveEventJourney and MoveEventExchange ask for the running chapter event with this type, so
// the two agree on whether one is on.
constexpr int kEventJourneyType = 2;
constexpr int kSequentialAttendanceEvent = 2;

using MoveParam = ContentsMoveManager::MoveParam;

// A move without parameters becomes an empty array, so pages get a list either way. The array is
// returned by value, and handlers that wait for an answer capture that copy, because the param
// reference they were called with need not live until the callback runs.
ParameterArray Given(const MoveParam& param) {
    return param ? *param : ParameterArray{};
}

// The answer object a request hands back first, or null.
const boost::json::value* Answer(const ParameterArray& results) {
    return UIParam::Get<boost::json::value>(results, 0);
}

// The static outlives every call, so a reference to it can be returned or bound freely. It also
// keeps the form "Answer(results) ? *Answer(results) : NullValue()" a choice between two const
// lvalues, which copies no JSON; a temporary null in its place would force a copy.
const boost::json::value& NullValue() {
    static const boost::json::value null;
    return null;
}

// The reference points into results when "msg" is there, so it must not be kept beyond the
// callback that received them. With no answer object or no "msg" the caller reads a JSON null
// instead, and never has to test a pointer.
const boost::json::value& Msg(const ParameterArray& results) {
    const boost::json::value* msg = answer::Key(Answer(results), "msg");
    return msg != nullptr ? *msg : NullValue();
}

// A member holding JSON text (or JSON), parsed; null when absent or unreadable.
boost::json::value ParseText(const boost::json::value* value) {
    if (value == nullptr) {
        return nullptr;
    }
    // Only a string is parsed; a value that already arrived as an object or array is returned as a
    // copy. Callers can thus treat a member sent as text and one sent as plain JSON alike.
    if (!value->is_string()) {
        return *value;
    }
    boost::system::error_code error;
    boost::json::value parsed = boost::json::parse(value->as_string(), error);
    // The error code overload of parse reports bad text without throwing, so malformed text ends
    // as a JSON null, the same result as a missing member.
    return error ? boost::json::value() : parsed;
}

// A score as sent: points carry halves, so they are compared whole, not as integers.
double PointsOf(const boost::json::value* value) {
    if (value == nullptr) {
        return 0.0;
    }
    if (value->is_double()) {
        return value->as_double();
    }
    if (value->is_int64()) {
        return static_cast<double>(value->as_int64());
    }
    // Anything that is not a number, a string included, scores 0.0, so such an entry ranks below
    // every positive score.
    return value->is_uint64() ? static_cast<double>(value->as_uint64()) : 0.0;
}

// Reads a whole number sent either as a number or as text. Unlike PointsOf it does not accept a
// double: 12.5 gives 0 here and 12.5 there. A missing member gives 0 too, so a caller cannot tell
// it from a real 0.
int IntOf(const boost::json::value* value) {
    if (value == nullptr) {
        return 0;
    }
    if (value->is_int64()) {
        return static_cast<int>(value->as_int64());
    }
    if (value->is_uint64()) {
        return static_cast<int>(value->as_uint64());
    }
    if (value->is_string()) {
        return Utils::IntConvert(std::string(value->as_string()));
    }
    return 0;
}

// The handlers that compare dates themselves take the time from here, so they share one clock, the
// server time kept by TimeManager.
DateTime Now() {
    return TimeManager::Instance().presentServerTime();
}

NetworkManager& Net() {
    return NetworkManager::Instance();
}

DataManager& Data() {
    return DataManager::Instance();
}

TableManager& Tables() {
    return TableManager::Instance();
}

}  // namespace

// ---- handlers that open at once ----

void ContentsMoveManager::MoveMainLobbyDressRoom(const MoveParam&) {
    // The first parameter names a page; MoveAmbassador fills the same slot with the ambassador
    // page when it sends the player to the dress room.
    OpenPage(eUIPage::UIDressRoom, Utils::ToParameter(eUIPage::UIMainLobby));
}

// The target behaves exactly like MoveMainLobbyDressRoom, which takes no notice of its parameters,
// so whatever is passed here has no effect.
void ContentsMoveManager::MoveDressroom(const MoveParam& param) {
    MoveMainLobbyDressRoom(param);
}

void ContentsMoveManager::MoveInappShop(const MoveParam& param) {
    OpenPage(eUIPage::UIInAppShop, Given(param));
}

void ContentsMoveManager::MoveShop(const MoveParam&) {
    OpenPage(eUIPage::UIShop, Utils::ToParameter(eShopState::normal));
}

void ContentsMoveManager::MoveExhibitionShop(const MoveParam&) {
    OpenPage(eUIPage::UIShop, Utils::ToParameter(eShopState::exhibition));
}

void ContentsMoveManager::MoveHonorCoinShop(const MoveParam&) {
    OpenPage(eUIPage::UIShop, Utils::ToParameter(eShopState::fashionAcademy));
}

void ContentsMoveManager::MovePrincessCoinShop(const MoveParam&) {
    OpenPage(eUIPage::UIShop, Utils::ToParameter(eShopState::fashionWeek));
}

void ContentsMoveManager::MovePotatoChipShop(const MoveParam&) {
    // The shop state comes first and the pay type second, the same order as in MoveMileageShop.
    // Here the pay type is fixed, so the caller need not supply one.
    OpenPage(eUIPage::UIShop, Utils::ToParameter(eShopState::potato, kPotatoChipShopPayType));
}

void ContentsMoveManager::MoveMileageShop(const MoveParam& param) {
    // The shop cannot pick its mileage tab without the pay type its caller names.
    if (!param || param->empty()) {
        engine::Log::Error(kTag, "MoveMileageShop without a pay type");
        return;
    }
    // The caller's first value is passed on as the std::any it came in, without a look at its
    // type, and any further values are dropped. Calling front() relies on the empty check above.
    OpenPage(eUIPage::UIShop, ParameterArray{std::any(eShopState::mileage), param->front()});
}

void ContentsMoveManager::MoveShopSelect(const MoveParam&) {
    // MoveStyleRecord opens this same popup with false, so the flag is what tells the two entries
    // apart.
    OpenPopup(eUIPopup::UIPopupShop, Utils::ToParameter(true), false);
}

void ContentsMoveManager::MoveAtelier(const MoveParam&) {
    OpenPopup(eUIPopup::UIPopupAtelier, {}, false);
}

void ContentsMoveManager::MoveEventPage(const MoveParam&) {
    OpenPopup(eUIPopup::UIPopupNoticeList, {}, true);
}

void ContentsMoveManager::MoveBeginningAttendance(const MoveParam&) {
    OpenPopup(eUIPopup::UIPopupAttendanceNew, {}, false);
}

void ContentsMoveManager::MoveVIP(const MoveParam& param) {
    OpenPage(eUIPage::UIVip, Given(param));
}

void ContentsMoveManager::MoveJangFriendDiary(const MoveParam&) {
    OpenPage(eUIPage::UIGirlTemple, {});
}

void ContentsMoveManager::MoveTraining(const MoveParam&) {
    OpenPage(eUIPage::UITraining, {});
}

void ContentsMoveManager::MoveAmbassadorTopRankList(const MoveParam&) {
    OpenPage(eUIPage::UIBrandAmbassadorTopRank, {});
}

void ContentsMoveManager::MoveAmbassadorTopRankDetail(const MoveParam& param) {
    OpenPage(eUIPage::UIAmbassadorTopRankDetail, Given(param));
}

void ContentsMoveManager::MoveMyspaceVisitRoom(const MoveParam& param) {
    OpenPage(eUIPage::UIMyspaceVisitRoom, Given(param));
}

void ContentsMoveManager::MoveMyspaceGuestbook(const MoveParam& param) {
    OpenPage(eUIPage::UIMyspaceGuestbook, Given(param));
}

void ContentsMoveManager::MoveBrandZoneMain(const MoveParam& param) {
    OpenPage(eUIPage::UIBrandZoneMain, Given(param));
}

void ContentsMoveManager::MoveSkillCard(const MoveParam&) {}

// ---- handlers that pass the gate and open ----

void ContentsMoveManager::MoveDesignCraft(const MoveParam&) {
    // The open is handed to the gate as an action instead of being called after it, so the gate
    // decides whether and when it runs. The design targets that follow differ only in the gate
    // entry they name and the page state they pass; a new one needs both.
    ContentsJoinCheck(eLimitedContents::DesignCraft, [this] {
        OpenPage(eUIPage::UIDesign, Utils::ToParameter(eDesignPageState::DesignCraft));
    });
}

void ContentsMoveManager::MoveClothReform(const MoveParam&) {
    ContentsJoinCheck(eLimitedContents::DesignReform, [this] {
        OpenPage(eUIPage::UIDesign, Utils::ToParameter(eDesignPageState::Reform));
    });
}

void ContentsMoveManager::MoveUpcycle(const MoveParam&) {
    ContentsJoinCheck(eLimitedContents::DesignUpcycle, [this] {
        OpenPage(eUIPage::UIDesign, Utils::ToParameter(eDesignPageState::Upcycle));
    });
}

void ContentsMoveManager::MoveJangWorkshop(const MoveParam&) {
    ContentsJoinCheck(eLimitedContents::DesignJang, [this] {
        OpenPage(eUIPage::UIDesign, Utils::ToParameter(eDesignPageState::JangWorkshop));
    });
}

void ContentsMoveManager::MoveSoulRealization(const MoveParam&) {
    ContentsJoinCheck(eLimitedContents::CraftSoul, [this] {
        OpenPage(eUIPage::UIDesign, Utils::ToParameter(eDesignPageState::SoulRealization));
    });
}

void ContentsMoveManager::MoveSecretLab(const MoveParam&) {
    ContentsJoinCheck(eLimitedContents::SecretLab, [this] {
        OpenPage(eUIPage::UIDesign, Utils::ToParameter(eDesignPageState::SecretLab));
    });
}

void ContentsMoveManager::MoveCloset(const MoveParam&) {
    ContentsJoinCheck(eLimitedContents::Closet, [this] { OpenPage(eUIPage::UICloset, {}); });
}

void ContentsMoveManager::MoveCollection(const MoveParam&) {
    ContentsJoinCheck(eLimitedContents::Collection, [this] {
        // Both stores are set up before the page opens, and inside the gated action, so a refused
        // move leaves them as they were.
        Data().InitColletionBrandData();
        Data().InitColletionData();
        OpenPage(eUIPage::UICollectionBrandSelect,
                 Utils::ToParameter(eCollectionBrandSelectType::normal));
    });
}

void ContentsMoveManager::MoveStyleRecord(const MoveParam&) {
    ContentsJoinCheck(eLimitedContents::Diary, [this] {
        // This shares its popup with MoveShopSelect but passes false, and unlike that handler it
        // goes through the gate, under the diary's entry.
        OpenPopup(eUIPopup::UIPopupShop, Utils::ToParameter(false), false);
    });
}

// ---- handlers with server requests ----

void ContentsMoveManager::MoveLuckyShop(const MoveParam& param) {
    // The chain is gate, request, store, open. The caller's parameters are copied into the outer
    // lambda and again into the inner one, since each may run after this method has returned.
    ContentsJoinCheck(eLimitedContents::Gachashop, [this, given = Given(param)] {
        Net().RequestGetinfoGachaShop([this, given](const ParameterArray& results) {
            Data().InitServerGachaShopData(Answer(results) ? *Answer(results) : NullValue());
            const TutorialManager2& tutorial = TutorialManager2::Instance();
            // Whether the tutorial is running is read when the answer arrives, not when the move
            // was asked for. In the tutorial the caller's parameters are replaced as a whole: a
            // call with a page of its own still lands on page 100.
            const bool inTutorial = tutorial.IsTutorialPlaying() &&
                                    tutorial.CurrentTutorialId() == kLuckyShopTutorial;
            OpenPage(eUIPage::UIGachaShop,
                     inTutorial ? Utils::ToParameter(kLuckyShopTutorialPage) : given);
        });
    });
}

void ContentsMoveManager::MoveVendingShop(const MoveParam& param) {
    ContentsJoinCheck(eLimitedContents::Gachashop, [this, given = Given(param)] {
        // The spinner starts only inside the gated action, so a refused move never shows it. Each
        // path through the callback must dismiss it under the same tag; otherwise it stays until
        // LOADING_TIMEOUT.
        LoadingManager::Instance().Show(VENDING_LOADING_TAG, LOADING_TIMEOUT);
        Net().RequestVendingInfo([this, given](const ParameterArray& results) {
            const auto* info = UIParam::Get<ResponseVendingInfo>(results, 0);
            if (info == nullptr) {
                // The error popup is up: the spinner must not sit over it for its whole time-out.
                LoadingManager::Instance().Dismiss(VENDING_LOADING_TAG);
                return;
            }
            Data().InitServerUserVendingData(*info);
            // The page opens after its data is stored and before the spinner goes, so the spinner
            // covers the change of page.
            OpenPage(eUIPage::UIVendingShop, given);
            LoadingManager::Instance().Dismiss(VENDING_LOADING_TAG);
        });
    });
}

void ContentsMoveManager::MoveStyleArena(const MoveParam&) {
    ContentsJoinCheck(eLimitedContents::FashionAcademy, [this] {
        Net().RequestGetInfoFashionAcademy([this](const ParameterArray& results) {
            Data().InitServerAcademyData(Answer(results) ? *Answer(results) : NullValue());
            OpenPage(eUIPage::UIFashionAcademyReady, {});
        });
    });
}

void ContentsMoveManager::MoveFashionWeek(const MoveParam&) {
    ContentsJoinCheck(eLimitedContents::Fashionweek, [this] {
        // While the season state is Calculate, a different request is sent and its answer goes to
        // a different store; both ways end on the same page. The state is read inside the gated
        // action, so it is the one that holds when the request is sent.
        if (Data().GetFashionweekState().seasonState == eSeasonContentsState::Calculate) {
            Net().RequestFashionWeekResData([this](const ParameterArray& results) {
                Data().InitFashionWeekDummyData(Answer(results) ? *Answer(results) : NullValue());
                OpenPage(eUIPage::UIFashionWeekReady, {});
            });
            return;
        }
        Net().RequestFashionWeek([this](const ParameterArray& results) {
            Data().InitFashionWeekData(UIParam::Text(results, 0));
            OpenPage(eUIPage::UIFashionWeekReady, {});
        });
    });
}

void ContentsMoveManager::MoveDiary(const MoveParam&) {
    // The diary and the magazine share a gate entry, a request and a page. The flag given to
    // GetDiaryData is the whole difference between them.
    ContentsJoinCheck(eLimitedContents::Diary, [this] { GetDiaryData(true); });
}

void ContentsMoveManager::MoveMagazine(const MoveParam&) {
    ContentsJoinCheck(eLimitedContents::Diary, [this] { GetDiaryData(false); });
}

// One flag steers both ends of the trip: for the diary the request's second argument is 0 and the
// page state gets isPage true, for the magazine they are 1 and false. The flag is captured by
// value, so the page matches the request that was sent even if the other entry is used meanwhile.
void ContentsMoveManager::GetDiaryData(bool isDiary) {
    Net().RequestDiaryData(0, isDiary ? 0 : 1, [this, isDiary](const ParameterArray& results) {
        boost::system::error_code error;
        const boost::json::value page = boost::json::parse(UIParam::Text(results, 0), error);
        // The answer comes as text and is checked before any store is touched. An unreadable one
        // leaves the old diary data in place and opens no page.
        if (error || !page.is_object()) {
            engine::Log::Error(kTag, "diary answer is not an object");
            return;
        }
        DataManager& data = Data();
        data.InitServerDiaryData(page, false);
        data.InitDiaryRewardData(page);
        // "result_data" may itself be JSON text inside the JSON answer, hence the second parse.
        // When it is missing or unreadable, trend is a JSON null, and both stores below are still
        // called with it.
        const boost::json::value trend = ParseText(answer::Key(answer::Key(&page, "trend_diary"),
                                                          "result_data"));
        data.InitDiarySearchUserData(trend, false);
        data.InitDiaryPageDataList(trend, false);
        DiaryHubState state;
        state.isPage = isDiary;
        OpenPage(eUIPage::UIDiaryMain, Utils::ToParameter(state));
    });
}

void ContentsMoveManager::MoveClub(const MoveParam&) {
    ContentsJoinCheck(eLimitedContents::Club, [this] {
        Net().RequestUserTable(
            {"user_club_member", "user_club_leaver"}, [this](const ParameterArray& results) {
                // Both stores read their list from the answer's "msg" themselves.
                const boost::json::value& answer = Answer(results) ? *Answer(results) : NullValue();
                DataManager& data = Data();
                data.InitServerUserClubMemberByUserData(answer);
                data.InitServerUserClubLeaverByUserData(answer);
                // The choice is made on the store just filled from this answer, not on what was
                // known before the request. A member's club is fetched by id and its main page
                // opened; a player without a club gets the recommended list instead.
                if (data.serverUserClubMember) {
                    Net().RequestGetClub(
                        [this](const ParameterArray&) { OpenPage(eUIPage::UIClubMain, {}); },
                        data.serverUserClubMember->club_id);
                    return;
                }
                Net().RequestGetClubSearch(
                    [this](const ParameterArray& found) {
                        // If the search answer is missing, the list page still opens, with the
                        // mergedData of a default-constructed answer.
                        const auto* search = UIParam::Get<RecvGetClubSearch>(found, 0);
                        OpenPage(eUIPage::UIClubList,
                                 Utils::ToParameter(search ? search->mergedData
                                                           : RecvGetClubSearch{}.mergedData));
                    },
                    eClubListTab::recommend, "");
            });
    });
}

// The path is gate, chapter choice, then either an immediate open or a request. A call without a
// chapter asks for 0, and HookingChapterId has the last word on the number, so everything after it
// must use chapterId and not asked.
void ContentsMoveManager::MoveJourney(const MoveParam& param) {
    const int asked = param ? UIParam::GetOr<int>(*param, 0, 0) : 0;
    ContentsJoinCheck(eLimitedContents::Journey, [this, asked] {
        const int chapterId = TutorialManager2::Instance().HookingChapterId(asked);
        // A chapter whose data is already held opens without a request.
        if (JourneyRules::HasChapterData(chapterId)) {
            OpenPage(eUIPage::UIChapter, Utils::ToParameter(false, chapterId));
            return;
        }
        Net().RequestChapterDataWithCode(chapterId, [this, chapterId](const ParameterArray& results) {
            // This request puts the code first and the answer object second, so the answer is read
            // at index 1 below and Msg(), which looks at index 0, does not fit. A missing code
            // reads as -1 and so counts as a failure.
            const int code = UIParam::GetOr<int>(results, 0, -1);
            if (code == CHAPTER_NOT_OPEN_CODE) {
                // Asking for the fallback again would ask for ever.
                if (chapterId == JOURNEY_FALLBACK_CHAPTER) {
                    engine::Log::Error(kTag, "the first chapter is not open either");
                    return;
                }
                // The retry starts from the top, through the gate and the chapter choice again.
                // For example, chapter 7 is refused, the fallback is asked for, and if that id
                // comes back refused too, the check above ends the chain.
                MoveJourney(Utils::ToParameter(JOURNEY_FALLBACK_CHAPTER));
                return;
            }
            // Any other failing code stores nothing and opens nothing, so the player stays on the
            // current page.
            if (code != 0) {
                return;
            }
            const boost::json::value* root = UIParam::Get<boost::json::value>(results, 1);
            const boost::json::value* msg = answer::Key(root, "msg");
            Data().InitServerChapterData(msg ? *msg : NullValue(), true, 0);
            OpenPage(eUIPage::UIChapter, Utils::ToParameter(false, chapterId));
        });
    });
}

// The chapter id comes from the tables and is used as it is: there is no gate, no tutorial hook
// and no look at data already held. Each call therefore asks the server again before opening the
// page.
void ContentsMoveManager::MoveJangsJourney(const MoveParam&) {
    const int chapterId = TableManager::GetLabyrinthGardenChapterId();
    Net().RequestChapterData(chapterId, [this, chapterId](const ParameterArray& results) {
        Data().InitServerChapterData(Msg(results), false, 0);
        OpenPage(eUIPage::UIChapter, Utils::ToParameter(false, chapterId));
    });
}

// There are three outcomes, tried in order. A running chapter event opens the player's last
// chapter; failing that, a player marked "N" gets a notice; otherwise the server names the
// chapter. The event check must stay first, since it lets even a player marked "N" in.
void ContentsMoveManager::MoveEventJourney(const MoveParam&) {
    if (JourneyRules::GetCurrChapterEvent(kEventJourneyType)) {
        const int chapterId = TutorialManager2::Instance().HookingChapterId(
            Data().serverJourneyData.lastChapterData.chapter_id);
        // As in MoveJourney, data already held saves the request, and the number tested is the one
        // the tutorial hook returned.
        if (JourneyRules::HasChapterData(chapterId)) {
            OpenPage(eUIPage::UIChapter, Utils::ToParameter(false, chapterId));
            return;
        }
        Net().RequestChapterData(chapterId, [this, chapterId](const ParameterArray& results) {
            Data().InitServerChapterData(Msg(results), true, 0);
            OpenPage(eUIPage::UIChapter, Utils::ToParameter(false, chapterId));
        });
        return;
    }
    if (Data().m_cMyInfo->event_journey_open_yn == "N") {
        UIManager::Instance().SetCommonSelectPopup(Tables().GetString("common_noti"),
                                                   Tables().GetString("txt_ready_stage_msg"),
                                                   UIAction{});
        return;
    }
    Net().RequestGetEventJourneyChapter([this](const ParameterArray& results) {
        const boost::json::value& msg = Msg(results);
        // Here the chapter is known only from the answer, under "user_chapter". If either key is
        // missing, IntOf gives 0 and the page is opened with chapter 0.
        const int chapterId = IntOf(answer::Key(answer::Key(&msg, "user_chapter"), "chapter_id"));
        Data().InitServerChapterData(msg, false, 0);
        // The chapter store takes only "msg", while the event store takes the whole answer, so the
        // two must not be given the same value. With no answer object the event store keeps what
        // it had.
        if (const boost::json::value* whole = Answer(results)) {
            Data().InitServerEventJourney(*whole);
        }
        OpenPage(eUIPage::UIChapter, Utils::ToParameter(false, chapterId));
    });
}

void ContentsMoveManager::MoveEventExchange(const MoveParam&) {
    auto rows = Tables().GetCurrentExchangeShop();
    if (rows.empty()) {
        engine::Log::Error(kTag, "can not found exchangeshop data");
        Toast("route_type_msg_type1");
        return;
    }
    // The shop is told which page to return to. It is the main lobby unless the player stands on a
    // chapter page, and there the chapter's state decides: a club chapter still returns to the
    // lobby, an event chapter to the event journey.
    eUIPage back = eUIPage::UIMainLobby;
    const auto* chapter = UIManager::Instance().GetCurrentPageInstance<IChapterPage>();
    if (chapter != nullptr) {
        using S = eChapterState;
        switch (chapter->ChapterState()) {
        case S::Journey:
        case S::LabyrinthGarden:
            // From an ordinary or garden chapter the way back is the event journey only while a
            // chapter event runs; otherwise the lobby chosen above stands.
            if (JourneyRules::GetCurrChapterEvent(kEventJourneyType)) {
                back = eUIPage::UIEventJourney;
            }
            break;
        case S::EventJourney: back = eUIPage::UIEventJourney; break;
        case S::ClubJourney: break;
        }
    }
    // The rows are moved into the parameters, so rows is not to be read after this call.
    OpenPage(eUIPage::UIExchangeShop, Utils::ToParameter(back, std::move(rows)));
}

void ContentsMoveManager::MoveFriends(const MoveParam&) {
    ContentsJoinCheck(eLimitedContents::Friends, [this] {
        Net().RequestGetFriendList([this](const ParameterArray& results) {
            Data().SetFriendData(Answer(results) ? *Answer(results) : NullValue());
            OpenPage(eUIPage::UIFriend, {});
        });
    });
}

void ContentsMoveManager::MoveTheatre(const MoveParam&) {
    Net().RequestGetTheatre(
        [this](const ParameterArray&) { OpenPage(eUIPage::UICreationTheaterMain, {}); });
}

void ContentsMoveManager::MoveTheatreGarden(const MoveParam&) {
    Net().RequestGetTheatre(
        [this](const ParameterArray&) { OpenPage(eUIPage::UICreationTheaterField, {}); });
}

void ContentsMoveManager::MoveDispatch(const MoveParam&) {
    const TutorialManager2& tutorial = TutorialManager2::Instance();
    // Any one of three conditions is enough. The last one lets the player in while the dispatch
    // tutorial is itself the current one and so not yet completed; without it the tutorial could
    // not lead to its own page.
    const bool open = tutorial.IsClearPrecedingTutorialBeforeJourney() ||
                      tutorial.IsCompleted(kDispatchTutorial) ||
                      tutorial.CurrentTutorialId() == kDispatchTutorial;
    if (!open) {
        Toast("contents_limit_txt_dispatch");
        return;
    }
    Net().RequestGetDispatch([this](const ParameterArray&) { OpenPage(eUIPage::UIDispatch, {}); });
}

void ContentsMoveManager::MoveBingo(const MoveParam&) {
    Net().RequestBingoInfo([this](const ParameterArray& results) {
        const boost::json::value* bingo = answer::Key(&Msg(results), "user_bingo_data");
        // The page opens even when "user_bingo_data" is absent; the store is then given a JSON
        // null.
        Data().InitBingoData(bingo ? *bingo : NullValue());
        OpenPage(eUIPage::UIEventBingo, {});
    });
}

void ContentsMoveManager::MoveGuideMission(const MoveParam&) {
    Net().RequestGetGuideMission([this](const ParameterArray&) {
        OpenPopup(eUIPopup::UIPopupGuideMission, {}, true);
    });
}

void ContentsMoveManager::MoveWelcomeMission(const MoveParam&) {
    Net().RequestGetWelcomeMission([this](const ParameterArray&) {
        OpenPopup(eUIPopup::UIPopupWelcomeMission,
                  Utils::ToParameter(WelcomeMissionPopupData{}), true);
    });
}

void ContentsMoveManager::MoveAttendance(const MoveParam&) {
    Net().RequestAttendance([this](const ParameterArray& results) {
        Data().InitServerAttendanceData(Answer(results) ? *Answer(results) : NullValue());
        OpenPopup(eUIPopup::UIPopupAttendance2, Utils::ToParameter(false), false);
    });
}

void ContentsMoveManager::MoveRoulette(const MoveParam&) {
    Net().RequestGetRoulette([this](const ParameterArray& results) {
        const auto* roulette = UIParam::Get<ServerRouletteData>(results, 0);
        // A missing answer clears the stored roulette, so the popup never shows the data of an
        // earlier visit as if it were new.
        Data().serverRouletteData =
            roulette ? std::optional<ServerRouletteData>(*roulette) : std::nullopt;
        OpenPopup(eUIPopup::UIPopupEventRoulette, {}, true);
    });
}

void ContentsMoveManager::MoveWishList(const MoveParam&) {
    Net().RequestGetWishList([this](const ParameterArray&) {
        OpenPopup(eUIPopup::UIPopupWishlist,
                  Utils::ToParameter(eWishListType::wishList, 0), true);
    });
}

// This sends the same request and fills the same store as MoveLuckyShop, but opens a popup and
// skips both the gate and the tutorial's page.
void ContentsMoveManager::MoveEventLuckyShop(const MoveParam& param) {
    Net().RequestGetinfoGachaShop([this, given = Given(param)](const ParameterArray& results) {
        RefreshSideMenuNewMarks();
        Data().InitServerGachaShopData(Answer(results) ? *Answer(results) : NullValue());
        OpenPopup(eUIPopup::UIPopupEventLuckyShop, given, true);
    });
}

void ContentsMoveManager::MoveMailBox(const MoveParam& param) {
    Net().RequestMailBox([this, given = Given(param)](const ParameterArray& results) {
        const boost::json::value& msg = Msg(results);
        if (const boost::json::value* mail = answer::Key(&msg, "mail_data")) {
            // The store takes text, while the server's member may be text or plain JSON. Text is
            // passed as it is and JSON is serialized first; serializing a string would wrap it in
            // quotes and escape it. A missing member leaves the stored mail untouched, and the
            // in-app box below follows the same rule.
            Data().InitUserMailBoxData(mail->is_string() ? std::string(mail->as_string())
                                                         : boost::json::serialize(*mail));
        }
        if (const boost::json::value* inapp = answer::Key(&msg, "in_app_box_data")) {
            Data().InitInappMailData(inapp->is_string() ? std::string(inapp->as_string())
                                                        : boost::json::serialize(*inapp));
        }
        CorvenaNewMarkManager::Instance().ReleaseMailBoxNewMark();
        RefreshSideMenuNewMarks();
        OpenPopup(eUIPopup::UIPopupMailBox, given, false);
    });
}

void ContentsMoveManager::MoveAchievement(const MoveParam& param) {
    // The flag is read now and captured as a plain bool, so the callback does not depend on the
    // caller's parameters. A call without parameters means false.
    const bool moveMainLobby = param ? UIParam::GetOr<bool>(*param, 0, false) : false;
    Net().RequestAchievement([this, moveMainLobby](const ParameterArray& results) {
        // The move to the lobby waits for the answer and comes before the page is opened.
        // MoveDailyMission keeps the same order for its popup.
        if (moveMainLobby) {
            MoveMainLobby();
        }
        // The list may arrive as JSON text inside "msg" or as JSON, and ParseText takes both. If
        // it is absent the store gets a JSON null and the page still opens.
        const boost::json::value achievements =
            ParseText(answer::Key(&Msg(results), "user_achievement_data"));
        Data().InitAchievementData(achievements, false);
        RefreshSideMenuNewMarks();
        AchievementEventManager::Instance().MissionPopupForcedTermination();
        OpenPage(eUIPage::UIAchievement, {});
    });
}

void ContentsMoveManager::MoveDailyMission(const MoveParam& param) {
    const bool moveMainLobby = param ? UIParam::GetOr<bool>(*param, 0, false) : false;
    Net().RequestDailyMissionList([this, moveMainLobby](const ParameterArray& results) {
        if (moveMainLobby) {
            MoveMainLobby();
        }
        Data().InitDailyMissionData(Answer(results) ? *Answer(results) : NullValue());
        RefreshSideMenuNewMarks();
        AchievementEventManager::Instance().MissionPopupForcedTermination();
        OpenPopup(eUIPopup::UIPopupDailyMission, {}, false);
    });
}

void ContentsMoveManager::MoveChat(const MoveParam& param) {
    // Touches on the HUD are blocked from here until the socket reports back, so a second tap
    // cannot start another connection through it. The HUD may be absent, and then there is nothing
    // to block.
    if (UIHUD* hud = UIManager::Instance().UserInformationUI()) {
        hud->SetTouchBlock(true);
    }
    // The lobby channel is always 1, whatever the caller names.
    Net().OpenWebSocket(static_cast<int>(eChatType::lobby), 1,
                        [this, given = Given(param)](bool opened) {
                            UIManager& ui = UIManager::Instance();
                            // The HUD is looked up again, since the one seen before the connection
                            // need not exist any more. The block is lifted before the result is
                            // examined, so a failed connection frees the HUD as well as a good
                            // one.
                            if (UIHUD* hud = ui.UserInformationUI()) {
                                hud->SetTouchBlock(false);
                            }
                            if (opened) {
                                OpenPage(eUIPage::UIChat, given);
                                return;
                            }
                            ui.SetCommonNoticePopup(Tables().GetString("common_noti"),
                                                    Tables().GetString("chat_error_connection"),
                                                    Tables().GetString("common_confirm"),
                                                    UIAction{});
                        });
}

void ContentsMoveManager::MoveAmbassador(const MoveParam&) {
    // The season state arrives through a callback and decides the page. Before the season there is
    // only a message, the brand and feed phases share the ambassador page, and registration leads
    // to the dress room for the brand of the diary page now held in detail.
    AmbassadorSeason::CheckSeasonState([this](eAmbassadorSeasonState state) {
        using S = eAmbassadorSeasonState;
        switch (state) {
        case S::ready: Toast("amb_season_ready"); return;
        case S::openBrand:
        case S::openFeed: OpenPage(eUIPage::UIBrandAmbassador, {}); return;
        case S::openRegistration:
            OpenPage(eUIPage::UIDressRoom,
                     Utils::ToParameter(eUIPage::UIBrandAmbassador, false,
                                        Data().currentDiaryPageDetailData.brand_id, false));
            return;
        }
    });
}

void ContentsMoveManager::MoveAmbassadorTopRank(const MoveParam& param) {
    const int season = AmbassadorSeason::GetSeasonId();
    const auto& seasons = Tables().ambassadorSeasonDic;
    // Season 1 has no earlier season to honour, so it is turned away at once. From season 2 on,
    // the page is held back only between seasons and only for an hour: if season 4 ended at 12:00
    // and season 5 is not yet in play, the message shows until 13:00. A season in play, or no row
    // for the previous one, leaves the page open.
    bool ready = season != 1;
    if (ready) {
        const auto row = seasons.find(season);
        const auto previous = seasons.find(season - 1);
        const bool inPlay = row != seasons.end() && row->second.IsPlaySeason();
        if (!inPlay && previous != seasons.end() &&
            Now() < previous->second.GetEndDate().AddHours(1)) {
            ready = false;
        }
    }
    if (!ready) {
        Toast("halloffame_error_ready");
        return;
    }
    Net().RequestGetAmbassadorHallOfValhalla([this, param](const ParameterArray& results) {
        const auto* celeb = UIParam::Get<RecvAmbCelebData>(results, 0);
        // The results are const, so the answer is copied to be sorted. Without an answer a default
        // one is stored, which replaces the data of an earlier visit.
        RecvAmbCelebData data = celeb ? *celeb : RecvAmbCelebData{};
        if (data.feed_data.is_array()) {
            boost::json::array& feed = data.feed_data.as_array();
            // The highest score goes first, and the sort is stable, so ties keep the order they
            // were sent in. Scores of 10, 10.5 and 12 become 12, 10.5, 10; compared as integers,
            // 10 and 10.5 would tie and 10 would stay ahead.
            std::stable_sort(feed.begin(), feed.end(),
                             [](const boost::json::value& a, const boost::json::value& b) {
                                 return PointsOf(answer::Key(&a, "collected_point")) >
                                        PointsOf(answer::Key(&b, "collected_point"));
                             });
        }
        // This pointer leads into data, so the flag has to be worked out before data is moved into
        // the store below. Only the string "N" counts as no minigame; a missing member leads to
        // the detail page.
        const boost::json::value* minigame = answer::Key(&data.user_data, "season_minigame_yn");
        const bool noMinigame = minigame != nullptr && minigame->is_string() &&
                                minigame->as_string() == "N";
        Data().ambassadorCelebrationData = std::move(data);
        if (noMinigame) {
            OpenPage(eUIPage::UIBrandAmbassadorTopRank, {});
            return;
        }
        MoveAmbassadorTopRankDetail(param);
    });
}

void ContentsMoveManager::MoveMyspaceInterior(const MoveParam&) {
    LoadingManager::Instance().Show(LOADING_TAG, LOADING_TIMEOUT);
    // The request carries the token of lifetime_, which ties it to this manager, since the
    // continuation uses this. The result is read only after IsCompleted() holds.
    Net().RequestMyspaceOwnPageData(lifetime_.Token()).Then([this](const auto& task) {
        if (!task.IsCompleted()) {
            return;  // the indicator goes at its time-out
        }
        LoadingManager::Instance().Dismiss(LOADING_TAG);
        OpenPage(eUIPage::UIMyspaceInterior, Utils::ToParameter(task.Result()));
    });
}

// The same data is requested as for the interior, but without an indicator, so there is nothing to
// dismiss when the task does not complete.
void ContentsMoveManager::MoveMyspaceInventory(const MoveParam&) {
    Net().RequestMyspaceOwnPageData(lifetime_.Token()).Then([this](const auto& task) {
        if (task.IsCompleted()) {
            OpenPage(eUIPage::UIMyspaceInventory, Utils::ToParameter(task.Result()));
        }
    });
}

// ---- season-gated handlers ----

void ContentsMoveManager::MoveEventQuiz(const MoveParam&) {
    int season = 0;
    // The scan does not stop at the first hit, so when rows overlap the one later in the table's
    // order wins. MoveEventDice does the opposite and takes the first. Here 0 stands for no
    // season, so no row may use it as its number.
    for (const auto& [id, row] : Tables().eventQuizSeasonDic) {
        if (row.IsPlaySeason()) {
            season = row.season;  // the last one met
        }
    }
    // With testBool set the quiz reports itself as over even in season.
    if (season == 0 || TestToolManager::testBool) {
        Toast("event_exchange_expired");
        return;
    }
    Net().RequestGetEventQuiz([this](const ParameterArray& results) {
        Data().InitServerEventQuizData(Answer(results) ? *Answer(results) : NullValue());
        OpenPage(eUIPage::UIEventQuizMain, {});
    });
}

void ContentsMoveManager::MoveEventDice(const MoveParam&) {
    const DateTime now = Now();
    int season = 0;
    for (const auto& [id, row] : Tables().eventDiceSeasonDic) {
        // Both ends belong to the season: at exactly the start or the end time the dice event
        // still counts as running. MoveEventRecharge leaves both ends out.
        if (row.GetStartTime() <= now && row.GetEndTime() >= now) {
            season = row.season;
            break;
        }
    }
    if (season == 0) {
        Toast("event_exchange_expired");
        return;
    }
    Net().RequestGetEventMarble([this](const ParameterArray&) {
        // The table has already said that a season runs, but the server has its own say: a current
        // season of 0 in the stored answer closes the event with the same message.
        if (Data().serverEventDiceData.current_season == 0) {
            Toast("event_exchange_expired");
            return;
        }
        OpenPage(eUIPage::UIEventDicegame, {});
    });
}

void ContentsMoveManager::MoveFashionWeekEvent(const MoveParam&) {
    // The mark for no season is -1 here, so a row numbered 0 would count as running, unlike in the
    // quiz and dice handlers.
    int season = -1;
    for (const auto& row : Tables().fashionWeekEventSeasonList) {
        if (row.IsPlaySeason()) {
            season = row.season_id;
            break;
        }
    }
    if (season == -1) {
        Toast("event_exchange_expired");
        return;
    }
    Net().RequestGetFashionWeekEventReward(season, [this, season](const ParameterArray& results) {
        // The claimed rewards are stored before the page opens, and the season found above is
        // captured by value, so the page shows the season the request was made for.
        Data().fashionWeekEventSetCompleteRewardList = EventSetClaimedGroups(Msg(results));
        OpenPage(eUIPage::UISuperKDetail, Utils::ToParameter(season));
    });
}

void ContentsMoveManager::MoveStyleArenaEvent(const MoveParam&) {
    const auto& seasons = Tables().styleArenaEventSeasonList;
    // Only whether some season runs matters here. Its number is not passed on, and the request and
    // the store are the ones MoveStyleArena uses.
    const bool running = std::any_of(seasons.begin(), seasons.end(),
                                     [](const auto& row) { return row.IsPlaySeason(); });
    if (!running) {
        engine::Log::Error(kTag, "can not found season");
        Toast("route_type_msg_type1_2");
        return;
    }
    Net().RequestGetInfoFashionAcademy([this](const ParameterArray& results) {
        Data().InitServerAcademyData(Answer(results) ? *Answer(results) : NullValue());
        OpenPage(eUIPage::UIEventArenaStadium, {});
    });
}

void ContentsMoveManager::MoveSeasonPass(const MoveParam&) {
    const MissionTables::SeasonPassSchedule* schedule = nullptr;
    // The schedule is handed back through the pointer, so both the return value and the pointer
    // are tested before it is read.
    if (!Tables().GetCurrentSeasonPassSchedule(schedule) || schedule == nullptr) {
        Toast("txt_event_finish");
        return;
    }
    // A season without reward rows is a gap in the tables, not an expired event, so it is logged
    // and the player sees no message.
    if (!Tables().seasonPassRewardDataDic.contains(schedule->season_id)) {
        engine::Log::Error(kTag, "can not found season reward data : " +
                                     std::to_string(schedule->season_id));
        return;
    }
    // The row is copied into the callback, so the page gets the schedule found now, whatever
    // happens to the table's row before the answer arrives.
    Net().RequestGetSeasonPass([this, row = *schedule](const ParameterArray&) {
        // Coming back to the page must not reopen the popup the pass was reached from.
        UIManager::Instance().ClearCurrentBaseInfoPopupDictionary(false);
        OpenPage(eUIPage::UISeasonPass, Utils::ToParameter(row));
    });
}

void ContentsMoveManager::MoveEventRecharge(const MoveParam&) {
    const DateTime now = Now();
    int id = -1;
    for (const auto& row : Tables().rechargeEventSeasonDataList) {
        // The bounds are strict: with an end date of 10:00:00 the event is already over at
        // 10:00:00. The first row that fits wins, and no request is needed before the popup.
        if (row.GetStartDate() < now && row.GetEndDate() > now) {
            id = row.id;
            break;
        }
    }
    if (id == -1) {
        Toast("event_exchange_expired");
        return;
    }
    OpenPopup(eUIPopup::UIPopupEventChargeInfo, Utils::ToParameter(id), true);
}

void ContentsMoveManager::MoveEventCraft(const MoveParam&) {
    if (EventTables::EventCraftSeason::GetCurrentSeasonId() == 0) {
        Toast("event_exchange_expired");
        return;
    }
    // This is the popup MoveWishList opens, told apart by its first parameter, and it needs no
    // request here.
    OpenPopup(eUIPopup::UIPopupWishlist,
              Utils::ToParameter(eWishListType::eventCraft, 0), true);
}

void ContentsMoveManager::MoveSequentialEvent(const MoveParam&) {
    for (const auto& [id, row] : Tables().sequentialAttSeasonDic) {
        if (!row.IsPlaySeason()) {
            continue;
        }
        // Only the first row in season is used, and the return after this request keeps a second
        // running row from sending another. The season number is captured by value because row is
        // a reference that belongs to the loop. With no row in season, no request goes out.
        Net().RequestGetEventPackage(
            kSequentialAttendanceEvent, [this, season = row.season](const ParameterArray& results) {
                const auto* bought = UIParam::Get<RecvEventPackagePurchaseData>(results, 0);
                // A missing answer empties the stored purchases, so the popup does not show those
                // of an earlier visit.
                Data().eventPackagePurchaseData =
                    bought ? bought->purchase_data : std::vector<ServerEventPackagePurchaseData>{};
                OpenPopup(eUIPopup::UIPopupSequentialAttendance, Utils::ToParameter(season),
                          false);
            });
        return;
    }
}
