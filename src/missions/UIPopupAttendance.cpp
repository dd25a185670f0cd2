/*
 * Shows the older attendance board and the beginner notice, and builds the templates of both and
 * of the day cell. The board works on the attendance record held in DataManager: opening it marks
 * the day that can be made up, copies each day into cell data, and the recycled cells draw from
 * those copies. A tap on the marked day goes through the sapphire check to the server request,
 * whose answer updates the record, marks the next day and refills the list. Because cells hold
 * copies, a change to the record shows after the list is filled again. A stored setting carries
 * the one-time effect from the purchase to the refill.
 */
#include "missions/UIPopupAttendance.h"

#include <cmath>
#include <string>

#include "core/ResourceManager.h"
#include "core/SoundManager.h"
#include "core/TextFormat.h"
#include "ui/UIMultiRoleCharacter.h"
#include "engine/log.h"
#include "engine/settings_store.h"
#include "engine/templates.h"
#include "engine/widgets/widget.h"
#include "engine/widgets/panel.h"
#include "missions/UIPopupAttendance2.h"
#include "net/NetworkManager.h"
#include "player/DataManager.h"
#include "tables/TableManager.h"
#include "tables/TableText.h"
#include "ui/IMainLobbyPage.h"
#include "ui/UIManager.h"
#include "ui/UIParam.h"
#include "ui/UIRefs.h"
#include "ui/UIReuseGrid.h"
#include "ui/UIReuseScrollView.h"
#include "ui/UITemplateKit.h"

using UIRefs::SetShown;
using UIRefs::SetText;

namespace {

constexpr const char* kTag = "UIPopupAttendance";
// UIPopupAttendance2.cpp uses this same settings key, so the two boards share one flag. A value
// never stored counts as 1 in this file and as 0 in the other.
constexpr const char* kFx = "AttendanceFxPlay";
constexpr int kColumns = 4;

// Hands out the stored record itself, so writes through the reference reach the newer board too. A
// default record is put in place when none is held, which spares callers a null check.
ServerUserAttendanceData& Board() {
    auto& held = DataManager::Instance().serverUserAttendanceData;
    if (!held) {
        held.emplace();
    }
    return *held;
}

// The price comes from the first settings row; without rows it is 0.
int SupplementCost() {
    const auto& rows = TableManager::Instance().attSettingDataList;
    return rows.empty() ? 0 : rows.front().supplement_sapphire_cost;
}

// The older board's reward picture and count: the currencies in order, a later one replacing an
// earlier, then a wear, then an item over the wear.
struct LegacyReward {
    std::shared_ptr<const engine::TextureAsset> icon;
    std::string count;
    bool wear = false;
};

// An unknown reward id gives no icon and an empty count. With coin 500 and heart 10 in one row the
// heart is shown with 10, since it stands later in the list. The newer board's GetSlotData ranks
// the other way at the end: there a wear wins over an item.
LegacyReward RewardOf(int rewardId) {
    LegacyReward shown;
    const TableManager& tables = TableManager::Instance();
    const auto row = tables.rewardDataDic.find(rewardId);
    if (row == tables.rewardDataDic.end()) {
        return shown;
    }
    const auto& r = row->second;
    ResourceManager& resources = ResourceManager::Instance();
    std::string icon;
    for (const auto& [amount, name] :
         {std::pair{r.sapphire, "common_hud_sapphire_icon"}, std::pair{r.coin, "common_hud_coin_icon"},
          std::pair{r.heart, "common_hud_heart_icon"}, std::pair{r.princess_coin, "common_hud_princessCoin_icon"},
          std::pair{r.honor_coin, "common_hud_honorCoin_icon"}}) {
        if (amount > 0) {
            icon = name;
            shown.count = TextFormat::ToString(amount, "N0");
        }
    }
    // Loaded after the loop, so a currency that a later one replaced is not requested.
    if (!icon.empty()) {
        shown.icon = resources.GetOtherIconTexture(icon, true);
    }
    if (r.wear_id > 0) {
        const auto ui = tables.wearUIDataDic.find(r.wear_id);
        shown.icon = resources.GetWearIconTexture(ui != tables.wearUIDataDic.end() ? ui->second.wear_icon : "");
        // Drops a currency's count left from the loop; a wear is drawn without a number.
        shown.count.clear();
        shown.wear = true;
    }
    if (r.item_id > 0) {
        const auto ui = tables.itemUIDataDic.find(r.item_id);
        shown.icon = resources.GetOtherIconTexture(ui != tables.itemUIDataDic.end() ? ui->second.icon_image : "", true);
        shown.count = TextFormat::ToString(r.item_cnt, "N0");
        // Takes back the wear's mark, otherwise the item's icon would get the wider wear width.
        shown.wear = false;
    }
    return shown;
}

}  // namespace

// ---- the day cell ----

void UIAttendanceSlot::UpdateData(const std::shared_ptr<IReuseCellData>& CellData) {
    auto data = std::dynamic_pointer_cast<AttendanceSlotData>(CellData);
    // Data of another type leaves the cell as it was.
    if (!data) {
        return;
    }
    // The pointer shares the object that was passed in, so clearing isLast further down changes
    // that object and not a private copy.
    slotData = std::move(data);
    const ServerAttendanceDayData& day = slotData->attendanceDayData;
    SetText(lbDay, std::to_string(day.attd_day));
    SetShown(objVip, day.preferential_level >= 1);
    SetText(lbVip, "VIP " + std::to_string(day.preferential_level));
    SetShown(objComplete, day.isComplete);
    SetShown(objSupplement, day.isSupplementary);
    SetText(lbSupplementCost, "x " + std::to_string(SupplementCost()));
    SetText(lbSupplement, TableText::GetString("attendance_supplement"));
    // Must run before isLast is cleared. The next fill finds false and hides the effect again.
    SetShown(objFx, slotData->isLast);
    if (slotData->isLast) {
        // The day just attended sparkles once; a later fill of the cell does not play it again.
        slotData->isLast = false;
        SoundManager::Instance().PlaySFX(eSoundID::sfx_button_touch_01);
    }
    const LegacyReward reward = RewardOf(day.reward_id);
    if (engine::Texture* icon = texReward.Get()) {
        icon->SetImage(reward.icon);
        // Set on each fill, because a recycled cell may still have the width of the reward it
        // showed before.
        icon->SetWidth(reward.wear ? kWearIconWidth : kIconWidth);
    }
    SetText(lbCount, reward.count);
}

// At most one day carries the flag, as InitSupplemantData clears them all before setting one; taps
// on the other days end here.
void UIAttendanceSlot::OnClickSlot() {
    if (!slotData || !slotData->attendanceDayData.isSupplementary) {
        return;
    }
    const int cost = SupplementCost();
    // The callback captures the price and not the cell, which may show another day by then. The
    // board is looked up afresh, and nothing is sent when it is no longer the current popup.
    UIManager::Instance().CheckSapphireUse(cost, [cost] {
        if (auto* board = UIManager::Instance().GetCurrentPopupInstance<UIPopupAttendance>()) {
            board->SendSupplementAttendance(cost);
        }
    });
}

// ---- the board ----

void UIPopupAttendance::SetSupplemant(ServerUserAttendanceData& board) {
    UIPopupAttendance2::InitSupplemantData(board);
}

// The rows are the attended days divided by four, rounded up. 16 days give 4 rows and 0; 17 give 5
// rows and 50; 21 give 6 rows and 220; 25 give 7 rows and 420. The step of 200 equals kHeight, so
// a change of the cell height has to be made here as well.
float UIPopupAttendance::PanelOffset(int attendanceCnt) {
    const int rows = (attendanceCnt + kColumns - 1) / kColumns;
    if (rows < 5) {
        return 0.0f;
    }
    const int k = rows - 5;
    return k == 0 ? 50.0f : 200.0f * static_cast<float>(k) + 20.0f;
}

void UIPopupAttendance::SetData(const ParameterArray& param) {
    ServerUserAttendanceData& board = Board();
    SetText(lbTitle, TableText::GetString("txt_attendance_title_" + std::to_string(board.current_attd_id)));
    if (UIParam::GetOr<bool>(param, 0, false)) {
        UIManager::Instance().SetToastPopup(TableText::GetString("toast_attendance"));
    }
    // Comes before SetList, which copies the days together with their make-up flag.
    SetSupplemant(board);
    SetList(true);
    SetSeasonWear();
    // The list opens on the latest attended rows.
    const float offset = PanelOffset(board.attendance_cnt);
    if (UIReuseGrid* grid = reuseGrid.Get(); grid != nullptr && offset > 0.0f) {
        if (engine::GameObject* view = grid->Owner()->Parent()) {
            // Position and clip offset move by the same amount in opposite directions: the content
            // shifts up while the visible window stays where it was. Both are assigned, not added,
            // so opening again does not pile up the shift.
            view->GetTransform().localPosition.y = offset;
            if (auto* panel = view->GetComponent<engine::Panel>()) {
                panel->SetClipOffset({panel->ClipOffset().x, -offset});
            }
        }
    }
}

// Builds new cell data from the record each time, so call it after the record has been changed and
// not before. A missing grid ends it without touching the effect flag.
void UIPopupAttendance::SetList(bool reposition) {
    UIReuseGrid* grid = reuseGrid.Get();
    if (grid == nullptr) {
        return;
    }
    const ServerUserAttendanceData& board = Board();
    grid->ClearItem(false);
    const auto& days = board.serverAttendanceDayDataList;
    for (size_t i = 0; i < days.size(); ++i) {
        auto cell = std::make_shared<AttendanceSlotData>();
        cell->attendanceDayData = days[i];
        // The count is one-based against the index: with 3 days attended, index 2 is the day just
        // attended. The flag is cleared as soon as a cell has taken it, so a later rebuild does
        // not mark the day again. With 0 attended no index matches and the flag stays for a later
        // list.
        if (static_cast<int>(i) + 1 == board.attendance_cnt && engine::Settings::GetInt(kFx, 1) == 1) {
            cell->isLast = true;
            engine::Settings::SetInt(kFx, 0);
        }
        grid->AddItem(cell, false);
    }
    grid->UpdateAllCellData(reposition);
}

// The figure goes back to its default wear first, so pieces from an earlier call do not stay on
// beneath the set. A season without a set keeps that default and gets an empty name.
void UIPopupAttendance::SetSeasonWear() {
    const auto& sets = TableManager::Instance().attWearSetDataDic;
    const auto set = sets.find(Board().current_attd_id);
    UIMultiRoleCharacter* figure = seasonSetCharacter.Get();
    if (figure != nullptr) {
        figure->SetDefaultWear();
    }
    if (set == sets.end()) {
        SetText(setNameLb, "");
        return;
    }
    if (figure != nullptr) {
        for (const auto& [type, wearId] : set->second.seasonWearSet) {
            // An id of 0 means the set has nothing for this type.
            if (wearId == 0) {
                continue;
            }
            if (type == eWearType::skin) {
                figure->SetSkinByPrefab(wearId, false);
            } else {
                figure->SetWearByPrefab(wearId, false, true);
            }
        }
    }
    SetText(setNameLb, TableText::GetString(set->second.setname));
}

// Makes no sapphire check itself; OnClickSlot calls it from within CheckSapphireUse. The record is
// updated even when the popup has gone by the time the answer arrives, and just the redrawing
// depends on it being alive.
void UIPopupAttendance::SendSupplementAttendance(int cost) {
    engine::Ref<UIPopupAttendance> self(this);
    NetworkManager::Instance().RequestAttendanceRewardMissReceive([self, cost] {
        DataManager::Instance().m_cMyInfo->UseSapphire(cost);
        // Set before SetList runs below, which hands the effect to the newly bought day.
        engine::Settings::SetInt(kFx, 1);
        ServerUserAttendanceData& board = Board();
        board.attendance_cnt += 1;
        board.sup_attendance_cnt += 1;
        auto& days = board.serverAttendanceDayDataList;
        // Marks every day below the new count: going from 4 to 5 completes indexes 0 to 4. A count
        // beyond the list is logged once and the loop stops at the last day.
        for (int i = 0; i < board.attendance_cnt; ++i) {
            if (i >= static_cast<int>(days.size())) {
                engine::Log::Error(kTag, "attendance count is over length");
                break;
            }
            days[static_cast<size_t>(i)].isComplete = true;
        }
        UIManager::Instance().SetToastPopup(TableText::GetString("toast_attendance"));
        // Needs the raised counts to find the next day that can be made up, and must precede
        // SetList for the copies to carry the flag.
        SetSupplemant(board);
        if (UIPopupAttendance* live = self.Get()) {
            live->SetList(false);
            live->SetSeasonWear();
        }
    });
}

void UIPopupAttendance::OnClose() {
    UIPopup::OnClose();
    // The attendance popup is one step of the lobby's flow, so closing it moves the lobby on. On
    // any other page the lookup gives null and nothing follows.
    if (IMainLobbyPage* lobby = UIManager::Instance().GetCurrentPageInstance<IMainLobbyPage>()) {
        lobby->MainLobbyFlowNext();
    }
}

// ---- the beginner notice ----

void UIPopupAttendanceNew::OnAwake() {
    UIPopup::OnAwake();
    SetText(lbTitle, TableText::GetString("beginning_attendance_title"));
    SetText(lbSubTitle, TableText::GetString("beginning_attendance_sub_title"));
    SetText(lbDesc, TableText::GetString("beginning_attendance_desc"));
    SetText(lbInfo, TableText::GetString("beginning_attendance_info"));
}

// Takes no parameters: the texts are set in OnAwake and the day slots are laid out by the
// template.
void UIPopupAttendanceNew::SetData(const ParameterArray& /*param*/) {}

// ---- templates ----

namespace {

namespace kit = UITemplateKit;
using engine::Color;
using engine::GameObject;
using engine::Vec2;

constexpr Color kInk{0.25f, 0.22f, 0.3f, 1.0f};
constexpr Color kPaper{1.0f, 0.97f, 0.95f, 1.0f};
constexpr Color kGold{0.98f, 0.8f, 0.3f, 1.0f};

// Depth 3 puts the text above marks of depth 1 and 2. A label on a mark of depth 4 has to be
// raised by its caller.
engine::Label* Ink(const std::string& name, GameObject* parent, Vec2 at, Vec2 size, int fontSize = 20) {
    engine::Label* label = kit::Label(name, parent, at, size, fontSize);
    label->SetColor(kInk);
    label->SetDepth(3);
    return label;
}

GameObject* Mark(const std::string& name, GameObject* parent, Vec2 at, Vec2 size, Color colour, int depth) {
    engine::Sprite* sprite = kit::Sprite(name, parent, at, size, colour);
    sprite->SetDepth(depth);
    return sprite->Owner();
}

}  // namespace

GameObject* UIAttendanceSlot::BuildTemplate(GameObject* parent) {
    GameObject* root = kit::BeginRoot("UIAttendanceSlot", parent);
    auto* widget = root->AddComponent<engine::Widget>();
    widget->SetSize({kWidth, kHeight});
    widget->SetPivot({0.0f, 1.0f});
    auto* slot = root->AddComponent<UIAttendanceSlot>();
    // The pivot is the top left corner, so the centre lies right and down of it, at 75 and -100.
    const Vec2 middle{kWidth * 0.5f, -kHeight * 0.5f};
    CustomButton* touch = kit::Button("btnSlot", root, middle, {kWidth - 8.0f, kHeight - 8.0f});
    touch->Owner()->GetComponent<engine::Sprite>()->SetColor(kPaper);
    kit::Bind(touch, slot, &UIAttendanceSlot::OnClickSlot);
    GameObject* body = kit::Object("body", root, middle);
    slot->lbDay = Ink("lbDay", body, {-50.0f, 80.0f}, {40.0f, 26.0f}, 20);
    slot->texReward = kit::Texture("texReward", body, {0.0f, 10.0f}, {kIconWidth, 90.0f});
    slot->texReward->SetDepth(1);
    slot->lbCount = Ink("lbCount", body, {0.0f, -56.0f}, {130.0f, 26.0f}, 18);
    slot->objVip = Mark("objVip", body, {44.0f, 80.0f}, {56.0f, 24.0f}, kGold, 2);
    slot->lbVip = Ink("lbVip", slot->objVip.Get(), {}, {56.0f, 22.0f}, 12);
    // Depth 4 lays the mark over the reward picture at 1 and the count at 3.
    slot->objComplete = Mark("objComplete", body, {0.0f, 10.0f}, {100.0f, 100.0f},
                             Color{0.93f, 0.45f, 0.6f, 0.7f}, 4);
    slot->objSupplement = Mark("objSupplement", body, {0.0f, -82.0f}, {130.0f, 30.0f},
                               Color{0.55f, 0.75f, 0.95f, 1.0f}, 4);
    slot->lbSupplement = Ink("lbSupplement", slot->objSupplement.Get(), {-20.0f, 0.0f}, {80.0f, 26.0f}, 14);
    // Raised over its own background, which sits at 4.
    slot->lbSupplement->SetDepth(5);
    slot->lbSupplementCost = Ink("lbSupplementCost", slot->objSupplement.Get(), {42.0f, 0.0f}, {50.0f, 26.0f}, 14);
    slot->lbSupplementCost->SetDepth(5);
    // Hangs on the root at depth 6, above all the rest of the cell, and starts hidden until
    // UpdateData shows it.
    slot->objFx = Mark("objFx", root, middle, {kWidth, kHeight}, Color{1.0f, 0.9f, 0.5f, 0.35f}, 6);
    slot->objFx->SetActive(false);
    return kit::Finish(root);
}

GameObject* UIPopupAttendance::BuildTemplate(GameObject* parent) {
    const Vec2 size{680.0f, 1180.0f};
    GameObject* root = kit::BeginRoot("UIPopupAttendance", parent);
    auto* popup = root->AddComponent<UIPopupAttendance>();
    GameObject* window = kit::PopupWindow(root, size);
    kit::CloseButton(window, size);
    popup->lbTitle = kit::PopupTitle(window, size);
    // The season's set, worn beside its name.
    GameObject* wear = kit::Object("seasonWear", window, {0.0f, 350.0f}, {600.0f, 300.0f});
    // The figure is optional: without it seasonSetCharacter stays empty and SetSeasonWear sets
    // just the name.
    if (GameObject* figure = engine::Templates::Instantiate("UI/Components/UIMultiRoleCharacter", wear)) {
        figure->GetTransform().localScale = {0.3f, 0.3f};
        popup->seasonSetCharacter = figure->GetComponent<UIMultiRoleCharacter>();
    }
    popup->setNameLb = Ink("setNameLb", window, {0.0f, 180.0f}, {600.0f, 32.0f}, 24);
    const float columns = static_cast<float>(kColumns);
    popup->reuseGrid = kit::ReuseGrid(window, {0.0f, -200.0f}, {UIAttendanceSlot::kWidth * columns, 720.0f},
                                      {UIAttendanceSlot::kWidth, UIAttendanceSlot::kHeight},
                                      UIAttendanceSlot::kTemplate, "reuseGrid");
    // Has to agree with kColumns, by which PanelOffset turns days into rows.
    popup->reuseGrid->m_Column = kColumns;
    return kit::Finish(root);
}

GameObject* UIPopupAttendanceNew::BuildTemplate(GameObject* parent) {
    const Vec2 size{640.0f, 820.0f};
    GameObject* root = kit::BeginRoot("UIPopupAttendanceNew", parent);
    auto* popup = root->AddComponent<UIPopupAttendanceNew>();
    GameObject* window = kit::PopupWindow(root, size);
    kit::CloseButton(window, size);
    popup->lbTitle = kit::PopupTitle(window, size);
    popup->lbSubTitle = Ink("lbSubTitle", window, {0.0f, 300.0f}, {580.0f, 34.0f}, 24);
    popup->lbDesc = Ink("lbDesc", window, {0.0f, 230.0f}, {580.0f, 80.0f}, 20);
    popup->lbInfo = Ink("lbInfo", window, {0.0f, -340.0f}, {580.0f, 60.0f}, 18);
    for (int i = 0; i < kDays; ++i) {
        const int row = i / 4;
        const int column = i % 4;
        // Four days fill the first row and three the second, each row centred by its own number.
        // Day 1 stands at x -210 and day 4 at 210, both at y 60; day 5 opens the second row at
        // -140, -140. The 4 and 3 belong to kDays being 7.
        const float across = row == 0 ? 4.0f : 3.0f;
        const Vec2 at{(static_cast<float>(column) - (across - 1.0f) * 0.5f) * 140.0f,
                      60.0f - 200.0f * static_cast<float>(row)};
        GameObject* day = Mark("day" + std::to_string(i + 1), window, at, {128.0f, 180.0f}, kPaper, 1);
        Ink("lbDay", day, {0.0f, 60.0f}, {120.0f, 30.0f}, 22)->SetText(std::to_string(i + 1));
        Mark("gift", day, {0.0f, -10.0f}, {70.0f, 70.0f}, Color{0.93f, 0.45f, 0.6f, 1.0f}, 2);
        popup->daySlots[static_cast<size_t>(i)] = day;
    }
    return kit::Finish(root);
}
