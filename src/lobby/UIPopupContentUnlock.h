#pragma once
// The announcement of contents the player has just unlocked (eUIPopup 77), one entry after
// another: the content's name, a short text and its menu icon. The lobby opens it after a stage
// result or a level-up (UIMainLobby::SetNotifyOpeningContent) with [the list of what opened, the
// action to run once all are seen]; the action is optional.
//
// Entries are eLimitedContents values, and 0 for the journey's hard difficulty. Confirming the
// soul-making or the secret-lab entry first tells the server (PUT /v1/contents) and shows the
// next entry only on its answer; a refusal leaves the entry up, and confirming again asks again.
// Confirms while that answer is awaited are ignored (the back key is not blocked by the request
// layer's overlay), so an entry is never skipped by a second answer.
// The close and back-key road confirms too, so the popup goes only after its last entry.
//
// Template: "UI/Popup/UIPopupContentUnlock" (NavPopupTemplates).

#include <string>
#include <vector>

#include "engine/object.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "player/eLimitedContents.h"
#include "ui/UIParam.h"
#include "ui/UIPopup.h"

class UIPopupContentUnlock : public UIPopup {
public:
    engine::Ref<engine::Label> titleLabel;
    engine::Ref<engine::Label> contentsNameLabel;
    engine::Ref<engine::Label> descLabel;
    engine::Ref<engine::Label> buttonLabel;
    engine::Ref<engine::Sprite> contentIcon;
    engine::Ref<engine::GameObject> contentIconRoot;

    std::vector<int> openContentsList;
    UIAction confirmAction;
    // The next entry to show.
    int index = 0;
    // The content of the entry on display; 0 while the hard-difficulty entry is up.
    eLimitedContents curOpenContent = static_cast<eLimitedContents>(0);

    // Name key, text key and icon sprite of an entry; an empty icon hides the holder, and
    // `hidesIcon` marks the two whose holder is hidden outright.
    struct Entry {
        const char* nameKey;
        const char* textKey;
        const char* icon;
        bool hidesIcon = false;
    };
    // The entry of a content, or null for a value that has none.
    static const Entry* FindEntry(int content);
    static const Entry kHardDifficulty;

    void SetData(const ParameterArray& param) override;
    void OnClose() override;
    void OnClickConfirm() override;

private:
    void ShowNewContentsPopup();
    bool awaitingAnswer_ = false;
    void ShowNextOrClose();
};
