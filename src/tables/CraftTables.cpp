// The loaders of the crafting, design and theatre tables.

#include <string>

#include "tables/TableManager.h"

engine::Routine TableManager::Load_craft_soul(std::string _fileName) {
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_process_design(std::string _fileName) {
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_upcycle_coin_prob(std::string _fileName) {
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_cloth_workshop_setting(std::string _fileName) {
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_soul_exchange(std::string _fileName) {
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_desire_exchange(std::string _fileName) {
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_secret_lab_potion(std::string _fileName) {
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_secret_lab_recipe(std::string _fileName) {
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_secret_lab_material(std::string _fileName) {
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_theatre_setting(std::string _fileName) {
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_conv_setting(std::string _fileName) {
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_conv_detail(std::string _fileName) {
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_theatre_sewing(std::string _fileName) {
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_theatre_chapter(std::string _fileName) {
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_theatre_interview_magazine(std::string _fileName) {
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_conv_client(std::string _fileName) {
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_conv_choice(std::string _fileName) {
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_cloth_reform_ui(std::string _fileName) {
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_jang_advice(std::string _fileName) {
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_craft_design(std::string _fileName) {
    wearCraftMaterialDic.clear();
    wearCraftMaterialResultDic.clear();
    for (const WearCraftMaterialTableData& row :
         LoadLocalTableFile<WearCraftMaterialTableData>(_fileName)) {
        // Added to the first map, then to the second: a repeated design_wear_id leaves the row
        // standing in the first.
        if (AddRow(_fileName, wearCraftMaterialDic, row.design_id, row)) {
            AddRow(_fileName, wearCraftMaterialResultDic, row.design_wear_id, row);
        }
    }
    co_await engine::NextFrame{};
}

engine::Routine TableManager::Load_cloth_reform(std::string _fileName) {
    return LoadKeyed<ClothReformData>(std::move(_fileName), clothReformDataDic,
                                      &ClothReformData::design_wear_id);
}

engine::Routine TableManager::Load_cloth_workshop(std::string _fileName) {
    return LoadKeyed<JangWorkshop>(std::move(_fileName), jangWorkshopDataDic,
                                   &JangWorkshop::design_wear_id);
}

engine::Routine TableManager::Load_garden_detail(std::string /*_fileName*/) {
    return WaitOneFrame();
}
