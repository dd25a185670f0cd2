// The lobby entry of the tutorials: the progress request, the resume of the tutorial in progress
// or of the first unfinished forced one, and the start page each tutorial begins on.

#include <algorithm>
#include <iterator>
#include <string>

#include "brandzone/UIBrandAmbassador.h"
#include "core/DateTime.h"
#include "core/GameManager.h"
#include "core/TimeManager.h"
#include "craft/UIDesign.h"
#include "engine/log.h"
#include "net/NetworkManager.h"
#include "player/DataManager.h"
#include "social/diary/UIDiaryMain.h"
#include "story/StoryTypes.h"
#include "story/UIChapter.h"
#include "tables/TableManager.h"
#include "tutorial/TutorialManager2.h"
#include "tutorial/TutorialPageMoves.h"
#include "ui/ICoveredScene.h"
#include "ui/UIManager.h"

using namespace TutorialPageMoves;

namespace {

constexpr const char* kTag = "Tutorial";

// The progress request is offered again this many times before the reset is.
constexpr int kProgressRetries = 1;

// A tutorial need not be playing when this is called, so the pointer is tested before Cancel.
void CancelPlaying() {
    if (TutorialManager2::Instance().curTutorialAction) {
        TutorialManager2::Instance().curTutorialAction->Cancel();
    }
}

void LogStart(const char* name) {
    engine::Log::Info(kTag, std::string("Tutorial manager ") + name);
}

// The start pages that are more than a chapter page over the lobby.
void StayInLobby(TutorialManager2&) { LobbyUnlessCurrent(); }

// Adds the lobby's entry and opens nothing, unlike StayInLobby, which opens the lobby when another
// page is current.
void OverLobby(TutorialManager2&) { PutUnder(eUIPage::UIMainLobby); }

void ShopStart(TutorialManager2& manager) {
    PutUnder(eUIPage::UIMainLobby);
    // Both pages wait for the chapter's data, because StageRecord looks the stage up in it. The
    // map opens first and so ends beneath the dress room: lobby, chapter, dress room from the
    // bottom up.
    manager.UpdateChapterData(TutorialManager2::CHAPTER_JANG, [] {
        OpenChapterPage(TutorialManager2::CHAPTER_JANG);
        OpenDressRoomForStage(FirstRowStage(2, 10102), TutorialManager2::CHAPTER_JANG);
    });
}

void LabyrinthSecondStart(TutorialManager2& manager) {
    PutUnder(eUIPage::UIMainLobby);
    // The map and the story page are mere entries here, so they can be pushed before the chapter's
    // data has come. They must be in place before UpdateChapterData, which may open the dress room
    // within the call.
    PutUnder(eUIPage::UIChapter, ChapterPage(TutorialManager2::CHAPTER_JANG));
    PutUnder(eUIPage::UIStory);
    manager.UpdateChapterData(TutorialManager2::CHAPTER_JANG, [] {
        OpenDressRoomForStage(FirstRowStage(3, 10102), TutorialManager2::CHAPTER_JANG);
    });
}

void LuckyShopStart(TutorialManager2& manager) {
    PutUnder(eUIPage::UIMainLobby);
    manager.UpdateChapterData(TutorialManager2::CHAPTER_JANG, [] {
        // The map has to open before the popup is added, so that the stage popup comes up over the
        // chapter page.
        OpenChapterPage(TutorialManager2::CHAPTER_JANG);
        UIManager::Instance().AddPopup(
            eUIPopup::UIPopupStageInfo,
            Utils::ToParameter(eChapterState::LabyrinthGarden, TutorialManager2::CHAPTER_JANG,
                               10103),
            false);
    });
}

void GetRouteStart(TutorialManager2& manager) {
    PutUnder(eUIPage::UIMainLobby);
    PutUnder(eUIPage::UIChapter, ChapterPage(TutorialManager2::CHAPTER_GIRL_1));
    manager.UpdateChapterData(TutorialManager2::CHAPTER_GIRL_1, [] {
        // The stage is fixed at 21102. Unlike ShopStart, this does not consult the tutorial's
        // first row, so a new stage_id in that row does not move this start page.
        OpenDressRoomForStage(21102, TutorialManager2::CHAPTER_GIRL_1);
    });
}

void ReformStart(TutorialManager2&) {
    const auto current = UIManager::Instance().GetCurrentUIBaseInfo();
    // Only the page is compared, not its state: a design page that is already current stays as it
    // is, and the Reform parameter goes only to a newly opened one.
    if (!current || current->pageEnum != eUIPage::UIDesign) {
        Open(eUIPage::UIDesign, Utils::ToParameter(eDesignPageState::Reform));
    }
}

void ProfileStart(TutorialManager2&) {
    // The lobby is dealt with before the request goes out, so the popup of the later answer has
    // its page beneath it.
    LobbyUnlessCurrent();
    NetworkManager::Instance().RequestGetProfile(
        DataManager::Instance().m_cMyInfo->user_id, [](const ParameterArray& results) {
            // An answer without results passes an empty std::any, which keeps the 0 in the second
            // place of the popup's parameters.
            UIManager::Instance().AddPopup(
                eUIPopup::UIPopupProfile,
                Utils::ToParameter(results.empty() ? std::any() : results[0], 0), true);
        });
}

void DesignCraftStart(TutorialManager2&) {
    LobbyUnlessCurrent();
    Open(eUIPage::UIDesign, Utils::ToParameter(eDesignPageState::DesignCraft));
}

void TagStart(TutorialManager2& manager) {
    PutUnder(eUIPage::UIMainLobby);
    PutUnder(eUIPage::UIChapter, ChapterPage(TutorialManager2::CHAPTER_GIRL_2));
    PutUnder(eUIPage::UIStory);
    // Lobby, map and story are already entered by now; the dress room alone waits for the
    // chapter's data, as in LabyrinthSecondStart.
    manager.UpdateChapterData(TutorialManager2::CHAPTER_GIRL_2, [] {
        OpenDressRoomForStage(21203, TutorialManager2::CHAPTER_GIRL_2);
    });
}

void DiaryStart(TutorialManager2&) {
    LobbyUnlessCurrent();
    Open(eUIPage::UIDiaryMain,
         Utils::ToParameter(UIDiaryMain::DiaryState{.isPage = true,
                                                    .selectedSubCat = eUISubCategory::SearchTab}));
}

void WorkshopStart(TutorialManager2&) {
    // The lobby is only entered beneath the design page, where DesignCraftStart opens it first
    // when it is not current.
    PutUnder(eUIPage::UIMainLobby);
    Open(eUIPage::UIDesign, Utils::ToParameter(eDesignPageState::JangWorkshop));
}

void BingoStart(TutorialManager2&) {
    PutUnder(eUIPage::UIMainLobby);
    // The empty function means that nothing follows once the bingo page is open.
    OpenBingoPage({});
}

// A row with no opener puts its chapter's page over the lobby; a tutorial with no row starts on
// the page it is on.
struct StartPage {
    eTutorialId id;
    // Used for the log line alone; the search goes by id.
    const char* name;
    // Read only when open is null, so the rows with an opener carry 0. A row with neither would
    // ask for chapter 0.
    int chapter;
    void (*open)(TutorialManager2&);
};

constexpr int kJang = TutorialManager2::CHAPTER_JANG;
constexpr int kGirl1 = TutorialManager2::CHAPTER_GIRL_1;
constexpr int kGirl2 = TutorialManager2::CHAPTER_GIRL_2;
constexpr int kGirl3 = TutorialManager2::CHAPTER_GIRL_3;
constexpr int kGod1 = TutorialManager2::CHAPTER_GOD_1;

// The three BrandAmbbassador tutorials are absent because GoToStartPage settles them in its switch
// before it searches here. The search takes the first row with a matching id, so a second row for
// the same id would never be reached.
constexpr StartPage kStartPages[] = {
    {eTutorialId::Shop, "ActiveTutorialShop", 0, ShopStart},
    {eTutorialId::JangsJourney1_2, "ActiveTutorialLabyrinth_2", 0, LabyrinthSecondStart},
    {eTutorialId::LuckyShop, "ActiveTutorialLuckyShop", 0, LuckyShopStart},
    {eTutorialId::JangsJourney1_3, "ActiveTutorialLabyrinth_3", 0, StayInLobby},
    {eTutorialId::GoToLobby, "ActiveTutorialMoveCountryJourney", kJang, nullptr},
    {eTutorialId::GetRoute, "ActiveTutorialGetRoute", 0, GetRouteStart},
    {eTutorialId::CraftReform_1, "ActiveTutorialCraftReform_1", kGirl1, nullptr},
    {eTutorialId::CraftReform_2, "ActiveTutorialCraftReform_2", 0, ReformStart},
    {eTutorialId::CraftReform_3, "ActiveTutorialCraftReform_3", 0, StayInLobby},
    {eTutorialId::FashionAcademy, "ActiveTutorialFashionAcademy", kGirl1, nullptr},
    {eTutorialId::SetProfile, "ActiveTutorialSetProfile", 0, ProfileStart},
    {eTutorialId::FashionWeek, "ActiveTutorialFashionWeek", kGirl1, nullptr},
    {eTutorialId::CraftDesign_1, "ActiveTutorialCraftDesign_1", kGirl2, nullptr},
    {eTutorialId::CraftDesign_2, "ActiveTutorialCraftDesign_2", 0, DesignCraftStart},
    {eTutorialId::Tag, "ActiveTutorialTag", 0, TagStart},
    {eTutorialId::Diary, "ActiveTutorialDiary", 0, DiaryStart},
    {eTutorialId::Goddess, "ActiveTutorialGoddess", kGirl2, nullptr},
    {eTutorialId::Labyrinth_4, "ActiveTutorialLabyrinth_4", kGirl2, nullptr},
    {eTutorialId::Likeability, "ActiveTutorialLakeability", kJang, nullptr},
    {eTutorialId::CraftWorkshop_1, "ActiveTutorialCraftWorkshop_1", 0, OverLobby},
    {eTutorialId::CraftWorkshop_2, "ActiveTutorialCraftWorkshop_2", 0, WorkshopStart},
    {eTutorialId::CraftSoul_1, "ActiveTutorialCraftSoul_1", kGod1, nullptr},
    {eTutorialId::CraftSoul_2, "ActiveTutorialCraftSoul_2", 0, StayInLobby},
    {eTutorialId::Bingo, "ActiveTutorialBingo", 0, BingoStart},
    {eTutorialId::Club, "ActiveTutorialClub", kGirl3, nullptr},
    {eTutorialId::Dispatch, "ActiveTutorialDispatch", kGod1, nullptr},
    {eTutorialId::DailyMission, "ActiveTutorialDailyMission", kGirl1, nullptr},
    {eTutorialId::Closet_1, "ActiveTutorialCloset_1", kGirl2, nullptr},
    {eTutorialId::Closet_2, "ActiveTutorialCloset_2", 0, StayInLobby},
    {eTutorialId::SecretLab, "ActiveTutorialSecretLab", kGirl3, nullptr},
};

using Season = UIBrandAmbassador::eAmbassadorSeasonState;

// Whether the season's phase lets an ambassador tutorial start; the brand phase not on its last
// day.
bool InWantedPhase(Season state, Season wanted) {
    if (state != wanted) {
        return false;
    }
    if (wanted != Season::openBrand) {
        return true;
    }
    // A season without a row in the table counts as out of its phase, since its end date is then
    // unknown.
    const auto& seasons = TableManager::Instance().ambassadorSeasonDic;
    const auto season = seasons.find(UIBrandAmbassador::GetSeasonId());
    return season != seasons.end() && TimeManager::Instance().presentServerTime().Day() !=
                                          season->second.GetEndDate().Day();
}

// The ambassador tutorials start only in their season phase. A phase known at once decides
// here; one that comes later from the server cancels the tutorial begun meanwhile.
bool StartInSeason(const char* name, Season wanted, void (*open)()) {
    LogStart(name);
    // The flag is shared because the answer may come after this function has returned. It holds
    // true only while CheckSeasonState is running: a callback made inside that call reads true and
    // cancels nothing, a later one reads false and cancels what is playing.
    auto answeredAtOnce = std::make_shared<bool>(true);
    UIBrandAmbassador::CheckSeasonState([answeredAtOnce, wanted, open](Season state) {
        if (InWantedPhase(state, wanted)) {
            // The lobby's entry must precede open(), which puts the ambassador page or its dress
            // room on top.
            PutUnder(eUIPage::UIMainLobby);
            open();
            return;
        }
        if (!*answeredAtOnce) {
            CancelPlaying();
        }
        LobbyUnlessCurrent();
    });
    *answeredAtOnce = false;
    // Known at once and out of its phase, the tutorial still begins, on the main lobby: there is
    // nothing yet to cancel. A later answer out of its phase cancels the tutorial begun by then.
    return true;
}

void OpenAmbassadorPage() { Open(eUIPage::UIBrandAmbassador); }

void OpenAmbassadorDressRoom() {
    Open(eUIPage::UIDressRoom,
         Utils::ToParameter(eUIPage::UIBrandAmbassador, false,
                            DataManager::Instance().currentDiaryPageDetailData.brand_id, false));
}

}  // namespace

// A finished account goes straight to the lobby and sends no progress request. Any other waits
// until the session is set, then hands over to CoRequestProgress, whose answer starts the resume.
engine::Routine TutorialManager2::CoCheckTutorialAllFinish() {
    if (IsAccountTutorialDone()) {
        OpenMainLobbyPage();
        co_return;
    }
    engine::WaitUntil hasSession{[] { return !GameManager::Instance().GetSession().empty(); }};
    co_await hasSession;
    co_await CoRequestProgress();
}

// Only an exact "Y" counts as done; an empty or any other value leads to the progress request.
bool TutorialManager2::IsAccountTutorialDone() {
    return DataManager::Instance().m_cMyInfo->tutorial_complete_yn == "Y";
}

engine::Routine TutorialManager2::CoRequestProgress() {
    // The loop ends by co_return alone, on an answer or on a reset. With kProgressRetries at 1, a
    // failed attempt 0 offers the retry; if attempt 1 fails as well, the popup leaves only the
    // reset, so at most two requests are sent.
    for (int attempt = 0;; ++attempt) {
        // Each attempt has its own flag, shared with the callback. The wait below borrows the raw
        // pointer, which stays valid because this shared_ptr lives in the coroutine's frame across
        // the suspension.
        auto answered = std::make_shared<bool>(false);
        NetworkManager::Instance().RequestGetTutorial([answered](const ParameterArray& results) {
            *answered = true;
            TutorialManager2::Instance().RequestGetTutorialCallBack(results);
        });
        // An error answer shows its popup and never calls back: the queue then runs dry
        // without the answer.
        co_await engine::WaitUntil{[answered = answered.get()] {
            return *answered || !NetworkManager::Instance().HasPendingRequest();
        }};
        // The wait also ends on an empty queue, so the flag is tested again to tell an answer from
        // a failure.
        if (*answered) {
            co_return;
        }
        // Without its progress the lobby has no page under its cover: offer the request again,
        // and the reset once the retry fails too.
        auto choice = std::make_shared<int>(0);
        const TableManager& tables = TableManager::Instance();
        if (attempt < kProgressRetries) {
            UIManager::Instance().SetCommonSelectPopup(
                tables.GetString("common_noti"), tables.GetString("tutorial_progress_retry"),
                [choice] { *choice = 1; }, [choice] { *choice = 2; });
        } else {
            UIManager::Instance().SetCommonNoticePopup(
                tables.GetString("common_noti"), tables.GetString("tutorial_progress_reset"),
                tables.GetString("common_confirm"), [choice] { *choice = 2; });
        }
        // 0 means no button has been pressed yet, 1 asks for another attempt and 2 for the reset.
        // On 1 the loop comes round with a higher attempt and fresh flags.
        co_await engine::WaitUntil{[choice = choice.get()] { return *choice != 0; }};
        if (*choice == 2) {
            GameManager::Instance().ResetGame();
            co_return;
        }
    }
}

// The answer is stored before anything else, then the scene's cover is lifted and the resume
// begins. A result that is not JSON skips the store, but the data is still marked initialised and
// the resume still runs.
void TutorialManager2::RequestGetTutorialCallBack(const ParameterArray& results) {
    if (const auto* envelope = UIParam::Get<boost::json::value>(results, 0)) {
        DataManager::Instance().InitServerTutorialData(*envelope);
    }
    _tutorialDataInitialized = true;
    // The cast gives null for a scene that has no cover, and for no scene at all.
    if (auto* scene = dynamic_cast<ICoveredScene*>(GameManager::Instance().GetCurScene())) {
        scene->SetActiveCover(false);
    }
    // The resume runs as a routine of its own; CoRequestProgress does not wait for it and ends
    // once the answer is in.
    Run(CheckCurrentProgressingTutorialOnLogin());
}

// Picks one tutorial, puts it on its start page and starts it; with none to resume, the lobby
// opens instead. The tutorial in progress goes first, and the forced list is consulted only when
// that gives nothing.
engine::Routine TutorialManager2::CheckCurrentProgressingTutorialOnLogin() {
    const auto& table = TableManager::Instance().tutorialClientDataDic2;
    const int inProgress = DataManager::Instance().m_cMyInfo->inprogress_tutorial;
    int resume = 0;
    if (inProgress != 0) {
        const auto found = table.find(inProgress);
        // The first row's is_use speaks for the whole tutorial. One that is switched off, has no
        // rows or is missing from the table leaves resume at 0, which passes the choice to the
        // forced list.
        if (found != table.end() && !found->second.empty() && found->second.front().is_use) {
            resume = inProgress;
        }
    }
    if (resume == 0) {
        // The order of FORCE_TUTORIAL decides: with its first id completed and its second and
        // third open, the second is resumed.
        for (int id : FORCE_TUTORIAL) {
            if (!IsCompleted(id)) {
                resume = id;
                break;
            }
        }
    }
    if (resume == 0) {
        OpenMainLobbyPage();
        co_return;
    }
    if (!GoToStartPage(resume)) {
        co_return;
    }
    // Gives the pages opened by GoToStartPage RESUME_WAIT_FRAMES frames before StartTutorial takes
    // over.
    for (int frame = 0; frame < RESUME_WAIT_FRAMES; ++frame) {
        co_await engine::NextFrame{};
    }
    co_await StartTutorial(resume);
}

// With the chapter's data at hand the continuation runs before this returns, otherwise when the
// answer comes. Callers must therefore push the lower entries beforehand, and the continuation
// must hold its values by copy, as it may outlive the caller.
void TutorialManager2::UpdateChapterData(int chapterId, std::function<void()> continuation) {
    if (UIChapter::HasChapterData(chapterId)) {
        continuation();
        return;
    }
    NetworkManager::Instance().RequestChapterData(
        chapterId, [chapterId, continuation](const ParameterArray& results) {
            if (const auto* envelope = UIParam::Get<boost::json::value>(results, 0)) {
                if (const auto* object = envelope->if_object()) {
                    if (const auto* msg = object->if_contains("msg")) {
                        DataManager::Instance().InitServerChapterData(*msg, false, chapterId);
                    }
                }
            }
            // Runs whatever the answer held, so a missing msg leaves the chapter's data unstored
            // but does not keep the page from opening.
            continuation();
        });
}

// Walks the whole story table and returns copies of the stage's lines in the table's order; a
// stage without lines gives an empty list.
std::vector<TableManager::StoryData> TutorialManager2::GetCurrentStoryDataList(int stageId) {
    std::vector<TableManager::StoryData> lines;
    const TableManager& tables = TableManager::Instance();
    for (const auto& [id, line] : tables.storyDataDic) {
        if (line.stage_id != stageId) {
            continue;
        }
        TableManager::StoryData copy = line;
        std::string text = tables.GetString(line.script_language_id);
        std::string written;
        for (char c : text) {
            // A real line break becomes the two characters backslash and n: "Hi", a break and "Jo"
            // are five characters going in and six coming out.
            if (c == '\n') {
                written += "\\n";
            } else {
                written += c;
            }
        }
        // In the copy this field now carries the text itself instead of its id, so it must not be
        // looked up again with GetString. The table's own line keeps its id.
        copy.script_language_id = written;
        lines.push_back(std::move(copy));
    }
    return lines;
}

// Clears the current page's popups first, then tries the seasonal tutorials, then the table. Pages
// may still be on their way when this returns, since season, chapter, profile and bingo answers
// can come later.
bool TutorialManager2::GoToStartPage(int tutorialId) {
    UIManager::Instance().ClearCurrentBaseInfoPopupDictionary(true);
    switch (static_cast<eTutorialId>(tutorialId)) {
        case eTutorialId::BrandAmbbassador_1:
            return StartInSeason("ActiveTutorialBrandAmbbassador_1", Season::openBrand,
                                 OpenAmbassadorPage);
        case eTutorialId::BrandAmbbassador_2:
            return StartInSeason("ActiveTutorialBrandAmbbassador_2", Season::openRegistration,
                                 OpenAmbassadorDressRoom);
        case eTutorialId::BrandAmbbassador_3:
            return StartInSeason("ActiveTutorialBrandAmbbassador_3", Season::openFeed,
                                 OpenAmbassadorPage);
        default:
            break;
    }
    const auto row = std::find_if(std::begin(kStartPages), std::end(kStartPages),
                                  [tutorialId](const StartPage& page) {
                                      return static_cast<int>(page.id) == tutorialId;
                                  });
    if (row == std::end(kStartPages)) {
        return true;
    }
    LogStart(row->name);
    if (row->open != nullptr) {
        row->open(*this);
        return true;
    }
    const int chapterId = row->chapter;
    // The lobby goes in before UpdateChapterData, which opens the chapter page within the call
    // when the data is already there; the other way round, the lobby's entry would land above the
    // map.
    PutUnder(eUIPage::UIMainLobby);
    UpdateChapterData(chapterId, [chapterId] { OpenChapterPage(chapterId); });
    return true;
}
