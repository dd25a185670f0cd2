#pragma once
// The lucky shop's one purchase flow, behind every lucky-shop buy button: it decides how a draw
// is paid (a free pick, tickets, coins, or sapphires from one pool), asks for the confirmation,
// sends the draw, applies the server's answer to the cached player state and plays the draw's
// cut scene into its result. It also keeps what the lucky-shop screens share: the product on
// show, the last draw's rewards and the won raffle ticket.
//
// Row ids: product P is drawn once by row P and ten times by row P + 1; rows P + 2 and P + 3,
// where they exist, are the same draws paid in in-app sapphires only. Row 1 is the tutorial draw.

#include <optional>
#include <string>
#include <vector>

#include "core/Utils.h"
#include "player/RewardInfo.h"
#include "player/state/shop/GachaShopData.h"
#include "tables/TableManager.h"

class GachaCtrl {
public:
    enum class ePurchaseButtonState {
        None = 0,
        Normal = 1,
        TicketPickNormal = 2,
        FreePickWaiting = 3,
        FreePick = 4,
        TicketPick = 5,
        FreePickWaitingAndTicketPick = 6,
    };

    // The first check of a buy that stops it or hands it on.
    enum class eBuyStep {
        Missing,         // no such row: logged, nothing shown
        Tutorial,        // row 1: drawn without any check
        Exhausted,       // a limited shop with no picks left
        Undercount,      // a limited shop with fewer picks left than the row draws
        TicketConfirm,   // paid with tickets, after the player confirms
        TicketOnlyStop,  // a ticket-only row without the tickets: nothing happens
        Request,         // on to the currency
    };
    // How a buy that reached its currency is paid.
    enum class eSendStep {
        Missing,
        FreeDraw,        // the tutorial or a free pick: sent at once
        InappSapphire,   // the in-app pool's check and confirmation
        ChoosePool,      // the sapphire purchase popup lets the player pick the pool
        TotalSapphire,   // one pool, free first (the sapphire-use check)
        Coin,            // the coin check and confirmation
        Nothing,
    };

    static constexpr int GOLD_TICKET_ID = 29013;
    static constexpr int TUTORIAL_ROW = 1;
    static constexpr int NOTIFIED_FREE_PICK_ROW = 200;

    static inline std::vector<RewardInfo> luckyShopReward;
    static inline std::vector<int> luckyShopNewWears;
    static inline std::optional<TableManager::LuckyShopData> selectedOneGachaData;
    static inline std::optional<TableManager::LuckyShopData> selectedTenGachaData;
    static inline int selectedProductId = 0;
    static inline bool hasRealPrize = false;

    static void BuyLuckyShop(int luckyShopId);
    static bool CheckTicketBuy(int luckyShopId);
    static std::vector<ServerGachaLeftPickData> GetLeftPick(int luckyShopId);
    static void RequestLuckyShop(int luckyShopId);
    static void SendRequestLuckyShop(int luckyShopId);
    static void SendRequestLuckyShopWrapper(int luckyShopId, int ticketId);
    // [answer text, sent body text].
    static void OnRecvLuckyShop(const ParameterArray& param);
    static void PlayGachaAnimation(int luckyShopId);
    static void OnFinishedGachaAnimation(int luckyShopId);
    static void PlayGachaResult(const TableManager::LuckyShopData& row);
    static ePurchaseButtonState GetPurchaseBtnState(const TableManager::LuckyShopData* row);

    // The decisions of BuyLuckyShop and SendRequestLuckyShop on the present state, without
    // acting on them. `choicePopupAllowed`: neither the ten-draw result nor the sapphire purchase
    // popup is live, so a row with an in-app twin may offer the choice of pool.
    static eBuyStep DecideBuy(int luckyShopId);
    static eSendStep DecideSend(int luckyShopId, bool choicePopupAllowed);

    // The cut scene a draw of the row plays, from the row and the last draw's rewards.
    static std::string CutSceneName(const TableManager::LuckyShopData& row);

    // Forgets the shared state (a new login, or a test's fresh start).
    static void Clear();

private:
    static const TableManager::LuckyShopData* Row(int luckyShopId);
    static void RefreshOpenScreen(bool withProductButtons);
};
