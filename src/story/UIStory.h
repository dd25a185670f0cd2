#pragma once
// The story page: the rows of a stage's front or back story, typed out letter by letter between
// two standing characters, with full-screen cut scenes and choices. The front story ends in the
// dress room with the stage and the rows just played; the back story in the contest's reward
// phase. Typing, auto mode and its pauses run on the engine's scaled clock.
//
// Parameters: [caller eUIPage (UIJourney 24 or UIEventJourney 20), the stage's ServerStageData,
// back story (bool)].
//
// Typing: a "[" opens a colour span shown in one step up to the second "]" after it; when the
// line has no such "]" the "[" is plain text.

#include <optional>
#include <string>
#include <vector>

#include "engine/routine.h"
#include "engine/widgets/label.h"
#include "engine/widgets/panel.h"
#include "engine/widgets/texture.h"
#include "player/ServerJourneyData.h"
#include "story/CommonCutSceneScript.h"
#include "tables/StoryTables.h"
#include "tables/eUIPage.h"
#include "ui/AnimatorEventListener.h"
#include "ui/CharacterPanelSwap.h"
#include "ui/UIPage.h"

// On picture templates: the end of the picture's animation, reported to the live story page.
class CommonStoryPopupAnim : public engine::Component {
public:
    void OnCloseAnim();
};

class UIStory : public UIPage {
public:
    enum class eTypingType { Typing_Text = 0, Show_All_Text = 1 };
    enum class eBottomAnimParam { ShowDistractor = 0, SelectOne = 1, SelectTwo = 2, SelectThree = 3 };
    using StoryData = StoryTables::StoryData;

    // ---- widgets ----
    engine::Ref<engine::GameObject> NameBoxLeft, NameBoxRight, Dialog, SubImage, LeftChara,
        RightChara, TitleObj;
    engine::Ref<engine::Texture> Background;
    engine::Ref<engine::GameObject> NextBtn, replayButton, autoTextButton, skipButton;
    engine::Ref<engine::Label> lbCutsceneSkipBtn;
    engine::Ref<engine::GameObject> testSkipButton, cutsceneParant, cutsceneSkipObj,
        bottomButtonParentObj;
    engine::Ref<engine::Label> storyTextLabel, replayButtonLabel, autoTextButtonLabel,
        skipButtonLabel;
    engine::Ref<engine::GameObject> autoTextActiveImage, autoTextInactiveImage, bottomTr;
    std::vector<engine::Ref<engine::GameObject>> objTextBoxStateArr;
    engine::Ref<engine::GameObject> textBoxCollider;
    std::vector<engine::Ref<engine::GameObject>> selectColliderArr;
    engine::Ref<engine::GameObject> choiceSlotGrid;
    std::vector<engine::Ref<engine::Label>> choiceSlotLabelArr;
    std::vector<engine::Ref<engine::GameObject>> choiceSlotObjArr;
    engine::Ref<engine::Animator> choiceAnim;
    engine::Ref<AnimatorEventListener> animEvent;
    engine::Ref<CharacterPanelSwap> panelSwap;

    // ---- state ----
    eUIPage previewPage = eUIPage::UIJourney;
    bool isBackStory = false;
    int curruntIndex = 0;
    std::vector<StoryData> storyDataList;
    StoryData nowStory;
    eTypingType typingType = eTypingType::Typing_Text;
    float typingSpeed = 0.07f;
    ServerStageData serverStageData;
    bool isAutoText = false;
    std::string currSubImageName;
    engine::RoutineHandle waitForEndTyping;

    // ---- page ----
    void OnAwake() override;
    void OnStart() override;
    void SetData(const ParameterArray& param) override;
    void OnClose() override;

    // ---- controls ----
    void OnClickTextBox();
    void AutoText();
    void Replay();
    void Skip();
    void OnClickStorySelect(int num);
    void OnClickSkipCutscene();

    // ---- called back ----
    void OnAnimationEnd();
    void OnPopupAnimEnd();
    void EndCutScene();
    void ShowNext();
    void GoDressRoom();

    // Whether the player may skip the whole story rather than to its next cut scene.
    virtual bool CheckCanSkip() const;
    // The text a stored line shows: each backslash-"n" pair a line feed, other backslashes gone.
    static std::string DisplayText(const std::string& line, size_t length = std::string::npos);
    // The position typing jumps to from a "[" at `at`: the second "]" after it, or `at` itself
    // when the line has none (the "[" is then plain text).
    static size_t SpanEnd(const std::string& line, size_t at);
    // The background's new width or height for the bottom corner at (x, y) in interface units.
    static int FitBackground(float x, float y, bool* byWidth);

protected:
    // Gathers the lines of the front or back story of the stage and starts them.
    virtual void SetStory();
    void InitStory();
    void ShowStory();
    void ShowStoryDistractor();
    void ShowCutIn();
    // Past the last line: the front story goes to the dress room, the back story to the contest.
    virtual void EndStory();
    void SceneSkip();
    void SetReplay();
    void CheckBGM();
    void SetTextBoxState(int textBoxType);
    void SetCharacter(const engine::Ref<engine::GameObject>& holder, int npcId, int emotion);
    void SetSubImage(const std::string& name);
    void SetAutoIndicator();
    void StartTyping();
    void StopTyping();
    void Advance();
    engine::Routine DIalogTyping();
    engine::Routine WaitForEndTying();
    engine::Routine CoAutoNext();
    const StoryTables::ChapterData* GetChapterData() const;
    // The texts of a cut scene, found through the language keys' index, built at the page's
    // first cut scene.
    std::vector<std::string> CutSceneTexts(const std::string& name);

    std::vector<engine::RoutineHandle> typing_;
    std::optional<CutSceneTextIndex> textIndex_;
    engine::RoutineHandle autoNext_;
    // The typing routine allowed to write the label; older ones finish without writing.
    int typingGeneration_ = 0;
};
