#pragma once
// The item-detail popup: the details of one wear, item, currency or other reward kind, with the
// favourite, view-online and where-to-get buttons. Opened with AddPopup and three positional
// parameters: 0 the id (int), 1 the reward type (eRewardType), 2 the owned count (int).
//
// Favourite (wears only): a wear the player does not own toasts "favorite_unavailable"; an owned
// one sends the add or remove request of /v1/wear/favorite by its favorite_yn, and only a
// successful answer flips favorite_yn in the inventory, the marker and toasts. A refused answer
// shows the server client's error popup and changes nothing. The popup may be gone by the time
// the answer comes; the inventory is still updated then.
//
// View online opens the wear's catalogue page in the web view, once the daily-mission step has
// been reported; where to get opens the where-to-get popup for a wear, an item or a prop.

#include <string>
#include <vector>

#include "core/eRewardType.h"
#include "engine/signal.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "engine/widgets/texture.h"
#include "tables/WearTables.h"
#include "ui/NationalFlagSprite.h"
#include "ui/UIDesignCraftInfo.h"
#include "ui/UIPopup.h"

class UIPopupCommonItemDetail : public UIPopup {
public:
    // ---- template parts ----
    engine::Ref<engine::Label> lbItemInfoTitle;
    engine::Ref<engine::Label> lbTitle;
    engine::Ref<engine::Texture> texItem;
    engine::Ref<engine::Label> lbName;
    engine::Ref<engine::Label> lbDesc;
    engine::Ref<engine::Label> lbCount;
    engine::Ref<engine::GameObject> objWearGroup;
    engine::Ref<engine::GameObject> objItemGroup;
    engine::Ref<engine::Label> lbBrand;
    engine::Ref<NationalFlagSprite> flag;
    engine::Ref<engine::Label> lbSetName;
    engine::Ref<engine::Sprite> sprAttribute1;
    engine::Ref<engine::Label> lbAttribute1;
    engine::Ref<engine::Sprite> sprAttribute2;
    engine::Ref<engine::Label> lbAttribute2;
    // The wear's property badges (the two above), in order.
    std::vector<engine::Ref<engine::GameObject>> wearAttribute;
    engine::Ref<UIDesignCraftInfo> designCraftInfo;
    // The tag objects in order: each a background sprite with a label child.
    std::vector<engine::Ref<engine::Sprite>> sprTags;
    std::vector<engine::Ref<engine::Label>> lbTags;
    engine::Ref<engine::GameObject> btnFavorite;
    engine::Ref<engine::Label> lbFavorite;
    engine::Ref<engine::GameObject> objFavoriteOn;
    engine::Ref<engine::GameObject> objFavoriteOff;
    engine::Ref<engine::GameObject> btnViewOnline;
    engine::Ref<engine::GameObject> btnGetPath;
    engine::Ref<engine::Label> lbGetPath;

    // ---- state ----
    int id = 0;
    eRewardType rewardType = eRewardType::none;
    int count = 0;

    void OnAwake() override;
    void SetData(const ParameterArray& param) override;

    void OnClickFavorite();
    // A wear with a brand link announces ViewOnlineRequested with its id: the web view opens the
    // brand page.
    void OnClickedViewOnline();
    static engine::Signal<int>& ViewOnlineRequested();
    void OnClickGetPath();

private:
    void SetWear();
    void SetOther();
    void SetTags();
    void SetFavoriteMarker(bool active);
    void SetPicture(std::shared_ptr<const engine::TextureAsset> texture);
    void SetTexts(const std::string& name, const std::string& desc);
    // The wear's display row's brand link, "0" without a row.
    std::string BrandLink() const;
};
