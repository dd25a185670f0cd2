#pragma once
// The gift popup of a temple girl (eUIPopup 41): the common gift and her favourite gift, each
// counted on its own stepper, with a preview of the level and exp the gift reaches. The server
// takes the items; the client works out her new level and exp itself from the level table, so a
// level gained here is the same level the reward mail and the level-up popup tell of.
//
// param: [girl id] or [girl id, common count, favourite count] (the choice is replayed when the
// popup comes back from the where-to-get popup).
//
// Template: "UI/Popup/UIPopupGift" (GrowthTemplates).

#include "academy/GrowthRules.h"
#include "engine/object.h"
#include "engine/widgets/label.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/texture.h"
#include "player/state/academy/ServerTempleGirlData.h"
#include "tables/TableManager.h"
#include "ui/UIBase.h"
#include "ui/UICountController.h"
#include "ui/UIParam.h"
#include "ui/UIPopup.h"

// The preview bar: moves a tenth of the way to its target each frame and wraps over levels.
class UILikeAddExpBar : public UIBase {
public:
    int level = 0;
    int nowExp = 0;
    int currExp = 0;
    int targetExp = 0;
    int needExp = 0;
    int CurExp = 0, GetExp = 0, Lv = 0, TargetExp = 0;  // kept, not read
    engine::Ref<engine::Slider> slider;

    void Update() override { ProgressBarUpdate(); }
    void SetExp(int nLevel, int nNowExp);
    void SetExp(int nCurExp, int nGetExp, int nReqexp, int nLv);
    void AddExp(int nGetExp) { targetExp += nGetExp; }
    int GetNextLevelExp() const;
    void ProgressBarUpdate();
};

class UIPopupGift : public UIPopup {
public:
    const TableManager::GirlTempleClientData* CurrentGirlData = nullptr;
    ServerTempleGirlData serverdata;
    int commonitemid = 179;
    int expitemid = 0;
    int ExpItemCountCommon = 0, ExpItemCount = 0;
    int MaxExpItemCountCommon = 0, MaxExpItemCount = 0;
    int showLevel = 0;
    float showExpPoint = 0.0f;
    int levelMax = 0;
    engine::Ref<UILikeAddExpBar> addExpBar;

    engine::Ref<engine::Label> titlelabel, likelabel, likelevellabel, likevallabel, confirmBtnLabel,
        resetbuttonlabel, CommonItemCount, CountryExpItemCount;
    engine::Ref<engine::Slider> likeexpslider, likeexpslidershow;
    engine::Ref<engine::Texture> ExpGift_Common, ExpGift_Country;
    engine::Ref<engine::GameObject> goCommonItemCheck, goCommonItemUnCheck, goItemCheck, goItemUnCheck;
    engine::Ref<engine::GameObject> Fx_LikeabilityHeartPivot, Fx_GiftPivot_1, Fx_GiftPivot_2;
    engine::Ref<UICountController> commonItemCountCtrl, likeItemCountCtrl;
    engine::Ref<engine::GameObject> commonTween, likeTween;

    void OnAwake() override;
    void SetData(const ParameterArray& param) override;
    void SetGirlData(const TableManager::GirlTempleClientData* girlData);
    void SetServerData();
    void SetExpItem(int girlId);
    void SetExpItemImg(int itemid, bool isCommon);
    void SetCountUI();
    void UpdateCount();
    void AddItem(int item);
    void RemoveItem(int item);
    void SetExpGuageExtend(float add);
    void OnClickSendGiftItem();
    void OnclickAddItemReset();
    void OnClickAddExpItem();
    void OnClickAddItemCommon() {}
    void OnClose() override;
    void RequestSendGifItemCallBack(const ParameterArray& param);

private:
    void OnCommonStepped(int count);
    void OnFavouriteStepped(int count);
    void ShowPreview(const GrowthRules::LikePreview& preview);
    bool replaying_ = false;
};
