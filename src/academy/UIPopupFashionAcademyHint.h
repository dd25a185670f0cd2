#pragma once
// The styling hint (eUIPopup 93) the dress room's hint button opens for an academy battle, a club
// stage or a theatre stage: the attributes that score, the tag conditions and, for the theatre,
// the designer's words and the chapter's wear set on a model. The model's look is put on
// directly, never into the working look the player is dressing.
//
// Parameters: [mode] and, for a club stage, [mode, stage id]; for the theatre [mode, stage id,
// the chapter row]. Template: "UI/Popup/UIPopupFashionAcademyHint" (AcademyTemplates).

#include <optional>
#include <vector>

#include "engine/object.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "tables/TableManager.h"
#include "ui/UIParam.h"
#include "ui/UIPopup.h"

class UITagListSlot;
class UIMultiRoleCharacter;

class UIPopupFashionAcademyHint : public UIPopup {
public:
    enum class eHintPopupType { FashionAcademy = 0, Club = 1, Ambassador = 2, Theatre = 3 };
    // One attribute badge: its label and the sprite of its child "Frame".
    struct AttributeBadge {
        engine::Ref<engine::GameObject> obj;
        engine::Ref<engine::Label> label;
        engine::Ref<engine::Sprite> frame;
    };

    engine::Ref<engine::Label> titleLabel;
    engine::Ref<engine::Label> academyDescLabel;
    std::vector<engine::Ref<UITagListSlot>> tagSlotArr;
    std::vector<AttributeBadge> attributeSlotArr;
    engine::Ref<engine::GameObject> objTheatre;
    engine::Ref<engine::Label> lbTheatre;
    engine::Ref<UIMultiRoleCharacter> modelTheatre;

    void SetData(const ParameterArray& param) override;

    void SetAcademyHintData();
    void SetAcademyTagInfo();
    void SetClubStageHintData(int stageId);
    void SetTheatreHintData(int stageId, const std::optional<TableManager::TheatreChapter>& chapter);
    void InitSlotArr();

    // The interview line a designer's progress stands at: the last line before the first the
    // player answers (teller 1, output 2), or the last line; none without progress or lines.
    static std::optional<int> InterviewLine(int designerId);

private:
    void ShowAttribute(size_t badge, int attribute);
    void ShowStageTags(int stageId);
};
