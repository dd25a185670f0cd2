#pragma once
// The guide story (eUIPopup 156): the short scene a claimed guide mission plays before its
// rewards. Each line shows up to two standing characters, the speaker's name box and the line
// typed out in a text box of the line's look; a tap completes the line, the next tap (or the
// next button) goes on; after the last line the common reward popup shows the mission's rewards.
//
// Parameters: [the story's lines (std::vector<TableManager::GuideStoryData>), the rewards to show
// afterwards (std::vector<RewardInfo>)].
//
// Typing steps one character (a UTF-8 sequence) every typingSpeed seconds; backslashes are
// skipped without a pause, and a colour tag is revealed together with the text it colours and
// the character after its closing tag.
//
// Template: "UI/Popup/UIPopupGuideStory" (MissionTemplates).

#include <array>
#include <string>
#include <vector>

#include "engine/object.h"
#include "engine/routine.h"
#include "engine/widgets/label.h"
#include "player/RewardInfo.h"
#include "tables/TableManager.h"
#include "ui/UIPopup.h"

class UIPopupGuideStory : public UIPopup {
public:
    static constexpr int kTextBoxes = 4;

    engine::Ref<engine::Label> leftNameLabel;
    engine::Ref<engine::Label> rightNameLabel;
    engine::Ref<engine::Label> textBoxLabel;
    engine::Ref<engine::GameObject> leftCharPos;
    engine::Ref<engine::GameObject> rightCharPos;
    engine::Ref<engine::GameObject> leftNameBoxObj;
    engine::Ref<engine::GameObject> rightNameBoxObj;
    engine::Ref<engine::GameObject> nextBtn;
    std::array<engine::Ref<engine::GameObject>, kTextBoxes> textBoxStateArr;  // index type - 1

    int curruntIndex = 0;
    std::vector<TableManager::GuideStoryData> storyDataList;
    TableManager::GuideStoryData nowStory;
    int typingType = 0;  // 0 typing, 1 line complete
    float typingSpeed = 0.07f;
    std::vector<RewardInfo> rewardinfoList;

    void SetData(const ParameterArray& param) override;

    void OnClickTextBox();
    void ShowNext();

    // The text as the box shows it: "\n" (backslash, n) a line break, other backslashes gone.
    static std::string DisplayForm(const std::string& text);
    // The text box's colour for a line's look.
    static engine::Color TextBoxColor(int textboxType);
    // Where one typing step ends: the byte just past the character revealed when the step starts
    // at `position` (backslashes skipped, a colour tag taken with its text and the character
    // after it), never past the text's end.
    static size_t RevealEnd(const std::string& text, size_t position);

private:
    void ShowStory();
    void ShowCharacter(const engine::Ref<engine::GameObject>& anchor, int npcId, int emotion);
    void SetTextBoxState(int textboxType);
    void StartTyping();
    engine::Routine CoTyping();
    engine::Routine CoEndStory();
    void EndStory();

    engine::RoutineHandle typing_;
    bool settingUp_ = false;
};
