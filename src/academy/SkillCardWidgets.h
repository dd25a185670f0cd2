#pragma once
// The skill cards' widgets: the card picture with its grade frame (UISkillCardImage), one effect
// row (UISkillCardAttribute), a card's summary with its three effects (UISkillCardInformation)
// and the list cell (UISkillCardSlot). Cells point at DataManager's cached cards, so a level-up
// that changes the cached record shows on the next redraw.

#include <functional>
#include <memory>

#include "player/state/academy/ServerCardData.h"
#include "core/IReuseCellData.h"
#include "engine/object.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "engine/widgets/texture.h"
#include "ui/UIReuseScrollViewCell.h"

class UISkillCardImage : public engine::Component {
public:
    engine::Ref<engine::Sprite> sprBack, sprFrame;
    engine::Ref<engine::Texture> texCard;
    engine::Ref<engine::GameObject> objGradeN, objGradeR, objGradeSR;

    void Set(int kind);
    void SetGradeImage(int grade, bool composing);
    // The empty frame of the card a composition will make.
    void SetCompose(int grade);
};

class UISkillCardAttribute : public engine::Component {
public:
    engine::Ref<engine::Label> lbAttribute, lbDesc, lbValue;
    engine::Ref<engine::Sprite> sprIcon, sprBack;

    // slot: an eSkillCardAttribute (main 0, sub 1, opp 2).
    void Set(const ServerCardData& card, int slot);
};

class UISkillCardInformation : public engine::Component {
public:
    engine::Ref<UISkillCardImage> cardImage;
    engine::Ref<engine::Label> lbName;
    struct Row {
        engine::Ref<engine::GameObject> obj;
        engine::Ref<engine::Label> lbAttribute, lbValue;
    };
    Row rows[3];

    void Set(int kind, int level);
};

class UISkillCardSlot : public UIReuseScrollViewCell {
public:
    class Cell : public ItemCellData {
    public:
        const ServerCardData* data = nullptr;
        bool isChecked = false;
        bool isNewmark = false;
        std::function<void(Cell&)> funcOnClicked;
    };

    engine::Ref<UISkillCardImage> cardImage;
    engine::Ref<engine::GameObject> objNewMark, objCheck, objEquip;
    engine::Ref<engine::Label> lbName, lbLevel;

    int Index() const override { return cell_ ? cell_->m_Index : 0; }
    void UpdateData(const std::shared_ptr<IReuseCellData>& cellData) override;
    void OnClicked();

private:
    std::shared_ptr<Cell> cell_;
};

namespace SkillCardText {
// "skill_card_name_{kind}"'s text.
std::string GetStringCardName(int kind);
// The text of a slot's style attribute; empty (with an error line) for a kind not in the table.
std::string GetStringCardAttribute(int slot, int kind);
// "{value}%" of a slot at a level.
std::string ValueText(int slot, int kind, int level);
}  // namespace SkillCardText
