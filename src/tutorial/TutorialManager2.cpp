#include "tutorial/TutorialManager2.h"

#include <cctype>
#include <span>
#include <string>

#include "player/DataManager.h"

namespace {

bool IsNo(const std::string& flag) {
    return flag.size() == 1 && std::toupper(static_cast<unsigned char>(flag[0])) == 'N';
}

}  // namespace

void TutorialManager2::Init() {
    MonoSingleton::Init();
}

// No tutorial plays afterwards.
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
