#pragma once
// The item detail page (page 3): one wear or item of the closet in full, a bottom strip of the
// closet's cells to step through, and what can be done with it: disassembly of spare copies and
// the brand's catalogue page for a wear; selling, exchanging, a selection ticket or a
// prize-information link for an item; the where-to-get popup; the favourite switch.
// Parameters: [0] id (int), [1] eUserItemType, [2] the strip's cells
// (std::shared_ptr<ReuseCellDataList>, the opener's own list).

#include <memory>
#include <string>
#include <vector>

#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "engine/widgets/texture.h"
#include "tables/TableManager.h"
#include "tables/eUserItemType.h"
#include "ui/MannequinBox.h"
#include "ui/NationalFlagSprite.h"
#include "ui/StarGridCtrl.h"
#include "ui/UIPage.h"
#include "ui/UIReuseGrid.h"

class UIClosetItemDetail : public UIPage {
public:
    static constexpr float kStripPitch = 170.0f;

    int nSlotIdx = 0;
    eUserItemType userItemType = eUserItemType::wear;
    std::shared_ptr<ReuseCellDataList> closetDataList = std::make_shared<ReuseCellDataList>();
    int currDataIndex = 0;

    engine::Ref<engine::Label> titleLbl;
    engine::Ref<engine::GameObject> basicInfoBtn;
    engine::Ref<engine::GameObject> detailInfoBtn;
    engine::Ref<engine::GameObject> brandInfoBtn;
    engine::Ref<engine::GameObject> basicInfoObj;
    engine::Ref<engine::GameObject> detailInfoObj;
    engine::Ref<engine::GameObject> brandInfoObj;
    engine::Ref<engine::Texture> itemIconObj;
    engine::Ref<MannequinBox> Manequin;
    engine::Ref<engine::Sprite> brandIconObj;
    engine::Ref<engine::Label> nameLbl;
    engine::Ref<engine::Label> countLbl;
    engine::Ref<engine::Label> wearDescLbl;
    engine::Ref<engine::Label> brandLbl;
    engine::Ref<engine::Label> brandDescLbl;
    engine::Ref<NationalFlagSprite> nationalFlag;
    engine::Ref<StarGridCtrl> starGrid;
    std::vector<engine::Ref<engine::Label>> propertyLbl;      // 5, each in a tinted sprite
    std::vector<engine::Ref<engine::Label>> propertyRankLbl;  // 5
    engine::Ref<engine::Label> defaultInfoLabel;
    engine::Ref<engine::Label> detailInfoLabel;
    std::vector<engine::Ref<engine::Label>> uiBrandLabel;
    engine::Ref<engine::Label> holdDescLabel;
    engine::Ref<engine::Label> tagInfoLabel;
    engine::Ref<engine::Label> attInfoLabel;
    engine::Ref<engine::Label> routeLabel;
    engine::Ref<engine::Label> favoriteLabel;
    engine::Ref<engine::Sprite> viewBtnSprite;
    engine::Ref<UIReuseGrid> reuseGrid;
    engine::Ref<UIReuseGrid> tagReuseGrid;
    engine::Ref<engine::GameObject> DisassembleBtn;
    engine::Ref<engine::GameObject> ItemSellBtn;
    engine::Ref<engine::GameObject> favoriteObj;
    engine::Ref<engine::GameObject> favoriteActiveObj;

    void OnAwake() override;
    void SetData(const ParameterArray& param) override;
    void OnClose() override;
    void Refresh() override;

    // ---- what other parts call ----
    void DisAssembleResult(const std::string& _receiveData, bool bExecute);
    void ItemSellResult(const std::string& _receiveData, bool allSell);
    void ItemSelectResultUpdate();
    void ItemSelectResultComplete();
    void OnClickDisassembleBtn();

    // ---- handlers ----
    void OnClickBasicInfoBtn();
    void OnClickDetailInfoBtn();
    void OnClickBrandInfoBtn();
    void OnClickViewOnlineButton();
    void OnClickItemSellBtn();
    void OnClickAcquisitionPathBtn();
    void OnClickFavorite();
    void OnClickSlot(int index);

    // The strip's offset that shows position `shown` of `count` cells.
    static float StripOffset(int count, int shown);
    // The grade field of an attribute id (1..10) of a wear; 0 outside that range.
    static int GetAttributeRank(const TableManager::WearData& wear, int attributeId);

private:
    void SetInformation(int id);
    bool ShowItemInformation(int id);
    void ShowWearInformation(int id);
    void ShowWearAttributes(const TableManager::WearData& row);
    void SetSellBtnState();
    void OnOpenBottomGrid_Wear();
    void SetBottomGridFirstPosition();
    void ShowTab(int tab);
    void SetTag(int wearId);
    void MoveLinkPage();
    void OpenPrizeInfo();
    void BindStripCell(class CommonWearCompactCellData& cell);
    bool IsFavorite() const;
    void SetFavorite(bool on);
};
