#include "ui/MannequinBox.h"

#include "core/ResourceManager.h"
#include "tables/TableManager.h"

engine::GameObject* MannequinBox::Root() {
    return mannequinRoot ? mannequinRoot.Get() : Owner();
}

void MannequinBox::ClearShown() {
    engine::GameObject* root = Root();
    if (root == nullptr) {
        return;
    }
    while (root->ChildCount() > 0) {
        engine::GameObject* old = root->Child(root->ChildCount() - 1);
        old->SetParent(nullptr);
        engine::Destroy(old);
    }
}

void MannequinBox::SetSelectItem(int wearId) {
    ClearShown();
    selectedWearId_ = 0;
    const TableManager& tables = TableManager::Instance();
    const auto wear = tables.wearDataDic.find(wearId);
    const auto ui = tables.wearUIDataDic.find(wearId);
    if (wearId == 0 || wear == tables.wearDataDic.end() || ui == tables.wearUIDataDic.end()) {
        return;
    }
    selectedWearId_ = wearId;
    engine::GameObject* copy = ResourceManager::Instance().CreateObject_Mannequin(
        static_cast<eCorvenaCountry>(wear->second.country_id), ui->second.wear_prefab, true);
    if (copy != nullptr) {
        copy->SetParent(Root());
    }
}

void MannequinBox::SetSelectItemWithDesign(int designId) {
    const TableManager& tables = TableManager::Instance();
    const auto design = tables.wearCraftMaterialDic.find(designId);
    SetSelectItem(design != tables.wearCraftMaterialDic.end() ? design->second.design_wear_id : 0);
}
