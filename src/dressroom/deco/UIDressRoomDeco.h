#pragma once
// The photo-deco composer: the page on which the player lays the look just styled in the dress
// room out as a photo card, with friends' characters (diary style pages only), a background, props,
// stickers, a frame and, for a diary style page, a name card with a title and two tags. Item 0 of
// the parameters says why it was opened (eDecoJoinType); item 1 is not read.
//
// Three steps: Decoration (placing and editing), FreameSelect (the frame, and the card of a diary
// page, over a live preview) and Share (save, share or upload). Every placed object is a
// DressRoomDecoController in `decoLayer`, bottom first; the object at index i draws at order
// 101 + 11 × i. Characters are numbered 1, 2, ... in the order they were added, without gaps: the
// number ties a character to entry k - 1 of `wearDicList` and, on a diary page, to entry k of the
// page record's `styleUserIdList`.
//
// Save and share hand the placed objects, the background and the frame to the share card
// (UIManager::DoCaptureDressroomDeco), which rebuilds the picture and saves it to the gallery or
// hands it to the share sheet. An upload turns the placed objects into wire elements (ModelUIData)
// in the page record being made (DataManager::currentDiaryPageDetailData) and sends it as a diary
// style page or an ambassador feed post. Nothing of the picture is kept. Main thread only.

#include <functional>
#include <string>
#include <vector>

#include <tsl/ordered_map.h>

#include "core/eWearType.h"
#include "dressroom/deco/DressRoomDecoListSlot.h"
#include "engine/math.h"
#include "engine/render/camera.h"
#include "engine/render/image.h"
#include "engine/signal.h"
#include "engine/templates.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "engine/widgets/texture.h"
#include "ui/DressRoomDecoController.h"
#include "ui/ModelUIData.h"
#include "ui/UIDecoCard.h"
#include "ui/UIPage.h"
#include "ui/UIParam.h"
#include "ui/UIReuseGrid.h"

namespace engine {
class Animator;
}  // namespace engine

class DataManager;

class UIDressRoomDeco : public UIPage {
public:
    using Look = tsl::ordered_map<eWearType, int>;

    enum class eDecoJoinType { DressroomDeco = 0, Magazine = 1, Ambassador = 2, AmbassadorEdit = 3, MainLobbyAmbassador = 4 };
    enum class eDecoStep { Decoration = 0, FreameSelect = 1, Share = 2 };
    enum class eMenuCategory { Character = 0, Background = 1, Prop = 2, Deco = 3, Managing = 4 };
    enum class eAnim { MenuOpen = 0, MenuClose = 1, UIClose = 2, UIOpen = 3, FrameClose = 4, FrameOn = 5 };

    static constexpr int CHARACTER_MAX = 5;
    static constexpr float rootWidth = 720.0f;
    static constexpr float rootHeight = 1280.0f;
    static constexpr int kPlaceLimit = 20;
    static constexpr int kDefaultBackground = 4000;
    static constexpr const char* kBackgroundKey = "dressroom_bg_id";
    static constexpr const char* kStyleCreateTimeKey = "DiaryLastStyleCreateTime";
    static constexpr const char* kPageCreateTimeKey = "DiaryLastPageCreateTime";
    // A post made to the ambassador feed from the ambassador page, with its brand: the season's
    // owner, on a floor above the dress room, records the season as joined.
    static engine::Signal<int>& AmbassadorPostMade();
    static constexpr int kDiaryCreateLimit = 50;

    // ---- widgets, from the template ----
    engine::Ref<engine::Label> completeBtnLabel;
    std::vector<engine::Ref<engine::Label>> layerUpBtnLabel;
    std::vector<engine::Ref<engine::Label>> layerDownBtnLabel;
    std::vector<engine::Ref<engine::Label>> categoryBtnLabelArr;
    std::vector<engine::Ref<engine::Label>> subCategoryBtnLabelArr;
    engine::Ref<engine::Label> snsShareBtnLabel;
    engine::Ref<engine::Label> saveBtnLabel;
    engine::Ref<engine::Label> frameBtnLabel;
    engine::Ref<engine::Label> tag1Label;
    engine::Ref<engine::Label> tag2Label;
    engine::Ref<engine::Label> uploadBtnLabel;
    engine::Ref<engine::Texture> bgTexture;
    engine::Ref<engine::Texture> outBgTexture;
    engine::Ref<engine::Texture> preViewBgTexture;
    engine::Ref<engine::Texture> previewDecoTexture;
    // Renders the "DecoUI" layer (the picture: background, placed objects, frame) into the
    // preview's texture once frame selection begins.
    engine::Ref<engine::Camera> decoCamera;
    engine::Ref<UIReuseGrid> reuseGrid;
    engine::Ref<UIReuseGrid> frameReuseGrid;
    engine::Color inActiveColor{0.6666667f, 0.6666667f, 0.6666667f, 1.0f};
    engine::Color activeColor{0.2f, 0.2f, 0.2f, 1.0f};
    engine::Ref<engine::Sprite> rotationBtnSprite;
    engine::Ref<engine::GameObject> topAnchorTr;
    engine::Ref<engine::GameObject> rightAnchorTr;
    engine::Ref<engine::GameObject> bottomRightAnchor;
    engine::Ref<engine::GameObject> createPos;
    engine::Ref<engine::GameObject> frameCreatePos;
    engine::Ref<engine::GameObject> cardCreatePos;
    engine::Ref<engine::GameObject> mainBgTr;
    engine::Ref<engine::GameObject> layerUpInActiveObj;
    engine::Ref<engine::GameObject> layerDownInActiveObj;
    engine::Template controllerPrefab;
    engine::Ref<engine::GameObject> shareBtnObj;
    engine::Ref<engine::GameObject> frameSelectObj;
    engine::Ref<engine::GameObject> resetBtnObj;
    engine::Ref<engine::GameObject> frameSelectBtnObj;
    engine::Ref<engine::GameObject> completeBtnObj;
    engine::Ref<engine::GameObject> screenChangeBtnObj;
    engine::Ref<engine::GameObject> cardScreenChangeBtnObj;
    engine::Ref<engine::GameObject> previewObj;
    engine::Ref<engine::GameObject> cardObj;
    engine::Ref<engine::GameObject> cardBtnObj;
    engine::Ref<engine::GameObject> magazineAttrObj;
    engine::Ref<engine::GameObject> magazineUploadBtnObj;
    engine::Ref<engine::Animator> anim;
    engine::Ref<UIDecoCard> decoCard;
    engine::Ref<engine::GameObject> frameMenuGrid;

    // ---- state ----
    std::vector<engine::Ref<DressRoomDecoController>> decoLayer;
    engine::Ref<DressRoomDecoController> selectedCtrl;
    std::vector<Look> wearDicList;
    int currBackground = 0;
    eDecoStep decoStep = eDecoStep::Decoration;
    bool menuOpen = true;
    bool isFrameSelect = true;
    int selectedFrame = 0;
    int selectedCard = 0;
    int DEFAULT_FRAME_ID = 11;
    int DEFAULT_CARD_ID = 11;
    eDecoJoinType joinType = eDecoJoinType::DressroomDeco;
    int refPage = 0;
    tsl::ordered_map<std::string, std::string> userIdNickNameDic;
    bool isDoingCapture = false;

    // ---- page life ----
    void OnAwake() override;
    void OnStart() override;
    void Update() override;
    void SetData(const ParameterArray& param) override;
    void OnClose() override;
    void OnMoveUp() override;
    void Refresh() override;

    // ---- the composer (steps, lists, placing) ----
    void ChangeCardTitle();
    static bool CanUseDeco(int decoId);
    void OnClickCategoryBtn(int num);
    void OnClickSubCategoryBtn(int num);
    void OnClickResetBtn();
    void OnClickFrameSelectBtn();
    void OnClickCompleteBtn();
    void OnClickScreenChange();
    void OnClickBottomBtn();
    void OnClickTagSetting();
    void ClickBgSlot(int idx);
    void ClickPropSlot(int idx);
    void ClickDecoSlot(int idx);
    void ClickManageSlot(int idx);
    void ClickManageSlotDeleteBtn(int idx);
    void ClickFrameSlot(int idx);
    void ClickCardSlot(int idx);
    void ClickDeleteBtn(int idx);
    void DefaultSet();
    void SetDecoUI(bool playAnim);
    void SetMagazineUI();
    void SetCardUI();
    void SetTagLabel();
    void ClickTitleEdit();
    DressRoomDecoController* CreateDecoController(engine::GameObject* parent);
    void CreateDeco(DressRoomDecoController::eDecoControlType decoType, int id);
    bool CheckCreateDeco(DressRoomDecoController::eDecoControlType decoType) const;
    void CreateFrame(int id);
    void CreateCard(int id);
    void SetBackgroundList();
    void SetPropList();
    void SetDecoList();
    void SetManagingList();
    void AddReuseGridData(const std::vector<engine::Ref<DressRoomDecoController>>& controllers);
    void SetFrameList();
    void SetCardList();
    void SetCategoryBtnActive(int active);
    void SetSubCategoryBtnActive(int active);

    // ---- characters, layers, rotation and mirror ----
    void CreateRefUserCharacter();
    void SetCharacterList();
    void ClickCharacterSlot(int idx);
    void ClickEmptyCharacterSlot(int idx);
    void ClickCharacterDelete(int idx);
    void SetFriendCharacter(const std::string& userId, const std::string& nickName, const Look& wearDic);
    void DeleteCharacterData(int id);
    void RefreshCharacterID();
    void RefreshSortOrder();
    static DressRoomDecoController::eDecoControlType SlotStateToCtrlType(DressRoomDecoListSlot::eSlotState state);
    void UpdateLayerBtnState();
    void OnClickLayerCtrlBtn(bool isUp);
    // The two layer buttons of the template.
    void OnClickLayerUp() { OnClickLayerCtrlBtn(true); }
    void OnClickLayerDown() { OnClickLayerCtrlBtn(false); }
    void OnClickRotationCtrlBtn();
    void OnClickFlipBtn();
    void SetRotationCtrlBtnState(bool isActive);

    // ---- save, share and upload ----
    void OnClickSaveBtn();
    void OnClickShareBtn();
    void OnClickShareCancel();
    void OnClickUploadBtn();
    void CaptureDeco(bool isShare);

    // Reading.
    int PlacedCount(DressRoomDecoController::eDecoControlType kind) const;
    DressRoomDecoController* Placed(DressRoomDecoController::eDecoControlType kind, int id) const;
    int LayerIndexOf(const DressRoomDecoController* controller) const;

private:
    using Kind = DressRoomDecoController::eDecoControlType;
    using SlotState = DressRoomDecoListSlot::eSlotState;

    std::shared_ptr<DressRoomDecoListSlot::Cell> MakeCell(SlotState state, int id,
                                                        void (UIDressRoomDeco::*click)(int),
                                                        void (UIDressRoomDeco::*remove)(int));
    std::shared_ptr<DressRoomDecoListSlot::Cell> CellOf(UIReuseGrid* grid, int idx) const;
    // The tapped cell of the list becomes the one controlling, the selection dropped first;
    // null (nothing changed) when the list has no cell there.
    std::shared_ptr<DressRoomDecoListSlot::Cell> TakeControl(UIReuseGrid* grid, int idx);
    void Select(DressRoomDecoController* controller);
    void Unselect();
    void RemoveFromLayer(DressRoomDecoController* controller);
    void SelectTopAfterRemoval(UIReuseGrid* grid, SlotState cellState, int cellId);
    void PlaceOrSelect(Kind kind, int idx);
    void Fire(eAnim trigger);
    void SetBackgroundTextures(int itemId);
    void MoveToLayer(bool isDecoUI);
    void TellBackCaption(bool toPreviousPage);
    void SendUpload();
    void OnDiaryCreated(const std::string& replyText);
    void OnFeedPosted(bool fromAmbassadorPage, const ParameterArray& reply);
    // The feed asked for again once the post is made; a failure leaves the composer where it is,
    // its upload asking for the feed again rather than posting twice.
    void ReloadFeed(bool fromAmbassadorPage);
    void OnFeedReloaded(bool fromAmbassadorPage, const ParameterArray& reply);

    int uploadedLooks_ = 0;  // looks this picture added to the page record's list
    bool feedPosted_ = false;     // the server took this composer's feed post
    bool feedReloading_ = false;  // the feed after it asked for, its answer not yet in
};
