#pragma once
// The style-arena event's page (eUIPage 60): the event goods held, a bar with one marker per goal
// of the season (each goal an equal share of the bar), the goals' wear rewards on a model and in
// a list (shown and marked when reached, granted by the server), the time left and the entry
// mission that pays a fixed reward for every five battles that counted. The model's goal wears
// are put on directly, never into the working look.
//
// Template: "UI/Page/UIEventArenaStadium" (AcademyTemplates).

#include <array>
#include <map>
#include <string>
#include <vector>

#include "engine/object.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "engine/widgets/texture.h"
#include "player/RewardInfo.h"
#include "tables/TableManager.h"
#include "ui/UIPage.h"
#include "ui/UIParam.h"
#include "ui/UIReuseGrid.h"

class UIMultiRoleCharacter;
class UINewNotice;

class StadiumMissionSlot : public engine::Component {
public:
    enum class eType { entry = 0, ad = 1 };
    static constexpr int AD_ID = 12000;
    static constexpr const char* ITEM_ARENA_TICKET = "fashionpvp_ticket_small";

    eType _type = eType::entry;
    std::string _titleName;
    engine::Ref<engine::Label> lbTitle;
    engine::Ref<engine::Texture> texItem;
    engine::Ref<engine::Label> lbItemCount;
    engine::Ref<engine::Label> lbAd;
    engine::Ref<engine::GameObject> objEmpty;
    engine::Ref<engine::GameObject> objGetBtn;
    engine::Ref<engine::Label> lbGetBtn;

    void Init(eType type);
    void Set();
    void OnClickedBtn();
};

class UIEventArenaStadium : public UIPage {
public:
    static constexpr int GOODS_ITEM_ID = 21000;
    static constexpr int ENTRY_REWARD_ID = 100600000;
    static constexpr int ENTRY_REWARD_COUNT = 5;

    float BAR_LENGTH = 602.0f;
    int _seasonID = 0;
    const TableManager::StyleArenaEventSeason* _seasonData = nullptr;
    std::map<int, engine::Ref<engine::GameObject>> _scoreMarkers;
    std::vector<TableManager::StyleArenaEventReward> _rewards;

    engine::Ref<engine::Label> lbTitle;
    engine::Ref<engine::Label> lbItemName;
    engine::Ref<engine::Label> lbItemCount;
    engine::Ref<engine::Texture> texItem;
    engine::Ref<engine::Sprite> sprSlider;
    engine::Ref<engine::GameObject> trScoreMarkerParent;
    std::string objOriScoreMarker;  // the marker's template
    engine::Ref<engine::Label> lbMissionBtn;
    engine::Ref<UINewNotice> newNotice;
    engine::Ref<engine::Label> lbRemainTime;
    engine::Ref<UIReuseGrid> reuseGrid;
    engine::Ref<UIMultiRoleCharacter> model;
    engine::Ref<engine::Label> lbSetName;
    engine::Ref<engine::GameObject> objMissionList;
    engine::Ref<engine::Label> lbMisstionList;
    std::array<engine::Ref<StadiumMissionSlot>, 2> missionSlots;

    void SetData(const ParameterArray& param) override;
    void OnClickedMission();
    void OnClickedWearSlot(int index);
    void OnGainedEventGoodsItem();
    void RefreshItemCount();
    void InitGoalMarkers();
    void CreateMarker(int index, int point, float x);
    void RefreshProgressBar();
    void RefreshWearList(bool reset);
    void RefreshNewNotice();

    // The bar's fill share for the goods held: each goal an equal share, filled by the goods
    // between the goal before and this one.
    static float FillFraction(const std::vector<TableManager::StyleArenaEventReward>& rewards, int goods);
    // Whether gaining `rewards` takes the goods held across a goal they fall short of now.
    static bool IsRewardedToMailBox(const std::vector<RewardInfo>& rewards);

protected:
    void Update() override;
};
