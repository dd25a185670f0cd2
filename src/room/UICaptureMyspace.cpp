#include "room/UICaptureMyspace.h"
#include "player/state/room/MyspaceVisitData.h"

#include <chrono>
#include <cmath>
#include <ctime>
#include <filesystem>

#include "core/PermissionChecker.h"
#include "core/SoundManager.h"
#include "core/TextFormat.h"
#include "core/Utils.h"
#include "core/UtilsScreen.h"
#include "core/Vector3Extension.h"
#include "engine/data_folder.h"
#include "engine/disk_writer.h"
#include "engine/dispatch.h"
#include "engine/json_record.h"
#include "engine/log.h"
#include "engine/platform/platform.h"
#include "engine/render/image_scale.h"
#include "engine/widgets/ui_root.h"
#include "engine/workers.h"
#include "net/NetworkManager.h"
#include "player/DataManager.h"
#include "room/InteriorRules.h"
#include "room/UIMyspaceVisitRoom.h"
#include "tables/TableManager.h"
#include "tables/TableText.h"
#include "ui/ITopBar.h"
#include "ui/LoadingManager.h"
#include "ui/UIManager.h"

namespace {

constexpr const char* kTag = "UICaptureMyspace";

std::string MyId() {
    const DataManager& data = DataManager::Instance();
    return data.m_cMyInfo ? data.m_cMyInfo->user_id : std::string();
}

std::string MyNick() {
    const DataManager& data = DataManager::Instance();
    return data.m_cMyInfo ? data.m_cMyInfo->nickname : std::string();
}

// The prop rows of one kind, in table order.
std::vector<int> PropIdsOf(ePropType type) {
    std::vector<int> ids;
    for (const auto& [id, row] : TableManager::Instance().myspacePropDic) {
        if (row.prop_type == static_cast<int>(type)) {
            ids.push_back(static_cast<int>(id));
        }
    }
    return ids;
}

// A profile without a look of its own reads as a look with every slot empty: the figure stands
// bare in its slot rather than not at all.
MyspaceOutfit OutfitOf(const RecvGetProfile* profile) {
    return profile != nullptr && profile->user_set_data ? profile->user_set_data->GetUserWearDic()
                                                        : UserProfileSetData{}.GetUserWearDic();
}

std::optional<MyspacePlacedPropData> FindOfType(const UIMyspacePageData& page, ePropType type) {
    for (const auto& prop : page.layablePropList) {
        if (prop.GetPropType() == type) {
            return prop;
        }
    }
    return std::nullopt;
}

void Redraw(UIMyspaceCharacterListWidget& list) {
    if (UICommonGrid* grid = list.grid.Get()) {
        grid->UpdateAllCells();
    }
}

}  // namespace

// ---- the page data ----

namespace snapshot_detail {
std::shared_ptr<MyspaceCapturePageData> Copy(const MyspaceCapturePageData& value) {
    auto copy = std::make_shared<MyspaceCapturePageData>();
    copy->ownerId = value.ownerId;
    copy->ownerProfile = value.ownerProfile;
    copy->spaceData = value.spaceData ? Copy(*value.spaceData)
                                      : std::make_shared<UIMyspacePageData::InteriorData>();
    return copy;
}
}  // namespace snapshot_detail

boost::json::value PageDataToJson(const MyspaceCapturePageData& data) {
    boost::json::object object;
    object["ownerId"] = data.ownerId;
    object["ownerProfile"] = engine::WriteRecord(data.ownerProfile);
    object["spaceData"] = data.spaceData ? PageDataToJson(*data.spaceData) : boost::json::value();
    return object;
}

bool PageDataFromJson(const boost::json::value& json, MyspaceCapturePageData& out) {
    const boost::json::object* object = json.if_object();
    if (object == nullptr) {
        return false;
    }
    const boost::json::value* owner = object->if_contains("ownerId");
    const boost::json::value* profile = object->if_contains("ownerProfile");
    const boost::json::value* space = object->if_contains("spaceData");
    if (owner == nullptr || !owner->is_string() || profile == nullptr || space == nullptr) {
        return false;
    }
    MyspaceCapturePageData read;
    read.ownerId = std::string(owner->get_string());
    if (!engine::ReadRecord(*profile, read.ownerProfile) || !PageDataFromJson(*space, *read.spaceData)) {
        return false;
    }
    out = std::move(read);
    return true;
}

// ---- the page ----

void UICaptureMyspace::SetData(const ParameterArray& param) {
    _spaceWidgetEvtHandler = std::make_unique<SpaceWidgetEvtHandler>(this);
    _placedPropWidgetEvtHandler = std::make_unique<PlacedPropWidgetEvtHandler>(this);
    _charaListWidgetEvtHandler = std::make_unique<CharaListWidgetEvtHandler>(this);
    if (ITopBar* bar = UIManager::Instance().TopBar()) {
        bar->SetHUDState(eHUDState::BOTH_BACK_HOME_BTN);
    }
    _pageData->ownerId = UIParam::Text(param, 0);
    if (const auto* profile = UIParam::Get<RecvGetProfile>(param, 1)) {
        _pageData->ownerProfile = *profile;
    }
    if (captureBtnLabel) {
        captureBtnLabel->SetText(Text("btn_docapture"));
    }
    std::shared_ptr<UIMyspacePageData::InteriorData> space;
    if (const auto* own = UIParam::Get<std::shared_ptr<UIMyspacePageData::InteriorData::OwnSpace>>(param, 2)) {
        space = *own;
    } else if (const auto* other = UIParam::Get<std::shared_ptr<UIMyspacePageData::InteriorData>>(param, 2)) {
        space = *other;
    }
    Init(space ? space : std::make_shared<UIMyspacePageData::InteriorData>());
}

void UICaptureMyspace::Init(std::shared_ptr<UIMyspacePageData::InteriorData> spaceData) {
    if (previewRoot) {
        previewRoot->SetActive(false);
    }
    // The page's own copy: the caller's room is never changed.
    _pageData->spaceData = std::move(spaceData);
    _pageData = GenerateSnapshot(*_pageData).value;
    if (roomNameLabel) {
        roomNameLabel->SetText(IsMySpace() ? Text("txt_myspace")
                                           : TextFormat::Format(Text("txt_space_default_name"),
                                                                {_pageData->ownerProfile.user_profile_data.nickname}));
    }
    const int run = ++_initRun;
    engine::Ref<UICaptureMyspace> self(this);
    DataManager::Instance().GetMyProfile([self, run](const RecvGetProfile* mine) {
        UICaptureMyspace* page = self.Get();
        if (page == nullptr || run != page->_initRun) {
            return;
        }
        auto& copy = *page->_pageData->spaceData;
        if (UIMyspaceSpaceWidget* room = page->space.Get()) {
            room->InitToEditMode(copy.placed_prop_list, page->_spaceWidgetEvtHandler.get());
            room->SetEditToolState(static_cast<int>(eEditToolBtnState::DisableAll));
        }
        if (UIMyspacePlacedPropListWidget* list = page->placedPropListWidget.Get()) {
            list->Init(page->_pageData->spaceData, page->_placedPropWidgetEvtHandler.get());
        }
        if (UIMyspaceCharacterListWidget* charas = page->characterListWidget.Get()) {
            charas->Init(page->_pageData->spaceData, page->_charaListWidgetEvtHandler.get());
        }
        if (page->IsMySpace()) {
            page->BuildOwnRoom(mine);
        } else {
            page->BuildOtherRoom(mine);
        }
    });
}

void UICaptureMyspace::BuildOwnRoom(const RecvGetProfile* mine) {
    UIMyspaceCharacterListWidget* charas = characterListWidget.Get();
    if (charas == nullptr) {
        return;
    }
    const std::vector<int> owners = PropIdsOf(ePropType::OwnerCharacter);
    if (!owners.empty()) {
        charas->AddEmptySlot(owners.front(), false);
    }
    const auto figure = FindOfType(*_pageData->spaceData, ePropType::OwnerCharacter);
    charas->PlaceChara(MyId(), MyNick(), OutfitOf(mine), figure);
    int slots = 0;
    const DataManager& data = DataManager::Instance();
    if (data.serverMyspaceInteriorData) {
        const auto& levels = TableManager::Instance().myspaceLvDic;
        if (const auto level = levels.find(data.serverMyspaceInteriorData->space_lv); level != levels.end()) {
            slots = level->second.max_cha;
        }
    }
    const std::vector<int> others = PropIdsOf(ePropType::OtherCharacter);
    for (int i = 0; i < slots && i < static_cast<int>(others.size()); ++i) {
        charas->AddEmptySlot(others[static_cast<size_t>(i)], false);
    }
    Redraw(*charas);
}

void UICaptureMyspace::BuildOtherRoom(const RecvGetProfile*) {
    UIMyspaceCharacterListWidget* charas = characterListWidget.Get();
    if (charas == nullptr) {
        return;
    }
    const std::vector<int> owners = PropIdsOf(ePropType::OwnerCharacter);
    if (!owners.empty()) {
        charas->AddEmptySlot(owners.front(), false);
    }
    charas->PlaceChara(_pageData->ownerId, _pageData->ownerProfile.user_profile_data.nickname,
                       OutfitOf(&_pageData->ownerProfile),
                       FindOfType(*_pageData->spaceData, ePropType::OwnerCharacter));
    const std::vector<int> others = PropIdsOf(ePropType::OtherCharacter);
    if (others.empty()) {
        Redraw(*charas);
        return;
    }
    charas->AddEmptySlot(others.front(), false);
    AddFigure(others.front(), MyId(), MyNick(), DataManager::Instance().wearUserDic, true);
}

MyspacePlacedPropData UICaptureMyspace::AddFigure(int propId, const std::string& userId,
                                                  const std::string& nick, const MyspaceOutfit& outfit,
                                                  bool centre) {
    auto& copy = *_pageData->spaceData;
    MyspacePlacedPropData figure(0, propId, 0.0f, 0.0f, 1.0f, 0, false,
                                 static_cast<int>(copy.layablePropList.size()) + 1, userId);
    figure.wearSetDic = WearSetByName(outfit);
    if (UIMyspaceCharacterListWidget* charas = characterListWidget.Get()) {
        charas->PlaceChara(userId, nick, outfit, figure);
        Redraw(*charas);
    }
    if (UIMyspaceSpaceWidget* room = space.Get()) {
        room->DisposeProp(figure);
    }
    if (UIMyspacePlacedPropListWidget* list = placedPropListWidget.Get()) {
        list->AddProp(figure);
    }
    copy.layablePropList.insert(copy.layablePropList.begin(), figure);
    if (centre) {
        engine::Ref<UICaptureMyspace> self(this);
        StartRoutine([](engine::Ref<UICaptureMyspace> page,
                                              MyspacePlacedPropData target) -> engine::Routine {
            co_await engine::NextFrame{};
            if (page && page->space) {
                page->space->StartRoutine(page->space->CenterizeAsync(target, UIMyspaceSpaceWidget::kCenterSeconds));
            }
        }(self, figure));
    }
    return figure;
}

bool UICaptureMyspace::IsMySpace() const {
    return _pageData->ownerId == MyId();
}

bool UICaptureMyspace::CanEdit(const Placed& prop, const std::string& ownerId) {
    if (!prop) {
        return false;
    }
    const ePropType type = prop->GetPropType();
    if (ownerId != MyId()) {
        return type == ePropType::OtherCharacter && prop->owner_user_id == MyId();
    }
    return type == ePropType::OwnerCharacter || type == ePropType::OtherCharacter;
}

void UICaptureMyspace::FocusPlacedWidgetCell(std::int64_t guid) {
    const std::optional<size_t> at = InteriorRules::FindLayable(*_pageData->spaceData, guid);
    if (!at || !CanEdit(_pageData->spaceData->layablePropList[*at], _pageData->ownerId)) {
        return;
    }
    if (UIMyspacePlacedPropListWidget* list = placedPropListWidget.Get()) {
        list->AdjustCellToCenter(guid);
    }
}

void UICaptureMyspace::SelectEverywhere(const Placed& prop) {
    if (UIMyspaceSpaceWidget* room = space.Get()) {
        room->SelectProp(prop);
    }
    if (UIMyspacePlacedPropListWidget* list = placedPropListWidget.Get()) {
        list->SelectProp(prop);
    }
    if (UIMyspaceCharacterListWidget* charas = characterListWidget.Get()) {
        charas->SelectChara(prop);
    }
}

void UICaptureMyspace::OnClickResetBtn() {
    SoundManager::Instance().PlaySFX(eSoundID::sfx_warning_01);
    engine::Ref<UICaptureMyspace> self(this);
    UIManager::Instance().SetCommonConfirmPopup(
        Text("txt_reset_interior"), Text("txt_reset_interior_confirm_msg"), [self] {
            UICaptureMyspace* page = self.Get();
            if (page == nullptr) {
                return;
            }
            constexpr const char* kKey = "UICaptureMyspace::OnClickResetBtn";
            LoadingManager::Instance().Show(kKey, 10.0f);
            const CancellationToken token = page->_cancel.Token();
            if (page->IsMySpace()) {
                NetworkManager::Instance().RequestMyspaceOwnPageData(token).Then([self](const auto& own) {
                    if (own.IsCompleted() && self) {
                        self->Init(own.Result());
                        LoadingManager::Instance().Dismiss(kKey);
                    }
                });
                return;
            }
            NetworkManager::Instance().RequestMyspaceVisitRoom(
                page->_pageData->ownerId, [self, token](const ParameterArray& reply) {
                    const bool* ok = UIParam::Get<bool>(reply, 0);
                    const auto* visit = UIParam::Get<ServerResponseVisitRoomSpace>(reply, 1);
                    if (ok == nullptr || !*ok || visit == nullptr || !self) {
                        return;
                    }
                    auto room = InteriorDataForVisitRoom(*visit);
                    room->LoadData(token).Then([self, room](const AsyncTask<Unit>& load) {
                        if (load.IsCompleted() && self) {
                            self->Init(room);
                            LoadingManager::Instance().Dismiss(kKey);
                        }
                    });
                });
        });
}

// ---- the capture and its picture ----

std::string UICaptureMyspace::CaptureFileName() {
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    const auto millis =
        std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm local{};
    localtime_r(&seconds, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y-%m-%d-%H-%M-%S", &local);
    char name[64];
    std::snprintf(name, sizeof name, "Corvena_%s-%03d.png", stamp, static_cast<int>(millis));
    return name;
}

void UICaptureMyspace::OnClickCapture() {
    lastCapture.reset();
    if (flash) {
        flash->SetAlpha(1.0f);
    }
    engine::Ref<UICaptureMyspace> self(this);
    UIManager::Instance().DoCaptureMyspace(
        [self](const engine::Image& picture) {
            UICaptureMyspace* page = self.Get();
            if (page == nullptr) {
                return;
            }
            if (page->previewRoot) {
                page->previewRoot->SetActive(true);
            }
            if (page->space) {
                page->space->ResetLayer({});
            }
            if (engine::Texture* preview = page->previewTexture.Get()) {
                const Vector3 screen = Utils::GetUIScreenSize();
                const Vector3 room = Utils::GetAdjustedSpaceSize();
                const int width = static_cast<int>(std::trunc(screen.x));
                const int height = static_cast<int>(std::trunc(width * room.y / room.x));
                // The preview shows the picture at a fixed size: shrunk once here, when the
                // picture changes, not by every frame's drawing of the full-size capture.
                const float pixelsPerUnit =
                    screen.y > 0.0f ? engine::UIRoot::ScreenSize().y / screen.y : 1.0f;
                const engine::Image shown =
                    engine::Scaled(picture, static_cast<int>(std::lround(width * pixelsPerUnit)),
                                   static_cast<int>(std::lround(height * pixelsPerUnit)));
                preview->SetImage((shown.Empty() ? picture : shown).ToTexture("MyspaceCapturePreview"));
                preview->SetSize({static_cast<float>(width), static_cast<float>(height)});
            }
            page->lastCapture = picture;
            if (page->flash) {
                page->flash->SetAlpha(0.0f);
            }
        },
        false, spaceRoot.Get(), captureCamera.Get(), _pageData, true);
}

void UICaptureMyspace::EncodeThen(std::function<void(std::shared_ptr<std::string>)> done) {
    if (!lastCapture) {
        return;
    }
    // The encoding is the slow part of a save: it runs on a worker, the picture copied to it.
    auto picture = std::make_shared<engine::Image>(*lastCapture);
    auto finish = std::make_shared<std::function<void(std::shared_ptr<std::string>)>>(std::move(done));
    engine::Workers::Run([picture, finish] {
        auto png = std::make_shared<std::string>(picture->EncodePng(engine::Image::PngCompression::Fast));
        engine::Dispatcher::Post([png, finish] { (*finish)(png); });
    });
}

void UICaptureMyspace::OnClickSaveBtn() {
    engine::Ref<UICaptureMyspace> self(this);
    PermissionChecker::CheckPermissionAboutWriteExternalStorage([self] {
        if (self) {
            self->SaveToGallery();
        }
    });
}

void UICaptureMyspace::SaveToGallery() {
    const std::string name = CaptureFileName();
    EncodeThen([name](std::shared_ptr<std::string> png) {
        const std::span<const std::uint8_t> bytes(reinterpret_cast<const std::uint8_t*>(png->data()),
                                                  png->size());
        const auto saved = engine::Platform::Gallery().SavePng(kAlbum, name, bytes);
        if (!saved.Succeeded()) {
            engine::Log::Warning(kTag, "the capture was not saved to the gallery");
            UIManager::Instance().SetToastPopup(Text("txt_save_photo_fail"));
            return;
        }
        UIManager::Instance().SetToastPopup(Text("txt_stage_dressroom_capture_complete"));
    });
}

void UICaptureMyspace::OnClickShareBtn() {
    const std::string name = CaptureFileName();
    EncodeThen([name](std::shared_ptr<std::string> png) {
        const std::filesystem::path folder = engine::DataFolder::Get() / "Temp";
        std::error_code ec;
        std::filesystem::create_directories(folder, ec);
        const std::filesystem::path file = folder / name;
        if (!engine::WriteFileAtomically(file, *png)) {
            engine::Log::Error(kTag, "cannot write the shared picture");
            return;
        }
        engine::ShareRequest request;
        request.files.push_back(file);
        engine::Platform::Share().Share(request);
        // The share sheet has taken the file by the time it answers: the copy is not kept.
        std::filesystem::remove(file, ec);
    });
}

void UICaptureMyspace::OnClickClosePreview() {
    if (previewRoot) {
        previewRoot->SetActive(false);
    }
    lastCapture.reset();
}

void UICaptureMyspace::OnClickUpbtnPreview() {
    UIManager::Instance().SetCommonConfirmPopup(Text("txt_warning"), Text("msg_myspace_capture_upbtn_warning"),
                                                [] { UIManager::Instance().UpButtonAction(); });
}

void UICaptureMyspace::OnClose() {
    lastCapture.reset();
    UIPage::OnClose();
}

// ---- the room view's events ----

void UICaptureMyspace::SpaceWidgetEvtHandler::OnSelectProp(const Placed&, const Placed& target) {
    if (!CanEdit(target, _page->_pageData->ownerId)) {
        return;
    }
    _page->SelectEverywhere(target);
    UIMyspaceSpaceWidget* room = _page->space.Get();
    UIMyspacePropEditTool* tool = room != nullptr ? room->editor.Get() : nullptr;
    if (tool == nullptr) {
        return;
    }
    const auto& clients = TableManager::Instance().myspacePropClientDic;
    const auto client = clients.find(target->prop_id);
    const bool scales = target->GetSpecialCategoryType() == eSpecialCategoryType::Character ||
                        (client != clients.end() && client->second.isscale);
    tool->SetScaleRotateHandleActive(scales);
    tool->SetFlipBtnActive(true);
}

void UICaptureMyspace::SpaceWidgetEvtHandler::OnDragProp(const MyspacePlacedPropData& targetData,
                                                         Vector3 prevPos, Vector3 pos) {
    if (!CanEdit(targetData, _page->_pageData->ownerId)) {
        return;
    }
    auto& copy = *_page->_pageData->spaceData;
    const Vector3 room = Vector3Extension::AdjustedToOriginApplyRatio(pos);
    const std::optional<size_t> at = InteriorRules::FindLayable(copy, targetData.guid);
    if (!at) {
        return;
    }
    copy.layablePropList[*at].pos_x = room.x;
    copy.layablePropList[*at].pos_y = room.y;
    if (UIMyspaceSpaceWidget* view = _page->space.Get()) {
        view->MoveProp(copy.layablePropList[*at], prevPos, pos);
    }
}

// The handles act only under the Scale and Rotate flags, which this page never sets: the figures
// keep their size and turn here.
void UICaptureMyspace::SpaceWidgetEvtHandler::OnDragScalingHandle(const MyspacePlacedPropData& targetData,
                                                                  float startScale, float endScale) {
    UIMyspaceSpaceWidget* view = _page->space.Get();
    auto& copy = *_page->_pageData->spaceData;
    const std::optional<size_t> at = InteriorRules::FindLayable(copy, targetData.guid);
    if (view == nullptr || !at || !CanEdit(targetData, _page->_pageData->ownerId) ||
        (view->GetEditToolState() & static_cast<int>(eEditToolBtnState::Scale)) == 0) {
        return;
    }
    copy.layablePropList[*at].scale = InteriorRules::ClampScale(targetData.prop_id, endScale);
    view->ScaleProp(copy.layablePropList[*at], startScale, copy.layablePropList[*at].scale);
}

void UICaptureMyspace::SpaceWidgetEvtHandler::OnDragRotateHandle(const MyspacePlacedPropData& targetData,
                                                                 float startRotate, float endRotate) {
    UIMyspaceSpaceWidget* view = _page->space.Get();
    auto& copy = *_page->_pageData->spaceData;
    const std::optional<size_t> at = InteriorRules::FindLayable(copy, targetData.guid);
    if (view == nullptr || !at || !CanEdit(targetData, _page->_pageData->ownerId) ||
        (view->GetEditToolState() & static_cast<int>(eEditToolBtnState::Rotate)) == 0) {
        return;
    }
    const float r = InteriorRules::ReduceRotation(endRotate);
    copy.layablePropList[*at].rotate = static_cast<std::int64_t>(std::trunc(r));
    copy.layablePropList[*at].rotate_f = r;
    view->RotateProp(copy.layablePropList[*at], startRotate, r);
}

void UICaptureMyspace::SpaceWidgetEvtHandler::OnClickPropFlip(const MyspacePlacedPropData& target) {
    auto& copy = *_page->_pageData->spaceData;
    const std::optional<size_t> at = InteriorRules::FindLayable(copy, target.guid);
    if (!at || !CanEdit(target, _page->_pageData->ownerId)) {
        return;
    }
    copy.layablePropList[*at].flip = !copy.layablePropList[*at].flip;
    if (UIMyspaceSpaceWidget* view = _page->space.Get()) {
        view->FlipProp(copy.layablePropList[*at]);
    }
}

// ---- the placed-prop list's events ----

void UICaptureMyspace::PlacedPropWidgetEvtHandler::OnSelectCell(const Placed&, const Placed& target) {
    if (!target || CanEdit(target, _page->_pageData->ownerId)) {
        _page->SelectEverywhere(target);
    }
}

void UICaptureMyspace::PlacedPropWidgetEvtHandler::OnDBClickCell(const MyspacePlacedPropData& target) {
    if (UIMyspaceSpaceWidget* room = _page->space.Get()) {
        room->CenterizeProp(target);
    }
}

void UICaptureMyspace::PlacedPropWidgetEvtHandler::OnChangeLayer(std::int64_t guid, int prevLayer,
                                                                 int dstLayer) {
    auto& copy = *_page->_pageData->spaceData;
    const std::optional<size_t> at = InteriorRules::FindLayable(copy, guid);
    const int n = static_cast<int>(copy.layablePropList.size());
    if (!at || !CanEdit(copy.layablePropList[*at], _page->_pageData->ownerId) || prevLayer < 1 ||
        prevLayer > n || dstLayer < 1 || dstLayer > n) {
        return;
    }
    UIMyspacePlacedPropListWidget* list = _page->placedPropListWidget.Get();
    UIMyspaceSpaceWidget* room = _page->space.Get();
    InteriorRules::MoveLayer(copy, prevLayer, dstLayer, [list, room](std::int64_t a, std::int64_t b) {
        if (list != nullptr) {
            list->SwapLayer(a, b);
        }
        if (room != nullptr) {
            room->SwapDepth(a, b);
        }
    });
    const int lo = n - std::max(prevLayer, dstLayer);
    const int hi = n - std::min(prevLayer, dstLayer);
    for (int i = 0; i < n && list != nullptr; ++i) {
        list->UpdateCell(i, copy.layablePropList[static_cast<size_t>(i)], i >= lo && i <= hi);
    }
    copy.ApplyInteriorData();
}

// ---- the character list's events ----

void UICaptureMyspace::CharaListWidgetEvtHandler::OnClickSlot(UIMyspaceCharacterListWidgetSlot* slot) {
    UIMyspaceSpaceWidget* room = _page->space.Get();
    UIMyspacePropEditTool* tool = room != nullptr ? room->editor.Get() : nullptr;
    if (tool != nullptr) {
        tool->SetScaleRotateHandleActive(false);
    }
    if (slot == nullptr) {
        _page->SelectEverywhere(std::nullopt);
        return;
    }
    if (slot->IsMyself()) {
        if (tool != nullptr) {
            tool->SetScaleRotateHandleActive(true);
            tool->SetFlipBtnActive(true);
        }
    } else if (slot->user_id.empty()) {
        const int propId = slot->prop_id;
        engine::Ref<UICaptureMyspace> page(_page);
        std::function<void(const std::string&, const std::string&, const MyspaceOutfit&)> picked =
            [page, propId](const std::string& id, const std::string& nick, const MyspaceOutfit& outfit) {
                if (page) {
                    page->_charaListWidgetEvtHandler->OnFriendPicked(propId, id, nick, outfit);
                }
            };
        UIManager::Instance().AddPopup(eUIPopup::UIPopupDecoFriendLoad, Utils::ToParameter(picked), false);
        return;
    } else if (!CanEdit(slot->placedData, _page->_pageData->ownerId)) {
        _page->SelectEverywhere(std::nullopt);
        return;
    } else if (tool != nullptr) {
        tool->SetScaleRotateHandleActive(true);
    }
    _page->SelectEverywhere(slot->placedData);
}

void UICaptureMyspace::CharaListWidgetEvtHandler::OnFriendPicked(int propId, const std::string& id,
                                                                const std::string& nick,
                                                                const MyspaceOutfit& outfit) {
    auto& copy = *_page->_pageData->spaceData;
    for (const auto& prop : copy.layablePropList) {
        if (prop.owner_user_id == id) {
            return;  // posed already
        }
    }
    const MyspacePlacedPropData figure = _page->AddFigure(propId, id, nick, outfit, false);
    if (UIMyspaceSpaceWidget* room = _page->space.Get()) {
        if (UIMyspacePropEditTool* tool = room->editor.Get()) {
            tool->SetScaleRotateHandleActive(true);
        }
        _page->SelectEverywhere(figure);
        room->CenterizeProp(figure);
    }
}

void UICaptureMyspace::CharaListWidgetEvtHandler::OnClickDelete(UIMyspaceCharacterListWidgetSlot* slot) {
    if (slot == nullptr || !slot->placedData) {
        return;
    }
    auto& copy = *_page->_pageData->spaceData;
    const MyspacePlacedPropData removed = *slot->placedData;
    if (!InteriorRules::RemoveLayable(copy, removed.guid)) {
        return;
    }
    if (UIMyspacePlacedPropListWidget* list = _page->placedPropListWidget.Get()) {
        list->DeleteProp(removed);
    }
    if (UIMyspaceSpaceWidget* room = _page->space.Get()) {
        room->UndisposeProp(removed);
    }
    if (UIMyspaceCharacterListWidget* charas = _page->characterListWidget.Get()) {
        charas->UnplaceChara(removed.guid);
    }
    OnClickSlot(nullptr);
}
