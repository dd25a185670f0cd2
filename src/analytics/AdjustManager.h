#pragma once
// The attribution client's manager: starts the client once per run and sends its events (the
// start, a new account, and a completed purchase's revenue, paying user of the day and new paying
// user). A game reset clears nothing of it.
//
// The app token and the event tokens belong to the operator's attribution account: they are
// build settings ("adjust_app_token", "adjust_event_join", "adjust_event_purchase",
// "adjust_event_pu", "adjust_event_npu", "adjust_event_install"). Events carry no player data.

#include <string>
#include <vector>

#include "analytics/AnalyticsTool.h"
#include "core/MonoSingleton.h"

class AdjustManager : public MonoSingleton<AdjustManager> {
public:
    static std::string APP_TOKEN();
    static std::string EVENT_JOIN();
    static std::string EVENT_PURCHASE();
    static std::string EVENT_PU();
    static std::string EVENT_NPU();
    static std::string EVENT_INSTALL();
    // The settings key of the server date ("yyyy-mm-dd") the paying-user event was last sent on.
    static constexpr const char* LAST_PAYMENT_DATE_KEY = "LastPaymentDate";
    // The settings key, followed by the user id, marking an account's first purchase as reported.
    static constexpr const char* NEW_PAYING_USER_KEY = "NewPayingUser_";

    // A completed purchase as the attribution events report it.
    struct AJPurchaseInfo {
        std::string name_language_id;
        int purchase_quantity = 0;
        double purchase_unit_price = 0.0;
        double purchase_total_price = 0.0;
        std::string currencyCode;
    };

    // Whether this run's client was started: a new engine is a fresh install, whose platform's
    // client has not been, whatever a manager of an earlier engine in the same process set.
    static bool Initialized();
    // The current user id; no event carries it.
    static std::string USER_ID();

    // Configures and starts the attribution client (production, informational log level routed
    // to the debug log, sent in the background, deferred deep links opened, its callbacks).
    void Initialize();
    // The Join event of a new account.
    void AJ_TrackJoinEvent();
    // A completed purchase: its revenue, the paying user of the day, the new paying user.
    void AJ_TrackPurchaseEvent(const AJPurchaseInfo& product);
    void TrackEventRevenue(const AJPurchaseInfo& product);
    // Once per server date: the stored date that does not read as a date counts as absent.
    void TrackEventPU();
    // Once per account, on its first purchase; later purchases send nothing.
    void TrackEventNewPU();
    // Nothing in the game sends the install event.
    void AJ_TrackInstallEvent();
    // Level milestones are not reported: nothing is sent.
    void AJ_TrackLevelupEvent(int level);
    // The debug line of a tracked event: its name and the arguments joined by " , "; 0, or -1
    // with an error line when the line could not be formed.
    static int Func_Debug(const std::string& log, const std::vector<AnalyticsTool::Object>& args);
    // The client's callback of an updated conversion value.
    static void OnConversionValueUpdated(int value);

private:
    static inline bool _initialized = false;
};
