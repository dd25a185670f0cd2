#pragma once
// The cell of the photo-deco composer's lists: a character (with its owner's name), a prop, a
// sticker, a background, a frame, a name card, or a free place for a friend's character. Its data
// binds the tap and the delete button to the composer; either may be unbound. Main thread only.

#include <functional>
#include <memory>
#include <string>

#include <tsl/ordered_map.h>

#include "core/IReuseCellData.h"
#include "core/eWearType.h"
#include "engine/widgets/label.h"
#include "engine/widgets/texture.h"
#include "ui/UIMultiRoleCharacter.h"
#include "ui/UIReuseScrollViewCell.h"

class DressRoomDecoListSlot : public UIReuseScrollViewCell {
public:
    enum class eSlotState { Character = 0, Prop = 1, Deco = 2, BG = 3, Frame = 4, Card = 5, EmptyCharacter = 6 };

    class Cell : public ItemCellData {
    public:
        eSlotState slotState = eSlotState::Character;
        tsl::ordered_map<eWearType, int> wearDic;
        int id = 0;
        std::string nickName;
        bool isSelect = false;
        bool isOpen = false;
        bool isContolling = false;
        std::function<void(int)> clickAction;
        std::function<void(int)> deleteAction;
    };

    static constexpr const char* kTemplate = "UI/Components/DressRoomDecoListSlot";

    engine::Ref<engine::Label> nameLabel;
    engine::Ref<engine::Label> priceLabel;
    engine::Ref<engine::Label> lockLabel;
    engine::Ref<engine::Texture> itemTexture;
    engine::Ref<engine::Texture> priceTexture;
    engine::Ref<UIMultiRoleCharacter> character;
    engine::Ref<engine::GameObject> characterObj;
    engine::Ref<engine::GameObject> selectedObj;
    engine::Ref<engine::GameObject> lockObj;
    engine::Ref<engine::GameObject> deleteObj;
    engine::Ref<engine::GameObject> contorollingObj;
    engine::Ref<engine::GameObject> inactiveObj;
    engine::Ref<engine::GameObject> emptyCharacterObj;
    std::shared_ptr<Cell> cell;

    int Index() const override { return cell ? cell->m_Index : 0; }
    void UpdateData(const std::shared_ptr<IReuseCellData>& cellData) override;
    void SetData();
    void OnClickSlot();
    void OnClickDeleteBtn();
};
