#pragma once
// The chat emoticons: a tile (the picture, and on a `send` tile a cover while the player does
// not own it), the select popup with every emoticon of the table (owned first), and the purchase
// popup that buys one for in-app sapphires.

#include <functional>
#include <memory>

#include "core/IReuseCellData.h"
#include "engine/object.h"
#include "engine/widgets/label.h"
#include "engine/widgets/texture.h"
#include "tables/SocialTables.h"
#include "ui/UIPopup.h"
#include "ui/UIReuseGrid.h"
#include "ui/UIReuseScrollViewCell.h"

class ChatEmoticonSlot : public UIReuseScrollViewCell {
public:
    enum class eType { icon = 0, send = 1 };
    class Cell : public ItemCellData {
    public:
        eType type = eType::icon;
        SocialTables::ChatEmoticonData data;
        std::function<void(const std::shared_ptr<Cell>&)> onClickedSlot;
    };

    engine::Ref<engine::Texture> texIcon;
    engine::Ref<engine::GameObject> objUnowned;
    engine::Ref<engine::Label> lbUnowned;

    void Awake() override;
    int Index() const override { return cell_ ? cell_->m_Index : 0; }
    void UpdateData(const std::shared_ptr<IReuseCellData>& cellData) override;
    void OnClickedSlot();
    const std::shared_ptr<Cell>& BoundCell() const { return cell_; }

private:
    std::shared_ptr<Cell> cell_;
};

class UIPopupChatEmoticonSelect : public UIPopup {
public:
    engine::Ref<engine::Label> lbTitle;
    engine::Ref<UIReuseGrid> reuseGrid;

    void OnAwake() override;
    void SetData(const ParameterArray& param) override;
    void OnClickedSlot(const std::shared_ptr<ChatEmoticonSlot::Cell>& cell);
};

class UIPopupChatEmoticonPurchase : public UIPopup {
public:
    engine::Ref<engine::Label> lbTitle;
    engine::Ref<engine::Label> lbConfirm;
    engine::Ref<engine::Texture> texCurrency;
    engine::Ref<engine::Label> lbPrice;
    engine::Ref<ChatEmoticonSlot> emoticonSlot;
    SocialTables::ChatEmoticonData data;

    void OnAwake() override;
    // [the table row to buy].
    void SetData(const ParameterArray& param) override;
    void OnClickedConfirm();
    void OnClose() override;
};
