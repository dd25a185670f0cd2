#pragma once
// The where-to-get route audit: walks the tables wears really come from (stage rewards, shops,
// lucky-draw tickets, recipes, VIP levels, in-app packages, attendance sets, collection rewards)
// and lists every wear one of them grants that has no route of the matching kind. One checker
// serves one run: its lists are filled by Check and never cleared. Reports go to the folder the
// checker is made with ("WearError.txt", "RouteError.txt").

#ifdef RUNWAY_QA_TOOLS

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include <tsl/ordered_map.h>

#include "tables/TableManager.h"

namespace qatools {

class GetRouteCheck {
public:
    enum class eGetRouteType : int {
        Not_Exist = 1,
        Stage = 2,
        EventStage = 3,
        LabyrinthStage = 4,
        Shop = 5,
        MileageShop = 6,
        PrincessCoinShop = 7,
        HonorCoinShop = 8,
        PotatoChipShop = 9,
        EventExchange = 10,
        LuckyShop = 11,
        EventLuckyShop = 12,
        CraftDesign = 13,
        ClothReform = 14,
        ProcessDesign = 15,
        ClothWorkshop = 16,
        CraftSoul = 17,
        Closet = 18,
        InappShop = 19,
        Vip = 20,
        TempleTower = 21,
        Bingo = 22,
        Attendance = 23,
        CollectionComplete = 24,
        DailyMission = 25,
        Achievement = 26,
        LuckyCard = 27,
    };
    using Route = MenuTables::GetRouteData;
    using RouteIndex = tsl::ordered_map<int, std::vector<Route>>;

    explicit GetRouteCheck(std::filesystem::path reportFolder,
                           const TableManager& tables = TableManager::Instance());

    tsl::ordered_map<int, std::string> errorWearIDDic;
    std::vector<std::string> errorRoute;
    RouteIndex wearGetRouteDataListDic;
    tsl::ordered_map<int, int> wearIDAndShopIDDic;
    tsl::ordered_map<int, std::vector<int>> ticketWearIDListDic;
    std::vector<int> rankRewardWearIDList;
    tsl::ordered_map<int, std::vector<int>> vipRewardWearIDDic;
    // Nothing says which wears the event exchange and the temple tower grant: left empty, so
    // every route of those kinds fails the route check.
    std::vector<int> eventExchangeWearIDList;
    tsl::ordered_map<int, std::vector<int>> templeTowerWearIDList;

    // Builds the indexes, runs the thirteen source checks and writes both reports. False, with
    // `error`, when a report cannot be written.
    bool Check(std::string* error);
    void CheckStage();
    void CheckFashionWeek();
    void CheckShop();
    void CheckLuckyShop();
    void CheckDesign();
    void CheckSoul();
    void CheckReform();
    void CheckProcessDesign();
    void CheckWorkshop();
    void CheckVIPReward();
    void CheckInappShop();
    void CheckAttendance();
    void CheckCollectionComplete();
    // Checks every route row against the source it names; failures go to errorRoute and reach a
    // file only through a later PrintError. Relies on the indexes of Check.
    void CheckRouteData();
    // A reward's wears: its three-star ticket's, its ticket's, then its own wear; duplicates stay.
    std::vector<int> GetRewardWearList(int rewardID) const;
    void CheckWearRouteData(const std::vector<int>& wearList, std::string_view contentsName,
                            eGetRouteType contentsType);
    bool PrintError(std::string* error) const;

    // The route index in one pass over the route table, grouped by wear and laid out in wear-table
    // order, each wear's rows in route-table order.
    static RouteIndex GroupRoutesByWear(const TableManager& tables);
    // The same index by a scan of the whole route table for every wear.
    static RouteIndex ScanRoutesPerWear(const TableManager& tables);

private:
    void BuildIndexes();
    bool HasRoute(int wearId, eGetRouteType type) const;
    bool HasRoute(int wearId, eGetRouteType type, int typeValue) const;
    void Record(int wearId, std::string_view label);
    void RecordShopRow(const ShopTables::ShopData& row);
    bool RouteFails(const Route& route) const;
    std::vector<int> SetWears(int setId) const;

    std::filesystem::path reportFolder_;
    const TableManager& tables_;
};

}  // namespace qatools

#endif
