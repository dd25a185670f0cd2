#include "tutorial/TutorialManager2.h"

#include <cctype>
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
}

bool TutorialManager2::IsForceTutorialAllCompleted() const {
    const DataManager& data = DataManager::Instance();
    const bool accountDone = data.m_cMyInfo->tutorial_complete_yn == "Y";
    if (!_tutorialDataInitialized || accountDone) {
        return accountDone;
    }
    for (int id : FORCE_TUTORIAL) {
        const auto record = data.serverTutorialDataDic.find(id);
        if (record == data.serverTutorialDataDic.end() || IsNo(record->second.complete_yn)) {
            return false;
        }
    }
    return true;
}
