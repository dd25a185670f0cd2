#pragma once
// The advertisement rewards of the in-app shop (eUIPopup 131): one slot per advertisement row of
// type inapp, each with its single reward and how often it was watched against its limit. An
// active slot's button plays the advertisement through the platform's advertisement service; only
// one watched to the end is reported to the server (POST /v1/ads), whose answer raises the watch
// count the slot shows and carries the reward the server granted for it, as new totals: that
// reward is applied and shown in the common reward popup, after which the list opens again. A
// skipped or failed advertisement
// reports nothing and gains nothing.
//
// Template: "UI/Popup/UIPopupInappPlayAd" (InappPopupTemplates); its slots are fixed in it.

#include <vector>

#include "engine/object.h"
#include "engine/widgets/label.h"
#include "engine/widgets/texture.h"
#include "player/RewardInfo.h"
#include "tables/TableManager.h"
#include "ui/UIPopup.h"

class InAppAdSlot : public engine::Component {
public:
    // The platform's placement the shop's advertisements play in.
    static constexpr const char* kPlacement = "inapp_shop";

    engine::Ref<engine::Texture> texIcon;
    engine::Ref<engine::Label> lbName;
    engine::Ref<engine::Label> lbRemainCount;
    engine::Ref<engine::Label> lbButton;
    engine::Ref<engine::GameObject> objBtnActive;
    engine::Ref<engine::GameObject> objBtnInactive;
    TableManager::AdReward _data;
    RewardInfo _reward;

    void Set(const TableManager::AdReward& row);
    void Refresh();
    void OnClickedSlot();

    // Watched fewer times than the row's limit (a row without a watch record counts as used up).
    bool IsActive() const { return WatchCount() < _data.limit_cnt; }
    int WatchCount() const;
};

class UIPopupInappPlayAd : public UIPopup {
public:
    std::vector<engine::Ref<InAppAdSlot>> slots;

    void SetData(const ParameterArray& param) override;
};
