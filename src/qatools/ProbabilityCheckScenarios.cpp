// Scripted account scenarios: stage clears with a matched outfit, clubs, reserved nicknames,
// club joins and hearts, each over fresh test accounts.

#ifdef RUNWAY_QA_TOOLS

#include <fstream>

#include <boost/describe/enum_to_string.hpp>

#include "core/eWearType.h"
#include "engine/log.h"
#include "engine/settings_store.h"
#include "player/DataManager.h"
#include "qatools/ProbabilityCheck.h"
#include "tables/TableManager.h"

namespace json = boost::json;
using engine::Log;
using engine::WebRequest;
using qatools::QaAnswer;
using qatools::QaCall;

namespace {
constexpr const char* kTag = "QA";
constexpr const char* kNewAccount = "0000000000000";
constexpr int kChapters[] = {21100, 21200, 51100};

}  // namespace

// Every step waits for the one before; a refused step is reported and the script goes on.
engine::Routine ProbabilityCheck::Step(QaCall call, std::string what, bool logAnswer) {
    QaAnswer answer;
    co_await qatools::Send(std::move(call), answer, {.policy = requestPolicy, .book = &latency});
    if (!answer.Succeeded()) {
        ++requestErrorCnt;
        Log::Error(kTag, what + " failed: status " + std::to_string(answer.status) + " code " +
                             std::to_string(answer.Code()));
    } else if (logAnswer) {
        Log::Warning(kTag, what + ": " + answer.text);
    }
}

std::map<int, int> ProbabilityCheck::GetBestWear(int32_t stageID, int32_t clearType) {
    std::map<int, int> outfit;
    for (int type = 1; type <= 29; ++type) {
        outfit[type] = 0;
    }
    const TableManager& tables = TableManager::Instance();
    auto stage = tables.stageDataDic.find(stageID);
    const bool matched = clearType == 1 && stage != tables.stageDataDic.end();
    DataManager::Instance().WearCurrentDicClear();
    if (!matched) {
        return outfit;
    }
    const int wanted[] = {stage->second.attribute_1, stage->second.attribute_2};
    for (const auto& [id, wear] : tables.wearDataDic) {
        const int attrs[] = {wear.attribute_1, wear.attribute_2, wear.attribute_3,
                             wear.attribute_4, wear.attribute_5};
        bool fits = false;
        for (int a : attrs) {
            fits = fits || (a != 0 && (a == wanted[0] || a == wanted[1]));
        }
        auto slot = outfit.find(wear.type_id);
        if (wear.rank > 4 && fits && slot != outfit.end() && slot->second == 0) {
            slot->second = id;
        }
    }
    return outfit;
}

engine::Routine ProbabilityCheck::StageScript(int32_t idx, std::string nickname, Session& session) {
    co_await OpenSession(qaApiUri, kNewAccount, idx, session);
    if (!session.ok) {
        co_return;
    }
    userIdList.push_back(session.userId);
    const std::string& token = session.token;
    co_await SetNickname(qaApiUri, token, nickname);
    // Each call is made before its co_await: a braced list inside the awaited expression is more
    // than one compiler's coroutine lowering can keep.
    QaCall grant{.base = qaApiUri, .path = "/v1/wear/all", .body = json::object{{"session", token}}};
    co_await Step(std::move(grant), "wear grant", true);
    const TableManager& tables = TableManager::Instance();
    for (int chapter : kChapters) {
        auto stages = tables.normalStageDataDic().find(chapter);
        if (stages == tables.normalStageDataDic().end()) {
            ++scriptErrorCnt;
            Log::Error(kTag, "chapter " + std::to_string(chapter) + " is not in the stage table");
            continue;
        }
        for (const auto& stage : stages->second) {
            json::object body{{"session", token}, {"stage_id", std::to_string(stage.id)}};
            int worn = 0;
            for (const auto& [type, wear] : GetBestWear(stage.id, stage.clear_type)) {
                body[boost::describe::enum_to_string(static_cast<eWearType>(type), "none")] = wear;
                worn += wear != 0 ? 1 : 0;
            }
            body["total_wear_cnt"] = worn;
            QaCall play{.base = qaApiUri, .path = "/v1/stage", .body = std::move(body)};
            co_await Step(std::move(play), "stage " + std::to_string(stage.id));
            QaCall result{.method = WebRequest::Method::Get,
                          .base = qaApiUri,
                          .path = "/v1/stage/result",
                          .query = {{"session", token}, {"stage_id", std::to_string(stage.id)}},
                          .contentType = ""};
            co_await Step(std::move(result), "stage result " + std::to_string(stage.id));
        }
        QaCall clear{.base = qaApiUri,
                     .path = "/v1/chapter/clear",
                     .body = json::object{{"session", token}, {"chapter_id", std::to_string(chapter)}}};
        co_await Step(std::move(clear), "chapter clear " + std::to_string(chapter));
    }
    QaCall contents{.method = WebRequest::Method::Put,
                    .base = qaApiUri,
                    .path = "/v1/contents",
                    .body = json::object{{"session", token}, {"condition", "7"}}};
    co_await Step(std::move(contents), "contents condition");
}

engine::Routine ProbabilityCheck::QATest(int32_t idx) {
    Session session;
    co_await StageScript(idx, qatools::Numbered("QA_T_", idx), session);
    if (session.ok) {
        QaCall friendCall{.base = qaApiUri,
                     .path = "/v1/friend",
                     .body = json::object{{"session", session.token},
                                          {"friend_user_id", settings.friendAccount}}};
        co_await Step(std::move(friendCall),
                      "friend request");
        QaCall joinCall{.base = qaApiUri,
                     .path = "/v1/club/join",
                     .body = json::object{{"session", session.token}, {"club_id", 1}, {"join_type", 1}}};
        co_await Step(std::move(joinCall),
                      "club join");
    }
    ++finishedWorkers;
}

json::object ProbabilityCheck::ClubBody(const std::string& token, int32_t idx) {
    return json::object{{"session", token},
                        {"club_name", qatools::Numbered("Club_", idx)},
                        {"public_yn", "Y"},
                        {"join_type", 0},
                        {"mascot_id", 3},
                        {"emblem_id", 8},
                        {"country_id", "KR"},
                        {"hash_tag_list", json::object{{"1", json::array{2, 7, 22}},
                                                       {"2", json::array{1001}}}}};
}

engine::Routine ProbabilityCheck::StageClearAndClubCreate(int32_t idx) {
    Session session;
    co_await StageScript(idx, qatools::Numbered("Cl_M_", idx), session);
    if (session.ok) {
        json::object body = ClubBody(session.token, idx);
        Log::Warning(kTag, qatools::MaskToken(json::serialize(body), session.token));
        QaCall clubCall{.base = qaApiUri, .path = "/v1/club", .body = std::move(body)};
        co_await Step(std::move(clubCall), "club", true);
    }
    ++finishedWorkers;
    co_await engine::NextFrame{};
}

void ProbabilityCheck::StartQATest() {
    ResetRunCounters();
    for (int32_t i = 0; i < testCount; ++i) {
        StartRoutine(QATest(i));
    }
}

void ProbabilityCheck::StartClubCreate() {
    ResetRunCounters();
    clubCreateDone = false;
    StartRoutine(CoClubCreate());
}

engine::Routine ProbabilityCheck::CoClubCreate() {
    for (int32_t i = 0; i < clubCreateCnt; ++i) {
        co_await StageClearAndClubCreate(i);
    }
    co_await engine::NextFrame{};
    clubCreateDone = true;
}

void ProbabilityCheck::StartClubJoin() {
    ResetRunCounters();
    const int n = engine::Settings::GetInt("club_join_d", 0);
    for (int32_t i = 0; i < 60; ++i) {
        StartRoutine(ClubCreate(n * 200 + i));
    }
    engine::Settings::SetInt("club_join_d", n + 1);
}

engine::Routine ProbabilityCheck::ClubCreate(int32_t idx) {
    Session session;
    co_await OpenSession(apiUri, kNewAccount, idx, session);
    if (session.ok) {
        co_await SetNickname(apiUri, session.token, qatools::Numbered("ppap", idx));
        json::object body = ClubBody(session.token, idx);
        Log::Warning(kTag, qatools::MaskToken(json::serialize(body), session.token));
        QaCall createCall{.base = apiUri, .path = "/v1/club", .body = std::move(body)};
        co_await Step(std::move(createCall), "club", true);
        Log::Warning(kTag, std::to_string(idx) + "IsDone");
    }
    ++finishedWorkers;
}

engine::Routine ProbabilityCheck::ClubJoin(int32_t idx) {
    Session session;
    co_await OpenSession(apiUri, kNewAccount, idx, session);
    if (session.ok) {
        co_await SetNickname(apiUri, session.token, qatools::Numbered("ppap", idx));
        QaCall clubJoinCall{.base = apiUri,
                     .path = "/v1/club/join",
                     .body = json::object{{"session", session.token}, {"club_id", "26"},
                                          {"join_type", "1"}}};
        co_await Step(std::move(clubJoinCall),
                      "club join");
        Log::Warning(kTag, "Done");
    }
    ++finishedWorkers;
}

engine::Routine ProbabilityCheck::HeartSend(std::string userId, int32_t idx) {
    Session session;
    co_await OpenSession(qaApiUri, userId, idx, session);
    if (session.ok) {
        userIdList.push_back(session.userId);
        json::array ids;
        for (const std::string& id : settings.heartAccounts) {
            ids.emplace_back(id);
        }
        QaCall heartCall{.base = qaApiUri,
                     .path = "/v1/friend/heart",
                     .body = json::object{{"session", session.token}, {"user_id_list", ids}}};
        co_await Step(std::move(heartCall),
                      "hearts", true);
    }
    ++finishedWorkers;
}

void ProbabilityCheck::StartBanNicknameSet() {
    ResetRunCounters();
    banUserIdList.clear();
    banNicknameDone = false;
    if (settings.nicknameApi.MarkedLive() || settings.admin.MarkedLive()) {
        runRefused = true;
        banNicknameDone = true;
        Log::Error(kTag, "reserved nicknames refused: the configuration marks a server live");
        return;
    }
    StartRoutine(RequestNickNameSet());
}

engine::Routine ProbabilityCheck::RequestNickNameSet() {
    for (int32_t i = 0; i < static_cast<int32_t>(banNickNameList.size()); ++i) {
        co_await SetSessionNickName(i);
    }
    const int32_t written = fileErrorCnt;
    PrintUserData();
    if (fileErrorCnt == written) {
        Log::Warning(kTag, "Done");
    }
    co_await engine::NextFrame{};
    banNicknameDone = true;
}

engine::Routine ProbabilityCheck::SetSessionNickName(int32_t idx) {
    Session session;
    co_await OpenSession(settings.nicknameApi.uri, kNewAccount, idx, session);
    if (!session.ok) {
        banUserIdList.emplace_back();
        co_return;
    }
    co_await SetNickname(settings.nicknameApi.uri, session.token,
                         banNickNameList[static_cast<size_t>(idx)]);
    QaCall banCall{.base = settings.admin.uri,
                   .path = "/user/ban",
                   .body = json::object{{"user_id", session.userId},
                                        {"b_type", "W"},
                                        {"comment", "ATAT"},
                                        {"manager", settings.operatorName}}};
    QaAnswer ban;
    co_await qatools::Send(std::move(banCall), ban, {.policy = requestPolicy});
    if (ban.Succeeded()) {
        Log::Warning(kTag, "banned " + session.userId);
    } else {
        ++requestErrorCnt;
        Log::Error(kTag, "ban of " + session.userId + " failed: status " +
                             std::to_string(ban.status) + " code " + std::to_string(ban.Code()));
    }
    banUserIdList.push_back(session.userId);
}

void ProbabilityCheck::PrintUserData() {
    const auto path = ResultPath("SuperPower" + std::to_string(productID) + ".txt");
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    for (size_t i = 0; i < banUserIdList.size() && i < banNickNameList.size(); ++i) {
        out << banUserIdList[i] << '\t' << banNickNameList[i] << '\n';
    }
    out.close();
    if (!out) {
        ++fileErrorCnt;
        Log::Error(kTag, "cannot write " + path.string());
    }
}

#endif
