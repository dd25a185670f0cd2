/*
 * Draws one recycled list cell. UpdateData stores the cell data and calls Init, which picks a fill
 * routine by slotState; the fills read names, icons and grades from the tables and switch pieces
 * on or off. Several states run FillOther or CommonFill first and then override some pieces, so
 * the order of those calls matters. The fills use wearCellData without testing it and rely on
 * Init's guard. In the dispose state control also flows back: the stepper calls
 * DisposeCountChange, which writes to the cell data and reports the new count through its action.
 */
#include "ui/CommonCompactWearSlot.h"

#include <string>

#include <boost/describe/enum_to_string.hpp>

#include "core/ResourceManager.h"
#include "core/TextFormat.h"
#include "core/eDispatchItem.h"
#include "engine/log.h"
#include "engine/templates.h"
#include "engine/widgets/widget.h"
#include "player/DataManager.h"
#include "player/RewardInfo.h"
#include "tables/TableManager.h"
#include "tables/TableText.h"
#include "ui/AppellactionSlotCmp.h"
#include "ui/UIRefs.h"

namespace {

constexpr const char* kTag = "CommonCompactWearSlot";
using State = eCommonWearCompactSlotState;

using UIRefs::SetShown;

using UIRefs::SetText;

std::string Grouped(int value) { return TextFormat::ToString(value, "N0"); }

// For these types FillOther reads the data's id as an eWealthType, not as a table id. A type added
// here must come with ids of that kind.
bool IsCurrency(eRewardType type) {
    switch (type) {
        case eRewardType::FreeSapphire:
        case eRewardType::Coin:
        case eRewardType::Heart:
        case eRewardType::PrincessCoin:
        case eRewardType::InappSapphire:
        case eRewardType::HonorCoin:
        case eRewardType::UpcycleCoin:
            return true;
        default:
            return false;
    }
}

}  // namespace

// The function-local static is built on the first call and shared by all slots, so assigning
// through the returned reference changes the check for every one of them. An empty function means
// there is no limit to ask about.
std::function<bool()>& CommonCompactWearSlot::DisposeCountCheck() {
    static std::function<bool()> check;
    return check;
}

void CommonCompactWearSlot::Awake() {
    // Gives a starting state to pieces that some fills never touch. The wear state, for example,
    // runs only CommonFill, so without this loop the template's own visibility would show through
    // for marks such as objNew or objPutOn.
    for (const auto* piece :
         {&objHeld, &objNotOwned, &objNew, &objPutOn, &objRemove, &objTripleCrown,
          &objFirstTripleCrown, &objPoseMark, &objMusicMark, &objEffectMark, &objShortCut,
          &objNeedCount, &objTimeLimit, &objDispatch, &objDiceGot, &objNamePart, &objStarBg}) {
        SetShown(*piece, false);
    }
    for (const auto* badge : {&attribute1, &attribute2}) {
        if (CommonAttribute* live = badge->Get()) {
            live->Owner()->SetActive(false);
        }
    }
    if (UICountController* stepper = countController.Get()) {
        stepper->Owner()->SetActive(false);
    }
    SetCount("", false);
    // These captions are set once, because the fills only switch their objects. The exception is
    // lbShortCut, which the wishlist fill overwrites with its own text.
    SetText(lbNotOwned, Text("wardrobe_output_nothave"));
    SetText(lbTripleCrown, Text("common_reward"));
    SetText(lbFirstTripleCrown, Text("stage_3star_reward"));
    SetText(lbShortCut, Text("common_wear_route"));
}

void CommonCompactWearSlot::UpdateData(const std::shared_ptr<IReuseCellData>& cellData) {
    // The cast gives null both for null data and for another cell type. Either way the old data is
    // dropped and no fill runs; from then on Index() returns 0 and the touch handlers do nothing.
    auto data = std::dynamic_pointer_cast<CommonWearCompactCellData>(cellData);
    if (!data) {
        wearCellData.reset();
        engine::Log::Debug(kTag, "cellData is null");
        return;
    }
    wearCellData = std::move(data);
    Init();
}

// Hiding the count also blanks its text, so callers can pass the formatted number without checking
// it first: FillOther with a count of 0 passes shown as false and the label ends up empty.
void CommonCompactWearSlot::SetCount(const std::string& text, bool shown) {
    if (engine::Label* count = lbCount.Get()) {
        count->Owner()->SetActive(shown);
        count->SetText(shown ? text : "");
    }
}

// Rank 0 is how the fills say that something has no grade: the background is hidden and the grid
// is still told 0, which replaces the rank of the cell's previous content.
void CommonCompactWearSlot::SetStar(int rank) {
    SetShown(objStarBg, rank > 0);
    if (StarGridCtrl* stars = starGrid.Get()) {
        stars->Set(rank);
    }
}

// Awake leaves both badges off, and this call turns both on whatever the ids are. Each badge then
// resolves its own id to a text and a colour.
void CommonCompactWearSlot::SetAttribute(int attribute1Id, int attribute2Id) {
    for (const auto& [badge, attribute] : {std::pair{&attribute1, attribute1Id},
                                           std::pair{&attribute2, attribute2Id}}) {
        if (CommonAttribute* live = badge->Get()) {
            live->Owner()->SetActive(true);
            live->SetAttribute(attribute);
        }
    }
}

void CommonCompactWearSlot::SetStageCrownReward(bool isCrown, bool isFirst) {
    SetShown(objTripleCrown, isCrown);
    SetShown(objFirstTripleCrown, isFirst);
}

void CommonCompactWearSlot::SetSpecialIcon(int wearId) {
    const auto& rows = TableManager::Instance().wearUIDataDic;
    const auto ui = rows.find(wearId);
    const auto wear = TableManager::Instance().wearDataDic.find(wearId);
    // A wear without a UI row has no marks. All three are hidden explicitly because the cell may
    // still show those of the wear it drew before.
    if (ui == rows.end()) {
        SetShown(objPoseMark, false);
        SetShown(objMusicMark, false);
        SetShown(objEffectMark, false);
        return;
    }
    // The pose mark needs both tables: the wear's type must be top, bottom or one_piece, and its
    // UI row must have a nonzero wear_type. A wear missing from wearDataDic is treated as type 0.
    const int type = wear != TableManager::Instance().wearDataDic.end() ? wear->second.type_id : 0;
    const bool posable = type == static_cast<int>(eWearType::top) ||
                         type == static_cast<int>(eWearType::bottom) ||
                         type == static_cast<int>(eWearType::one_piece);
    SetShown(objPoseMark, posable && ui->second.wear_type != 0);
    // Both an empty text and "0" mean that there is no effect, so either one hides the mark and
    // any other value shows it.
    SetShown(objMusicMark, ui->second.sound_fx != "0" && !ui->second.sound_fx.empty());
    SetShown(objEffectMark, ui->second.effect_fg != "0" && !ui->second.effect_fg.empty());
}

// Draws icon, name and stars for any reward type through RewardInfo. It leaves the count and the
// ownership marks alone, so callers that need them set them afterwards.
void CommonCompactWearSlot::CommonFill() {
    const RewardInfo::UIData ui =
        RewardInfo::GetRewardUIData(wearCellData->rewardType, wearCellData->id, eIconSize::icon);
    if (engine::Texture* icon = texIcon.Get()) {
        icon->SetImage(ui.texture);
        // Comes after SetImage so that the sizing works from the new texture and not from the one
        // the recycled cell had before.
        icon->MakePixelPerfect();
    }
    SetText(lbName, ui.name);
    if (wearCellData->rewardType == eRewardType::Wear) {
        const auto& wears = TableManager::Instance().wearDataDic;
        const auto wear = wears.find(wearCellData->id);
        // A wear missing from the table still gets one star; rewards that are not wears get none.
        SetStar(wear != wears.end() ? wear->second.rank : 1);
    } else {
        SetStar(0);
    }
}

// Works from the wear tables directly. An unknown id clears the icon and gives rank 1, while the
// name is still looked up by id.
void CommonCompactWearSlot::FillWear(int wearId) {
    const auto& wears = TableManager::Instance().wearDataDic;
    const auto wear = wears.find(wearId);
    SetStar(wear != wears.end() ? wear->second.rank : 1);
    if (engine::Texture* icon = texIcon.Get()) {
        icon->SetImage(wear != wears.end() ? ResourceManager::Instance().GetWearIcon(wearId)
                                           : nullptr);
        icon->MakePixelPerfect();
    }
    SetText(lbName, TableManager::Instance().GetStringName(eUserItemType::wear, wearId));
}

void CommonCompactWearSlot::FillOther() {
    // Ownership is judged by count alone: 3 shows the held mark and "3", while 0 or less hides
    // both and shows the not-owned mark. States that judge ownership differently override this
    // after FillOther returns.
    const bool held = wearCellData->count >= 1;
    SetShown(objHeld, held);
    SetCount(Grouped(wearCellData->count), held);
    SetShown(objNotOwned, !held);
    SetShown(objPutOn, wearCellData->isPutOn);
    const eRewardType type = wearCellData->rewardType;
    if (type == eRewardType::Wear) {
        FillWear(wearCellData->id);
    } else if (IsCurrency(type)) {
        SetStar(0);
        const auto wealth = static_cast<eWealthType>(wearCellData->id);
        if (engine::Texture* icon = texIcon.Get()) {
            icon->SetImage(ResourceManager::Instance().GetWealthIcon(wealth, eIconSize::icon));
            icon->MakePixelPerfect();
        }
        SetText(lbName, TableManager::Instance().GetStringName(wealth));
    } else if (type == eRewardType::Item) {
        SetStar(0);
        if (engine::Texture* icon = texIcon.Get()) {
            icon->SetImage(ResourceManager::Instance().GetItemIcon(wearCellData->id, eIconSize::icon));
            icon->MakePixelPerfect();
        }
        SetText(lbName,
                TableManager::Instance().GetStringName(eUserItemType::item, wearCellData->id));
        // The new mark takes the place of the held mark set above; the count label is left as it
        // was.
        if (wearCellData->newMark) {
            SetShown(objNew, true);
            SetShown(objHeld, false);
        } else {
            SetShown(objHeld, wearCellData->count > 0);
        }
    } else {
        // For other types the ownership pieces above are already set, but icon, name and stars are
        // not touched. The second argument is the text logged when the value matches no described
        // enumerator.
        engine::Log::Error(kTag, std::string("wrong reward type data : ") +
                                     boost::describe::enum_to_string(type, "unknown"));
    }
}

void CommonCompactWearSlot::FillItemState() {
    SetStar(0);
    // A title badge is an object built under the icon place, so a recycled cell has to remove the
    // one from its last fill or the badges would pile up there.
    if (engine::GameObject* place = objIconPlace.Get()) {
        for (size_t i = 0; i < place->ChildCount(); ++i) {
            engine::Destroy(place->Child(i));
        }
    }
    // Titles are drawn with a built badge and everything else with texIcon. Each branch therefore
    // sets the icon object's active state, since the cell may last have been used for the other
    // kind.
    if (wearCellData->rewardType != eRewardType::Entitle) {
        const RewardInfo::UIData ui =
            RewardInfo::GetRewardUIData(wearCellData->rewardType, wearCellData->id, eIconSize::icon);
        if (engine::Texture* icon = texIcon.Get()) {
            icon->Owner()->SetActive(true);
            icon->SetImage(ui.texture);
            icon->MakePixelPerfect();
        }
        SetText(lbName, ui.name);
        // Here -1 is the value that hides the count, so 0 is shown as "0". The stage and reward
        // states, by contrast, hide every count below 1.
        SetCount(Grouped(wearCellData->count), wearCellData->count != -1);
        return;
    }
    if (engine::Texture* icon = texIcon.Get()) {
        icon->Owner()->SetActive(false);
    }
    SetCount("", false);
    engine::GameObject* place = objIconPlace ? objIconPlace.Get() : Owner();
    const engine::Template badge = ResourceManager::Instance().LoadAssetBundleUIObject(
        eUIType::Components, "ChatAppellationSlotIcon");
    if (engine::GameObject* copy = badge ? badge.Instantiate(place) : nullptr) {
        if (auto* title = copy->GetComponent<AppellactionSlotCmp>()) {
            title->Set(wearCellData->id);
        }
        std::vector<engine::Widget*> widgets;
        copy->GetComponentsInChildren(widgets, true);
        // Adding the same amount to each widget lifts the badge as a whole and keeps the order
        // inside it: depths 1 and 3 become 121 and 123.
        for (engine::Widget* widget : widgets) {
            widget->SetDepth(widget->Depth() + 120);
        }
    }
    SetText(lbName, Text(TextFormat::Format("entitle_name_{0}", {wearCellData->id})));
}

void CommonCompactWearSlot::FillDispatch() {
    // In this state sub_id holds the kind of dispatch item and id the entry within that kind, so
    // both are needed for the icon and name lookups.
    const auto kind = static_cast<eDispatchItem>(wearCellData->sub_id);
    if (engine::Texture* icon = texIcon.Get()) {
        icon->SetImage(
            ResourceManager::Instance().GetDispatchItemIcon(kind, wearCellData->id, eIconSize::icon));
    }
    const TableManager& tables = TableManager::Instance();
    SetText(lbName, tables.GetStringDispatchItemName(kind, wearCellData->id));
    SetShown(objNew, wearCellData->newMark);
    SetShown(objPutOn, wearCellData->isPutOn);
    SetShown(objDispatch, true);
    // The two crown flags are reused in this state: either one being set shows the in-use object.
    SetShown(objInUse, wearCellData->isTripleCrown || wearCellData->isFirstTripleCrown);
    SetShown(objNotOwned, !wearCellData->isHold);
    SetStar(0);
    const bool vehicle = kind == eDispatchItem::vehicle;
    const bool teammate = kind == eDispatchItem::teammate;
    // Vehicles use the wear and teammate rows, teammates the coin and mileage rows. Other kinds
    // hide all four and blank the time, so nothing from a previous item stays visible.
    SetShown(objWearRow, vehicle);
    SetShown(objTeammateRow, vehicle);
    SetShown(objCoinRow, teammate);
    SetShown(objMileageRow, teammate);
    if (vehicle || teammate) {
        SetText(lbTime, tables.GetStringDispatchItemGradeTime(kind, wearCellData->id));
    } else {
        SetText(lbTime, "");
    }
    if (vehicle) {
        SetText(lbWearRow, tables.GetStringDispatchItemGradeWear(wearCellData->id));
        SetText(lbTeammateRow, tables.GetStringDispatchItemGradeTeamMate(wearCellData->id));
    } else if (teammate) {
        SetText(lbCoinRow, tables.GetStringDispatchItemGradeCoin(wearCellData->id));
        SetText(lbMileageRow, tables.GetStringDispatchItemGradeMileage(wearCellData->id));
    }
}

void CommonCompactWearSlot::FillStageState() {
    SetStageCrownReward(wearCellData->isTripleCrown, wearCellData->isFirstTripleCrown);
    if (wearCellData->rewardType == eRewardType::Item) {
        SetStar(0);
        const auto& rows = TableManager::Instance().itemUIDataDic;
        // Without a UI row the icon is left as it is, while the name is still set from the id.
        if (const auto row = rows.find(wearCellData->id); row != rows.end() && texIcon) {
            texIcon->SetImage(ResourceManager::Instance().GetOtherIconTexture(
                row->second.icon_image, true));
        }
        SetText(lbName, Text("item_name_" + std::to_string(wearCellData->id)));
    } else if (wearCellData->rewardType == eRewardType::Wear) {
        FillWear(wearCellData->id);
    } else {
        // Passes 0 in place of the data's id: for the remaining reward types the icon and name
        // come from the type alone.
        const RewardInfo::UIData ui =
            RewardInfo::GetRewardUIData(wearCellData->rewardType, 0, eIconSize::icon);
        if (texIcon) {
            texIcon->SetImage(ui.texture);
        }
        SetText(lbName, ui.name);
        SetStar(0);
    }
    SetCount(Grouped(wearCellData->count), wearCellData->count >= 1);
}

// The only fill here that drives the attribute badges and the pose, music and effect marks. It
// does not set the count label.
void CommonCompactWearSlot::FillDressroomState() {
    const auto& wears = TableManager::Instance().wearDataDic;
    if (const auto wear = wears.find(wearCellData->id); wear != wears.end()) {
        SetAttribute(wear->second.attribute_1, wear->second.attribute_2);
    }
    SetShown(objNew, wearCellData->newMark);
    FillWear(wearCellData->id);
    SetShown(objPutOn, wearCellData->isPutOn);
    SetSpecialIcon(wearCellData->id);
}

void CommonCompactWearSlot::FillDisposeState() {
    const DataManager& data = DataManager::Instance();
    // Two counts are in play: the label shows what the player owns, read fresh from DataManager,
    // while the data's count is the amount handed to the stepper.
    const int owned = data.GetUserItemCount(eUserItemType::wear, wearCellData->id);
    SetCount(Grouped(owned), true);
    SetShown(objNotOwned, false);
    SetShown(objPutOn, wearCellData->isPutOn);
    FillWear(wearCellData->id);
    if (UICountController* stepper = countController.Get()) {
        stepper->Owner()->SetActive(wearCellData->isPutOn);
        // The stepper keeps the callback, so the callback holds a Ref and tests it before calling
        // the slot, which may be gone by then.
        engine::Ref<CommonCompactWearSlot> weak(this);
        stepper->Init(
            wearCellData->isPutOn,
            [weak](int count) {
                if (CommonCompactWearSlot* live = weak.Get()) {
                    live->DisposeCountChange(count);
                }
            },
            wearCellData->count, 0, owned - 1);
    }
}

// FillOther comes first and sets the ownership pieces. The shortcut is then hidden once the count
// is above 0; at 0 it appears only if isHold is set, together with its touch object.
void CommonCompactWearSlot::FillWishlistState() {
    FillOther();
    if (wearCellData->count > 0) {
        SetShown(objShortCut, false);
    } else {
        SetText(lbShortCut, Text("common_making"));
        SetShown(objShortCut, wearCellData->isHold);
        SetShown(objShortCutTouch, wearCellData->isHold);
    }
}

void CommonCompactWearSlot::FillMaterialState() {
    const DataManager& data = DataManager::Instance();
    CommonFill();
    int owned = 0;
    // Currencies are read from the account, wears and items from the inventory. m_cMyInfo is
    // dereferenced here, so it must be set before a slot is drawn in this state.
    const PlayerData& account = *data.m_cMyInfo;
    switch (wearCellData->rewardType) {
        case eRewardType::FreeSapphire: owned = account.free_sapphire; break;
        case eRewardType::Coin: owned = account.coin; break;
        case eRewardType::InappSapphire: owned = account.inapp_sapphire; break;
        case eRewardType::UpcycleCoin: owned = account.upcycle_coin; break;
        case eRewardType::Wear:
            owned = data.GetUserItemCount(eUserItemType::wear, wearCellData->id);
            break;
        case eRewardType::Item:
            owned = data.GetUserItemCount(eUserItemType::item, wearCellData->id);
            break;
        default: break;
    }
    // In this state the data's count is the amount required: owning 3 with a count of 10 gives
    // "3/10".
    SetCount(Grouped(owned) + "/" + Grouped(wearCellData->count), true);
}

void CommonCompactWearSlot::Init() {
    if (!wearCellData) {
        return;
    }
    // Sets the default layout on every fill, because a recycled cell may come from the name or
    // empty state; those two cases switch the item part off again below.
    SetShown(objItemPart, true);
    SetShown(objNamePart, false);
    switch (wearCellData->slotState) {
        case State::stage:
            FillStageState();
            break;
        case State::dressroom:
            FillDressroomState();
            break;
        case State::other:
            FillOther();
            break;
        case State::dispose:
            FillDisposeState();
            break;
        case State::item:
            FillItemState();
            break;
        case State::wear:
            CommonFill();
            break;
        case State::hasroute:
            FillOther();
            // The route shortcut is offered only while nothing is held: a count of 0 shows it, 1
            // hides it.
            SetShown(objShortCut, wearCellData->count < 1);
            if (wearCellData->count >= 1) {
                SetCount(Grouped(wearCellData->count), true);
            }
            break;
        case State::wishlist:
            FillWishlistState();
            break;
        case State::itemselect:
            FillOther();
            // Replaces the held mark that FillOther derived from the count: here isHold decides.
            SetShown(objHeld, wearCellData->isHold);
            break;
        case State::wishlistMaterial:
            FillMaterialState();
            break;
        case State::reward:
            CommonFill();
            SetCount(Grouped(wearCellData->count), wearCellData->count >= 1);
            break;
        case State::hasitem:
            FillOther();
            // Takes back the count and the not-owned mark that FillOther has just set, so it has
            // to follow that call.
            SetCount("", false);
            SetShown(objNotOwned, false);
            break;
        case State::diceWear:
            CommonFill();
            SetShown(objDiceGot, wearCellData->isHold);
            SetText(lbDiceGot, "Get");
            SetShown(objNeedCount, true);
            // For this state sub_id carries the needed count, unlike in the dispatch state, where
            // it is the item kind.
            SetText(lbNeedCount, Grouped(wearCellData->sub_id));
            break;
        case State::dispatch:
            FillDispatch();
            break;
        case State::name:
            SetShown(objItemPart, false);
            SetShown(objNamePart, true);
            SetText(lbNamePart, wearCellData->name);
            break;
        case State::empty:
            // Only the two parts are hidden. The data stays stored, so touches still reach its
            // callbacks with the cell's index.
            SetShown(objItemPart, false);
            SetShown(objNamePart, false);
            break;
        case State::gachaList:
            CommonFill();
            SetShown(objNotOwned, !wearCellData->isHold);
            break;
    }
}

void CommonCompactWearSlot::DisposeCountChange(int cnt) {
    if (!wearCellData) {
        return;
    }
    // The flag is written before the action runs, so a listener that reads the cell data sees the
    // new state. A count of 0 clears the mark and hides the stepper.
    wearCellData->isPutOn = cnt > 0;
    SetShown(objPutOn, wearCellData->isPutOn);
    if (UICountController* stepper = countController.Get()) {
        stepper->Owner()->SetActive(wearCellData->isPutOn);
    }
    if (wearCellData->changeCountAction) {
        wearCellData->changeCountAction(wearCellData->Index(), cnt);
    }
    const std::function<bool()>& check = DisposeCountCheck();
    // Asked after the change was reported, so the check can take the new count into account. A
    // refusal sends the stepper one step back.
    if (check && !check()) {
        if (UICountController* stepper = countController.Get()) {
            stepper->OnClickedMinus();
        }
    }
}

void CommonCompactWearSlot::Call(const CommonWearCompactCellData::IndexAction& action) const {
    if (wearCellData && action) {
        action(wearCellData->Index());
    }
}

// The conditional yields a copy of the action, not a reference into the data. The call therefore
// stays valid even if the callback gives this slot new data while it runs.
void CommonCompactWearSlot::OnClickSlot() { Call(wearCellData ? wearCellData->slotClickAction : nullptr); }
void CommonCompactWearSlot::OnPressSlot() { Call(wearCellData ? wearCellData->slotPressAction : nullptr); }
void CommonCompactWearSlot::OnReleaseSlot() { Call(wearCellData ? wearCellData->slotReleaseAction : nullptr); }
void CommonCompactWearSlot::OnDragStartSlot() {
    Call(wearCellData ? wearCellData->slotDragStartAction : nullptr);
}
void CommonCompactWearSlot::OnDragEndSlot() { Call(wearCellData ? wearCellData->slotDragEndAction : nullptr); }
void CommonCompactWearSlot::OnClickedShortCutBtn() {
    Call(wearCellData ? wearCellData->slotShortCutClickAction : nullptr);
}
