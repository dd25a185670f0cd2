// The guide-mission jump: after a move, the wait for the page it enters and the goal's detail
// opened there.

#include <memory>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/log.h"
#include "lobby/ContentsMoveManager.h"
#include "net/NetworkManager.h"
#include "player/DataManager.h"
#include "tables/TableManager.h"
#include "tutorial/IngameEvtManager.h"
#include "ui/IChapterPage.h"
#include "ui/IDesignPage.h"
#include "ui/UIManager.h"

namespace {

constexpr const char* kTag = "ContentsMoveManager";

double RealNow() {
    return engine::Engine::Exists() ? engine::Engine::Get().Time().realtimeSinceStartup : 0.0;
}

bool IsDesignValue(eMoveContents contents) {
    switch (contents) {
        case eMoveContents::DesignCraft:
        case eMoveContents::ClothReform:
        case eMoveContents::Upcycle:
        case eMoveContents::SoulRealization:
        case eMoveContents::JangWorkshop:
            return true;
        default:
            return false;
    }
}

// Notes any page entered other than the awaited one, for as long as the wait lives: the page
// stack announces every page it opens, so two pages opened in one frame are both seen.
class EnteredElsewhere {
public:
    explicit EnteredElsewhere(eUIPage awaited)
        : key_("GuideMissionWait" + std::to_string(++count_)),
          seen_(std::make_shared<bool>(false)) {
        const std::string page = std::to_string(static_cast<int>(awaited));
        IngameEvtManager::Instance().AddListener(
            eEvtType::Enter, key_,
            // [the event kind, the page number].
            [seen = seen_, page](const std::vector<std::string>& param) {
                if (param.size() < 2 || param[1] != page) {
                    *seen = true;
                }
                return false;
            });
    }
    ~EnteredElsewhere() {
        if (IngameEvtManager* events = IngameEvtManager::IsExist()) {
            events->RemoveListener(eEvtType::Enter, key_);
        }
    }
    EnteredElsewhere(const EnteredElsewhere&) = delete;
    EnteredElsewhere& operator=(const EnteredElsewhere&) = delete;

    bool Seen() const { return *seen_; }

private:
    static inline int count_ = 0;
    std::string key_;
    std::shared_ptr<bool> seen_;
};

}  // namespace

void ContentsMoveManager::GuideMissionWait(eMoveContents contents, int target, int count) {
    StartRoutine(CoGuideMissionWait(contents, target, count));
}

engine::Routine ContentsMoveManager::CoGuideMissionWait(eMoveContents contents, int target,
                                                        int count) {
    UIManager& ui = UIManager::Instance();
    const bool design = IsDesignValue(contents);
    const bool journey = contents == eMoveContents::Journey;
    // Any page entered meanwhile other than the awaited one means the player went elsewhere, or
    // the move was refused and the player moved on: the wait is over.
    const EnteredElsewhere elsewhere(journey ? eUIPage::UIChapter : eUIPage::UIDesign);
    auto wentElsewhere = [&elsewhere] { return elsewhere.Seen(); };

    // A request still queued counts as outstanding as well as one sent: between two requests of
    // one move the next may not have gone out yet.
    while (NetworkManager::Instance().HasPendingRequest()) {
        if (wentElsewhere()) {
            co_return;
        }
        co_await engine::NextFrame{};
    }
    if (!design && !journey) {
        co_return;
    }
    const double deadline = RealNow() + GUIDE_MISSION_WAIT_SECONDS;
    auto givenUp = [&deadline, &wentElsewhere] { return wentElsewhere() || RealNow() >= deadline; };

    if (design) {
        // Gone stale first: a design page the player came to later is not the move's.
        while (givenUp() || ui.GetCurrentPageInstance<IDesignPage>() == nullptr) {
            if (givenUp()) {
                engine::Log::Warning(
                    kTag, "guide mission: no design page came for wear " + std::to_string(target));
                co_return;
            }
            co_await engine::NextFrame{};
        }
        IDesignPage* page = ui.GetCurrentPageInstance<IDesignPage>();
        const auto& wears = TableManager::Instance().wearDataDic;
        const auto wear = wears.find(target);
        page->onClickCategory(wear != wears.end() ? wear->second.type : 0);
        page->OpenIteminfoPopup(target, true, count);
        co_return;
    }

    const auto& stages = TableManager::Instance().stageDataDic;
    const auto stage = stages.find(target);
    if (stage == stages.end()) {
        // No chapter to wait for: the record of chapter 0 never comes.
        engine::Log::Error(kTag, "guide mission: no stage row " + std::to_string(target));
        co_return;
    }
    const int chapterId = stage->second.chapter_id;
    const auto& chapters = DataManager::Instance().serverJourneyData.userChapterDataDic;
    while (givenUp() || !chapters.contains(chapterId)) {
        if (givenUp()) {
            engine::Log::Warning(
                kTag, "guide mission: chapter " + std::to_string(chapterId) + " never came");
            co_return;
        }
        co_await engine::NextFrame{};
    }
    if (IChapterPage* page = ui.GetCurrentPageInstance<IChapterPage>()) {
        page->ShowInfoPopup(target);
    }
}
