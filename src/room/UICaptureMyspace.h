#pragma once
// The capture page: a working copy of a room in which the player poses figures (the owner's, their
// own and friends'), then captures the room at its full size, previews the picture, and saves it
// to the gallery or hands it to the share sheet. Nothing here reaches the server; the copy goes
// with the page.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/render/camera.h"
#include "engine/render/image.h"
#include "engine/widgets/label.h"
#include "engine/widgets/texture.h"
#include "player/answers/RecvGetProfile.h"
#include "room/Snapshot.h"
#include "room/UIMyspaceCharacterListWidget.h"
#include "room/UIMyspacePlacedPropListWidget.h"
#include "room/UIMyspaceSpaceWidget.h"

struct MyspaceCapturePageData {
    std::string ownerId;
    RecvGetProfile ownerProfile;
    std::shared_ptr<UIMyspacePageData::InteriorData> spaceData =
        std::make_shared<UIMyspacePageData::InteriorData>();
};

boost::json::value PageDataToJson(const MyspaceCapturePageData& data);
bool PageDataFromJson(const boost::json::value& json, MyspaceCapturePageData& out);

class UICaptureMyspace : public SnapshotableUIPage<MyspaceCapturePageData> {
public:
    using Placed = std::optional<MyspacePlacedPropData>;
    static constexpr const char* kAlbum = "Corvena";

    class SpaceWidgetEvtHandler : public BaseMyspaceSpaceWidgetEvtHandler {
    public:
        explicit SpaceWidgetEvtHandler(UICaptureMyspace* page) : _page(page) {}
        UICaptureMyspace* _page;
        bool Dirty = false;
        void OnSelectProp(const Placed& prevTarget, const Placed& target) override;
        void OnDragProp(const MyspacePlacedPropData& targetData, Vector3 prevPropLocalPos,
                        Vector3 propLocalPos) override;
        void OnDragScalingHandle(const MyspacePlacedPropData& targetData, float startScale,
                                 float endScale) override;
        void OnDragRotateHandle(const MyspacePlacedPropData& targetData, float startRotate,
                                float endRotate) override;
        void OnClickPropFlip(const MyspacePlacedPropData& target) override;
        void OnClickPropDelete(const MyspacePlacedPropData&) override {}
        void OnClickPropSetting(const MyspacePlacedPropData&) override {}
        void OnClickBg() override {}
    };

    class PlacedPropWidgetEvtHandler : public BaseMyspacePlacedPropWidgetEvtHandler {
    public:
        explicit PlacedPropWidgetEvtHandler(UICaptureMyspace* page) : _page(page) {}
        UICaptureMyspace* _page;
        bool Dirty = false;
        void OnSelectCell(const Placed& prevTarget, const Placed& target) override;
        void OnDBClickCell(const MyspacePlacedPropData& target) override;
        void OnChangeLayer(std::int64_t guid, int prevLayer, int dstLayer) override;
    };

    class CharaListWidgetEvtHandler : public BaseMyspaceCharaListWidgetEvtHandler {
    public:
        explicit CharaListWidgetEvtHandler(UICaptureMyspace* page) : _page(page) {}
        UICaptureMyspace* _page;
        void OnClickSlot(UIMyspaceCharacterListWidgetSlot* slot) override;
        void OnClickDelete(UIMyspaceCharacterListWidgetSlot* slot) override;
        // The friend picker's answer for an empty slot: the friend posed once, on top.
        void OnFriendPicked(int propId, const std::string& id, const std::string& nick,
                            const MyspaceOutfit& outfit);
    };

    std::shared_ptr<MyspaceCapturePageData> _pageData = std::make_shared<MyspaceCapturePageData>();
    std::unique_ptr<SpaceWidgetEvtHandler> _spaceWidgetEvtHandler;
    std::unique_ptr<PlacedPropWidgetEvtHandler> _placedPropWidgetEvtHandler;
    std::unique_ptr<CharaListWidgetEvtHandler> _charaListWidgetEvtHandler;
    engine::Ref<engine::GameObject> spaceRoot;
    engine::Ref<UIMyspaceSpaceWidget> space;
    engine::Ref<UIMyspacePlacedPropListWidget> placedPropListWidget;
    engine::Ref<UIMyspaceCharacterListWidget> characterListWidget;
    engine::Ref<engine::Widget> flash;
    engine::Ref<engine::Camera> captureCamera;
    engine::Ref<engine::Label> roomNameLabel;
    engine::Ref<engine::Label> captureBtnLabel;
    engine::Ref<engine::GameObject> previewRoot;
    engine::Ref<engine::Texture> previewTexture;
    std::optional<engine::Image> lastCapture;

    void SetData(const ParameterArray& param) override;
    void Init(std::shared_ptr<UIMyspacePageData::InteriorData> spaceData);
    bool IsMySpace() const;
    static bool CanEdit(const Placed& prop, const std::string& ownerId);
    void FocusPlacedWidgetCell(std::int64_t guid);
    void OnClickResetBtn();
    void OnClickCapture();
    void OnClickSaveBtn();
    void OnClickShareBtn();
    void OnClickClosePreview();
    void OnClickUpbtnPreview();
    void OnClose() override;
    void OnDestroying() override { _cancel.Cancel(); }
    void ApplySnapshot(const Snapshot<MyspaceCapturePageData>&) override {}

    // "Corvena_" and the local time as yyyy-MM-dd-HH-mm-ss-fff, then ".png".
    static std::string CaptureFileName();
    // Selects a prop (or nothing) in the view, the placed-prop list and the character list.
    void SelectEverywhere(const Placed& prop);
    // A new figure prop for a user, put into the room on top of every layer.
    MyspacePlacedPropData AddFigure(int propId, const std::string& userId, const std::string& nick,
                                    const MyspaceOutfit& outfit, bool centre);

private:
    CancellationTokenSource _cancel;
    int _initRun = 0;
    void BuildOwnRoom(const RecvGetProfile* mine);
    void BuildOtherRoom(const RecvGetProfile* mine);
    // The picture's PNG, encoded on the workers, then `done` on the main thread.
    void SaveToGallery();
    void EncodeThen(std::function<void(std::shared_ptr<std::string>)> done);
};
