/*
 * Shows one wear or item in detail, with a strip of the cells it was opened among, and starts its
 * sale, disassembly, favourite and link actions. SetData takes the id, the kind and the shared
 * cell list, then fills the information, the strip, the tab and the scroll position in that order.
 * nSlotIdx (the id shown), currDataIndex (its place in the strip) and userItemType are the state
 * the methods share; a strip click moves the first two together. Sale and disassembly go through a
 * popup, and the result methods take the reply text, then call Refresh to read the counts again
 * from DataManager.
 */
#include "closet/UIClosetItemDetail.h"

#include "closet/ClosetUi.h"

#include <algorithm>

#include <boost/json.hpp>

#include "analytics/AnalyticsTool.h"
#include "closet/ClosetReplies.h"
#include "core/GameManager.h"
#include "core/ResourceManager.h"
#include "core/SoundManager.h"
#include "core/TolerantConverters.h"
#include "engine/log.h"
#include "engine/platform/platform.h"
#include "engine/widgets/panel.h"
#include "net/NetworkManager.h"
#include "player/DataManager.h"
#include "player/PlayerData.h"
#include "tables/TableManager.h"
#include "tables/UtilsTables.h"
#include "ui/CommonWearCompactCellData.h"
#include "ui/ITopBar.h"
#include "ui/TagCellData.h"
#include "ui/UIManager.h"
#include "ui/UIReuseScrollView.h"
#include "ui/WebViewController.h"

namespace {

using ClosetUi::SetLabel;
using ClosetUi::Show;

constexpr const char* kTag = "UIClosetItemDetail";

// Looks at direct children only, not deeper ones, and returns the first with the name. A null
// parent gives null, so callers can pass an unset reference's Get() straight in.
engine::GameObject* NamedChild(engine::GameObject* parent, std::string_view name) {
    if (parent == nullptr) {
        return nullptr;
    }
    for (size_t i = 0; i < parent->ChildCount(); ++i) {
        if (parent->Child(i)->Name() == name) {
            return parent->Child(i);
        }
    }
    return nullptr;
}

// Does nothing when the button is unset, has no direct child called "Label", or that child carries
// no Label widget.
void SetButtonLabel(const engine::Ref<engine::GameObject>& button, const std::string& text) {
    if (engine::GameObject* label = NamedChild(button.Get(), "Label")) {
        if (auto* widget = label->GetComponent<engine::Label>()) {
            widget->SetText(text);
        }
    }
}

// Every reward type other than Wear counts as an item, so the number is then looked up among the
// items.
eUserItemType KindOf(const CommonWearCompactCellData& cell) {
    return cell.rewardType == eRewardType::Wear ? eUserItemType::wear : eUserItemType::item;
}

}  // namespace

// Maps the attribute numbers 1 to 10 of the wear table to the wear's matching rank column. Any
// other number gives 0; ShowWearAttributes checks the range itself and leaves the grade blank
// instead.
int UIClosetItemDetail::GetAttributeRank(const TableManager::WearData& wear, int attributeId) {
    switch (attributeId) {
        case 1: return wear.girlish_rank;
        case 2: return wear.mature_rank;
        case 3: return wear.casual_rank;
        case 4: return wear.formal_rank;
        case 5: return wear.warm_rank;
        case 6: return wear.cool_rank;
        case 7: return wear.cute_rank;
        case 8: return wear.sexy_rank;
        case 9: return wear.manish_rank;
        case 10: return wear.feminine_rank;
        default: return 0;
    }
}

// How far the strip must be scrolled to show the cell. Up to index count - 4 the cell is scrolled
// to the strip's start; past that the offset stops growing, so the strip does not run beyond its
// end. With 10 cells, index 3 gives 3 pitches, while 7, 8 and 9 all give 6 pitches plus 120.
float UIClosetItemDetail::StripOffset(int count, int shown) {
    if (shown > count - 4) {
        return static_cast<float>(std::max(count - 4, 0)) * kStripPitch + 120.0f;
    }
    return static_cast<float>(shown) * kStripPitch;
}

// Sets the sound, the top bar and the captions that are the same for every wear and item. Whatever
// depends on the slot is set later, from SetData and SetInformation.
void UIClosetItemDetail::OnAwake() {
    if (ITopBar* hud = UIManager::Instance().TopBar()) {
        hud->SetHUDState(eHUDState::BACK_BUTTON_WITH_WEALTH);
    }
    SoundManager::Instance().PlayBGM(eSoundID::bgm_lobby_bgm_01, true);
    SetLabel(defaultInfoLabel, Text("default_Information"));
    SetLabel(detailInfoLabel, Text("detail_Information"));
    for (const auto& label : uiBrandLabel) {
        SetLabel(label, Text("common_brand"));
    }
    SetLabel(holdDescLabel, Text("common_have2"));
    SetLabel(tagInfoLabel, Text("tag_Information"));
    SetLabel(attInfoLabel, Text("attribute_Information"));
    SetLabel(routeLabel, Text("common_wear_route"));
    SetLabel(favoriteLabel, Text("favorite_wear"));
}

void UIClosetItemDetail::SetData(const ParameterArray& param) {
    // Both grids must be initialised before SetTag or OnOpenBottomGrid_Wear fills them. The IsInit
    // test keeps a repeated SetData from initialising them twice.
    for (UIReuseGrid* grid : {reuseGrid.Get(), tagReuseGrid.Get()}) {
        if (grid != nullptr && !grid->IsInit()) {
            grid->InitData();
        }
    }
    nSlotIdx = UIParam::GetOr<int>(param, 0, 0);
    userItemType = UIParam::GetOr<eUserItemType>(param, 1, eUserItemType::wear);
    // A missing or null list leaves the present one in place. The list is shared with whoever
    // passed it, not copied.
    if (const auto* list = UIParam::Get<std::shared_ptr<ReuseCellDataList>>(param, 2); list && *list) {
        closetDataList = *list;
    }
    Show(favoriteObj, userItemType == eUserItemType::wear);
    // The order matters: SetInformation needs the id and kind read above, the strip fill finds
    // currDataIndex, and SetBottomGridFirstPosition scrolls to that index.
    SetInformation(nSlotIdx);
    OnOpenBottomGrid_Wear();
    ShowTab(0);
    SetBottomGridFirstPosition();
}

// The id must already be in nSlotIdx, because SetSellBtnState and IsFavorite read that field and
// not the parameter. SetData and OnClickSlot both store it first.
void UIClosetItemDetail::SetInformation(int id) {
    if (userItemType == eUserItemType::item) {
        // An item with no row leaves the page as it was.
        if (!ShowItemInformation(id)) {
            return;
        }
    } else {
        ShowWearInformation(id);
    }
    SetSellBtnState();
}

// Returns false when the item has no row in itemUIDataDic. The two tab buttons are hidden and the
// title is set before that test; the name, count, picture and sell button then keep their earlier
// content.
bool UIClosetItemDetail::ShowItemInformation(int id) {
    const TableManager& tables = TableManager::Instance();
    Show(detailInfoBtn, false);
    Show(brandInfoBtn, false);
    SetLabel(titleLbl, Text("wardrobe_item_info"));
    const auto ui = tables.itemUIDataDic.find(id);
    if (ui == tables.itemUIDataDic.end()) {
        return false;
    }
    SetLabel(nameLbl, Text("item_name_" + std::to_string(ui->second.id)));
    SetLabel(countLbl,
             std::to_string(DataManager::Instance().GetUserItemCount(eUserItemType::item, id)));
    SetLabel(wearDescLbl, Text("item_des_" + std::to_string(id)));
    // Brand, flag, mannequin and stars belong to wears. ShowWearInformation turns them on, so they
    // are cleared here in case a wear was shown before.
    if (engine::Label* brand = brandLbl.Get()) {
        brand->Owner()->SetActive(false);
    }
    if (NationalFlagSprite* flag = nationalFlag.Get()) {
        flag->Set(0);
    }
    if (MannequinBox* mannequin = Manequin.Get()) {
        mannequin->Owner()->SetActive(false);
    }
    if (engine::Texture* icon = itemIconObj.Get()) {
        icon->Owner()->SetActive(true);
        const auto item = tables.itemDataDic.find(id);
        // A soul_brand item uses its large picture, all others the middle one. An item without a
        // row in itemDataDic counts as not soul_brand.
        const bool soul = item != tables.itemDataDic.end() &&
                          item->second.GetItemType() == eItemType::soul_brand;
        icon->SetImage(ResourceManager::Instance().GetOtherIconTexture(
            soul ? ui->second.large_image : ui->second.middle_image, true));
        icon->MakePixelPerfect();
    }
    if (StarGridCtrl* stars = starGrid.Get()) {
        stars->Set(0);
    }
    return true;
}

// The wear row and its UI row are looked up separately. Without a wear row the name, count,
// mannequin, attributes and tags keep their old content, but the link button's colour and the
// favourite mark are still updated.
void UIClosetItemDetail::ShowWearInformation(int id) {
    const TableManager& tables = TableManager::Instance();
    Show(detailInfoBtn, true);
    Show(brandInfoBtn, true);
    SetLabel(titleLbl, Text("wear_Information"));
    const auto wear = tables.wearDataDic.find(id);
    const auto ui = tables.wearUIDataDic.find(id);
    const std::string link = ui != tables.wearUIDataDic.end() ? ui->second.brand_link : "";
    if (engine::Sprite* view = viewBtnSprite.Get()) {
        // The table writes "0" for a brand with no page, and MoveLinkPage ignores the press for
        // the same value, so the button is greyed to match. A missing UI row gives an empty link
        // and the normal colour; ShowTab hides the button in that case.
        view->SetColor(link == "0" ? Utils::HexToColor("cccccc") : engine::Color{1, 1, 1, 1});
    }
    if (wear != tables.wearDataDic.end()) {
        const TableManager::WearData& row = wear->second;
        if (engine::Sprite* logo = brandIconObj.Get()) {
            logo->SetSpriteName(tables.GetStringBrandLogoSpriteName(row.brand_id));
        }
        if (MannequinBox* mannequin = Manequin.Get()) {
            mannequin->Owner()->SetActive(true);
            mannequin->SetSelectItem(id);
        }
        // The mannequin and the item picture take turns: showing one switches the other off, here
        // and in ShowItemInformation.
        if (engine::Texture* icon = itemIconObj.Get()) {
            icon->Owner()->SetActive(false);
        }
        SetLabel(nameLbl, Text("wear_name_" + std::to_string(id)));
        SetLabel(countLbl,
                 std::to_string(DataManager::Instance().GetUserItemCount(eUserItemType::wear, id)));
        SetLabel(wearDescLbl, Text("wear_des_" + std::to_string(id)));
        if (engine::Label* brand = brandLbl.Get()) {
            brand->Owner()->SetActive(true);
            brand->SetText(Text("brand_name_" + std::to_string(row.brand_id)));
        }
        if (NationalFlagSprite* flag = nationalFlag.Get()) {
            flag->Set(row.country_id);
        }
        SetLabel(brandDescLbl, Text("wardrobe_brandlink_des"));
        if (StarGridCtrl* stars = starGrid.Get()) {
            stars->Set(row.rank);
        }
        ShowWearAttributes(row);
        SetTag(id);
    }
    Show(favoriteActiveObj, IsFavorite());
}

// The wear's five attributes, each on its attribute's colour, with the wear's grade in it.
void UIClosetItemDetail::ShowWearAttributes(const TableManager::WearData& row) {
    const int attributes[5] = {row.attribute_1, row.attribute_2, row.attribute_3,
                               row.attribute_4, row.attribute_5};
    const auto& colours = DataManager::Instance().eTypeColor;
    // Stops at the shorter of the five attributes and the labels the page really has, so a layout
    // with fewer labels works too.
    for (size_t k = 0; k < 5 && k < propertyLbl.size(); ++k) {
        const int attribute = attributes[k];
        SetLabel(propertyLbl[k], Text(Utils::GetAttributeName(attribute)));
        if (engine::Label* label = propertyLbl[k].Get()) {
            // The coloured background is a Sprite on the label's parent, so each property label
            // has to sit under a parent object. Attributes count from 1 and colours from 0:
            // attribute 3 takes colours[2], and attribute 0 leaves the colour alone.
            if (auto* bg = label->Owner()->Parent()->GetComponent<engine::Sprite>();
                bg != nullptr && attribute >= 1 && static_cast<size_t>(attribute) <= colours.size()) {
                bg->SetColor(colours[static_cast<size_t>(attribute - 1)]);
            }
        }
        if (k < propertyRankLbl.size()) {
            // GetAttributeRank of this class picks the number from the row, and the one in Utils
            // turns it into the text shown. An attribute outside 1 to 10 clears the label, so the
            // grade of the wear shown before does not remain.
            SetLabel(propertyRankLbl[k], attribute >= 1 && attribute <= 10
                                             ? Utils::GetAttributeRank(GetAttributeRank(row, attribute))
                                             : std::string());
        }
    }
}

// Replaces the tag cells with those of this wear. The old ones have to be cleared first, since the
// method runs again for each wear picked in the strip.
void UIClosetItemDetail::SetTag(int wearId) {
    UIReuseGrid* grid = tagReuseGrid.Get();
    if (grid == nullptr) {
        return;
    }
    grid->ClearItem(false);
    for (const TableManager::TagTypeData& row : Utils::GetWearTagTypeList(wearId)) {
        grid->AddItem(std::make_shared<TagCellData>(row), false);
    }
    grid->UpdateAllCellData(true);
}

// Reads the player's own wear records, so a wear with no record there is no favourite.
bool UIClosetItemDetail::IsFavorite() const {
    const auto& wears = DataManager::Instance().ServerWearDataDict;
    const auto held = wears.find(nSlotIdx);
    return held != wears.end() && held->second.favorite_yn == "Y";
}

// Wears get the disassemble button and items the sell button, one hiding the other. The item
// captions follow the same types as the switch in OnClickItemSellBtn; a type added to one needs
// its case in the other, or the caption and the action differ.
void UIClosetItemDetail::SetSellBtnState() {
    if (userItemType == eUserItemType::wear) {
        Show(DisassembleBtn, true);
        SetButtonLabel(DisassembleBtn, Text("common_decomposition"));
        Show(ItemSellBtn, false);
        return;
    }
    Show(DisassembleBtn, false);
    Show(ItemSellBtn, true);
    const auto& items = TableManager::Instance().itemDataDic;
    const auto item = items.find(nSlotIdx);
    // An item with no table row falls through to the plain sale caption.
    const eItemType type = item != items.end() ? item->second.GetItemType() : eItemType::none;
    const char* key = "wardrobe_sale";
    switch (type) {
        case eItemType::soul_brand:
        case eItemType::desire: key = "wardrobe_change_item_selector"; break;
        case eItemType::item_select_ticket:
        case eItemType::set_select_ticket: key = "select_ticket_use"; break;
        case eItemType::prize_info_ticket: key = "btn_type_prize_info"; break;
        default: break;
    }
    SetButtonLabel(ItemSellBtn, Text(key));
}

// The cells sit in a shared list and can outlive the page. The handler therefore holds a Ref and
// does nothing when Get() returns null.
void UIClosetItemDetail::BindStripCell(CommonWearCompactCellData& cell) {
    engine::Ref<UIClosetItemDetail> self(this);
    cell.slotClickAction = [self](int index) {
        if (UIClosetItemDetail* live = self.Get()) {
            live->OnClickSlot(index);
        }
    };
}

// Refills the strip from closetDataList, which must not be null here. The cells are the list's own
// objects, so the mark, count and click handler written here are seen by everyone else who holds
// that list. If no cell has the id nSlotIdx, currDataIndex keeps its former value.
void UIClosetItemDetail::OnOpenBottomGrid_Wear() {
    UIReuseGrid* grid = reuseGrid.Get();
    if (grid == nullptr) {
        return;
    }
    grid->ClearItem(false);
    const DataManager& data = DataManager::Instance();
    for (size_t i = 0; i < closetDataList->size(); ++i) {
        auto cell = std::dynamic_pointer_cast<CommonWearCompactCellData>((*closetDataList)[i]);
        if (!cell) {
            continue;
        }
        cell->isPutOn = cell->id == nSlotIdx;
        if (cell->isPutOn) {
            currDataIndex = static_cast<int>(i);
        }
        // The kind comes from the cell itself, and the count is read afresh because the one stored
        // in the cell may date from before a sale.
        cell->count = data.GetUserItemCount(KindOf(*cell), cell->id);
        BindStripCell(*cell);
        grid->AddItem(cell, false);
    }
    grid->UpdateAllCellData(false);
}

// Needs a filled grid, as both the cell count and currDataIndex come from the fill. It runs from
// SetData only, so a later click leaves the strip where the player scrolled it.
void UIClosetItemDetail::SetBottomGridFirstPosition() {
    UIReuseGrid* grid = reuseGrid.Get();
    UIReuseScrollView* scroll = grid != nullptr ? grid->m_ReuseScrollView.Get() : nullptr;
    if (scroll == nullptr) {
        return;
    }
    const float offset = StripOffset(grid->MaxCellData(), currDataIndex);
    // The content moves left and the clip window moves right by the same amount, which keeps the
    // visible frame in place on screen. For an offset of 300, x becomes -300 and the clip offset
    // 300.
    scroll->Owner()->GetTransform().localPosition.x = -offset;
    if (auto* panel = scroll->Owner()->GetComponent<engine::Panel>()) {
        panel->SetClipOffset({offset, panel->ClipOffset().y});
    }
    grid->UpdateAllCellData(false);
}

// Moves the page to another cell of the strip. userItemType and the open tab stay as they are, so
// the strip has to hold cells of one kind. A click on the cell already shown, or on an index with
// no cell, ends before the sound.
void UIClosetItemDetail::OnClickSlot(int index) {
    if (index == currDataIndex) {
        return;
    }
    UIReuseGrid* grid = reuseGrid.Get();
    auto next = grid != nullptr ? grid->GetCellData<CommonWearCompactCellData>(index) : nullptr;
    if (!next) {
        return;
    }
    SoundManager::Instance().PlaySFX(eSoundID::sfx_button_touch_01);
    // The old mark is cleared through currDataIndex, so this must happen before the index is
    // overwritten; otherwise two cells would stay marked.
    if (auto old = grid->GetCellData<CommonWearCompactCellData>(currDataIndex)) {
        old->isPutOn = false;
    }
    next->isPutOn = true;
    currDataIndex = index;
    grid->UpdateAllCellData(false);
    nSlotIdx = next->id;
    Show(favoriteObj, userItemType == eUserItemType::wear);
    SetInformation(nSlotIdx);
}

// Tab 0 is the basic, 1 the detail and 2 the brand panel. The two arrays must keep the same order,
// since one index picks both the button and its panel.
void UIClosetItemDetail::ShowTab(int tab) {
    const engine::Ref<engine::GameObject>* buttons[3] = {&basicInfoBtn, &detailInfoBtn, &brandInfoBtn};
    const engine::Ref<engine::GameObject>* panels[3] = {&basicInfoObj, &detailInfoObj, &brandInfoObj};
    for (int i = 0; i < 3; ++i) {
        Show(*panels[i], i == tab);
        if (engine::GameObject* selected = NamedChild(buttons[i]->Get(), "selected")) {
            selected->SetActive(i == tab);
        }
    }
    // The link button is hidden when the wear has no UI row or an empty link. A link of "0" leaves
    // it visible, greyed by ShowWearInformation.
    if (tab == 2) {
        const auto& ui = TableManager::Instance().wearUIDataDic;
        const auto row = ui.find(nSlotIdx);
        if (engine::GameObject* view = NamedChild(brandInfoObj.Get(), "viewOnline")) {
            view->SetActive(row != ui.end() && !row->second.brand_link.empty());
        }
    }
}

void UIClosetItemDetail::OnClickBasicInfoBtn() {
    SoundManager::Instance().PlaySFX(eSoundID::sfx_button_touch_01);
    ShowTab(0);
}

void UIClosetItemDetail::OnClickDetailInfoBtn() {
    SoundManager::Instance().PlaySFX(eSoundID::sfx_button_touch_01);
    ShowTab(1);
}

void UIClosetItemDetail::OnClickBrandInfoBtn() {
    SoundManager::Instance().PlaySFX(eSoundID::sfx_button_touch_01);
    ShowTab(2);
}

void UIClosetItemDetail::OnClickViewOnlineButton() { MoveLinkPage(); }

// The table's link only decides whether there is a page to open; the address itself comes from
// NetworkManager::GetBrandLink. The page opens from the daily mission's callback, after that
// request has been handed over.
void UIClosetItemDetail::MoveLinkPage() {
    const auto& ui = TableManager::Instance().wearUIDataDic;
    const auto row = ui.find(nSlotIdx);
    if (row == ui.end() || row->second.brand_link == "0") {
        return;
    }
    // The callback uses this copy, so it opens the wear that was pressed even if another one has
    // been picked in the meantime.
    const int wearId = nSlotIdx;
    AnalyticsTool::WearLink(wearId);
    UIManager::Instance().SendPostDailyMissionProcess(
        TableManager::DailyMissionData::ID_OPEN_BRAND_LINK, [wearId] {
            WebViewController::CreateWebViewOpenUrl(NetworkManager::Instance().GetBrandLink(wearId));
        });
}

// Sends the press to the popup that suits the item's type, and only the remaining types reach the
// coin sale. Soul and desire items share one popup, told apart by its first parameter, 0 or 1.
void UIClosetItemDetail::OnClickItemSellBtn() {
    const auto& items = TableManager::Instance().itemDataDic;
    const auto item = items.find(nSlotIdx);
    if (item == items.end()) {
        engine::Log::Error(kTag, "can not found item id : " + std::to_string(nSlotIdx));
        return;
    }
    UIManager& ui = UIManager::Instance();
    switch (item->second.GetItemType()) {
        case eItemType::soul_brand:
            ui.AddPopup(eUIPopup::UIPopupSoulSelect, Utils::ToParameter(0, nSlotIdx), false);
            return;
        case eItemType::desire:
            ui.AddPopup(eUIPopup::UIPopupSoulSelect, Utils::ToParameter(1, nSlotIdx), false);
            return;
        case eItemType::item_select_ticket:
            ui.AddPopup(eUIPopup::UIPopupItemSelect, Utils::ToParameter(nSlotIdx), false);
            return;
        case eItemType::set_select_ticket:
            ui.AddPopup(eUIPopup::UIPopupSetSelect, Utils::ToParameter(nSlotIdx), false);
            return;
        case eItemType::prize_info_ticket:
            OpenPrizeInfo();
            return;
        default:
            break;
    }
    // An item that returns no coins cannot be sold: a return_coin of 0 gives the toast, 1 opens
    // the popup.
    if (item->second.return_coin < 1) {
        ui.SetToastPopup(Text("item_sell_error_txt"));
        return;
    }
    // The second parameter tells the shared popup what was asked for: true for a sale here, false
    // for a disassembly in OnClickDisassembleBtn.
    ui.AddPopup(eUIPopup::UIPopupClosetItemSell, Utils::ToParameter(nSlotIdx, true), false);
}

// Searches itemLinkDic by item_id, not by its key, and acts on the first match only. The player's
// user id goes to the clipboard first, then the notice says so, and its callback opens the link.
void UIClosetItemDetail::OpenPrizeInfo() {
    for (const auto& [id, row] : TableManager::Instance().itemLinkDic) {
        if (row.item_id != nSlotIdx) {
            continue;
        }
        // Copied so that the callback owns its text and does not depend on the table row when it
        // runs later.
        const std::string link = row.link;
        // Only pages of the web may open from a table's link.
        engine::Platform::Clipboard().CopyText(DataManager::Instance().m_cMyInfo->user_id);
        UIManager::Instance().SetCommonNoticePopup("", Text("msg_userid_copied"), Text("btn_ok"), [link] {
            if (link.starts_with("https://") || link.starts_with("http://")) {
                WebViewController::CreateWebViewOpenUrl(link);
            } else {
                engine::Log::Error(kTag, "prize_info_ticket's item link is no web address");
            }
        });
        return;
    }
    engine::Log::Error(kTag, "prize_info_ticket's item link not found : " + std::to_string(nSlotIdx));
}

// Needs at least two copies: with one, the player gets a toast and no popup opens.
void UIClosetItemDetail::OnClickDisassembleBtn() {
    if (DataManager::Instance().GetUserItemCount(eUserItemType::wear, nSlotIdx) < 2) {
        UIManager::Instance().SetToastPopup(Text("txt_cloth_return_error"));
        return;
    }
    UIManager::Instance().AddPopup(eUIPopup::UIPopupClosetItemSell, Utils::ToParameter(nSlotIdx, false), false);
}

// A reply that ReadDisassemble cannot read changes nothing. Refresh comes after ApplyDisassemble,
// so the count shown is the one held after the reply was applied.
void UIClosetItemDetail::DisAssembleResult(const std::string& _receiveData, bool /*bExecute*/) {
    const std::optional<DisassembleReply> reply = ClosetReplies::ReadDisassemble(_receiveData);
    if (!reply) {
        return;
    }
    std::vector<RewardInfo> rewards = ClosetReplies::ApplyDisassemble(*reply, false);
    if (!rewards.empty()) {
        UIManager::Instance().SetCommonRewardPopup(
            std::make_shared<std::vector<RewardInfo>>(std::move(rewards)), "common_decomposition");
    }
    Refresh();
}

// Takes the coins from the reply: {"msg":{"coin":150}} gives 150. The parse reports through the
// error code instead of throwing, and coin stays 0 when the text is broken or a field is missing;
// no reward entry is added then.
void UIClosetItemDetail::ItemSellResult(const std::string& _receiveData, bool allSell) {
    boost::system::error_code error;
    const boost::json::value whole = boost::json::parse(_receiveData, error);
    int coin = 0;
    if (!error && whole.is_object()) {
        if (const auto* msg = whole.get_object().if_contains("msg"); msg && msg->is_object()) {
            if (const auto* value = msg->get_object().if_contains("coin")) {
                coin = Utils::IntConvert(JsonScalarText(*value));
            }
        }
    }
    auto rewards = std::make_shared<std::vector<RewardInfo>>();
    if (coin > 0) {
        rewards->emplace_back(eRewardType::Coin, coin, coin, false);
    }
    DataManager::Instance().m_cMyInfo->SetCoinAdded(coin);
    Refresh();
    engine::Ref<UIClosetItemDetail> self(this);
    // After selling the whole stock there is nothing left to show, so the page closes, but only
    // from the popup's callback. The page may be gone by that time, hence the Ref.
    UIManager::Instance().SetCommonRewardPopup(rewards, "wardrobe_sale_complete", [self, allSell] {
        if (UIClosetItemDetail* live = self.Get(); live != nullptr && allSell) {
            live->OnClose();
        }
    });
}

// Builds a new strip of every item still held, leaving out hidden types and ids without a table
// row. The page moves to a fresh list, so the one it was opened with is not changed. The item
// shown should still be held, as it is when ItemSelectResultComplete calls; otherwise no cell
// would match it.
void UIClosetItemDetail::ItemSelectResultUpdate() {
    const DataManager& data = DataManager::Instance();
    SetLabel(countLbl, std::to_string(data.GetUserItemCount(userItemType, nSlotIdx)));
    auto cells = std::make_shared<ReuseCellDataList>();
    std::vector<int> ids;
    for (const auto& [id, record] : data.ServerItemDataDict) {
        if (record.cnt != 0) {
            ids.push_back(id);
        }
    }
    const TableManager& tables = TableManager::Instance();
    auto isTicket = [&tables](int id) {
        const auto row = tables.itemDataDic.find(id);
        return row != tables.itemDataDic.end() &&
               row->second.GetItemType() == eItemType::item_select_ticket;
    };
    // Select tickets come first, then the rest, each group by rising id. With tickets 3 and 9
    // among 7, 3, 5, 9 the order is 3, 9, 5, 7.
    std::stable_sort(ids.begin(), ids.end(), [&](int a, int b) {
        if (isTicket(a) != isTicket(b)) {
            return isTicket(a);
        }
        return a < b;
    });
    for (int id : ids) {
        if (!tables.itemDataDic.contains(id)) {
            engine::Log::Error(kTag, "can not found item id : " + std::to_string(id));
            continue;
        }
        if (tables.IsHideItemType(id)) {
            continue;
        }
        auto cell = std::make_shared<CommonWearCompactCellData>();
        cell->slotState = eCommonWearCompactSlotState::other;
        cell->rewardType = eRewardType::Item;
        cell->id = id;
        cell->count = data.GetUserItemCount(eUserItemType::item, id);
        cells->push_back(cell);
    }
    closetDataList = cells;
    OnOpenBottomGrid_Wear();
}

// Closes the page once the last piece is used up; while some are left, the count and the strip are
// rebuilt.
void UIClosetItemDetail::ItemSelectResultComplete() {
    if (DataManager::Instance().GetUserItemCount(userItemType, nSlotIdx) == 0) {
        OnClose();
    } else {
        ItemSelectResultUpdate();
    }
}

void UIClosetItemDetail::OnClickAcquisitionPathBtn() {
    UIManager& ui = UIManager::Instance();
    // Stores the current slot as the page's parameters before the popup opens, so that a return to
    // the page shows this slot and not the one it was first opened with. The three values must
    // match SetData in position and type.
    ui.SetCurrentBasePageParam(Utils::ToParameter(nSlotIdx, userItemType, closetDataList));
    ui.AddPopup(eUIPopup::UIPopupGetPath, Utils::ToParameter(nSlotIdx, userItemType), false);
}

// Switches the favourite mark through the server. The local record and the star change in the
// reply's callback, not at the press. A wear the player does not own gets a toast and no request.
void UIClosetItemDetail::OnClickFavorite() {
    if (!DataManager::Instance().IsHaveUserItem(eUserItemType::wear, nSlotIdx)) {
        UIManager::Instance().SetToastPopup(Text("favorite_unavailable"));
        return;
    }
    const int wearId = nSlotIdx;
    engine::Ref<UIClosetItemDetail> self(this);
    // Read once, before the request, so the request sent, the stored value and the toast all agree
    // on the direction of the change.
    const bool wasSet = IsFavorite();
    auto done = [self, wearId, wasSet](const ParameterArray&) {
        ServerWearData* wear = DataManager::Instance().GetServerWearData(wearId);
        if (wear != nullptr) {
            wear->favorite_yn = wasSet ? "N" : "Y";
        }
        UIManager::Instance().SetToastPopup(Text(wasSet ? "favorite_unactivate" : "favorite_activate"));
        // The player may have picked another wear while the request was running. The record of the
        // requested wear is still updated, but the star on the page belongs to the other one and
        // is left alone.
        if (UIClosetItemDetail* live = self.Get(); live != nullptr && live->nSlotIdx == wearId) {
            Show(live->favoriteActiveObj, !wasSet);
        }
    };
    if (wasSet) {
        NetworkManager::Instance().RequestDeleteWearFavorite(done, wearId);
    } else {
        NetworkManager::Instance().RequestPostWearFavorite(done, wearId);
    }
}

// Reads the count again for the shown slot only, in the label and in its strip cell; the other
// cells keep the counts from the last fill. Without a grid just the label is updated.
void UIClosetItemDetail::Refresh() {
    UIPage::Refresh();
    const DataManager& data = DataManager::Instance();
    SetLabel(countLbl, std::to_string(data.GetUserItemCount(userItemType, nSlotIdx)));
    UIReuseGrid* grid = reuseGrid.Get();
    if (grid == nullptr) {
        return;
    }
    if (auto cell = grid->GetCellData<CommonWearCompactCellData>(currDataIndex)) {
        cell->count = data.GetUserItemCount(userItemType, nSlotIdx);
    }
    grid->UpdateAllCellData(false);
}

void UIClosetItemDetail::OnClose() { UIPage::OnClose(); }
