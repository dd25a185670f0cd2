#pragma once
// The analytics-event manager: maps game actions to named analytics events. A game reset empties
// only its context dictionary; the Korean text table and the started flag last the whole run.
//
// Events go through the event catalogue (FirebaseEvent) and AnalyticsTool::LogCustomEvent to the
// platform's analytics-event client, and only once the platform services are ready (see
// analytics/AnalyticsTool.h). Names in
// events are the Korean texts of the game's texts (korStringDic) once the main lobby runs, the
// texts of the player's language before it, so every player's events carry the same names.
// Main thread only.

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <tsl/ordered_map.h>

#include <boost/describe/class.hpp>

#include "core/eDispatchItem.h"
#include "tables/eSkillCardAttribute.h"
#include "analytics/AnalyticsTool.h"
#include "core/MonoSingleton.h"
#include "core/TolerantConverters.h"
#include "player/state/club/ClubRecords.h"
#include "tables/ClubTables.h"
#include "player/state/craft/CraftRecords.h"
#include "engine/json_record.h"
#include "engine/routine.h"
#include "net/RequestEvents.h"
#include "player/RewardInfo.h"
#include "player/ServerMailItemData.h"
#include "core/eRewardType.h"
#include "tables/eUserItemType.h"
#include "core/eWealthType.h"
#include "tables/AcademyTables.h"
#include "tables/CraftTables.h"
#include "tables/TrainingTables.h"
#include "tables/eItemType.h"
#include "tables/ClubTables.h"

class RewardInfo;
struct ServerJourneyRewardData;

class FirebaseLogManager : public MonoSingleton<FirebaseLogManager> {
public:
    // The source of a gain or the target of a spending, as events carry it.
    enum class entity {
        None = 0, Etc = 1, Join = 2, LoginApp = 3, LoginAsCharacter = 4, InAppPurchase = 5,
        ShopPurchase = 6, Trade = 7, WatchAd = 8, PlayQuest = 9, GetBonus = 10,
        ChangeCharacterArchetype = 11, ChangeStat = 12, ChangeCustomAbility = 13, PlayStage = 14,
        GetCharacter = 15, GetCurrency = 16, GetInfrastructure = 17, GetPet = 18, GetToken = 19,
        GetConsumable = 20, GetMaterial = 21, GetEquipment = 22, GetCosmetic = 23,
        GetRandomBox = 24, UseCurrency = 25, EquipInfrastructure = 26, UnequipInfrastructure = 27,
        EquipPet = 28, UnequipPet = 29, UseToken = 30, UseConsumable = 31, UseMaterial = 32,
        EquipEquipment = 33, UnequipEquipment = 34, EquipCosmetic = 35, UnequipCosmetic = 36,
        OpenRandomBox = 37, EquipSkill = 38, UnequipSkill = 39, DismissCharacter = 40,
        DismissInfrastructure = 41, DismissPet = 42, DismissToken = 43, DismissConsumable = 44,
        DismissMaterial = 45, DismissEquipment = 46, DismissCosmetic = 47, DismissRandomBox = 48,
        LevelUpCharacter = 49, LevelUpInfrastructure = 50, LevelUpPet = 51, LevelUpConsumable = 52,
        LevelUpMaterial = 53, LevelUpEquipment = 54, LevelUpCosmetic = 55, LevelUpSkill = 56,
        Deposit = 57, Withdraw = 58, FinishedTutorial = 59,
    };
    enum class stageType { Unknown = 0, PvP = 1, PvE = 2 };
    enum class questStatus { Accept = 0, Clear = 1, Fail = 2, Abandon = 3, Timeover = 4 };
    enum class stageStatus { Start = 0, Win = 1, Lose = 2, Draw = 3, Quit = 4, Timeout = 5, Error = 6 };
    // The other kinds the catalogue's events carry.
    enum class storageType { Unknown = 0, Personal = 1, Guild = 2 };
    enum class equipStatus { Equip = 0, Unequip = 1 };
    enum class adviceStatus { Impress = 0, Open = 1, Dismiss = 2, Interact = 3 };
    enum class messageStatus { Impress = 0, Open = 1, Dismiss = 2, Interact = 3 };
    enum class adType { Interstitial = 0, Reward = 1 };
    enum class adStatus { Ready = 0, Start = 1, Quit = 2, End = 3 };
    // Where an advert was placed: the entities without None, WatchAd and the currency ones.
    enum class adPlacement {
        Etc = 0, Join = 1, LoginApp = 2, LoginAsCharacter = 3, InAppPurchase = 4, ShopPurchase = 5,
        Trade = 6, PlayQuest = 7, GetBonus = 8, ChangeCharacterArchetype = 9, ChangeStat = 10,
        ChangeCustomAbility = 11, PlayStage = 12, GetCharacter = 13, GetInfrastructure = 14,
        GetPet = 15, GetToken = 16, GetConsumable = 17, GetMaterial = 18, GetEquipment = 19,
        GetCosmetic = 20, GetRandomBox = 21, EquipInfrastructure = 22, UnequipInfrastructure = 23,
        EquipPet = 24, UnequipPet = 25, UseToken = 26, UseConsumable = 27, UseMaterial = 28,
        EquipEquipment = 29, UnequipEquipment = 30, EquipCosmetic = 31, UnequipCosmetic = 32,
        OpenRandomBox = 33, EquipSkill = 34, UnequipSkill = 35, DismissCharacter = 36,
        DismissInfrastructure = 37, DismissPet = 38, DismissToken = 39, DismissConsumable = 40,
        DismissMaterial = 41, DismissEquipment = 42, DismissCosmetic = 43, DismissRandomBox = 44,
        LevelUpCharacter = 45, LevelUpInfrastructure = 46, LevelUpPet = 47, LevelUpConsumable = 48,
        LevelUpMaterial = 49, LevelUpEquipment = 50, LevelUpCosmetic = 51, LevelUpSkill = 52,
        Deposit = 53, Withdraw = 54, FinishedTutorial = 55,
    };
    // The ISO 4217 alphabetic currency codes in alphabetical order, numbered from 0.
    enum class currencyCode {
        AED = 0, AFN = 1, ALL = 2, AMD = 3, ANG = 4, AOA = 5, ARS = 6, AUD = 7, AWG = 8, AZN = 9,
        BAM = 10, BBD = 11, BDT = 12, BGN = 13, BHD = 14, BIF = 15, BMD = 16, BND = 17, BOB = 18,
        BOV = 19, BRL = 20, BSD = 21, BTN = 22, BWP = 23, BYN = 24, BZD = 25, CAD = 26, CDF = 27,
        CHE = 28, CHF = 29, CHW = 30, CLF = 31, CLP = 32, CNY = 33, COP = 34, COU = 35, CRC = 36,
        CUC = 37, CUP = 38, CVE = 39, CZK = 40, DJF = 41, DKK = 42, DOP = 43, DZD = 44, EGP = 45,
        ERN = 46, ETB = 47, EUR = 48, FJD = 49, FKP = 50, GBP = 51, GEL = 52, GHS = 53, GIP = 54,
        GMD = 55, GNF = 56, GTQ = 57, GYD = 58, HKD = 59, HNL = 60, HRK = 61, HTG = 62, HUF = 63,
        IDR = 64, ILS = 65, INR = 66, IQD = 67, IRR = 68, ISK = 69, JMD = 70, JOD = 71, JPY = 72,
        KES = 73, KGS = 74, KHR = 75, KMF = 76, KPW = 77, KRW = 78, KWD = 79, KYD = 80, KZT = 81,
        LAK = 82, LBP = 83, LKR = 84, LRD = 85, LSL = 86, LYD = 87, MAD = 88, MDL = 89, MGA = 90,
        MKD = 91, MMK = 92, MNT = 93, MOP = 94, MRU = 95, MUR = 96, MVR = 97, MWK = 98, MXN = 99,
        MXV = 100, MYR = 101, MZN = 102, NAD = 103, NGN = 104, NIO = 105, NOK = 106, NPR = 107,
        NZD = 108, OMR = 109, PAB = 110, PEN = 111, PGK = 112, PHP = 113, PKR = 114, PLN = 115,
        PYG = 116, QAR = 117, RON = 118, RSD = 119, RUB = 120, RWF = 121, SAR = 122, SBD = 123,
        SCR = 124, SDG = 125, SEK = 126, SGD = 127, SHP = 128, SLL = 129, SOS = 130, SRD = 131,
        SSP = 132, STN = 133, SVC = 134, SYP = 135, SZL = 136, THB = 137, TJS = 138, TMT = 139,
        TND = 140, TOP = 141, TRY = 142, TTD = 143, TWD = 144, TZS = 145, UAH = 146, UGX = 147,
        USD = 148, USN = 149, UYI = 150, UYU = 151, UYW = 152, UZS = 153, VES = 154, VND = 155,
        VUV = 156, WST = 157, XAF = 158, XAG = 159, XAU = 160, XBA = 161, XBB = 162, XBC = 163,
        XBD = 164, XCD = 165, XDR = 166, XOF = 167, XPD = 168, XPF = 169, XPT = 170, XSU = 171,
        XTS = 172, XUA = 173, XXX = 174, YER = 175, ZAR = 176, ZMW = 177, ZWL = 178,
    };
    // The analytics kind of a thing gained, used or held.
    enum class eTentuItemType {
        None = 0,
        Currency = 1,
        Token = 2,
        Consumable = 3,
        Material = 4,
        Infrastructure = 5,
        Equipment = 6,
        Cosmetic = 7,
        Randombox = 8,
    };
    // How a stage play-count charge was paid, as OnJourneyCharge takes it.
    enum class eJourneyChargeCost { InappSapphire = 0, FreeSapphire = 1, Item = 2, FreeCharge = 3 };

    static constexpr const char* _DUMMY_CHARACTER_ID_ = "DUMMY_CHARACTER";

    // The Korean slugs of the style arena's, the fashion week's and the brand ambassador's
    // events; the arena's own name and the vote ticket's are texts of the language table,
    // looked up anew at each use (slug_style_arena, slug_brand_ambassador_vote_ticket).
    static constexpr const char* slug_arena_stadium =
        "\xEC\x95\x84\xEB\xA0\x88\xEB\x82\x98\x20\xEC\x8A\xA4\xED\x83\x80\xEB\x94\x94\xEC\x9B\x80";  // 아레나 스타디움
    static constexpr const char* slug_battle = "\xEB\x8C\x80\xEC\xA0\x84";                    // 대전
    static constexpr const char* slug_ticket = "\xED\x8B\xB0\xEC\xBC\x93";                    // 티켓
    static constexpr const char* slug_style_arena_point = "\xEC\x8A\xB9\xEC\xA0\x90";         // 승점
    static constexpr const char* slug_reward = "\xEB\xB3\xB4\xEC\x83\x81";                    // 보상
    static constexpr const char* slug_mission = "\xEB\xAF\xB8\xEC\x85\x98";                   // 미션
    static constexpr const char* slug_fashion_week =
        "\xED\x8C\xA8\xEC\x85\x98\xEC\x9C\x84\xED\x81\xAC";  // 패션위크
    static constexpr const char* slug_super_k_week =
        "\xEC\x8A\x88\xED\x8D\xBCK\xEC\x9C\x84\xED\x81\xAC";  // 슈퍼K위크
    static constexpr const char* slug_vote = "\xED\x88\xAC\xED\x91\x9C";  // 투표
    static constexpr const char* slug_brand_ambassador =
        "\xEB\xB8\x8C\xEB\x9E\x9C\xEB\x93\x9C\x20\xEC\x95\xB0\xEB\xB0\xB0\xEC\x84\x9C\xEB\x8D\x94";  // 브랜드 앰배서더
    static constexpr const char* slug_acheivement = "\xEC\x97\x85\xEC\xA0\x81";  // 업적
    static constexpr const char* slug_ambassador_minigame =
        "\xEC\x95\xB0\xEB\xB0\xB0\xEC\x84\x9C\xEB\x8D\x94\x20\xEB\xAF\xB8\xEB\x8B\x88\xEA\xB2\x8C\xEC\x9E\x84";  // 앰배서더 미니게임
    static constexpr int ambassador_vote_ticket_id = 17001;
    static constexpr const char* slug_ambassador_top_rank =
        "\xEB\xAA\x85\xEC\x98\x88\xEC\x9D\x98\x20\xEC\xA0\x84\xEB\x8B\xB9";  // 명예의 전당
    static constexpr const char* slug_celebration = "\xEC\xB6\x95\xED\x95\x98\xED\x95\x98\xEA\xB8\xB0";  // 축하하기
    // The training's and the disassembly's slugs, and the temple girls' gifts'.
    static constexpr const char* slug_training = "\xED\x8A\xB8\xEB\xA0\x88\xEC\x9D\xB4\xEB\x8B\x9D";  // 트레이닝
    static constexpr const char* slug_normal_training = "\xEC\x9D\xBC\xEB\xB0\x98\xED\x9B\x88\xEB\xA0\xA8";  // 일반훈련
    static constexpr const char* slug_hard_training = "\xEA\xB3\xA0\xEA\xB8\x89\xED\x9B\x88\xEB\xA0\xA8";  // 고급훈련
    static constexpr const char* slug_disassemble = "\xEB\xB6\x84\xED\x95\xB4";  // 분해
    static constexpr const char* slug_girl_temple =
        "\xEC\x9E\xA5\xEC\x9D\x98\x20\xEC\x9A\xB0\xEC\xA0\x95\x20\xEB\x85\xB8\xED\x8A\xB8";  // 장의 우정 노트
    static constexpr const char* slug_girl_temple_like_point = "\xED\x98\xB8\xEA\xB0\x90\xEB\x8F\x84";  // 호감도
    std::string slug_style_arena() const;
    std::string slug_brand_ambassador_vote_ticket() const;
    // "슈퍼K위크 컬렉션 보상", "패션위크 투표 보상" and "패션위크 투표 일일 횟수".
    static std::string slug_super_k_week_collection_reward();
    static std::string slug_fashion_week_vote_reward();
    static std::string slug_fasion_week_vote_daily_trial_count();

    // Whether Init has run since the program started (a reset does not clear it).
    static bool Initialized() { return _initialized; }

    // Marks the host object to survive scene switches and records that the manager started.
    void Init() override;
    // Empties the context dictionary; korStringDic stays.
    void Clear() override;

    // ---- feature events ----
    // A new account: "Join" and "GetCharacter" for the player.
    void OnEventJoin();
    // An existing account signed in: "LoginApp" with the app version, and "LoginAsCharacter".
    void OnEventLoginApp();
    // `count` hearts gained by the automatic recharge: one currency-gain event whose total is the
    // account record's heart balance (which already holds them).
    void OnRechargeHeart(int count);
    // Hearts sent to friends: one bonus record per heart.
    void OnSocialFriendSendHearts(int count);
    // A story or event stage started: its play, and the hearts its chapter asks (chapter types 1
    // to 3 only) against the heart balance as the cache holds it.
    void OnJourneyStart(int stageId);
    // A stage play-count charge, before the cache takes the answer: what was paid (none for a free
    // charge; `cost` × `buyCount` of the sapphire pool or of the ticket item `ticketId`) and the
    // stage ticket gained.
    void OnJourneyCharge(int stageId, int costType, int cost, int buyCount, int ticketId);
    // A stage result answered: the stage's outcome (`result` a UIContest::eResult: win 0, draw 2,
    // anything else a loss) and, with a reward record, the level reached, the coins and the
    // rewards won, which the cache does not hold yet.
    void OnJourneyFinish(int stageId, int result, const ServerJourneyRewardData* serverJourneyRewardData);
    // `count` auto-played clears, after the answer reached the cache: a start and a win for each,
    // the level reached, the hearts they took, the three reward lists (each may be missing) and
    // the coins gained.
    void OnJourneyAutoPlay(int stageId, int count, int beforeLevel, int level, int coin,
                           const std::vector<RewardInfo>* star3RewardList,
                           const std::vector<RewardInfo>* normalWearRewardList,
                           const std::vector<RewardInfo>* itemRewardList);

    // A trade of an event journey's exchange shop: the token spent, then one gain per reward.
    void OnEventExchangeShop(int tokenItemId, int amount, const std::vector<RewardInfo>& rewards);
    // A theatre sewing: each material used (item id to amount), then the wear made.
    void OnEventTheaterSewingExchange(const tsl::ordered_map<int, int>& materials,
                                      const RewardInfo& reward);

    // ---- contests other than the story's (FirebaseLogManagerContest.cpp) ----
    // Club stages: their stage slug is the stage id in decimal, their category the club journey.
    // `result` is a contest result (win 0, lose 1, draw 2; any other value a loss).
    void OnClubJourneyStart(int stageId);
    void OnClubJourneyFinish(int stageId, int result, const std::vector<RewardInfo>* rewards,
                             int contributionPoint);
    void OnClubJourneyAutoPlay(int stageId, int beforePoint, int point, int count,
                               const std::vector<RewardInfo>* rewardList);
    // A paid extra play: in-app sapphires when `useInAppSapphire`, else free ones; the balance
    // is sent as it will be once `price` is paid.
    void OnClubJourneyCharge(bool useInAppSapphire, int price);
    // The club raid (the star audition): a try started, its end with the raid's total points, an
    // extra try bought.
    void OnClubRaidStart();
    void OnClubRaidFinish(int result, int score);
    void OnClubRaidCharge(bool useInAppSapphire, int price);
    // The slugs of the club journey and the raid. The tokens are the daily play and try counts
    // their starts spend and their charges gain; the last charge text is sent by no event.
    static constexpr const char* slug_club_journey = "클럽 여정";
    static constexpr const char* slug_staraudition = "스타오디션";
    static constexpr const char* custom_ability_slug_club_stage_point = "클럽 스테이지 포인트";
    static constexpr const char* slug_weekly_ranking_reward = "주간 랭킹 보상";
    static constexpr const char* slug_score = "점수";
    static constexpr const char* slug_daily = "일일";
    static constexpr const char* slug_trial_count = "횟수";
    static constexpr const char* slug_charge = "충전";
    static constexpr const char* token_slug_club_journey = "클럽 여정 일일 횟수";
    static constexpr const char* token_slug_staraudition = "스타오디션 일일 횟수";
    static constexpr const char* slug_staraudition_charge = "스타오디션 일일 횟수 충전";
    static constexpr const char* token_slug_staraudition_charge = "스타오디션 일일 충전";
    // ---- the club's own events (FirebaseLogManagerClub.cpp) ----
    // The attendance bonus taken on the club home; a member leaving; a mascot care (cost type 0
    // the free care, 1 a gift from free sapphires, 2 from in-app ones) with the member's new
    // contribution; the weekly rank reward; a club design marked a favourite or not.
    void OnClubGetAttendanceBonus(const std::vector<RewardInfo>& rewards);
    void OnClubLeave();
    void OnClubCareMascot(int costType, int cost, int contributionPoint);
    void OnClubRaidRankingReward(const std::vector<RewardInfo>& rewards);
    void OnClubCraftLike(int designId, bool isLike);
    // Theatre stages, named by their designer; the progress is the conversation id before and
    // after the stage.
    void OnEventTheaterStageStart(const std::string& designerName);
    void OnEventTheaterStageEnd(const std::string& designerName, bool isWin, int previousProgress,
                                int currentProgress);
    void OnEventTheaterUseBattery(const std::string& designerName);
    void OnEventTheaterProgressUp(const std::string& designerName, int previousProgress,
                                  int currentProgress);
    // A garden reset bought with sapphires: free ones for `currencyType` 1, in-app ones else.
    void OnEventTheaterGardenReset(int currencyType, int quantity);
    // The style arena (the fashion academy's battles): a battle started, and its end with the
    // player's new point total and the rewards already applied.
    void OnStyleArenaStart();
    void OnStyleArenaFinish(int result, int totalScore, const std::vector<RewardInfo>* rewards);
    // An auto-played battle: its start and its end together, the coin and honor-coin gains
    // (already in the cached totals) and the event rewards when there were any.
    void OnStyleArenaAutoPlay(int result, int totalScore, int addCoin, int addHonorCoin,
                              const std::vector<RewardInfo>* eventRewards);
    // The crown reward, its rewards applied.
    void OnStyleArenaWinPointReward(const std::vector<RewardInfo>* rewards);
    // A battle key bought, before the price leaves the cache.
    void OnStyleArenaChargeTicket(bool useInAppSapphire, int price);
    // The style-arena event's entry mission claimed, its rewards applied.
    void OnArenaStadiumMissionReward(const std::vector<RewardInfo>* rewards);
    // A fashion-week entry.
    void OnFashionWeekRegister();
    // A vote cast, with the rewards its answer carried (applied), or none.
    void OnFashionWeekVote(const std::vector<RewardInfo>* rewards);
    // The vote gauge's gift box claimed, its rewards applied.
    void OnFashionWeekVoteGiftboxReward(const std::vector<RewardInfo>* rewards);

    // ---- the super-K week and the brand ambassador (FirebaseLogManagerSeasons.cpp) ----
    void OnSuperKWeekCollectionReward(const std::vector<RewardInfo>* rewards);
    // The materials of one craft, before they leave the cache; nothing for none.
    void OnSuperKWeekCraft(const std::vector<AcademyTables::FashionWeekEventCraft>* materials);
    void OnBrandAmbassadorMinigame(bool correct, const std::vector<RewardInfo>* rewards);
    // `achievementKey` is the achievement's text key: its Korean text names it.
    void OnBrandAmbassadorAchievementReward(const std::string& achievementKey,
                                            const std::vector<RewardInfo>* rewards);
    // `seasonId` enters no event.
    void OnBrandAmbassadorVote(int seasonId);
    void OnAmbassadorTopRank_Celebration(const std::vector<RewardInfo>* rewards);

    // ---- missions (FirebaseLogManagerMissions.cpp) ----
    // A claimed mission: the quest it clears, then its rewards. Without rewards nothing at all
    // for the guide, periodic and achievement claims.
    void OnEventGuideMissionComplete(int missionId, const std::vector<RewardInfo>* rewardList);
    // `questGroup` 1 daily, 2 weekly, 3 monthly.
    void OnEventDailyMissionComplete(int questGroup, const std::vector<RewardInfo>* rewardList);
    // Its rewards not yet in the cached totals.
    void OnEventAchievementComplete(int achievementId, int achievementGroupType,
                                    const std::vector<RewardInfo>* rewardList);
    void OnWelcomeMissionReward(int missionId, const std::vector<RewardInfo>* rewards);
    // `id` a point-step row; nothing for an id without a row.
    void OnWelcomeMissionStepReward(int id, const std::vector<RewardInfo>* rewards);
    // A season pass level finished with sapphires (`wealthType` an eWealthType), before they are
    // paid: the balance is sent as the cache holds it.
    void OnEventPassLevelForcelyComplete(int wealthType, int quantity, int passLevel);
    // The lobby's attendance step answered.
    void OnLoginFlow_AttendanceCheck();
    // ---- shops ----
    // A purchase of the item shop, before the cache takes it: the price spent (unitPrice ×
    // productCount, in the row's pay type; sapphires from the free pool when it covers the price)
    // and the goods gained. `shopType` is the page's UIShop::eState, `payType` the row's ePayType.
    void OnGameShopBuy(int shopType, int productId, int productCount, bool isWear, int payType,
                       int unitPrice);
    // A lucky-shop draw, before the answer's totals reach the cache: the free pick, the tickets
    // or each currency spent (usages of 0 send nothing), the mileage gained, the draws as random
    // boxes bought and opened, and the rewards, which the cache does not hold yet.
    void OnLuckyShopBuy(int productId, int pickCount, bool isFreePick, bool isTicketPick,
                        int ticketItemId, int coinUsage, int freeSapphireUsage,
                        int inappSapphireUsage, int gainMileageId, int gainMileageCount,
                        const std::vector<RewardInfo>& rewards);
    // A vending pick, as OnLuckyShopBuy, named by the machine's tab and name; logged when its
    // reward popup closes, so the balances sent are the cache's as they stand (the pick's price
    // is taken already).
    void OnVendingShopPick(int vendingId, int pickCount, bool isFreePick, bool isTicketPick,
                           int ticketItemId, int coinUsage, int freeSapphireUsage,
                           int inappSapphireUsage, int gainMileageId, int gainMileageCount,
                           const std::vector<RewardInfo>& rewards);
    // A currency top-up, before the sapphires are taken and the currency added: the sapphires
    // spent from the pool `useInAppSapphire` names and the currency gained.
    void OnWealthCharge(int toWealthType, int toWealthCount, int fromWealthCost,
                        bool useInAppSapphire);
    // A training run after its answer, before its cost leaves the cache: the cost kind
    // (UITraining::eCostType coin 0, sapphire 1, item 2), the training item, the cost, the kind
    // (running 0, pilates 1) and the five new values of its attributes. An unknown cost kind
    // logs nothing at all.
    void OnTraining(int costType, int costItemId, int cost, int trainingType,
                    const std::vector<int>& resultValueList);
    // A gift to a temple girl, after her new level and exp were written and before the items
    // leave the cache.
    void OnGirlTempleSendGift(int targetId, int commonGiftItemId, int commonGiftItemCount,
                              int expItemId, int expItemCount, int totalLevel, int beforeLevel,
                              int totalExp);
    // A dispatch vehicle or teammate bought, after the price was taken and the record added;
    // any other kind sends nothing.
    void OnDispatchBuyItem(eDispatchItem dispatchItemType, int itemId, bool useInAppSapphire,
                           int price);

    // Event consumables bought with sapphires through the common buy popup, after the answer and
    // before the sapphires leave the cache: the sapphires spent (the in-app pool when
    // `useInAppSapphire`, or `currencyType` other than 1) and the tickets or plays gained.
    // `cost` is one ticket's price, `quantity` the whole price.
    void OnBrandAmbassadorBuyTicket(bool useInAppSapphire, int cost, int count);
    void OnDiceEventBuyTicket(bool useInAppSapphire, int cost, int count);
    // These two send their events as they are, without the wrappers' guards.
    void OnEventTheaterGardenBuyShovel(int currencyType, int quantity, int buyCount);
    void OnEventEventQuizBuyCount(int currencyType, int quantity, int buyCount);

    // "Girl level journey" and the like: the chapter's difficulty slug (story chapters only) and
    // its type slug, trimmed; the empty text for a stage or chapter without a row.
    std::string GetStageCategorySlug(int stageId) const;

    // An in-app product's rewards, after they were applied: gained from the purchase, or as a
    // bonus for a free product; then the VIP experience (`totalExp`, none at 0) and a VIP level
    // reached above `beforeVipLevel`. `categoryType` is the product's in-app shop category, which
    // names the events' category (empty for a category without a name). Nothing without a list.
    void OnEventIAPGainReward(const std::string& name_language_id, int categoryType,
                              const std::vector<RewardInfo>* rewardList, int totalExp,
                              int beforeVipLevel, int currentVipLevel, bool isFree);
    // The analytics name of an in-app shop category; the empty text for one without a name.
    std::string TPInAppCategorySlug(int categoryType) const;

    // ---- the design hub's crafts (FirebaseLogManagerCraft.cpp) ----
    // What a design craft (0), reform (1), upcycle (2), soul realisation (4) or club craft (5)
    // consumed, read from the cache before the craft's deduction, then the wear gained; 3 and 6
    // write "Wrong craft method", anything else logs nothing.
    void OnGirlsWorkshopCraft(int craftType, int itemId, int count);
    // The currencies a potion or a study spent (cached totals minus the answer's, -1 not sent)
    // and what it gave; before the new totals are stored.
    void OnGirlsWorkshopCraft_SecretLabPotion(const RecvPostSecretLabPotion& recv, int makeCount);
    void OnGirlsWorkshopCraft_SecretLabStudy(int recipeId, const RecvPostSecretLabMaterial& recv,
                                             int count, const std::vector<RewardInfo>& rewards);

    // ---- stash layer ----
    // Sends "GetCurrency" unless the quantity is below 1 or the name is empty; a negative total
    // is sent as 0, a total without a value without one.
    void TPStash_GetCurrency(const std::string& currency_slug, int currency_quantity,
                             std::optional<float> currency_total_quantity, entity from_entity,
                             const std::string& from_category_slug, const std::string& from_slug);

    // Nothing for an unknown type, an error status or an empty slug.
    void TPStash_PlayStage(stageType stage_type, const std::string& stage_slug,
                           const std::string& stage_category_slug, stageStatus stage_status);
    // As TPStash_GetCurrency, for a spending.
    void TPStash_UseCurrency(const std::string& currency_slug, int currency_quantity,
                             std::optional<float> currency_total_quantity, entity where_to_entity,
                             const std::string& where_to_category_slug,
                             const std::string& where_to_slug);
    // Nothing below a quantity of 1 or for an empty slug.
    void TPStash_GetToken(const std::string& item_slug, int item_quantity, entity from_entity,
                          const std::string& from_category_slug, const std::string& from_slug);
    void TPStash_UseConsumable(const std::string& item_slug, int item_quantity,
                               entity where_to_entity, const std::string& where_to_category_slug,
                               const std::string& where_to_slug);
    // Each nothing below a quantity of 1 or for an empty slug; the token's total is not sent.
    void TPStash_UseToken(const std::string& item_slug, int item_quantity,
                          std::optional<float> item_total_quantity, entity where_to_entity,
                          const std::string& where_to_category_slug,
                          const std::string& where_to_slug);
    void TPStash_GetRandombox(const std::string& item_slug, int item_quantity, entity from_entity,
                              const std::string& from_category_slug, const std::string& from_slug);
    void TPStash_OpenRandombox(const std::string& item_slug, int item_quantity,
                               entity where_to_entity, const std::string& where_to_category_slug,
                               const std::string& where_to_slug);
    // Nothing for a negative level.
    void TPStash_LevelUpCharacter(int level_to);
    // Each nothing for an empty slug.
    void TPStash_PlayQuest(const std::string& quest_slug, questStatus quest_status,
                           const std::string& quest_category_slug);
    void TPStash_GetBonus(const std::string& bonus_slug, const std::string& bonus_category_slug,
                          bool is_automated);
    // Nothing for a value below 0 or an empty slug; sent without a value it came from.
    void TPStash_ChangeStat(const std::string& stat_slug, int stat_to,
                            const std::string& stat_category_slug);
    // Nothing for a value below 0 or an empty slug; sent without a value it came from.
    void TPStash_ChangeCustomAbility(const std::string& custom_ability_slug,
                                     int custom_ability_to,
                                     const std::string& custom_ability_category_slug);
    // Each nothing below a quantity of 1 or for an empty slug.
    void TPStash_GetEquipment(const std::string& item_slug, int item_quantity, entity from_entity,
                              const std::string& from_category_slug, const std::string& from_slug);
    void TPStash_GetConsumable(const std::string& item_slug, int item_quantity, entity from_entity,
                               const std::string& from_category_slug, const std::string& from_slug);
    void TPStash_GetMaterial(const std::string& item_slug, int item_quantity, entity from_entity,
                             const std::string& from_category_slug, const std::string& from_slug);
    void TPStash_GetInfrastructure(const std::string& item_slug, int item_quantity,
                                   entity from_entity, const std::string& from_category_slug,
                                   const std::string& from_slug);
    void TPStash_GetCosmetic(const std::string& item_slug, int item_quantity, entity from_entity,
                             const std::string& from_category_slug, const std::string& from_slug);
    // The get event of an item's kind; nothing for None, Currency and Randombox.
    void TPStash_GetItem(eTentuItemType itemType, const std::string& item_slug, int item_count,
                         entity from_entity, const std::string& from_category_slug,
                         const std::string& from_slug);
    // One granted reward as the get event of its kind. A currency is sent with its new total:
    // the cached balance, plus the reward when the cache does not hold it yet (`applied` false).
    // A set reward is one equipment gain per wear of the set; kinds without an event send nothing.
    void TPStash_GetReward(const RewardInfo& reward, entity from_entity,
                           const std::string& from_category_slug, const std::string& from_slug,
                           bool applied);
    // VIP experience gained: nothing for 0 (a negative amount is sent as it is), else the custom
    // ability "vip point" with the amount, and a level reached when `beforeLevel` <
    // `currentLevel`, both 0 or more.
    void TPStash_GetVipExp(int vipPoint, int beforeLevel, int currentLevel);
    // Each reward of the list in order; nothing for a missing list.
    void TPStash_GetRewards(const std::vector<RewardInfo>* rewards, entity from_entity,
                            const std::string& from_category_slug, const std::string& from_slug,
                            bool applied);

    // ---- the mail box's receipts (FirebaseLogManagerMail.cpp) ----
    // The mail kinds whose bonus category is fixed.
    enum class TPMailLanguageType {
        FriendHeart = 23,
        SeasonPass = 37,
        PrimiumPass = 38,
        FirstTierReward = 39,
        AmbassadorPass = 52,
        PrimiumAmbassador = 53,
    };
    // What a receive-all of the system box is about to take: whether heart mails are in it, and
    // a copy of the box before it is emptied. Kept in the context dictionary until the answer's
    // rewards are logged.
    struct TPMailDatas {
        bool isHeartInclude = false;
        std::vector<ServerMailItemData> serverMailItemDataList;
    };
    static constexpr const char* slug_friend = "\xEC\xB9\x9C\xEA\xB5\xAC";  // 친구
    // The bonus category of a mail kind, or `bonus_slug` for the kinds without a fixed one.
    static std::string GetMailBonusCategorySlug(int mail_lang_id, const std::string& bonus_slug);
    // The mail's own rewards, in the order of its fields; empty for no mail.
    static std::vector<RewardInfo> GetMailRewardList(const ServerMailItemData* mailData);
    // "mail_name_27_<pid>" for a product mail, else "mail_name_<kind>".
    static std::string MailNameKey(const ServerMailItemData& mailData);
    void OnEventNormalMailReceive(const ServerMailItemData* mailData,
                                  const std::vector<RewardInfo>* rewardList);
    void OnEventInappMailReceive(const ServerMailItemData* mailData,
                                 const std::vector<RewardInfo>* rewardList);
    void OnEventMailAllReceive(const TPMailDatas& tpMailDatas,
                               const std::vector<RewardInfo>* itemTicketRewardList);
    void OnMailReceiveGetVipExp(int totalExp, int beforeLevel, int currentLevel);

    // ---- the closet, its collections and the wish list (FirebaseLogManagerCloset.cpp) ----
    // The wears in the order they were taken apart, each with its count, then the rewards.
    void OnClosetWearDisassemble(const std::vector<std::pair<int, int>>& disassembledWears,
                                 const std::vector<RewardInfo>& rewards, bool isBatch);
    void OnEventCraft(const std::vector<RewardInfo>& rewards);
    // Nothing for a missing or empty list.
    void OnEventGetCollectionReward(int collectionSetId, int collectionBrandId,
                                    const std::vector<RewardInfo>* rewardList);
    // The wears handed in, in their order, each with its count.
    void OnEventStampTourMission(int missionId,
                                 const std::vector<std::pair<int, int>>& materialWearCount);
    void OnWishlistOpenSlot(bool isFree, int cost, int level, int slotCount, bool useInAppSapphire);
    void OnWishlistSlotRegisterNew(int setId);
    void OnWishlistSlotUnregister(int setId);
    void OnWishlistComplete(int setId);

    // ---- the bingo board and the roulette (FirebaseLogManagerEvents.cpp) ----
    static constexpr const char* slug_bingo = "빙고";
    static constexpr const char* slug_gacha = "뽑기";
    static constexpr const char* slug_complete = "완성";
    static constexpr const char* slug_bingo_all_complete = "ALL 빙고 완성";
    static constexpr const char* slug_bingo_all_complete_reward = "ALL 빙고 완성 보상";
    static constexpr const char* slug_roulette = "빙글빙글 돌림판";
    static constexpr const char* slug_roulette_gacha = "빙글빙글 돌림판 뽑기";
    static constexpr const char* slug_free_pick = "무료 뽑기";
    // A pick paid with `pickCount` of item `ticketId`, its rewards already in the cache.
    void OnBingoPick(int ticketId, int pickCount, const std::vector<RewardInfo>& rewards);
    // Dimension 0 a row, 1 a column, 2 the left diagonal, 3 the right one; `line` 0 to 4.
    void OnBingoCompleteLine(int horizontalVerticalDimension, int line);
    void OnBingoAllComplete();
    void OnBingoAllCompleteRewardSelect(const std::vector<RewardInfo>& rewards);
    // A spin (free when `sapphireUsage` is below 1) or the accumulated reward; `applied` when the
    // cache already holds the rewards and the spin's cost.
    void OnRoulettePlay(bool useinAppSapphire, int sapphireUsage,
                        const std::vector<RewardInfo>& rewards, bool applied);
    // ---- the quiz, the wish list and the attendance check ----
    static constexpr const char* TPEventQuiz_Category_Slug = "마네킹노출 문답형이벤트";
    static constexpr const char* TPEventQuiz_Quest_Slug_Format = "{0} 보상";
    static constexpr const char* slug_wishlist = "위시리스트";
    static constexpr const char* slug_wishlist_slot = "위시리스트 슬롯";
    static constexpr const char* slug_attendance_check = "출석체크";
    static constexpr const char* slug_event_craft = "EventCraft";
    // One quiz play spent on a reply, before the answer's own events.
    void OnEventEventQuizUseCount(int quantity);
    // A quiz answer: the points gathered after it and its reward, not yet in the cache.
    void OnEventEventQuizAnswer(int addPoint, const std::vector<RewardInfo>& rewardList);

    // ---- the dice board ----
    static constexpr const char* slug_dice = "주사위";
    static constexpr const char* slug_event = "이벤트";
    static constexpr const char* slug_dice_rolling = "주사위 굴리기";
    static constexpr const char* slug_dice_event = "주사위 굴리기 이벤트";
    // A roll of `count` dice whose rewards (tiles, then laps) are in the cache; `completeNCount`
    // the lap count of the last goal it reached, 0 for none.
    void OnEventDiceRoll(int count, const std::vector<RewardInfo>& rewards, int completeNCount);
    // Nothing below a quantity of 1 or for an empty slug.
    void TPStash_DismissEquipment(const std::string& item_slug, int item_quantity);
    void TPStash_DismissToken(const std::string& item_slug, int item_quantity);
    void TPStash_DismissMaterial(const std::string& item_slug, int item_quantity);
    void TPStash_DismissInfrastructure(const std::string& item_slug, int item_quantity);
    void TPStash_DismissConsumable(const std::string& item_slug, int item_quantity);
    void TPStash_DismissCosmetic(const std::string& item_slug, int item_quantity);
    // The dismiss wrapper of the item's kind; None, Currency and Randombox send nothing.
    void TPStash_DismissItem(eTentuItemType itemType, const std::string& item_slug, int item_count);
    // Nothing for a level below 0 or an empty slug; sent without the level it came from.
    void TPStash_LevelUpInfrastructure(const std::string& item_slug, int item_level_to);
    // ---- the workshop, dispatch and the theatre's garden and chats (FirebaseLogManagerTimed.cpp) ----
    static constexpr const char* slug_dispatch = "파견";
    static constexpr const char* slug_vehicle = "차량";
    static constexpr const char* slug_teammate = "팀원";
    static constexpr const char* slug_slot = "슬롯";
    static constexpr const char* slug_dispatch_reduce_time = "파견 시간 감소";
    static constexpr const char* slug_dispatch_extra_coin = "획득 코인 증가";
    static constexpr const char* slug_dispatch_extra_wear = "획득 의상 증가";
    static constexpr const char* slug_immediatly_finish = "즉시완료";
    static std::string slug_dispatch_vehicle();
    static std::string slug_dispatch_teammate();
    static std::string token_slug_dispatch();
    static constexpr int TPTheaterGarden_Shovel_ItemId = 22007;
    static constexpr const char* TPTheaterGarden_Category_Slug = "환상의 꽃밭";
    static constexpr const char* TPTheaterGarden_Slug = "환상의 꽃밭 뽑기";
    static constexpr const char* TPTheaterGarden_Reset_Slug = "환상의 꽃밭 새로고침";
    static constexpr const char* TPTheaterGarden_Shovel_Slug = "삽 구매";
    static constexpr const char* TPTheaterGarden_Ticket_Slug = "아이템 충전";
    static constexpr const char* TPTheaterChat_Slug = "창작극장 대화횟수";
    static constexpr const char* TPTheaterChat_Reward_Slug = "대화 보상";
    static constexpr const char* TPTheaterExchange_Category_Slug = "재봉";
    // A workshop job started, before its costs leave the cache: the price, then each material
    // and every catalyst chosen (item id and count, in the catalysts' order).
    void OnGirlsWorkshopCraft_JangsWorkshopStart(const CraftTables::JangWorkshop& data,
                                                 const std::vector<std::pair<int, int>>& catalyst,
                                                 int price);
    // A collected job: the wear made (success) or the fail items, already applied.
    void OnGirlsWorkshopCraft_JangsWorkshopFinish(bool success, int targetItemId,
                                                  const std::vector<RewardInfo>& rewards);
    // A slot bought, before the price leaves the cache; `openedCount` the open slots after it.
    void OnGirlsWorkshopCraft_JangsWorkshopBuySlot(bool useInAppSapphire, int price,
                                                   int openedCount);
    void OnJangsWorkshopImmediatelyFinish(bool useInAppSapphire, int useAmount);
    // A trip sent: each stamp option as a token used and a skill equipped, the vehicle and the
    // crew equipped, then the stage started for the wear.
    void OnDispatchStart(int stageId, int vehicleId, const std::vector<int>& teammateList,
                         int targetWearId, bool selectReduceTime, bool selectExtraCoin,
                         bool selectExtraWear);
    void OnDispatchFinish(int wearId, const std::vector<RewardInfo>& rewardList);
    void OnDispatchImmediatelyFinish(int targetWearId, bool useInAppSapphire, int useAmount);
    void OnDispatchBuySlot(bool useInAppSapphire, int price, int openedCount);
    // A dig answered: the shovel, the garden's random box (quantity 0), then the dug item.
    void OnEventTheaterGardenGetReward(const std::vector<RewardInfo>* rewardList);
    void OnEventTheaterGardenUseShovelTicket(int itemId, int quantity, int buyCount);
    // An answer judged: the charge, the progress when it advanced, the wears and items handed in
    // and the rewards.
    void OnEventTheaterSendChat(const std::string& designerName, bool isProgress,
                                int previousProgress, int currentProgress,
                                const std::vector<RewardInfo>* rewardList,
                                const std::vector<CraftTables::TheatreConvDetail>* convDetailList);
    void OnEventTheaterItemMissionComplete(bool isWear, int itemId, int itemCount);
    void OnEventTheaterGetReward(const std::string& designerName,
                                 const std::vector<RewardInfo>* rewardList);

    // A material given to a club development, logged before the answer is applied: what the server
    // took (its consume count, whatever was asked) and, when the gift completed the development,
    // the development itself gained. Both go under the development's own slug.
    void OnClubWorkshop_Development(int giveCount, const RecvClubCraftDevPost& data,
                                    const ClubTables::ClubCraftDevMatData& materialData);
    // The categories of the crafts (the hub's workshops and the secret lab's two crafts).
    static constexpr const char* slug_design_craft = "도안 제작";
    static constexpr const char* slug_reform = "염색";
    static constexpr const char* slug_upcycle = "업사이클";
    static constexpr const char* slug_soul_realization = "혼의 실현";
    static constexpr const char* slug_club_craft = "은하수공방";
    static constexpr const char* slug_jang_workshop = "장의 공작소";
    static constexpr const char* slug_secret_lab = "비밀연구소";
    static constexpr const char* slug_love_potion = "사랑의 원료";
    static constexpr const char* slug_secret_study = "비밀연구";
    // The costs of one craft kind, each to GetEquipment under the category and slug; a recipe
    // the tables lack logs nothing.
    void UseMaterialsForDesignCraft(int resultItemId, int count,
                                    const std::string& where_to_category_slug,
                                    const std::string& where_to_slug);
    void UseMaterialsForReform(int resultItemId, int count,
                               const std::string& where_to_category_slug,
                               const std::string& where_to_slug);
    void UseMaterialsForUpcycle(int resultItemId, int count,
                                const std::string& where_to_category_slug,
                                const std::string& where_to_slug);
    void UseMaterialsForSoulRealization(int resultItemId, int count,
                                        const std::string& where_to_category_slug,
                                        const std::string& where_to_slug);
    void UseMaterialsForClubCraft(int resultWearId, int count,
                                  const std::string& where_to_category_slug,
                                  const std::string& where_to_slug);
    // Each nothing below a quantity of 1 or for an empty slug.
    void TPStash_UseMaterial(const std::string& item_slug, int item_quantity,
                             entity where_to_entity, const std::string& where_to_category_slug,
                             const std::string& where_to_slug);

    // ---- the constant slugs and slug tables of the feature events ----
    static constexpr const char* slug_auto_recharge = "자동충전";
    static constexpr const char* slug_normal_shop = "일반상점";
    static constexpr const char* slug_mileage_shop = "마일리지 상점";
    static constexpr const char* slug_potato_shop = "장의 감자칩 상점";
    static constexpr const char* slug_fashion_week_shop = "패션위크 상점";
    static constexpr const char* slug_fashion_academy_shop = "스타일아레나 상점";
    static constexpr const char* slug_exhibition_shop = "실구매의상 전시";
    static constexpr const char* slug_luckyshop = "행운상점";
    static constexpr const char* slug_vendingshop = "밴딩상점";
    static constexpr const char* slug_currency_charge = "재화 충전";
    static constexpr const char* slug_event_journey_exchange_shop = "이벤트 여정 교환상점";
    static constexpr const char* TPGuideMission_Category_Slug = "가이드 미션";
    static constexpr const char* TPDailyMission_Category_Slug = "기간미션";
    static constexpr const char* TPDailyMission_Daily_Slug = "일일미션";
    static constexpr const char* TPDailyMission_Weekly_Slug = "주간미션";
    static constexpr const char* TPDailyMission_Monthly_Slug = "월간미션";
    static constexpr const char* TPAchievement_Category_Slug = "업적 보상";
    static constexpr const char* TPCollection_Category_Slug = "컬렉션";
    static constexpr const char* TPStampTour_Category_Slug = "클럽";
    static constexpr const char* TPStampTour_Slug = "클럽 미션";
    static constexpr const char* TPStyleArena_Category_Slug = "스타일 아레나";
    static constexpr const char* slug_welcome_mission = "환영미션";
    static constexpr const char* slug_step = "단계";
    static constexpr const char* slug_clear = "클리어";
    // The in-app shop's category names (categories 6 to 10 have none), the lucky shop's by the
    // row's type, and the chapters' by difficulty (0 to 2) and by type (0 to 3).
    const std::map<int, std::string> _tpCategoryToSlug = {
        {1, "이벤트"}, {2, "월정액"}, {3, "사파이어"}, {4, "패키지"}, {5, "의상 패키지"}};
    const std::map<int, std::string> luckyshopTypeToSlug = {
        {1, "아이리스의 선택"},   {2, "글로벌 컬렉션"},    {3, "픽업 컬렉션"},
        {4, "이벤트 행운상점1"}, {5, "이벤트 행운상점2"}, {6, "이벤트 행운상점3"}};
    const std::vector<std::string> chapterDifficultyToSlug = {"", "소녀급", "여신급"};
    const std::vector<std::string> chapterTypeToSlug = {"", "여정", "장의 여정", "이벤트 여정"};

    // ---- purchases and passes (FirebaseLogManagerPurchases.cpp) ----
    // A completed store purchase as the purchase flow fills it.
    struct TPPurchaseInfo {
        std::string name_language_id;
        int purchase_quantity = 0;
        float purchase_unit_price = 0.0f;
        float purchase_total_price = 0.0f;
        std::string currencyCode;  // the store's ISO 4217 code
    };
    static constexpr const char* TPSeasonPass_Category_Slug = "시즌패스";
    static constexpr const char* TPSeasonPass_Slug_Format = "시즌패스 {0}단계";
    static constexpr const char* TPAmbassadorPass_Category_Slug = "앰버서더 패스";
    static constexpr const char* TPAmbassadorPass_Slug_Format = "앰버서더 패스 {0}단계 보상";
    static constexpr const char* TPPrimiumAmbassadorPass_Slug_Format =
        "프리미엄 앰버서더 패스 {0}단계 보상";
    // The ambassador pass's product type, which the product types do not name.
    static constexpr int TPAmbassadorProductTypeValue = 14;
    static constexpr const char* TPJangPassLanguageID = "content_jang_seasonpass";
    static constexpr const char* TPAmbassadorPassLanguageID = "mail_name_27_14000001";
    static constexpr const char* TPslug_sapphire_purchase_event = "누적 충전 이벤트";
    static constexpr const char* slug_vip_level = "Vip 레벨";
    // The purchase itself: the product's name (a pass without a name key takes the pass's own)
    // and its price in the store's currency; an unknown product or currency code logs an error
    // and sends nothing.
    void OnEventIAPPurchase(const TPPurchaseInfo& purchaseInfo, int productType);
    // A pass bought from the season pass (38) or the brand ambassador page (53); any other page
    // sends nothing.
    void OnEventIAPGetInfra(int uiPageType);
    void OnEventSeasonPassLevelChange(bool isPrimium, int passLevel, int nextPassLevel);
    // A level reward of the ambassador pass claimed: the level change, and the reward as a bonus
    // when it held vote tickets.
    void OnEventAmbassadorPassLevelChange(bool isPrimium, int passLevel, int nextPassLevel,
                                          const std::vector<RewardInfo>& rewardList);
    // The accumulated-charge event's rewards, already applied.
    void OnSapphirePurchaseEventReward(const std::vector<RewardInfo>* rewards);
    // The currency code by its exact name; none for a code that is no member.
    static std::optional<currencyCode> TPCurrencyCodeFromName(const std::string& code);

    // ---- equipment, storage and the held-item snapshot (FirebaseLogManagerStash.cpp) ----
    enum class eEntityCommonPrefix { Get = 0, Dismiss = 1 };
    // Each nothing for an empty slug; the levels are sent without a value.
    void TPStash_EquipSkill(const std::string& skill_slug, const std::string& skill_category_slug,
                            equipStatus equip_status);
    void TPStash_EquipEquipment(const std::string& item_slug, equipStatus equip_status);
    void TPStash_EquipInfrastructure(const std::string& item_slug, equipStatus equip_status);
    // The deposit or withdrawal event of a consumable, material, infrastructure, equipment or
    // cosmetic kind, without guard; any other kind sends nothing.
    void TPStash_DepositItem(eTentuItemType item_type, const std::string& item_slug, int item_count,
                             storageType storage_type, const std::string& storage_category_slug,
                             const std::string& storage_slug);
    void TPStash_WithdrawItem(eTentuItemType item_type, const std::string& item_slug,
                              int item_count, storageType storage_type,
                              const std::string& storage_category_slug,
                              const std::string& storage_slug);
    // The entity the prefix and the kind name together ("Get" and Token: GetToken); None, with
    // the error line "Wrong entity: ", for a name that is no entity (GetRandombox, GetNone).
    static entity TPGetEntity(eEntityCommonPrefix prefix, eTentuItemType itemType);
    // The owned count of a wear (isWear) or an item, and of a personal-room prop; 0 for none.
    int TPGetTotalItemWear(bool isWear, int id) const;
    int TPGetTotalProp(int prop_id) const;
    // A snapshot of every owned item as a deposit and a withdrawal of the held-items storage,
    // one item a frame from the next frame on. Nothing in the game starts it.
    void CheckItemQuantity();
    engine::Routine CheckItemQuantityCoroutine();

    // ---- totals and kinds ----
    // The cached balance of a currency, or the owned count of wear, item or prop `id` (0 without
    // an id); no value for any other kind.
    std::optional<int> TPGetInventoryTotalCount(eRewardType rewardType, std::optional<int> id) const;
    // The cached balance of a currency (0 before the player record exists); no value for a type
    // that is none of them.
    std::optional<float> TPGetTotalWealth(eWealthType wealthType) const;
    eTentuItemType TPRewardIdToTentuType(eRewardType type, int id) const;
    // Equipment for a wear; an item's kind by its table row; None without a row or a kind.
    eTentuItemType TPItemWearIdToTentuType(bool isWear, int itemId) const;

    // ---- names ----
    // The Korean text of `strKey` (korStringDic) in the intro, login and main lobby scenes; in the
    // intro and login, a key without a Korean text yet from the built-in first-language table;
    // else the empty text. "/n" and a backslash followed by "n" become line breaks.
    std::string TPGetString(const std::string& strKey) const;
    // The name of a currency; the empty text for none.
    std::string TPGetCurrencyName(eWealthType type) const;
    // The text of "wear_name_" or "item_name_" and the id.
    std::string TPGetItemWearName(bool isWear, int id) const;
    // The name of a reward kind and id; the empty text, without a lookup, for a kind with none.
    std::string TPRewardIdToSlug(eRewardType type, int id) const;
    std::string TPGetStringDispatchItemName(eDispatchItem type, int id) const;
    // "chapter-stage name" ("chapter-<sub>stage name" for a side stage); the empty text, with an
    // error line, for a stage or chapter without a row.
    std::string TPGetStringStageName(int stageId) const;
    // The Korean namesakes of the tables' display lookups (FirebaseLogManagerNames.cpp): the
    // same keys, looked up through TPGetString.
    std::string TPGetSlugDispatchItemName(eDispatchItem type, int id) const;
    std::string TPGetStringDispatchItemDesc(eDispatchItem type, int id) const;
    std::string TPGetStringDes(eUserItemType type, int id) const;
    std::string TPGetStringDes(eWealthType type) const;
    // An error line and the empty text for a brand the client brand table lacks.
    std::string TPGetStringBrandName(int id) const;
    std::string TPGetStringBrandDesc(int id) const;
    std::string TPGetStringBrandByWear(int id) const;
    std::string TPGetStringSetNameBySetId(int id) const;
    // "<chapter_num>-<stage_num>"; an error line and the empty text without the rows.
    std::string TPGetStringStageNum(int stageId) const;
    std::string TPGetStringCardName(int id) const;
    std::string TPGetStringCardDes(eSkillCardAttribute attribute, int id) const;
    std::string TPGetStringClubHashTagQuestion(int id) const;
    std::string TPGetStringAchievementCategory(int type) const;
    std::string TPGetStringAchievementTitle(int id) const;
    std::string TPGetStringAchievementDesc(int id) const;
    // "CORVENA" for 80000, else the country's name.
    std::string TPGetStringCountyName(int value) const;
    std::string TPGetStringTheatreDesignerName(int theatreId, int designerId) const;
    std::string TPGetStringTheatreName(int theatreId) const;
    std::string TPGetStringTheatreInterviewMsg(int id) const;
    // "CORVENA" for an empty code or one the country map lacks, else the country's name.
    std::string TPGetStringCountryNameByCode(const std::string& code) const;
    // The wear's set, or for a wear without one the set its set reward names.
    std::string TPGetStringSetNameByWear(int id) const;
    // The name of the wear type's sub-category, else category, else type.
    std::string TPGetStringWearTypeName(int type_id) const;
    // The stage's open condition and clear texts of the missions.
    std::string TPGetStringOpenConditionStage(int stageId) const;
    std::string TPGetStringStageClear(int stageId) const;
    std::string TPGetStringDailyMissionDesc(int id) const;
    std::string TPGetStringSeasonPassTitle(int id) const;
    std::string TPGetStringSeasonPassDesc(int id) const;
    // The style attribute's name of one of a card's effects.
    std::string TPGetStringCardAttribute(eSkillCardAttribute attribute, int id) const;
    // The card's numbers, as the training tables give them.
    int TPGetCardStatusValue(int attribute, int id, int level) const;
    int TPGetSkillCardMaxLevel(int grade) const;
    const TrainingTables::SkillCardLevel* TPGetSkillCardLevelData(int id, int level) const;
    const TrainingTables::SkillCardFormula* TPGetSkillCardFormulaData(int id, int count) const;
    // The brand's name for the brand question, else the answer's text; empty for 0.
    std::string TPGetStringClubHashtagAnswer(int id, int subId) const;
    std::string TPGetStringClubEmblemGainCondition(int id) const;
    std::string TPGetStringClubMascotName(int id) const;
    std::string TPGetStringClubMascotGrowth(int level) const;
    // The grade letters and counts of dispatch vehicles and teammates; "E" or "0" without a row.
    std::string TPGetStringDispatchItemGradeTime(eDispatchItem type, int id) const;
    std::string TPGetStringDispatchItemGradeWear(int id) const;
    std::string TPGetStringDispatchItemGradeTeamMate(int id) const;
    std::string TPGetStringDispatchItemGradeCoin(int id) const;
    std::string TPGetStringDispatchItemGradeMileage(int id) const;

    // ---- context records ----
    // The theatre stage in progress: the messenger stores it when a conversation sends the player
    // to a stage; the stage's start reads it, its end reads and removes it.
    struct TPTheaterData {
        int theaterId = 0;
        int designerId = 0;
        int chatId = 0;
    };
    // The sapphire pools just before the player confirmed finishing a workshop craft at once.
    struct TPJangsWorkshopImmediatelyFinishData {
        int beforeFreeSapphire = 0;
        int beforeInappSapphire = 0;
    };
    // The same before a dispatch trip is finished at once, with the trip's wear.
    struct TPDispatchImmediatelyFinishData {
        int beforeFreeSapphire = 0;
        int beforeInappSapphire = 0;
        int targetWearId = 0;
    };

    // The context dictionary by name: each operation writes its "[TentuPlay]" debug line; adding
    // over an existing entry replaces it with an error line; a missing entry reads empty.
    void AddTentuDictionary(const std::string& remName, const std::string& remValue);
    void RemoveTentuDictionary(const std::string& remName);
    std::string GetTentuDictionary(const std::string& remName) const;
    bool IsContainsTentuDictionary(const std::string& remName) const;

    // The context dictionary by record type: each record type has one entry, under its simple
    // type name, holding the record as JSON text; adding replaces it.
    template <class R>
    static std::string GetTentuGenericTypeName();
    template <class R>
    void AddTentuDictionary(const R& remValue) {
        AddTentuDictionary(GetTentuGenericTypeName<R>(), engine::WriteRecordText(remValue));
    }
    template <class R>
    bool IsContainsTentuDictionary() const {
        return IsContainsTentuDictionary(GetTentuGenericTypeName<R>());
    }
    template <class R>
    void RemoveTentuDictionary() {
        RemoveTentuDictionary(GetTentuGenericTypeName<R>());
    }
    // The stored record, or none for a missing or empty entry; with `removeFlag` the entry goes.
    template <class R>
    std::optional<R> GetTentuDictionary(bool removeFlag) {
        const std::string text = GetTentuDictionary(GetTentuGenericTypeName<R>());
        if (text.empty()) {
            return std::nullopt;
        }
        R record;
        ReadGameRecordText(text, record);
        if (removeFlag) {
            RemoveTentuDictionary(GetTentuGenericTypeName<R>());
        }
        return record;
    }

    // An instant finish's answer: takes the pools kept before it and logs an error unless exactly
    // one of them fell, which is the spending the instant finish's event reports; both or neither
    // falling means the kept record is stale. Nothing without a kept record.
    void CheckInstantFinishPaid(eInstantFinish kind, int freeSapphire, int inappSapphire);

    // The analytics kind of each item kind that has one (the item kinds without a row send
    // nothing when their items are gained or held).
    const std::map<eItemType, eTentuItemType> itemTypeToTentuType = MakeItemTypeToTentuType();
    static std::map<eItemType, eTentuItemType> MakeItemTypeToTentuType();

    // Text key -> Korean text; the text-table loader adds to it, the first text for a key wins.
    tsl::ordered_map<std::string, std::string> korStringDic;
    // The context dictionary: record type name -> the record as JSON text, in memory only.
    tsl::ordered_map<std::string, std::string> m_tentuDict;

protected:
    // Attaches korStringDic to the language table's Korean texts; OnDestroy detaches it.
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    // The catalogue's own checks reach its builders directly.
    friend struct FirebaseEventCatalogueAccess;

    // The event catalogue: one builder per event, putting its arguments into (name, value) pairs
    // in the event's parameter order, "player_uuid" first, and handing them with the event's name
    // to AnalyticsTool::LogCustomEvent. Builders pass every value on unchanged and return 0.
    class FirebaseEvent {
    public:
        int GetCurrency(const std::string& player_uuid, const std::string& character_uuid,
                        const std::string& currency_slug, float currency_quantity,
                        std::optional<float> currency_total_quantity, entity from_entity,
                        const std::string& from_category_slug, const std::string& from_slug);
        int Join(const std::string& player_uuid);
        int GetCharacter(const std::string& player_uuid, const std::string& character_uuid,
                         const std::string& characterarchetype_slug, entity from_entity,
                         std::optional<std::string> from_category_slug,
                         std::optional<std::string> from_slug);
        int LoginApp(const std::string& player_uuid, const std::string& app_version);
        int LoginAsCharacter(const std::string& player_uuid, const std::string& character_uuid);
        int PlayStage(const std::string& player_uuid, const std::vector<std::string>& character_uuids,
                      stageType stage_type, const std::string& stage_slug,
                      stageStatus stage_status, const std::string& stage_category_slug,
                      const std::optional<std::string>& stage_level,
                      std::optional<int> stage_score, std::optional<int> stage_playtime);
        int UseCurrency(const std::string& player_uuid, const std::string& character_uuid,
                        const std::string& currency_slug, float currency_quantity,
                        std::optional<float> currency_total_quantity, entity where_to_entity,
                        const std::string& where_to_category_slug,
                        const std::string& where_to_slug);
        int GetToken(const std::string& player_uuid, const std::string& character_uuid,
                     const std::string& item_slug, float item_quantity, entity from_entity,
                     const std::string& from_category_slug, const std::string& from_slug);
        int UseConsumable(const std::string& player_uuid, const std::string& character_uuid,
                          const std::string& item_slug, float item_quantity,
                          entity where_to_entity, const std::string& where_to_category_slug,
                          const std::string& where_to_slug);
        int UseToken(const std::string& player_uuid, const std::string& character_uuid,
                     const std::string& item_slug, float item_quantity, entity where_to_entity,
                     const std::string& where_to_category_slug, const std::string& where_to_slug);
        int GetRandomBox(const std::string& player_uuid, const std::string& character_uuid,
                         const std::string& item_slug, float item_quantity, entity from_entity,
                         const std::string& from_category_slug, const std::string& from_slug);
        int OpenRandomBox(const std::string& player_uuid, const std::string& character_uuid,
                          const std::string& item_slug, float item_quantity,
                          entity where_to_entity, const std::string& where_to_category_slug,
                          const std::string& where_to_slug);
        int LevelUpCharacter(const std::string& player_uuid, const std::string& character_uuid,
                             int level_to, std::optional<int> level_from);
        int PlayQuest(const std::string& player_uuid, const std::string& character_uuid,
                      const std::string& quest_slug, questStatus quest_status,
                      const std::string& quest_category_slug);
        int GetBonus(const std::string& player_uuid, const std::string& character_uuid,
                     const std::string& bonus_slug, bool is_automated,
                     const std::string& bonus_category_slug);
        int ChangeStat(const std::string& player_uuid, const std::string& character_uuid,
                       const std::string& stat_slug, int stat_to,
                       const std::string& stat_category_slug, std::optional<int> stat_from);
        int ChangeCustomAbility(const std::string& player_uuid, const std::string& character_uuid,
                                const std::string& custom_ability_slug, int custom_ability_to,
                                const std::string& custom_ability_category_slug,
                                std::optional<int> custom_ability_from);
        int DismissEquipment(const std::string& player_uuid, const std::string& character_uuid,
                             const std::string& item_slug, float item_quantity);
        // The other kinds' dismissals, with the same parameters.
        int DismissToken(const std::string& player_uuid, const std::string& character_uuid,
                         const std::string& item_slug, float item_quantity);
        int DismissMaterial(const std::string& player_uuid, const std::string& character_uuid,
                            const std::string& item_slug, float item_quantity);
        int DismissInfrastructure(const std::string& player_uuid, const std::string& character_uuid,
                                  const std::string& item_slug, float item_quantity);
        int DismissConsumable(const std::string& player_uuid, const std::string& character_uuid,
                              const std::string& item_slug, float item_quantity);
        int DismissCosmetic(const std::string& player_uuid, const std::string& character_uuid,
                            const std::string& item_slug, float item_quantity);
        int UseMaterial(const std::string& player_uuid, const std::string& character_uuid,
                        const std::string& item_slug, float item_quantity, entity where_to_entity,
                        const std::string& where_to_category_slug,
                        const std::string& where_to_slug);
        int LevelUpInfrastructure(const std::string& player_uuid,
                                  const std::string& character_uuid, const std::string& item_slug,
                                  int item_level_to, std::optional<int> item_level_from);
        int GetEquipment(const std::string& player_uuid, const std::string& character_uuid,
                         const std::string& item_slug, float item_quantity, entity from_entity,
                         const std::string& from_category_slug, const std::string& from_slug);
        int GetConsumable(const std::string& player_uuid, const std::string& character_uuid,
                          const std::string& item_slug, float item_quantity, entity from_entity,
                          const std::string& from_category_slug, const std::string& from_slug);
        int GetMaterial(const std::string& player_uuid, const std::string& character_uuid,
                        const std::string& item_slug, float item_quantity, entity from_entity,
                        const std::string& from_category_slug, const std::string& from_slug);
        int GetInfrastructure(const std::string& player_uuid, const std::string& character_uuid,
                              const std::string& item_slug, float item_quantity,
                              entity from_entity, const std::string& from_category_slug,
                              const std::string& from_slug);
        int GetCosmetic(const std::string& player_uuid, const std::string& character_uuid,
                        const std::string& item_slug, float item_quantity, entity from_entity,
                        const std::string& from_category_slug, const std::string& from_slug);

        // The rest of the catalogue, in its fixed order; the game calls few of these.
        int ChangeCharacterArchetype(const std::string& player_uuid, const std::string& character_uuid, const std::string& characterarchetype_to_slug, const std::string& characterarchetype_from_slug);
        int DepositConsumable(const std::string& player_uuid, const std::string& character_uuid, const std::string& item_slug, float item_quantity, storageType storage_type, const std::string& storage_slug, const std::string& storage_category_slug);
        int DepositCosmetic(const std::string& player_uuid, const std::string& character_uuid, const std::string& item_slug, float item_quantity, storageType storage_type, const std::string& storage_slug, const std::string& storage_category_slug);
        int DepositEquipment(const std::string& player_uuid, const std::string& character_uuid, const std::string& item_slug, float item_quantity, storageType storage_type, const std::string& storage_slug, const std::string& storage_category_slug);
        int DepositInfrastructure(const std::string& player_uuid, const std::string& character_uuid, const std::string& item_slug, float item_quantity, storageType storage_type, const std::string& storage_slug, const std::string& storage_category_slug);
        int DepositMaterial(const std::string& player_uuid, const std::string& character_uuid, const std::string& item_slug, float item_quantity, storageType storage_type, const std::string& storage_slug, const std::string& storage_category_slug);
        int DepositPet(const std::string& player_uuid, const std::string& character_uuid, const std::string& item_slug, float item_quantity, storageType storage_type, const std::string& storage_slug, const std::string& storage_category_slug);
        int DepositRandomBox(const std::string& player_uuid, const std::string& character_uuid, const std::string& item_slug, float item_quantity, storageType storage_type, const std::string& storage_slug, const std::string& storage_category_slug);
        int DepositToken(const std::string& player_uuid, const std::string& character_uuid, const std::string& item_slug, float item_quantity, storageType storage_type, const std::string& storage_slug, const std::string& storage_category_slug);
        int WithdrawConsumable(const std::string& player_uuid, const std::string& character_uuid, const std::string& item_slug, float item_quantity, storageType storage_type, const std::string& storage_slug, const std::string& storage_category_slug);
        int WithdrawCosmetic(const std::string& player_uuid, const std::string& character_uuid, const std::string& item_slug, float item_quantity, storageType storage_type, const std::string& storage_slug, const std::string& storage_category_slug);
        int WithdrawEquipment(const std::string& player_uuid, const std::string& character_uuid, const std::string& item_slug, float item_quantity, storageType storage_type, const std::string& storage_slug, const std::string& storage_category_slug);
        int WithdrawInfrastructure(const std::string& player_uuid, const std::string& character_uuid, const std::string& item_slug, float item_quantity, storageType storage_type, const std::string& storage_slug, const std::string& storage_category_slug);
        int WithdrawMaterial(const std::string& player_uuid, const std::string& character_uuid, const std::string& item_slug, float item_quantity, storageType storage_type, const std::string& storage_slug, const std::string& storage_category_slug);
        int WithdrawPet(const std::string& player_uuid, const std::string& character_uuid, const std::string& item_slug, float item_quantity, storageType storage_type, const std::string& storage_slug, const std::string& storage_category_slug);
        int WithdrawRandomBox(const std::string& player_uuid, const std::string& character_uuid, const std::string& item_slug, float item_quantity, storageType storage_type, const std::string& storage_slug, const std::string& storage_category_slug);
        int WithdrawToken(const std::string& player_uuid, const std::string& character_uuid, const std::string& item_slug, float item_quantity, storageType storage_type, const std::string& storage_slug, const std::string& storage_category_slug);
        int DepositCurrency(const std::string& player_uuid, const std::string& character_uuid, const std::string& currency_slug, float currency_quantity, storageType storage_type, const std::string& storage_slug, const std::string& storage_category_slug);
        int WithdrawCurrency(const std::string& player_uuid, const std::string& character_uuid, const std::string& currency_slug, float currency_quantity, storageType storage_type, const std::string& storage_slug, const std::string& storage_category_slug);
        int DismissCharacter(const std::string& player_uuid, const std::string& character_uuid, const std::string& characterarchetype_slug);
        int DismissPet(const std::string& player_uuid, const std::string& character_uuid, const std::string& item_slug, float item_quantity);
        int DismissRandomBox(const std::string& player_uuid, const std::string& character_uuid, const std::string& item_slug, float item_quantity);
        int EquipCosmetic(const std::string& player_uuid, const std::string& character_uuid, const std::string& item_slug, equipStatus equip_status, std::optional<int> character_level, std::optional<int> item_level);
        int EquipEquipment(const std::string& player_uuid, const std::string& character_uuid, const std::string& item_slug, equipStatus equip_status, std::optional<int> character_level, std::optional<int> item_level);
        int EquipInfrastructure(const std::string& player_uuid, const std::string& character_uuid, const std::string& item_slug, equipStatus equip_status, std::optional<int> character_level, std::optional<int> item_level);
        int EquipPet(const std::string& player_uuid, const std::string& character_uuid, const std::string& item_slug, equipStatus equip_status, std::optional<int> character_level, std::optional<int> item_level);
        int EquipSkill(const std::string& player_uuid, const std::string& character_uuid, const std::string& skill_slug, equipStatus equip_status, const std::string& skill_category_slug, std::optional<int> skill_level, std::optional<int> character_level);
        int GetPet(const std::string& player_uuid, const std::string& character_uuid, const std::string& item_slug, float item_quantity, entity from_entity, const std::string& from_category_slug, const std::string& from_slug);
        int InAppPurchase(const std::string& player_uuid, const std::string& character_uuid, const std::string& purchasable_slug, float purchase_quantity, float purchase_unit_price, float purchase_total_price, currencyCode purchase_currency_code, std::optional<bool> is_ad_remove);
        int LevelUpConsumable(const std::string& player_uuid, const std::string& character_uuid, const std::string& item_slug, int item_level_to, std::optional<int> item_level_from);
        int LevelUpCosmetic(const std::string& player_uuid, const std::string& character_uuid, const std::string& item_slug, int item_level_to, std::optional<int> item_level_from);
        int LevelUpEquipment(const std::string& player_uuid, const std::string& character_uuid, const std::string& item_slug, int item_level_to, std::optional<int> item_level_from);
        int LevelUpMaterial(const std::string& player_uuid, const std::string& character_uuid, const std::string& item_slug, int item_level_to, std::optional<int> item_level_from);
        int LevelUpPet(const std::string& player_uuid, const std::string& character_uuid, const std::string& item_slug, int item_level_to, std::optional<int> item_level_from);
        int LevelUpSkill(const std::string& player_uuid, const std::string& character_uuid, const std::string& skill_slug, int skill_level_to, const std::string& skill_category_slug, std::optional<int> skill_level_from);
        int PlayStageWithConsumable(const std::string& player_uuid, const std::string& character_uuid, const std::string& item_slug, const std::string& stage_slug, stageType stage_type, const std::string& stage_category_slug);
        int PlayStageWithCosmetic(const std::string& player_uuid, const std::string& character_uuid, const std::string& item_slug, const std::string& stage_slug, stageType stage_type, const std::string& stage_category_slug);
        int PlayStageWithEquipment(const std::string& player_uuid, const std::string& character_uuid, const std::string& item_slug, const std::string& stage_slug, stageType stage_type, const std::string& stage_category_slug);
        int PlayStageWithInfrastructure(const std::string& player_uuid, const std::string& character_uuid, const std::string& item_slug, const std::string& stage_slug, stageType stage_type, const std::string& stage_category_slug);
        int PlayStageWithPet(const std::string& player_uuid, const std::string& character_uuid, const std::string& item_slug, const std::string& stage_slug, stageType stage_type, const std::string& stage_category_slug);
        int PlayStageWithSkill(const std::string& player_uuid, const std::string& character_uuid, const std::string& skill_slug, const std::string& stage_slug, const std::string& skill_category_slug, stageType stage_type, const std::string& stage_category_slug);
        int Record(const std::string& method_name, const std::vector<AnalyticsTool::Parameter>& param_pairs);
        int StashAdviceEvent(const std::string& player_uuid, int advice_id, adviceStatus advice_status, const std::string& advice_detail);
        int StashOfferEvent(const std::string& player_uuid, int offer_id, messageStatus message_status, const std::string& message_detail);
        int subAbandonQuest(const std::string& player_uuid, const std::string& character_uuid, const std::string& quest_slug, const std::string& quest_category_slug);
        int subAcceptQuest(const std::string& player_uuid, const std::string& character_uuid, const std::string& quest_slug, const std::string& quest_category_slug);
        int subClearQuest(const std::string& player_uuid, const std::string& character_uuid, const std::string& quest_slug, const std::string& quest_category_slug);
        int subFailQuest(const std::string& player_uuid, const std::string& character_uuid, const std::string& quest_slug, const std::string& quest_category_slug);
        int subTimeoverQuest(const std::string& player_uuid, const std::string& character_uuid, const std::string& quest_slug, const std::string& quest_category_slug);
        int subDrawPvEStage(const std::string& player_uuid, const std::vector<std::string>& character_uuids, const std::string& stage_slug, const std::string& stage_category_slug, const std::optional<std::string>& stage_level, std::optional<int> stage_score, std::optional<int> stage_playtime);
        int subDrawPvPStage(const std::string& player_uuid, const std::vector<std::string>& character_uuids, const std::string& stage_slug, const std::string& stage_category_slug, const std::optional<std::string>& stage_level, std::optional<int> stage_score, std::optional<int> stage_playtime);
        int subErrorPvEStage(const std::string& player_uuid, const std::vector<std::string>& character_uuids, const std::string& stage_slug, const std::string& stage_category_slug, const std::optional<std::string>& stage_level, std::optional<int> stage_score, std::optional<int> stage_playtime);
        int subErrorPvPStage(const std::string& player_uuid, const std::vector<std::string>& character_uuids, const std::string& stage_slug, const std::string& stage_category_slug, const std::optional<std::string>& stage_level, std::optional<int> stage_score, std::optional<int> stage_playtime);
        int subLosePvEStage(const std::string& player_uuid, const std::vector<std::string>& character_uuids, const std::string& stage_slug, const std::string& stage_category_slug, const std::optional<std::string>& stage_level, std::optional<int> stage_score, std::optional<int> stage_playtime);
        int subLosePvPStage(const std::string& player_uuid, const std::vector<std::string>& character_uuids, const std::string& stage_slug, const std::string& stage_category_slug, const std::optional<std::string>& stage_level, std::optional<int> stage_score, std::optional<int> stage_playtime);
        int subQuitPvEStage(const std::string& player_uuid, const std::vector<std::string>& character_uuids, const std::string& stage_slug, const std::string& stage_category_slug, const std::optional<std::string>& stage_level, std::optional<int> stage_score, std::optional<int> stage_playtime);
        int subQuitPvPStage(const std::string& player_uuid, const std::vector<std::string>& character_uuids, const std::string& stage_slug, const std::string& stage_category_slug, const std::optional<std::string>& stage_level, std::optional<int> stage_score, std::optional<int> stage_playtime);
        int subStartPvEStage(const std::string& player_uuid, const std::vector<std::string>& character_uuids, const std::string& stage_slug, const std::string& stage_category_slug, const std::optional<std::string>& stage_level, std::optional<int> stage_score, std::optional<int> stage_playtime);
        int subStartPvPStage(const std::string& player_uuid, const std::vector<std::string>& character_uuids, const std::string& stage_slug, const std::string& stage_category_slug, const std::optional<std::string>& stage_level, std::optional<int> stage_score, std::optional<int> stage_playtime);
        int subTimeoutPvEStage(const std::string& player_uuid, const std::vector<std::string>& character_uuids, const std::string& stage_slug, const std::string& stage_category_slug, const std::optional<std::string>& stage_level, std::optional<int> stage_score, std::optional<int> stage_playtime);
        int subTimeoutPvPStage(const std::string& player_uuid, const std::vector<std::string>& character_uuids, const std::string& stage_slug, const std::string& stage_category_slug, const std::optional<std::string>& stage_level, std::optional<int> stage_score, std::optional<int> stage_playtime);
        int subWinPvEStage(const std::string& player_uuid, const std::vector<std::string>& character_uuids, const std::string& stage_slug, const std::string& stage_category_slug, const std::optional<std::string>& stage_level, std::optional<int> stage_score, std::optional<int> stage_playtime);
        int subWinPvPStage(const std::string& player_uuid, const std::vector<std::string>& character_uuids, const std::string& stage_slug, const std::string& stage_category_slug, const std::optional<std::string>& stage_level, std::optional<int> stage_score, std::optional<int> stage_playtime);
        int subEquipCosmetic(const std::string& player_uuid, const std::string& character_uuid, const std::string& item_slug, std::optional<int> character_level, std::optional<int> item_level);
        int subEquipEquipment(const std::string& player_uuid, const std::string& character_uuid, const std::string& item_slug, std::optional<int> character_level, std::optional<int> item_level);
        int subEquipInfrastructure(const std::string& player_uuid, const std::string& character_uuid, const std::string& item_slug, std::optional<int> character_level, std::optional<int> item_level);
        int subEquipPet(const std::string& player_uuid, const std::string& character_uuid, const std::string& item_slug, std::optional<int> character_level, std::optional<int> item_level);
        int subUnequipCosmetic(const std::string& player_uuid, const std::string& character_uuid, const std::string& item_slug, std::optional<int> character_level, std::optional<int> item_level);
        int subUnequipEquipment(const std::string& player_uuid, const std::string& character_uuid, const std::string& item_slug, std::optional<int> character_level, std::optional<int> item_level);
        int subUnequipInfrastructure(const std::string& player_uuid, const std::string& character_uuid, const std::string& item_slug, std::optional<int> character_level, std::optional<int> item_level);
        int subUnequipPet(const std::string& player_uuid, const std::string& character_uuid, const std::string& item_slug, std::optional<int> character_level, std::optional<int> item_level);
        int subEquipSkill(const std::string& player_uuid, const std::string& character_uuid, const std::string& skill_slug, const std::string& skill_category_slug, std::optional<int> skill_level, std::optional<int> character_level);
        int subUnequipSkill(const std::string& player_uuid, const std::string& character_uuid, const std::string& skill_slug, const std::string& skill_category_slug, std::optional<int> skill_level, std::optional<int> character_level);
        int WatchAd(const std::string& player_uuid, const std::string& character_uuid, const std::string& ad_slug, adType ad_type, adPlacement placed_at, adStatus ad_status, const std::string& placed_at_slug);
    };

    // The catalogue's twin for debugging: the same operations, each writing its arguments to the
    // debug log through Func_Debug instead of sending anything. Nothing in the game makes one.
    class FirebaseEvent_Debug {
    public:
        // Writes "[FBLog] StashEvent->name( the arguments joined by " , " )"; 0, or -1 (with an
        // error line) when the line could not be formed.
        int Func_Debug(const std::string& methodName, const std::vector<AnalyticsTool::Object>& args);
        int ChangeCharacterArchetype(const std::string& player_uuid, const std::string& character_uuid, const std::string& characterarchetype_to_slug, const std::string& characterarchetype_from_slug);
        int ChangeCustomAbility(const std::string& player_uuid, const std::string& character_uuid, const std::string& custom_ability_slug, int custom_ability_to, const std::string& custom_ability_category_slug, std::optional<int> custom_ability_from);
        int ChangeStat(const std::string& player_uuid, const std::string& character_uuid, const std::string& stat_slug, int stat_to, const std::string& stat_category_slug, std::optional<int> stat_from);
        int DepositConsumable(const std::string& player_uuid, const std::string& character_uuid, const std::string& item_slug, float item_quantity, storageType storage_type, const std::string& storage_slug, const std::string& storage_category_slug);
        int DepositCosmetic(const std::string& player_uuid, const std::string& character_uuid, const std::string& item_slug, float item_quantity, storageType storage_type, const std::string& storage_slug, const std::string& storage_category_slug);
        int DepositEquipment(const std::string& player_uuid, const std::string& character_uuid, const std::string& item_slug, float item_quantity, storageType storage_type, const std::string& storage_slug, const std::string& storage_category_slug);
        int DepositInfrastructure(const std::string& player_uuid, const std::string& character_uuid, const std::string& item_slug, float item_quantity, storageType storage_type, const std::string& storage_slug, const std::string& storage_category_slug);
        int DepositMaterial(const std::string& player_uuid, const std::string& character_uuid, const std::string& item_slug, float item_quantity, storageType storage_type, const std::string& storage_slug, const std::string& storage_category_slug);
        int DepositPet(const std::string& player_uuid, const std::string& character_uuid, const std::string& item_slug, float item_quantity, storageType storage_type, const std::string& storage_slug, const std::string& storage_category_slug);
        int DepositRandomBox(const std::string& player_uuid, const std::string& character_uuid, const std::string& item_slug, float item_quantity, storageType storage_type, const std::string& storage_slug, const std::string& storage_category_slug);
        int DepositToken(const std::string& player_uuid, const std::string& character_uuid, const std::string& item_slug, float item_quantity, storageType storage_type, const std::string& storage_slug, const std::string& storage_category_slug);
        int WithdrawConsumable(const std::string& player_uuid, const std::string& character_uuid, const std::string& item_slug, float item_quantity, storageType storage_type, const std::string& storage_slug, const std::string& storage_category_slug);
        int WithdrawCosmetic(const std::string& player_uuid, const std::string& character_uuid, const std::string& item_slug, float item_quantity, storageType storage_type, const std::string& storage_slug, const std::string& storage_category_slug);
        int WithdrawEquipment(const std::string& player_uuid, const std::string& character_uuid, const std::string& item_slug, float item_quantity, storageType storage_type, const std::string& storage_slug, const std::string& storage_category_slug);
        int WithdrawInfrastructure(const std::string& player_uuid, const std::string& character_uuid, const std::string& item_slug, float item_quantity, storageType storage_type, const std::string& storage_slug, const std::string& storage_category_slug);
        int WithdrawMaterial(const std::string& player_uuid, const std::string& character_uuid, const std::string& item_slug, float item_quantity, storageType storage_type, const std::string& storage_slug, const std::string& storage_category_slug);
        int WithdrawPet(const std::string& player_uuid, const std::string& character_uuid, const std::string& item_slug, float item_quantity, storageType storage_type, const std::string& storage_slug, const std::string& storage_category_slug);
        int WithdrawRandomBox(const std::string& player_uuid, const std::string& character_uuid, const std::string& item_slug, float item_quantity, storageType storage_type, const std::string& storage_slug, const std::string& storage_category_slug);
        int WithdrawToken(const std::string& player_uuid, const std::string& character_uuid, const std::string& item_slug, float item_quantity, storageType storage_type, const std::string& storage_slug, const std::string& storage_category_slug);
        int DepositCurrency(const std::string& player_uuid, const std::string& character_uuid, const std::string& currency_slug, float currency_quantity, storageType storage_type, const std::string& storage_slug, const std::string& storage_category_slug);
        int WithdrawCurrency(const std::string& player_uuid, const std::string& character_uuid, const std::string& currency_slug, float currency_quantity, storageType storage_type, const std::string& storage_slug, const std::string& storage_category_slug);
        int DismissCharacter(const std::string& player_uuid, const std::string& character_uuid, const std::string& characterarchetype_slug);
        int DismissConsumable(const std::string& player_uuid, const std::string& character_uuid, const std::string& item_slug, float item_quantity);
        int DismissCosmetic(const std::string& player_uuid, const std::string& character_uuid, const std::string& item_slug, float item_quantity);
        int DismissEquipment(const std::string& player_uuid, const std::string& character_uuid, const std::string& item_slug, float item_quantity);
        int DismissInfrastructure(const std::string& player_uuid, const std::string& character_uuid, const std::string& item_slug, float item_quantity);
        int DismissMaterial(const std::string& player_uuid, const std::string& character_uuid, const std::string& item_slug, float item_quantity);
        int DismissPet(const std::string& player_uuid, const std::string& character_uuid, const std::string& item_slug, float item_quantity);
        int DismissRandomBox(const std::string& player_uuid, const std::string& character_uuid, const std::string& item_slug, float item_quantity);
        int DismissToken(const std::string& player_uuid, const std::string& character_uuid, const std::string& item_slug, float item_quantity);
        int EquipCosmetic(const std::string& player_uuid, const std::string& character_uuid, const std::string& item_slug, equipStatus equip_status, std::optional<int> character_level, std::optional<int> item_level);
        int EquipEquipment(const std::string& player_uuid, const std::string& character_uuid, const std::string& item_slug, equipStatus equip_status, std::optional<int> character_level, std::optional<int> item_level);
        int EquipInfrastructure(const std::string& player_uuid, const std::string& character_uuid, const std::string& item_slug, equipStatus equip_status, std::optional<int> character_level, std::optional<int> item_level);
        int EquipPet(const std::string& player_uuid, const std::string& character_uuid, const std::string& item_slug, equipStatus equip_status, std::optional<int> character_level, std::optional<int> item_level);
        int EquipSkill(const std::string& player_uuid, const std::string& character_uuid, const std::string& skill_slug, equipStatus equip_status, const std::string& skill_category_slug, std::optional<int> skill_level, std::optional<int> character_level);
        int GetBonus(const std::string& player_uuid, const std::string& character_uuid, const std::string& bonus_slug, bool is_automated, const std::string& bonus_category_slug);
        int GetCharacter(const std::string& player_uuid, const std::string& character_uuid, const std::string& characterarchetype_slug, entity from_entity, std::optional<std::string> from_category_slug, std::optional<std::string> from_slug);
        int GetConsumable(const std::string& player_uuid, const std::string& character_uuid, const std::string& item_slug, float item_quantity, entity from_entity, const std::string& from_category_slug, const std::string& from_slug);
        int GetCosmetic(const std::string& player_uuid, const std::string& character_uuid, const std::string& item_slug, float item_quantity, entity from_entity, const std::string& from_category_slug, const std::string& from_slug);
        int GetEquipment(const std::string& player_uuid, const std::string& character_uuid, const std::string& item_slug, float item_quantity, entity from_entity, const std::string& from_category_slug, const std::string& from_slug);
        int GetInfrastructure(const std::string& player_uuid, const std::string& character_uuid, const std::string& item_slug, float item_quantity, entity from_entity, const std::string& from_category_slug, const std::string& from_slug);
        int GetMaterial(const std::string& player_uuid, const std::string& character_uuid, const std::string& item_slug, float item_quantity, entity from_entity, const std::string& from_category_slug, const std::string& from_slug);
        int GetPet(const std::string& player_uuid, const std::string& character_uuid, const std::string& item_slug, float item_quantity, entity from_entity, const std::string& from_category_slug, const std::string& from_slug);
        int GetRandomBox(const std::string& player_uuid, const std::string& character_uuid, const std::string& item_slug, float item_quantity, entity from_entity, const std::string& from_category_slug, const std::string& from_slug);
        int GetToken(const std::string& player_uuid, const std::string& character_uuid, const std::string& item_slug, float item_quantity, entity from_entity, const std::string& from_category_slug, const std::string& from_slug);
        int GetCurrency(const std::string& player_uuid, const std::string& character_uuid, const std::string& currency_slug, float currency_quantity, std::optional<float> currency_total_quantity, entity from_entity, const std::string& from_category_slug, const std::string& from_slug);
        int InAppPurchase(const std::string& player_uuid, const std::string& character_uuid, const std::string& purchasable_slug, float purchase_quantity, float purchase_unit_price, float purchase_total_price, currencyCode purchase_currency_code, std::optional<bool> is_ad_remove);
        int Join(const std::string& player_uuid);
        int LevelUpCharacter(const std::string& player_uuid, const std::string& character_uuid, int level_to, std::optional<int> level_from);
        int LevelUpConsumable(const std::string& player_uuid, const std::string& character_uuid, const std::string& item_slug, int item_level_to, std::optional<int> item_level_from);
        int LevelUpCosmetic(const std::string& player_uuid, const std::string& character_uuid, const std::string& item_slug, int item_level_to, std::optional<int> item_level_from);
        int LevelUpEquipment(const std::string& player_uuid, const std::string& character_uuid, const std::string& item_slug, int item_level_to, std::optional<int> item_level_from);
        int LevelUpInfrastructure(const std::string& player_uuid, const std::string& character_uuid, const std::string& item_slug, int item_level_to, std::optional<int> item_level_from);
        int LevelUpMaterial(const std::string& player_uuid, const std::string& character_uuid, const std::string& item_slug, int item_level_to, std::optional<int> item_level_from);
        int LevelUpPet(const std::string& player_uuid, const std::string& character_uuid, const std::string& item_slug, int item_level_to, std::optional<int> item_level_from);
        int LevelUpSkill(const std::string& player_uuid, const std::string& character_uuid, const std::string& skill_slug, int skill_level_to, const std::string& skill_category_slug, std::optional<int> skill_level_from);
        int LoginApp(const std::string& player_uuid, const std::string& app_version);
        int LoginAsCharacter(const std::string& player_uuid, const std::string& character_uuid);
        int OpenRandomBox(const std::string& player_uuid, const std::string& character_uuid, const std::string& item_slug, float item_quantity, entity where_to_entity, const std::string& where_to_category_slug, const std::string& where_to_slug);
        int UseConsumable(const std::string& player_uuid, const std::string& character_uuid, const std::string& item_slug, float item_quantity, entity where_to_entity, const std::string& where_to_category_slug, const std::string& where_to_slug);
        int UseMaterial(const std::string& player_uuid, const std::string& character_uuid, const std::string& item_slug, float item_quantity, entity where_to_entity, const std::string& where_to_category_slug, const std::string& where_to_slug);
        int UseToken(const std::string& player_uuid, const std::string& character_uuid, const std::string& item_slug, float item_quantity, entity where_to_entity, const std::string& where_to_category_slug, const std::string& where_to_slug);
        int PlayQuest(const std::string& player_uuid, const std::string& character_uuid, const std::string& quest_slug, questStatus quest_status, const std::string& quest_category_slug);
        int PlayStage(const std::string& player_uuid, const std::vector<std::string>& character_uuids, stageType stage_type, const std::string& stage_slug, stageStatus stage_status, const std::string& stage_category_slug, const std::optional<std::string>& stage_level, std::optional<int> stage_score, std::optional<int> stage_playtime);
        int PlayStageWithConsumable(const std::string& player_uuid, const std::string& character_uuid, const std::string& item_slug, const std::string& stage_slug, stageType stage_type, const std::string& stage_category_slug);
        int PlayStageWithCosmetic(const std::string& player_uuid, const std::string& character_uuid, const std::string& item_slug, const std::string& stage_slug, stageType stage_type, const std::string& stage_category_slug);
        int PlayStageWithEquipment(const std::string& player_uuid, const std::string& character_uuid, const std::string& item_slug, const std::string& stage_slug, stageType stage_type, const std::string& stage_category_slug);
        int PlayStageWithInfrastructure(const std::string& player_uuid, const std::string& character_uuid, const std::string& item_slug, const std::string& stage_slug, stageType stage_type, const std::string& stage_category_slug);
        int PlayStageWithPet(const std::string& player_uuid, const std::string& character_uuid, const std::string& item_slug, const std::string& stage_slug, stageType stage_type, const std::string& stage_category_slug);
        int PlayStageWithSkill(const std::string& player_uuid, const std::string& character_uuid, const std::string& skill_slug, const std::string& stage_slug, const std::string& skill_category_slug, stageType stage_type, const std::string& stage_category_slug);
        int Record(const std::string& method_name, const std::vector<AnalyticsTool::Parameter>& param_pairs);
        int StashAdviceEvent(const std::string& player_uuid, int advice_id, adviceStatus advice_status, const std::string& advice_detail);
        int StashOfferEvent(const std::string& player_uuid, int offer_id, messageStatus message_status, const std::string& message_detail);
        int subAbandonQuest(const std::string& player_uuid, const std::string& character_uuid, const std::string& quest_slug, const std::string& quest_category_slug);
        int subAcceptQuest(const std::string& player_uuid, const std::string& character_uuid, const std::string& quest_slug, const std::string& quest_category_slug);
        int subClearQuest(const std::string& player_uuid, const std::string& character_uuid, const std::string& quest_slug, const std::string& quest_category_slug);
        int subFailQuest(const std::string& player_uuid, const std::string& character_uuid, const std::string& quest_slug, const std::string& quest_category_slug);
        int subTimeoverQuest(const std::string& player_uuid, const std::string& character_uuid, const std::string& quest_slug, const std::string& quest_category_slug);
        int subDrawPvEStage(const std::string& player_uuid, const std::vector<std::string>& character_uuids, const std::string& stage_slug, const std::string& stage_category_slug, const std::optional<std::string>& stage_level, std::optional<int> stage_score, std::optional<int> stage_playtime);
        int subDrawPvPStage(const std::string& player_uuid, const std::vector<std::string>& character_uuids, const std::string& stage_slug, const std::string& stage_category_slug, const std::optional<std::string>& stage_level, std::optional<int> stage_score, std::optional<int> stage_playtime);
        int subErrorPvEStage(const std::string& player_uuid, const std::vector<std::string>& character_uuids, const std::string& stage_slug, const std::string& stage_category_slug, const std::optional<std::string>& stage_level, std::optional<int> stage_score, std::optional<int> stage_playtime);
        int subErrorPvPStage(const std::string& player_uuid, const std::vector<std::string>& character_uuids, const std::string& stage_slug, const std::string& stage_category_slug, const std::optional<std::string>& stage_level, std::optional<int> stage_score, std::optional<int> stage_playtime);
        int subLosePvEStage(const std::string& player_uuid, const std::vector<std::string>& character_uuids, const std::string& stage_slug, const std::string& stage_category_slug, const std::optional<std::string>& stage_level, std::optional<int> stage_score, std::optional<int> stage_playtime);
        int subLosePvPStage(const std::string& player_uuid, const std::vector<std::string>& character_uuids, const std::string& stage_slug, const std::string& stage_category_slug, const std::optional<std::string>& stage_level, std::optional<int> stage_score, std::optional<int> stage_playtime);
        int subQuitPvEStage(const std::string& player_uuid, const std::vector<std::string>& character_uuids, const std::string& stage_slug, const std::string& stage_category_slug, const std::optional<std::string>& stage_level, std::optional<int> stage_score, std::optional<int> stage_playtime);
        int subQuitPvPStage(const std::string& player_uuid, const std::vector<std::string>& character_uuids, const std::string& stage_slug, const std::string& stage_category_slug, const std::optional<std::string>& stage_level, std::optional<int> stage_score, std::optional<int> stage_playtime);
        int subStartPvEStage(const std::string& player_uuid, const std::vector<std::string>& character_uuids, const std::string& stage_slug, const std::string& stage_category_slug, const std::optional<std::string>& stage_level, std::optional<int> stage_score, std::optional<int> stage_playtime);
        int subStartPvPStage(const std::string& player_uuid, const std::vector<std::string>& character_uuids, const std::string& stage_slug, const std::string& stage_category_slug, const std::optional<std::string>& stage_level, std::optional<int> stage_score, std::optional<int> stage_playtime);
        int subTimeoutPvEStage(const std::string& player_uuid, const std::vector<std::string>& character_uuids, const std::string& stage_slug, const std::string& stage_category_slug, const std::optional<std::string>& stage_level, std::optional<int> stage_score, std::optional<int> stage_playtime);
        int subTimeoutPvPStage(const std::string& player_uuid, const std::vector<std::string>& character_uuids, const std::string& stage_slug, const std::string& stage_category_slug, const std::optional<std::string>& stage_level, std::optional<int> stage_score, std::optional<int> stage_playtime);
        int subWinPvEStage(const std::string& player_uuid, const std::vector<std::string>& character_uuids, const std::string& stage_slug, const std::string& stage_category_slug, const std::optional<std::string>& stage_level, std::optional<int> stage_score, std::optional<int> stage_playtime);
        int subWinPvPStage(const std::string& player_uuid, const std::vector<std::string>& character_uuids, const std::string& stage_slug, const std::string& stage_category_slug, const std::optional<std::string>& stage_level, std::optional<int> stage_score, std::optional<int> stage_playtime);
        int subEquipCosmetic(const std::string& player_uuid, const std::string& character_uuid, const std::string& item_slug, std::optional<int> character_level, std::optional<int> item_level);
        int subEquipEquipment(const std::string& player_uuid, const std::string& character_uuid, const std::string& item_slug, std::optional<int> character_level, std::optional<int> item_level);
        int subEquipInfrastructure(const std::string& player_uuid, const std::string& character_uuid, const std::string& item_slug, std::optional<int> character_level, std::optional<int> item_level);
        int subEquipPet(const std::string& player_uuid, const std::string& character_uuid, const std::string& item_slug, std::optional<int> character_level, std::optional<int> item_level);
        int subUnequipCosmetic(const std::string& player_uuid, const std::string& character_uuid, const std::string& item_slug, std::optional<int> character_level, std::optional<int> item_level);
        int subUnequipEquipment(const std::string& player_uuid, const std::string& character_uuid, const std::string& item_slug, std::optional<int> character_level, std::optional<int> item_level);
        int subUnequipInfrastructure(const std::string& player_uuid, const std::string& character_uuid, const std::string& item_slug, std::optional<int> character_level, std::optional<int> item_level);
        int subUnequipPet(const std::string& player_uuid, const std::string& character_uuid, const std::string& item_slug, std::optional<int> character_level, std::optional<int> item_level);
        int subEquipSkill(const std::string& player_uuid, const std::string& character_uuid, const std::string& skill_slug, const std::string& skill_category_slug, std::optional<int> skill_level, std::optional<int> character_level);
        int subUnequipSkill(const std::string& player_uuid, const std::string& character_uuid, const std::string& skill_slug, const std::string& skill_category_slug, std::optional<int> skill_level, std::optional<int> character_level);
        int UseCurrency(const std::string& player_uuid, const std::string& character_uuid, const std::string& currency_slug, float currency_quantity, std::optional<float> currency_total_quantity, entity where_to_entity, const std::string& where_to_category_slug, const std::string& where_to_slug);
        int WatchAd(const std::string& player_uuid, const std::string& character_uuid, const std::string& ad_slug, adType ad_type, adPlacement placed_at, adStatus ad_status, const std::string& placed_at_slug);
    };

    static inline bool _initialized = false;
    // Made with the manager rather than at its first frame: it holds nothing, and so an event
    // logged in the frame that created the manager is not lost.
    FirebaseEvent myStashEvent;
};

BOOST_DESCRIBE_STRUCT(FirebaseLogManager::TPTheaterData, (), (theaterId, designerId, chatId))
BOOST_DESCRIBE_STRUCT(FirebaseLogManager::TPJangsWorkshopImmediatelyFinishData, (),
                      (beforeFreeSapphire, beforeInappSapphire))
BOOST_DESCRIBE_STRUCT(FirebaseLogManager::TPDispatchImmediatelyFinishData, (),
                      (beforeFreeSapphire, beforeInappSapphire, targetWearId))

template <>
inline std::string FirebaseLogManager::GetTentuGenericTypeName<FirebaseLogManager::TPTheaterData>() {
    return "TPTheaterData";
}
template <>
inline std::string FirebaseLogManager::GetTentuGenericTypeName<
    FirebaseLogManager::TPJangsWorkshopImmediatelyFinishData>() {
    return "TPJangsWorkshopImmediatelyFinishData";
}
template <>
inline std::string
FirebaseLogManager::GetTentuGenericTypeName<FirebaseLogManager::TPDispatchImmediatelyFinishData>() {
    return "TPDispatchImmediatelyFinishData";
}

// The mail box's receive-all record. Of a mail it keeps what the receipt events read.
BOOST_DESCRIBE_STRUCT(ServerMailItemData, (),
                      (id, mail_lang_id, pid, reward_type, sapphire, coin, princess_coin, honor_coin,
                       upcycle_coin, heart, item_id, item_cnt, wear_id, wear_cnt))
BOOST_DESCRIBE_STRUCT(FirebaseLogManager::TPMailDatas, (), (isHeartInclude, serverMailItemDataList))
template <>
inline std::string FirebaseLogManager::GetTentuGenericTypeName<FirebaseLogManager::TPMailDatas>() {
    return "TPMailDatas";
}
