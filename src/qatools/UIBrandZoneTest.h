#pragma once
// The brand-zone test page of test builds: the player's favour with every brand designer, a row
// each, with the three ways of raising it (the designer's character, the designer's link, a gift
// typed into the gift popup) so that the server's favour rules can be tried by hand. The top
// bar's testers' button opens it; no player path does.
//
// The rows point into DataManager's favour store, which outlives the page. A refused opening
// fetch leaves the store and the list as they were; favour refusals show their toast, or nothing.

#ifdef RUNWAY_QA_TOOLS

#include <functional>
#include <memory>

#include "engine/object.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/label.h"
#include "player/state/academy/ServerDesignerFavor.h"
#include "ui/UICommonGrid2.h"
#include "ui/UICommonGridCell2.h"
#include "ui/UIPage.h"
#include "ui/UIPopup.h"

class UIBrandZoneTest : public UIPage {
public:
    engine::Ref<UICommonGrid2> grid;

    void SetData(const ParameterArray& param) override;
    void InitUi();
};

class UIBrandZoneTestCell : public UICommonGridCell2 {
public:
    class Data : public UICommonGridCell2::Data {
    public:
        ServerDesignerFavor designerFavorData;
        bool initialized = false;
    };

    engine::Ref<engine::Label> lbBrandName;
    engine::Ref<engine::Label> lbBrandFavorPoint;

    void UpdateCell(const UICommonGridCell2::Data& record) override;
    void OnClickChara();
    void OnClickLinkBtn();
    void OnClickGiftBtn();
    void GiftCallback(int itemId, int cnt);

    // The designer of the row; 0 before the row is bound.
    int DesignerId() const;

private:
    // After a code-0 answer of a favour raise: the designer's record fetched again and shown.
    void FetchAndRefresh();
    void Refresh(const ServerDesignerFavor& favor);
    std::shared_ptr<Data> row_;
};

class UIPopupBrandZoneTestGift : public UIPopup {
public:
    engine::Ref<engine::Label> lbItemId;
    engine::Ref<engine::Label> lbItemCnt;
    engine::Ref<engine::InputField> itemIdField;
    engine::Ref<engine::InputField> itemCntField;
    std::function<void(int, int)> onClickGiftFunc;

    void SetData(const ParameterArray& param) override;
    void OnClickGift();
};

#endif  // RUNWAY_QA_TOOLS
