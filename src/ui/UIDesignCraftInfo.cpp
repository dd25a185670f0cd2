#include "ui/UIDesignCraftInfo.h"

#include <string>
#include <utility>

#include "tables/TableManager.h"

void UIDesignCraftInfo::Init(engine::Component* parent) {
    parent_ = parent;
}

void UIDesignCraftInfo::SetInfoText(int wearId) {
    const TableManager& tables = TableManager::Instance();
    const auto design = tables.wearCraftMaterialResultDic.find(wearId);
    const bool made = design != tables.wearCraftMaterialResultDic.end();
    if (Owner() != nullptr) {
        Owner()->SetActive(made);
    }
    if (!made || !lbInfo) {
        return;
    }
    const TableManager::WearCraftMaterialTableData& row = design->second;
    std::string text;
    for (const auto& [id, count] : {std::pair{row.material_wear_id_1, row.material_wear_cnt_1},
                                    std::pair{row.material_wear_id_2, row.material_wear_cnt_2},
                                    std::pair{row.material_wear_id_3, row.material_wear_cnt_3}}) {
        if (id == 0) {
            continue;
        }
        if (!text.empty()) {
            text += "\n";
        }
        text += tables.GetString("wear_name_" + std::to_string(id)) + " x" + std::to_string(count);
    }
    lbInfo->SetText(text);
}

void UIDesignCraftInfo::SetReformWearInfo(int wearId) {
    if (Owner() != nullptr) {
        Owner()->SetActive(true);
    }
    if (lbInfo) {
        lbInfo->SetText(TableManager::Instance().GetString("wear_name_" + std::to_string(wearId)));
    }
}
