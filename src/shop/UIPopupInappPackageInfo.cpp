/*
 * Turns a cash shop product, a reward, a comeback row or an event package into a list of cell
 * entries and shows them in a reused grid. SetData picks the source by its first parameter, table
 * ids are followed to the contents, and the finished list reaches the grid through
 * AddReuseGridData. Each InAppPackageInfoSlot then draws its entry by the entry's type number, so
 * the code that builds an entry and the cell must agree on which fields that type fills. For a
 * music prop the cell also offers a sample, played in place of the background music until it is
 * stopped.
 */
#include "shop/UIPopupInappPackageInfo.h"

#include <cmath>
#include <utility>

#include "core/ResourceManager.h"
#include "core/SoundManager.h"
#include "core/Utils.h"
#include "engine/log.h"
#include "player/RewardInfo.h"
#include "shop/inapp/eCashPackageRewardType.h"
#include "tables/TableText.h"
#include "tables/eItemType.h"
#include "ui/UIManager.h"
#include "ui/UIMultiRoleCharacter.h"

namespace {

constexpr const char* kTag = "UIPopupInappPackageInfo";
using Entry = InAppPackageInfoItemCellData;
using EntryPtr = std::shared_ptr<Entry>;

// The entry kinds that InAppPackageInfoSlot::Init tells apart: 0 draws from the image name, text
// key or id stored in the entry, 1 asks RewardInfo for picture and name, 4 dresses a character in
// a set. Any other value draws nothing new.
constexpr int kIconEntry = 0;
constexpr int kRewardEntry = 1;
constexpr int kSetEntry = 4;

std::string Thousands(int count) {
    return Utils::CreateStringBuilderStrFormat("{0:N0}", {count});
}

EntryPtr IconEntry(std::string image, std::string key, int count, int itemId, eRewardType type) {
    auto entry = std::make_shared<Entry>();
    entry->imageName = std::move(image);
    entry->descLanguageKey = std::move(key);
    entry->count = count;
    entry->itemId = itemId;
    entry->rewardType = static_cast<int>(type);
    entry->type = kIconEntry;
    return entry;
}

// A wear without a UI row is logged but still gets its cell, with an empty image name, so the list
// keeps its full number of contents.
EntryPtr WearEntry(int wearId, int count) {
    const TableManager& tables = TableManager::Instance();
    const auto ui = tables.wearUIDataDic.find(wearId);
    if (ui == tables.wearUIDataDic.end()) {
        engine::Log::Error(kTag, "can not found wear id : " + std::to_string(wearId));
    }
    return IconEntry(ui != tables.wearUIDataDic.end() ? ui->second.wear_icon : std::string(),
                     "wear_name_" + std::to_string(wearId), count, wearId, eRewardType::Wear);
}

// Appends the item's own cell and, for a set-selection ticket, one more cell for each set it can
// be exchanged for. An item missing from the item table counts as type 0 and is still listed.
void AddItem(std::vector<EntryPtr>& list, int itemId, int count) {
    const TableManager& tables = TableManager::Instance();
    const auto item = tables.itemDataDic.find(itemId);
    const int type = item != tables.itemDataDic.end() ? item->second.type : 0;
    EntryPtr entry = IconEntry({}, "item_name_" + std::to_string(itemId), count, itemId,
                               eRewardType::Item);
    // A design paper is pictured by the icon of the wear it crafts, not by an icon of its own, and
    // isDesign makes the cell show the design mark on top. If no such wear is found, the image
    // name stays empty.
    if (type == static_cast<int>(eItemType::design_paper)) {
        entry->isDesign = true;
        if (const TableManager::WearData* wear = tables.GetResultWearByCraft(itemId)) {
            const auto ui = tables.wearUIDataDic.find(wear->id);
            entry->imageName = ui != tables.wearUIDataDic.end() ? ui->second.wear_icon : "";
        } else {
            engine::Log::Error(kTag, "can not found design wear : " + std::to_string(itemId));
        }
    } else if (const auto ui = tables.itemUIDataDic.find(itemId); ui != tables.itemUIDataDic.end()) {
        entry->imageName = ui->second.icon_image;
    }
    list.push_back(entry);
    if (type != static_cast<int>(eItemType::set_select_ticket)) {
        return;
    }
    // The ticket has already been pushed, so its sets follow it directly. A ticket with count 2
    // and three matching rows adds four cells, each with count 2. The sets carry no image name,
    // because the cell draws them as a dressed character from the set id.
    for (const auto& [id, row] : tables.itemSelectTicketDataDic) {
        if (row.ticket_id != itemId) {
            continue;
        }
        auto set = std::make_shared<Entry>();
        set->type = kSetEntry;
        set->itemId = row.select_obj_id;
        set->descLanguageKey = "set_name_" + std::to_string(row.select_obj_id);
        set->count = count;
        set->rewardType = static_cast<int>(eRewardType::SetReward);
        list.push_back(set);
    }
}

std::vector<TableManager::CashPackageData> PackageRows(int contentId) {
    std::vector<TableManager::CashPackageData> rows;
    for (const auto& [id, row] : TableManager::Instance().cashPackageDataDic) {
        if (row.package_product_id == contentId) {
            rows.push_back(row);
        }
    }
    return rows;
}

// Builds cash package rows from reward package rows, so that EntriesOf can serve both tables. The
// rows keep the order of the reward package list; an unknown package id gives an empty result.
std::vector<TableManager::CashPackageData> RewardPackageRows(int packageId) {
    std::vector<TableManager::CashPackageData> rows;
    for (const TableManager::RewardPackageData& row : TableManager::Instance().rewardPackageList) {
        if (row.package_id == packageId) {
            rows.emplace_back(row);
        }
    }
    return rows;
}

}  // namespace

// Makes the cells for table rows, in row order. A row may give no cell (unknown reward code or
// set), one cell, or several (a wear set or a set-selection ticket), so the result's size need not
// match the number of rows.
std::vector<EntryPtr> UIPopupInappPackageInfo::EntriesOf(
    const std::vector<TableManager::CashPackageData>& rows) {
    const TableManager& tables = TableManager::Instance();
    std::vector<EntryPtr> list;
    for (const TableManager::CashPackageData& row : rows) {
        // The table's number is a cash package code, not an eRewardType. It is checked first and
        // then mapped by ToRewardType, since the cell and the detail popup read the entry's number
        // as an eRewardType.
        const std::optional<eCashPackageRewardType> code = CashPackageRewardTypeOf(row.reward_type);
        if (!code) {
            continue;
        }
        const int count = row.reward_cnt;
        const eRewardType shown = ToRewardType(*code);
        switch (*code) {
            case eCashPackageRewardType::FreeSapphire:
                // Currencies have no id of their own and all pass 0; the reward type is what tells
                // one from another when a cell is refilled.
                list.push_back(IconEntry("common_hud_sapphire_icon", "common_free_sapphire", count, 0, shown));
                break;
            case eCashPackageRewardType::Coin:
                list.push_back(IconEntry("common_hud_coin_icon", "common_coin", count, 0, shown));
                break;
            case eCashPackageRewardType::Heart:
                list.push_back(IconEntry("common_hud_heart_icon", "common_heart", count, 0, shown));
                break;
            case eCashPackageRewardType::PrincessCoin:
                list.push_back(IconEntry("common_hud_princessCoin_icon", "common_princess_coin",
                                         count, 0, shown));
                break;
            case eCashPackageRewardType::InappSapphire:
                list.push_back(IconEntry("common_hud_inapp_sapphire_icon", "common_inapp_sapphire",
                                         count, 0, shown));
                break;
            case eCashPackageRewardType::Wear:
                list.push_back(WearEntry(row.reward_id, count));
                break;
            // A set is opened up into its single wears, each with the row's count: a set of four
            // wears with count 1 gives four cells of count 1.
            case eCashPackageRewardType::WearSet: {
                const auto set = tables.wearSetDataDic.find(row.reward_id);
                if (set == tables.wearSetDataDic.end()) {
                    engine::Log::Error(kTag, "can not found set id : " + std::to_string(row.reward_id));
                    // Leaves only the switch, so the rows after a missing set are still listed.
                    break;
                }
                for (const auto& [type, wearId] : set->second.GetWearSetDic()) {
                    list.push_back(WearEntry(wearId, count));
                }
                break;
            }
            case eCashPackageRewardType::HonorCoin:
                list.push_back(IconEntry("common_hud_honorCoin_icon", "common_honor_coin", count, 0, shown));
                break;
            case eCashPackageRewardType::UpcycleCoin:
                list.push_back(IconEntry("common_hud_upcycleCoin_icon", "common_upcycle_coin", count,
                                         0, shown));
                break;
            case eCashPackageRewardType::Item:
                AddItem(list, row.reward_id, count);
                break;
            // The cell finds a prop's icon, name and possible music by its id, so reward_id has to
            // be passed on as the item id.
            case eCashPackageRewardType::Prop: {
                const auto prop = tables.myspacePropClientDic.find(row.reward_id);
                list.push_back(IconEntry(prop != tables.myspacePropClientDic.end()
                                             ? prop->second.icon_image
                                             : std::string(),
                                         Utils::CreateStringBuilderStrFormat(
                                             "prop_des_{0}", {row.reward_id}),
                                         count, row.reward_id, shown));
                break;
            }
        }
    }
    return list;
}

// Lists the contents of a reward id as kRewardEntry cells. Picture and name are left unset here,
// because Init gets them from RewardInfo by reward type and id.
std::vector<EntryPtr> UIPopupInappPackageInfo::RewardEntriesOf(int rewardId) {
    const TableManager& tables = TableManager::Instance();
    std::vector<EntryPtr> list;
    for (const RewardInfo& reward : RewardInfo::CreateRewardList(rewardId)) {
        // A wear ticket is replaced by the wears it stands for, each with count 1; the ticket's
        // own count is not carried over. A ticket group of three wears gives three cells and none
        // for the ticket. A ticket without a group is logged and skipped, and the remaining
        // rewards still show.
        if (reward.rewardType == eRewardType::WearTicket) {
            const auto& tickets = tables.wearTicketDataGroupByTicketID();
            const auto wears = tickets.find(reward.Id);
            if (wears == tickets.end()) {
                engine::Log::Error(kTag, "can not found wear ticket : " + std::to_string(reward.Id));
                continue;
            }
            for (const int wearId : wears->second) {
                auto entry = std::make_shared<Entry>();
                entry->type = kRewardEntry;
                entry->itemId = wearId;
                entry->rewardType = static_cast<int>(eRewardType::Wear);
                entry->count = 1;
                list.push_back(entry);
            }
            continue;
        }
        auto entry = std::make_shared<Entry>();
        entry->type = kRewardEntry;
        entry->itemId = reward.Id;
        entry->rewardType = static_cast<int>(reward.rewardType);
        entry->count = reward.Count;
        list.push_back(entry);
    }
    return list;
}

void UIPopupInappPackageInfo::OnAwake() {
    UIPopup::OnAwake();
}

void UIPopupInappPackageInfo::OnClose() {
    UIPopup::OnClose();
}

void UIPopupInappPackageInfo::AddReuseGridData(const std::vector<EntryPtr>& list) {
    UIReuseGrid* grid = reuseGrid.Get();
    if (grid == nullptr) {
        return;
    }
    // The old entries must go first, or a second SetData would append to the earlier list. The
    // cells are updated once after the loop, not for each added entry; an empty list therefore
    // leaves an empty grid.
    grid->ClearItem(false);
    for (const EntryPtr& entry : list) {
        grid->AddItem(entry, false);
    }
    grid->UpdateAllCellData(true);
}

void UIPopupInappPackageInfo::SetData(const ParameterArray& param) {
    // Without a kind as the first parameter, title and grid stay as they are. The second parameter
    // depends on the kind: a cash shop id, a reward id, a comeback row id, or for eventPackage the
    // whole product row. A missing id is read as 0, and a missing event row shows nothing.
    const eType* kind = UIParam::Get<eType>(param, 0);
    if (kind == nullptr) {
        return;
    }
    _type = *kind;
    switch (_type) {
        case eType::package:
            ShowPackage(UIParam::GetOr<int>(param, 1, 0));
            break;
        case eType::rewards:
            SetTitle(Text("common_rewardlist"));
            AddReuseGridData(RewardEntriesOf(UIParam::GetOr<int>(param, 1, 0)));
            break;
        case eType::comebackUser:
            ShowComebackReward(UIParam::GetOr<int>(param, 1, 0));
            break;
        case eType::eventPackage:
            if (const auto* package = UIParam::Get<TableManager::EventPackageProduct>(param, 1)) {
                ShowEventPackage(*package);
            }
            break;
        default:
            break;
    }
}

void UIPopupInappPackageInfo::SetTitle(const std::string& text) {
    if (engine::Label* label = titleLabel.Get()) {
        label->SetText(text);
    }
}

// Follows two different ids that are both called product_id: the shop row's is the key into the
// product map, and the one inside that product map row is matched against package_product_id. For
// instance, a shop row with product_id 340 leads to product map row 340; if that row holds
// product_id 9001, the package rows with package_product_id 9001 are listed.
void UIPopupInappPackageInfo::ShowPackage(int shopId) {
    const TableManager& tables = TableManager::Instance();
    const auto shop = tables.cashshopClientDataDic.find(shopId);
    if (shop == tables.cashshopClientDataDic.end()) {
        engine::Log::Error(kTag, "can not found cash shop id : " + std::to_string(shopId));
        return;
    }
    // The title is set before the product is looked up, so it changes even when the lookup below
    // fails and the grid is left alone.
    SetTitle(Text(shop->second.name_language_id));
    const auto product = tables.productMapDataDic.find(shop->second.product_id);
    if (product == tables.productMapDataDic.end()) {
        engine::Log::Error(kTag, "can not found product id : " +
                                     std::to_string(shop->second.product_id));
        return;
    }
    AddReuseGridData(EntriesOf(PackageRows(product->second.product_id)));
}

void UIPopupInappPackageInfo::ShowComebackReward(int rowId) {
    const TableManager& tables = TableManager::Instance();
    const auto row = tables.comebackDailyRewardDataDic.find(rowId);
    if (row == tables.comebackDailyRewardDataDic.end()) {
        engine::Log::Error(kTag, "can not found comeback reward id : " + std::to_string(rowId));
        return;
    }
    // The translated text is itself the format string, and the row's day number fills its
    // placeholder.
    SetTitle(Utils::CreateStringBuilderStrFormat(Text("comeback_reward_free_title"),
                                                 {row->second.day_num}));
    std::vector<EntryPtr> list;
    for (const TableManager::RewardPackageData& reward : tables.rewardPackageList) {
        if (reward.package_id != row->second.reward_package_id) {
            continue;
        }
        auto entry = std::make_shared<Entry>();
        entry->type = kRewardEntry;
        entry->itemId = reward.reward_value;
        // Taken over as it stands, without the code mapping that EntriesOf does: the cell reads
        // this number directly as an eRewardType.
        entry->rewardType = reward.reward_type;
        entry->count = reward.reward_cnt;
        list.push_back(entry);
    }
    AddReuseGridData(list);
}

// A package paid in money lists its product's rows; one paid otherwise its reward package.
void UIPopupInappPackageInfo::ShowEventPackage(const TableManager::EventPackageProduct& package) {
    SetTitle(Text(package.name_language_id));
    // Only pay type 1 goes through the product map; every other type already names its reward
    // package in the row, so a product map id is not needed for it.
    if (package.pay_type != 1) {
        AddReuseGridData(EntriesOf(RewardPackageRows(package.reward_package_id)));
        return;
    }
    const auto& products = TableManager::Instance().productMapDataDic;
    const auto product = products.find(package.product_map_id);
    if (product == products.end()) {
        engine::Log::Error(kTag, "can not found product id : " +
                                     std::to_string(package.product_map_id));
        return;
    }
    AddReuseGridData(EntriesOf(PackageRows(product->second.product_id)));
}

// ---- the sample player ----

void JukeboxSamplePlayer::Awake() {
    // The track to return to is noted once, when this object wakes, and not at each Play. Reading
    // it after a sample has started could return the sample itself, and Stop would then have
    // nothing earlier to restore.
    prevPlayedSoundId = SoundManager::Instance().GetCurrentPlayBgm();
    if (engine::Label* label = lbText.Get()) {
        label->SetText(Text("txt_btn_jukebox_sample_play"));
    }
}

void JukeboxSamplePlayer::OnDestroy() {
    Stop();
}

// Only chooses the prop for the next Play; a sample that is already running is not switched.
void JukeboxSamplePlayer::Set(int propId) {
    musicPropId = propId;
    UpdateState();
}

void JukeboxSamplePlayer::Play() {
    // 0 means that no music prop has been set, so the background music is left untouched.
    if (musicPropId == 0) {
        engine::Log::Error("JukeboxSamplePlayer", "no music prop to play");
        return;
    }
    SoundManager::Instance().PlayJukeboxBGM(musicPropId);
    isPlaying = true;
    UpdateState();
}

void JukeboxSamplePlayer::Stop() {
    // Stop also runs from OnDestroy, so without this check closing the popup would restart the
    // background music even if no sample had been played.
    if (!isPlaying) {
        return;
    }
    SoundManager::Instance().PlayBGM(prevPlayedSoundId, true);
    isPlaying = false;
    UpdateState();
}

void JukeboxSamplePlayer::UpdateState() {
    if (engine::GameObject* playing = objPlaying.Get()) playing->SetActive(isPlaying);
    if (engine::GameObject* normal = objNormal.Get()) normal->SetActive(!isPlaying);
}

// ---- the cell ----

void InAppPackageInfoSlot::UpdateData(const std::shared_ptr<IReuseCellData>& cellData) {
    auto entry = std::dynamic_pointer_cast<InAppPackageInfoItemCellData>(cellData);
    // Null or foreign data empties the slot, which makes clicks do nothing and forces a full draw
    // for the next entry.
    if (!entry) {
        itemCellData.reset();
        return;
    }
    // A refill with another kind or reward type is drawn too: currency entries all carry id 0.
    if (itemCellData && itemCellData->itemId == entry->itemId &&
        itemCellData->rewardType == entry->rewardType && itemCellData->type == entry->type &&
        itemCellData->count == entry->count) {
        // Same id, reward type, kind and count: the new entry is kept but not drawn again, which
        // saves loading the picture or dressing the character anew. A change from 100 free
        // sapphires to 100 coins has equal id, kind and count, but the reward type differs and the
        // cell is redrawn.
        itemCellData = std::move(entry);
        return;
    }
    itemCellData = std::move(entry);
    Init();
}

void InAppPackageInfoSlot::SetName(const std::string& text) {
    for (const engine::Ref<engine::Label>& label : descLabelArr) {
        if (label) {
            label->SetText(text);
        }
    }
}

// Draws the current entry into a cell that may have shown something else before. Each kind
// therefore switches both the item view and the set character on or off explicitly, instead of
// relying on the prefab's state.
void InAppPackageInfoSlot::Init() {
    // Hidden before anything else, since only a prop with a jukebox id turns it on again;
    // otherwise a reused cell would keep the sample button of its former prop.
    if (JukeboxSamplePlayer* player = jukeboxSamplePlayer.Get()) {
        player->Owner()->SetActive(false);
    }
    if (!itemCellData) {
        return;
    }
    const Entry& entry = *itemCellData;
    const auto show = [](const engine::Ref<engine::GameObject>& object, bool shown) {
        if (object) object->SetActive(shown);
    };
    ResourceManager& resources = ResourceManager::Instance();
    engine::Texture* texture = itemTexture.Get();
    switch (entry.type) {
        case kSetEntry:
            show(designObj, false);
            show(itemObj, false);
            show(setCharacterObj, true);
            if (UIMultiRoleCharacter* figure = character.Get()) {
                // The default outfit goes on first, so that wears of a set shown earlier in this
                // cell do not remain where the new set has no piece.
                figure->SetDefaultWear();
                figure->SetWearBySet(entry.itemId, false, false, false);
            }
            SetName(Text(entry.descLanguageKey));
            return;
        case kRewardEntry: {
            show(designObj, false);
            show(itemObj, true);
            show(setCharacterObj, false);
            const RewardInfo::UIData ui = RewardInfo::GetRewardUIData(
                static_cast<eRewardType>(entry.rewardType), entry.itemId, eIconSize::icon);
            if (texture != nullptr) {
                texture->SetImage(ui.texture);
            }
            SetName(ui.name);
            if (itemCountLabel) itemCountLabel->SetText(Thousands(entry.count));
            return;
        }
        case kIconEntry: {
            show(itemObj, true);
            show(setCharacterObj, false);
            const eRewardType type = static_cast<eRewardType>(entry.rewardType);
            if (type == eRewardType::Wear) {
                if (texture != nullptr) {
                    texture->SetImage(resources.GetWearIconTexture(entry.imageName));
                    texture->MakePixelPerfect();
                }
                SetName(Text(entry.descLanguageKey));
            } else if (type == eRewardType::Prop) {
                if (texture != nullptr) {
                    texture->SetImage(resources.GetMyspacePropIcon(entry.itemId));
                    texture->MakePixelPerfect();
                    engine::Vec2& size = texture->Owner()->GetTransform().size;
                    // The reference writes straight into the transform. The size is cut to 80
                    // percent and rounded down: 128 by 101 becomes 102 by 80. MakePixelPerfect has
                    // to come first, as it resets the size to the picture's own; without it, a
                    // reused cell would shrink further at each refill, from 128 to 102 to 81.
                    size = {std::trunc(size.x * 0.8f), std::trunc(size.y * 0.8f)};
                }
                SetName(Text("prop_name_" + std::to_string(entry.itemId)));
                const TableManager& tables = TableManager::Instance();
                const auto prop = tables.myspacePropClientDic.find(entry.itemId);
                JukeboxSamplePlayer* player = jukeboxSamplePlayer.Get();
                // The sample button needs all three: a known prop, a jukebox id other than 0 and a
                // player in the cell. Other props are drawn without it.
                if (prop != tables.myspacePropClientDic.end() && prop->second.jukebox_id != 0 &&
                    player != nullptr) {
                    player->Owner()->SetActive(true);
                    player->Set(entry.itemId);
                }
            } else {
                if (texture != nullptr) {
                    texture->SetImage(resources.GetOtherIconTexture(entry.imageName, true));
                    texture->MakePixelPerfect();
                }
                SetName(Text(entry.descLanguageKey));
            }
            if (itemCountLabel) itemCountLabel->SetText(Thousands(entry.count));
            // Set for every icon entry, also when false, to clear the mark that a design paper may
            // have left in this cell.
            show(designObj, entry.isDesign);
            return;
        }
        default:
            return;
    }
}

void InAppPackageInfoSlot::OnClickSlot() {
    // A set entry carries a set id, and the detail popup opened below is given an item id with its
    // reward type, so sets do not react to a click.
    if (!itemCellData || itemCellData->type == kSetEntry) {
        return;
    }
    SoundManager::Instance().PlaySFX(eSoundID::sfx_button_touch_01);
    UIManager::Instance().AddPopup(
        eUIPopup::UIPopupCommonItemDetail,
        Utils::ToParameter(itemCellData->itemId, static_cast<eRewardType>(itemCellData->rewardType), 0));
}

// One button both starts and stops the sample. The player's own flag decides which, so the button
// and the play or stop look follow the same state.
void InAppPackageInfoSlot::OnClickJukeboxSamplePlay() {
    JukeboxSamplePlayer* player = jukeboxSamplePlayer.Get();
    if (player == nullptr) {
        return;
    }
    if (player->IsPlaying()) {
        player->Stop();
    } else {
        player->Play();
    }
}
