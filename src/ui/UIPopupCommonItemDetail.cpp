/*
 * Fills a detail popup from an id, a reward type and a count, and answers its three buttons.
 * SetData stores those values first, then hands over to SetWear for a wear or to SetOther for the
 * remaining kinds; both read the stored members, so they work only after it. Rows, texts and icons
 * come from the table and resource singletons, ownership and the favourite flag from DataManager.
 * The button handlers test the same members again: favourite sends a request and finishes in its
 * answer, view online emits a signal shared by the whole class, and get path opens another popup.
 */
#include "ui/UIPopupCommonItemDetail.h"

#include <cstdio>
#include <memory>
#include <string>
#include <utility>

#include <boost/describe/enum_to_string.hpp>

#include "core/ResourceManager.h"
#include "core/TextFormat.h"
#include "core/Utils.h"
#include "core/eDispatchItem.h"
#include "engine/log.h"
#include "player/DataManager.h"
#include "tables/TableManager.h"
#include "tables/TableText.h"
#include "tables/UtilsTables.h"
#include "tables/eUserItemType.h"
#include "ui/AppellactionSlotCmp.h"
#include "ui/IUIRequests.h"
#include "ui/RewardCurrencyRow.h"
#include "ui/UIManager.h"

namespace {

constexpr const char* kTag = "UIPopupCommonItemDetail";
constexpr int kItemTypeLargeImage = 6;

void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (object) {
        object->SetActive(active);
    }
}

// Pads to at least four digits for texture names: 7 gives "0007", while 12345 keeps its five
// digits. The 16-byte buffer holds the longest 32-bit int, eleven characters with its sign, and
// the terminator.
std::string FourDigits(int id) {
    char buffer[16];
    std::snprintf(buffer, sizeof(buffer), "%04d", id);
    return buffer;
}

// Marks an owned wear's favourite flag; the inventory outlives the popup that asked.
void StoreFavorite(int wearId, const char* flag) {
    // Looks the wear up afresh because the answer arrives later and the entry may be gone by then;
    // a missing one is left alone, not added.
    auto& wears = DataManager::Instance().ServerWearDataDict;
    auto found = wears.find(wearId);
    if (found != wears.end()) {
        found.value().favorite_yn = flag;
    }
}

}  // namespace

void UIPopupCommonItemDetail::OnAwake() {
    UIPopup::OnAwake();
    if (lbItemInfoTitle) {
        lbItemInfoTitle->SetText(Text("wardrobe_item_info"));
    }
}

void UIPopupCommonItemDetail::SetData(const ParameterArray& param) {
    id = UIParam::GetOr<int>(param, 0, 0);
    rewardType = UIParam::GetOr<eRewardType>(param, 1, eRewardType::none);
    count = UIParam::GetOr<int>(param, 2, 0);

    if (texItem) {
        engine::GameObject* picture = texItem->Owner();
        // An earlier title entry may have left its slot under the picture. Detaching the last
        // child shortens the list at once, so the loop ends even if Destroy only acts later.
        while (picture->ChildCount() > 0) {
            engine::GameObject* child = picture->Child(picture->ChildCount() - 1);
            child->SetParent(nullptr);
            engine::Destroy(child);
        }
    }
    SetActive(btnGetPath, rewardType == eRewardType::Item || rewardType == eRewardType::Wear);
    if (lbFavorite) {
        lbFavorite->SetText(Text("favorite_wear"));
    }
    if (lbGetPath) {
        lbGetPath->SetText(Text("common_wear_route"));
    }

    if (rewardType == eRewardType::Wear) {
        SetWear();
    } else {
        SetOther();
    }
}

void UIPopupCommonItemDetail::SetTexts(const std::string& name, const std::string& desc) {
    if (lbName) {
        lbName->SetText(name);
    }
    if (lbDesc) {
        lbDesc->SetText(desc);
    }
}

void UIPopupCommonItemDetail::SetPicture(std::shared_ptr<const engine::TextureAsset> texture) {
    if (!texItem) {
        return;
    }
    texItem->SetImage(std::move(texture));
    texItem->MakePixelPerfect();
}

// A missing row gives "0", the same value the callers take as no link, so one comparison covers
// both cases.
std::string UIPopupCommonItemDetail::BrandLink() const {
    const auto& rows = TableManager::Instance().wearUIDataDic;
    const auto found = rows.find(id);
    return found != rows.end() ? found->second.brand_link : std::string("0");
}

void UIPopupCommonItemDetail::SetFavoriteMarker(bool active) {
    SetActive(objFavoriteOn, active);
    SetActive(objFavoriteOff, !active);
}

void UIPopupCommonItemDetail::SetWear() {
    const TableManager& tables = TableManager::Instance();
    if (lbTitle) {
        lbTitle->SetText(Text("wear_Information"));
    }
    // Both groups and the badges are set outright here and in SetOther, so a popup object given
    // new data drops the other layout.
    SetActive(objWearGroup, true);
    SetActive(objItemGroup, false);
    for (const engine::Ref<engine::GameObject>& attribute : wearAttribute) {
        SetActive(attribute, true);
    }
    // The craft info and the description need only the id, so they are filled even when the wear
    // row looked up below is missing.
    if (designCraftInfo) {
        designCraftInfo->Init(this);
        designCraftInfo->SetInfoText(id);
    }
    if (lbDesc) {
        lbDesc->SetText(Text("wear_des_" + std::to_string(id)));
    }

    // Without a row there is no brand, flag, set or attribute to show. The favourite marker and
    // the view-online button are put in their off state before the return, because the code that
    // decides them is not reached.
    const auto wear = tables.wearDataDic.find(id);
    if (wear == tables.wearDataDic.end()) {
        engine::Log::Error(kTag, "can not found wear id : " + std::to_string(id));
        SetFavoriteMarker(false);
        SetActive(btnViewOnline, false);
        return;
    }
    const WearTables::WearData& row = wear->second;
    if (lbBrand) {
        lbBrand->SetText(Text("brand_name_" + std::to_string(row.brand_id)));
    }
    if (flag) {
        flag->Set(row.country_id);
    }
    if (lbSetName) {
        lbSetName->SetText(tables.GetStringSetNameByWear(id));
    }
    const std::vector<engine::Color>& colors = DataManager::Instance().eTypeColor;
    // Attributes count from 1 and colours from 0: attribute 3 takes colors[2], and with five
    // colours 0 or 6 leaves the sprite's colour as it was. The label is set even then.
    const auto badge = [&colors](const engine::Ref<engine::Sprite>& sprite,
                                 const engine::Ref<engine::Label>& label, int attribute) {
        if (sprite && attribute >= 1 && attribute <= static_cast<int>(colors.size())) {
            sprite->SetColor(colors[static_cast<size_t>(attribute - 1)]);
        }
        if (label) {
            label->SetText(Text(Utils::GetAttributeName(attribute)));
        }
    };
    badge(sprAttribute1, lbAttribute1, row.attribute_1);
    badge(sprAttribute2, lbAttribute2, row.attribute_2);

    SetActive(btnViewOnline, BrandLink() != "0");
    SetTags();

    DataManager& data = DataManager::Instance();
    const auto owned = data.ServerWearDataDict.find(id);
    // The marker is on only when the wear is owned, has a server record and that record says "Y".
    // The end test comes before the dereference.
    SetFavoriteMarker(data.IsHaveUserItem(eUserItemType::wear, id) &&
                      owned != data.ServerWearDataDict.end() && owned->second.favorite_yn == "Y");
}

void UIPopupCommonItemDetail::SetTags() {
    const std::vector<TableManager::TagTypeData> tags = Utils::GetWearTagTypeList(id);
    // Badges and tags pair up by position. With four badges and two tags, indexes 0 and 1 are
    // filled while 2 and 3 are hidden; tags beyond the last badge are not shown.
    for (size_t i = 0; i < sprTags.size(); ++i) {
        engine::Sprite* background = sprTags[i].Get();
        if (background == nullptr) {
            continue;
        }
        const bool shown = i < tags.size();
        background->Owner()->SetActive(shown);
        if (!shown) {
            continue;
        }
        // The table colours come without the leading "#", so it is added before parsing.
        background->SetColor(Utils::HexToColor("#" + tags[i].colorcode_bg));
        if (i < lbTags.size() && lbTags[i]) {
            lbTags[i]->SetText(Text(tags[i].language_id));
            lbTags[i]->SetColor(Utils::HexToColor("#" + tags[i].colorcode_txt));
        }
    }
}

void UIPopupCommonItemDetail::SetOther() {
    const TableManager& tables = TableManager::Instance();
    ResourceManager& resources = ResourceManager::Instance();
    const std::string idText = std::to_string(id);
    if (lbTitle) {
        lbTitle->SetText(Text("wardrobe_item_info"));
    }
    SetActive(objWearGroup, false);
    for (const engine::Ref<engine::GameObject>& attribute : wearAttribute) {
        SetActive(attribute, false);
    }
    SetActive(objItemGroup, true);

    // A title is drawn by a slot object placed under the picture. Only the texture is disabled,
    // not its object, so the child still shows; the other branch enables the texture again.
    if (rewardType == eRewardType::Entitle) {
        if (texItem) {
            texItem->SetEnabled(false);
        }
        SetTexts(TextFormat::Format(Text("entitle_name_{0}"), {idText}),
                 TextFormat::Format(Text("entitle_desc_{0}"), {idText}));
        engine::Template slot =
            resources.CreateUIObject(eUIType::Components, "ChatAppellationSlot");
        engine::GameObject* copy = slot && texItem ? slot.Instantiate(texItem->Owner()) : nullptr;
        if (copy != nullptr) {
            copy->GetTransform().localScale = {1.5f, 1.5f};
            if (auto* title = copy->GetComponent<AppellactionSlotCmp>()) {
                title->Set(id);
            }
        }
    } else {
        if (texItem) {
            texItem->SetEnabled(true);
        }
        std::shared_ptr<const engine::TextureAsset> picture;
        // Currencies are tried first: a type with a currency row does not reach the branches
        // below. A type that matches no branch leaves picture null.
        if (const RewardCurrencyRow* currency = RewardCurrencyRow::Find(rewardType)) {
            picture = resources.GetOtherIconTexture(std::string(currency->icon), true);
            SetTexts(Text(std::string(currency->nameKey)), Text(std::string(currency->descKey)));
        } else if (rewardType == eRewardType::WearTicket) {
            picture =
                resources.GetOtherIconTexture("wear_ticket_" + FourDigits(id) + "_middle", true);
            SetTexts(Text("wear_ticket_name_" + idText), Text("wear_ticket_des_" + idText));
        } else if (rewardType == eRewardType::ItemTicket) {
            picture =
                resources.GetOtherIconTexture("item_ticket_" + FourDigits(id) + "_middle", true);
            SetTexts(Text("item_ticket_name_" + idText), Text("item_ticket_des_" + idText));
        } else if (rewardType == eRewardType::Item) {
            const auto item = tables.itemDataDic.find(id);
            // Type 6 gets the small icon size; other types, and an id without an item row, get the
            // middle one.
            const bool large =
                item != tables.itemDataDic.end() && item->second.type == kItemTypeLargeImage;
            picture = resources.GetItemIcon(id, large ? eIconSize::small : eIconSize::middle);
            SetTexts(Text("item_name_" + idText), Text("item_des_" + idText));
        } else if (rewardType == eRewardType::DispatchVehicle ||
                   rewardType == eRewardType::DispatchTeammate) {
            const eDispatchItem kind = rewardType == eRewardType::DispatchVehicle
                                           ? eDispatchItem::vehicle
                                           : eDispatchItem::teammate;
            picture = resources.GetDispatchItemIcon(kind, id, eIconSize::middle);
            SetTexts(tables.GetStringDispatchItemName(kind, id),
                     tables.GetStringDispatchItemDesc(kind, id));
        } else if (rewardType == eRewardType::Prop) {
            picture = resources.GetMyspacePropMiddle(id);
            SetTexts(TextFormat::Format(Text("prop_name_{0}"), {idText}),
                     TextFormat::Format(Text("prop_des_{0}"), {idText}));
        }
        SetPicture(std::move(picture));
    }

    // A count of 0 or less blanks the label instead of hiding it, which also removes the text of
    // an earlier entry.
    if (lbCount) {
        lbCount->SetText(count >= 1
                             ? Text("common_have2") + " : " + TextFormat::ToString(count, "N0")
                             : std::string());
    }
}

void UIPopupCommonItemDetail::OnClickFavorite() {
    if (rewardType != eRewardType::Wear) {
        return;
    }
    DataManager& data = DataManager::Instance();
    const auto owned = data.ServerWearDataDict.find(id);
    // Owning the wear is not enough: the choice of request depends on favorite_yn, so a server
    // record is needed too.
    if (!data.IsHaveUserItem(eUserItemType::wear, id) || owned == data.ServerWearDataDict.end()) {
        UIManager::Instance().SetToastPopup(Text("favorite_unavailable"));
        return;
    }
    // Copied for the callback, which may run when this object no longer exists; the popup itself
    // is reached only through a reference that is checked first.
    const int wearId = id;
    engine::Ref<UIPopupCommonItemDetail> weak(this);
    // The state at the click decides both the request and its outcome: "Y" sends a delete and
    // later stores "N", anything else sends a post and stores "Y".
    const bool isFavorite = owned->second.favorite_yn == "Y";
    // The answer may come after the popup has closed: the inventory changes all the same, the
    // marker and the toast only while the popup is there.
    const auto answered = [weak, wearId, isFavorite](const ParameterArray&) {
        StoreFavorite(wearId, isFavorite ? "N" : "Y");
        if (UIPopupCommonItemDetail* live = weak.Get()) {
            live->SetFavoriteMarker(!isFavorite);
        }
        UIManager::Instance().SetToastPopup(
            Text(isFavorite ? "favorite_unactivate" : "favorite_activate"));
    };
    IUIRequests& network = IUIRequests::Get();
    if (isFavorite) {
        network.RequestDeleteWearFavorite(answered, wearId);
    } else {
        network.RequestPostWearFavorite(answered, wearId);
    }
}

void UIPopupCommonItemDetail::OnClickedViewOnline() {
    if (rewardType != eRewardType::Wear || BrandLink() == "0") {
        return;
    }
    ViewOnlineRequested().Emit(id);
}

engine::Signal<int>& UIPopupCommonItemDetail::ViewOnlineRequested() {
    // One signal for the class, created at the first call and kept to the end of the program, so a
    // listener can connect before a popup exists.
    static engine::Signal<int> signal{"viewOnlineRequested"};
    return signal;
}

void UIPopupCommonItemDetail::OnClickGetPath() {
    // Each case that goes on sets the kind itself; other types are logged and return before it is
    // used.
    eUserItemType kind = eUserItemType::wear;
    switch (rewardType) {
        case eRewardType::Wear:
            kind = eUserItemType::wear;
            break;
        case eRewardType::Item:
            kind = eUserItemType::item;
            break;
        case eRewardType::Prop:
            kind = eUserItemType::prop;
            break;
        default:
            engine::Log::Error(kTag, std::string("reward type is not wear / item / prop type: ") +
                                         boost::describe::enum_to_string(rewardType, "?"));
            return;
    }
    UIManager::Instance().AddPopup(eUIPopup::UIPopupGetPath, Utils::ToParameter(id, kind), false);
}
