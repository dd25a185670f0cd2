#pragma once
// The country select page: one slot per country, open, finished or locked as the caller's server
// answer says, and the chapter popup with the chapter's background, its stage count and two
// preview characters in the chapter's outfits. Starting a country sends nothing: no request
// stands behind it, and the page keeps its country-open step without effect.
//
// Parameters: [journey id (int), difficulty (int), the answer (a JSON object with "msg")].

#include <boost/json/value.hpp>

#include <string>
#include <vector>

#include "engine/widgets/label.h"
#include "story/StoryMapWidgets.h"
#include "ui/UIMultiRoleCharacter.h"
#include "ui/UIPage.h"
#include "ui/UIPopup.h"

class UICountrySelect : public UIPage {
public:
    engine::Ref<engine::Label> titleLabel;
    std::vector<engine::Ref<UIChapterCountrySlot>> countrySlotList;
    int journeyId = 0;
    int difficulty = 0;
    int selectChapterId = 0;

    void OnAwake() override;
    void SetData(const ParameterArray& param) override;
    void SelectCountry(int chapterId);
    void RequestCountryOpen();
    void RequestCountryOpenCallBack(const ParameterArray& param);
};

class UIPopupCountrySelect : public UIPopup {
public:
    engine::Ref<engine::Label> titleText, reselectButtonLabel, startChapterLabel, stageCountLabel,
        stageCountValueLabel;
    std::vector<engine::Ref<UIMultiRoleCharacter>> characterList;
    std::vector<engine::Ref<engine::GameObject>> chapterBackgroundList;
    int countryId = 0;
    int chapterId = 0;

    void OnAwake() override;
    void SetData(const ParameterArray& param) override;
    void StartChapter();
    void RequestCountryOpen();

    // The preview outfits of a country and difficulty: character 1's wears, then character 2's.
    static std::vector<std::vector<int>> PreviewWears(int countryId, int difficulty);
};

class UIPopupCountrySelectMinigame : public UIPopup {
public:
    engine::Ref<engine::GameObject> trStageParent, trBtnGirl, tnBtnGoddess;
    std::vector<engine::Ref<engine::Label>> lbBtnGirl, lbBtnGoddess;
    std::string country;

    void OnStart() override;
    void SetData(const ParameterArray& param) override;
    void OnClickedGirlLevel();
    void OnClickedGoddessLevel();
    void OnClickedClose();
    void OnClose() override;

private:
    void ShowStage(int level);
    bool ActiveShown(const engine::Ref<engine::GameObject>& button) const;
    void SetActiveFace(const engine::Ref<engine::GameObject>& button, bool shown);
};

class UICountrySelectMinigame : public UIBase {
public:
    engine::Ref<engine::Label> lbSelectContry;
    void OnStart() override;
};

class UICountrySelectMinigameSlot : public UIBase {
public:
    int countryId = 0;
    engine::Ref<engine::Label> lbCountry;
    void OnStart() override;
    void OnClickSlot() {}
};
