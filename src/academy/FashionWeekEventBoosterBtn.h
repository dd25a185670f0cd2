#pragma once
// The fashion-week event's booster, a button widget a page template carries: during an event
// season it shows the event's texts, the time the buff has left while it runs, and the price of
// the next use (the first three free, then 50 sapphires, up to the use limit of its advertisement
// row). A use is reported through the advertisement request; the buff's end lives in the
// fashion-week record, so a widget made while it runs picks it up.

#include "engine/object.h"
#include "engine/widgets/label.h"
#include "tables/AcademyTables.h"

class FashionWeekEventBoosterBtn : public engine::Component {
public:
    static constexpr int FREE_COUNT = 3;
    static constexpr int SAPPHIRE_COST = 50;
    static constexpr const char* kTick = "FashionWeekEventBuff";

    engine::Ref<engine::GameObject> objWidget;  // everything the widget shows
    engine::Ref<engine::GameObject> objActive;  // shown while the buff runs
    engine::Ref<engine::Label> lbName;
    engine::Ref<engine::Label> lbDesc;
    engine::Ref<engine::Label> lbActiveTime;
    engine::Ref<engine::Label> lbPurchase;
    engine::Ref<engine::Label> lbCost;

    void OnClickWatchADBtn();
    void TimeTick();
    void DrawPrice();

    // The advertisement id of the booster's counter: the first of the player's whose table row
    // pays the fashion-week event; 0 for none.
    static int AdId();
    // The event season in play (start and end excluded), or none.
    static const AcademyTables::FashionWeekEventSeasonData* SeasonInPlay();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    bool BuffRunning() const;
    void StartBuff(bool paid);
};
