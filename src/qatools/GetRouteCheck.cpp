/*
 * Checks wears against routes in two directions. Check fills the indexes, then the source checks
 * collect the wears their tables grant, ask HasRoute for a route of the expected type and pass
 * misses on to Record, which gathers labels per wear until PrintError writes them out.
 * CheckRouteData starts from the route rows instead and asks RouteFails whether the named source
 * really grants the wear, so it needs the ticket and VIP lists left behind by Check. The order of
 * the source checks matters, because RecordShopRow acts differently on a wear that an earlier
 * check has already recorded.
 */
#ifdef RUNWAY_QA_TOOLS

#include "qatools/GetRouteCheck.h"

#include <algorithm>
#include <fstream>
#include <unordered_map>
#include <utility>

#include "engine/log.h"

namespace qatools {
namespace {

constexpr std::string_view kTag = "GetRouteCheck";
// The set_kind of route rows whose set_id is a wear id; rows of other kinds never enter the route
// index.
constexpr int kWearKind = 2;
constexpr int kItemKind = 1;
// The traced wear and route only produce debug output; they change no result.
constexpr int kTracedWear = 206009;
constexpr int kTracedRoute = 380;
// The one lucky-shop product whose wears are looked for under EventLuckyShop instead of LuckyShop.
constexpr int kEventLuckyProduct = 10100;
constexpr int kSkippedLuckyProduct = 1;
// With this reward_type a cash package's reward_id is a wear id; with the next one it is the id of
// a wear set.
constexpr int kOneWearPackage = 6;
constexpr int kSetPackage = 7;

using Type = GetRouteCheck::eGetRouteType;

bool Contains(const std::vector<int>& list, int value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

void TraceRoutes(int wearId, const std::vector<GetRouteCheck::Route>& routes) {
    std::string trace = "wearID : " + std::to_string(wearId) +
                        " wearGetRouteDataListDic : " + std::to_string(routes.size());
    for (const GetRouteCheck::Route& route : routes) {
        trace += "\nType : " + std::to_string(route.type) +
                 " TypeValue : " + std::to_string(route.type_value);
    }
    engine::Log::Debug(kTag, trace);
}

// Replaces the whole file, so an empty list still leaves an empty report rather than an old one.
// Binary mode keeps the line ends as plain "\n" on every platform. The folder must exist, since
// opening a stream does not create it.
bool WriteLines(const std::filesystem::path& path, const std::vector<std::string>& lines,
                std::string* error) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    for (const std::string& line : lines) {
        out << line << "\n";
    }
    // Closing before the test flushes the buffer, so a write that fails only at the flush is
    // reported too. A failed open shows up at the same test, as the stream stays in its failed
    // state.
    out.close();
    if (!out) {
        *error = "cannot write " + path.string();
        return false;
    }
    return true;
}

// Works for any table whose rows have a design_wear_id. Table order and duplicates are kept, so a
// wear made by two rows and lacking a route gets its label twice.
template <class Dic>
std::vector<int> DesignWears(const Dic& dic) {
    std::vector<int> wears;
    wears.reserve(dic.size());
    for (const auto& [key, row] : dic) {
        wears.push_back(row.design_wear_id);
    }
    return wears;
}

}  // namespace

// The tables are held by reference and must outlive the checker.
GetRouteCheck::GetRouteCheck(std::filesystem::path reportFolder, const TableManager& tables)
    : reportFolder_(std::move(reportFolder)), tables_(tables) {}

// Costs wears times routes, where GroupRoutesByWear needs one pass over each table. Both must give
// equal contents in equal order, so a change to the filter here belongs there too.
GetRouteCheck::RouteIndex GetRouteCheck::ScanRoutesPerWear(const TableManager& tables) {
    RouteIndex index;
    for (const auto& [wearId, wear] : tables.wearDataDic) {
        std::vector<Route> routes;
        for (const auto& [id, route] : tables.getRouteDataDic) {
            if (route.set_kind == kWearKind && route.set_id == wearId) {
                routes.push_back(route);
            }
        }
        index[wearId] = std::move(routes);
    }
    return index;
}

// Rows are grouped in a hash map first, whose order is arbitrary, and then laid out by walking the
// wear table, which fixes the order of the result.
GetRouteCheck::RouteIndex GetRouteCheck::GroupRoutesByWear(const TableManager& tables) {
    std::unordered_map<int, std::vector<Route>> grouped;
    grouped.reserve(tables.wearDataDic.size());
    for (const auto& [id, route] : tables.getRouteDataDic) {
        // Routes to a wear missing from the wear table are dropped, just as the full scan never
        // reaches them.
        if (route.set_kind == kWearKind && tables.wearDataDic.contains(route.set_id)) {
            grouped[route.set_id].push_back(route);
        }
    }
    RouteIndex index;
    index.reserve(tables.wearDataDic.size());
    for (const auto& [wearId, wear] : tables.wearDataDic) {
        auto found = grouped.find(wearId);
        // A wear without routes still gets an entry, with an empty list. Each wear id comes up
        // once in this walk, so its list can be moved out instead of copied.
        index[wearId] = found == grouped.end() ? std::vector<Route>{} : std::move(found->second);
    }
    return index;
}

// Must run before any check. The ticket lists are appended to, so a second run on the same checker
// would double their wears.
void GetRouteCheck::BuildIndexes() {
    wearGetRouteDataListDic = GroupRoutesByWear(tables_);
    if (auto traced = wearGetRouteDataListDic.find(kTracedWear);
        traced != wearGetRouteDataListDic.end()) {
        TraceRoutes(kTracedWear, traced->second);
    }
    for (const auto& [id, shop] : tables_.shopDataDic) {
        if (shop.GetUserItemType() != eUserItemType::wear) {
            continue;
        }
        // emplace keeps the first shop row that sells a wear and ignores later ones; RecordShopRow
        // relies on this to find that first row.
        if (!wearIDAndShopIDDic.emplace(shop.product_id, id).second) {
            engine::Log::Error(kTag, "상점 중복템 있음");
        }
    }
    for (const auto& [id, ticket] : tables_.wearTicketDataDic) {
        // Several ticket rows may share one wear_ticket_id, each adding a wear to its list. A
        // wear_id of 0 means the row names no wear.
        if (ticket.wear_id != 0) {
            ticketWearIDListDic[ticket.wear_ticket_id].push_back(ticket.wear_id);
        }
    }
}

// Needs the ticket index. With star3_wear_ticket 0, wear_ticket 5 listing wears 10 and 11, and
// wear_id 10, the result is 10, 11, 10. An unknown reward or ticket adds nothing and is not
// reported.
std::vector<int> GetRouteCheck::GetRewardWearList(int rewardID) const {
    std::vector<int> wears;
    const auto reward = tables_.rewardDataDic.find(rewardID);
    if (reward == tables_.rewardDataDic.end()) {
        return wears;
    }
    for (const int ticket : {reward->second.star3_wear_ticket, reward->second.wear_ticket}) {
        if (ticket == 0) {
            continue;
        }
        if (const auto list = ticketWearIDListDic.find(ticket); list != ticketWearIDListDic.end()) {
            wears.insert(wears.end(), list->second.begin(), list->second.end());
        }
    }
    if (reward->second.wear_id != 0) {
        wears.push_back(reward->second.wear_id);
    }
    return wears;
}

// Any route of the type is enough, whatever its type_value. A wear that is not in the index counts
// as having no route.
bool GetRouteCheck::HasRoute(int wearId, eGetRouteType type) const {
    const auto routes = wearGetRouteDataListDic.find(wearId);
    return routes != wearGetRouteDataListDic.end() &&
           std::any_of(routes->second.begin(), routes->second.end(),
                       [type](const Route& r) { return r.type == static_cast<int>(type); });
}

// The stricter form: one and the same row must match both the type and the source it names, such
// as a stage id.
bool GetRouteCheck::HasRoute(int wearId, eGetRouteType type, int typeValue) const {
    const auto routes = wearGetRouteDataListDic.find(wearId);
    return routes != wearGetRouteDataListDic.end() &&
           std::any_of(routes->second.begin(), routes->second.end(), [&](const Route& r) {
               return r.type == static_cast<int>(type) && r.type_value == typeValue;
           });
}

// The first label creates the entry and later ones are joined to it, so "Reform" after "Shop"
// gives "Shop, Reform". The map keeps insertion order, so the report lists wears in the order they
// first failed.
void GetRouteCheck::Record(int wearId, std::string_view label) {
    auto [entry, fresh] = errorWearIDDic.try_emplace(wearId, std::string(label));
    if (!fresh) {
        // The ordered map exposes values through its iterator as const; value() is the way to
        // change one in place.
        entry.value() += ", ";
        entry.value() += label;
    }
}

// Does not remove duplicates: a wear listed twice without a route is recorded twice.
void GetRouteCheck::CheckWearRouteData(const std::vector<int>& wearList,
                                       std::string_view contentsName, eGetRouteType contentsType) {
    for (const int wear : wearList) {
        if (!HasRoute(wear, contentsType)) {
            Record(wear, contentsName);
        }
    }
}

// The route must name this very stage. If stages 3 and 5 both grant a wear and its only Stage
// route has type_value 3, it is recorded as "Stage : 5".
void GetRouteCheck::CheckStage() {
    for (const auto& [stageId, stage] : tables_.stageDataDic) {
        for (const int wear : GetRewardWearList(stage.reward_id)) {
            if (!HasRoute(wear, Type::Stage, stageId)) {
                Record(wear, "Stage : " + std::to_string(stageId));
            }
        }
    }
}

void GetRouteCheck::CheckFashionWeek() {
    for (const auto& rank : tables_.fashionWeekRankRewardList) {
        for (const int wear : GetRewardWearList(rank.reward_id)) {
            // Ranks may share rewards; keeping each wear once means its label is added once.
            if (!Contains(rankRewardWearIDList, wear)) {
                rankRewardWearIDList.push_back(wear);
            }
        }
    }
    // Wears from rank rewards are looked for under the PotatoChipShop route type, while the report
    // label names the ranking.
    CheckWearRouteData(rankRewardWearIDList, "FashionWeekRank", Type::PotatoChipShop);
}

// Handles a shop row that no route covers. What is recorded depends on the first shop row selling
// the wear, which may be a different row from this one, and on whether the wear already has an
// entry.
void GetRouteCheck::RecordShopRow(const ShopTables::ShopData& row) {
    const int wear = row.product_id;
    const auto first = wearIDAndShopIDDic.find(wear);
    const auto firstRow =
        first == wearIDAndShopIDDic.end() ? tables_.shopDataDic.end()
                                          : tables_.shopDataDic.find(first->second);
    const bool firstIsMileage =
        firstRow != tables_.shopDataDic.end() && firstRow->second.exhibit_type == 2;
    // A wear with no entry so far gets one only if its first shop row has exhibit_type 2. One with
    // an entry goes on to the label for this row: with a first row of exhibit_type 2 and this row
    // of 3, both "Shop" and "PotatoChipShop" are added.
    if (!errorWearIDDic.contains(wear)) {
        if (firstIsMileage) {
            Record(wear, "Shop");
        }
        return;
    }
    if (firstIsMileage) {
        Record(wear, "Shop");
    }
    // Indexed directly by exhibit_type; the empty slot 0 only shifts the rest, and the range test
    // below keeps the index inside the array.
    static constexpr std::string_view kByExhibit[] = {"",         "Shop",           "MileageShop",
                                                      "PotatoChipShop", "PrincessCoinShop",
                                                      "HonorCoinShop"};
    if (row.exhibit_type >= 1 && row.exhibit_type <= 5) {
        Record(wear, kByExhibit[row.exhibit_type]);
    }
}

// A row is covered through its exhibit type or its pay type, whichever matches. An exhibit_type 1
// row paid in honor_coin passes with either a Shop or an HonorCoinShop route.
void GetRouteCheck::CheckShop() {
    for (const auto& [id, row] : tables_.shopDataDic) {
        if (row.GetUserItemType() == eUserItemType::item || row.exhibit_type == 6) {
            continue;
        }
        const int wear = row.product_id;
        const ePayType pay = row.GetPayType();
        const bool covered =
            (row.exhibit_type == 1 && HasRoute(wear, Type::Shop)) ||
            (row.exhibit_type == 2 && HasRoute(wear, Type::MileageShop)) ||
            (pay == ePayType::princess_coin && HasRoute(wear, Type::PrincessCoinShop)) ||
            (pay == ePayType::honor_coin && HasRoute(wear, Type::HonorCoinShop)) ||
            (pay == ePayType::potato_chip && HasRoute(wear, Type::PotatoChipShop));
        if (!covered) {
            RecordShopRow(row);
        }
    }
}

// The product number also serves as the wear ticket id, so a product without an entry in the
// ticket index has no wears to check. For ordinary products the route must name the product in
// type_value; for the event product any EventLuckyShop route will do.
void GetRouteCheck::CheckLuckyShop() {
    for (const auto& [product, row] : tables_.luckyShopProductDic) {
        if (product == kSkippedLuckyProduct) {
            continue;
        }
        const auto ticket = ticketWearIDListDic.find(product);
        if (ticket == ticketWearIDListDic.end()) {
            continue;
        }
        const bool event = product == kEventLuckyProduct;
        for (const int wear : ticket->second) {
            const bool covered = event ? HasRoute(wear, Type::EventLuckyShop)
                                       : HasRoute(wear, Type::LuckyShop, product);
            if (!covered) {
                Record(wear, event ? "EventLuckyShop" : "LuckyShop");
            }
        }
    }
}

// This check and the four after it compare only the route type, so a wear passes even if its route
// names another row of the same table.
void GetRouteCheck::CheckDesign() {
    CheckWearRouteData(DesignWears(tables_.wearCraftMaterialDic), "CraftDesign", Type::CraftDesign);
}
void GetRouteCheck::CheckSoul() {
    CheckWearRouteData(DesignWears(tables_.soulDic), "CraftSoul", Type::CraftSoul);
}
void GetRouteCheck::CheckReform() {
    CheckWearRouteData(DesignWears(tables_.clothReformDataDic), "Reform", Type::ClothReform);
}
void GetRouteCheck::CheckProcessDesign() {
    CheckWearRouteData(DesignWears(tables_.upcycleDataDic), "Upcycle", Type::ProcessDesign);
}
void GetRouteCheck::CheckWorkshop() {
    CheckWearRouteData(DesignWears(tables_.jangWorkshopDataDic), "Workshop", Type::ClothWorkshop);
}

// An unknown set gives an empty list, so callers need no check of their own.
std::vector<int> GetRouteCheck::SetWears(int setId) const {
    std::vector<int> wears;
    if (const auto set = tables_.wearSetDataDic.find(setId); set != tables_.wearSetDataDic.end()) {
        for (const auto& [type, wear] : set->second.GetWearSetDic()) {
            wears.push_back(wear);
        }
    }
    return wears;
}

// Fills the wear list of every level first and checks afterwards. The lists stay in a member
// because RouteFails looks up Vip routes in them.
void GetRouteCheck::CheckVIPReward() {
    for (const auto& [key, level] : tables_.vipLevelDataDic) {
        if (level.level == 0) {
            continue;
        }
        std::vector<int> wears = GetRewardWearList(level.level_up_reward);
        if (level.level_up_reward_collection != 0) {
            const std::vector<int> set = SetWears(level.level_up_reward_collection);
            wears.insert(wears.end(), set.begin(), set.end());
        }
        // Assigns rather than appends, so if two rows had the same level the later one would
        // replace the earlier.
        vipRewardWearIDDic[level.level] = std::move(wears);
    }
    for (const auto& [level, wears] : vipRewardWearIDDic) {
        CheckWearRouteData(wears, "VIPReward", Type::Vip);
    }
}

void GetRouteCheck::CheckInappShop() {
    std::vector<int> wears;
    for (const auto& [id, package] : tables_.cashPackageDataDic) {
        // reward_type decides how reward_id is read; packages of other types are passed over.
        if (package.reward_type == kOneWearPackage) {
            wears.push_back(package.reward_id);
        } else if (package.reward_type == kSetPackage) {
            const std::vector<int> set = SetWears(package.reward_id);
            wears.insert(wears.end(), set.begin(), set.end());
        }
    }
    CheckWearRouteData(wears, "InappShop", Type::InappShop);
}

void GetRouteCheck::CheckAttendance() {
    std::vector<int> wears;
    for (const auto& [season, set] : tables_.attWearSetDataDic) {
        for (const auto& [type, wear] : set.seasonWearSet) {
            // A slot holding 0 has no wear and would otherwise be recorded as wear 0.
            if (wear != 0) {
                wears.push_back(wear);
            }
        }
    }
    CheckWearRouteData(wears, "Attendance", Type::Attendance);
}

void GetRouteCheck::CheckCollectionComplete() {
    std::vector<int> wears;
    // The wear to check is the key of this table; the set it belongs to is not needed.
    for (const auto& [wear, set] : tables_.setRewardSetIdDic) {
        wears.push_back(wear);
    }
    CheckWearRouteData(wears, "CollectionComplete", Type::CollectionComplete);
}

// The call order also sets the order of labels within a report line. CheckRouteData is not part of
// this run and has to be called separately, afterwards.
bool GetRouteCheck::Check(std::string* error) {
    BuildIndexes();
    CheckStage();
    CheckFashionWeek();
    CheckShop();
    CheckLuckyShop();
    CheckDesign();
    CheckSoul();
    CheckReform();
    CheckProcessDesign();
    CheckWorkshop();
    CheckVIPReward();
    CheckInappShop();
    CheckAttendance();
    CheckCollectionComplete();
    return PrintError(error);
}

// Rewrites both files from the lists as they stand, so it can be called again after more checks.
// If the first file fails, the second is not attempted.
bool GetRouteCheck::PrintError(std::string* error) const {
    std::vector<std::string> wearLines;
    wearLines.reserve(errorWearIDDic.size());
    for (const auto& [wear, text] : errorWearIDDic) {
        wearLines.push_back(std::to_string(wear) + "\t" + text);
    }
    if (!WriteLines(reportFolder_ / "WearError.txt", wearLines, error) ||
        !WriteLines(reportFolder_ / "RouteError.txt", errorRoute, error)) {
        return false;
    }
    engine::Log::Info(kTag, "RouteDone");
    return true;
}

// True when the source named by type_value is missing or does not grant the wear in set_id. A Vip
// route with type_value 4 passes only if level 4 has a list holding that wear. Types without a
// case here pass unchecked.
bool GetRouteCheck::RouteFails(const Route& route) const {
    const auto ticketHas = [this](int ticket, int wear) {
        const auto list = ticketWearIDListDic.find(ticket);
        return list != ticketWearIDListDic.end() && Contains(list->second, wear);
    };
    switch (static_cast<Type>(route.type)) {
        case Type::Stage: {
            const auto stage = tables_.stageDataDic.find(route.type_value);
            return stage == tables_.stageDataDic.end() ||
                   !Contains(GetRewardWearList(stage->second.reward_id), route.set_id);
        }
        case Type::Shop: {
            const auto shop = tables_.shopDataDic.find(route.type_value);
            return shop == tables_.shopDataDic.end() || shop->second.product_id != route.set_id;
        }
        case Type::EventExchange:
            return !Contains(eventExchangeWearIDList, route.set_id);
        // For both lucky-shop types type_value is a wear ticket id, looked up in the ticket index.
        case Type::LuckyShop:
        case Type::EventLuckyShop:
            return !ticketHas(route.type_value, route.set_id);
        case Type::CraftDesign: {
            const auto design = tables_.wearCraftMaterialDic.find(route.type_value);
            return design == tables_.wearCraftMaterialDic.end() ||
                   design->second.design_wear_id != route.set_id;
        }
        case Type::CraftSoul: {
            const auto soul = tables_.soulDic.find(route.type_value);
            return soul == tables_.soulDic.end() || soul->second.design_wear_id != route.set_id;
        }
        case Type::Vip: {
            const auto level = vipRewardWearIDDic.find(route.type_value);
            return level == vipRewardWearIDDic.end() || !Contains(level->second, route.set_id);
        }
        case Type::TempleTower: {
            const auto key = templeTowerWearIDList.find(route.type_value);
            return key == templeTowerWearIDList.end() || !Contains(key->second, route.set_id);
        }
        default:
            return false;
    }
}

// Walks all rows except those of the item kind, and adds one line per failing row.
void GetRouteCheck::CheckRouteData() {
    for (const auto& [id, route] : tables_.getRouteDataDic) {
        if (id == kTracedRoute) {
            engine::Log::Debug(kTag, std::to_string(route.type_value) + "\n" +
                                         std::to_string(route.set_id) + "\n" +
                                         std::to_string(route.type));
        }
        if (route.set_kind == kItemKind || !RouteFails(route)) {
            continue;
        }
        std::string line = std::to_string(id);
        const auto type = static_cast<Type>(route.type);
        // Lucky-shop failures say more than the id. For route 12 with type_value 40, a ticket 40
        // missing from the index gives "12 Type_ValueError 40"; a LuckyShop route whose ticket
        // exists but lacks the wear gives "12set_idError".
        if (type == Type::LuckyShop || type == Type::EventLuckyShop) {
            if (!ticketWearIDListDic.contains(route.type_value)) {
                line += " Type_ValueError " + std::to_string(route.type_value);
            } else if (type == Type::LuckyShop) {
                line += "set_idError";
            }
        }
        errorRoute.push_back(std::move(line));
    }
}

}  // namespace qatools

#endif
