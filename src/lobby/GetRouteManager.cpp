// The routes of a thing, their captions and bits, the refusals, the route history and the top
// bar's captions. Following a route is in GetRouteManagerRoutes.cpp.

#include "lobby/GetRouteManager.h"

#include <array>
#include <string>

#include "core/GameManager.h"
#include "core/TextFormat.h"
#include "engine/log.h"
#include "player/state/craft/eDesignPageState.h"
#include "tables/TableManager.h"
#include "tables/TableText.h"
#include "ui/GetRouteTargets.h"
#include "ui/UIManager.h"
#include "ui/UIPage.h"
#include "ui/UIParam.h"

namespace {

// Turns rows of the route table into route lists, captions, refusal toasts and edits of the page
// stack. GetCurrentRouteData refills one shared list, while WearRouteDic scans the table once and
// keeps its index until Clear. GetRouteButtonText leaves the captioned route in type and
// typeValue, and SetToastPopup builds its message from whatever those two hold at that moment. The
// route history lives in UIManager's uiBaseInfoList: the history methods change it in place, and
// the back caption reads its top two entries.
constexpr const char* kTag = "GetRouteManager";

// Translates the kind into the number the route rows carry in set_kind. A kind outside the three
// gives 0, which is then compared with set_kind like any other number.
int SetKindOf(eUserItemType kind) {
    switch (kind) {
        case eUserItemType::wear: return 2;
        case eUserItemType::item: return 1;
        case eUserItemType::prop: return 3;
    }
    return 0;
}

// The names of eDesignPageState in value order, for the design page's back caption.
constexpr std::array<const char*, 7> kDesignStateNames = {
    "DesignCraft", "Reform", "Upcycle", "JangWorkshop", "SoulRealization", "ClubCraft",
    "SecretLab"};

// The enum value is the index into the names. A value past the array becomes its decimal text
// instead of an out-of-range read: 7 gives "7", and so the caption key "contentname_7".
std::string DesignStateName(eDesignPageState state) {
    const int value = static_cast<int>(state);
    if (value >= 0 && value < static_cast<int>(kDesignStateNames.size())) {
        return kDesignStateNames[static_cast<size_t>(value)];
    }
    return std::to_string(value);
}

// The caption keys of the route types whose button always reads the same.
const tsl::ordered_map<int, std::string>& FixedCaptions() {
    // A route type without a row here, such as 18 or 20, takes the button_language_id of its own
    // table row in GetRouteButtonText.
    static const tsl::ordered_map<int, std::string> keys = {
        {5, "content_name_shop"},
        {6, "content_name_mileageshop_name"},
        {7, "content_name_fahsionweek_shop"},
        {8, "content_name_fahsionacademy_shop"},
        {9, "chipshop_name"},
        {11, "content_name_luckyshop"},
        {13, "content_name_designmaking"},
        {14, "reform_name"},
        {15, "process_name"},
        {16, "workshop_name"},
        {17, "content_name_soulmaking"},
        {19, "content_name_iapshop"},
        {22, "content_name_eventbingo"},
        {23, "content_name_attendance"},
        {24, "mail_name_3"},
        {25, "content_name_daymission"},
        {26, "content_jang_seasonpass"},
    };
    return keys;
}

// The stage of a stage route and its chapter; null when either row is missing.
struct StageAndChapter {
    // Both pointers refer to rows inside TableManager's dictionaries, not to copies, so use them
    // at once and do not keep them across a table load.
    const StoryTables::StageData* stage = nullptr;
    const StoryTables::ChapterData* chapter = nullptr;
};

StageAndChapter FindStage(int stageId) {
    const TableManager& tables = TableManager::Instance();
    StageAndChapter found;
    const auto stage = tables.stageDataDic.find(stageId);
    if (stage == tables.stageDataDic.end()) {
        // A missing stage leaves both pointers null, a missing chapter only the second.
        // WearRouteDic can work with the stage alone; GetRouteButtonText needs both.
        return found;
    }
    found.stage = &stage->second;
    const auto chapter = tables.chapterDataDic.find(stage->second.chapter_id);
    if (chapter != tables.chapterDataDic.end()) {
        found.chapter = &chapter->second;
    }
    return found;
}

}  // namespace

void GetRouteManager::Clear() {
    // The tables load again after a reset; an index kept from the old ones could name routes
    // that no longer exist.
    wearRouteDic.clear();
    // The flag, not an empty map, tells WearRouteDic whether to scan, so it has to fall together
    // with the map. An index that came out empty still counts as built.
    wearRouteDicBuilt = false;
    MonoSingleton::Clear();
}

// ---- routes of a thing ----

const std::vector<GetRouteManager::GetRouteData>& GetRouteManager::GetCurrentRouteData(
    eUserItemType userItemType, int itemId) {
    // The result is a reference to this member, so a list obtained earlier changes under its
    // holder. FocusExchangeShop also searches it a frame after the move, and expects the followed
    // route to be in it.
    routeDataList.clear();
    const int setKind = SetKindOf(userItemType);
    for (const auto& [id, row] : TableManager::Instance().getRouteDataDic) {
        if (row.set_kind == setKind && row.set_id == itemId) {
            routeDataList.push_back(row);
        }
    }
    return routeDataList;
}

const GetRouteManager::GetRouteData* GetRouteManager::FindRoute(int id) const {
    const auto& rows = TableManager::Instance().getRouteDataDic;
    const auto found = rows.find(id);
    return found != rows.end() ? &found->second : nullptr;
}

const tsl::ordered_map<int, eBatchDisassembleRoute>& GetRouteManager::WearRouteDic() {
    if (wearRouteDicBuilt) {
        return wearRouteDic;
    }
    using R = eBatchDisassembleRoute;
    const TableManager& tables = TableManager::Instance();
    for (const auto& [id, row] : tables.getRouteDataDic) {
        // set_kind 1 marks an item (see SetKindOf). Items stay out of the index.
        if (row.set_kind == 1) {
            continue;
        }
        R bit = R::none;
        switch (row.type) {
            case 2: {
                const StageAndChapter found = FindStage(row.type_value);
                if (found.stage != nullptr) {
                    // Difficulty 1 gives girlstage. Any other difficulty, or a stage whose chapter
                    // row is missing, gives goddessstage; a missing stage adds no bit.
                    const bool girl = found.chapter != nullptr && found.chapter->difficulty == 1;
                    bit = girl ? R::girlstage : R::goddessstage;
                }
                break;
            }
            case 5: bit = R::shop; break;
            case 7: bit = R::fashionweekshop; break;
            case 13: bit = R::design; break;
            case 14: bit = R::reform; break;
            case 15: bit = R::upcycle; break;
            case 16: bit = R::workshop; break;
            case 17: bit = R::soul; break;
            case 32: bit = R::fashionweekevent; break;
            default: break;
        }
        // An existing entry is kept and gains the new bit: a wear with a type 5 and a type 14 row
        // ends as shop | reform. Rows of other types still create an entry, so a key in the index
        // may carry no bits at all.
        auto entry = wearRouteDic.try_emplace(row.set_id, R::none).first;
        // tsl::ordered_map exposes the mapped value as const through the iterator's second;
        // value() is the writable access.
        entry.value() = entry->second | bit;
    }
    wearRouteDicBuilt = true;
    return wearRouteDic;
}

// Goes through GetCurrentRouteData and so replaces the shared list. The accepted types differ from
// the index: 8 counts here but has no bit there, while 32 has a bit there but does not count here.
bool GetRouteManager::IsRecommendSetWear(int wearId) {
    for (const GetRouteData& row : GetCurrentRouteData(eUserItemType::wear, wearId)) {
        switch (row.type) {
            case 2: case 5: case 7: case 8: case 13: case 14: case 15: case 16: case 17:
                return true;
            default:
                break;
        }
    }
    return false;
}

std::string GetRouteManager::GetRouteButtonText(int id) {
    const GetRouteData* row = FindRoute(id);
    if (row == nullptr) {
        engine::Log::Error(kTag, "can not found route id : " + std::to_string(id));
        return {};
    }
    // Written before the caption is worked out, so they change even when the stage lookup below
    // fails. An unknown id has already returned and leaves the former values.
    type = row->type;
    typeValue = row->type_value;
    const TableManager& tables = TableManager::Instance();
    switch (row->type) {
        case 2:
        case 4: {
            const StageAndChapter found = FindStage(row->type_value);
            if (found.stage == nullptr || found.chapter == nullptr) {
                engine::Log::Error(kTag, "can not found stage : " + std::to_string(row->type_value));
                return {};
            }
            // Chapter 3 gives "3-". A labyrinth stage 5 then reads as the labyrinth text followed
            // by "3-5".
            const std::string number = std::to_string(found.chapter->chapter_num) + "-";
            if (row->type == 4) {
                return Text("txt_stage_labyrinth") + number +
                       std::to_string(found.stage->stage_num);
            }
            // The order is level text, country name, chapter number, the sub mark for a sub stage,
            // stage number. Sub stage 2 of chapter 3 therefore ends in "3-", the sub text and "2".
            return Text(found.chapter->difficulty == 1 ? "txt_stage_level_1"
                                                       : "txt_stage_level_2") +
                   Text("country_name_" + std::to_string(found.chapter->country_id)) + number +
                   (found.stage->stage_type == StoryTables::StageData::kSubStageType
                        ? Text("common_sub_txt")
                        : std::string()) +
                   std::to_string(found.stage->stage_num);
        }
        // A journey that is not in the table gives an empty caption without a log line, unlike a
        // missing stage; the lucky shop product below does the same.
        case 10: {
            const auto found = tables.eventJourneyClientDataDic.find(row->type_value);
            return found != tables.eventJourneyClientDataDic.end()
                       ? Text(found->second.title_language_id)
                       : std::string();
        }
        case 12: {
            const auto found = tables.luckyShopProductDic.find(row->type_value);
            return found != tables.luckyShopProductDic.end()
                       ? Text(found->second.lucky_product_language_id)
                       : std::string();
        }
        case 32:
            return TextFormat::Format(Text(row->button_language_id),
                                      {FormatArg(row->type_value)});
        default: {
            const auto& fixed = FixedCaptions();
            const auto found = fixed.find(row->type);
            return Text(found != fixed.end() ? found->second : row->button_language_id);
        }
    }
}

// ---- the refusals ----

void GetRouteManager::Toast(const std::string& key) const {
    UIManager::Instance().SetToastPopup(Text(key));
}

// Type 6 gives "route_type_msg_type6"; type 1 with value 2 gives "route_type_msg_type1_2". The two
// members must already describe the refused route.
void GetRouteManager::SetToastPopup() {
    std::string key = "route_type_msg_type" + std::to_string(type);
    if (type == 1) {
        key += '_';
        key += std::to_string(typeValue);
    }
    Toast(key);
}

void GetRouteManager::SetToastEventEnd() {
    Toast("TXT_route_Event_End_Msg");
}

void GetRouteManager::SetToastPopup_EndedEvent() {
    Toast("route_type_msg_type1_2");
}

// ---- route history and captions ----

void GetRouteManager::CheckGetRouteUIBaseInfoList() {
    auto& stack = UIManager::Instance().uiBaseInfoList;
    // A copy of the entries, because the stack is emptied below and refilled from it.
    const std::vector<UIManager::BaseInfoPtr> list = stack;
    int getRouteCount = 0;
    for (const auto& entry : list) {
        if (entry->isGetRoute) {
            ++getRouteCount;
        }
    }
    engine::Log::Debug(kTag, "getRouteCount : " + std::to_string(getRouteCount));
    if (getRouteCount < maxGetRouteCount) {
        return;
    }
    engine::Log::Debug(kTag, "maxGetRouteCount <= getRouteCount");
    stack.clear();
    // The bottom entry is never taken, so the stretch starts at the first route entry above it.
    const int size = static_cast<int>(list.size());
    // With lobby, R1, page, R2, R3, R4, R5, where R marks a route entry, first is 1 and next is 3.
    // R1 and the page opened above it go, leaving lobby, R2, R3, R4, R5.
    int first = size;
    for (int i = 1; i < size; ++i) {
        if (list[static_cast<size_t>(i)]->isGetRoute) {
            first = i;
            break;
        }
    }
    // At least five route entries exist here and at most one is the bottom, so a second one is
    // found and the top entry survives. A maxGetRouteCount below 3 would lose that guarantee.
    int next = size;
    for (int i = first + 1; i < size; ++i) {
        if (list[static_cast<size_t>(i)]->isGetRoute) {
            next = i;
            break;
        }
    }
    for (int i = 0; i < size; ++i) {
        if (i < first || i >= next) {
            stack.push_back(list[static_cast<size_t>(i)]);
        }
    }
}

void GetRouteManager::DeleteToPreGetRouteBaseInfo() {
    UIManager& ui = UIManager::Instance();
    ui.uiBaseInfoList.clear();
    ui.AddUIBaseInfo(UIBaseInfo::Make(eUIPage::UIMainLobby), {}, false);
}

std::string GetRouteManager::SetBackButtonPreInfo() const {
    const auto& stack = UIManager::Instance().uiBaseInfoList;
    if (stack.size() < 2) {
        return {};
    }
    // The size test above makes both the last and the last but one entry valid.
    const UIBaseInfo& current = *stack.back();
    const UIBaseInfo& previous = *stack[stack.size() - 2];

    // While the page shows its inner panel, going back closes the panel: the page names itself.
    const auto* panel = dynamic_cast<const IGetRouteInnerPanelPage*>(current.pageInstance.Get());
    // A null page or one without the interface fails the cast and is captioned by the page below.
    // So is a page with its panel shown that the switch does not list.
    if (panel != nullptr && panel->IsInnerPanelShown()) {
        switch (current.pageEnum) {
            case eUIPage::UIDressRoom: return Text("contentname_UIDressRoom");
            case eUIPage::UIAchievement: return Text("content_name_mission");
            case eUIPage::UIEventDicegame: return Text("contentname_UIEventDicegame");
            case eUIPage::UICreationTheaterMain: return Text("contentname_UICreationTheaterMain");
            default: break;
        }
    }

    if (previous.pageEnum == eUIPage::UIAchievement) {
        return Text("content_name_mission");
    }
    if (previous.pageEnum == eUIPage::UIDesign) {
        // A design page entry keeps its state in parameter 0, and the caption names that state.
        // Without it the error is logged and the plain page name below is used.
        if (const auto* state = UIParam::Get<eDesignPageState>(previous.pageParam, 0)) {
            return Text("contentname_" + DesignStateName(*state));
        }
        engine::Log::Error(kTag, "design page entry without its state");
    }
    return Text("contentname_" + UIPageName(previous.pageEnum));
}

std::string GetRouteManager::GetUpButtonTargetPageName() const {
    return Text("contentname_UIMainLobby");
}
