// The top bar's testers' buttons: vending draws and tables, and the brand-zone pages.
#include "lobby/UIHUD.h"

#ifdef RUNWAY_QA_TOOLS

#include <string>

#include "core/Utils.h"
#include "engine/log.h"
#include "shop/vending/VendingLogic.h"
#include "tables/TableManager.h"
#include "ui/LoadingManager.h"
#include "ui/UIManager.h"

namespace {

constexpr const char* kTag = "UIHUD";
constexpr int kTestVendingMachine = 2;

// The result points at the entry inside the table manager's own dictionary, so callers must not
// delete it; an id without a row gives null, which they test before dereferencing.
const TableManager::Vending* FindVending(int vending_id) {
    const auto& machines = TableManager::Instance().vendingDic;
    const auto found = machines.find(vending_id);
    return found != machines.end() ? &found->second : nullptr;
}

}  // namespace

void UIHUD::OnClickTestBtn2(int pick) {
    const TableManager::Vending* machine = FindVending(kTestVendingMachine);
    if (machine == nullptr) {
        engine::Log::Error(kTag, "can not found vending id : 2");
        return;
    }
    // Two outcomes stop the draw: no pay data at all, or data whose costTypeIdx is negative. With
    // pick 10 and costTypeIdx -1, the warning reads "no way to pay 10 picks" and no request goes
    // out.
    const std::optional<VendingPayData> pay = VendingLogic{}.GetFinalVendingPickData(*machine, pick);
    // Nothing pays this many picks: there is no pay slot to send.
    if (!pay || pay->costTypeIdx < 0) {
        engine::Log::Warning(kTag, "no way to pay " + std::to_string(pick) + " picks");
        return;
    }
    // Shown only after both early returns, so a refused draw never leaves the loading display up.
    LoadingManager::Instance().Show(VendingLogic::kPickLoading, VendingLogic::kPickLoadingSeconds);
    VendingLogic::PickVending(kTestVendingMachine, pick, pay->costTypeIdx, {});
}

// The id goes to the popup without a table lookup; the false flag is the only difference from
// OnClickTestBtn4.
void UIHUD::OnClickTestBtn3(int vending_id) {
    UIManager::Instance().AddPopup(eUIPopup::UIPopupProbability,
                                   Utils::ToParameter(vending_id, false));
}

void UIHUD::OnClickTestBtn4(int vending_id) {
    UIManager::Instance().AddPopup(eUIPopup::UIPopupProbability,
                                   Utils::ToParameter(vending_id, true));
}

// The same parameters go into the page's base info and into the call that adds it.
void UIHUD::OnClickTestBtn5(int /*vending_id*/) {
    const ParameterArray param = Utils::ToParameter(0);
    UIManager::Instance().AddUIBaseInfo(UIBaseInfo::Make(eUIPage::UIVendingShop, false, param),
                                        param);
}

void UIHUD::OnClickTestBtn6(int vending_id) {
    const TableManager::Vending* machine = FindVending(vending_id);
    if (machine == nullptr) {
        engine::Log::Error(kTag, "can not found vending id : " + std::to_string(vending_id));
        return;
    }
    // The popup takes the table row rather than the id, hence the lookup first.
    UIManager::Instance().AddPopup(eUIPopup::UIPopupVendingRewardInfoList,
                                   Utils::ToParameter(*machine), true);
}

void UIHUD::OnClickGoToDesignerFavorTestPage() {
    UIManager::Instance().AddUIBaseInfo(UIBaseInfo::Make(eUIPage::UIBrandZoneTest), {});
}

#endif  // RUNWAY_QA_TOOLS
