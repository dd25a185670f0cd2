/*
 * Posts mails carrying items or wears for the current user to an admin server, and can also
 * request all wears from the game API in one call. The public calls only start routines; the bulk
 * ones collect their ids and await MailDataPost for one id after another, so a routine has one
 * mail under way at a time. MailDataPost reads the address file anew for each mail, gets the
 * server's address from AdminAddress and leaves the verdict on the answer to Refused. Totals build
 * up in sentCnt and failedCnt.
 */
#ifdef RUNWAY_QA_TOOLS

#include "qatools/ItemMailSend.h"

#include <boost/describe/enum_to_string.hpp>
#include <boost/json.hpp>

#include "core/GameManager.h"
#include "core/eRewardType.h"
#include "engine/data_folder.h"
#include "engine/log.h"
#include "engine/multipart_form.h"
#include "net/NetworkManager.h"
#include "player/DataManager.h"
#include "player/PlayerData.h"
#include "tables/TableManager.h"
#include "ui/UIParam.h"

namespace qatools {
namespace {

namespace json = boost::json;
constexpr std::string_view kTag = "ItemMailSend";
constexpr int kAllItemsCount = 500;

// A missing key and a value that is not a string both become "", which AdminAddress later treats
// as no address.
std::string Field(const json::object& object, std::string_view key) {
    const json::value* value = object.if_contains(key);
    return value != nullptr && value->is_string() ? std::string(value->get_string()) : "";
}

// Falls back to the number when the value matches no described enumerator, so log lines always
// have something to show.
std::string RewardTypeName(int rewardType) {
    const char* name = boost::describe::enum_to_string(static_cast<eRewardType>(rewardType),
                                                       nullptr);
    return name != nullptr ? name : std::to_string(rewardType);
}

}  // namespace

// Parsing through an error code turns malformed text into nullopt instead of an exception. An
// object lacking some keys is still accepted, with those addresses left empty.
std::optional<ItemMailSend::UriData> ItemMailSend::ParseUriData(std::string_view text) {
    boost::system::error_code error;
    const json::value parsed = json::parse(text, error);
    if (error || !parsed.is_object()) {
        return std::nullopt;
    }
    const json::object& object = parsed.get_object();
    return UriData{Field(object, "LIVE"), Field(object, "GS"), Field(object, "QA"),
                   Field(object, "DEV")};
}

// Returns an empty string for every refusal, and callers must not send in that case.
std::string ItemMailSend::AdminAddress(const UriData& uris, int server) {
    std::string address;
    switch (static_cast<eServer>(server)) {
        case eServer::DEV: address = uris.DEV; break;
        case eServer::QA: address = uris.QA; break;
        case eServer::GS: address = uris.GS; break;
        case eServer::LIVE:
            engine::Log::Error(kTag, "TestModeTool refuses the live admin server");
            return "";
        default: break;
    }
    if (address.empty()) {
        engine::Log::Error(kTag, "TestModeTool uri error!");
        return "";
    }
    // Second guard, on the address itself: if the file gives DEV the same text as LIVE, the DEV
    // server is refused too. With no LIVE entry there is nothing to compare against.
    if (!uris.LIVE.empty() && address == uris.LIVE) {
        engine::Log::Error(kTag, "TestModeTool refuses the live admin server");
        return "";
    }
    return address;
}

// Call once per finished request, since a refusal also raises failedCnt. The tests run from
// transport to HTTP status to body, and the first that fails gives the reason.
bool ItemMailSend::Refused(const engine::WebRequest& request, const std::string& what) {
    std::string why;
    if (!request.Succeeded()) {
        why = engine::WebRequest::StateName(request.GetState());
    } else if (request.Status() != 200) {
        why = "status " + std::to_string(request.Status());
    } else {
        boost::system::error_code error;
        const json::value answer = json::parse(request.Body(), error);
        const json::value* code = error || !answer.is_object()
                                      ? nullptr
                                      : answer.get_object().if_contains("code");
        // Only a numeric code of 0 counts as accepted. {"code":0} passes, {"code":3} is refused as
        // "code 3", and {"code":"0"} or a body that is not JSON is an unreadable answer.
        if (code == nullptr || !code->is_number()) {
            why = "an unreadable answer";
        } else if (code->to_number<double>() != 0) {
            why = "code " + json::serialize(*code);
        }
    }
    if (why.empty()) {
        return false;
    }
    ++failedCnt;
    engine::Log::Error(kTag, what + " refused: " + why);
    return true;
}

// With jug_eo true the owner is destroyed after the send, which suits a single mail. Bulk routines
// pass false, because they run on the same owner and still have ids to send.
engine::Routine ItemMailSend::MailDataPost(int itemId, int cnt, int rewardType, bool jug_eo) {
    // An explicit uriFile takes precedence over uri.json in the data folder.
    const std::filesystem::path file =
        uriFile.empty() ? engine::DataFolder::Get() / "uri.json" : uriFile;
    const std::optional<std::string> text = engine::ReadWholeFile(file);
    const std::optional<UriData> uris = text ? ParseUriData(*text) : std::nullopt;
    if (!uris) {
        engine::Log::Error(kTag, "TestModeTool uri exception! " + file.string() +
                                     (text ? " is no address object" : " cannot be read"));
        ++failedCnt;
        co_return;
    }
    const std::string base =
        AdminAddress(*uris, static_cast<int>(NetworkManager::Instance().Server()));
    if (base.empty()) {
        ++failedCnt;
        co_return;
    }
    const engine::FormFields fields = {
        {"send_type", "1"},
        {"user_id", DataManager::Instance().m_cMyInfo->user_id},
        {"mail_lang_id", "12"},
        {"reward_type", std::to_string(rewardType)},
        {"reward_id", std::to_string(itemId)},
        {"quantity", std::to_string(cnt)},
        {"expire_at", "5000"},
        {"manager", manager},
        {"comment", "devtest"},
    };
    auto request = engine::PostForm(base + "/mail/", fields);
    request->SetTimeout(timeoutSeconds);
    engine::Log::Warning(kTag, base);
    request->Send();
    // The answer can be judged only after this wait; Refused reads the final state, status and
    // body.
    co_await engine::WaitFor(request);
    const std::string what = "Type : " + RewardTypeName(rewardType) +
                             ", ID : " + std::to_string(itemId) +
                             ", Count : " + std::to_string(cnt);
    if (!Refused(*request, "mail " + what)) {
        ++sentCnt;
    }
    // Reached whether or not the mail was accepted, but not from the early exits above, which
    // leave the owner alive.
    if (jug_eo) {
        engine::Destroy(Owner());
        engine::Log::Info(kTag, what + " Send");
    }
}

void ItemMailSend::MailSend(int itemId, int cnt, int rewardType) {
    StartRoutine(MailDataPost(itemId, cnt, rewardType, true));
}

void ItemMailSend::ItemMailSendAll() { StartRoutine(ItemMailSendCo()); }

void ItemMailSend::WearSetSend(int setId) { StartRoutine(WearSetSendCo(setId)); }

void ItemMailSend::WearAll() { StartRoutine(WearAllComp()); }

// Ids are copied out first because the sending loop is suspended between mails, and no table
// iterator has to stay valid across frames. The owner is left alive at the end.
engine::Routine ItemMailSend::ItemMailSendCo() {
    std::vector<int> items;
    for (const auto& [id, item] : TableManager::Instance().itemDataDic) {
        items.push_back(id);
    }
    for (const int id : items) {
        co_await MailDataPost(id, kAllItemsCount, static_cast<int>(eRewardType::Item), false);
    }
    engine::Log::Warning(kTag, "Done");
}

// An unknown set sends nothing, but still logs and destroys the owner.
engine::Routine ItemMailSend::WearSetSendCo(int setId) {
    std::vector<int> wears;
    const auto& sets = TableManager::Instance().wearSetDataDic;
    if (const auto set = sets.find(setId); set != sets.end()) {
        for (const auto& [type, wear] : set->second.GetWearSetDic()) {
            wears.push_back(wear);
        }
    }
    for (const int wear : wears) {
        co_await MailDataPost(wear, 1, static_cast<int>(eRewardType::Wear), false);
    }
    engine::Log::Warning(kTag, "Done");
    co_await engine::NextFrame{};
    engine::Destroy(Owner());
}

engine::Routine ItemMailSend::WearAllComp() {
    NetworkManager& net = NetworkManager::Instance();
    const std::string body =
        json::serialize(json::object{{"session", GameManager::Instance().GetSession()}});
    auto request = engine::WebRequest::Post(net.apiUri_v1 + "/v1/wear/all", body,
                                            "application/json");
    request->SetTimeout(timeoutSeconds);
    request->Send();
    co_await engine::WaitFor(request);
    // Only logs and counts a refusal; the user's wear table is requested again either way.
    Refused(*request, "all wears");
    // Shared with the callback, so the flag still exists if the callback runs after this routine
    // is gone.
    auto reloaded = std::make_shared<bool>(false);
    net.RequestUserTable({"user_wear"}, [reloaded](const ParameterArray& results) {
        if (const auto* answer = UIParam::Get<json::value>(results, 0)) {
            DataManager::Instance().InitServerWearData(*answer);
        }
        engine::Log::Warning(kTag, "WearAllComp");
        *reloaded = true;
    });
    // The raw pointer stays valid during the wait because this routine holds its own share of the
    // flag. The callback sets the flag even when the results hold no JSON value, so the wait ends
    // in that case as well.
    co_await engine::WaitUntil{[flag = reloaded.get()] { return *flag; }};
}

}  // namespace qatools

#endif
