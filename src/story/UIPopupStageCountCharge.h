#pragma once
// Sells one more try of something whose tries are limited: the plays of a hard journey stage, an
// event-journey stage or a labyrinth-garden stage, the club journey's shared plays, one more club
// raid try, and the reset of the designer theatre's garden. Opened without a record in the
// popup history, so the popup recorded before it (the stage info) is rebuilt when it closes.
//
// A successful charge updates the local counters from the answer and closes; a refusal (a toast)
// leaves it open. The garden's advertisement path is offered only when the platform's
// advertisement service can show one, and the reset is asked of the server only after the
// advertisement was watched to its end.

#include <boost/json/object.hpp>

#include "engine/widgets/grid.h"
#include "engine/widgets/label.h"
#include "engine/widgets/texture.h"
#include "player/ServerJourneyData.h"
#include "ui/UIPopup.h"

class UIPopupStageCountCharge : public UIPopup {
public:
    enum class ePopupState {
        normalJourney = 0,
        eventJourney = 1,
        jangsJourney = 2,
        clubJourney = 3,
        clubRaid = 4,
        theatreGarden = 5,
    };
    struct PopupData {
        ePopupState popupState = ePopupState::normalJourney;
        int stageId = 0;
        int adId = 0;
    };
    // Refill types, as the charge buttons pass them and the request sends them.
    static constexpr int kRefillInapp = 0;
    static constexpr int kRefillFree = 1;
    static constexpr int kRefillItem = 2;
    static constexpr int CLUB_RAID_RECHARGE_COST = 500;

    engine::Ref<engine::Label> title, desc_1, desc_2, rechargeSapphire, rechargeItem;
    engine::Ref<engine::Texture> rechargeItemImage;
    engine::Ref<engine::Label> rechargeCount, haveItemCount, costCount, costInappCount,
        consumeCount;
    engine::Ref<engine::GameObject> itemChargeBtnObj, inappChargeBtnObj, objItemChargeConfirm;
    engine::Ref<engine::Grid> chargeBtnGrid, sapphireGrid;

    ServerStageData serverStageData;
    int refillType = 0;
    int rechargeDataId = 0;
    PopupData popupData;

    void OnAwake() override;
    void SetData(const ParameterArray& param) override;
    void OnClickChargeButton(int type);

private:
    void SetJourneyUI();
    void SetUIObject();
    void SetRechargeLabel();
    void SetClubStageUIObject();
    void SetClubStageRechargeLabel();
    void SetClubRaidRechargeUI();
    void SetTheatreGarden();
    void NormalStageCharge(int type);
    void RequestChargePlaycount();
    // The charge's analytics event, from the answer against the cache it has not changed yet.
    void LogCharge(const boost::json::object& msg, int type);
    void ClubStageCharge();
    void ClubRaidCharge();
    void TheatreGardenCharge();
    // The account's free charges of the popup's stage kind; null for the other kinds.
    int* FreeCounter() const;
    void Relayout();
    bool AdWatched() const;
};

// The difficulty notice: the popup base's behaviour only.
class UIPopupStageDifficultyNotice : public UIPopup {};
