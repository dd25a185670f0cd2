#pragma once
// The purchase of one photo-card decoration (a sticker, a frame or a name card): a still preview,
// its price and VIP notice, and the sapphire button. Parameters: [0] the decoration id. A bought
// decoration joins DataManager::serverDecorationData and the composer below is refreshed.

#include "engine/widgets/label.h"
#include "player/state/dressroom/DecorationData.h"
#include "tables/TableManager.h"
#include "ui/UIDecoCard.h"
#include "ui/UIParam.h"
#include "ui/UIPopup.h"

class UIPopupDecorationPurchase : public UIPopup {
public:
    static constexpr int kAdRewardDecoration = 8;

    engine::Ref<engine::Label> noticeLabel;
    engine::Ref<engine::Label> cancelBtnLabel;
    engine::Ref<engine::Label> sapphireBtnLabel;
    engine::Ref<engine::Label> sapphireCostLabel;
    engine::Ref<UIDecoCard> decoCard;
    engine::Ref<engine::GameObject> createPos;
    engine::Ref<engine::GameObject> frameCreatePos;
    engine::Ref<engine::GameObject> noticeObj;
    engine::Ref<engine::GameObject> sapphireObj;
    engine::Ref<engine::GameObject> btnGrid;
    TableManager::DressroomDecoData decoData;
    int decoAdId = 0;

    void OnAwake() override;
    void SetData(const ParameterArray& param) override;
    void OnClickPurchase();
    void OnClickWatchAd();
    void DecorationBuyCallBack(const ParameterArray& reply);
    void DecorationWatchAdCallBack(const ParameterArray& reply);

    // The reply stored: the decoration usable, the composer below refreshed, the popup closed.
    static void StoreDecoration(const DecorationData& bought);
};
