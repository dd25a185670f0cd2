// The loaders and record operations of the personal room tables.

#include <optional>
#include <string>
#include <utility>

#include "tables/TableLoading.h"
#include "tables/TableManager.h"

eSpecialCategoryType RoomTables::MyspaceProp::GetSpecialCategoryType() const {
    switch (static_cast<eSpecialCategoryType>(category)) {
        case eSpecialCategoryType::Bookmark:
        case eSpecialCategoryType::Character:
        case eSpecialCategoryType::BG:
        case eSpecialCategoryType::None:
            return static_cast<eSpecialCategoryType>(category);
    }
    return eSpecialCategoryType::None;
}

ePropType RoomTables::MyspaceProp::GetPropType() const {
    switch (static_cast<ePropType>(prop_type)) {
        case ePropType::Furniture:
        case ePropType::Background:
        case ePropType::Jukebox:
        case ePropType::Summon:
        case ePropType::Mannequin:
        case ePropType::OwnerCharacter:
        case ePropType::OtherCharacter:
        case ePropType::Wall:
        case ePropType::Floor:
        case ePropType::JukeboxMusic:
        case ePropType::None:
            return static_cast<ePropType>(prop_type);
    }
    return ePropType::None;
}

eSoundID RoomTables::MyspacePropClient::getSoundName() const {
    return ParseSoundID(sound_name).value_or(eSoundID::bgm_lobby_bgm_01);
}

engine::Routine TableManager::Load_myspace_prop_inven_client(
    std::string _fileName, std::vector<MyspacePropInvenClient> rows) {
    myspacePropInvenClientDic.clear();
    for (MyspacePropInvenClient& row : rows) {
        tsl::ordered_map<int, MyspacePropInvenClient>& subs =
            myspacePropInvenClientDic[row.category];
        if (row.category_sub == 0) {
            // One own entry per category: a second is a fault of the data, logged like any
            // repeated key, and the first stays.
            AddRow(_fileName, subs, 0, std::move(row));
        } else {
            // A repeated sub-category is dropped quietly; the menu shows the first.
            const int sub = row.category_sub;
            subs.try_emplace(sub, std::move(row));
        }
    }
    co_await engine::NextFrame{};
}
