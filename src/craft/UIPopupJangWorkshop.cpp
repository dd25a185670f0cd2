/*
 * Lets the player start a timed workshop job for one wear, with three catalyst cells that change
 * its chance, time and price. SetData copies the wear's table row into data and sets up the cells;
 * a changed cell count calls back, and the popup works the figures out again. A click checks slot,
 * materials and currency, asks for confirmation, plays the material animation and then sends the
 * request. The answer applies a snapshot taken at sending to the cached state, even if the popup
 * has closed, and resets the popup if it is still there.
 */
#include "craft/UIPopupJangWorkshop.h"

#include <cmath>
#include <utility>

#include "analytics/AnalyticsTool.h"
#include "analytics/FirebaseLogManager.h"
#include "core/ResourceManager.h"
#include "core/TimeManager.h"
#include "core/Utils.h"
#include "craft/UIDesign.h"
#include "craft/UIDesignJang.h"
#include "engine/log.h"
#include "net/NetworkManager.h"
#include "net/PlatformManager.h"
#include "player/DataManager.h"
#include "player/state/craft/eDesignPageState.h"
#include "tables/TableText.h"
#include "ui/UIManager.h"
#include "ui/UIParam.h"
#include "ui/UIRefs.h"

namespace {

constexpr const char* kTag = "UIPopupJangWorkshop";
// These index uiCatalyst, and SetData's itemIds and limits arrays follow the same order; changing
// one without the others would apply a cell's count to the wrong figure.
constexpr size_t kProb = 0;
constexpr size_t kTime = 1;
constexpr size_t kCost = 2;

TableManager& Tables() { return TableManager::Instance(); }
DataManager& Data() { return DataManager::Instance(); }
const TableManager::JangWorkshopSetting& Setting() { return Tables().jangWorkshopSettingData; }

using UIRefs::SetShown;

using UIRefs::SetText;

std::string Fill(const std::string& key, std::initializer_list<FormatArg> args) {
    return Utils::CreateStringBuilderStrFormat(Text(key), args);
}

}  // namespace

// ---- the catalyst cell ----

void UIJangWorkshopCatalyst::Init(int itemId, std::function<void()> onChanged, int optionLimitCount) {
    // Init runs again each time SetData loads a wear, so the owned count is read anew and the old
    // selection is cleared.
    itemId_ = itemId;
    onChangedSelect = std::move(onChanged);
    isSelected = false;
    hasCount = Data().GetUserItemCount(eUserItemType::item, itemId);
    SetShown(objInactive, true);
    SetText(lbName, Tables().GetStringName(eUserItemType::item, itemId));
    if (engine::Texture* icon = texIcon.Get()) {
        icon->SetImage(ResourceManager::Instance().GetItemIcon(itemId, eIconSize::icon));
    }
    if (lbHasCount) {
        lbHasCount->SetText(Utils::CreateStringBuilderStrFormat("{0:N0}", {hasCount}));
        lbHasCount->SetColor(Utils::HexToColor(hasCount > 0 ? "555555" : "FF3D54"));
    }
    const TableManager::JangWorkshopSetting& setting = Setting();
    std::string key;
    std::string sign;
    int effect = 0;
    if (itemId == setting.prob_buff_item_id) {
        key = "workshop_craft_prob", sign = "+", effect = setting.prob_buff_item_effect;
    } else if (itemId == setting.time_buff_item_id) {
        key = "workshop_time", sign = "-", effect = setting.time_buff_item_effect;
    } else if (itemId == setting.cost_buff_item_id) {
        key = "workshop_cost", sign = "-", effect = setting.cost_buff_item_effect;
    } else {
        engine::Log::Error(kTag, "wrong item id : " + std::to_string(itemId));
    }
    // Effects are stored in hundredths of a percent: 500 shows as 5%, and integer division drops
    // the rest, so 250 shows as 2%. An unknown item id has left key empty, which gives a blank
    // description.
    SetText(lbDesc, key.empty() ? std::string()
                                : Text(key) + " " + sign +
                                      Utils::CreateStringBuilderStrFormat("{0:N0}", {effect / 100}) + "% ");
    // The upper bound of the counter depends on the owned count and the option limit. limitType is
    // kept because OnOutOfRangeCount chooses its toast by it.
    const WorkshopRules::CatalystLimit limit = WorkshopRules::LimitOf(hasCount, optionLimitCount);
    limitType = limit.limitType;
    if (uiCount) {
        engine::Ref<UIJangWorkshopCatalyst> self(this);
        uiCount->SetOutOfRangeCount([self] {
            if (self) self->OnOutOfRangeCount();
        });
        uiCount->Init(true, [self](int value) {
            if (self) self->OnChangedCount(value);
        }, 0, 0, limit.max);
    }
}

// A cell has no separate switch: a count above 0 selects it, 0 clears it. The state is set before
// onChangedSelect runs, which makes the popup recompute chance, time and price.
void UIJangWorkshopCatalyst::OnChangedCount(int value) {
    isSelected = value > 0;
    SetShown(objActive, isSelected);
    SetShown(objInactive, !isSelected);
    if (onChangedSelect) {
        onChangedSelect();
    }
}

void UIJangWorkshopCatalyst::OnOutOfRangeCount() {
    UIManager::Instance().SetToastPopup(Text(WorkshopRules::LimitToast(limitType)));
}

void UIJangWorkshopCatalyst::OnClickedSlot() {
    UIManager::Instance().AddPopup(eUIPopup::UIPopupGetPath, Utils::ToParameter(itemId_, eUserItemType::item), false);
}

// ---- the popup ----

void UIPopupJangWorkshop::OnAwake() {
    UIPopup::OnAwake();
    SetText(lbTitle, Text("workshop_name"));
    SetText(lbMsg, Text("txt_wear_craft_error"));
    SetText(lbCraftBtn, Text("common_making"));
    if (uiInfo) {
        uiInfo->Init(this);
    }
    if (engine::GameObject* anchor = objEfxAnchor.Get()) {
        const engine::Template fx = ResourceManager::Instance().LoadAssetFxObj({}, "Fx_UIShopPurchase03");
        craftBtnEfx = fx ? fx.Instantiate(anchor) : nullptr;
        if (craftBtnEfx) {
            craftBtnEfx->GetTransform().localPosition = {0.0f, 0.0f};
            craftBtnEfx->GetTransform().localScale = {1.0f, 1.0f};
        }
    }
}

// An absent cell counts as 0, so the chance, time and price formulas work as if no catalyst were
// chosen.
int UIPopupJangWorkshop::CountOf(size_t cell) const {
    return uiCatalyst[cell] ? uiCatalyst[cell]->Count() : 0;
}

std::string UIPopupJangWorkshop::WearName() const {
    return Tables().GetStringName(eUserItemType::wear, data.design_wear_id);
}

void UIPopupJangWorkshop::SetData(const ParameterArray& param) {
    const int wearId = UIParam::GetOr<int>(param, 0, 0);
    const auto row = Tables().jangWorkshopDataDic.find(wearId);
    // An unknown wear id returns before anything is assigned, so data and the labels keep what
    // they had.
    if (row == Tables().jangWorkshopDataDic.end()) {
        engine::Log::Error(kTag, "can not found workshop data : " + std::to_string(wearId));
        return;
    }
    data = row->second;
    SetText(lbFailItemCnt, Utils::CreateStringBuilderStrFormat("{0:N0}", {data.fail_item_cnt}));
    if (texCost) {
        texCost->SetImage(ResourceManager::Instance().GetWealthIcon(data.GetWealthType(), eIconSize::icon));
    }
    if (uiInfo) {
        uiInfo->SetInfoText(data.design_wear_id);
    }
    const TableManager::JangWorkshopSetting& setting = Setting();
    engine::Ref<UIPopupJangWorkshop> self(this);
    const auto refresh = [self] {
        if (self) self->RefreshCost();
    };
    const int itemIds[] = {setting.prob_buff_item_id, setting.time_buff_item_id, setting.cost_buff_item_id};
    // Only the chance cell gets an option limit, derived from the wear's base chance and the
    // effect of the catalyst; the other two pass 0.
    const int limits[] = {WorkshopRules::ProbOptionLimit(data.work_prob, setting.prob_buff_item_effect), 0, 0};
    for (size_t i = 0; i < uiCatalyst.size(); ++i) {
        if (uiCatalyst[i]) {
            uiCatalyst[i]->Init(itemIds[i], refresh, limits[i]);
        }
    }
    // Order matters: RefreshCost reads the counts of the cells set up just above, and
    // RefreshCanMakeStatus asks materialCtrl, whose rows RefreshMaterials has to fill first.
    RefreshMaterials();
    RefreshCost();
    RefreshCanMakeStatus();
    SetFriendBonus();
    const bool lucky = WorkshopRules::WorkshopLuckyRate().has_value();
    SetShown(objLuckyday, lucky);
    SetText(lbLuckyday, lucky ? Text("luckyday_craftjang") : std::string());
}

void UIPopupJangWorkshop::RefreshMaterials() {
    if (!materialCtrl) {
        return;
    }
    materialCtrl->ResetRows();
    struct Row {
        bool wear;
        int id;
        int count;
    };
    const Row rows[] = {{false, data.item_id, data.item_cnt},
                        {false, data.cloth_type, data.cloth_cnt},
                        {true, data.wear_id, data.wear_cnt}};
    // The rows are fixed: item, cloth, wear. materials must have at least three entries, as it is
    // indexed directly; the wear flag picks the inventory in which the owned count is looked up.
    for (size_t i = 0; i < 3; ++i) {
        UIDesignCraftPopupItem* item = materialCtrl->materials[i].Get();
        if (item == nullptr) {
            continue;
        }
        item->Owner()->SetActive(true);
        const eUserItemType kind = rows[i].wear ? eUserItemType::wear : eUserItemType::item;
        item->SetData(rows[i].wear, rows[i].id, rows[i].count, Data().GetUserItemCount(kind, rows[i].id), 1, false);
    }
}

int UIPopupJangWorkshop::GetProb() const {
    return WorkshopRules::GetProb(data.work_prob, Setting().prob_buff_item_effect, CountOf(kProb));
}

// The result is in seconds, as AddSeconds in ApplyStarted shows. It is worked out anew on every
// call from the time buff, the lucky rate and the catalysts, so two calls can differ if one of
// these changes in between.
int UIPopupJangWorkshop::GetPeriod() const {
    return WorkshopRules::GetPeriod(data.work_time, WorkshopRules::WorkshopTimeBuff(),
                                    WorkshopRules::WorkshopLuckyRate(), Setting().time_buff_item_effect,
                                    CountOf(kTime));
}

int UIPopupJangWorkshop::GetPrice() const {
    return WorkshopRules::GetPrice(data.cost, Setting().cost_buff_item_effect, CountOf(kCost));
}

bool UIPopupJangWorkshop::CanEnoughMaterial() const {
    return materialCtrl && materialCtrl->IsEnoughtMeterial();
}

// Also runs on every catalyst change. A price the player cannot pay only turns red here; the craft
// button depends on the materials alone, and the currency is checked at the click.
void UIPopupJangWorkshop::RefreshCost() {
    SetText(lbProb, Utils::CreateStringBuilderStrFormat("{0} {1}%", {Text("workshop_craft_prob"), GetProb()}));
    SetText(lbPeriod, Utils::ConvertRemainTimeToString(GetPeriod()));
    if (lbPrice) {
        const int price = GetPrice();
        lbPrice->SetText(Utils::CreateStringBuilderStrFormat("{0:N0}", {price}));
        lbPrice->SetColor(Data().IsEnoughWealth(data.GetWealthType(), price) ? Utils::HexToColor("555555")
                                                                             : engine::Color{1.0f, 0.0f, 0.0f, 1.0f});
    }
}

void UIPopupJangWorkshop::RefreshCanMakeStatus() {
    const bool can = CanEnoughMaterial();
    SetShown(objCraftDisable, !can);
    SetShown(craftBtnEfx, can);
    SetShown(objCanMakeEfx, can);
}

void UIPopupJangWorkshop::SetFriendBonus() {
    if (uiFriendBonus) {
        uiFriendBonus->Set(eFriendBuff::JangWorkshopTime);
    }
}

// The slot is checked first, then the materials, then the currency, and the first check that fails
// ends the click before anything is played or sent.
void UIPopupJangWorkshop::OnClickedCraft() {
    UIManager& ui = UIManager::Instance();
    if (Data().GetWorkshopEmptySlot() == nullptr) {
        ui.SetCommonNoticePopup(Text("common_noti"), Text("workshop_craft_slot_error_msg"), Text("common_confirm"), {});
        return;
    }
    if (!CanEnoughMaterial()) {
        ui.SetCommonNoticePopup(Text("common_noti"), Fill("workshop_craft_start_metrial_error_msg", {WearName()}),
                                Text("common_confirm"), {});
        return;
    }
    engine::Ref<UIPopupJangWorkshop> self(this);
    const auto play = [self] {
        if (self) self->Play();
    };
    // Sapphire goes through CheckSapphireUse, which is handed the price and the action to continue
    // with; other currencies are checked and then confirmed in a dialog that shows the wear, the
    // time and the chance.
    if (data.GetWealthType() == eWealthType::total_sapphire) {
        UIManager::Instance().CheckSapphireUse(GetPrice(), play);
        return;
    }
    if (!ui.CheckWealth(data.GetWealthType(), GetPrice())) {
        return;
    }
    ui.SetCommonSelectPopup(Text("common_noti"),
                            Fill("workshop_craft_start_msg", {WearName(), Utils::ConvertRemainTimeToString(GetPeriod()),
                                                              GetProb()}),
                            play);
}

void UIPopupJangWorkshop::Play() {
    if (!materialCtrl) {
        OnFinishedTween();
        return;
    }
    engine::Ref<UIPopupJangWorkshop> self(this);
    materialCtrl->Play(uiInfo ? uiInfo->Owner() : nullptr, [self] {
        if (self) self->OnFinishedTween();
    }, 0);
}

void UIPopupJangWorkshop::OnFinishedTween() {
    std::vector<int> positions;
    for (size_t i = 0; i < uiCatalyst.size(); ++i) {
        if (uiCatalyst[i] && uiCatalyst[i]->isSelected) {
            // Positions count from 1: with the first and third cells selected the list is 1, 3.
            positions.push_back(static_cast<int>(i) + 1);
        }
    }
    // The slot is looked up again because the one found at the click may have been taken during
    // the confirmation and the animation.
    const ServerWorkshopData* slot = Data().GetWorkshopEmptySlot();
    if (slot == nullptr) {
        UIManager::Instance().SetToastPopup(Fill("workshop_craft_start_slot_error_msg", {WearName()}));
        return;
    }
    // The job keeps the figures as they are at sending. The answer comes later, when the cells may
    // have changed or the popup may be gone, so nothing may be recomputed from the popup then.
    StartedJob job{.slotId = slot->slot_id,
                   .period = GetPeriod(),
                   .price = GetPrice(),
                   .used = {},
                   .data = data,
                   .wearName = WearName()};
    for (const auto& cell : uiCatalyst) {
        if (cell) {
            job.used.emplace_back(cell->itemId(), cell->Count());
        }
    }
    engine::Ref<UIPopupJangWorkshop> self(this);
    NetworkManager::Instance().RequestPostWorkshop(
        job.slotId, data.design_wear_id, positions, CountOf(kProb), CountOf(kTime), CountOf(kCost),
        [self, job](const ParameterArray&) {
            // Runs whether or not the popup still exists, since the cached state must follow the
            // started job either way; only the popup's own reset needs self.
            ApplyStarted(job);
            if (self) {
                self->OnStarted(job);
            }
        });
}

void UIPopupJangWorkshop::ApplyStarted(const StartedJob& job) {
    const TableManager::JangWorkshop& data = job.data;
    PlatformManager::Instance().AddLocalPushWorkshop(job.slotId, data.design_wear_id,
                                                     static_cast<float>(job.period));
    FirebaseLogManager::Instance().OnGirlsWorkshopCraft_JangsWorkshopStart(data, job.used, job.price);
    AnalyticsTool::CraftItem(static_cast<int>(eDesignPageState::JangWorkshop), data.design_wear_id, 1);
    // Changes are signed here, while UseWearItem takes the amount to remove. A job makes one
    // piece, so no count is multiplied in.
    Data().ChangeWealth(data.GetWealthType(), -job.price, false);
    Data().ChangeNormalItemNum(data.cloth_type, -data.cloth_cnt);
    Data().ChangeNormalItemNum(data.item_id, -data.item_cnt);
    Data().UseWearItem(data.wear_id, data.wear_cnt);
    for (const auto& [item, count] : job.used) {
        if (count > 0) {
            Data().ChangeNormalItemNum(item, -count);
        }
    }
    if (auto found = Data().serverWorkshopDic.find(job.slotId); found != Data().serverWorkshopDic.end()) {
        // The server time is read once so that start and end lie period seconds apart: a period of
        // 3600 ends one hour after the start. The slot is written before the status and page
        // refreshes below, so they run on the started job.
        const DateTime now = TimeManager::Instance().presentServerTime();
        ServerWorkshopData& slot = found.value();
        slot.start_time = now.ToString();
        slot.end_time = now.AddSeconds(job.period).ToString();
        slot.result_id = data.design_wear_id;
    }
    UIManager::Instance().SetToastPopup(Fill("workshop_craft_start_msg_2",
                                             {job.wearName, Utils::ConvertRemainTimeToString(job.period)}));
    UIDesignJang::RefreshWorkingStatus();
    if (auto* hub = UIManager::Instance().GetCurrentPageInstance<UIDesign>()) {
        hub->Refresh();
    }
}

void UIPopupJangWorkshop::OnStarted(const StartedJob& job) {
    if (materialCtrl) {
        for (const auto& row : materialCtrl->materials) {
            if (row && row->Owner()->ActiveSelf()) {
                row->ResetAnimation();
            }
        }
    }
    // The popup stays open: loading the same wear again re-reads the owned amounts after the
    // deductions, clears the catalysts and updates the button.
    SetData(Utils::ToParameter(job.data.design_wear_id));
}
