// The lobby entry of the tutorials: the progress request, the resume of the tutorial in progress
// or of the first unfinished forced one, and the start page each tutorial begins on.

#include <string>

#include "brandzone/UIBrandAmbassador.h"
#include "core/DateTime.h"
#include "core/GameManager.h"
#include "core/TimeManager.h"
#include "craft/UIDesign.h"
#include "engine/log.h"
#include "net/NetworkManager.h"
#include "player/DataManager.h"
#include "social/UIDiaryMain.h"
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

void CancelPlaying() {
    if (TutorialManager2::Instance().curTutorialAction) {
        TutorialManager2::Instance().curTutorialAction->Cancel();
    }
}

}  // namespace

engine::Routine TutorialManager2::CoCheckTutorialAllFinish() {
    if (IsAccountTutorialDone()) {
        OpenMainLobbyPage();
        co_return;
    }
    engine::WaitUntil hasSession{[] { return !GameManager::Instance().GetSession().empty(); }};
    co_await hasSession;
    co_await CoRequestProgress();
}

bool TutorialManager2::IsAccountTutorialDone() {
    return DataManager::Instance().m_cMyInfo->tutorial_complete_yn == "Y";
}

engine::Routine TutorialManager2::CoRequestProgress() {
    for (int attempt = 0;; ++attempt) {
        auto answered = std::make_shared<bool>(false);
        NetworkManager::Instance().RequestGetTutorial([answered](const ParameterArray& results) {
            *answered = true;
            TutorialManager2::Instance().RequestGetTutorialCallBack(results);
        });
        // An error answer shows its popup and never calls back: the queue then runs dry
        // without the answer.
        engine::WaitUntil requestEnded{[answered] {
            return *answered || !NetworkManager::Instance().HasPendingRequest();
        }};
        co_await requestEnded;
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
        engine::WaitUntil chosen{[choice] { return *choice != 0; }};
        co_await chosen;
        if (*choice == 2) {
            GameManager::Instance().ResetGame();
            co_return;
        }
    }
}

void TutorialManager2::RequestGetTutorialCallBack(const ParameterArray& results) {
    if (const auto* envelope = UIParam::Get<boost::json::value>(results, 0)) {
        DataManager::Instance().InitServerTutorialData(*envelope);
    }
    _tutorialDataInitialized = true;
    if (auto* scene = dynamic_cast<ICoveredScene*>(GameManager::Instance().GetCurScene())) {
        scene->SetActiveCover(false);
    }
    Run(CheckCurrentProgressingTutorialOnLogin());
}

engine::Routine TutorialManager2::CheckCurrentProgressingTutorialOnLogin() {
    const auto& table = TableManager::Instance().tutorialClientDataDic2;
    const int inProgress = DataManager::Instance().m_cMyInfo->inprogress_tutorial;
    int resume = 0;
    if (inProgress != 0) {
        const auto found = table.find(inProgress);
        if (found != table.end() && !found->second.empty() && found->second.front().is_use) {
            resume = inProgress;
        }
    }
    if (resume == 0) {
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
    for (int frame = 0; frame < RESUME_WAIT_FRAMES; ++frame) {
        co_await engine::NextFrame{};
    }
    co_await StartTutorial(resume);
}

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
            continuation();
        });
}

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
            if (c == '\n') {
                written += "\\n";
            } else {
                written += c;
            }
        }
        copy.script_language_id = written;
        lines.push_back(std::move(copy));
    }
    return lines;
}

bool TutorialManager2::GoToStartPage(int tutorialId) {
    UIManager::Instance().ClearCurrentBaseInfoPopupDictionary(true);
    const auto logName = [](const char* name) {
        engine::Log::Info(kTag, std::string("Tutorial manager ") + name);
    };
    const auto chapterUnderLobby = [this, &logName](const char* name, int chapterId) {
        logName(name);
        PutUnder(eUIPage::UIMainLobby);
        UpdateChapterData(chapterId, [chapterId] { OpenChapterPage(chapterId); });
    };
    // The ambassador tutorials start only in their season phase. A phase known at once decides
    // here; one that comes later from the server cancels the tutorial begun meanwhile.
    const auto ambassador = [](const char* name, UIBrandAmbassador::eAmbassadorSeasonState wanted,
                               std::function<void()> open) {
        engine::Log::Info(kTag, std::string("Tutorial manager ") + name);
        auto decided = std::make_shared<int>(-1);
        auto answeredAtOnce = std::make_shared<bool>(true);
        UIBrandAmbassador::CheckSeasonState(
            [decided, answeredAtOnce, wanted, open](UIBrandAmbassador::eAmbassadorSeasonState state) {
                bool go = state == wanted;
                if (go && wanted == UIBrandAmbassador::eAmbassadorSeasonState::openBrand) {
                    const auto season = TableManager::Instance().ambassadorSeasonDic.find(
                        UIBrandAmbassador::GetSeasonId());
                    go = season != TableManager::Instance().ambassadorSeasonDic.end() &&
                         TimeManager::Instance().presentServerTime().Day() !=
                             season->second.GetEndDate().Day();
                }
                *decided = go ? 1 : 0;
                if (go) {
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
        return *decided != 0;
    };
    using Season = UIBrandAmbassador::eAmbassadorSeasonState;
    switch (static_cast<eTutorialId>(tutorialId)) {
        case eTutorialId::JangsJourney1_1:
            return true;
        case eTutorialId::Shop:
            logName("ActiveTutorialShop");
            PutUnder(eUIPage::UIMainLobby);
            UpdateChapterData(CHAPTER_JANG, [] {
                OpenChapterPage(CHAPTER_JANG);
                OpenDressRoomForStage(FirstRowStage(2, 10102), CHAPTER_JANG);
            });
            return true;
        case eTutorialId::JangsJourney1_2:
            logName("ActiveTutorialLabyrinth_2");
            PutUnder(eUIPage::UIMainLobby);
            PutUnder(eUIPage::UIChapter, ChapterPage(CHAPTER_JANG));
            PutUnder(eUIPage::UIStory);
            UpdateChapterData(CHAPTER_JANG,
                              [] { OpenDressRoomForStage(FirstRowStage(3, 10102), CHAPTER_JANG); });
            return true;
        case eTutorialId::LuckyShop:
            logName("ActiveTutorialLuckyShop");
            PutUnder(eUIPage::UIMainLobby);
            UpdateChapterData(CHAPTER_JANG, [] {
                OpenChapterPage(CHAPTER_JANG);
                UIManager::Instance().AddPopup(
                    eUIPopup::UIPopupStageInfo,
                    Utils::ToParameter(eChapterState::LabyrinthGarden, CHAPTER_JANG, 10103), false);
            });
            return true;
        case eTutorialId::JangsJourney1_3:
            logName("ActiveTutorialLabyrinth_3");
            LobbyUnlessCurrent();
            return true;
        case eTutorialId::GoToLobby:
            chapterUnderLobby("ActiveTutorialMoveCountryJourney", CHAPTER_JANG);
            return true;
        case eTutorialId::GetRoute:
            logName("ActiveTutorialGetRoute");
            PutUnder(eUIPage::UIMainLobby);
            PutUnder(eUIPage::UIChapter, ChapterPage(CHAPTER_GIRL_1));
            UpdateChapterData(CHAPTER_GIRL_1, [] { OpenDressRoomForStage(21102, CHAPTER_GIRL_1); });
            return true;
        case eTutorialId::CraftReform_1:
            chapterUnderLobby("ActiveTutorialCraftReform_1", CHAPTER_GIRL_1);
            return true;
        case eTutorialId::CraftReform_2: {
            logName("ActiveTutorialCraftReform_2");
            const auto current = UIManager::Instance().GetCurrentUIBaseInfo();
            if (!current || current->pageEnum != eUIPage::UIDesign) {
                Open(eUIPage::UIDesign, Utils::ToParameter(eDesignPageState::Reform));
            }
            return true;
        }
        case eTutorialId::CraftReform_3:
            logName("ActiveTutorialCraftReform_3");
            LobbyUnlessCurrent();
            return true;
        case eTutorialId::FashionAcademy:
            chapterUnderLobby("ActiveTutorialFashionAcademy", CHAPTER_GIRL_1);
            return true;
        case eTutorialId::SetProfile: {
            logName("ActiveTutorialSetProfile");
            LobbyUnlessCurrent();
            NetworkManager::Instance().RequestGetProfile(
                DataManager::Instance().m_cMyInfo->user_id, [](const ParameterArray& results) {
                    UIManager::Instance().AddPopup(
                        eUIPopup::UIPopupProfile,
                        Utils::ToParameter(results.empty() ? std::any() : results[0], 0), true);
                });
            return true;
        }
        case eTutorialId::FashionWeek:
            chapterUnderLobby("ActiveTutorialFashionWeek", CHAPTER_GIRL_1);
            return true;
        case eTutorialId::CraftDesign_1:
            chapterUnderLobby("ActiveTutorialCraftDesign_1", CHAPTER_GIRL_2);
            return true;
        case eTutorialId::CraftDesign_2:
            logName("ActiveTutorialCraftDesign_2");
            LobbyUnlessCurrent();
            Open(eUIPage::UIDesign, Utils::ToParameter(eDesignPageState::DesignCraft));
            return true;
        case eTutorialId::Tag:
            logName("ActiveTutorialTag");
            PutUnder(eUIPage::UIMainLobby);
            PutUnder(eUIPage::UIChapter, ChapterPage(CHAPTER_GIRL_2));
            PutUnder(eUIPage::UIStory);
            UpdateChapterData(CHAPTER_GIRL_2, [] { OpenDressRoomForStage(21203, CHAPTER_GIRL_2); });
            return true;
        case eTutorialId::Diary:
            logName("ActiveTutorialDiary");
            LobbyUnlessCurrent();
            Open(eUIPage::UIDiaryMain, Utils::ToParameter(UIDiaryMain::DiaryState{.isPage = true}));
            return true;
        case eTutorialId::Goddess:
            chapterUnderLobby("ActiveTutorialGoddess", CHAPTER_GIRL_2);
            return true;
        case eTutorialId::Labyrinth_4:
            chapterUnderLobby("ActiveTutorialLabyrinth_4", CHAPTER_GIRL_2);
            return true;
        case eTutorialId::Likeability:
            chapterUnderLobby("ActiveTutorialLakeability", CHAPTER_JANG);
            return true;
        case eTutorialId::CraftWorkshop_1:
            logName("ActiveTutorialCraftWorkshop_1");
            PutUnder(eUIPage::UIMainLobby);
            return true;
        case eTutorialId::CraftWorkshop_2:
            logName("ActiveTutorialCraftWorkshop_2");
            PutUnder(eUIPage::UIMainLobby);
            Open(eUIPage::UIDesign, Utils::ToParameter(eDesignPageState::JangWorkshop));
            return true;
        case eTutorialId::CraftSoul_1:
            chapterUnderLobby("ActiveTutorialCraftSoul_1", CHAPTER_GOD_1);
            return true;
        case eTutorialId::CraftSoul_2:
            logName("ActiveTutorialCraftSoul_2");
            LobbyUnlessCurrent();
            return true;
        case eTutorialId::Bingo:
            logName("ActiveTutorialBingo");
            PutUnder(eUIPage::UIMainLobby);
            OpenBingoPage({});
            return true;
        case eTutorialId::Club:
            chapterUnderLobby("ActiveTutorialClub", CHAPTER_GIRL_3);
            return true;
        case eTutorialId::Dispatch:
            chapterUnderLobby("ActiveTutorialDispatch", CHAPTER_GOD_1);
            return true;
        case eTutorialId::DailyMission:
            chapterUnderLobby("ActiveTutorialDailyMission", CHAPTER_GIRL_1);
            return true;
        case eTutorialId::Closet_1:
            chapterUnderLobby("ActiveTutorialCloset_1", CHAPTER_GIRL_2);
            return true;
        case eTutorialId::Closet_2:
            logName("ActiveTutorialCloset_2");
            LobbyUnlessCurrent();
            return true;
        case eTutorialId::BrandAmbbassador_1:
            return ambassador("ActiveTutorialBrandAmbbassador_1", Season::openBrand,
                              [] { Open(eUIPage::UIBrandAmbassador); });
        case eTutorialId::BrandAmbbassador_2:
            return ambassador("ActiveTutorialBrandAmbbassador_2", Season::openRegistration, [] {
                Open(eUIPage::UIDressRoom,
                     Utils::ToParameter(eUIPage::UIBrandAmbassador, false,
                                        DataManager::Instance().currentDiaryPageDetailData.brand_id,
                                        false));
            });
        case eTutorialId::BrandAmbbassador_3:
            return ambassador("ActiveTutorialBrandAmbbassador_3", Season::openFeed,
                              [] { Open(eUIPage::UIBrandAmbassador); });
        case eTutorialId::SecretLab:
            chapterUnderLobby("ActiveTutorialSecretLab", CHAPTER_GIRL_3);
            return true;
    }
    return true;
}
