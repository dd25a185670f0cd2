#pragma once
// The confirmation of one trade of the exchange shop (eUIPopup 65): what the trade gives (a
// currency, an item or a wear), its one or two prices coloured by whether the player holds
// enough, and the exchange button, which checks the stock, sends the trade of the popup's mode and
// hands the answer to the cached player state before the common reward popup replaces this one.
// Each press asks for exactly one trade; nothing is taken locally before the server said yes.
//
// Parameters: [exchange id (int), eState, designer id (int, theatre mode only)]. The exchange id
// is the row id of the event or club exchange, or the result wear of a theatre sewing.
//
// Template: "UI/Popup/UIPopupExchangeShopPurchase" (ExchangeTemplates).

#include <optional>

#include <boost/json/fwd.hpp>

#include "engine/object.h"
#include "engine/widgets/grid.h"
#include "engine/widgets/label.h"
#include "engine/widgets/texture.h"
#include "player/RewardInfo.h"
#include "tables/TableManager.h"
#include "ui/MannequinBox.h"
#include "ui/StarGridCtrl.h"
#include "ui/UIPopup.h"

struct RecvPostTheatreSewing;

class UIPopupExchangeShopPurchase : public UIPopup {
public:
    enum class eState { eventJourneyExchange = 0, clubExchange = 1, theatreSewing = 2 };

    engine::Ref<engine::Label> titleLabel;
    engine::Ref<engine::GameObject> itemInfo;
    engine::Ref<engine::GameObject> wearInfo;
    engine::Ref<engine::Texture> itemImage;
    engine::Ref<engine::Label> itemCountLabel;
    engine::Ref<engine::Label> itemNameLabel;
    engine::Ref<engine::GameObject> haveObj;
    engine::Ref<engine::Label> haveCountLabel;
    engine::Ref<MannequinBox> mannequin;
    engine::Ref<engine::Label> wearNameLabel;
    engine::Ref<engine::Label> purchaseButtonLabel;
    engine::Ref<engine::Label> cost1CountLabel;
    engine::Ref<engine::Texture> cost1Icon;
    engine::Ref<engine::Label> cost2CountLabel;
    engine::Ref<engine::Texture> cost2Icon;
    engine::Ref<engine::Grid> costGroupGrid;
    engine::Ref<engine::GameObject> cost2Obj;
    engine::Ref<StarGridCtrl> starGrid;

    int exchangeId = 0;
    int cost1Id = 0;
    int cost1 = 0;
    int cost2Id = 0;
    int cost2 = 0;
    eState popupState = eState::eventJourneyExchange;
    int subId = 0;

    static const char* StateName(eState state);

    void OnAwake() override;
    void SetData(const ParameterArray& param) override;
    void OnClickExchange();

    // The answers of the three trades, each given the callback array of its request.
    void RequestEventExchangeCallBack(const ParameterArray& result);
    void ClubExchangeCallback(const ParameterArray& result);
    void TheatreSewingCallback(const TableManager::TheatreSewing& row,
                               const RecvPostTheatreSewing& answer);

    // The sewing row of the designer `subId` that makes the wear `exchangeId`, the first in table
    // order; none when the designer has no such row.
    std::optional<TableManager::TheatreSewing> FindTheatreRow() const;

private:
    void SetReward(const RewardInfo& reward);
    void SetCost();
    static bool Holds(int itemId, int count);
    static RewardInfo WearEntry(int wearId, std::uint64_t instanceId, int newCount);
    void RefreshLog(const char* what, int rewardId) const;
};
