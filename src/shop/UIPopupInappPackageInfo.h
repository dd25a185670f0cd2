#pragma once
// What a product or a reward contains (popup UIPopupInappPackageInfo): one cell per currency,
// item, wear, room prop or selectable set, with icon, name and count; a music prop has a sample
// player. Opened by the product cells, the comeback attendance, event packages, personal offers,
// achievements and the chapter unlock, each with a kind (eType) and its value:
//   package       a cash-shop row id: the cash-package rows of its product
//   rewards       a reward table id: that reward's contents, under "common_rewardlist"
//   comebackUser  a comeback reward row id: its reward-package rows
//   eventPackage  an event package row: its product's rows (pay type 1) or its reward package
// A cell tap opens the item detail; set entries show the set worn by a character.
//
// Templates: "UI/Popup/UIPopupInappPackageInfo" and its cell "UI/Components/InAppPackageInfoSlot"
// (shop/inapp/InAppTemplates.h).

#include <memory>
#include <string>
#include <vector>

#include "core/IReuseCellData.h"
#include "core/eSoundID.h"
#include "engine/object.h"
#include "engine/widgets/label.h"
#include "engine/widgets/texture.h"
#include "player/state/shop/eInappPackageInfoType.h"
#include "tables/TableManager.h"
#include "ui/UIPopup.h"
#include "ui/UIReuseGrid.h"
#include "ui/UIReuseScrollViewCell.h"

class UIMultiRoleCharacter;

class InAppPackageInfoItemCellData : public ItemCellData {
public:
    std::string imageName;
    std::string descLanguageKey;
    int count = 0;
    bool isDesign = false;
    int itemId = 0;
    int rewardType = 0;
    int type = 0;  // display kind: 0 icon entry, 1 reward entry, 4 set entry
};

class UIPopupInappPackageInfo : public UIPopup {
public:
    using eType = eInappPackageInfoType;

    eType _type = eType::package;
    engine::Ref<engine::Label> titleLabel;
    engine::Ref<UIReuseGrid> reuseGrid;

    void OnAwake() override;
    // [kind, value]; further parameters are ignored.
    void SetData(const ParameterArray& param) override;
    void OnClose() override;

    // Cash-package rows turned into entries, in order, by their reward codes.
    static std::vector<std::shared_ptr<InAppPackageInfoItemCellData>> EntriesOf(
        const std::vector<TableManager::CashPackageData>& rows);
    // A reward list's entries (a wear ticket as its wears).
    static std::vector<std::shared_ptr<InAppPackageInfoItemCellData>> RewardEntriesOf(int rewardId);

private:
    void AddReuseGridData(const std::vector<std::shared_ptr<InAppPackageInfoItemCellData>>& list);
    void SetTitle(const std::string& text);
    void ShowPackage(int shopId);
    void ShowComebackReward(int rowId);
    void ShowEventPackage(const TableManager::EventPackageProduct& package);
};

class JukeboxSamplePlayer : public engine::Component {
public:
    int musicPropId = 0;
    bool isPlaying = false;
    eSoundID prevPlayedSoundId = eSoundID::bgm_lobby_bgm_01;
    engine::Ref<engine::Label> lbText;
    engine::Ref<engine::GameObject> objPlaying;
    engine::Ref<engine::GameObject> objNormal;

    void Awake() override;
    void OnDestroy() override;
    void Set(int propId);
    void Play();
    void Stop();
    void UpdateState();
    bool IsPlaying() const { return isPlaying; }
};

class InAppPackageInfoSlot : public UIReuseScrollViewCell {
public:
    std::vector<engine::Ref<engine::Label>> descLabelArr;
    engine::Ref<engine::Label> itemCountLabel;
    engine::Ref<engine::Texture> itemTexture;
    engine::Ref<engine::GameObject> designObj;
    engine::Ref<engine::GameObject> itemObj;
    engine::Ref<engine::GameObject> setCharacterObj;
    engine::Ref<UIMultiRoleCharacter> character;
    std::shared_ptr<InAppPackageInfoItemCellData> itemCellData;
    engine::Ref<JukeboxSamplePlayer> jukeboxSamplePlayer;

    int Index() const override { return itemCellData ? itemCellData->Index() : 0; }
    void UpdateData(const std::shared_ptr<IReuseCellData>& cellData) override;
    void Init();
    void OnClickSlot();
    void OnClickJukeboxSamplePlay();

private:
    void SetName(const std::string& text);
};
