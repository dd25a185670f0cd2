#include "ui/UIDesignCraftInfo.h"

#include <string>
#include <utility>

#include "core/SoundManager.h"
#include "core/Utils.h"
#include "player/DataManager.h"
#include "closet/TagCellData.h"
#include "engine/widgets/sprite.h"
#include "tables/TableManager.h"
#include "tables/UtilsTables.h"
#include "ui/MannequinBox.h"
#include "ui/NationalFlagSprite.h"
#include "ui/StarGridCtrl.h"
#include "ui/UIPopupCommonItemDetail.h"
#include "ui/UIReuseGrid.h"

void UIDesignCraftInfo::Init(engine::Component* parent) {
    uiParent = parent;
    canTouch = true;
    if (engine::GameObject* front = objFront.Get()) {
        front->SetActive(true);
    }
    if (engine::GameObject* back = objBack.Get()) {
        back->SetActive(false);
    }
}

std::string UIDesignCraftInfo::GetAttributeRank(const TableManager::WearData& wear,
                                                int attributeId) {
    const int grades[] = {wear.girlish_rank, wear.mature_rank, wear.casual_rank, wear.formal_rank,
                          wear.warm_rank,    wear.cool_rank,   wear.cute_rank,   wear.sexy_rank,
                          wear.manish_rank,  wear.feminine_rank};
    if (attributeId < 1 || attributeId > 10) {
        return {};
    }
    return Utils::GetAttributeRank(grades[attributeId - 1]);
}

void UIDesignCraftInfo::SetInfomation(int wearId) {
    const TableManager& tables = TableManager::Instance();
    const DataManager& data = DataManager::Instance();
    const auto found = tables.wearDataDic.find(wearId);
    const TableManager::WearData wear =
        found != tables.wearDataDic.end() ? found->second : TableManager::WearData{};
    auto say = [](const engine::Ref<engine::Label>& label, const std::string& text) {
        if (engine::Label* live = label.Get()) {
            live->SetText(text);
        }
    };
    const bool itemDetail = dynamic_cast<UIPopupCommonItemDetail*>(uiParent.Get()) != nullptr;
    if (NationalFlagSprite* flag = nationalFlag.Get()) {
        flag->Owner()->SetActive(!itemDetail);
        if (!itemDetail) {
            flag->Set(wear.country_id);
        }
    }
    say(BrandName, itemDetail ? std::string() : tables.GetString("brand_name_" + std::to_string(wear.brand_id)));
    if (StarGridCtrl* stars = starGrid.Get()) {
        stars->Set(wear.rank);
    }
    const int owned = data.GetUserItemCount(eUserItemType::wear, wearId);
    say(UnacquisitionLabel, tables.GetString("common_notobtain"));
    say(possession_text, tables.GetString("common_have2"));
    say(possession_numner, std::to_string(owned));
    say(Itemname_Back, tables.GetString("wear_name_" + std::to_string(wearId)));
    say(propertyTag_Back, tables.GetString("attribute_Information"));
    const int attributes[] = {wear.attribute_1, wear.attribute_2, wear.attribute_3,
                              wear.attribute_4, wear.attribute_5};
    const engine::Ref<engine::Label>* names[] = {&Property01_Back, &Property02_Back,
                                                 &Property03_Back, &Property04_Back,
                                                 &Property05_Back};
    const engine::Ref<engine::Label>* grades[] = {&Property01Grade_Back, &Property02Grade_Back,
                                                  &Property03Grade_Back, &Property04Grade_Back,
                                                  &Property05Grade_Back};
    for (size_t n = 0; n < 5; ++n) {
        say(*names[n], tables.GetString(Utils::GetAttributeName(attributes[n])));
        say(*grades[n], GetAttributeRank(wear, attributes[n]));
        engine::Label* label = names[n]->Get();
        engine::GameObject* parent = label != nullptr ? label->Owner()->Parent() : nullptr;
        if (parent != nullptr && parent->ChildCount() > 2 && attributes[n] >= 1 &&
            static_cast<size_t>(attributes[n]) <= data.eTypeColor.size()) {
            if (auto* colour = parent->Child(2)->GetComponent<engine::Sprite>()) {
                colour->SetColor(data.eTypeColor[static_cast<size_t>(attributes[n] - 1)]);
            }
        }
    }
    say(TaginfoTag_Back, tables.GetString("tag_Information"));
    const bool have = data.IsHaveUserItem(eUserItemType::wear, wearId);
    if (engine::GameObject* mark = HaveIcon.Get()) {
        mark->SetActive(have);
    }
    if (engine::GameObject* missing = UnacquisitionGo.Get()) {
        missing->SetActive(!have);
    }
    say(possession_text_Back, tables.GetString("common_have2"));
    say(possession_numner_Back, std::to_string(owned));
    if (MannequinBox* box = mannequinBox.Get()) {
        box->SetSelectItem(wearId);
    }
}

void UIDesignCraftInfo::SetTagData(int wearId) {
    UIReuseGrid* grid = tagReuseGrid.Get();
    if (grid == nullptr) {
        return;
    }
    grid->RemoveCellAll();
    for (const TableManager::TagTypeData& tag : Utils::GetWearTagTypeList(wearId)) {
        grid->AddItem(std::make_shared<TagCellData>(tag), false);
    }
    grid->UpdateAllCellData(true);
}

void UIDesignCraftInfo::SetInfoText(int wearId) {
    if (!lbInfo) {
        // The craft card: both faces, the tags, and the touch panel's one press handler.
        SetInfomation(wearId);
        SetTagData(wearId);
        if (CustomButton* panel = touchPanel.Get(); panel != nullptr && !touchBound_) {
            touchBound_ = true;
            engine::Ref<UIDesignCraftInfo> weak(this);
            panel->AddEvent([weak](int) { if (weak) weak->OnClicked(); }, 0);
        }
        return;
    }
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

void UIDesignCraftInfo::OnClicked() {
    if (!canTouch) {
        return;
    }
    canTouch = false;
    SoundManager::Instance().PlaySFX(eSoundID::sfx_craft_design_flip);
    StartRoutine(CoTurn());
}

engine::Routine UIDesignCraftInfo::CoTurn() {
    co_await engine::WaitForSeconds{0.3f};
    FlipInfoPannel();
}

void UIDesignCraftInfo::FlipInfoPannel() {
    engine::GameObject* front = objFront.Get();
    engine::GameObject* back = objBack.Get();
    if (front != nullptr && back != nullptr) {
        const bool showFront = !front->ActiveSelf();
        front->SetActive(showFront);
        back->SetActive(!showFront);
    }
    canTouch = true;
}

void UIDesignCraftInfo::SetReformWearInfo(int wearId) {
    if (Owner() != nullptr) {
        Owner()->SetActive(true);
    }
    if (lbInfo) {
        lbInfo->SetText(TableManager::Instance().GetString("wear_name_" + std::to_string(wearId)));
    }
}
