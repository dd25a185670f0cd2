#include "tutorial/TutorialManager2.h"

#include <cctype>
#include <span>
#include <string>

#include "core/GameManager.h"
#include "lobby/SceneMainLobby.h"
#include "net/NetworkManager.h"
#include "player/DataManager.h"
#include "tutorial/TutorialManager.h"
#include "ui/UIManager.h"

namespace {

const engine::Connection kReset =
    GameManager::ClearOnReset<TutorialManager2>(GameManager::eResetTurn::Tutorial);

// The floors below reach the manager through the gate, registered as the library loads.
[[maybe_unused]] const bool kGateRegistered = [] {
    TutorialGate::Register([]() -> TutorialGate& { return TutorialManager2::Instance(); });
    return true;
}();

bool IsNo(const std::string& flag) {
    return flag.size() == 1 && std::toupper(static_cast<unsigned char>(flag[0])) == 'N';
}

}  // namespace

void TutorialManager2::Init() {
    MonoSingleton::Init();
}

// No tutorial plays afterwards.
bool TutorialManager2::IsFirstRunnerPlaying() const {
    return TutorialManager::Instance().isTutorialPlaying;
}

void TutorialManager2::Clear() {
    MonoSingleton::Clear();
    m_isTutorialPlaying = false;
    m_isJangsAdvice = false;
    m_currentTutorialId = NONE_TUTORIAL;
}

bool TutorialManager2::IsForceTutorialAllCompleted() const {
    return AllCompleted(FORCE_TUTORIAL);
}

bool TutorialManager2::IsClearPrecedingTutorialBeforeJourney() const {
    return AllCompleted(TUTORIAL_BEFORE_OPEN_JOURNEY);
}

bool TutorialManager2::IsCompleted(int tutorialId) const {
    const DataManager& data = DataManager::Instance();
    if (!_tutorialDataInitialized) {
        return data.m_cMyInfo->tutorial_complete_yn == "Y";
    }
    const auto record = data.serverTutorialDataDic.find(tutorialId);
    const std::string flag =
        record != data.serverTutorialDataDic.end() ? record->second.complete_yn : std::string();
    return flag.size() == 1 && std::toupper(static_cast<unsigned char>(flag[0])) == 'Y';
}

bool TutorialManager2::AllCompleted(std::span<const int> tutorials) const {
    const DataManager& data = DataManager::Instance();
    const bool accountDone = data.m_cMyInfo->tutorial_complete_yn == "Y";
    if (!_tutorialDataInitialized || accountDone) {
        return accountDone;
    }
    for (int id : tutorials) {
        const auto record = data.serverTutorialDataDic.find(id);
        if (record == data.serverTutorialDataDic.end() || IsNo(record->second.complete_yn)) {
            return false;
        }
    }
    return true;
}

int TutorialManager2::HookingChapterId(int chapterId) const {
    return IsClearPrecedingTutorialBeforeJourney() ? chapterId : CHAPTER_JANG;
}

namespace {

void OpenMainLobbyPage() {
    UIManager::Instance().AddUIBaseInfo(UIBaseInfo::Make(eUIPage::UIMainLobby), {}, false);
}

}  // namespace

engine::Routine TutorialManager2::CoCheckTutorialAllFinish() {
    if (DataManager::Instance().m_cMyInfo->tutorial_complete_yn == "Y") {
        OpenMainLobbyPage();
        co_return;
    }
    engine::WaitUntil session{[] { return !GameManager::Instance().GetSession().empty(); }};
    co_await session;
    auto answered = std::make_shared<bool>(false);
    NetworkManager::Instance().RequestGetTutorial([answered](const ParameterArray& results) {
        if (const auto* envelope = UIParam::Get<boost::json::value>(results, 0)) {
            DataManager::Instance().InitServerTutorialData(*envelope);
        }
        TutorialManager2::Instance()._tutorialDataInitialized = true;
        *answered = true;
    });
    engine::WaitUntil fetched{[answered] { return *answered; }};
    co_await fetched;
    if (auto* scene = dynamic_cast<SceneMainLobby*>(GameManager::Instance().GetCurScene())) {
        scene->SetActiveCover(false);
    }
    OpenMainLobbyPage();
}

void TutorialManager2::StopPlaying() {
    if (IsTutorialPlaying()) {
        Clear();
    }
}
