/*
 * Turns one PopupData into a list of tappable rows and each tap into a move or a guide page.
 * SetData copies the parameter into popupData and picks a builder by its state. The builder wraps
 * every destination in cell data with a click closure, collects the cells through AddRow and draws
 * them with ShowRows. The grid's slots take that data in PageMoveSlot::UpdateData, and OnClickCell
 * runs the closure, which comes back to the popup through a reference checked at the moment of the
 * tap.
 */
#include "lobby/UIPopupPageMoveSelect.h"

#include <utility>

#include "core/ResourceManager.h"
#include "core/SoundManager.h"
#include "core/TextFormat.h"
#include "engine/log.h"
#include "lobby/ContentsMoveManager.h"
#include "lobby/CorvenaGuideButton.h"
#include "player/DataManager.h"
#include "tables/TableText.h"
#include "ui/UIManager.h"
#include "ui/UIParam.h"

namespace {

constexpr const char* kTag = "UIPopupPageMoveSelect";
// The contest page's three entries that the training replaces.
constexpr int kContestEntries = 3;

// Records the name on the widget and loads the image by that same name, so the two stay in step. A
// slot without a texture is skipped.
void SetIcon(engine::Texture* texture, const std::string& name) {
    if (texture == nullptr) {
        return;
    }
    texture->SetTextureName(name);
    texture->SetImage(ResourceManager::Instance().GetOtherIconTexture(name, true));
}

}  // namespace

// ---- a row ----

int PageMoveSlot::Index() const {
    // At most one of the two pointers is set once UpdateData has accepted a row, so the order of
    // the tests decides nothing then; a slot that has had no data answers 0.
    if (cellData) {
        return cellData->Index();
    }
    return loseCellData ? loseCellData->Index() : 0;
}

// The dynamic type of the data tells the two row kinds apart. Each branch drops the other kind's
// pointer, because slots are reused: Index and OnClickCell look at cellData first, so a stale
// currency row left there would take the taps of a lost-contest row.
void PageMoveSlot::UpdateData(const std::shared_ptr<IReuseCellData>& data) {
    if (auto currency = std::dynamic_pointer_cast<PageMoveCellData>(data)) {
        cellData = std::move(currency);
        loseCellData.reset();
        if (arrowObj) {
            arrowObj->SetActive(true);
        }
        const std::string name = LimitedContentsName(cellData->contents);
        SetIcon(imgTexture.Get(), TextFormat::Format("pagemove_{0}_icon", {name}));
        if (engine::Label* label = descLabel.Get()) {
            label->SetText(TableText::GetString(TextFormat::Format("txt_pagemove_{0}", {name})));
        }
        return;
    }
    if (auto lose = std::dynamic_pointer_cast<StageLosePageMoveCell>(data)) {
        loseCellData = std::move(lose);
        cellData.reset();
        SetIcon(imgTexture.Get(), loseCellData->slotIcon);
        if (engine::Label* label = descLabel.Get()) {
            label->SetText(TableText::GetString(loseCellData->slotTitle));
        }
    }
}

void PageMoveSlot::OnClickCell() {
    // A currency row ends here even when its action is empty; the other kind is not tried.
    if (cellData) {
        if (cellData->clickAction) {
            cellData->clickAction(cellData->contents);
        }
        return;
    }
    if (loseCellData && loseCellData->clickAction) {
        loseCellData->clickAction();
    }
}

// ---- the popup ----

void UIPopupPageMoveSelect::SetData(const ParameterArray& param) {
    const PopupData* data = UIParam::Get<PopupData>(param, 0);
    if (data == nullptr) {
        engine::Log::Error(kTag, "no popup data");
        popupData = {};
        return;
    }
    // Copied before the switch, since the builders read popupData and never see the parameter.
    popupData = *data;
    using S = PopupData::ePopupState;
    switch (popupData.popupState) {
        case S::currency:
            SetNotEnoughCurrencyPopup();
            break;
        // Both lost-contest states share a builder, which looks at popupState again to decide on
        // the tag guide's row.
        case S::stageLose:
        case S::tagstageLose:
            SetStageLosePopup();
            break;
        default:
            break;
    }
}

// Only collects the row. A builder has to finish with ShowRows, which brings the slots up to date
// once for the whole list.
void UIPopupPageMoveSelect::AddRow(std::shared_ptr<ItemCellData> cell) {
    if (UIReuseGrid* grid = reuseGrid.Get()) {
        grid->AddItem(std::move(cell), false);
    }
}

void UIPopupPageMoveSelect::ShowRows() {
    UIReuseGrid* grid = reuseGrid.Get();
    if (grid == nullptr) {
        return;
    }
    // A grid is initialised on its first showing only; later calls go straight to the refresh of
    // its cells.
    if (!grid->IsInit()) {
        grid->InitData();
    }
    grid->UpdateAllCellData(true);
}

void UIPopupPageMoveSelect::SetNotEnoughCurrencyPopup() {
    if (engine::Label* title = titleLabel.Get()) {
        title->SetText(TableText::GetString("txt_content_move"));
    }
    if (engine::Label* desc = descLabel.Get()) {
        desc->SetText(popupData.descStr);
    }
    // The closures live in the grid's cell data, so they hold a checked reference instead of a
    // bare this: once the popup is gone, Get gives null and the tap does nothing.
    engine::Ref<UIPopupPageMoveSelect> self(this);
    for (eLimitedContents contents : popupData.contentsList) {
        auto cell = std::make_shared<PageMoveCellData>();
        cell->contents = contents;
        // The content arrives as an argument from the slot, which passes its own
        // cellData->contents, so this closure is the same for every row.
        cell->clickAction = [self](eLimitedContents request) {
            if (UIPopupPageMoveSelect* live = self.Get()) {
                live->ClickSlotAction(request);
            }
        };
        AddRow(std::move(cell));
    }
    ShowRows();
}

void UIPopupPageMoveSelect::SetStageLosePopup() {
    if (UIReuseGrid* grid = reuseGrid.Get()) {
        grid->ClearItem(false);
    }
    if (engine::Label* title = titleLabel.Get()) {
        title->SetText(TableText::GetString("defeat_guide_popup_title"));
    }
    if (engine::Label* desc = descLabel.Get()) {
        desc->SetText(TableText::GetString("defeat_guide_popup_des"));
    }
    engine::Ref<UIPopupPageMoveSelect> self(this);
    // Builds one row from its text key, icon and tap method. The helper itself runs only inside
    // this function and may use this directly, while the click closure outlives it and therefore
    // takes self and tap by value.
    auto row = [this, &self](const char* title, const char* icon,
                             void (UIPopupPageMoveSelect::*tap)()) {
        auto cell = std::make_shared<StageLosePageMoveCell>();
        cell->slotTitle = title;
        cell->slotIcon = icon;
        cell->clickAction = [self, tap] {
            if (UIPopupPageMoveSelect* live = self.Get()) {
                (live->*tap)();
            }
        };
        AddRow(std::move(cell));
    };
    // Rows appear in the order of these calls. A stageLose popup gets two, with texts 1 and 3; a
    // tagstageLose popup gets three, with text 2 between them.
    row("defeat_guide_popup_1", "pagemove_Stageguide_icon", &UIPopupPageMoveSelect::ShowStageGuide);
    if (popupData.popupState == PopupData::ePopupState::tagstageLose) {
        row("defeat_guide_popup_2", "pagemove_Tagguide_icon", &UIPopupPageMoveSelect::ShowTagGuide);
    }
    row("defeat_guide_popup_3", "pagemove_Training_icon", &UIPopupPageMoveSelect::MoveTraining);
    ShowRows();
}

// The two enums name the same places differently, so the pairs are written out: CraftSoul goes to
// SoulRealization, Gachashop to LuckyShop. Only Journey, DailyMission and inappShop pass a
// parameter along.
void UIPopupPageMoveSelect::ClickSlotAction(eLimitedContents request) {
    using L = eLimitedContents;
    using M = eMoveContents;
    ContentsMoveManager& hub = ContentsMoveManager::Instance();
    switch (request) {
        case L::CraftSoul:
            hub.MoveContents(M::SoulRealization);
            break;
        case L::Diary:
            hub.MoveContents(M::StyleRecord);
            break;
        case L::Gachashop:
            hub.MoveContents(M::LuckyShop);
            break;
        case L::Fashionweek:
            hub.MoveContents(M::FashionWeek);
            break;
        case L::FashionAcademy:
            hub.MoveContents(M::StyleArena);
            break;
        case L::DesignCraft:
            hub.MoveContents(M::DesignCraft);
            break;
        case L::DesignReform:
            hub.MoveContents(M::ClothReform);
            break;
        case L::DesignUpcycle:
            hub.MoveContents(M::Upcycle);
            break;
        case L::DesignJang:
            hub.MoveContents(M::JangWorkshop);
            break;
        case L::Closet:
            hub.MoveContents(M::Closet);
            break;
        case L::Collection:
            hub.MoveContents(M::Collection);
            break;
        case L::Friends:
            hub.MoveContents(M::Friends);
            break;
        case L::Journey:
            // The chapter is read when the row is tapped, not when it was built, so it follows the
            // journey data held at that moment.
            hub.MoveContents(
                M::Journey,
                Utils::ToParameter(
                    DataManager::Instance().serverJourneyData.lastChapterData.chapter_id));
            break;
        case L::Achievement:
            hub.MoveContents(M::Achievement);
            break;
        case L::DailyMission:
            hub.MoveContents(M::DailyMission, Utils::ToParameter(true));
            break;
        case L::Shop:
            hub.MoveContents(M::Shop);
            break;
        case L::Bingo:
            hub.MoveContents(M::Bingo);
            break;
        case L::JangDiary:
            hub.MoveContents(M::JangFriendDiary);
            break;
        case L::inappShop:
            hub.MoveContents(M::InappShop, Utils::ToParameter(1));
            break;
        default:
            break;
    }
}

// Neither guide method closes the popup or pops a page here, unlike MoveTraining.
void UIPopupPageMoveSelect::ShowStageGuide() {
    CorvenaGuideButton::ShowGuideWebView(eGuideContents::Stageclear);
}

void UIPopupPageMoveSelect::ShowTagGuide() {
    CorvenaGuideButton::ShowGuideWebView(eGuideContents::Tagstage);
}

void UIPopupPageMoveSelect::MoveTraining() {
    UIManager& ui = UIManager::Instance();
    ui.DebugBaseList();
    // The count is fixed and the entries are not inspected, so this relies on the contest's three
    // being on top. The move has to come after the loop: an entry added earlier would count among
    // the three popped.
    for (int i = 0; i < kContestEntries; ++i) {
        ui.PopUIBaseInfo();
    }
    UIPopup::OnClose();
    ContentsMoveManager::Instance().MoveContents(eMoveContents::Training);
}
