// The wear a use of the dress room demands: a stage's required wears, the ambassador brand's
// condition and the diary's dressed look, and how the page shows an unmet requirement.

#include <string>
#include <vector>

#include "dressroom/UIDressRoom.h"
#include "player/DataManager.h"
#include "ui/UIManager.h"
#include "ui/UIRefs.h"

namespace {

using UIRefs::SetShown;

// A type missing from the look reads as 0, the same as a slot stored with wear id 0, so callers
// need one test for both cases.
int At(const WearsByType& look, eWearType type) {
    const auto it = look.find(type);
    return it != look.end() ? it->second : 0;
}

}  // namespace

// Fills needWearDic, which CheckNeedWearList counts and CheckJourneyNeedWear compares against, so
// it has to run before either of them.
void UIDressRoom::SetJourneyNeedWearList(int stage_id) {
    const auto& rows = TableManager::Instance().stageWearRequireDataDic;
    if (const auto row = rows.find(stage_id); row != rows.end()) {
        needWearDic = row->second.GetNeedWearDic();
    }
}

// Counts required wears the player owns, whether worn or not. A result equal to needWearDic.size()
// means they own the full set; an empty list gives 0.
int UIDressRoom::CheckNeedWearList() const {
    int owned = 0;
    for (const auto& [type, wearId] : needWearDic) {
        owned += DataManager::Instance().IsHaveUserItem(eUserItemType::wear, wearId) ? 1 : 0;
    }
    return owned;
}

// Both checks write isNeedWear and SetNeedWearUI reads it, so the UI call comes last. Pages other
// than the ambassador one use the stage list.
void UIDressRoom::CheckNeedWear() {
    if (previewPage == eUIPage::UIBrandAmbassador) {
        CheckAmbassadorNeedWear();
    } else {
        CheckJourneyNeedWear();
    }
    SetNeedWearUI();
}

void UIDressRoom::CheckJourneyNeedWear() {
    const WearsByType& look = DataManager::Instance().wearCurrentDic;
    size_t worn = 0;
    for (const auto& [type, wearId] : look) {
        if (wearId == 0) {
            continue;
        }
        const auto needed = needWearDic.find(type);
        worn += needed != needWearDic.end() && needed->second == wearId ? 1 : 0;
    }
    // True means the requirement is unmet. With two required wears and one of them worn, 1 != 2
    // gives true; with no required wears, 0 != 0 gives false.
    isNeedWear = worn != needWearDic.size();
}

// One worn piece is enough here, unlike the journey check: it must belong to selectBrandId and
// have a type_id listed in the brand's rows.
void UIDressRoom::CheckAmbassadorNeedWear() {
    const TableManager& tables = TableManager::Instance();
    const auto rows = tables.ambassadorDressroomDetailDic.find(selectBrandId);
    if (rows == tables.ambassadorDressroomDetailDic.end() || rows->second.empty()) {
        // A brand without detail rows demands nothing, and the flag is cleared because it may
        // still hold an earlier result.
        isNeedWear = false;
        return;
    }
    std::vector<int> types;
    for (const auto& row : rows->second) {
        types.push_back(row.type_id);
    }
    for (const auto& [type, wearId] : DataManager::Instance().wearCurrentDic) {
        if (type == eWearType::skin || wearId == 0) {
            continue;
        }
        const auto wear = tables.wearDataDic.find(wearId);
        if (wear == tables.wearDataDic.end() || wear->second.brand_id != selectBrandId) {
            continue;
        }
        for (int counted : types) {
            if (counted == wear->second.type_id) {
                isNeedWear = false;
                return;
            }
        }
    }
    isNeedWear = true;
}

void UIDressRoom::SetNeedWearUI() {
    for (const auto* label : {&journeyBtnLbl, &diaryBtnLabel}) {
        if (engine::Label* live = label->Get()) {
            live->Owner()->SetActive(!isNeedWear);
        }
    }
    // The badge is the parent object of the count label, and it shows exactly when the two button
    // labels are hidden.
    if (engine::Label* count = needWearCountLabel.Get()) {
        if (engine::GameObject* badge = count->Owner()->Parent()) {
            badge->SetActive(isNeedWear);
        }
    }
}

// Leaves isNeedWear alone and looks only at three slots: a one-piece passes, and so does a top
// with a bottom. A top alone raises the toast and returns false.
bool UIDressRoom::CheckDiaryNeedWear() const {
    const WearsByType& look = DataManager::Instance().wearCurrentDic;
    if (At(look, eWearType::one_piece) != 0 ||
        (At(look, eWearType::top) != 0 && At(look, eWearType::bottom) != 0)) {
        return true;
    }
    UIManager::Instance().SetToastPopup(TableManager::Instance().GetString("style_error_need_wear"));
    return false;
}

// Only switches pivots on, so one that is already lit stays lit.
void UIDressRoom::SetAmbassadorNeedWearHighlight() {
    const TableManager& tables = TableManager::Instance();
    const auto rows = tables.ambassadorDressroomDetailDic.find(selectBrandId);
    if (rows == tables.ambassadorDressroomDetailDic.end()) {
        return;
    }
    std::vector<int> decoCategories;
    if (const auto deco = tables.typeDataDic.find(9); deco != tables.typeDataDic.end()) {
        decoCategories = deco->second.reversion_id_list;
    }
    for (const auto& row : rows->second) {
        const auto place = tables.wearTypeIdDataDic.find(row.type_id);
        if (place == tables.wearTypeIdDataDic.end()) {
            continue;
        }
        const int type = place->second.type;
        if (type == 9) {
            // An index in the category list is also the index of its pivot. The lists may differ
            // in length, so both bounds are tested.
            for (size_t i = 0; i < decoCategories.size() && i < decoFxPivot.size(); ++i) {
                if (decoCategories[i] == place->second.category) {
                    SetShown(decoFxPivot[i], true);
                }
            }
        } else {
            // Type 3 maps to position 2, and type 10 takes position 8, free because type 9 is
            // handled above. Type 0 gives -1, which the range check rejects.
            const int position = type == 10 ? 8 : type - 1;
            if (position >= 0 && position < static_cast<int>(typeFxPivot.size())) {
                SetShown(typeFxPivot[static_cast<size_t>(position)], true);
            }
        }
    }
}
