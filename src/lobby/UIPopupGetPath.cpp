/*
 * Shows one thing the player may want, with its name, owned count, picture and stars, above a list
 * of the routes that lead to it. SetData picks the display by item type, and OnOpenGetPathGrid
 * then turns the route rows from GetRouteManager into cells. The needed count travels from the
 * parameters through the cell data to the click, where UIGetPathSlot hands it to GetRouteManager
 * together with the route id. The template builders at the end create the objects that these
 * methods fill.
 */
#include "lobby/UIPopupGetPath.h"

#include <string>
#include <utility>

#include "core/ResourceManager.h"
#include "core/TutorialGate.h"
#include "engine/log.h"
#include "engine/widgets/grid.h"
#include "engine/widgets/panel.h"
#include "lobby/GetRouteManager.h"
#include "player/DataManager.h"
#include "tables/TableManager.h"
#include "tables/TableText.h"
#include "tables/eItemType.h"
#include "tables/ePropType.h"
#include "ui/GetRouteTargets.h"
#include "ui/UIManager.h"
#include "ui/UIParam.h"
#include "ui/UIRefs.h"
#include "ui/UIReuseScrollView.h"
#include "ui/UITemplateKit.h"

using UIRefs::SetText;

namespace {

constexpr const char* kTag = "UIPopupGetPath";

void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (engine::GameObject* live = object.Get()) {
        live->SetActive(active);
    }
}

}  // namespace

// ---- the cell ----

void UIGetPathSlot::UpdateData(const std::shared_ptr<IReuseCellData>& cellData) {
    // Data of another type leaves itemCellData null, which also makes the click handler return
    // early.
    itemCellData = std::dynamic_pointer_cast<GetPathItemCellData>(cellData);
    if (!itemCellData) {
        return;
    }
    SetActive(normalCondition, true);
    SetActive(shopCondition, false);
    SetText(normalConditiontextLabel, itemCellData->text);
}

void UIGetPathSlot::OnClickBaseSlot() {
    engine::Log::Debug(kTag, "OnClickBaseSlot");
    if (!itemCellData) {
        return;
    }
    UIManager& ui = UIManager::Instance();
    // The set detail page gets to save its state before the route is followed, since that may lead
    // away from it. Other pages are left alone, and the cast gives null if the page does not offer
    // SaveState.
    const UIManager::BaseInfoPtr current = ui.GetCurrentUIBaseInfo();
    if (current && current->pageEnum == eUIPage::UICollectionSetDetail) {
        if (auto* page = dynamic_cast<IGetRouteSavedStatePage*>(current->pageInstance.Get())) {
            page->SaveState();
        }
    }
    // The route may replace this popup: everything it needs is copied first.
    const int route = itemCellData->slotIdx;
    const int count = itemCellData->needCount;
    GetRouteManager::Instance().CheckAbleContents(route, count);
}

// ---- the popup ----

void UIPopupGetPath::OnAwake() {
    UIPopup::OnAwake();
    SetText(titleLbl, Text("common_wear_route"));
    SetText(getPathLbl, Text("common_wear_route"));
    SetText(haveLbl, Text("common_have2"));
}

// The name comes in as a text key, not as finished text: wear 1204 would pass "wear_name_1204".
// The hold icon shows from one owned piece upwards.
void UIPopupGetPath::ShowCounts(const std::string& nameKey, int owned) {
    SetText(nameLbl, Text(nameKey));
    SetText(countLbl, std::to_string(owned));
    SetActive(holdIconObj, owned > 0);
}

void UIPopupGetPath::ShowIcon(bool show) {
    if (engine::Texture* icon = itemIconObj.Get()) {
        icon->Owner()->SetActive(show);
    }
}

void UIPopupGetPath::ShowMannequin(bool show) {
    if (MannequinBox* box = Manequin.Get()) {
        box->Owner()->SetActive(show);
    }
}

// Parameters are the id, the type and the needed count; missing ones fall back to 0, wear and 1.
// The helpers return false when SetData must stop, either because there is nothing to list or
// because the list has been filled already, so that the routes are not built twice.
void UIPopupGetPath::SetData(const ParameterArray& param) {
    itemId = UIParam::GetOr<int>(param, 0, 0);
    userItemType = UIParam::GetOr<eUserItemType>(param, 1, eUserItemType::wear);
    needCount = UIParam::GetOr<int>(param, 2, 1);
    engine::Log::Debug(kTag, "item id : " + std::to_string(itemId));

    const TableManager& tables = TableManager::Instance();
    int rank = 0;
    switch (userItemType) {
        case eUserItemType::prop:
            if (!ShowProp()) {
                return;
            }
            break;
        case eUserItemType::item:
            if (!ShowItem(rank)) {
                return;
            }
            break;
        case eUserItemType::wear: {
            ShowMannequin(true);
            if (MannequinBox* box = Manequin.Get()) {
                box->SetSelectItem(itemId);
            }
            ShowIcon(false);
            ShowCounts("wear_name_" + std::to_string(itemId),
                       DataManager::Instance().GetUserItemCount(eUserItemType::wear, itemId));
            const auto wear = tables.wearDataDic.find(itemId);
            // A wear without a row still gets its name, count and routes, with rank 0.
            rank = wear != tables.wearDataDic.end() ? wear->second.rank : 0;
            break;
        }
        default:
            // Types without a display of their own still get their route list.
            OnOpenGetPathGrid();
            return;
    }
    if (StarGridCtrl* stars = starGrid.Get()) {
        // Props and ordinary items arrive here with rank still 0, so stars set for an earlier wear
        // do not stay on.
        stars->Set(rank);
    }
    OnOpenGetPathGrid();
}

// False for a room's character, which is no thing to obtain.
bool UIPopupGetPath::ShowProp() {
    const auto& props = TableManager::Instance().myspacePropDic;
    const auto prop = props.find(itemId);
    // A prop without a row is not refused; its name, count and icon are looked up by id alone.
    if (prop != props.end()) {
        const auto kind = static_cast<ePropType>(prop->second.prop_type);
        if (kind == ePropType::OwnerCharacter || kind == ePropType::OtherCharacter) {
            return false;
        }
    }
    ShowIcon(true);
    ShowCounts("prop_name_" + std::to_string(itemId),
               DataManager::Instance().GetUserItemCount(eUserItemType::prop, itemId));
    if (engine::Texture* icon = itemIconObj.Get()) {
        icon->SetImage(ResourceManager::Instance().GetMyspacePropIcon(itemId));
        icon->MakePixelPerfect();
    }
    return true;
}

// A design shows the wear it makes, with that wear's rank; false when the page is done with
// already: an item without its row, or a design that makes no wear (its routes are listed).
bool UIPopupGetPath::ShowItem(int& rank) {
    const TableManager& tables = TableManager::Instance();
    const auto ui = tables.itemUIDataDic.find(itemId);
    if (ui == tables.itemUIDataDic.end()) {
        engine::Log::Warning(kTag, "uiitemdata is null");
        return false;
    }
    ShowCounts("item_name_" + std::to_string(ui->second.id),
               DataManager::Instance().GetUserItemCount(eUserItemType::item, itemId));
    const auto item = tables.itemDataDic.find(itemId);
    // An item with a UI row but no data row counts as none and takes the ordinary icon path with
    // the middle image.
    const eItemType kind =
        item != tables.itemDataDic.end() ? item->second.GetItemType() : eItemType::none;
    if (kind == eItemType::design_paper) {
        // Without a mannequin in the template the made wear is not even looked up, so the design
        // ends as one that makes nothing and just lists its routes.
        const WearTables::WearData* made = Manequin ? tables.GetResultWearByCraft(itemId) : nullptr;
        if (Manequin) {
            ShowIcon(false);
            ShowMannequin(true);
            Manequin->SetSelectItemWithDesign(itemId);
        }
        if (made == nullptr) {
            // Listed here because the false return makes SetData skip its own call.
            OnOpenGetPathGrid();
            return false;
        }
        rank = made->rank;
        return true;
    }
    ShowIcon(true);
    ShowMannequin(false);
    // Soul brands use the large image; the other kinds that get here use the middle one.
    const std::string& image =
        kind == eItemType::soul_brand ? ui->second.large_image : ui->second.middle_image;
    auto texture = ResourceManager::Instance().GetOtherIconTexture(image, true);
    if (!texture) {
        engine::Log::Warning(kTag, "no icon texture : " + image);
    }
    if (engine::Texture* icon = itemIconObj.Get()) {
        icon->SetImage(std::move(texture));
        icon->MakePixelPerfect();
    }
    return true;
}

void UIPopupGetPath::OnOpenGetPathGrid() {
    UIReuseGrid* grid = reuseGrid.Get();
    if (grid == nullptr) {
        return;
    }
    // Old cells go first, so opening the popup for another item does not add to the previous list.
    grid->ClearItem(false);
    GetRouteManager& routes = GetRouteManager::Instance();
    // The list is the manager's own and the captions rewrite its current route: copy the ids.
    std::vector<int> ids;
    for (const auto& row : routes.GetCurrentRouteData(userItemType, itemId)) {
        ids.push_back(row.id);
    }
    for (const int id : ids) {
        auto cell = std::make_shared<GetPathItemCellData>();
        // Holds the route's id, not the cell's position in the list: OnClickBaseSlot passes it on
        // as the route.
        cell->slotIdx = id;
        cell->text = routes.GetRouteButtonText(id);
        cell->needCount = needCount;
        grid->AddItem(cell, false);
    }
    // The grid is initialised once, after it has its first cells; later fills go straight to the
    // update. The scroll position is reset last, so a new list starts from its beginning.
    if (!grid->IsInit()) {
        grid->InitData();
    }
    grid->UpdateAllCellData(true);
    if (grid->m_ReuseScrollView) {
        grid->m_ReuseScrollView->ResetPosition();
    }
}

// ---- templates ----

namespace {

namespace kit = UITemplateKit;
using engine::GameObject;
using engine::Vec2;

// Used for the cell template and for the grid that lays the cells out, so both must change
// together.
constexpr Vec2 kCellSize{520.0f, 96.0f};

}  // namespace

GameObject* UIPopupGetPath::BuildCellTemplate(GameObject* parent) {
    GameObject* root = kit::BeginRoot("UIGetPathSlot", parent);
    auto* widget = root->AddComponent<engine::Widget>();
    widget->SetSize(kCellSize);
    widget->SetPivot({0.0f, 1.0f});
    auto* slot = root->AddComponent<UIGetPathSlot>();
    // The pivot is the top left corner and y grows upwards, so the centre is (260, -48). A button
    // of 500 by 80 there leaves 10 units at each side and 8 above and below.
    const Vec2 middle{kCellSize.x * 0.5f, -kCellSize.y * 0.5f};
    CustomButton* normal =
        kit::Button("normalCondition", root, middle, {500.0f, 80.0f}, "normalConditiontextLabel");
    slot->normalCondition = normal->Owner();
    slot->normalConditiontextLabel = kit::Caption(normal, "normalConditiontextLabel");
    kit::Bind(normal, slot, &UIGetPathSlot::OnClickBaseSlot);
    slot->shopCondition = kit::Object("shopCondition", root, middle, {500.0f, 80.0f});
    slot->shopCondition->SetActive(false);
    return kit::Finish(root);
}

namespace {

StarGridCtrl* Stars(GameObject* parent, Vec2 at) {
    GameObject* row = kit::Object("starGrid", parent, at);
    auto* grid = row->AddComponent<engine::Grid>();
    grid->SetCellSize(30.0f, 30.0f);
    auto* stars = row->AddComponent<StarGridCtrl>();
    stars->grid = grid;
    // Five stars are made at the same spot and left to the grid to space out; its 30-unit cells
    // leave 2 units between the 28-unit sprites.
    for (int i = 0; i < 5; ++i) {
        stars->sprStar.emplace_back(kit::Icon("sprStar" + std::to_string(i + 1), row, {},
                                              {28.0f, 28.0f},
                                              std::string(StarGridCtrl::POPUP_DEFAULT_NAME) + "1"));
    }
    return stars;
}

}  // namespace

GameObject* UIPopupGetPath::BuildTemplate(GameObject* parent) {
    const Vec2 size{620.0f, 1000.0f};
    GameObject* root = kit::BeginRoot("UIPopupGetPath", parent);
    auto* popup = root->AddComponent<UIPopupGetPath>();
    GameObject* window = kit::PopupWindow(root, size);
    kit::CloseButton(window, size);
    popup->titleLbl = kit::PopupTitle(window, size);

    GameObject* mannequin = kit::Object("Manequin", window, {-150.0f, 250.0f}, {220.0f, 300.0f});
    popup->Manequin = mannequin->AddComponent<MannequinBox>();
    // Shares its centre with the mannequin, which is why the wear and item displays switch one off
    // when they show the other.
    popup->itemIconObj = kit::Texture("itemIconObj", window, {-150.0f, 250.0f}, {160.0f, 160.0f});
    popup->holdIconObj =
        kit::Sprite("holdIconObj", window, {-230.0f, 370.0f}, {40.0f, 40.0f},
                    engine::Color{0.3f, 0.7f, 0.4f, 1.0f})
            ->Owner();
    popup->nameLbl = kit::Label("nameLbl", window, {120.0f, 320.0f}, {300.0f, 44.0f}, 26);
    popup->haveLbl = kit::Label("haveLbl", window, {60.0f, 250.0f}, {160.0f, 36.0f}, 22);
    popup->countLbl = kit::Label("countLbl", window, {190.0f, 250.0f}, {100.0f, 36.0f}, 22);
    popup->starGrid = Stars(window, {60.0f, 190.0f});
    popup->getPathLbl = kit::Label("getPathLbl", window, {0.0f, 60.0f}, {540.0f, 36.0f}, 24);

    // The height takes five cells of 96 units (5 x 96 = 480); longer lists scroll.
    const Vec2 listSize{540.0f, 480.0f};
    popup->reuseGrid = kit::ReuseGrid(window, {0.0f, -220.0f}, listSize, kCellSize,
                                      UIPopupGetPath::kCellTemplate, "reuseGrid");
    return kit::Finish(root);
}

engine::Routine UIPopupGetPath::CoOpenAnimationComplete() {
    // Gives the popup one more frame before the tutorial gate is called, so the message box is not
    // activated in the frame this routine starts.
    co_await engine::NextFrame{};
    TutorialGate::Get().ActiveMessageBox();
}
