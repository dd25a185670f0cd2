/*
 * Runs the skill card dialogs, which turn taps into server requests and apply the expected change
 * to the cached player data once the reply arrives. SetData unpacks the parameters and fills the
 * widgets, and the click handlers then act on what it stored. Cards travel between dialogs and the
 * page mainly as ids, which are looked up again in the shared cache held by DataManager. A reply
 * can arrive after its dialog is gone, so the callbacks hold a Ref and test it before touching the
 * dialog, while the cache update runs either way. After a change, the current card page is told to
 * redraw the parts concerned.
 */
#include "academy/UISkillCardPopups.h"

#include <string>

#include "academy/GrowthRules.h"
#include "academy/UISkillCard.h"
#include "core/ResourceManager.h"
#include "core/TextFormat.h"
#include "core/Utils.h"
#include "engine/log.h"
#include "engine/particle_system.h"
#include "net/NetworkManager.h"
#include "player/DataManager.h"
#include "player/PlayerData.h"
#include "tables/TableText.h"
#include "ui/UIManager.h"
#include "ui/UIRefs.h"

using UIRefs::SetShown;
using UIRefs::SetText;

namespace {

constexpr const char* kTag = "UISkillCard";

DataManager& Data() { return DataManager::Instance(); }
TableManager& Tables() { return TableManager::Instance(); }
// Each caller tests the result for null, because these dialogs can act while no card page is
// current.
UISkillCard* Page() { return UIManager::Instance().GetCurrentPageInstance<UISkillCard>(); }
// Returns a pointer into the cache's own record, not a copy, so it is good only while that record
// stays in place. An unknown id gives null.
const ServerCardData* CardOf(std::uint64_t id) {
    const auto found = Data().serverCardDic.find(id);
    return found != Data().serverCardDic.end() ? &found->second : nullptr;
}

}  // namespace

// ---- the hub ----

void UIPopupSkillCard::OnAwake() {
    UIPopup::OnAwake();
    SetText(lbCardManager, Text("skillcard_card"));
    SetText(lbLuckyCard, Text("contentname_UILuckyColor"));
}

void UIPopupSkillCard::OnClickedCardManager() {
    UIPopup::OnClose();
    UIManager::Instance().AddUIBaseInfo(UIBaseInfo::Make(eUIPage::UISkillCard), {});
}

void UIPopupSkillCard::OnClickedLuckyCard() {
    // The hub stays open until the reply comes. The colour page is then opened even if the hub has
    // gone in the meantime, so only the close depends on self.
    engine::Ref<UIPopupSkillCard> self(this);
    NetworkManager::Instance().RequestLuckyColor([self](const ParameterArray&) {
        if (self) {
            self->UIPopup::OnClose();
        }
        UIManager::Instance().AddUIBaseInfo(UIBaseInfo::Make(eUIPage::UILuckyColor), {});
    });
}

// ---- the result ----

void UIPopupSkillCardComposeResult::OnAwake() {
    UIPopup::OnAwake();
    // A result under no title reads as a blank window: it says what was made.
    SetText(lbComposeTitle, Text("skillcard_compose_result_title"));
    SetText(lbGetTitle, Text("common_obtain"));
    SetText(lbComposeConfirm, Text("common_confirm"));
    SetText(lbGetConfirm, Text("common_confirm"));
}

// Queues the cards and shows the first one at once through Process. With two cards, this call
// shows the first, the first close shows the second, and the second close finds the queue empty
// and ends the dialog. An empty list closes it immediately.
void UIPopupSkillCardComposeResult::SetData(const ParameterArray& param) {
    UIPopup::SetData(param);
    _type = static_cast<eType>(UIParam::GetOr<int>(param, 0, 0));
    _dataList.clear();
    for (const ServerCardData& card : UIParam::GetOr<std::vector<ServerCardData>>(param, 1, {})) {
        _dataList.push_back(card);
    }
    const bool compose = _type == eType::compose;
    SetShown(objCompose, compose);
    SetShown(objGet, !compose);
    // Must be set before Process, which draws into whichever of the two panels was just made
    // visible.
    _curCardInfo = (compose ? uiComposeInfo : uiGetInfo).Get();
    Process();
}

void UIPopupSkillCardComposeResult::Process() {
    if (_dataList.empty()) {
        // The qualified call matters: a plain OnClose() would reach the override below, which
        // calls Process again and would recurse without end on the empty queue.
        UIPopup::OnClose();
        return;
    }
    // Copied rather than referenced, since pop_front destroys the front element before the card is
    // drawn.
    const ServerCardData card = _dataList.front();
    _dataList.pop_front();
    if (_curCardInfo != nullptr) {
        _curCardInfo->Set(card.card_id, card.level);
    }
}

void UIPopupSkillCardComposeResult::OnClose() { Process(); }

// ---- a card's information ----

void UIPopupSkillCardInfo::OnAwake() {
    UIPopup::OnAwake();
    SetText(lbTitle, Text("skillcard_card_info"));
    SetText(lbLevelUp, Text("skillcard_levelup"));
    SetText(lbEquip, Text("skillcard_card_equip"));
    SetText(lbUnequip, Text("skillcard_card_unequip"));
}

// A missing parameter or an id no longer in the cache leaves _data null, and Refresh then leaves
// the widgets as they are.
void UIPopupSkillCardInfo::SetData(const ParameterArray& param) {
    UIPopup::SetData(param);
    const std::uint64_t* id = UIParam::Get<std::uint64_t>(param, 0);
    _data = id != nullptr ? CardOf(*id) : nullptr;
    Refresh();
}

void UIPopupSkillCardInfo::Refresh() {
    if (_data == nullptr) {
        return;
    }
    if (cardInfo) {
        cardInfo->Set(_data->card_id, _data->level);
    }
    SetText(lbLevel, "Level." + std::to_string(_data->level));
    // Exactly one of the two buttons is shown. OnClickedEquip later reads that visibility to tell
    // an equip from a take-off.
    const bool equipped = _data->id == Data().m_cMyInfo->deployed_skill_card;
    SetShown(objEquip, !equipped);
    SetShown(objUnequip, equipped);
}

void UIPopupSkillCardInfo::OnClikcedLevelUp() {
    // Taken before the close, so that the hand-over to the page reads nothing from the dialog
    // afterwards.
    const ServerCardData* card = _data;
    UIPopup::OnClose();
    if (UISkillCard* page = Page()) {
        page->OnSelectedLevelUpCard(card);
    }
}

void UIPopupSkillCardInfo::OnClickedEquip() {
    if (_data == nullptr) {
        return;
    }
    // One handler serves both buttons. A visible equip button sends the card's id; otherwise 0 is
    // sent, which stands for no card deployed. For card 42, the request carries 42 when it is not
    // equipped and 0 when it is.
    const std::uint64_t id = objEquip && objEquip->ActiveSelf() ? _data->id : 0;
    engine::Ref<UIPopupSkillCardInfo> self(this);
    NetworkManager::Instance().RequestPostSkillDeploy(id, [self, id](const ParameterArray&) {
        // Comes before OnChangedEquipCard, so the page redraws with the new equipped card already
        // in the cache.
        Data().SetEquipedCard(id);
        if (self) {
            self->UIPopup::OnClose();
        }
        if (UISkillCard* page = Page()) {
            page->OnChangedEquipCard();
        }
    });
}

// ---- the attribute search ----

void UIPopupSkillCardSearch::OnAwake() {
    UIPopup::OnAwake();
    SetText(lbTitle, Text("dressroom_search"));
    SetText(lbSearch, Text("dressroom_search"));
    _selected.clear();
    for (auto& mark : objSelected) {
        SetShown(mark, false);
    }
    // Attributes are numbered from 1 to 10, and the same number ends the button's name in the
    // template, so renaming those objects would leave the captions unset. A button without a
    // caption is skipped.
    for (int attribute = 1; attribute <= 10; ++attribute) {
        engine::GameObject* caption = Owner()->FindChild("UIPopupNormal/btnAttribute_" + std::to_string(attribute) + "/caption");
        if (auto* label = caption != nullptr ? caption->GetComponent<engine::Label>() : nullptr) {
            label->SetText(Text(Utils::GetAttributeName(attribute)));
        }
    }
}

void UIPopupSkillCardSearch::OnClickedAttribute(int attribute) {
    if (attribute < 1 || attribute > 10) {
        return;
    }
    // Toggles the attribute: erase returns 0 when it was not in the set, and only then is it
    // inserted.
    if (!_selected.erase(attribute)) {
        _selected.insert(attribute);
    }
    // The marks are indexed from 0 and the attributes from 1, so attribute 3 lights
    // objSelected[2].
    for (int i = 0; i < 10; ++i) {
        SetShown(objSelected[static_cast<std::size_t>(i)], _selected.contains(i + 1));
    }
}

void UIPopupSkillCardSearch::OnClickConfirm() {
    UISkillCard* page = Page();
    if (page == nullptr) {
        return;
    }
    // Passes a set even when nothing is picked, so the page receives an optional that holds an
    // empty set rather than no value.
    page->OnChangedSearch(_selected);
    UIPopup::OnClose();
}

// ---- picking cards ----

void UIPopupSkillCardSelectList::SetData(const ParameterArray& param) {
    UIPopup::SetData(param);
    _type = static_cast<eType>(UIParam::GetOr<int>(param, 0, 0));
    _max = UIParam::GetOr<int>(param, 1, 0);
    const std::uint64_t* dest = UIParam::Get<std::uint64_t>(param, 2);
    _destCard = dest != nullptr ? CardOf(*dest) : nullptr;
    Refresh();
}

// Rebuilds the whole list from the cache. The ticks survive because they are restored from
// _selected, which is keyed by id and not by cell.
void UIPopupSkillCardSelectList::Refresh() {
    const bool levelup = _type == eType::levelup;
    SetText(lbTitle, Text(levelup ? "skillcard_material_add" : "wardrobe_sale"));
    SetText(lbSelectTitle, Text(levelup ? "skillcard_material_card" : "skillcard_card_sellcard"));
    SetText(lbButton, Text(levelup ? "skillcard_add" : "wardrobe_sale"));
    SetShown(objButtonValue, !levelup);
    // A sale ignores the maximum passed as a parameter and uses the page's limit, while a level-up
    // keeps the number it was given.
    if (!levelup) {
        _max = UISkillCard::SELLING_MAX;
    }
    std::vector<const ServerCardData*> cards;
    const std::uint64_t equipped = Data().m_cMyInfo->deployed_skill_card;
    const int grade = _destCard != nullptr ? GrowthRules::GradeOf(*_destCard) : 0;
    for (const auto& [id, card] : Data().serverCardDic) {
        // The equipped card is never offered. A level-up also drops the target itself and cards of
        // another grade: for target 7 of grade 2, what remains is the other grade 2 cards that are
        // not equipped. Without a target, the level-up list is empty. The null test has to come
        // first, as the later conditions dereference _destCard.
        if (id == equipped || (levelup && (_destCard == nullptr || id == _destCard->id || GrowthRules::GradeOf(card) != grade))) {
            continue;
        }
        cards.push_back(&card);
    }
    GrowthRules::SortCards(cards, GrowthRules::SortForSell);
    if (reuseGrid) {
        reuseGrid->InitData();
        reuseGrid->ClearItem(false);
    }
    reuseData.clear();
    engine::Ref<UIPopupSkillCardSelectList> self(this);
    for (const ServerCardData* card : cards) {
        auto cell = std::make_shared<UISkillCardSlot::Cell>();
        // The cell points at the cached record, so cells built before a removal must not be used
        // after it. The sale therefore calls Refresh once the cards are gone.
        cell->data = card;
        cell->isChecked = _selected.contains(card->id);
        cell->funcOnClicked = [self](UISkillCardSlot::Cell& tapped) {
            if (self) {
                self->OnClickedCardSlot(tapped);
            }
        };
        reuseData[card->id] = cell;
        if (reuseGrid) {
            reuseGrid->AddItem(cell, false);
        }
    }
    if (reuseGrid) {
        reuseGrid->UpdateAllCellData(true);
    }
    RefreshCount();
}

void UIPopupSkillCardSelectList::RefreshCount() {
    SetText(lbSelectValue, std::to_string(_selected.size()) + "/" + std::to_string(_max));
    // The total belongs to the sale button, so it is skipped while that button is hidden, as in a
    // level-up. Refresh sets the visibility before it calls this.
    if (!objButtonValue || !objButtonValue->ActiveSelf()) {
        return;
    }
    int total = 0;
    for (const std::uint64_t id : _selected) {
        eWealthType type = eWealthType::coin;
        int price = 0;
        // A card whose price can't be found adds nothing to the total.
        if (DataManager::Instance().GetCardSellingPrice(id, type, price)) {
            total += price;
        }
    }
    SetText(lbButtonValue, TextFormat::ToString(total, "N0"));
}

void UIPopupSkillCardSelectList::OnClickedCardSlot(UISkillCardSlot::Cell& cell) {
    if (cell.data == nullptr) {
        return;
    }
    const std::uint64_t id = cell.data->id;
    // Unticking is tested before the limit, so a full selection can still be changed. At 10/10, a
    // tap on a ticked card brings it to 9/10, while a tap on an unticked one does nothing until a
    // place is free.
    if (cell.isChecked) {
        cell.isChecked = false;
        _selected.erase(id);
    } else if (static_cast<int>(_selected.size()) >= _max) {
        return;
    } else if (_selected.contains(id)) {
        engine::Log::Error(kTag, "already selected card");
    } else {
        cell.isChecked = true;
        _selected.insert(id);
    }
    if (reuseGrid) {
        reuseGrid->UpdateAllCellData(false);
    }
    RefreshCount();
}

void UIPopupSkillCardSelectList::OnClickConfirm() {
    if (_type == eType::levelup) {
        // A level-up needs exactly _max cards, whereas a sale goes ahead with one or more.
        if (static_cast<int>(_selected.size()) != _max) {
            UIManager::Instance().SetToastPopup(Text("toast_lack_material2"));
            return;
        }
        // In the order of the list, as the player sees them.
        std::vector<std::uint64_t> chosen;
        // Walks the grid because _selected is a std::set and would yield the ids in ascending
        // order instead.
        if (reuseGrid) {
            for (int i = 0; i < reuseGrid->MaxCellData(); ++i) {
                auto cell = reuseGrid->GetCellData<UISkillCardSlot::Cell>(i);
                if (cell && cell->data != nullptr && _selected.contains(cell->data->id)) {
                    chosen.push_back(cell->data->id);
                }
            }
        }
        // Set before closing, so that OnClose does not report the pick as abandoned.
        handedOver_ = true;
        UIPopup::OnClose();
        if (UISkillCard* page = Page()) {
            // The vector is local, so the pointer is valid only during this call.
            page->OnFinishedAddCardForLevelup(&chosen);
        }
        return;
    }
    if (_selected.empty()) {
        return;
    }
    // A copy of the selection as it was sent. The reply works from this list, so taps made while
    // waiting do not change what is paid out or removed.
    const std::vector<std::uint64_t> ids(_selected.begin(), _selected.end());
    engine::Ref<UIPopupSkillCardSelectList> self(this);
    NetworkManager::Instance().RequestPostSkillSell(ids, [self, ids](const ParameterArray&) {
        // The proceeds are worked out by id before OnRemovedCard is given the same ids. Each
        // currency has its own sum: cards at 500 coins, 300 coins and 5 sapphires give 800 coins
        // and 5 sapphires. A card without a price is left out of the sums but is still removed.
        int coins = 0;
        int sapphires = 0;
        for (const std::uint64_t id : ids) {
            eWealthType type = eWealthType::coin;
            int price = 0;
            if (!DataManager::Instance().GetCardSellingPrice(id, type, price)) {
                continue;
            }
            if (type == eWealthType::coin) {
                coins += price;
            } else if (type == eWealthType::total_sapphire) {
                sapphires += price;
            } else {
                engine::Log::Error(kTag, "wrong wealth type : " + std::to_string(static_cast<int>(type)));
            }
        }
        if (coins != 0) {
            Data().ChangeWealth(eWealthType::coin, coins, false);
        }
        if (sapphires != 0) {
            Data().ChangeWealth(eWealthType::total_sapphire, sapphires, false);
        }
        Data().OnRemovedCard(ids);
        if (self) {
            // Cleared before Refresh, which would otherwise count the sold ids in the selection.
            self->_selected.clear();
            self->Refresh();
        }
        if (UISkillCard* page = Page()) {
            // The page's cells point into the same cache, so its list is rebuilt after the removal
            // as well.
            page->RefreshHasCardList();
            page->RefreshCoin();
            page->RefreshSlotStatus();
        }
    });
}

void UIPopupSkillCardSelectList::OnClose() {
    // Worked out before the base close. A null list tells the page that the level-up pick was
    // dropped, as opposed to a pointer to the chosen ids; closing a sale tells it nothing.
    const bool clearPage = _type == eType::levelup && !handedOver_;
    UIPopup::OnClose();
    if (clearPage) {
        if (UISkillCard* page = Page()) {
            page->OnFinishedAddCardForLevelup(nullptr);
        }
    }
}

// ---- the confirmation ----

void UIPopupSkillCardConfirm::SetData(const ParameterArray& param) {
    UIPopup::SetData(param);
    _type = static_cast<eType>(UIParam::GetOr<int>(param, 0, 0));
    // The two uses share one window. A composition shows the confirm and cancel buttons and
    // returns here, while an expansion shows a single button with its price.
    if (_type == eType::compose) {
        SetText(lbTitle, Text("skillcard_compose_confirm_title"));
        SetText(lbDesc, Utils::CreateStringBuilderStrFormat(Text("skillcard_msg_compose_check1"),
                                                            {UIParam::GetOr<int>(param, 1, 0)}));
        SetText(lbWarning, Text("skillcard_msg_compose_check2"));
        SetText(lbConfirm, Text("common_confirm"));
        SetText(lbCancle, Text("common_cancel"));
        SetShown(objConfirmBtn, true);
        SetShown(objCancleBtn, true);
        SetShown(objExpandBtn, false);
        return;
    }
    SetText(lbTitle, Text("skillcard_slot_extend"));
    SetText(lbDesc, Text("skillcard_msg_slot_extend_check"));
    SetShown(objConfirmBtn, false);
    SetShown(objCancleBtn, false);
    SetShown(objExpandBtn, true);
    const int step = Data().m_cMyInfo->card_slot_step;
    // The rows are looked up by step, and the price is that of the row being bought. At step 2 the
    // text goes from the slot count of row 2 to that of row 3, and the cost comes from row 3. If
    // either row is missing, the count and cost are not filled in.
    _currSlotData = Tables().GetCardSlotData(step);
    _nextSlotData = Tables().GetCardSlotData(step + 1);
    if (_currSlotData == nullptr || _nextSlotData == nullptr) {
        engine::Log::Error(kTag, "slot level is empty");
        return;
    }
    SetText(lbWarning, std::to_string(_currSlotData->slot_cnt) + " -> " + std::to_string(_nextSlotData->slot_cnt));
    if (texCost) {
        texCost->SetImage(ResourceManager::Instance().GetWealthIcon(_nextSlotData->GetWealthType(), eIconSize::small));
    }
    SetText(lbCost, TextFormat::ToString(_nextSlotData->cost, "N0"));
}

void UIPopupSkillCardConfirm::OnClickConfirm() {
    UIPopup::OnClose();
    if (_type == eType::compose) {
        if (UISkillCard* page = Page()) {
            page->OnConfirmedCompose();
        }
        return;
    }
    const int step = Data().m_cMyInfo->card_slot_step;
    const TableManager::SkillCardSlotTable* next = Tables().GetCardSlotData(step + 1);
    if (next == nullptr) {
        engine::Log::Error(kTag, "can not found slot data : " + std::to_string(step) + "1");
        return;
    }
    // The popup is closed by now, and the sapphire spend confirms later: the expansion needs
    // nothing of it.
    const eWealthType currency = next->GetWealthType();
    // Sapphires go through a confirmation that calls the expansion back later, while other
    // currencies are checked on the spot and the expansion runs directly.
    if (currency == eWealthType::total_sapphire) {
        UIManager::Instance().CheckSapphireUse(next->cost, &UIPopupSkillCardConfirm::SkilSlotExpand);
    } else if (UIManager::Instance().CheckWealth(currency, next->cost)) {
        SkilSlotExpand();
    }
}

void UIPopupSkillCardConfirm::SkilSlotExpand() {
    // The row is looked up again from the current step, because this can run some time after the
    // tap.
    const TableManager::SkillCardSlotTable* next = Tables().GetCardSlotData(Data().m_cMyInfo->card_slot_step + 1);
    if (next == nullptr) {
        return;
    }
    // Currency and cost are kept by value for the reply, so the amount deducted is the one read
    // when the request was sent, whatever the step is by then.
    const eWealthType currency = next->GetWealthType();
    const int cost = next->cost;
    NetworkManager::Instance().RequestPostSkillSlot([currency, cost](const ParameterArray&) {
        Data().ChangeWealth(currency, -cost, false);
        Data().ExpandCardSlotCount();
        if (UISkillCard* page = Page()) {
            page->RefreshSlotStatus();
            page->RefreshCoin();
        }
    });
}

// ---- the activation ----

void UIPopupSkillCardEvent::OnAwake() {
    UIPopup::OnAwake();
    if (animatorListener) {
        engine::Ref<UIPopupSkillCardEvent> self(this);
        // The two listener hooks drive the rest of the sequence: the clip's event starts the
        // particles, and the end of a clip moves on to the next one or closes the dialog.
        animatorListener->SetOnFinishedAnimationClip([self] {
            if (self) {
                self->OnFinishedAnimation();
            }
        });
        animatorListener->SetOnFiredEventAnimationClip([self] {
            if (self) {
                self->OnFlipedCard();
            }
        });
    }
}

void UIPopupSkillCardEvent::SetData(const ParameterArray& param) {
    UIPopup::SetData(param);
    _onFinished = UIParam::GetOr<std::function<void()>>(param, 0, {});
}

void UIPopupSkillCardEvent::OnStart() {
    UIPopup::OnStart();
    const ServerCardData* card = Data().GetEquipedCard();
    // With no equipped card there is nothing to show, so the dialog closes before any animation
    // starts.
    if (card == nullptr) {
        engine::Log::Error(kTag, "not equiped card");
        UIPopup::OnClose();
        return;
    }
    if (uiSkillCardInfo) {
        uiSkillCardInfo->Set(card->card_id, card->level);
    }
    // Turns grades 1 to 3 into indexes 0 to 2. A grade 2 card gives 1, so only the second object
    // of each set is shown. Any other grade matches no index and hides them all.
    _gradeValue = GrowthRules::GradeOf(*card) - 1;
    for (int i = 0; i < 3; ++i) {
        const bool shown = i == _gradeValue;
        SetShown(objTop[static_cast<std::size_t>(i)], shown);
        SetShown(objBottom[static_cast<std::size_t>(i)], shown);
        SetShown(objGradeRay[static_cast<std::size_t>(i)], shown);
    }
    if (animator) {
        animator->Play("Skillcard_EventOn");
    }
}

void UIPopupSkillCardEvent::OnFlipedCard() {
    // The grade is checked here because it indexes objEfx directly, unlike in OnStart, where it is
    // only compared with the loop counter.
    if (_gradeValue < 0 || _gradeValue > 2 || !objEfx[static_cast<std::size_t>(_gradeValue)]) {
        return;
    }
    std::vector<engine::ParticleSystem*> systems;
    objEfx[static_cast<std::size_t>(_gradeValue)]->GetComponentsInChildren(systems);
    for (engine::ParticleSystem* system : systems) {
        system->Play();
    }
}

// Called at the end of each clip, it tells them apart by state name. The end of Skillcard_EventOn
// starts the reverse clip, and the end of that one runs the finish action and closes. Renaming
// either state in the animator would stop the sequence, and the dialog would stay open.
void UIPopupSkillCardEvent::OnFinishedAnimation() {
    const engine::AnimationState* state = animator ? animator->CurrentState() : nullptr;
    if (state == nullptr || state->name != "Skillcard_EventOn_Reverse") {
        if (animator && state != nullptr && state->name == "Skillcard_EventOn") {
            animator->Play("Skillcard_EventOn_Reverse");
        }
        return;
    }
    // The finish action is optional: SetData leaves it empty when no parameter is given, and
    // calling an empty std::function would throw.
    if (_onFinished) {
        _onFinished();
    }
    UIPopup::OnClose();
}
