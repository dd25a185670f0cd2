#pragma once
// One diary page drawn through its layout's template: a row of step components, one per step,
// each showing a question with its answer, a single wear's icon or a dressed figure. The page
// viewer, the confirmation page and the share capture show it whole; the hub's thumbnails small
// (objective answers only, pictures in their small versions). A component may carry an add-on
// that reads the step's answer, such as the tint of a colour answer.
//
// Figures are dressed from the step's own look: the shared working look of the dress room is
// never written, so a page drawn while another look is being dressed leaves that look alone.

#include <string>
#include <vector>

#include "core/eWearType.h"
#include "engine/object.h"
#include "engine/widgets/label.h"
#include "engine/widgets/texture.h"
#include "player/state/social/DiaryPageDetailData.h"
#include "ui/UIParam.h"

#include <tsl/ordered_map.h>

class UIMultiRoleCharacter;

enum class eDiarySlotComponentType { QText_AText = 0, QText_AImg = 1, QText_AImgAndText = 2, QImg_AText = 3 };

class DiarySlotOptionalAdd : public engine::Component {
public:
    virtual void SetOption(const ParameterArray& /*param*/) {}
};

// Tints one picture by a colour answer; any other answer leaves it fully transparent.
class LayoutColorOption : public DiarySlotOptionalAdd {
public:
    engine::Ref<engine::Texture> syringeTexture;
    void SetOption(const ParameterArray& param) override;
};

class DiarySlotComponentCtrl : public engine::Component {
public:
    using Look = tsl::ordered_map<eWearType, int>;

    eDiarySlotComponentType slotComponentType = eDiarySlotComponentType::QText_AText;
    engine::Ref<engine::Label> questionLabel;
    engine::Ref<engine::Label> answerLabel;
    engine::Ref<engine::Texture> questionTexture;
    engine::Ref<engine::Texture> answerTexture;
    engine::Ref<engine::Texture> wearParts;
    engine::Ref<UIMultiRoleCharacter> uICharacter;
    engine::Ref<engine::GameObject> editBtnObj;
    engine::Ref<DiarySlotOptionalAdd> slotOption;
    int step = 0;
    bool isWearSet = false;
    Look wearDic;

    // [kind, question text, answer shown, and the stored answer when it differs]
    void SetQeustionDataSlot(const ParameterArray& param, int step);
    void SetCharacter(int step, const std::string& questionKey, const Look& look);
    void SetWearParts(int wearId, int step);
    void SetEditBtn(bool shown);
    // Hides every part, before the page's steps show theirs.
    void HideAll();
    void OnCilckEditBtn();
    void OnEnable() override;

private:
    void Dress();
};

class DiaryPageSlot : public engine::Component {
public:
    std::vector<engine::Ref<DiarySlotComponentCtrl>> qnaCtrl;
    DiaryPageDetailData pageDetailData;
    int type = 0;
    int answerListIndex = 0;
    int wearListIndex = 0;
    int qnaIndex = 0;
    bool isThumbnail = false;

    void SetData(const DiaryPageDetailData& pageData, bool isThumbnail, bool isEdit);

private:
    DiarySlotComponentCtrl* NextComponent();
    void ShowQuestion(int typeValue, const std::string& question, const std::string& answer);
    void ShowWearStep(int typeValue, const std::string& questionKey, const DiarySlotComponentCtrl::Look& look);
};
