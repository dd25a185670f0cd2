// The set page's brand information and brand closet tabs.

#include <algorithm>
#include <string>

#include "analytics/AnalyticsTool.h"
#include "closet/UICollectionSetSelect.h"

#include "closet/ClosetUi.h"
#include "core/ResourceManager.h"
#include "core/TextFormat.h"
#include "core/WebAddress.h"
#include "engine/log.h"
#include "engine/platform/platform.h"
#include "player/DataManager.h"
#include "player/state/shop/eShopState.h"
#include "tables/TableManager.h"
#include "ui/Collider2D.h"
#include "ui/CommonWearCompactCellData.h"
#include "ui/UIManager.h"

namespace {

using ClosetUi::SetLabel;
using ClosetUi::Show;

// Fills the brand side of the collection set page from the table rows of the set's brand and lets
// the player try that brand's wears on a figure. The current set's state is shared by both tabs:
// its brandId picks the rows, and its clothedWearDIc, a map from wear type to wear id with 0 for
// an empty slot, says what is tried on. SetBrandCloset builds the wear list once, dresses the
// figure and fills two grids, one with the brand's wears of a category and one with what is worn.
// Taps change clothedWearDIc, then the figure, then the cells, so the three must be kept in step.
// The brand's shop and web links are handled at the end.
constexpr const char* kTag = "UICollectionSetSelect";

// Gives a pointer into the table itself, or null for an unknown brand, so callers test it before
// use and copy what must outlive the call.
const TableManager::ClientBrandData* BrandRow(int brandId) {
    const auto& brands = TableManager::Instance().clientBrandDataDic;
    const auto row = brands.find(brandId);
    return row != brands.end() ? &row->second : nullptr;
}

// A wear missing from the table gets the type none, so callers can compare types without testing
// for a missing row.
eWearType TypeOf(int wearId) {
    const auto& wears = TableManager::Instance().wearDataDic;
    const auto wear = wears.find(wearId);
    return wear != wears.end() ? static_cast<eWearType>(wear->second.type_id) : eWearType::none;
}

// Only pages of the web open from a table's link; anything else is refused.
bool StartsWithWebScheme(const std::string& link) {
    return link.starts_with("https://") || link.starts_with("http://");
}

}  // namespace

// Looks the brand up first and leaves the whole page as it stands when there is no row. The row is
// found through a writable iterator because the designer's scale may be filled in below.
void UICollectionSetSelect::SetBrandInfo() {
    TableManager& tables = TableManager::Instance();
    auto row = tables.clientBrandDataDic.find(currCollectionSetData->brandId);
    if (row == tables.clientBrandDataDic.end()) {
        engine::Log::Error(kTag, "no brand row " + std::to_string(currCollectionSetData->brandId));
        return;
    }
    const int brandId = row->second.id;
    if (engine::Sprite* logo = brandLogoSprite.Get()) {
        logo->SetSpriteName(row->second.logo_prefab);
    }
    // Text keys are built from the brand's id: brand 7 reads "brand_name_7" and "brand_des_7".
    SetLabel(brandInfoNameLabel, Text("brand_name_" + std::to_string(brandId)));
    SetLabel(brandInfoDescLabel, Text("brand_des_" + std::to_string(brandId)));
    SetBrandLinkState(row->second);
    SetLabel(designerNameLabel, Text("wear_name_" + std::to_string(row->second.brandpage_designer)));
    // A scale of 0 counts as not set. The 1 is written into the shared table row, so later readers
    // see it too, and it must come before PlaceDesigner, which multiplies by the scale and would
    // shrink the designer to nothing.
    if (row->second.designer_scale == 0.0f) {
        row.value().designer_scale = 1.0f;
    }
    PlaceDesigner(row->second);
    // All concept objects are hidden first, so that a brand with two concepts does not keep the
    // third one of the brand shown before it.
    for (const auto& object : conceptObjArr) {
        if (engine::GameObject* live = object.Get()) {
            live->SetActive(false);
        }
    }
    // A row asking for more concept texts than the page has objects shows as many as there are.
    const int concepts = std::clamp(row->second.brandpage_concept, 0, static_cast<int>(conceptObjArr.size()));
    // Objects count from 0 and text keys from 1: the second object of brand 7 reads "7_concept_2".
    // A missing object is skipped without shifting the numbers of those after it.
    for (int i = 0; i < concepts; ++i) {
        engine::GameObject* object = conceptObjArr[static_cast<size_t>(i)].Get();
        if (object == nullptr) {
            continue;
        }
        object->SetActive(true);
        if (object->ChildCount() > 0) {
            if (auto* label = object->Child(0)->GetComponent<engine::Label>()) {
                label->SetText(Text(TextFormat::Format("{0}_concept_{1}", {brandId, i + 1})));
            }
        }
    }
    // The five icon columns are gathered in order so that column i fills slot i. Pointers avoid
    // copying the strings; they stay good while the row is in the table.
    const std::string* icons[5] = {&row->second.wear_icon_1, &row->second.wear_icon_2, &row->second.wear_icon_3,
                                   &row->second.wear_icon_4, &row->second.wear_icon_5};
    for (size_t i = 0; i < 5 && i < costumeSlotTextureArr.size(); ++i) {
        engine::Texture* texture = costumeSlotTextureArr[i].Get();
        if (texture == nullptr) {
            continue;
        }
        const std::string& icon = *icons[i];
        // Both an empty name and "0" mean that the slot has no icon. The texture owner's parent is
        // what gets switched, so whatever else sits under that parent goes with the picture.
        const bool shown = !icon.empty() && icon != "0";
        texture->Owner()->Parent()->SetActive(shown);
        if (shown) {
            texture->SetImage(ResourceManager::Instance().GetBrandWearIcon(icon));
            if (i < costumeSlotLabelArr.size()) {
                SetLabel(costumeSlotLabelArr[i], Text(icon));
            }
        }
    }
}

// Replaces whatever stands at createPos with the brand's designer. When either table has no row
// for the designer the anchor is left empty, yet its scale and position are still set.
void UICollectionSetSelect::PlaceDesigner(const TableManager::ClientBrandData& brand) {
    engine::GameObject* anchor = createPos.Get();
    if (anchor == nullptr) {
        return;
    }
    // The loop runs on the child count, so each child is detached before it is destroyed: the
    // count then falls at once, whenever the destruction itself takes place. Going from the last
    // child backwards leaves the others' places alone.
    while (anchor->ChildCount() > 0) {
        engine::GameObject* child = anchor->Child(anchor->ChildCount() - 1);
        child->SetParent(nullptr);
        engine::Destroy(child);
    }
    const TableManager& tables = TableManager::Instance();
    const auto ui = tables.wearUIDataDic.find(brand.brandpage_designer);
    const auto wear = tables.wearDataDic.find(brand.brandpage_designer);
    if (ui != tables.wearUIDataDic.end() && wear != tables.wearDataDic.end()) {
        engine::Template mannequin = ResourceManager::Instance().LoadAssetWearObj(
            static_cast<eCorvenaCountry>(wear->second.country_id), ui->second.wear_prefab);
        if (engine::GameObject* object = mannequin.Instantiate(anchor)) {
            engine::GameObject* first = object->ChildCount() > 0 ? object->Child(0) : nullptr;
            // Looks among the children of the mannequin's first child for one of the size markers.
            // The first match decides the position and ends the search; without a match the
            // mannequin stays where it was instantiated.
            for (size_t i = 0; first != nullptr && i < first->ChildCount(); ++i) {
                engine::GameObject* marker = first->Child(i);
                const std::string& name = marker->Name();
                if (name == "wear_size" || name == "setbg_size" || name == "setfg_size" ||
                    name == "onepiece_size" || name == "onepiece_beforesize") {
                    if (auto* texture = marker->GetComponent<engine::Texture>()) {
                        texture->SetAlpha(0.0f);
                    }
                    // The first child's own offset is cleared so that the marker's position is the
                    // only one left to cancel. The mannequin then moves the opposite way, times
                    // 100: a marker at (0.5, -1.2) puts it at (-50, 120), which brings the marker
                    // to the anchor.
                    first->GetTransform().localPosition = {};
                    const engine::Vec2 at = marker->GetTransform().localPosition;
                    object->GetTransform().localPosition = {at.x * -100.0f, at.y * -100.0f};
                    break;
                }
            }
        }
    }
    // The table's scale is relative to a base of 0.75, so 1 gives 0.75 and 2 gives 1.5. Only x
    // comes from the table; the anchor keeps its y.
    const float scale = 0.75f * brand.designer_scale;
    anchor->GetTransform().localScale = {scale, scale};
    anchor->GetTransform().localPosition.x = static_cast<float>(brand.designer_coordinate_x);
}

// A link of "0" stands for none: its sprite turns dark grey and its collider goes off, so it takes
// no taps. Both are set each way, because the same sprites serve the next brand.
void UICollectionSetSelect::SetBrandLinkState(const TableManager::ClientBrandData& brand) {
    const std::pair<const engine::Ref<engine::Sprite>*, const std::string*> links[] = {
        {&homePageLinkSprite, &brand.homepage_link},
        {&instagramLinkSprite, &brand.instagram_link},
        {&facebookLinkSprite, &brand.facebook_link}};
    for (const auto& [sprite, link] : links) {
        engine::Sprite* live = sprite->Get();
        if (live == nullptr) {
            continue;
        }
        const bool none = *link == "0";
        live->SetColor(none ? engine::Color{0.25f, 0.25f, 0.25f, 1.0f} : engine::Color{1.0f, 1.0f, 1.0f, 1.0f});
        if (auto* collider = live->Owner()->GetComponent<Collider2D>()) {
            collider->SetColliderEnabled(!none);
        }
    }
}

// The wear list and the category strip are made only while the list is empty; later calls reuse
// them and just dress the figure and refill the grids.
void UICollectionSetSelect::SetBrandCloset() {
    CollectionSetSelectStateData& state = *currCollectionSetData;
    if (brandWearList.empty()) {
        std::vector<int> categories;
        smallestCategory_ = 0;
        for (const auto& [id, wear] : TableManager::Instance().wearDataDic) {
            if (wear.brand_id != state.brandId) {
                continue;
            }
            brandWearList.push_back(id);
            // One category goes in for each wear, so the strip receives repeats when several wears
            // share a category.
            categories.push_back(wear.type);
            // Here 0 means that none has been seen yet. Categories 5, 2 and 4 leave 5, then 2,
            // then 2; starting from a plain minimum with 0 would leave 0 for every brand.
            smallestCategory_ = smallestCategory_ == 0 ? wear.type : std::min(smallestCategory_, wear.type);
        }
        if (CategoryScrollView* strip = categoryScroll.Get()) {
            // The strip keeps the callback, so it holds a reference that is asked again at each
            // tap and does nothing once the page is gone.
            engine::Ref<UICollectionSetSelect> self(this);
            strip->Init(categories, [self](int category) {
                if (UICollectionSetSelect* live = self.Get()) {
                    live->OnClickBrandClosetTypeBtn(category);
                }
            });
        }
    }
    // A choice of 0 means that the player has not picked a category yet. The choice lives in the
    // set's state, so coming back to the tab shows the category picked last.
    if (state.brandClosetSelectType == 0) {
        state.brandClosetSelectType = smallestCategory_;
    }
    if (UIMultiRoleCharacter* figure = character.Get()) {
        // The default wear goes on first and the tried-on wears over it; the other way round it
        // would undo them.
        figure->SetDefaultWear();
        for (const auto& [type, wearId] : state.clothedWearDIc) {
            if (wearId != 0) {
                figure->SetWearByPrefab(wearId, false, true);
            }
        }
    }
    SetBrandClosetLIst(state.brandClosetSelectType);
    BrandClosetClothedWearUpdate();
}

// Shows one category of the brand's wears. The strip's mark is refreshed even when there is no
// grid to fill.
void UICollectionSetSelect::SetBrandClosetLIst(int category) {
    if (CategoryScrollView* strip = categoryScroll.Get()) {
        strip->RefreshSelectState(category);
    }
    UIReuseGrid* grid = brandWearReuseGrid.Get();
    if (grid == nullptr) {
        return;
    }
    grid->ClearItem(false);
    const auto& wears = TableManager::Instance().wearDataDic;
    const auto& worn = currCollectionSetData->clothedWearDIc;
    engine::Ref<UICollectionSetSelect> self(this);
    for (int wearId : brandWearList) {
        const auto wear = wears.find(wearId);
        if (wear == wears.end() || wear->second.type != category) {
            continue;
        }
        auto cell = std::make_shared<CommonWearCompactCellData>();
        cell->slotState = eCommonWearCompactSlotState::dressroom;
        cell->id = wearId;
        cell->rewardType = eRewardType::Wear;
        // The wear's type decides which category lists it, while its type_id decides which body
        // slot it takes. The mark needs the slot to hold this very wear, not just some wear of
        // that slot.
        const auto slot = worn.find(static_cast<eWearType>(wear->second.type_id));
        cell->isPutOn = slot != worn.end() && slot->second == wearId;
        cell->slotClickAction = [self](int index) {
            if (UICollectionSetSelect* live = self.Get()) {
                live->OnClickBrandClosetWearSlot(index);
            }
        };
        grid->AddItem(cell, false);
    }
    grid->UpdateAllCellData(true);
}

// Rebuilds the grid of tried-on wears from clothedWearDIc, so it must run after each change to
// that map. The count is what the player owns, which may be 0, as wears can be tried on without
// being owned.
void UICollectionSetSelect::BrandClosetClothedWearUpdate() {
    UIReuseGrid* grid = clothedWearReuseGrid.Get();
    if (grid == nullptr) {
        return;
    }
    grid->ClearItem(false);
    const DataManager& data = DataManager::Instance();
    engine::Ref<UICollectionSetSelect> self(this);
    for (const auto& [type, wearId] : currCollectionSetData->clothedWearDIc) {
        if (wearId == 0) {
            continue;
        }
        auto cell = std::make_shared<CommonWearCompactCellData>();
        cell->slotState = eCommonWearCompactSlotState::hasroute;
        cell->id = wearId;
        cell->rewardType = eRewardType::Wear;
        cell->count = data.GetUserItemCount(eUserItemType::wear, wearId);
        cell->slotClickAction = [self](int index) {
            if (UICollectionSetSelect* live = self.Get()) {
                live->OnClickClothedWearSlot(index);
            }
        };
        grid->AddItem(cell, false);
    }
    grid->UpdateAllCellData(true);
}

void UICollectionSetSelect::OnClickBrandClosetTypeBtn(int category) {
    currCollectionSetData->brandClosetSelectType = category;
    SetBrandClosetLIst(category);
}

// A tap puts a wear on or, if it is already on, takes it off. The map is changed first, then the
// figure, then the marks, and the grids are redrawn last.
void UICollectionSetSelect::OnClickBrandClosetWearSlot(int index) {
    UIReuseGrid* grid = brandWearReuseGrid.Get();
    auto cell = grid != nullptr ? grid->GetCellData<CommonWearCompactCellData>(index) : nullptr;
    if (!cell) {
        return;
    }
    auto& worn = currCollectionSetData->clothedWearDIc;
    const int wearId = cell->id;
    const eWearType type = TypeOf(wearId);
    // A one-piece and a top or bottom exclude each other. With top 11 and bottom 12 on, tapping
    // one-piece 30 sets both of their slots to 0 before slot one_piece takes 30.
    if (type == eWearType::top || type == eWearType::bottom) {
        worn[eWearType::one_piece] = 0;
    } else if (type == eWearType::one_piece) {
        worn[eWearType::top] = 0;
        worn[eWearType::bottom] = 0;
    }
    // Reading with brackets adds a missing slot as 0, which matches no wear, so the first tap puts
    // the wear on. The answer is kept because the slot is overwritten below.
    const bool takeOff = worn[type] == wearId;
    UIMultiRoleCharacter* figure = character.Get();
    if (takeOff) {
        worn[type] = 0;
        // Trying on never touches the player's own outfit, taking off neither.
        if (figure != nullptr) {
            figure->RemoveWearByPrefab(wearId, false);
        }
    } else {
        worn[type] = wearId;
        if (figure != nullptr) {
            figure->SetWearByPrefab(wearId, false, true);
        }
    }
    // A slot holds one wear, so the marks of all listed wears of this type are cleared. The tapped
    // cell is among them, which is why its own mark is set after the loop.
    if (grid->DataList()) {
        for (const auto& entry : *grid->DataList()) {
            auto* other = static_cast<CommonWearCompactCellData*>(entry.get());
            if (TypeOf(other->id) == type) {
                other->isPutOn = false;
            }
        }
    }
    cell->isPutOn = !takeOff;
    BrandClosetClothedWearUpdate();
    grid->UpdateAllCellData(false);
}

// An owned wear opens its detail popup; one that is merely tried on opens the popup about ways to
// get it.
void UICollectionSetSelect::OnClickClothedWearSlot(int index) {
    UIReuseGrid* grid = clothedWearReuseGrid.Get();
    auto cell = grid != nullptr ? grid->GetCellData<CommonWearCompactCellData>(index) : nullptr;
    if (!cell) {
        return;
    }
    UIManager& ui = UIManager::Instance();
    if (DataManager::Instance().IsHaveUserItem(eUserItemType::wear, cell->id)) {
        ui.AddPopup(eUIPopup::UIPopupCommonItemDetail, Utils::ToParameter(cell->id, eRewardType::Wear, 0), false);
    } else {
        ui.AddPopup(eUIPopup::UIPopupGetPath, Utils::ToParameter(cell->id, eUserItemType::wear), true);
    }
}

// The slots are set to 0 and not erased, which the other methods read as empty. The map hands out
// its entries read-only, so value() is needed to write.
void UICollectionSetSelect::OnClickBrandClosetReset() {
    for (auto entry = currCollectionSetData->clothedWearDIc.begin();
         entry != currCollectionSetData->clothedWearDIc.end(); ++entry) {
        entry.value() = 0;
    }
    if (UIReuseGrid* worn = clothedWearReuseGrid.Get()) {
        worn->ClearItem(false);
        worn->UpdateAllCellData(true);
    }
    if (UIMultiRoleCharacter* figure = character.Get()) {
        figure->SetDefaultWear();
    }
    // The listed cells are unmarked in place instead of being rebuilt, so the chosen category
    // stays, and the grid is redrawn without repositioning.
    if (UIReuseGrid* grid = brandWearReuseGrid.Get(); grid != nullptr && grid->DataList()) {
        for (const auto& entry : *grid->DataList()) {
            static_cast<CommonWearCompactCellData*>(entry.get())->isPutOn = false;
        }
        grid->UpdateAllCellData(false);
    }
}

// The collected wears only decide whether the shop opens: with no shop row of exhibit_type 6
// selling a wear of this brand, the player gets a toast instead.
void UICollectionSetSelect::OnClickBrandShop() {
    const TableManager& tables = TableManager::Instance();
    std::vector<TableManager::WearData> products;
    for (const auto& [id, row] : tables.shopDataDic) {
        if (row.exhibit_type != 6) {
            continue;
        }
        const auto wear = tables.wearDataDic.find(row.product_id);
        if (wear != tables.wearDataDic.end() && wear->second.brand_id == currCollectionSetData->brandId) {
            products.push_back(wear->second);
        }
    }
    UIManager& ui = UIManager::Instance();
    if (products.empty()) {
        ui.SetToastPopup(Text("server_error_21002"));
        return;
    }
    ui.AddUIBaseInfo(UIBaseInfo::Make(eUIPage::UIShop), Utils::ToParameter(eShopState::exhibition), false);
}

// The kinds are 1 for the homepage, 2 for Facebook and 3 for Instagram. The visit is reported to
// analytics at the tap, before the link is checked or opened.
void UICollectionSetSelect::OnClickOfficialLink(int kind) {
    const TableManager::ClientBrandData* brand = BrandRow(currCollectionSetData->brandId);
    if (brand == nullptr) {
        return;
    }
    std::string link;
    switch (kind) {
        case 3:
            link = brand->instagram_link;
            AnalyticsTool::BrandLink(brand->id, AnalyticsTool::eBrandLinkType::instagram);
            break;
        case 2:
            link = brand->facebook_link;
            AnalyticsTool::BrandLink(brand->id, AnalyticsTool::eBrandLinkType::facebook);
            break;
        case 1:
            link = brand->homepage_link;
            AnalyticsTool::BrandLink(brand->id, AnalyticsTool::eBrandLinkType::homepage);
            break;
        default:
            break;
    }
    // The page opens from the mission request's callback, which can run after this method has
    // returned, so the link is captured as a copy.
    UIManager::Instance().SendPostDailyMissionProcess(
        TableManager::DailyMissionData::ID_OPEN_BRAND_LINK, [link] {
            if (StartsWithWebScheme(link)) {
                WebAddress::OpenInBrowser(link);
            } else {
                engine::Log::Error(kTag, "a brand link that is no web address is not opened");
            }
        });
}
