// The advisor's advices of the first tutorial runner: whether one can be shown now, the page put
// into a plain state before its first row, and the page given back after its last.

#include <cmath>
#include <string>

#include "brandzone/UIBrandAmbassador.h"
#include "closet/UICloset.h"
#include "closet/UICollectionBrandSelect.h"
#include "core/DateTime.h"
#include "core/TimeManager.h"
#include "craft/UICreationTheaterMain.h"
#include "craft/UIDesign.h"
#include "dressroom/UIDressRoom.h"
#include "engine/log.h"
#include "engine/settings_store.h"
#include "player/DataManager.h"
#include "social/diary/UIDiaryMain.h"
#include "story/UIChapter.h"
#include "tutorial/TutorialManager.h"
#include "tutorial/TutorialMessageBox.h"
#include "tutorial/TutorialPageMoves.h"
#include "ui/IContentsMove.h"
#include "ui/UIManager.h"

using namespace TutorialPageMoves;
using Advice = TutorialManager::eJangAdvice;
using Step = TutorialManager::eTutorialStep;

namespace {

constexpr const char* kTag = "Tutorial";
// Ten minutes, shared by the diary and magazine advices, which read different keys. The elapsed
// time is floored to whole seconds before the comparison, so 599.9 seconds still refuses and 600
// passes.
constexpr double kDiaryWaitSeconds = 600.0;
// Compared with createCount by "less than": 49 still passes, 50 is refused. Both advices count
// against the same createCount.
constexpr int kDiaryCreateLimit = 50;
// Ticks are 100-nanosecond steps from 0001-01-01.
constexpr double kTicksPerSecond = 1e7;

UIManager& Pages() { return UIManager::Instance(); }

// An empty stack gives End, which matches none of the pages compared against here, so callers need
// no separate check for a missing record.
eUIPage CurrentPage() {
    const auto current = Pages().GetCurrentUIBaseInfo();
    return current ? current->pageEnum : eUIPage::End;
}

// Seconds since the time stored under the key as a tick count; a missing or unreadable value is
// the earliest time there is.
double SecondsSinceStored(const char* key) {
    const std::string text = engine::Settings::GetString(key, "");
    // A present-day tick count is about 6.4e17, more than a double holds exactly, so it is rounded
    // to a multiple of 128 ticks. That is about 13 microseconds and does not matter for a wait
    // counted in seconds.
    const double ticks = std::floor(static_cast<double>(Utils::Int64Convert(text)));
    // AddSeconds takes seconds, hence the division: 6000000000 ticks become 600 seconds after the
    // earliest time.
    const DateTime stored = DateTime::MinValue().AddSeconds(ticks / kTicksPerSecond);
    return std::floor(TimeManager::Instance().presentServerTime().SecondsSince(stored));
}

// Returns false so that a check can end with "return Refuse(key)" or with "condition ||
// Refuse(key)". In the second form the toast appears only when the condition fails.
bool Refuse(const char* key) {
    Pages().SetToastPopup(TableManager::Instance().GetString(key));
    return false;
}

// Pops the top record only when it is that page (the stack logs any other).
void PopIf(eUIPage page) { Pages().PopUIBaseInfo(page); }

// A record's parameters and popup history given the saved ones (copied).
void RestoreInto(UIBaseInfo& record, const ParameterArray& param,
                 const tsl::ordered_map<eUIPopup, ParameterArray>& popups) {
    // The parameters are replaced whole, while the popups are merged: a saved popup overwrites the
    // entry of the same key, and other entries already in the record stay.
    record.pageParam = param;
    for (const auto& [popup, popupParam] : popups) {
        record.popupDic[popup] = popupParam;
    }
}

// The temple pages over the chapter, which the chapter's own reopening replaces.
void PopGirlTemplePages() {
    // The character page lies over the temple page and PopIf takes only the top record, so the
    // upper one has to go first. On another page nothing is popped.
    if (CurrentPage() == eUIPage::UIGirlTemple) {
        PopIf(eUIPage::UIGirlTemple);
    } else if (CurrentPage() == eUIPage::UIGirlTempleCharacter) {
        PopIf(eUIPage::UIGirlTempleCharacter);
        PopIf(eUIPage::UIGirlTemple);
    }
}

// The page hooks the advice calls before its first row and after its last; a hook whose page is
// not the current one is skipped.
void SetDesignAdviceState(bool on) {
    // Called with true before the first row and with false at the end, so the page leaves the
    // state it was put into.
    if (auto* page = Pages().GetCurrentPageInstance<UIDesign>()) {
        page->SetJangAdviceState(on);
    }
}

void SetAmbassadorAdviceState() {
    // Takes no on/off argument: the same call serves both the preparation and the restoring of the
    // two ambassador advices.
    if (auto* page = Pages().GetCurrentPageInstance<UIBrandAmbassador>()) {
        page->SetJangAdviceState();
    }
}

void ReopenCloset() {
    // The advice may end on the item detail or on the closet itself. Both branches remove the old
    // closet record before Open adds a new one, so the closet does not end up on the stack twice.
    if (CurrentPage() == eUIPage::UIClosetItemDetail) {
        PopIf(eUIPage::UIClosetItemDetail);
        PopIf(eUIPage::UICloset);
    } else {
        PopIf(eUIPage::UICloset);
    }
    // Opened without the saved parameters, unlike the dress room and the chapter.
    Open(eUIPage::UICloset);
}

void ReopenMagazine() {
    // The pages are unwound from the top down: decoration, dress room, then the diary main page
    // below them. Changing this order would leave records behind, because PopIf skips a page that
    // is not on top.
    if (CurrentPage() == eUIPage::UIDressRoomDeco) {
        PopIf(eUIPage::UIDressRoomDeco);
        PopIf(eUIPage::UIDressRoom);
    } else {
        PopIf(eUIPage::UIDressRoom);
    }
    PopIf(eUIPage::UIDiaryMain);
    IContentsMove::Get().MoveContents(eMoveContents::Magazine);
}

void ReopenTheatre() {
    // The exchange shop is popped together with the messenger under it; from elsewhere the
    // messenger or the field is tried. Each branch aims to bring the main page to the top, so that
    // the pop after the branches can take it before the theatre is entered anew.
    if (CurrentPage() == eUIPage::UIExchangeShop) {
        PopIf(eUIPage::UIExchangeShop);
        PopIf(eUIPage::UICreationTheaterMessenger);
    } else if (CurrentPage() == eUIPage::UICreationTheaterMessenger) {
        PopIf(eUIPage::UICreationTheaterMessenger);
    } else {
        PopIf(eUIPage::UICreationTheaterField);
    }
    PopIf(eUIPage::UICreationTheaterMain);
    IContentsMove::Get().MoveContents(eMoveContents::Theatre);
}

}  // namespace

// Answers whether the advice can start now and shows the reason as a toast when it cannot, so a
// caller need not add a message. It changes no advice state. Kinds without a case of their own are
// allowed.
bool TutorialManager::CanProcessingJangAdvice(eJangAdvice kind) {
    DataManager& data = DataManager::Instance();
    switch (kind) {
        case Advice::none:
            return Refuse("advice_notsupport");
        case Advice::jangJourney:
            // Refused only when both checks fail: having the whole tutorial complete, or just its
            // Likeability step, is enough.
            if (!IsCompletedTutorial() && !IsCompletedTutorial(static_cast<int>(Step::Likeability))) {
                return Refuse("advice_jangjourney_error");
            }
            return true;
        case Advice::dispatch:
            return data.GetDispatchProgressCount() == 0 || Refuse("advice_dispatch_error");
        case Advice::club: {
            if (CurrentPage() == eUIPage::UIClubList) {
                return Refuse("advice_club_error");
            }
            const DateTime now = TimeManager::Instance().presentServerTime();
            // Closed for the first hour of Monday by server time, 00:00 to 00:59, whatever the
            // device clock says.
            if (now.DayOfWeek() == DayOfWeek::Monday && now.Hour() == 0) {
                return Refuse("advice_ambassador_error");
            }
            return true;
        }
        case Advice::diary:
            if (SecondsSinceStored("DiaryLastPageCreateTime") < kDiaryWaitSeconds) {
                return Refuse("advice_diary_error");
            }
            return data.serverUserDiaryData.createCount < kDiaryCreateLimit ||
                   Refuse("advice_stylemagazine_error");
        case Advice::magazine:
            if (SecondsSinceStored("DiaryLastStyleCreateTime") < kDiaryWaitSeconds) {
                return Refuse("advice_magazine_error");
            }
            return data.serverUserDiaryData.createCount < kDiaryCreateLimit ||
                   Refuse("advice_stylemagazine_error");
        case Advice::brandAmbbassador2: {
            const auto& seasons = TableManager::Instance().ambassadorSeasonDic;
            const auto season = seasons.find(UIBrandAmbassador::GetSeasonId());
            // A season id with no row in the table is refused like a season that is not in play.
            // The order of the test matters, since the end iterator must not be read.
            if (season == seasons.end() || !season->second.IsPlaySeason()) {
                return Refuse("advice_ambassador_error");
            }
            return true;
        }
        default:
            return true;
    }
}

// Starts an advice: loads its rows, saves what the page needs to be given back, prepares the page
// and shows the first box. InactiveJangAdvice is the counterpart and relies on the fields set
// here.
void TutorialManager::ActiveJangAdvice(eJangAdvice kind) {
    const auto& table = TableManager::Instance().jangAdviceDic;
    const auto rows = table.find(static_cast<int>(kind));
    _type = eType::advice;
    _currAdviceStep = kind;
    _currStepIdx = 0;
    // The rows are copied into the runner's list. A kind without rows gets an empty list instead
    // of the rows of an earlier advice.
    _currStepList = rows != table.end() ? rows->second : std::vector<TableManager::TutorialClientData>{};
    _savedPageParam.clear();
    _savedPopupDic.clear();
    // Saved before the page is changed. The fields were cleared just above, so a page without
    // parameters does not inherit those of the previous advice.
    if (const auto current = Pages().GetCurrentUIBaseInfo(); current && !current->pageParam.empty()) {
        _savedPageParam = current->pageParam;
    }
    if (kind == Advice::dispatch) {
        auto& stack = Pages().uiBaseInfoList;
        const size_t count = stack.size();
        if (count < 2 || (stack[count - 1]->pageEnum != eUIPage::UIDispatch &&
                          stack[count - 2]->pageEnum != eUIPage::UIChapter)) {
            engine::Log::Error(kTag, "wrong path");
            _currAdviceStep = Advice::none;
            return;
        }
        // The record below the top is rewritten in place. Its parameters and popups go to the
        // saved fields first, replacing the top page's parameters, because RestoreAdvicePage
        // writes them back from there.
        UIBaseInfo& second = *stack[count - 2];
        _savedPageParam = second.pageParam;
        _savedPopupDic = second.popupDic;
        second.popupDic.clear();
        second.pageParam = ChapterPage(CHAPTER_GOD_1);
        // The box is opened from the continuation, so it waits for the chapter's data; the other
        // kinds open it at once.
        UpdateChapterData(CHAPTER_GOD_1, [] { TutorialManager::Instance().ActiveMessageBox(); });
        return;
    }
    PrepareAdvicePage();
    ActiveMessageBox();
}

// Chooses by _currAdviceStep, which must be set before the call. A page instance that is not the
// current one comes back null and its step is skipped, so the advice still goes on to its box.
void TutorialManager::PrepareAdvicePage() {
    switch (_currAdviceStep) {
        case Advice::dressroomLobby:
        case Advice::dressroomStage:
            if (auto* page = Pages().GetCurrentPageInstance<UIDressRoom>()) {
                page->SetJangAdviceState();
            }
            return;
        case Advice::journey:
            if (auto* page = Pages().GetCurrentPageInstance<UIChapter>()) {
                page->ChapterChange(CHAPTER_GIRL_1);
            }
            return;
        case Advice::closet:
            if (auto* page = Pages().GetCurrentPageInstance<UICloset>()) {
                page->SetJangAdviceState();
            }
            return;
        case Advice::collection:
            if (auto* page = Pages().GetCurrentPageInstance<UICollectionBrandSelect>()) {
                page->SetJangAdviceState();
            }
            return;
        case Advice::dye:
        case Advice::design:
        case Advice::soul:
        case Advice::upcycle:
        case Advice::jangWorkshop:
        case Advice::secretLab:
            SetDesignAdviceState(true);
            return;
        case Advice::diary:
        case Advice::magazine:
            if (auto* page = Pages().GetCurrentPageInstance<UIDiaryMain>()) {
                page->SetJangAdviceState();
            }
            return;
        case Advice::brandAmbbassador1:
        case Advice::brandAmbbassador2:
            SetAmbassadorAdviceState();
            return;
        case Advice::theatre:
            // The messenger stands over the theatre's main page: closing it rebuilds the main
            // page, which the advice then explains from its first theatre.
            if (CurrentPage() == eUIPage::UICreationTheaterMessenger) {
                Pages().RemoveUIBaseInfo();
            }
            if (auto* page = Pages().GetCurrentPageInstance<UICreationTheaterMain>()) {
                page->SetJangAdviceState();
            }
            return;
        default:
            return;
    }
}

// Ends an advice after its last row or when the skip button is pressed, so the player may be on
// any page the rows lead to.
void TutorialManager::InactiveJangAdvice() {
    Pages().ClearCurrentBaseInfoPopupDictionary(true);
    // Must run before the step is reset, since it chooses by _currAdviceStep. It also comes after
    // the popup history is cleared; otherwise the popups it gives back to a chapter on top would
    // be lost again.
    RestoreAdvicePage();
    _currAdviceStep = Advice::none;
    _currStepIdx = 0;
    InactiveMessageBox();
}

void TutorialManager::RestoreAdvicePage() {
    // Gives a reopened page the parameters it had when the advice began.
    const auto reopen = [this](eUIPage page) { Open(page, _savedPageParam); };
    switch (_currAdviceStep) {
        case Advice::dressroomLobby:
        case Advice::dressroomStage:
            PopIf(eUIPage::UIDressRoom);
            reopen(eUIPage::UIDressRoom);
            return;
        case Advice::dye:
        case Advice::design:
        case Advice::soul:
        case Advice::upcycle:
        case Advice::jangWorkshop:
        case Advice::secretLab:
            SetDesignAdviceState(false);
            return;
        case Advice::fashionWeek:
            if (CurrentPage() == eUIPage::UIFashionWeekVote) {
                Pages().RemoveUIBaseInfo();
            }
            return;
        case Advice::journey:
            // The chapter is the second parameter, so at least two saved values are needed to
            // return to it. With fewer, the page stays on the chapter it shows.
            if (auto* page = Pages().GetCurrentPageInstance<UIChapter>();
                page != nullptr && _savedPageParam.size() > 1) {
                page->ChapterChange(UIParam::GetOr(_savedPageParam, 1, CHAPTER_GIRL_1));
            }
            return;
        case Advice::jangJourney:
            // Uncovers the chapter first, because the next pop works only if the chapter is on
            // top.
            PopGirlTemplePages();
            PopIf(eUIPage::UIChapter);
            reopen(eUIPage::UIChapter);
            return;
        case Advice::dispatch: {
            auto& stack = Pages().uiBaseInfoList;
            // The advice can end on the chapter or on the dispatch page over it. In the first case
            // the top record gets its saved content back; in the second the record below does, and
            // the old dispatch page is popped. Either way a fresh dispatch page is then opened
            // over the chapter.
            if (CurrentPage() == eUIPage::UIChapter && !stack.empty()) {
                RestoreInto(*stack.back(), _savedPageParam, _savedPopupDic);
            } else if (CurrentPage() == eUIPage::UIDispatch && stack.size() >= 2) {
                RestoreInto(*stack[stack.size() - 2], _savedPageParam, _savedPopupDic);
                PopIf(eUIPage::UIDispatch);
            }
            Open(eUIPage::UIDispatch);
            return;
        }
        case Advice::club:
            // One record is removed when the advice ended on a page other than the club's main
            // page.
            if (CurrentPage() != eUIPage::UIClubMain) {
                Pages().RemoveUIBaseInfo();
            }
            return;
        case Advice::closet:
            ReopenCloset();
            return;
        case Advice::collection:
            if (CurrentPage() == eUIPage::UICollectionSetSelect) {
                Pages().RemoveUIBaseInfo();
            }
            return;
        case Advice::diary:
            // The question page can cover the diary, so it is tried first; when it is not on top
            // this pop changes nothing and the diary's own follows.
            PopIf(eUIPage::UIDiaryQnA);
            PopIf(eUIPage::UIDiaryMain);
            IContentsMove::Get().MoveContents(eMoveContents::Diary);
            return;
        case Advice::magazine:
            ReopenMagazine();
            return;
        case Advice::brandAmbbassador1:
        case Advice::brandAmbbassador2:
            SetAmbassadorAdviceState();
            return;
        case Advice::theatre:
            ReopenTheatre();
            return;
        default:
            return;
    }
}
