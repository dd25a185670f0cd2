#pragma once
// The premium pass offer (eUIPopup 111). Mode SeasonPass, opened by the season-pass page, lists
// every premium reward of the season, one cell per kind with the counts summed; mode
// AmbassadorPass, opened by the brand-ambassador page, shows its texts only. A completed purchase
// is reported to the page that opened it (OnPurchasedPremium); any other close tells the
// season-pass page that nothing was bought. The buy button buys the mode's pass through the store
// and the server's verification of its receipt (InAppPurchaseFlow); a pass is the player's only
// once the server has granted it.
//
// Parameters: [ePopupState] and, in mode SeasonPass, the season's rewards by level
// (SeasonPassRewards).
//
// Template: "UI/Popup/UIPopupSeasonpassPurchase" (MissionTemplates).

#include <string>
#include <vector>

#include "engine/object.h"
#include "engine/signal.h"
#include "engine/widgets/label.h"
#include "missions/UISeasonPass.h"
#include "player/RewardInfo.h"
#include "ui/UIPopup.h"
#include "ui/UIReuseGrid.h"

class UIPopupSeasonPassPurchase : public UIPopup {
public:
    enum class ePopupState { SeasonPass = 0, AmbassadorPass = 1 };
    // The product-map rows that sell the season's and the brand ambassador's premium passes.
    static constexpr int kSeasonPassProductMapId = 4001;
    static constexpr int kAmbassadorPassProductMapId = 4002;

    engine::Ref<engine::Label> lbPopupTitle;
    engine::Ref<engine::Label> lbTitle;
    engine::Ref<engine::Label> lbDesc;
    engine::Ref<engine::Label> lbSubTitle;
    engine::Ref<engine::Label> lbRemainTime;
    engine::Ref<engine::Label> lbBtn;
    engine::Ref<engine::Label> lbPrice;
    engine::Ref<engine::Label> lbAmbDesc_1;
    engine::Ref<engine::Label> lbAmbDesc_2;
    engine::Ref<engine::Label> lbAmbDesc_3;
    engine::Ref<UIReuseGrid> reuseGrid;
    engine::Ref<engine::GameObject> seasonPassObj;
    engine::Ref<engine::GameObject> ambassadorPassObj;
    ePopupState popupState = ePopupState::SeasonPass;

    void OnAwake() override;
    void SetData(const ParameterArray& param) override;
    // The player's close, the back key, or the season's end.
    void OnClose() override;
    // The buy button.
    void OnClickConfirm() override;

    // The season-pass page's remaining time; the empty text (the season has ended) closes it.
    void OnUpdatedRemainTime(const std::string& text);
    // The purchase has completed: the popup goes and the page that opened it is told.
    void OnPurchasedPremium();

    // The ambassador pass's popup closed over the brand-ambassador page, with whether the pass
    // was bought: the page listens.
    static engine::Signal<bool>& AmbassadorPassClosed();

    // Every premium reward of the levels, merged by kind and id into the first of each, counts
    // added, in order of first appearance.
    static std::vector<RewardInfo> PremiumRewards(const SeasonPassRewards& levels);

private:
    void SetSeasonPass(const SeasonPassRewards& levels);
    void SetAmbassadorPass();
};
