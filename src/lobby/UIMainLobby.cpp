/*
 * Runs the main lobby page: it indexes the bottom menu's entries by contents type, loads the
 * player's room, then sets locks, notice flags, red dots and the entry queue. OnStart builds the
 * index and calls LoadRoom, whose callback ends in FinishBuild, within the same call when the page
 * data is cached. The lock, unlock and red dot code all work through _contentsDic, which holds
 * plain pointers to the menu's entries and is refilled by each build. roomBuild_ and the
 * cancellation token keep a replaced load from touching the page. Tutorials reach the same menu
 * through the lookup, click and open methods.
 */
#include "lobby/UIMainLobby.h"

#include <algorithm>
#include <string>
#include <vector>

#include <boost/json/parse.hpp>

#include "core/GameManager.h"
#include "core/ResourceManager.h"
#include "engine/log.h"
#include "engine/settings_store.h"
#include "lobby/ContentsMoveManager.h"
#include "lobby/CorvenaNewMarkManager.h"
#include "lobby/SceneMainLobby.h"
#include "lobby/UIHUD.h"
#include "net/NetworkManager.h"
#include "player/DataManager.h"
#include "shop/inapp/InAppPurchaseManager.h"
#include "tables/TableManager.h"
#include "tables/TableText.h"
#include "tutorial/TutorialManager2.h"
#include "ui/LoadingManager.h"
#include "ui/UIManager.h"
#include "ui/eMoveContents.h"

namespace {

constexpr const char* kTag = "UIMainLobby";

// Id 7 gives "CONTENTSOPENNOTI7". Ids come from the contents limit rows, except 0, which this page
// uses for the journey difficulty.
std::string OpenNotiKey(int id) {
    return "CONTENTSOPENNOTI" + std::to_string(id);
}

std::string ContentsName(eContentsType type) {
    return std::to_string(static_cast<int>(type));
}

// Holds back both the entry queue and auto idle: a tutorial that is playing blocks them even when
// the forced ones are all completed.
bool ForcedTutorialsDoneAndIdle() {
    const TutorialManager2& tutorials = TutorialManager2::Instance();
    return !tutorials.IsTutorialPlaying() && tutorials.IsForceTutorialAllCompleted();
}

// The contents a completed tutorial opens on the spot, whatever the server still says.
struct TutorialOpening {
    eLimitedContents content;
    int tutorial;
};
// Consulted in SetContentsLimit only for contents that still count as locked. With DesignCraft
// locked and tutorial 14 completed, the entry is shown open and the server is asked to catch up.
constexpr TutorialOpening kTutorialOpenings[] = {
    {eLimitedContents::Gachashop, 1},       {eLimitedContents::DesignReform, 8},
    {eLimitedContents::DesignCraft, 14},    {eLimitedContents::DesignJang, 21},
    {eLimitedContents::CraftSoul, 23},      {eLimitedContents::SecretLab, 34},
    {eLimitedContents::FashionAcademy, 11}, {eLimitedContents::Fashionweek, 13},
    {eLimitedContents::Club, 26}};

}  // namespace

// ---- building ----

void UIMainLobby::OnAwake() {
    UIPage::OnAwake();
    ResourceManager::Instance().Clear();
    // Raised for the whole build and taken down under the same key: by the room's callback, by
    // LoadRoom itself when there is no room widget, or by Refresh and OnDestroying when the build
    // is dropped.
    LoadingManager::Instance().Show(KEY_MAINLOBBY_LOADING, 10.0f);
}

void UIMainLobby::OnStart() {
    built_ = false;
    if (auto* scene = dynamic_cast<SceneMainLobby*>(GameManager::Instance().GetCurScene())) {
        scene->SetActiveCover(false);
    }
    // The index has to be ready before LoadRoom: with cached page data that call runs FinishBuild
    // at once, and the locks and red dots set there go through _contentsDic.
    BuildContentsDic();
    LoadRoom();
    // Purchases the store kept while the game was away are granted once the player is in.
    InAppPurchaseManager::Instance().VerifyUnfinished();
}

void UIMainLobby::BuildContentsDic() {
    // Emptied before the menu is filled again, so no pointer from the last build stays. Without a
    // menu it stays empty, and the loops over it do nothing.
    _contentsDic.clear();
    UIHomeContentsMenu* menu = uiHomeContentsMenu.Get();
    if (menu == nullptr) {
        return;
    }
    // The menu has to fill its cells before the scan below, which collects the entries it finds
    // switched on at that moment.
    menu->Init({});
    for (const auto& category : menu->bottomMenuArr) {
        engine::GameObject* panel = category.bottomMenuPanel.Get();
        if (panel == nullptr) {
            continue;
        }
        // A closed category keeps its panel switched off, so an entry counts by its own object:
        // the cells the menu did not fill are the ones switched off.
        std::vector<IContentEntry*> entries;
        panel->GetComponentsInChildren<IContentEntry>(entries, true);
        for (IContentEntry* entry : entries) {
            // IContentEntry does not give access to the object, so the entry is cast across to its
            // component to read the active flag.
            const auto* component = dynamic_cast<const engine::Component*>(entry);
            if (component == nullptr || !component->Owner()->ActiveSelf()) {
                continue;
            }
            const eContentsType type = entry->GetContentsType();
            // A repeated type ends the whole scan: entries indexed so far stay, while the rest of
            // this panel and the later categories get no locks or red dots from this page.
            if (_contentsDic.contains(type)) {
                engine::Log::Error(kTag, "can not insert same type content : " + ContentsName(type));
                return;
            }
            _contentsDic.emplace(type, entry);
        }
    }
}

void UIMainLobby::LoadRoom() {
    DataManager& data = DataManager::Instance();
    // Each load remembers its own number. If load 1 is running when Refresh comes, the counter
    // goes to 2 before the cancel, so the callback of load 1 no longer matches; the new load then
    // takes 3.
    const int build = ++roomBuild_;
    engine::Ref<UIMainLobby> self(this);
    // The common end of the cached, the loaded and the failed route. A null page stands for a
    // failure and leaves _pageData as it was, so the lobby is finished even without a fresh room.
    auto drawn = [self](const std::shared_ptr<UIMyspacePageData::InteriorData::OwnSpace>& page) {
        UIMainLobby* live = self.Get();
        if (live == nullptr) {
            return;
        }
        if (page) {
            live->_pageData = page;
        }
        // The loaded room: the stored layout, or the first furnishing of a room never furnished
        // (which the stored record leaves empty until the player saves a layout).
        std::vector<MyspacePlacedPropData> props = live->_pageData->placed_prop_list;
        if (props.empty() && live->_pageData->interior_data) {
            props = live->_pageData->interior_data->placed_prop_list;
        }
        // Captures nothing of the page, so the room may call it late, even when the page is gone.
        auto dismiss = [] { LoadingManager::Instance().Dismiss(KEY_MAINLOBBY_LOADING); };
        if (UIMyspaceSpaceWidget* room = live->space.Get()) {
            room->InitToPlayMode(props, dismiss);
        } else {
            dismiss();
        }
        // Runs as soon as InitToPlayMode returns; only the loading screen hangs on the room's
        // callback.
        live->FinishBuild();
    };
    if (data.serverMyspaceInteriorData && data.myspacePageDataCache) {
        drawn(data.myspacePageDataCache);
        return;
    }
    // A new source for each request, because Refresh cancels the one before it and a cancelled
    // token would end the new request too.
    roomCancel_ = CancellationTokenSource();
    NetworkManager::Instance()
        .RequestMyspaceOwnPageData(roomCancel_.Token())
        .Then([self, drawn, build](const auto& task) {
            // A refresh cancels the room of the build before it: that one draws nothing.
            if (self.Get() == nullptr || self.Get()->roomBuild_ != build) {
                return;
            }
            // Only the current build gets this far, so a load dropped by Refresh or by closing the
            // page shows no error popup.
            if (!task.IsCompleted()) {
                const std::string why = task.IsFaulted() ? task.Error() : "cancelled";
                engine::Log::Error(kTag, "myspace init failed! " + why + "::");
                NetworkManager::Instance().CommonErrorPopup(NetworkManager::kClientErrorCode, "");
                drawn(nullptr);
                return;
            }
            drawn(task.Result());
        });
}

void UIMainLobby::FinishBuild() {
    // The locks go before the notice flags: SetContentsLimit may repair a content and set its
    // isOpen, which SetContentsOpenNotiState then stores as 1. In the other order the content
    // would be stored as 0 and could be announced as new later.
    SetContentsLimit();
    SetContentsOpenNotiState();
    // The queue is set up before the first step is asked for; that step is skipped while tutorials
    // hold the lobby.
    mainLobbyFlow.Init(this);
    MainLobbyFlowNext();
    CheckMainLobbyNewMark();
    if (UIHUD* hud = UIManager::Instance().UserInformationUI()) {
        hud->SetHUDState(UIHUD::eHUDState::CHAR_INFO);
        hud->UpdataHUDCharacter();
        hud->UpdateHud();
    }
    if (ForcedTutorialsDoneAndIdle()) {
        UIManager::Instance().ActivateAutoIdle(true);
    }
    built_ = true;
}

void UIMainLobby::OnAutoHidden() {
    if (UIMyspaceSpaceWidget* room = space.Get()) {
        room->ResetLayer({});
    }
}

void UIMainLobby::Refresh() {
    UIPage::Refresh();
    // Ends the loading screen of the build being dropped; OnAwake below raises it again for the
    // new one.
    LoadingManager::Instance().Dismiss(KEY_MAINLOBBY_LOADING);
    // The cancellation ends the load inside the call: its build is over first, so that end
    // draws nothing into the page being rebuilt.
    ++roomBuild_;
    roomCancel_.Cancel();
    OnAwake();
    OnStart();
}

void UIMainLobby::OnDestroying() {
    UIPage::OnDestroying();
    // As in Refresh: a room still loading ends without touching the page, whose widgets are
    // already going.
    ++roomBuild_;
    roomCancel_.Cancel();
    UIManager::Instance().ActivateAutoIdle(false);
    LoadingManager::Instance().Dismiss(KEY_MAINLOBBY_LOADING);
}

// ---- entry queue ----

void UIMainLobby::MainLobbyFlowNext() {
    if (ForcedTutorialsDoneAndIdle()) {
        mainLobbyFlow.NextFlow();
    }
}

// Moves the queue on without the tutorial check that MainLobbyFlowNext makes, so it also works
// while a tutorial is playing.
void UIMainLobby::MainLobbyFlowNextOnTutorial() {
    mainLobbyFlow.NextFlow();
}

void UIMainLobby::RefreshMainlobbyFlow() {
    mainLobbyFlow.Init(this);
    MainLobbyFlowNext();
}

// ---- what the tutorials open and point at ----

void UIMainLobby::OpenContent(eLimitedContents content) {
    // Kept beyond this call: OnOpenAnimationEnd reads it to tell the server which content was
    // opened, so it must not change until the animation has ended.
    nowOpenContents = content;
    ContentsOpen();
}

bool UIMainLobby::HasBottomMenu() const {
    return static_cast<bool>(uiHomeContentsMenu);
}

// Takes a category counted from 1, as in mainCt. uiIndex is written only when a button is found;
// on null it keeps the caller's value.
engine::GameObject* UIMainLobby::BottomMenuButton(int mainCategory, int& uiIndex) const {
    const UIHomeContentsMenu* menu = uiHomeContentsMenu.Get();
    if (menu == nullptr) {
        return nullptr;
    }
    for (const auto& entry : menu->bottomMenuArr) {
        if (entry.mainCt == mainCategory && entry.bottomMenu) {
            uiIndex = entry.UiIndex();
            return entry.bottomMenu->Owner();
        }
    }
    return nullptr;
}

void UIMainLobby::ClickBottomMenu(int uiIndex) {
    if (UIHomeContentsMenu* menu = uiHomeContentsMenu.Get()) {
        menu->OnClickMenuItem(uiIndex);
    }
}

void UIMainLobby::CloseAllSubmenu() {
    if (UIHomeContentsMenu* menu = uiHomeContentsMenu.Get()) {
        menu->CloseAllSubmenu();
    }
}

// Null has two meanings, told apart by failure: an empty text means there is no menu or no panel
// is open, while a filled one means a panel is open but the wanted entry cannot be found in it.
engine::GameObject* UIMainLobby::OpenSubmenuCell(int category, std::string& failure) const {
    failure.clear();
    const UIHomeContentsMenu* menu = uiHomeContentsMenu.Get();
    if (menu == nullptr) {
        return nullptr;
    }
    int openIndex = -1;
    for (size_t i = 0; i < menu->bottomMenuArr.size(); ++i) {
        const auto& panel = menu->bottomMenuArr[i].bottomMenuPanel;
        if (panel && panel->ActiveInHierarchy()) {
            openIndex = static_cast<int>(i);
            break;
        }
    }
    if (openIndex < 0) {
        return nullptr;
    }
    // The open panel is known by its place in the array, but its data is looked up by UiIndex, so
    // the two have to agree; if no element has that index, failure says so.
    const auto entry = std::find_if(menu->bottomMenuArr.begin(), menu->bottomMenuArr.end(),
                                    [openIndex](const auto& m) { return m.UiIndex() == openIndex; });
    if (entry == menu->bottomMenuArr.end()) {
        failure = "opened main menu not found ::TutorialAction";
        return nullptr;
    }
    for (const auto& item : entry->submenuList) {
        // An item whose cell is missing is passed over, and the search then ends in the failure
        // text below.
        if (item.submenuItemData.category_sub == category && item.cell) {
            return item.cell->Owner();
        }
    }
    failure = "target submenu not found : " + std::to_string(category) + " ::TutorialAction";
    return nullptr;
}

// ---- locks and unlocks ----

std::pair<eContentsType, bool> UIMainLobby::ConvertContentFromLimitedContent(
    eLimitedContents type) {
    using L = eLimitedContents;
    using C = eContentsType;
    // The flag tells callers whether to act on a lobby entry at all: Diary has a type but false,
    // so SetContentsLimit and ContentsOpen leave it alone. Some names differ between the enums,
    // such as Gachashop and VendingShop. Values are cast from table numbers, so one that matches
    // no case falls through to the warning and yields none.
    switch (type) {
        case L::CraftSoul: return {C::CraftSoul, true};
        case L::Diary: return {C::Diary, false};
        case L::Gachashop: return {C::VendingShop, true};
        case L::Fashionweek: return {C::FashionWeek, true};
        case L::FashionAcademy: return {C::StyleArena, true};
        case L::SkillCard: return {C::none, false};
        case L::Club: return {C::Club, true};
        case L::DesignCraft: return {C::DesignCraft, true};
        case L::DesignReform: return {C::DesignReform, true};
        case L::DesignUpcycle: return {C::DesignUpcycle, true};
        case L::DesignJang: return {C::JangsWorkshop, true};
        case L::Closet: return {C::Closet, true};
        case L::Collection: return {C::Collection, true};
        case L::Friends: return {C::Friends, true};
        case L::Journey: return {C::Journey, true};
        case L::Achievement: return {C::Achievement, false};
        case L::DailyMission: return {C::DailyMission, false};
        case L::SecretLab: return {C::SecretLab, true};
        case L::Shop: return {C::Shop, true};
        case L::Bingo: return {C::Bingo, false};
        case L::JangDiary: return {C::none, false};
        case L::inappShop: return {C::InAppShop, true};
    }
    engine::Log::Warning(kTag, "wrong content type : " + LimitedContentsName(type));
    return {C::none, false};
}

void UIMainLobby::SetContentsLimit() {
    // Everything starts open, so an entry without a limit row, or one whose row is skipped below,
    // keeps the normal look.
    for (auto& [type, entry] : _contentsDic) {
        entry->SetLimitedContent(false);
    }
    const TableManager& tables = TableManager::Instance();
    const TutorialManager2& tutorials = TutorialManager2::Instance();
    for (const auto& [id, row] : tables.contentsLimitDataDic) {
        const auto content = static_cast<eLimitedContents>(row.contents_type);
        const auto [type, hasEntry] = ConvertContentFromLimitedContent(content);
        if (!hasEntry) {
            continue;
        }
        if (const auto menu = tables.bottomMenuDic_Contents.find(static_cast<int>(type));
            menu != tables.bottomMenuDic_Contents.end() && menu->second.menu_lock) {
            continue;
        }
        bool locked = DataManager::Instance().IsLimitedContent(content);
        if (locked) {
            for (const TutorialOpening& opening : kTutorialOpenings) {
                if (opening.content == content && tutorials.IsCompleted(opening.tutorial)) {
                    RepairContentsLimit(content);
                    locked = false;
                    break;
                }
            }
        }
        // While a tutorial plays, SecretLab opens at tutorial 34 and other contents at 35. A
        // locked Club stays locked during 34 and is repaired during 35.
        if (locked && tutorials.IsTutorialPlaying()) {
            const int step = type == eContentsType::SecretLab ? 34 : 35;
            if (tutorials.CurrentTutorialId() == step) {
                engine::Log::Debug(kTag, "step : " + std::to_string(step));
                RepairContentsLimit(content);
                locked = false;
            }
        }
        // A content may have no entry in the current menu; a repair above has still been made by
        // then.
        if (const auto entry = _contentsDic.find(type); entry != _contentsDic.end()) {
            entry->second->SetLimitedContent(locked);
        }
    }
}

void UIMainLobby::RepairContentsLimit(eLimitedContents type) {
    // The local record is opened at once, without waiting for the answer, and operator[] creates
    // it if there is none. The callback only logs and captures no page, so it may arrive after the
    // lobby has closed.
    DataManager::Instance().LimitedContentsServerData[type].isOpen = true;
    NetworkManager::Instance().RequestContentsRequirementCondition(
        static_cast<int>(type), [type](const ParameterArray&) {
            engine::Log::Debug(kTag, "repaired " + LimitedContentsName(type));
        });
}

void UIMainLobby::ContentsOpen() {
    engine::Log::Debug(kTag, "nowOpenContents : " + LimitedContentsName(nowOpenContents));
    const auto [type, hasEntry] = ConvertContentFromLimitedContent(nowOpenContents);
    if (!hasEntry) {
        return;
    }
    if (const auto entry = _contentsDic.find(type); entry != _contentsDic.end()) {
        // The normal look is switched on before the animation starts. This changes the display
        // only; the server is asked when the animation ends.
        entry->second->SetLimitedContent(false);
        entry->second->PlayOpenAnimation();
        engine::Log::Debug(kTag, "PlayOpenAnimation : " + ContentsName(type));
    }
}

void UIMainLobby::OnOpenAnimationEnd() {
    engine::Log::Debug(kTag, "Tutorial: OnOpenAnimationEnd()" + LimitedContentsName(nowOpenContents));
    engine::Ref<UIMainLobby> self(this);
    NetworkManager::Instance().RequestContentsRequirementCondition(
        static_cast<int>(nowOpenContents), [self](const ParameterArray& results) {
            if (UIMainLobby* live = self.Get()) {
                live->ContentsOpenCallback(results);
            }
        });
}

void UIMainLobby::ContentsOpenCallback(const ParameterArray& results) {
    boost::system::error_code error;
    // With an error code passed in, parse does not throw: bad text gives a null value, body
    // becomes null and id stays 0.
    const boost::json::value sent = boost::json::parse(UIParam::Text(results, 0), error);
    const boost::json::object* body = sent.if_object();
    const boost::json::value* condition = body != nullptr ? body->if_contains("condition") : nullptr;
    int id = 0;
    if (condition != nullptr) {
        // The condition may come as text or as an integer: "12" and 12 both give id 12. That id
        // selects a limit row, and the row's contents_type names the record to open.
        id = condition->is_string() ? Utils::IntConvert(std::string_view(condition->get_string()))
             : condition->is_int64() ? static_cast<int>(condition->get_int64())
                                     : 0;
    }
    const auto& rows = TableManager::Instance().contentsLimitDataDic;
    if (const auto row = rows.find(id); row != rows.end()) {
        DataManager::Instance()
            .LimitedContentsServerData[static_cast<eLimitedContents>(row->second.contents_type)]
            .isOpen = true;
    }
    // Asks only that the forced tutorials are completed; unlike MainLobbyFlowNext, it moves on
    // even while another tutorial is playing.
    if (TutorialManager2::Instance().IsForceTutorialAllCompleted()) {
        mainLobbyFlow.NextFlow();
    }
}

void UIMainLobby::SetContentsOpenNotiState() {
    const DataManager& data = DataManager::Instance();
    for (const auto& [id, row] : TableManager::Instance().contentsLimitDataDic) {
        const auto record =
            data.LimitedContentsServerData.find(static_cast<eLimitedContents>(row.contents_type));
        // Contents already open are stored as 1, so they are not announced again. A content
        // without a server record keeps the flag it had.
        if (record != data.LimitedContentsServerData.end()) {
            engine::Settings::SetInt(OpenNotiKey(row.id), record->second.isOpen ? 1 : 0);
        }
    }
    engine::Settings::SetInt(OpenNotiKey(0),
                             data.m_cMyInfo->journey_difficulty_open_yn == "Y" ? 1 : 0);
}

// The flag reads 0 for still to be announced and 1 for announced, so setting the need writes 0 and
// clearing it writes 1. An id never stored reads as 0.
void UIMainLobby::SetNeedToNotifyOpeningContent(int id) {
    engine::Settings::SetInt(OpenNotiKey(id), 0);
}

void UIMainLobby::ClearNeedToNotifyOpeningContent(int id) {
    engine::Settings::SetInt(OpenNotiKey(id), 1);
}

bool UIMainLobby::IsNotifiedOpeningContent(int id) {
    return engine::Settings::GetInt(OpenNotiKey(id), 0) == 1;
}

void UIMainLobby::SetNotifyOpeningContent(bool isWin, int stageId, std::function<void()> callback) {
    const PlayerData& info = *DataManager::Instance().m_cMyInfo;
    std::vector<int> opened;
    for (const auto& [id, row] : TableManager::Instance().contentsLimitDataDic) {
        // Type 2 needs a win on exactly the stage in limit_condition. Type 1 needs a level at or
        // above it: with a condition of 8, levels 8, 9 and 10 all meet it, and the stored flag
        // keeps the content from being announced at each of them.
        const bool met = (row.limit_type == 2 && isWin && stageId == row.limit_condition) ||
                         (row.limit_type == 1 && info.level >= row.limit_condition);
        if (met && !IsNotifiedOpeningContent(row.id)) {
            ClearNeedToNotifyOpeningContent(row.id);
            opened.push_back(row.contents_type);
        }
    }
    if (info.journey_difficulty_open_yn == "Y" && !IsNotifiedOpeningContent(0)) {
        ClearNeedToNotifyOpeningContent(0);
        // The journey difficulty does not come from a limit row, so it goes into the list as 0,
        // the same id its flag is stored under.
        opened.push_back(0);
    }
    if (opened.empty()) {
        if (callback) {
            callback();
        }
        return;
    }
    // Wrapped because the caller may pass no callback, and calling an empty std::function throws.
    UIAction then = [callback] {
        if (callback) {
            callback();
        }
    };
    if (UIManager::Instance().AddPopup(eUIPopup::UIPopupContentUnlock, {opened, then}, false) ==
        nullptr) {
        // Without the unlock popup the caller's continuation would never run.
        engine::Log::Warning(kTag, "UIPopupContentUnlock cannot open");
        then();
    }
}

// ---- red dots ----

void UIMainLobby::CheckMainLobbyNewMark() {
    UIHomeContentsMenu* menu = uiHomeContentsMenu.Get();
    if (menu != nullptr) {
        // Dots are cleared on buttons and entries first and only switched on below, so a button
        // ends up marked when at least one of its entries is.
        for (auto& category : menu->bottomMenuArr) {
            if (CommonMenuItem* button = category.bottomMenu.Get()) {
                button->SetNewMark(false);
            }
        }
    }
    for (auto& [type, entry] : _contentsDic) {
        entry->SetNewNotice(false);
    }
    CorvenaNewMarkManager& marks = CorvenaNewMarkManager::Instance();
    using C = eContentsType;
    auto check = [&marks](C type) {
        switch (type) {
            case C::Diary: return marks.CheckDiaryLikeRewardMainLobby();
            case C::LuckyShop: return marks.CheckLuckyShopNewMark();
            case C::FashionWeek:
                return marks.CheckVoteRewardNewMark() || marks.CheckFashionWeekSeasonNewMark();
            case C::StyleArena: return marks.CheckFashionAcademySeasonNewMark();
            case C::Club: return marks.CheckClubInMainLobby();
            case C::JangsWorkshop: return marks.CheckJangWorkShop();
            case C::Closet: return marks.CheckClosetNewMark();
            case C::Collection: return marks.CheckCollectRewardNewMarkMainLobby();
            case C::Friends: return marks.CheckFriendReceiveNewMark() || marks.CheckNewFriendNewMark();
            case C::Journey: return marks.CheckJourneyNewMarkMainLobby();
            case C::CreationTheatre: return marks.CheckTheatre();
            case C::Ambassador: return marks.CheckAmbassadorSeason();
            case C::AmbassadorTopRank:
                return marks.CheckAmbassadorNewTopRank() ||
                       marks.CheckAmbassadorTopRankDailyCelebration();
            case C::BrandExhibition: return marks.CheckMainLobbyExhibitionShop();
            case C::InAppShop: return marks.CheckInappShopMainLobby();
            // A type without a rule here gets no red dot from this check.
            default: return false;
        }
    };
    const auto& bottomRows = TableManager::Instance().bottomMenuDic_Contents;
    for (auto& [type, entry] : _contentsDic) {
        if (!check(type)) {
            continue;
        }
        entry->SetNewNotice(true);
        const auto row = bottomRows.find(static_cast<int>(type));
        if (menu == nullptr || row == bottomRows.end()) {
            continue;
        }
        // Categories count from 1, so category 3 marks button 2. Category 0 gives -1, which wraps
        // to a huge size_t; the two tests below turn it away before the array is read.
        const size_t index = static_cast<size_t>(row->second.category - 1);
        if (row->second.category >= 1 && index < menu->bottomMenuArr.size()) {
            if (CommonMenuItem* button = menu->bottomMenuArr[index].bottomMenu.Get()) {
                button->SetNewMark(true);
            }
        }
    }
}

// ---- buttons ----

void UIMainLobby::OnClickChat() {
    ContentsMoveManager::Instance().MoveContents(eMoveContents::Chat);
}

void UIMainLobby::OnClickScreenshot() {
    engine::Ref<UIMainLobby> self(this);
    UIManager::Instance().SetCommonConfirmPopup(
        TableText::GetString("txt_capture"), TableText::GetString("txt_movetocapture_fromlobby_msg"),
        [self] {
            UIMainLobby* live = self.Get();
            if (live == nullptr) {
                return;
            }
            // The page may close while the profile is on its way, so the callback holds its own
            // shared pointer to the page data instead of the page.
            auto pageData = live->_pageData;
            DataManager::Instance().GetMyProfile([pageData](const RecvGetProfile* profile) {
                // Without a profile the capture page is not opened.
                if (profile == nullptr) {
                    return;
                }
                ParameterArray param{pageData->owner_id, *profile, pageData};
                UIManager::Instance().AddUIBaseInfo(
                    UIBaseInfo::Make(eUIPage::UICaptureMyspace, false, param), param, false);
            });
        });
}
