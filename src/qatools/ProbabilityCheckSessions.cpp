// The bulk client's shared mechanics: sessions, account creation and the user-id list.

#ifdef RUNWAY_QA_TOOLS

#include <fstream>
#include <sstream>

#include "engine/log.h"
#include "qatools/ProbabilityCheck.h"

namespace json = boost::json;
using engine::Log;
using qatools::QaAnswer;
using qatools::QaCall;

namespace {
constexpr const char* kTag = "QA";
constexpr const char* kNewAccount = "0000000000000";

std::string StringOf(const json::value* v) {
    return v != nullptr && v->is_string() ? std::string(v->get_string()) : std::string();
}
// A session answer the tools can use: a token and the account's id, both texts.
bool SessionRead(const QaAnswer& a) {
    const json::value* msg = a.Msg();
    const json::object* m = a.Succeeded() && msg != nullptr ? msg->if_object() : nullptr;
    const json::value* token = m ? m->if_contains("session") : nullptr;
    const json::value* user = m ? m->if_contains("user") : nullptr;
    const json::value* id = user && user->is_object() ? user->get_object().if_contains("user_id")
                                                      : nullptr;
    return token && token->is_string() && !token->get_string().empty() && id && id->is_string();
}

}  // namespace

namespace qatools {

json::object SessionBody(const std::string& userId, int32_t idx) {
    json::object body;
    body["user_id"] = userId;
    body["device_id"] = "test_device" + std::to_string(idx);
    body["os_type"] = "A";
    body["push_allowance"] = "N";
    body["reg_id"] = "";
    body["night_push_allowance"] = "N";
    return body;
}

std::string Numbered(const std::string& prefix, int64_t number, int digits) {
    std::string n = std::to_string(number);
    if (static_cast<int>(n.size()) < digits) {
        n.insert(0, static_cast<size_t>(digits) - n.size(), '0');
    }
    return prefix + n;
}

std::vector<std::string> ReadUserIdList(const std::string& text) {
    std::vector<std::string> ids;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        if (line.size() <= 13) {
            if (line.size() == 13) {
                ids.push_back(line);
            }
            continue;
        }
        // An older file: ids back to back on one line.
        for (size_t at = 0; at + 13 <= line.size(); at += 13) {
            ids.push_back(line.substr(at, 13));
        }
    }
    return ids;
}

std::string WriteUserIdList(const std::vector<std::string>& ids) {
    std::string out;
    for (const std::string& id : ids) {
        out += id;
        out += '\n';
    }
    return out;
}

}  // namespace qatools

ProbabilityCheck::ProbabilityCheck() {
    banNickNameList = {"아이리스", "아이비", "Iris", "Ivy", "Jang", "Ken", "Jay", "Yui",
                       "Pob", "Zappy", "Sapsal", "Kori", "Tommy", "アイリス", "アイビー",
                       "ジャン", "ジェイ", "ザッピ―", "サプサル", "トミー", "艾瑞絲", "艾瑞丝"};
}

void ProbabilityCheck::Configure(const qatools::QaSettings& config, std::filesystem::path results) {
    settings = config;
    apiUri = config.api.uri;
    qaApiUri = config.qaApi.uri;
    productList = config.productList;
    user_id_file_path = config.userIdFile;
    resultFolder = std::move(results);
}

std::filesystem::path ProbabilityCheck::ResultPath(const std::string& name) const {
    return resultFolder / name;
}

void ProbabilityCheck::ResetRunCounters() {
    sessionCnt = 0;
    sessionFailCnt = 0;
    finishedWorkers = 0;
    requestErrorCnt = 0;
    fileErrorCnt = 0;
    scriptErrorCnt = 0;
    runRefused = false;
}

engine::Routine ProbabilityCheck::OpenSession(std::string base, std::string userId, int32_t idx,
                                              Session& out) {
    out = Session{};
    QaCall call{.base = base, .path = "/v1/session", .body = qatools::SessionBody(userId, idx)};
    QaAnswer answer;
    co_await qatools::Send(call, answer,
                           {.policy = sessionPolicy,
                            .book = &latency,
                            .accept = SessionRead});
    const json::value* msg = answer.Msg();
    const json::object* m = msg != nullptr ? msg->if_object() : nullptr;
    if (SessionRead(answer)) {
        out.ok = true;
        out.token = StringOf(m->if_contains("session"));
        if (const json::value* user = m->if_contains("user"); user && user->is_object()) {
            out.userId = StringOf(user->get_object().if_contains("user_id"));
        }
        ++sessionCnt;
        Log::Warning(kTag, "sessionCnt : " + std::to_string(sessionCnt));
        co_return;
    }
    ++sessionFailCnt;
    if (answer.state != engine::WebRequest::State::Finished) {
        Log::Error(kTag, "sessionError");
    } else {
        Log::Error(kTag, std::to_string(answer.status) + " code " + std::to_string(answer.Code()));
    }
    Log::Error(kTag, "session abandoned for test_device" + std::to_string(idx) + " after " +
                         std::to_string(answer.attempts) + " attempts");
}

// ---- account creation ----

void ProbabilityCheck::CreateUser() {
    if (!settings.loadBalanced.uri.empty()) {
        qaApiUri = settings.loadBalanced.uri;
    }
    ResetRunCounters();
    connectCnt = 0;
    userIdList.clear();
    for (int32_t i = 0; i < createAccCnt; ++i) {
        StartRoutine(NewUserCreate(i));
    }
}

engine::Routine ProbabilityCheck::NewUserCreate(int32_t idx) {
    while (connectCnt >= maxConnect) {
        co_await engine::WaitForSecondsRealtime{2.0f};
    }
    ++connectCnt;
    Session session;
    co_await OpenSession(qaApiUri, kNewAccount, idx, session);
    --connectCnt;
    if (session.ok) {
        userIdList.push_back(session.userId);
        co_await SetNickname(qaApiUri, session.token, qatools::Numbered("fr_", idx));
    }
    ++finishedWorkers;
    if (finishedWorkers >= createAccCnt) {
        if (sessionFailCnt > 0) {
            Log::Error(kTag, std::to_string(sessionFailCnt) + " of " +
                                 std::to_string(createAccCnt) + " accounts failed");
        }
        EndCo();
    }
}

engine::Routine ProbabilityCheck::SetNickname(const std::string& base, const std::string& token,
                                              const std::string& nickname) {
    QaCall call{.base = base,
                .path = "/v1/profile",
                .body = json::object{{"session", token}, {"nickname", nickname}}};
    QaAnswer answer;
    co_await qatools::Send(call, answer, {.policy = requestPolicy, .book = &latency});
    if (!answer.Succeeded()) {
        ++requestErrorCnt;
        Log::Error(kTag, "nickname " + nickname + " refused: " + std::to_string(answer.status) +
                             " code " + std::to_string(answer.Code()));
    }
}

void ProbabilityCheck::EndCo() {
    std::ofstream out(user_id_file_path, std::ios::binary | std::ios::trunc);
    out << qatools::WriteUserIdList(userIdList);
    out.close();
    if (!out) {
        ++fileErrorCnt;
        Log::Error(kTag, "cannot write " + user_id_file_path.string());
        return;
    }
    Log::Warning(kTag, "AllComp");
}

void ProbabilityCheck::LoadUserIdList() {
    userIdList.clear();
    std::ifstream in(user_id_file_path, std::ios::binary);
    if (!in) {
        ++fileErrorCnt;
        Log::Error(kTag, "cannot read " + user_id_file_path.string());
        return;
    }
    std::ostringstream text;
    text << in.rdbuf();
    userIdList = qatools::ReadUserIdList(text.str());
    for (const std::string& id : userIdList) {
        Log::Warning(kTag, id);
    }
}

#endif
