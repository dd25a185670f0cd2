#pragma once
// The mail box's rows: one mail (its texts, its reward picture and amount, the time left to
// receive it) whose tap receives, deletes or collects it; and the brand mail row with the popup
// it opens.
//
// The time left ticks once a second under a name of the widget's own, set up when the widget is
// bound to an unexpired mail and taken down when it is bound again or destroyed, so a recycled
// widget never updates for a mail it no longer shows.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include <boost/json/fwd.hpp>

#include "core/IReuseCellData.h"
#include "engine/object.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "engine/widgets/texture.h"
#include "player/RewardInfo.h"
#include "net/InAppRecords.h"
#include "social/UIPopupMailBox.h"
#include "tables/BrandTables.h"
#include "ui/UIPopup.h"
#include "ui/UIReuseScrollViewCell.h"

class UIMailBoxItemSlot : public UIReuseScrollViewCell {
public:
    engine::Ref<engine::Label> nameLbl;
    engine::Ref<engine::Label> descLbl;
    engine::Ref<engine::Label> countLbl;
    engine::Ref<engine::GameObject> objCountBackground;
    engine::Ref<engine::Label> periodTitleLbl;
    engine::Ref<engine::Label> periodLbl;
    engine::Ref<engine::GameObject> periodIconObj;
    engine::Ref<engine::Texture> objectIcon;
    engine::Ref<engine::Label> receiveButtonLabel;
    std::shared_ptr<MailBoxItemCellData> itemCellData;
    RewardInfoList rewardInfoList;

    int Index() const override { return itemCellData ? itemCellData->m_Index : 0; }
    void UpdateData(const std::shared_ptr<IReuseCellData>& cellData) override;
    void Init();
    void SetInappMail();
    void SetNormalMail();
    void OnChangeMailSlotTimer();
    void OnDragSlot();
    void OnDragEndSlot();
    void OnClickBaseSlot();
    void RequestMailDeleteCallBack();
    void RequestMailReceiveCallBack(const boost::json::value& msg);
    RewardInfoList CreateInappRewardList(const RecvInappReward& reward);
    // The answer of collecting the bound in-app mail ("product_info"): the VIP record, the goods,
    // and the reward or VIP level-up popup.
    void OnInappCollected(const boost::json::value& info);
    void OpenRewardPopup();
    // The reward popup's confirm: the row is gone by then (the box gave way to the popup), so
    // it refreshes the page alone.
    static void OpenMailBoxPopup();
    void OnDestroy() override;

    // The row's texts: the name and description keys of a mail.
    static std::string NameKey(const ServerMailItemData& mail, bool inapp);
    static std::string DescKey(const ServerMailItemData& mail, bool inapp);
    // The picture of a mail's reward, and whether it has an amount column.
    static std::string RewardPicture(const ServerMailItemData& mail);
    // The tick this widget runs under, and whether it runs.
    std::string TickName() const;
    bool IsTicking() const { return ticking_; }

private:
    void StopTick();
    void ShowReward();
    void ReceiveInapp();
    bool ticking_ = false;
    // What the period label's time left says (Utils::RemainTimeStep), none before it is set.
    std::optional<std::int64_t> shownRemainStep_;
};

class MailBoxBrandCellData : public ItemCellData {
public:
    BrandTables::BrandMailData brandMailData;
};

class UIMailBoxBrandSlot : public UIReuseScrollViewCell {
public:
    engine::Ref<engine::Sprite> brandImage;
    engine::Ref<engine::Label> brandNameLabel;
    engine::Ref<engine::Label> brandMailTitleLabel;
    engine::Ref<engine::Label> openButtonLabel;
    std::shared_ptr<MailBoxBrandCellData> itemCellData;

    int Index() const override { return itemCellData ? itemCellData->m_Index : 0; }
    void UpdateData(const std::shared_ptr<IReuseCellData>& cellData) override;
    void Init();
    void OnClickBaseSlot();
};

class UIPopupMailBoxBrandInfo : public UIPopup {
public:
    engine::Ref<engine::Label> titleLbl;
    engine::Ref<engine::Label> moveButtonLabel;
    engine::Ref<engine::Label> confirmButtonLabel;
    engine::Ref<engine::Label> brandMailNameLabel;
    engine::Ref<engine::Label> brandMailDescLabel;
    BrandTables::BrandMailData brandMailData;

    void OnAwake() override;
    // [the brand mail row].
    void SetData(const ParameterArray& param) override;
    void ShowOpenEffect() {}
    void OnClickConfirmButton();
    void RequestBrandFollowList();
    void RequestBrandFollowListCallBack(const ParameterArray& reply);
    void OnClickMoveButton();
};
