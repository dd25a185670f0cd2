/*
 * Runs the manager's lifecycle, turns currency gains into analytics events, and reports what an
 * instant finish cost. Event names come from text lookups that depend on the current scene, and an
 * empty name makes the currency wrapper drop the event, so scene and text loading decide what is
 * sent. Instant finishes work in two steps: the sapphire pools are stored in the context
 * dictionary beforehand, then taken out and compared with the answer's pools.
 */
#include "analytics/FirebaseLogManager.h"

#include "core/GameManager.h"
#include "engine/log.h"
#include "net/NetworkManager.h"
#include "net/RequestEvents.h"
#include "player/DataManager.h"
#include "tables/KoreanTextSink.h"
#include "tables/TableManager.h"

namespace {

// The pools kept before an instant finish of this kind, taken out of the context dictionary.
template <class Before>
std::optional<Before> TakeBefore(FirebaseLogManager& analytics) {
    // Reading with the remove flag consumes the record, so a second answer for the same finish
    // finds nothing and is ignored by the caller.
    return analytics.IsContainsTentuDictionary<Before>()
               ? analytics.GetTentuDictionary<Before>(true)
               : std::nullopt;
}

// Replaces in place from left to right. `from` must not be empty, because an empty pattern matches
// at every position and the loop would not end.
void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at)) {
        text.replace(at, from.size(), to);
        // Resumes after the inserted text, so a replacement is not searched again. With "x/ny" the
        // match is at 1, the two characters become one line break, and the search goes on at 2,
        // the "y".
        at += to.size();
    }
}

}  // namespace

// Works out which pool paid by comparing the stored balances with the new ones. Stored free 300
// and in-app 50 against an answer of 180 and 50 gives a free payment of 120.
void FirebaseLogManager::CheckInstantFinishPaid(eInstantFinish kind, int freeSapphire,
                                                int inappSapphire) {
    int beforeFree = 0;
    int beforeInapp = 0;
    int targetWearId = 0;
    if (kind == eInstantFinish::Workshop) {
        const auto before = TakeBefore<TPJangsWorkshopImmediatelyFinishData>(*this);
        if (!before) {
            return;
        }
        beforeFree = before->beforeFreeSapphire;
        beforeInapp = before->beforeInappSapphire;
    } else {
        // Every kind other than Workshop is read as a dispatch finish, and only this record
        // carries a wear id.
        const auto before = TakeBefore<TPDispatchImmediatelyFinishData>(*this);
        if (!before) {
            return;
        }
        beforeFree = before->beforeFreeSapphire;
        beforeInapp = before->beforeInappSapphire;
        targetWearId = before->targetWearId;
    }
    // The other pool may stay level or rise, but must not fall. If both fell or neither did, both
    // flags are false and the payer cannot be told.
    const bool inappPaid = inappSapphire < beforeInapp && freeSapphire >= beforeFree;
    const bool freePaid = freeSapphire < beforeFree && inappSapphire >= beforeInapp;
    if (inappPaid || freePaid) {
        const int amount = inappPaid ? beforeInapp - inappSapphire : beforeFree - freeSapphire;
        if (kind == eInstantFinish::Workshop) {
            OnJangsWorkshopImmediatelyFinish(inappPaid, amount);
        } else {
            OnDispatchImmediatelyFinish(targetWearId, inappPaid, amount);
        }
        return;
    }
    const char* prefix = kind == eInstantFinish::Workshop ? "" : "[FBLog] ";
    // No spending event is sent on this path, and the stored record is already gone, so the finish
    // is not checked again.
    engine::Log::Error("NetworkManager",
                       std::string(prefix) +
                           "Wrong TP data!\n[before] freeSapphire:" + std::to_string(beforeFree) +
                           ", inappSapphire:" + std::to_string(beforeInapp) +
                           "\n[now] freeSapphire:" + std::to_string(freeSapphire) +
                           ", inappSapphire:" + std::to_string(inappSapphire));
}

void FirebaseLogManager::Awake() {
    MonoSingleton::Awake();
    engine::Log::Debug("FBLog", "FIREBASE LOG MANAGER AWAKE CALLED");
    // The address of the member itself is handed over, so this call must stay paired with the
    // Detach in OnDestroy.
    KoreanTextSink::Attach(&korStringDic);
}

void FirebaseLogManager::Start() {
    engine::Log::Debug("FBLog", "FIREBASE LOG MANAGER START CALLED");
}

void FirebaseLogManager::OnDestroy() {
    // Detaches while korStringDic is still alive, before the base class teardown.
    KoreanTextSink::Detach(&korStringDic);
    MonoSingleton::OnDestroy();
}

void FirebaseLogManager::Init() {
    MonoSingleton::Init();
    engine::DontDestroyOnLoad(Owner());
    // The flag is static and OnDestroy leaves it set, so it tells that Init has run, not that an
    // instance exists now.
    _initialized = true;
}

void FirebaseLogManager::Clear() {
    MonoSingleton::Clear();
    // Drops any pools stored for a pending instant finish, so an answer arriving after the reset
    // logs neither an event nor an error.
    m_tentuDict.clear();
}

void FirebaseLogManager::OnRechargeHeart(int count) {
    // The player record must already exist here, since the pointer is used without a check.
    const int balance = DataManager::Instance().m_cMyInfo->heart;
    TPStash_GetCurrency(TPGetCurrencyName(eWealthType::heart), count, static_cast<float>(balance),
                        entity::GetBonus,
                        slug_auto_recharge, slug_auto_recharge);
}

void FirebaseLogManager::TPStash_GetCurrency(const std::string& currency_slug,
                                             int currency_quantity,
                                             std::optional<float> currency_total_quantity,
                                             entity from_entity,
                                             const std::string& from_category_slug,
                                             const std::string& from_slug) {
    // The empty-name test also catches names TPGetString could not resolve, for instance in a
    // scene where it looks nothing up.
    if (currency_quantity < 1 || currency_slug.empty()) {
        return;
    }
    if (currency_total_quantity && *currency_total_quantity < 0.0f) {
        currency_total_quantity = 0.0f;
    }
    // The quantity goes out as a float, which holds whole numbers exactly only up to 16,777,216.
    myStashEvent.GetCurrency(NetworkManager::Instance().strUserID, _DUMMY_CHARACTER_ID_,
                             currency_slug, static_cast<float>(currency_quantity),
                             currency_total_quantity, from_entity, from_category_slug, from_slug);
}

std::string FirebaseLogManager::TPGetString(const std::string& strKey) const {
    const GameManager* game = GameManager::IsExist();
    const SceneBase* scene = game != nullptr ? game->GetCurScene() : nullptr;
    // Without a game manager or a current scene the type is End, which matches no lookup below, so
    // the result is empty.
    const eSceneType type = scene != nullptr ? scene->GetCurSceneType() : eSceneType::End;
    const bool starting =
        type == eSceneType::Intro || type == eSceneType::IntroVideo || type == eSceneType::Login;
    std::string text;
    // Every player's events carry the same names: the Korean text wherever it is known, the
    // built-in table's only while the intro and login run before the Korean texts are loaded.
    if (starting || type == eSceneType::MainLobby) {
        if (auto found = korStringDic.find(strKey); found != korStringDic.end()) {
            // In the main lobby a key missing from the Korean texts gives the empty text rather
            // than a name from the built-in table.
            text = found->second;
        } else if (starting) {
            const auto& table = TableManager::Instance().systemLanguageDataDic;
            if (auto built = table.find(strKey); built != table.end()) {
                text = built->second;
            }
        }
    }
    ReplaceAll(text, "/n", "\n");
    ReplaceAll(text, "\\n", "\n");
    return text;
}

std::string FirebaseLogManager::TPGetCurrencyName(eWealthType type) const {
    // The none type and values outside the enum both reach the empty return, which
    // TPStash_GetCurrency treats as a reason to send nothing.
    switch (type) {
        case eWealthType::inapp_sapphire:
            return TPGetString("common_inapp_sapphire");
        case eWealthType::free_sapphire:
            return TPGetString("common_free_sapphire");
        case eWealthType::total_sapphire:
            return TPGetString("common_sapphire");
        case eWealthType::coin:
            return TPGetString("common_coin");
        case eWealthType::princess_coin:
            return TPGetString("common_princess_coin");
        case eWealthType::heart:
            return TPGetString("common_heart");
        case eWealthType::upcycle_coin:
            return TPGetString("common_upcycle_coin");
        case eWealthType::honor_coin:
            return TPGetString("common_honor_coin");
        case eWealthType::none:
            break;
    }
    return {};
}
