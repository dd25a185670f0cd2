#pragma once
// The event lucky shop shown as a popup (eUIPopup 67): one product with its background, its
// picture pages, its limited-wear count, the ticket stock and the lucky-shop page's two buy
// buttons, which re-read their state every second under the tick "EventLuckyShop". It takes over
// the lucky-shop selection (GachaCtrl) while it is open.
//
// UIPopupGachaAddressInput (eUIPopup 173): after a gold ticket is won, the way to the raffle page
// where the delivery address is entered, or to support; closed on the main lobby it moves the
// lobby's start-up on and forgets the pending registration.
//
// Templates: "UI/Popup/UIPopupEventLuckyShop", "UI/Popup/UIPopupGachaAddressInput"
// (ShopTemplates).

#include <vector>

#include "engine/object.h"
#include "engine/widgets/label.h"
#include "engine/widgets/panel.h"
#include "engine/widgets/texture.h"
#include "shop/gacha/UIGachaShop.h"
#include "ui/GachaPageIndicator.h"
#include "ui/UIPopup.h"

class UIPopupEventLuckyShop : public UIPopup {
public:
    static constexpr const char* kTickName = "EventLuckyShop";
    static constexpr float kPageWidth = 540.0f;

    engine::Ref<engine::Label> productNameLabel;
    engine::Ref<engine::Label> limitWaerCollectCountLabel;
    engine::Ref<engine::Label> rewordListBtnLabel;
    engine::Ref<engine::Label> probListBtnLabel;
    engine::Ref<engine::Texture> texBackground;
    engine::Ref<engine::Label> gachaTicketCntLabel;
    engine::Ref<engine::Texture> ticketTexture;
    engine::Ref<engine::GameObject> indicatorTr;
    engine::Ref<engine::GameObject> imageTr;
    engine::Template indicatorTemplate;
    engine::Ref<engine::Panel> scrollView;
    std::vector<engine::Ref<GachaPageIndicator>> indicatorArr;
    std::vector<int> limitWearList;
    int horiIndex = 0;
    int horiCnt = 0;
    engine::Ref<engine::GameObject> discountObj;
    engine::Ref<engine::Label> discountValueLabel;
    engine::Ref<engine::Label> discountDateLabel;
    engine::Ref<GachaShopBuyButton> Buy1Buttoncomponent;
    engine::Ref<GachaShopBuyButton> Buy10Buttoncomponent;
    // Where the strip's spring is moving it (the strip's x).
    float springTarget = 0.0f;

    // [product id].
    void SetData(const ParameterArray& param) override;
    void OnDestroying() override;
    void TimeTick();
    void OnClickBuy1Product();
    void OnClickBuy10Product();
    void OnClickShowRewordList();
    void OnClickShowProbList();
    void OnClickArrow(int isRight);

    // The page an arrow moves to from the strip's clip offset `offset`; none when it moves
    // nothing.
    static std::optional<int> ArrowTarget(float offset, int pageCount, bool isRight);

private:
    void InitLimitWearList();
    void SetPages();
    void SetTicket();
    void ShowPage(int page);
};

class UIPopupGachaAddressInput : public UIPopup {
public:
    engine::Ref<engine::Label> lbDesc;
    engine::Ref<engine::Label> lbDescSub;
    engine::Ref<engine::Label> lbInput;
    engine::Ref<engine::Label> lbAsking;

    void SetData(const ParameterArray& param) override;
    void OnClose() override;
    void OnClickedInput();
    void OnClickedAsking();
};
