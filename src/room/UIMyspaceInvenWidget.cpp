/*
 * Draws the inventory's cells and its category tabs. A grid record arrives in UpdateCell, which
 * ties the cell's touches to the bound record and then hands the entry to the shared Draw; the
 * plain slot reaches the same Draw through Init, without a record or touches. Draw picks one of
 * three layouts, for characters, bookmarks or other props, from the prop's table row. Tabs keep a
 * normal and a selected set of widgets, and OnSlotSelect decides which set is visible.
 */
#include "room/UIMyspaceInvenWidget.h"

#include <algorithm>

#include "core/ResourceManager.h"
#include "core/SoundManager.h"
#include "core/TimeManager.h"
#include "core/Utils.h"
#include "engine/widgets/panel.h"
#include "player/DataManager.h"
#include "room/UIMyspaceCharacterListWidget.h"
#include "tables/TableText.h"
#include "ui/UIEventListenerExtension.h"
#include "ui/UIManager.h"
#include "ui/UIMultiRoleCharacter.h"
#include "ui/UIRefs.h"

namespace {

using UIRefs::SetShown;

using UIRefs::SetText;

// The text key is built from the id: prop 1203 is looked up as "prop_name_1203".
std::string PropName(int propId) {
    return TableText::GetString("prop_name_" + std::to_string(propId));
}

// Gives null for an id the table does not know. The pointer leads into the table's own entry, so
// the caller does not own it.
const TableManager::MyspaceProp* PropRow(int propId) {
    const auto& rows = TableManager::Instance().myspacePropDic;
    const auto it = rows.find(propId);
    return it != rows.end() ? &it->second : nullptr;
}

}  // namespace

// ---- the looks of a cell ----

void MyspaceInventorySlotLooks::Draw(const MyspaceInventoryPropData& entry, int finalCount,
                                     bool titleVisible) {
    SetText(propTagNewLabel, TableText::GetString("txt_tag_new"));
    // Both tags are switched off before any early return, so a reused cell cannot carry over a tag
    // from its last prop.
    SetShown(propTagNew, false);
    SetShown(propTagHot, false);
    const TableManager::MyspaceProp* row = PropRow(entry.prop_id);
    // The category and the cost both come from the table row, so without one there is no layout to
    // choose and drawing stops.
    if (row == nullptr) {
        return;
    }
    const auto special = static_cast<eSpecialCategoryType>(row->category);
    if (special == eSpecialCategoryType::Character) {
        if (entry.GetPropType() != ePropType::OwnerCharacter) {
            return;
        }
        SetShown(bookmarkSlotRoot, false);
        SetShown(propSlotRoot, false);
        SetShown(charaSlotRoot, true);
        DataManager& data = DataManager::Instance();
        const std::string me = data.m_cMyInfo ? data.m_cMyInfo->user_id : std::string();
        // The owner's figure wears the look stored under the player's own id. The default wear
        // goes on first and the look over it; with no stored look the figure is left as it is. The
        // nickname below is set either way.
        if (UIMultiRoleCharacter* figure = charaIconCmp.Get()) {
            if (data.myspaceAvatarPropWearDic) {
                const auto& looks = *data.myspaceAvatarPropWearDic;
                if (const auto look = looks.find(me); look != looks.end()) {
                    figure->SetDefaultWear();
                    DressDisplayFigure(*figure, look->second);
                }
            }
        }
        SetText(charaTitleLabel, data.m_cMyInfo ? data.m_cMyInfo->nickname : std::string());
        return;
    }
    const bool bookmark = special == eSpecialCategoryType::Bookmark;
    SetShown(bookmarkSlotRoot, bookmark);
    SetShown(propSlotRoot, !bookmark);
    SetShown(charaSlotRoot, false);
    const bool bgCost = entry.GetSpecialCategoryType() == eSpecialCategoryType::BG;
    // One filler serves the bookmark and the ordinary layout, which differ only in the widgets
    // passed in. The name and the cost share a switch: with titleVisible the name shows and the
    // cost is hidden, otherwise the reverse.
    auto fill = [&](engine::Ref<engine::Texture>& icon, engine::Ref<engine::Label>& cost,
                    engine::Ref<engine::Label>& count, engine::Ref<engine::GameObject>& costRoot,
                    engine::Ref<engine::GameObject>& bgRoot, engine::Ref<engine::GameObject>& normalRoot,
                    engine::Ref<engine::Label>& text) {
        if (engine::Texture* live = icon.Get()) {
            live->SetImage(ResourceManager::Instance().GetMyspacePropIcon(entry.prop_id));
        }
        SetText(cost, std::to_string(row->cost));
        SetText(count, std::to_string(finalCount));
        SetShown(costRoot, !titleVisible);
        SetShown(bgRoot, bgCost);
        SetShown(normalRoot, !bgCost);
        if (engine::Label* name = text.Get()) {
            name->Owner()->SetActive(titleVisible);
            name->SetText(PropName(entry.prop_id));
        }
    };
    if (bookmark) {
        fill(bookmarkIcon, bookmarkCostLabel, bookmarkCountLabel, bookmarkCostRoot,
             bookmarkCostBgpropRoot, bookmarkCostNormalpropRoot, bookmarkTextLabel);
        if (engine::Label* name = bookmarkTextLabel.Get()) {
            // Only the height changes: a label 90 wide becomes 90 by 20 with the title and 90 by 0
            // without it, so a hidden title takes up no height.
            name->SetSize({name->Size().x, titleVisible ? 20.0f : 0.0f});
        }
    } else {
        fill(propIcon, propCostLabel, propCountLabel, propCostRoot, propCostBgpropRoot,
             propCostNormalpropRoot, propTextLabel);
    }
}

// ---- the grid's cell ----

void UIMyspaceInventorySlot2::data(std::shared_ptr<UICommonGridCell2::Data> record) {
    UICommonGridCell2::data(std::move(record));
}

void UIMyspaceInventorySlot2::Select(bool set) {
    SetShown(selectedFrame, set);
}

void UIMyspaceInventorySlot2::UpdateCell(const UICommonGridCell2::Data& record) {
    // A record of another type is ignored, and the cell keeps its looks and its touch handlers.
    const auto* item = dynamic_cast<const Data*>(&record);
    if (item == nullptr) {
        return;
    }
    const auto bound = std::dynamic_pointer_cast<Data>(_data);
    engine::TouchListener* listener = eventListener ? eventListener.Get() : EventListener();
    if (listener != nullptr && bound) {
        // The handlers hold the record weakly, so they neither keep it alive nor use it once it is
        // gone; a late touch then does nothing.
        std::weak_ptr<Data> weak = bound;
        listener->onClick = [weak](const engine::TouchEvent&) {
            if (const auto live = weak.lock(); live && live->onClick) {
                live->onClick(live->invenPropData);
            }
        };
        UIEventListenerExtension::SetLongClickHandler(
            listener,
            [weak](engine::GameObject*) {
                if (const auto live = weak.lock(); live && live->onLongClick) {
                    live->onLongClick(live->invenPropData);
                }
            },
            UIMyspaceInvenWidget::kLongPressMs);
        // The cell's listener receives the drag, so it is passed on to the scroll view; without
        // this a drag that starts on a cell would not move the grid from here.
        listener->onDrag = [weak](const engine::TouchEvent& touch) {
            if (const auto live = weak.lock(); live && live->scrollView) {
                live->scrollView->Drag(nullptr, touch.delta);
            }
        };
    }
    Select(item->selected);
    Owner()->SetName("prop_" + std::to_string(item->invenPropData.prop_id));
    Draw(item->invenPropData, item->finalCount, item->titleVisible);
}

void UIMyspaceInventorySlot::Init(const MyspaceInventoryPropData& entry, int count, bool showName) {
    Draw(entry, count, showName);
}

void UIMyspaceInventorySlot::Select(bool set) {
    SetShown(selectedFrame, set);
}

// ---- the tabs ----

void UIMyspaceInventoryMaincategoryBarSlot::Awake() {
    // Icon and label stay hidden until Init has given them their content.
    if (engine::Sprite* live = icon.Get()) {
        live->Owner()->SetActive(false);
    }
    if (engine::Label* live = label.Get()) {
        live->Owner()->SetActive(false);
    }
}

void UIMyspaceInventoryMaincategoryBarSlot::Init(const std::string& text, const std::string& iconName) {
    if (engine::Sprite* live = icon.Get()) {
        live->Owner()->SetActive(true);
        live->SetSpriteName(iconName);
    }
    if (engine::Sprite* live = selectedIcon.Get()) {
        // The selected look is a second sprite with a suffix: "tab" is paired with "tab_on", so
        // both names must exist in the atlas.
        live->SetSpriteName(iconName + "_on");
    }
    for (const engine::Ref<engine::Label>* each : {&label, &selectedLabel}) {
        if (engine::Label* live = each->Get()) {
            live->SetText(text);
        }
    }
    if (engine::Label* live = label.Get()) {
        live->Owner()->SetActive(true);
    }
    // Comes last because it settles which set is visible; a new tab starts unselected.
    OnSlotSelect(false);
}

void UIMyspaceInventoryMaincategoryBarSlot::OnSlotSelect(bool set) {
    if (engine::Sprite* live = icon.Get()) {
        live->Owner()->SetActive(!set);
    }
    if (engine::Label* live = label.Get()) {
        live->Owner()->SetActive(!set);
    }
    if (engine::Sprite* live = selectedIcon.Get()) {
        live->Owner()->SetActive(set);
    }
    if (engine::Label* live = selectedLabel.Get()) {
        live->Owner()->SetActive(set);
    }
}

void UIMyspaceInventorySubcategoryBarSlot::Awake() {
    OnSlotSelect(false);
}

void UIMyspaceInventorySubcategoryBarSlot::Init(const std::string& text,
                                                const TableManager::MyspacePropInvenClient* row) {
    for (const engine::Ref<engine::Label>* each : {&label, &selectedLabel}) {
        if (engine::Label* live = each->Get()) {
            live->SetText(text);
        }
    }
    // A tab without a table row gets category 0 and subcategory 1.
    category = row != nullptr ? row->category : 0;
    subcategory = row != nullptr ? row->category_sub : 1;
    if (engine::Widget* self = Widget(); self != nullptr && label) {
        // The width follows the printed text, so the text must be set first: 80 of text plus 44
        // makes a tab 124 wide. The height is kept.
        self->SetSize({label->PrintedSize().x + 44.0f, self->Size().y});
    }
}

void UIMyspaceInventorySubcategoryBarSlot::OnSlotSelect(bool set) {
    if (engine::Label* live = selectedLabel.Get()) {
        live->Owner()->SetActive(set);
    }
    if (engine::Label* live = label.Get()) {
        live->Owner()->SetActive(!set);
    }
}
