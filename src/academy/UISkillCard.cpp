/*
 * Runs the skill card page, whose three tabs show the equipped card, raise a card's level and
 * combine cards into a new one. The owned cards live in DataManager's serverCardDic; the page
 * keeps a list of grid cells over them, one selected card and one list of material ids that the
 * level-up and compose tabs share. Taps change that state and then call RefreshPage, which redraws
 * the current tab from it. Some choices are read back from which objects are shown, so a tab must
 * be drawn before its buttons are handled. Server answers change the shared data first and redraw
 * the page afterwards.
 */
#include "academy/UISkillCard.h"

#include <algorithm>
#include <functional>
#include <string>

#include "academy/GrowthRules.h"
#include "core/TextFormat.h"
#include "core/Utils.h"
#include "engine/log.h"
#include "engine/particle_system.h"
#include "net/NetworkManager.h"
#include "net/RecvSkillCombine.h"
#include "player/DataManager.h"
#include "player/PlayerData.h"
#include "tables/TableManager.h"
#include "tables/TableText.h"
#include "tables/eSkillCardGrade.h"
#include "ui/ITopBar.h"
#include "ui/UIManager.h"
#include "ui/UIRefs.h"

using UIRefs::SetShown;
using UIRefs::SetText;

namespace {

constexpr const char* kTag = "UISkillCard";
// Seconds between the start of the compose effect and the result popup; touch stays blocked for
// this long.
constexpr float kComposeShowSeconds = 2.4f;

DataManager& Data() { return DataManager::Instance(); }
TableManager& Tables() { return TableManager::Instance(); }
std::string N0(int value) { return TextFormat::ToString(value, "N0"); }
void Toast(const char* key) { UIManager::Instance().SetToastPopup(Text(key)); }

// Activates the effect object, then restarts each particle system found under it. An unset
// reference is skipped, so callers need no check of their own.
void PlayEffects(const engine::Ref<engine::GameObject>& effect) {
    if (!effect) {
        return;
    }
    effect->SetActive(true);
    std::vector<engine::ParticleSystem*> systems;
    effect->GetComponentsInChildren(systems);
    for (engine::ParticleSystem* system : systems) {
        system->Play();
    }
}

bool Shown(const engine::Ref<engine::GameObject>& object) { return object && object->ActiveSelf(); }

// The layout's fixed captions hold their text keys until the page is shown.
void TranslateKeys(engine::GameObject* root) {
    std::vector<engine::Label*> labels;
    root->GetComponentsInChildren(labels, true);
    for (engine::Label* label : labels) {
        const std::string key = label->Text();
        if (key.find('_') == std::string::npos) {
            continue;
        }
        const std::string text = Text(key);
        if (!text.empty() && text != key) {
            label->SetText(text);
        }
    }
}

}  // namespace

// Gives a pointer into serverCardDic, or null for an id that isn't held. Adding or removing cards
// can make such a pointer stale, which is why the page also remembers ids and looks the card up
// again after a change.
const ServerCardData* UISkillCard::Card(std::uint64_t id) const {
    const auto found = Data().serverCardDic.find(id);
    return found != Data().serverCardDic.end() ? &found->second : nullptr;
}

void UISkillCard::OnStart() {
    if (ITopBar* hud = UIManager::Instance().TopBar()) {
        hud->SetHUDState(eHUDState::ONLY_BACK_BUTTON);
    }
    SetText(lbSearchActive, Text("dressroom_search"));
    SetText(lbSearchInactive, Text("dressroom_search_cancel"));
    TranslateKeys(Owner());
}

// Puts the page back on the list tab with no attribute filter. The search buttons are set before
// Refresh so that they agree with the unfiltered list it builds.
void UISkillCard::SetData(const ParameterArray& /*param*/) {
    if (ITopBar* hud = UIManager::Instance().TopBar()) {
        hud->SetHUDState(eHUDState::ONLY_BACK_BUTTON);
    }
    _curTap = eTap::list;
    _selectedAttribute.reset();
    SetShown(objSearchActive, false);
    SetShown(objSearchInactive, true);
    Refresh();
}

void UISkillCard::Refresh() {
    RefreshCoin();
    RefreshHasCardList();
    RefreshSlotStatus();
    RefreshTabButtons();
    RefreshPage();
}

void UISkillCard::RefreshCoin() { SetText(lbCoin, N0(Data().m_cMyInfo->coin)); }

// Rebuilds the main grid from serverCardDic: filter, sort, one new cell for each remaining card,
// then the tick marks. It has to run after cards are added or removed, because the cells point
// straight at the map's entries. It doesn't redraw the tab's page; callers that need that call
// RefreshPage themselves.
void UISkillCard::RefreshHasCardList() {
    if (!reuseGrid) {
        return;
    }
    reuseGrid->InitData();
    reuseGrid->ClearItem(false);
    reuseData.clear();
    std::vector<const ServerCardData*> cards;
    cards.reserve(Data().serverCardDic.size());
    for (const auto& [id, card] : Data().serverCardDic) {
        cards.push_back(&card);
    }
    cards = GrowthRules::FilterCards(cards, _selectedAttribute);
    // The visible sort button is the sort setting itself; no separate field holds it.
    GrowthRules::SortCards(cards, Shown(objSortByGrade) ? GrowthRules::SortByGrade : GrowthRules::SortByRecent);
    engine::Ref<UISkillCard> self(this);
    for (const ServerCardData* card : cards) {
        auto cell = std::make_shared<UISkillCardSlot::Cell>();
        cell->data = card;
        // The cell can outlive the page, so the callback holds a Ref and tests it before using the
        // page.
        cell->funcOnClicked = [self](UISkillCardSlot::Cell& tapped) {
            if (self) {
                self->OnClickedCardSlot(tapped);
            }
        };
        reuseGrid->AddItem(cell, false);
        // Indexed by card id so that ticks can be set without searching the grid. Cards hidden by
        // the filter have no entry here, so lookups must allow for a miss.
        reuseData[card->id] = cell;
    }
    reuseGrid->UpdateAllCellData(true);
    // The card to mark is worked out before the selection is reset below. The level-up tab finds
    // it by id, since _selectedCard may point at an entry that has moved or gone. The compose tab
    // has no single selected card.
    const ServerCardData* marked = _curTap == eTap::list      ? Data().GetEquipedCard()
                                   : _curTap == eTap::levelup ? Card(selectedId_)
                                                              : nullptr;
    _selectedCard = nullptr;
    selectedId_ = 0;
    SetSelectedCardSlot(marked);
    MarkMaterials(true);
}

// Moves the single selection: unticks the old card's cell, ticks the new one and redraws the
// cells. Null clears the selection. The old cell is found through selectedId_, not through
// _selectedCard, so this works even when the old pointer is stale. A card that the filter hides
// still becomes the selection, just without a ticked cell.
void UISkillCard::SetSelectedCardSlot(const ServerCardData* card) {
    if (selectedId_ != 0) {
        if (auto cell = reuseData.find(selectedId_); cell != reuseData.end()) {
            cell->second->isChecked = false;
        }
    }
    _selectedCard = card;
    selectedId_ = card != nullptr ? card->id : 0;
    if (card != nullptr) {
        if (auto cell = reuseData.find(card->id); cell != reuseData.end()) {
            cell->second->isChecked = true;
        }
    }
    if (reuseGrid) {
        reuseGrid->UpdateAllCellData(false);
    }
}

// Shows owned against capacity and swaps to the "max" variant once the slots are full: 29 of 30
// shows the normal one, 30 of 30 the other. With no table row for the current step the capacity
// counts as 0, so the "max" variant shows.
void UISkillCard::RefreshSlotStatus() {
    const TableManager::SkillCardSlotTable* row = Tables().GetCardSlotData(Data().m_cMyInfo->card_slot_step);
    const int capacity = row != nullptr ? row->slot_cnt : 0;
    const int owned = static_cast<int>(Data().serverCardDic.size());
    const std::string text = std::to_string(owned) + "/" + std::to_string(capacity);
    SetText(lbSlotStatus, text);
    SetText(lbSlotStatusMax, text);
    SetShown(objSlotStatus, owned < capacity);
    SetShown(objSlotStatusMax, owned >= capacity);
}

void UISkillCard::RefreshTabButtons() {
    // The array index is compared with eTap's integer value, so the order of the objects must
    // match the enum. RefreshPage relies on the same match.
    for (std::size_t i = 0; i < objTapActive.size(); ++i) {
        SetShown(objTapActive[i], static_cast<int>(i) == static_cast<int>(_curTap));
        SetShown(objTabInactive[i], static_cast<int>(i) != static_cast<int>(_curTap));
    }
}

void UISkillCard::RefreshPage() {
    for (std::size_t i = 0; i < objPage.size(); ++i) {
        SetShown(objPage[i], static_cast<int>(i) == static_cast<int>(_curTap));
    }
    switch (_curTap) {
        case eTap::list: DrawListTab(); break;
        case eTap::levelup: DrawLevelupTab(); break;
        case eTap::compose: DrawComposeTab(); break;
    }
}

// This tab shows the equipped card whatever was selected before. With none equipped it shows the
// empty state and leaves the card fields undrawn.
void UISkillCard::DrawListTab() {
    SetSelectedCardSlot(Data().GetEquipedCard());
    const ServerCardData* card = _selectedCard;
    SetShown(objEmpty, card == nullptr);
    SetShown(objEquip, card != nullptr);
    SetShown(objCardInfo, card != nullptr);
    if (card == nullptr) {
        return;
    }
    const auto kind = Tables().skillCardDataDic.find(card->card_id);
    if (kind == Tables().skillCardDataDic.end()) {
        engine::Log::Error(kTag, "can not found card id : " + std::to_string(card->card_id));
        return;
    }
    if (cardImage) {
        cardImage->Set(card->card_id);
    }
    SetText(lbListLevel, "Level." + std::to_string(card->level));
    SetText(lbName, SkillCardText::GetStringCardName(card->card_id));
    // The order main, sub, opp gives slots 0, 1 and 2, the index that Set takes. A type of 0 means
    // the card has no status in that slot, and its row is hidden.
    const int types[] = {kind->second.main_status_type, kind->second.sub_status_type, kind->second.opp_status_type};
    for (int slot = 0; slot < 3; ++slot) {
        UISkillCardAttribute* row = skillCardAttribute[static_cast<std::size_t>(slot)].Get();
        if (row == nullptr) {
            continue;
        }
        row->Owner()->SetActive(types[slot] != 0);
        if (types[slot] != 0) {
            row->Set(*card, slot);
        }
    }
}

// Draws the level-up tab for the selected card, picking the grid's first card when there is none.
// It then decides between the capped view and the next-level view, and in the latter which one of
// the three buttons is shown.
void UISkillCard::DrawLevelupTab() {
    SetShown(objCardInfo, true);
    if (_selectedCard == nullptr) {
        // A filter that matches nothing would leave no card to pick, so it is dropped and the grid
        // rebuilt. The count is then read again, and only a grid that is still empty is an error.
        if (reuseGrid && reuseGrid->MaxCellData() == 0 && GrowthRules::IsFilterActive(_selectedAttribute)) {
            OnChangedSearch(std::nullopt);
        }
        if (!reuseGrid || reuseGrid->MaxCellData() == 0) {
            engine::Log::Error(kTag, "not has card");
            return;
        }
        auto first = reuseGrid->GetCellData<UISkillCardSlot::Cell>(0);
        if (!first || first->data == nullptr) {
            engine::Log::Error(kTag, "wrong data");
            return;
        }
        SetSelectedCardSlot(first->data);
    } else {
        // Selecting the same card again restores its tick and redraws the cells.
        SetSelectedCardSlot(_selectedCard);
    }
    const ServerCardData& card = *_selectedCard;
    if (cardImage) {
        cardImage->Set(card.card_id);
    }
    SetText(lbName, SkillCardText::GetStringCardName(card.card_id));
    SetText(lbLevelupLevel, std::to_string(card.level));
    SetText(lbLevelupCurLevel, std::to_string(card.level));
    SetText(lbLevelupNextLevel, std::to_string(card.level + 1));
    if (levelupCurInfomation) {
        levelupCurInfomation->Set(card.card_id, card.level);
    }
    // Below the cap the current values share the space with the next level's; at the cap the next
    // block and the arrow are hidden and the current block takes another x position.
    const bool belowCap = !GrowthRules::IsAtCap(card);
    SetShown(objLevelupNext, belowCap);
    SetShown(objLevelupArrow, belowCap);
    if (objLevelupCur) {
        objLevelupCur->GetTransform().localPosition.x = belowCap ? -72.7f : 70.4f;
    }
    // Every marker is hidden first, because the early return below would otherwise leave those of
    // the card drawn before.
    for (auto* marker : {&sprLevelupMainIconPlus, &sprLevelupMainIconMinus, &sprLevelupSubIconPlus,
                         &sprLevelupSubIconMinus, &sprLevelupOppIconPlus, &sprLevelupOppIconMinus}) {
        SetShown(*marker, false);
    }
    const TableManager::SkillCardLevel* step = belowCap ? Tables().GetSkillCardLevelData(card.card_id, card.level) : nullptr;
    // A card below the cap that has no table row for its level is handled like a capped one here:
    // no cost, no materials and no button.
    if (!belowCap || step == nullptr) {
        SetShown(objLevelupNeedCard, false);
        SetShown(objLevelupBtn, false);
        SetShown(objLevelupBtnCoinLack, false);
        SetShown(objLevelupBtnCardLack, false);
        return;
    }
    if (levelupNextInfomation) {
        levelupNextInfomation->Set(card.card_id, card.level + 1);
    }
    engine::Ref<engine::GameObject>* markers[][2] = {{&sprLevelupMainIconPlus, &sprLevelupMainIconMinus},
                                                     {&sprLevelupSubIconPlus, &sprLevelupSubIconMinus},
                                                     {&sprLevelupOppIconPlus, &sprLevelupOppIconMinus}};
    for (int slot = 0; slot < 3; ++slot) {
        const int now = Tables().GetCardStatusValue(slot, card.card_id, card.level);
        const int next = Tables().GetCardStatusValue(slot, card.card_id, card.level + 1);
        // Equal values show neither marker. For example, 10 to 12 shows the plus, 10 to 8 the
        // minus, and 10 to 10 nothing.
        SetShown(*markers[slot][0], next > now);
        SetShown(*markers[slot][1], next < now);
    }
    const bool needsCards = step->require_cnt != 0;
    SetShown(objLevelupNeedCard, needsCards);
    SetText(lbLevelupNeedCount, std::to_string(_selectedMaterialCard.size()) + "/" + std::to_string(step->require_cnt));
    SetText(lbLevelupCost, N0(step->cost));
    // The count must match exactly, not merely reach the requirement. Missing cards take
    // precedence over missing coins, so exactly one button shows. With 3 cards required, a cost of
    // 800 and 500 coins held, 2 chosen cards give the card-lack button and 3 give the coin-lack
    // button.
    const bool cardLack = needsCards && static_cast<int>(_selectedMaterialCard.size()) != step->require_cnt;
    const bool coinLack = !cardLack && Data().m_cMyInfo->coin < step->cost;
    SetShown(objLevelupBtnCardLack, cardLack);
    SetShown(objLevelupBtnCoinLack, coinLack);
    SetShown(objLevelupBtn, !cardLack && !coinLack);
}

// The price comes from the formula row for the first material's kind and the number of materials,
// so it changes as cards are added or removed. No materials, or no matching row, gives 0.
int UISkillCard::ComposeCost() const {
    if (_selectedMaterialCard.empty()) {
        return 0;
    }
    const ServerCardData* first = Card(_selectedMaterialCard.front());
    const TableManager::SkillCardFormula* row =
        first != nullptr ? Tables().GetSkillCardFormulaData(first->card_id, static_cast<int>(_selectedMaterialCard.size()))
                         : nullptr;
    return row != nullptr ? row->cost : 0;
}

void UISkillCard::DrawComposeTab() {
    SetShown(objCardInfo, true);
    SetText(lbName, "");
    int chance = 0;
    // With no materials the preview stays at the normal grade with a 0% chance. Otherwise the
    // first material decides: the preview shows the grade after its own, and the chance comes from
    // the row that also sets the price.
    int grade = static_cast<int>(eSkillCardGrade::normal);
    if (!_selectedMaterialCard.empty()) {
        const ServerCardData* first = Card(_selectedMaterialCard.front());
        grade = first != nullptr ? GrowthRules::NextGrade(GrowthRules::GradeOf(*first)) : grade;
        const TableManager::SkillCardFormula* row =
            first != nullptr ? Tables().GetSkillCardFormulaData(first->card_id, static_cast<int>(_selectedMaterialCard.size()))
                             : nullptr;
        chance = row != nullptr ? GrowthRules::ComposeChance(*row) : 0;
    }
    if (cardImage) {
        cardImage->SetCompose(grade);
    }
    const int cost = ComposeCost();
    SetText(lbGetPercentValue, std::to_string(chance) + "%");
    SetText(lbEntryState, std::to_string(_selectedMaterialCard.size()) + "/" + std::to_string(MATERIAL_MAX));
    SetText(lbComposeCost, N0(cost));
    const bool coinLack = Data().m_cMyInfo->coin < cost;
    SetShown(objComposeBtnCoinLack, coinLack);
    SetShown(objComposeBtn, !coinLack);
}

// Ticks or unticks the materials' cells in the main grid. It walks the current material list, so
// unticking must happen before that list is cleared or replaced. Materials without a cell, such as
// filtered ones, are skipped.
void UISkillCard::MarkMaterials(bool marked) {
    for (const std::uint64_t id : _selectedMaterialCard) {
        if (auto cell = reuseData.find(id); cell != reuseData.end()) {
            cell->second->isChecked = marked;
        }
    }
    if (reuseGrid) {
        reuseGrid->UpdateAllCellData(false);
    }
}

void UISkillCard::ClearMaterials() {
    // Must come before the clear: afterwards the ids are gone and their cells would stay ticked.
    MarkMaterials(false);
    _selectedMaterialCard.clear();
    if (reuseComposeGrid) {
        reuseComposeGrid->InitData();
        reuseComposeGrid->ClearItem(true);
    }
}

// Adds one material to the compose grid without redrawing it, so that several can be added in a
// row; the caller calls UpdateAllCellData when done. The cell keeps a pointer to the card passed
// in, so that must be the entry in serverCardDic and not a temporary copy.
void UISkillCard::AddComposeCell(const ServerCardData& card) {
    if (!reuseComposeGrid) {
        return;
    }
    auto cell = std::make_shared<UISkillCardSlot::Cell>();
    cell->data = &card;
    engine::Ref<UISkillCard> self(this);
    cell->funcOnClicked = [self](UISkillCardSlot::Cell& tapped) {
        if (self) {
            self->OnClickedCardSlotInComposeGrid(tapped);
        }
    };
    reuseComposeGrid->AddItem(cell, false);
}

// A tap in the main grid means something different on each tab: open the card's info, choose the
// card to level up, or add it as a compose material.
void UISkillCard::OnClickedCardSlot(UISkillCardSlot::Cell& cell) {
    if (cell.data == nullptr) {
        return;
    }
    const ServerCardData& card = *cell.data;
    if (_curTap == eTap::list) {
        UIManager::Instance().AddPopup(eUIPopup::UIPopupSkillCardInfo, Utils::ToParameter(card.id));
        return;
    }
    if (_curTap == eTap::levelup) {
        if (_selectedCard != &card) {
            // The materials were chosen for the previous card, so they are dropped before the
            // selection moves. Tapping the card already selected changes nothing and keeps them.
            ClearMaterials();
            SetSelectedCardSlot(&card);
            RefreshPage();
        }
        return;
    }
    using R = GrowthRules::eComposeRefusal;
    // Each refusal leaves the materials unchanged. Some tell the player why, some only log, and an
    // equipped card or a full list is ignored silently.
    switch (GrowthRules::CheckComposeEntry(card, _selectedMaterialCard)) {
        case R::equipped: return;
        case R::unknownKind: engine::Log::Error(kTag, "can not found card id : " + std::to_string(card.card_id)); return;
        case R::superRare: Toast("skillcard_msg_superrare_fail"); return;
        case R::belowCap: Toast("skillcard_msg_maxlevel"); return;
        case R::full: return;
        case R::alreadyChosen: engine::Log::Error(kTag, "already entry card : " + std::to_string(card.id)); return;
        case R::otherGrade: Toast("skillcard_msg_same_class_fail"); return;
        case R::none: break;
    }
    cell.isChecked = true;
    _selectedMaterialCard.push_back(card.id);
    reuseGrid->UpdateAllCellData(false);
    AddComposeCell(card);
    if (reuseComposeGrid) {
        reuseComposeGrid->UpdateAllCellData(false);
        // Scrolls to the cell just added, which is the last one.
        reuseComposeGrid->SetPosition(reuseComposeGrid->MaxCellData() - 1);
    }
    RefreshPage();
}

// Takes a material back out. The compose grid is rebuilt from the remaining ids in their order,
// which matters because the first one sets the preview grade and the price: removing the first of
// three makes the second the new reference.
void UISkillCard::OnClickedCardSlotInComposeGrid(UISkillCardSlot::Cell& cell) {
    if (cell.data == nullptr) {
        return;
    }
    // The id is copied out because the tapped cell belongs to the grid that is cleared below.
    const std::uint64_t id = cell.data->id;
    const auto at = std::find(_selectedMaterialCard.begin(), _selectedMaterialCard.end(), id);
    if (at == _selectedMaterialCard.end()) {
        engine::Log::Error(kTag, "wrong data : " + std::to_string(id));
        return;
    }
    if (auto main = reuseData.find(id); main != reuseData.end()) {
        main->second->isChecked = false;
    }
    _selectedMaterialCard.erase(at);
    reuseGrid->UpdateAllCellData(false);
    reuseComposeGrid->InitData();
    reuseComposeGrid->ClearItem(false);
    for (const std::uint64_t chosen : _selectedMaterialCard) {
        if (const ServerCardData* card = Card(chosen)) {
            AddComposeCell(*card);
        }
    }
    reuseComposeGrid->UpdateAllCellData(false);
    RefreshPage();
}

void UISkillCard::OnClickedTap(int tab) {
    if (tab < 0 || tab > 2 || tab == static_cast<int>(_curTap)) {
        return;
    }
    // Levelling up and composing need at least one owned card, so only the list tab opens without
    // any.
    if (tab != static_cast<int>(eTap::list) && Data().serverCardDic.empty()) {
        Toast("skillcard_msg_insufficient_card");
        return;
    }
    _curTap = static_cast<eTap>(tab);
    // Selection and materials don't carry over between tabs. The list tab then selects the
    // equipped card and the level-up tab the first cell, while the shared material list starts
    // empty.
    SetSelectedCardSlot(nullptr);
    if (!_selectedMaterialCard.empty()) {
        ClearMaterials();
    }
    RefreshTabButtons();
    RefreshPage();
}

// Swaps the two sort buttons before rebuilding, since the rebuild reads the order from them.
void UISkillCard::OnClickedSort() {
    const bool byGrade = Shown(objSortByGrade);
    SetShown(objSortByGrade, !byGrade);
    SetShown(objSortByRecent, byGrade);
    RefreshHasCardList();
}

// Works as a toggle: with a filter active the tap clears it, otherwise it opens the search popup.
void UISkillCard::OnClickedSearch() {
    if (Shown(objSearchActive)) {
        OnChangedSearch(std::nullopt);
        return;
    }
    UIManager::Instance().AddPopup(eUIPopup::UIPopupSkillCardSearch, {});
}

// Sets the filter, with nullopt meaning none, and rebuilds the grid. The search buttons follow
// IsFilterActive rather than the mere presence of a set.
void UISkillCard::OnChangedSearch(std::optional<std::set<int>> attributes) {
    _selectedAttribute = std::move(attributes);
    const bool active = GrowthRules::IsFilterActive(_selectedAttribute);
    SetShown(objSearchActive, active);
    SetShown(objSearchInactive, !active);
    RefreshHasCardList();
}

void UISkillCard::OnClickedSell() {
    // The first parameter tells the shared select popup its use: 0 here for selling, 1 when
    // choosing level-up materials.
    UIManager::Instance().AddPopup(eUIPopup::UIPopupSkillCardSelectList, Utils::ToParameter(0, SELLING_MAX));
}

void UISkillCard::OnClickedSlotExpand() {
    const int step = Data().m_cMyInfo->card_slot_step;
    if (Tables().GetCardSlotData(step) == nullptr) {
        engine::Log::Error(kTag, "can not found slot level : " + std::to_string(step));
        return;
    }
    if (step >= Tables().GetCardSlotMaxStep()) {
        Toast("skillcard_msg_slot_extend_fail");
        return;
    }
    // The confirm popup is shared too: 0 asks about expanding the slots, 1 about composing.
    UIManager::Instance().AddPopup(eUIPopup::UIPopupSkillCardConfirm, Utils::ToParameter(0));
}

void UISkillCard::OnClickedCardHub() { UIManager::Instance().AddPopup(eUIPopup::UIPopupSkillCard, {}); }

void UISkillCard::OnClickedActivation() {
    if (Data().GetEquipedCard() == nullptr) {
        Toast("skillcard_msg_no_equip");
        return;
    }
    engine::Ref<UISkillCard> self(this);
    // The popup is handed a callback that plays the equip effect on this page, provided the page
    // still exists when it is called.
    UIManager::Instance().AddPopup(eUIPopup::UIPopupSkillCardEvent, Utils::ToParameter(std::function<void()>([self] {
                                       if (self) {
                                           PlayEffects(self->objEquipEfx);
                                       }
                                   })));
}

void UISkillCard::OnClickedUnequip() {
    engine::Ref<UISkillCard> self(this);
    // Id 0 stands for no card. The local equipped card changes only once the server has answered,
    // and it does so even if the page has closed by then.
    NetworkManager::Instance().RequestPostSkillDeploy(0, [self](const ParameterArray&) {
        Data().SetEquipedCard(0);
        if (self) {
            self->OnChangedEquipCard();
        }
    });
}

// Redraws the page after the equipped card has changed in DataManager, so that change must come
// first. The effect plays only when a card is now equipped, not after an unequip.
void UISkillCard::OnChangedEquipCard() {
    SetSelectedCardSlot(Data().GetEquipedCard());
    RefreshPage();
    if (Data().GetEquipedCard() != nullptr) {
        PlayEffects(objEquipEfx);
    }
}

void UISkillCard::OnSelectedLevelUpCard(const ServerCardData* card) {
    _curTap = eTap::levelup;
    RefreshTabButtons();
    if (card == nullptr || !reuseData.contains(card->id)) {
        engine::Log::Error(kTag, "can not found card id : " + std::to_string(card != nullptr ? card->id : 0));
        return;
    }
    // Old materials go first, then the new selection, and the redraw last: DrawLevelupTab would
    // choose the first cell itself if no card were selected yet.
    ClearMaterials();
    SetSelectedCardSlot(card);
    RefreshPage();
}

void UISkillCard::OnClickedAddCardForLevelup() {
    if (_selectedCard == nullptr) {
        return;
    }
    // The popup gets the number of cards this level requires, or 0 when the table has no row, and
    // the id of the card being levelled.
    const TableManager::SkillCardLevel* step = Tables().GetSkillCardLevelData(_selectedCard->card_id, _selectedCard->level);
    UIManager::Instance().AddPopup(eUIPopup::UIPopupSkillCardSelectList,
                                   Utils::ToParameter(1, step != nullptr ? step->require_cnt : 0, _selectedCard->id));
}

// Replaces the materials with the popup's choice; null counts as an empty choice. The redraw then
// updates the count and decides the button again.
void UISkillCard::OnFinishedAddCardForLevelup(const std::vector<std::uint64_t>* ids) {
    MarkMaterials(false);
    _selectedMaterialCard = ids != nullptr ? *ids : std::vector<std::uint64_t>{};
    RefreshPage();
}

void UISkillCard::OnClickedLevelup() {
    // The checks read the buttons that DrawLevelupTab last showed, so they rest on the counts and
    // coins at that draw.
    if (Shown(objLevelupBtnCardLack)) {
        Toast("toast_lack_material2");
        return;
    }
    if (Shown(objLevelupBtnCoinLack)) {
        Toast("toast_lack_money");
        return;
    }
    if (!Shown(objLevelupBtn) || _selectedCard == nullptr || GrowthRules::IsAtCap(*_selectedCard)) {
        return;
    }
    const std::uint64_t id = _selectedCard->id;
    engine::Ref<UISkillCard> self(this);
    NetworkManager::Instance().RequestPostSkillLevelUp(id, _selectedMaterialCard, [self, id](const ParameterArray&) {
        // The card is looked up by id again, because the map may have changed while the request
        // was under way.
        auto held = Data().serverCardDic.find(id);
        if (!self || held == Data().serverCardDic.end()) {
            return;
        }
        // The cost row belongs to the level being left, so it has to be read before the level is
        // raised: going from 4 to 5 charges the row for level 4.
        if (const TableManager::SkillCardLevel* step = Tables().GetSkillCardLevelData(held->second.card_id, held->second.level)) {
            Data().ChangeWealth(eWealthType::coin, -step->cost, false);
        }
        held.value().level += 1;
        if (!self->_selectedMaterialCard.empty()) {
            // Removal takes the material list as its argument, so the list is cleared after it.
            // Removing cards can move the map's entries, so the selected card is fetched again by
            // id and the grid rebuilt. Without materials the set of cards is the same and a redraw
            // of the cells is enough.
            Data().OnRemovedCard(self->_selectedMaterialCard);
            self->_selectedMaterialCard.clear();
            self->_selectedCard = self->Card(id);
            self->RefreshHasCardList();
        } else if (self->reuseGrid) {
            self->reuseGrid->UpdateAllCellData(false);
        }
        self->RefreshPage();
        self->RefreshCoin();
        PlayEffects(self->objLevelupEfx);
    });
}

void UISkillCard::OnClickedAutoEntryForCompose() {
    if (_selectedMaterialCard.size() >= static_cast<std::size_t>(MATERIAL_MAX)) {
        return;
    }
    // Gets only the ids to add to those already chosen. An empty answer means that nothing
    // suitable was found, and the player is told so.
    const std::vector<std::uint64_t> added = GrowthRules::AutoFillCompose(_selectedMaterialCard);
    if (added.empty()) {
        UIManager::Instance().SetCommonNoticePopup(Text("common_noti"), Text("luckycard_automake_fail"),
                                                   Text("common_confirm"), {});
        return;
    }
    for (const std::uint64_t id : added) {
        _selectedMaterialCard.push_back(id);
        if (const ServerCardData* card = Card(id)) {
            AddComposeCell(*card);
        }
    }
    MarkMaterials(true);
    if (reuseComposeGrid) {
        reuseComposeGrid->UpdateAllCellData(true);
    }
    RefreshPage();
}

void UISkillCard::OnClickedCompose() {
    if (_selectedMaterialCard.empty()) {
        return;
    }
    if (Shown(objComposeBtnCoinLack)) {
        Toast("toast_lack_money");
        return;
    }
    UIManager::Instance().AddPopup(eUIPopup::UIPopupSkillCardConfirm,
                                   Utils::ToParameter(1, static_cast<int>(_selectedMaterialCard.size())));
}

void UISkillCard::OnConfirmedCompose() {
    const ServerCardData* first = _selectedMaterialCard.empty() ? nullptr : Card(_selectedMaterialCard.front());
    if (first == nullptr) {
        return;
    }
    // The kind is copied for the callback, since the pointer to the first card may no longer hold
    // once the map changes.
    const int firstKind = first->card_id;
    const int grade = GrowthRules::GradeOf(*first);
    engine::Ref<UISkillCard> self(this);
    NetworkManager::Instance().RequestPostSkillCombine(_selectedMaterialCard, grade, [self, firstKind](const ParameterArray& param) {
        const RecvSkillCombine answer = UIParam::GetOr<RecvSkillCombine>(param, 0, RecvSkillCombine{});
        auto& cards = Data().serverCardDic;
        // The new card joins the shared data even when the page has closed. If its id is already
        // held, the existing entry stays and an error is logged.
        if (cards.contains(answer.card_result.id)) {
            engine::Log::Error(kTag, "already has card : " + std::to_string(answer.card_result.id));
        } else {
            cards.insert({answer.card_result.id, answer.card_result});
        }
        if (!self) {
            return;
        }
        // Counted before the materials are cleared. Kind and count pick the same formula row as
        // ComposeCost, so the charge matches the price shown.
        const int count = static_cast<int>(self->_selectedMaterialCard.size());
        if (const TableManager::SkillCardFormula* row = Tables().GetSkillCardFormulaData(firstKind, count)) {
            Data().ChangeWealth(eWealthType::coin, -row->cost, false);
        }
        Data().OnRemovedCard(self->_selectedMaterialCard);
        self->StartRoutine(self->PlayComposeAnimation(answer.card_result));
    });
}

// Shows the result of a compose: redraws the page without the used cards, plays the effect, waits,
// then opens the result popup. The new card is taken by value because the coroutine goes on after
// its caller has returned.
engine::Routine UISkillCard::PlayComposeAnimation(ServerCardData made) {
    if (ITopBar* hud = UIManager::Instance().TopBar()) {
        hud->SetTouchBlock(true);
    }
    // The ids are cleared without unticking any cells, because RefreshHasCardList builds new ones.
    // The compose grid is emptied as well, as its cells point at cards that have been removed.
    _selectedMaterialCard.clear();
    if (reuseComposeGrid) {
        reuseComposeGrid->InitData();
        reuseComposeGrid->ClearItem(true);
    }
    RefreshHasCardList();
    RefreshPage();
    RefreshCoin();
    PlayEffects(objComposeEfx);
    co_await engine::WaitForSeconds{kComposeShowSeconds};
    UIManager::Instance().AddPopup(eUIPopup::UIPopupSkillCardComposeResult,
                                   Utils::ToParameter(0, std::vector<ServerCardData>{made}));
    // The top bar is asked for again instead of being kept across the wait. Touch is released only
    // after the result popup has been added.
    if (ITopBar* hud = UIManager::Instance().TopBar()) {
        hud->SetTouchBlock(false);
    }
}
