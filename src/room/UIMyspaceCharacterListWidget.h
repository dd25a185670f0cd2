#pragma once
// The capture page's strip of character slots: one per character prop that may stand in the
// room, each empty or showing a player's figure with the nickname. The widget reports taps on a
// slot and on its delete button to the page's handler and offers operations to fill, empty and
// mark slots; it can slide out of the way. Its figures are dressed for display only: the
// player's working look is never written.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <tsl/ordered_map.h>

#include "engine/widgets/label.h"
#include "player/state/room/MyspacePageData.h"
#include "ui/UICommonGrid.h"
#include "ui/UICommonGridCell.h"
#include "ui/UIMultiRoleCharacter.h"

class UIMyspaceCharacterListWidgetSlot;

class BaseMyspaceCharaListWidgetEvtHandler {
public:
    virtual ~BaseMyspaceCharaListWidgetEvtHandler() = default;
    // The slot may be none.
    virtual void OnClickSlot(UIMyspaceCharacterListWidgetSlot* slot) = 0;
    virtual void OnClickDelete(UIMyspaceCharacterListWidgetSlot* slot) = 0;
};

using MyspaceOutfit = tsl::ordered_map<eWearType, int>;

// Dresses a display figure from a look, entry by entry: the skin sets the tone and then takes
// the look's background and foreground objects off; every other wear is put on. Nothing is
// recorded into the working look.
void DressDisplayFigure(UIMultiRoleCharacter& figure, const MyspaceOutfit& look);

class UIMyspaceCharacterListWidgetSlot : public UICommonGridCell {
public:
    using SlotAction = std::function<void(UIMyspaceCharacterListWidgetSlot*)>;

    engine::Ref<engine::GameObject> charaRoot;
    engine::Ref<engine::GameObject> emptyCharaRoot;
    engine::Ref<engine::GameObject> activeRoot;
    engine::Ref<engine::GameObject> lockRoot;
    engine::Ref<engine::GameObject> deleteBtnRoot;
    engine::Ref<UIMultiRoleCharacter> chara;
    engine::Ref<engine::Label> charaNameLabel;
    engine::Ref<engine::GameObject> dragView;
    SlotAction onClick;
    SlotAction _onDelete;

    int prop_id = 0;
    std::string user_id;
    std::string nickname;
    MyspaceOutfit wearDic;
    std::optional<MyspacePlacedPropData> placedData;

    bool IsMyself() const;

    void Init(int propId, engine::GameObject* scrollView, SlotAction click, SlotAction onDelete);
    void Set(bool isMine, const std::string& userId, const std::string& nick,
             const MyspaceOutfit& outfit, const std::optional<MyspacePlacedPropData>& placed);
    void Unset();
    void Active(bool set);
    void Lock(bool set);
    void SetDeletable(bool set);
    void OnClickSlot();
    void OnClickDelete();
};

class UIMyspaceCharacterListWidget : public engine::Component {
public:
    static constexpr float kSlideY = -255.0f;
    static constexpr float kSlideSeconds = 0.2f;

    std::shared_ptr<UIMyspacePageData::InteriorData> _pageDataRef;
    engine::Ref<UICommonGrid> grid;
    engine::Ref<engine::GameObject> sv;
    engine::Ref<engine::GameObject> toggleBtnTr;
    BaseMyspaceCharaListWidgetEvtHandler* _evtHandler = nullptr;
    std::string _selectedUserId;

    void Init(std::shared_ptr<UIMyspacePageData::InteriorData> pageData,
              BaseMyspaceCharaListWidgetEvtHandler* handler);
    UIMyspaceCharacterListWidgetSlot* AddEmptySlot(int propId, bool updateImmediately);
    void PlaceChara(const std::string& userId, const std::string& nick, const MyspaceOutfit& outfit,
                    const std::optional<MyspacePlacedPropData>& placed);
    void SelectChara(const std::optional<MyspacePlacedPropData>& prop);
    void UnplaceChara(std::int64_t guid);
    void OnClickToggleBtn();
    void OnClickSlot(UIMyspaceCharacterListWidgetSlot* slot);
    void OnDeleteSlot(UIMyspaceCharacterListWidgetSlot* slot);
    bool amIOwner() const;

private:
    std::vector<UIMyspaceCharacterListWidgetSlot*> Slots() const;
};

// The floating picture under the finger while a placed-list entry is dragged: a dressed figure
// for a character prop, the prop's icon for anything else.
class AvatarPreview : public engine::Component {
public:
    engine::Ref<UIMultiRoleCharacter> avt;
    engine::Ref<engine::Texture> icon;
    engine::Ref<engine::Texture> bg;
    engine::Vec2 avtSize;
    engine::Vec2 avtPos;

    void SetSize(engine::Vec2 size);
    void SetIcon(std::shared_ptr<const engine::TextureAsset> texture);
    void SetModel(const MyspaceOutfit& outfit);
};
