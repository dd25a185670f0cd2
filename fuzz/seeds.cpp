// Writes the seed corpora under fuzz/corpus/<target>/, each made by the project's own writers:
// the stand-in server's accounts and sessions, the record writer, the encryption of the stored
// files, the archive writer, the settings store and the formatters. Run it after a writer's
// output changes shape; what it writes is kept in the repository.
//
//   fuzz_seeds [SOURCE_DIR]

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <functional>
#include <iostream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include <boost/describe.hpp>
#include <boost/json.hpp>

#include "runway/content_dir.h"
#include "core/DateTime.h"
#include "core/JsonHelper.h"
#include "core/TextFormat.h"
#include "core/Utils.h"
#include "devserver/game_api.h"
#include "devserver/signin_keys.h"
#include "engine/archive.h"
#include "engine/json_record.h"
#include "engine/settings_store.h"
#include "engine/web_request.h"
#include "engine/web_socket.h"
#include "devserver/server.h"
#include "net/NetworkManager.h"
#include "player/LocalSaveData.h"
#include "player/answers/MissionAnswers.h"
#include "player/state/room/MyspaceRecords.h"
#include "social/UIChat.h"
#include "support/world.h"
#include "tables/TableArchivePassword.h"
#include "tables/TableManager.h"

namespace fs = std::filesystem;

namespace {

fs::path corpus;

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void Seed(const std::string& target, const std::string& name, std::string_view bytes) {
    const fs::path folder = corpus / target;
    fs::create_directories(folder);
    std::ofstream out(folder / name, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string Mode(char mode, std::string_view rest) {
    return std::string(1, mode) + std::string(rest);
}

void Answers(devserver::GameApi& api) {
    int n = 0;
    for (const std::string& userId : api.UserIds()) {
        boost::json::object msg;
        msg["session"] = api.OpenSession(userId);
        msg["user"] = *api.User(userId);
        const std::string answer =
            boost::json::serialize(boost::json::object{{"code", 0}, {"msg", msg}});
        Seed("envelope", "login-" + std::to_string(n), answer);
        Seed("login_reply", "login-" + std::to_string(n), answer);
        ++n;
    }
    Seed("envelope", "refused",
         boost::json::serialize(boost::json::object{{"code", 401}, {"msg", ""}}));
    Seed("envelope", "code-as-text",
         boost::json::serialize(boost::json::object{{"code", "25004"}, {"msg", ""}}));
}

template <class Row>
void TableSeed(char mode, const fs::path& content, const std::string& file) {
    const std::optional<std::vector<Row>> rows =
        JsonHelper::FromJson<Row>("{\"Items\":" + ReadFile(content / file) + "}");
    std::string wrapped = JsonHelper::ToJson(*rows);
    // The stored form is the bare array, as the tables are published.
    const boost::json::value json = boost::json::parse(wrapped);
    Seed("tables", file, Mode(mode, boost::json::serialize(json.at("Items"))));
}

void Tables(const fs::path& source) {
    const fs::path content = source / "content/Tables/static/static_data";
    const boost::json::array all =
        boost::json::parse(
            ReadFile(source / "content/Tables/language/language_data/language_data.json"))
            .as_array();
    // The first rows only: the fuzzer reads no more than 16 KB of an input, and a seed it cuts
    // short is no longer a table.
    const std::string language = boost::json::serialize(
        boost::json::array(all.begin(), all.begin() + std::min<std::ptrdiff_t>(all.size(), 40)));
    Seed("tables", "encrypted-language", Mode(0, Utils::Encrypt(language)));
    TableSeed<TableManager::WearData>(1, content, "wear_table.json");
    TableSeed<TableManager::StageData>(2, content, "stage.json");
    TableSeed<TableManager::VIPLevelData>(3, content, "vip_level.json");
    Seed("tables", "language_data.json", Mode(4, language));

    // The formats the game's texts hold.
    int n = 0;
    for (const boost::json::value& row : all) {
        for (const auto& [key, text] : row.as_object()) {
            if (text.is_string() && text.get_string().find('{') != boost::json::string::npos) {
                Seed("text_format", "language-" + std::to_string(n++),
                     std::string(text.get_string()));
            }
        }
    }
}

void Formats() {
    const std::vector<std::string> formats = {
        TextFormat::Format("{{0}} {0} {1:N0} {2,-8}|{3,6:0.##}", {"a", 1234567, "b", 2.5}),
        "{0:D3} {1:X4} {2:E3} {3:P1} {4:C} {5:F2} {0:#,##0;(#,##0);zero}",
        "{0,5} {1,-5} {7}",
    };
    int n = 0;
    for (const std::string& format : formats) {
        Seed("text_format", "format-" + std::to_string(n++), format);
    }
}

void Archives(const fs::path& source) {
    const fs::path folder = fuzz::Folder() / "archives";
    fs::create_directories(folder);
    const fs::path content = source / "content/Tables/static/static_data";
    const std::vector<std::pair<std::string, std::string>> entries = {
        {"wear_table.json", Utils::Encrypt(ReadFile(content / "wear_table.json"))},
        {"stage.json", ReadFile(content / "stage.json")},
    };
    const auto seed = [&](const std::string& name, char mode, const std::string& password,
                          const std::vector<std::pair<std::string, std::string>>& what) {
        engine::ZipWriter::Write(folder / name, what, password);
        Seed("archive", name, Mode(mode, ReadFile(folder / name)));
    };
    seed("encrypted", 1, TableArchivePassword(), entries);
    seed("plain", 0, "", entries);
    // An encrypted archive opened without the password: every entry is refused.
    seed("refused", 0, TableArchivePassword(), {entries[1]});
    seed("empty", 1, TableArchivePassword(), {});
}

void Settings() {
    const fs::path path = fuzz::Folder() / "settings.json";
    {
        engine::SettingsStore store(path);
        store.SetInt("NOTICEINIT", 0);
        store.SetInt("lowest", std::numeric_limits<int>::min());
        store.SetFloat("volume", 0.1f);
        store.SetFloat("not a number", std::numeric_limits<float>::quiet_NaN());
        store.SetFloat("infinite", -std::numeric_limits<float>::infinity());
        store.SetFloat("negative zero", -0.0f);
        store.SetString("userID", "2024030100001");
        store.SetString("nickname", "\xEB\xAF\xB8\xEB\x82\x98 \xF0\x9F\x91\x97");
        store.Save();
    }
    Seed("settings", "values", ReadFile(path));
    {
        engine::SettingsStore store(path);
        store.DeleteAll();
        store.Save();
    }
    Seed("settings", "empty", ReadFile(path));
}

void Texts() {
    const std::vector<std::string> texts = {
        std::to_string(-2147483647 - 1),
        std::to_string(18446744073709551615ull),
        TextFormat::ToString(1234.5, "N2"),
        TextFormat::ToString(0.1f),
        "#FF8800CC",
        // A nickname with a keycap, a flag, a skin tone and a joined family.
        "Mina1\xEF\xB8\x8F\xE2\x83\xA3\xF0\x9F\x87\xB0\xF0\x9F\x87\xB7\xF0\x9F\x91\x8B\xF0\x9F\x8F\xBD"
        "\xF0\x9F\x91\xA8\xE2\x80\x8D\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x91\xA7\n\xEB\xAF\xB8 ",
    };
    int n = 0;
    for (const std::string& text : texts) {
        Seed("text_converters", "text-" + std::to_string(n++), text);
    }
}

void Dates() {
    const DateTime leap = DateTime::FromParts(2024, 2, 29, 23, 59, 59, 123456).value();
    const std::vector<std::string> texts = {
        leap.ToString(),
        leap.ToString("yyyy/M/d H:mm:ss.fff"),
        leap.ToString("yyyy.MM.dd'T'HH:mm"),
        DateTime::MaxValue().ToString(),
        DateTime::MinValue().ToString("yyyy-MM-dd"),
    };
    int n = 0;
    for (const std::string& text : texts) {
        Seed("dates", "date-" + std::to_string(n++), text);
    }
}

// One answer per fill of the answers target, each picked by its first byte, in the shapes the
// stand-in answers them.
void AnswerFills() {
    const std::vector<std::string> answers = {
        R"({"code":0,"msg":{"reward_yn":"Y"}})",
        R"({"code":0,"msg":{"result_point":1200,"honor_coin":5,"coin":300,"user_total":[{},{}]}})",
        R"({"code":0,"msg":{"user_club_leaver":[{"leaver_penalty_exp":"2026-05-11 00:00:00"}]}})",
        R"({"code":0,"msg":{"rank_reward_info":{"rewarded_yn":"N"}}})",
        R"({"code":0,"msg":{"user_quiz_data":{"gather_point":40},"event_consume_data":)"
        R"({"season_id":3,"cnt":2,"refill_remain":600,"last_refill_time":"2026-05-10 12:00:00"}}})",
    };
    for (size_t i = 0; i < answers.size(); ++i) {
        Seed("answers", "fill-" + std::to_string(i), std::string(1, static_cast<char>(i)) + answers[i]);
    }
}

// The brand collection's answers as the stand-in gives them: a set completed and its 7002, then
// its reward, and rewards with both sapphire totals, one of them lower.
void BrandAnswers() {
    const std::vector<std::string> complete = {
        R"({"code":0,"msg":[{"set_table_id":1,"set_accomplished_yn":"Y","set_reward_yn":"Y"}]})",
        R"({"code":7002,"msg":""})",
    };
    const std::vector<std::string> rewards = {
        R"({"code":0,"msg":{"coin":200,"item_reward":[{"item_id":1001,"cnt":3}]}})",
        R"({"code":0,"msg":{"free_sapphire":90,"inapp_sapphire":40,"set_reward":[{"id":9001,"wear_id":501,"cnt":2}]}})",
    };
    for (size_t i = 0; i < complete.size(); ++i) {
        Seed("brand_answers", "complete-" + std::to_string(i), std::string(1, '\x00') + complete[i]);
    }
    for (size_t i = 0; i < rewards.size(); ++i) {
        Seed("brand_answers", "reward-" + std::to_string(i), std::string(1, '\x01') + rewards[i]);
    }
}

// The competitions target's answers, one per reader (its first byte), in the shapes the stand-in's
// academy and fashion-week routes answer them, with other players' and sample entries' rows.
void Competitions() {
    const std::vector<std::pair<std::string, std::string>> answers = {
        {"academy-state", std::string(1, static_cast<char>(0)) + R"({"code":0,"msg":{"season_date":{"max_recharge_cnt":3,"recharge_cost":50,"max_play_cnt":5},"user_fashion_academy_data":{"daily_play_cnt":1,"point":30,"ranking":2,"winning_crown":1,"season_play_cnt":1,"play_recharge_cnt":0,"init_tier_reward_step":0,"reward_yn":"N","exam_fin_yn":"N","playing_tag_set_id":101},"user_fashion_academy_play_data":[{"tag_set_id":101,"hair":503,"top":501,"score":350}],"user_fashion_academy_recent_play_data":[{"tag_set_id":101,"hair":503,"top":501}],"opponent_user_data":[{"user_id":"bot-3","nickname":"Rival 3","point":300,"collection_percentage":31.5,"ranking":7,"tag_set_id":101,"diff":3,"hair":503,"top":501},{"user_id":"bot-1","nickname":"Rival 1","point":100,"collection_percentage":10.5,"ranking":9,"tag_set_id":101,"diff":1,"hair":503,"top":501},{"user_id":"bot-2","nickname":"Rival 2","point":200,"collection_percentage":21.0,"ranking":8,"tag_set_id":101,"diff":2,"hair":503,"top":501},{"nickname":"0","diff":0}],"exam_result":[{"id":1,"r_value":1}]}})"},
        {"academy-end", std::string(1, static_cast<char>(1)) + R"({"code":0,"msg":{"result_ranking":1,"result_point":60,"honor_coin":130,"coin":1300,"next_opp_data":[{"user_id":"2024030100002","nickname":"Mina","point":90,"tag_set_id":101,"diff":2,"top":504}],"exam_result":[{"id":1,"r_value":1},{"id":2,"r_value":0}]}})"},
        {"academy-ranking", std::string(1, static_cast<char>(2)) + R"({"code":0,"msg":{"top_ranking_data":[{"user_id":"rival00000001","nickname":"Coco","point":240,"playing_tag_set_id":101,"profile_country_code":"KR","hair":503,"top":501},{"user_id":"rival00000002","nickname":"Rui","point":180,"playing_tag_set_id":101,"hair":503,"top":504},{"user_id":"2024030100001","nickname":"Mina","point":180,"playing_tag_set_id":101}]}})"},
        {"week-ranking", std::string(1, static_cast<char>(3)) + R"({"code":0,"msg":{"top_ranking_data":[{"user_id":"2024030100001","nickname":"Mina","collected_vote":12,"top":501}],"bot_ranking_data":[{"id":"fwbot-1","nickname":"Aria","collected_vote":320,"profile_country_code":"KR","hair":503,"top":501},{"id":"fwbot-2","nickname":"Bella","collected_vote":280,"profile_country_code":"KR","hair":503,"top":501},{"id":"fwbot-3","nickname":"Chloe","collected_vote":280,"profile_country_code":"KR","hair":503,"top":501}],"own_data":{"season_data":{"season":1,"vote_limit":10,"delay_seconds":600},"fashion_week_data":{"ranking":0},"server_time":"2026-05-10 12:00:00"}}})"},
    };
    for (const auto& [name, bytes] : answers) {
        Seed("competitions", name, bytes);
    }
}

// The stage ranking as the stand-in answers it (the player alone), and with friends and other
// players beside the player, in the same shape.
void StageRanks() {
    Seed("stage_rank", "alone", R"({"code":0,"msg":{"user_rank":{"ranking":1,"stage_point":1200,"percentile":1},"stage_rank":[{"nickname":"Mina","ranking":1,"stage_point":1200}],"friend_rank":{"profile_set":[],"stage_point":[],"user_data":[]}}})");
    Seed("stage_rank", "friends", R"({"code":0,"msg":{"user_rank":{"ranking":3,"stage_point":1200,"percentile":12},"stage_rank":[{"nickname":"Ari","ranking":1,"stage_point":1500,"profile_country_code":"KR","using_album":0},{"nickname":"Bo","ranking":2,"stage_point":1500},{"nickname":"Mina","ranking":3,"stage_point":1200},{"nickname":"Cy","ranking":4,"stage_point":900}],"friend_rank":{"profile_set":[{"user_id":"2024030100002","hair":503,"top":501}],"stage_point":[{"user_id":"2024030100002","stage_point":1500}],"user_data":[{"user_id":"2024030100002","nickname":"Ari","profile_country_code":"KR","using_album":0}]}}})");
}

// Rooms of other players as a visit brings them: the stand-in keeps a saved layout as the
// client's writer wrote it (less the two read-only flags) and answers it in the visit record.
void Rooms() {
    auto placed = [](std::int64_t guid, int propId, float x, float y, int layer) {
        MyspacePlacedPropData prop(0, propId, x, y, 1.0f, 0, false, layer, "2024030100001");
        prop.guid = guid;
        return prop;
    };
    ServerResponseVisitRoomSpace furnished;
    furnished.user_id = "2024030100001";
    furnished.nick = "Mina";
    furnished.isFriend = true;
    furnished.score = 12;
    furnished.placed_prop_list = {placed(12, 30001, 200.5f, -250, 3), placed(13, 34001, -40, -100, 7),
                                  placed(14, 30002, 0, 0, 3), placed(15, 31001, 0, 0, 1),
                                  placed(16, 32001, 0, 0, 1), placed(17, 35001, 0, 0, 1)};
    furnished.placed_prop_list[0].rotate = -30;
    furnished.placed_prop_list[0].rotate_f = -30.5f;
    furnished.placed_prop_list[0].flip = true;
    Seed("room", "furnished", boost::json::serialize(engine::WriteRecord(furnished)));
    ServerResponseVisitRoomSpace bare;
    bare.user_id = "2024030100002";
    bare.nick = "Tester";
    bare.placed_prop_list = {placed(3, 32001, 0, 0, 1), placed(4, 33001, 0, 0, 1),
                             placed(5, 99999, 10, 10, 2)};
    Seed("room", "wall-floor-unknown", boost::json::serialize(engine::WriteRecord(bare)));
}

// The club's development progress as the stand-in answers it: a development under way, one
// complete, and none started.
void ClubDevProgress() {
    const std::vector<std::string> answers = {
        R"({"dev_data":[{"id":7,"club_id":5,"dev_id":41,"complete_yn":"N"}],)"
        R"("dev_prog_data":[{"club_dev_id":7,"material_type":2,"material_value":0,)"
        R"("material_check_count":2,"complete_yn":"N"},{"club_dev_id":7,"material_type":6,)"
        R"("material_value":501,"material_check_count":1,"complete_yn":"N"}]})",
        R"({"dev_data":[{"id":8,"club_id":5,"dev_id":41,"complete_yn":"Y"}],)"
        R"("dev_prog_data":[{"club_dev_id":8,"material_type":7,"material_value":1001,)"
        R"("material_check_count":4,"complete_yn":"Y"}]})",
        R"({"dev_data":[],"dev_prog_data":[]})",
    };
    for (size_t i = 0; i < answers.size(); ++i) {
        Seed("club_dev_progress", "progress-" + std::to_string(i), answers[i]);
    }
}

// Sign-in tokens as the stand-in signs them: one that lasts past the target's fixed clock, one
// expired and one of another audience.
void IdTokens(const fs::path& source) {
    const std::string key = ReadFile(source / "content/Server/signin_key.pem");
    const auto claims = [](const char* audience, std::int64_t expiry) {
        return boost::json::object{{"iss", "https://signin.standin.test"},
                                   {"aud", audience},
                                   {"sub", "000123.apple"},
                                   {"iat", 1'770'000'000},
                                   {"exp", expiry}};
    };
    Seed("id_token", "lasting", devserver::SignIdToken(key, "standin-1",
                                                        claims("com.runway.signin", 4'000'000'000)));
    Seed("id_token", "expired", devserver::SignIdToken(key, "standin-1",
                                                        claims("com.runway.signin", 1'770'000'600)));
    Seed("id_token", "other-audience",
         devserver::SignIdToken(key, "standin-1", claims("com.other.app", 4'000'000'000)));
}

// The three caches as the game writes them, decrypted: the readers' input.
void Caches() {
    const std::string account = "fuzz-account";
    fs::create_directories(LocalSaveData::FolderPath());
    const LocalSaveData store;
    tsl::ordered_map<int, ServerWearData> wears;
    wears[1001] = ServerWearData{1001, 1, account, 9000000001ull, "N"};
    wears[2040] = ServerWearData{2040, 3, account, 9000000002ull, "Y"};
    store.SaveLocalUserWear(wears, account);
    tsl::ordered_map<int, ServerItemData> items;
    items[5001] = ServerItemData{5001, 12, account};
    items[5002] = ServerItemData{5002, 0, account};
    store.SaveLocalUserItem(items, account);
    tsl::ordered_map<std::uint64_t, ServerCardData> cards;
    cards[18000000000000000001ull] = ServerCardData{18000000000000000001ull, account, 301, 4};
    store.SaveLocalUserSkillCard(cards, account);
    for (const char* file : {LocalSaveData::WEARDATA_FILENAME, LocalSaveData::ITEMDATA_FILENAME,
                             LocalSaveData::SKILLCARDDATA_FILENAME}) {
        Seed("inventory_cache", file,
             Utils::ReadStringFileWithDecript(LocalSaveData::FilePath(file)));
    }
}

struct DataQuery {
    std::string session;
    std::string request_list;
};
BOOST_DESCRIBE_STRUCT(DataQuery, (), (session, request_list))

void Secrets(devserver::GameApi& api) {
    const std::string userId = api.UserIds().front();
    const std::string session = api.OpenSession(userId);
    const std::string address =
        "/v1/data" + NetworkManager::Query(DataQuery{session, "user_wear,user_item"});
    const std::string body = boost::json::serialize(
        boost::json::object{{"session", session}, {"reg_id", "push-0001"}, {"code", "R3ST0RE"}});
    Seed("log_secrets", "address", session + "\nR3ST0RE\npush-0001\nuri[" + address + "]");
    Seed("log_secrets", "body", session + "\nR3ST0RE\npush-0001\n" + address + " " + body);
}


// The friend and profile answers' parts as the stand-in builds them from its accounts: a friend
// element (mode 0) and a profile answer (mode 1) per account, the look from its first saved set.
void Social(devserver::GameApi& api) {
    int n = 0;
    for (const std::string& userId : api.UserIds()) {
        const boost::json::object user = *api.User(userId);
        boost::json::object cell{{"f_user_id", std::stoll(userId)}, {"status", 2},
                                 {"invite_expire", "2026-01-01 00:00:00"},
                                 {"last_login_time", user.contains("join_time")
                                                         ? user.at("join_time")
                                                         : boost::json::value("")}};
        boost::json::object profile;
        for (const char* key : {"user_id", "nickname", "level", "current_exp", "target_exp",
                                "profile_country_code"}) {
            if (const boost::json::value* value = user.if_contains(key)) {
                cell[key] = *value;
                profile[key] = *value;
            }
        }
        boost::json::object answer{{"user_profile_data", profile}};
        const boost::json::array sets = api.UserTable(userId, "user_set");
        if (!sets.empty() && sets.front().is_object()) {
            boost::json::object look = sets.front().get_object();
            look.erase("id");
            look.erase("pos");
            cell["profile_set"] = look;
            look["user_id"] = userId;
            answer["user_set_data"] = look;
        }
        answer["vip_data"] = boost::json::object{{"user_id", userId}, {"level", 0}};
        answer["user_entitle_list"] =
            boost::json::array{boost::json::object{{"entitle_id", 1}, {"open_yn", "Y"}}};
        Seed("social", "friend-" + std::to_string(n), Mode(0, boost::json::serialize(cell)));
        Seed("social", "profile-" + std::to_string(n), Mode(1, boost::json::serialize(answer)));
        ++n;
    }
}

// The stand-in on `api` over loopback for one seeding, stopped after it, and the requests it
// answers: each sent for a session of the seed's, the world stepped until its answer is read.
class LoopbackStandIn {
public:
    // Signs in the seed's first player, whose answers most seedings take.
    explicit LoopbackStandIn(devserver::GameApi& api)
        : userId_(api.UserIds().front()), session_(api.OpenSession(userId_)) {
        api.Mount(server_);
        started_ = server_.Start();
        if (!started_) {
            std::cerr << "fuzz_seeds: the stand-in did not start\n";
        }
    }
    ~LoopbackStandIn() { server_.Stop(); }
    LoopbackStandIn(const LoopbackStandIn&) = delete;
    LoopbackStandIn& operator=(const LoopbackStandIn&) = delete;

    bool Started() const { return started_; }
    int Port() const { return server_.Port(); }
    const std::string& UserId() const { return userId_; }
    const std::string& Session() const { return session_; }

    // The whole body of the answer to `request`.
    static std::string Answer(const std::shared_ptr<engine::WebRequest>& request) {
        request->Send();
        for (int frame = 0; frame < 6000 && !request->IsDone(); ++frame) {
            fuzz::World().Step();
        }
        return request->Body();
    }
    // `target` (a path, with its query or none) with the session added to its query.
    std::string Get(const std::string& target, const std::string& session) const {
        const char joint = target.find('?') == std::string::npos ? '?' : '&';
        return Answer(engine::WebRequest::Get(server_.BaseUrl() + target + joint + "session=" +
                                              session));
    }
    // `body` with the session in it, as JSON.
    std::string Post(const std::string& path, boost::json::object body,
                     const std::string& session) const {
        body["session"] = session;
        return Answer(engine::WebRequest::Post(server_.BaseUrl() + path,
                                               boost::json::serialize(body), "application/json"));
    }
    std::string Put(const std::string& path, boost::json::object body,
                    const std::string& session) const {
        body["session"] = session;
        auto request =
            engine::WebRequest::Create(engine::WebRequest::Method::Put, server_.BaseUrl() + path);
        request->SetHeader("Content-Type", "application/json");
        request->SetBody(boost::json::serialize(body));
        return Answer(request);
    }

    // The same for the first player.
    std::string Get(const std::string& target) const { return Get(target, session_); }
    std::string Post(const std::string& path, boost::json::object body) const {
        return Post(path, std::move(body), session_);
    }
    std::string Put(const std::string& path, boost::json::object body) const {
        return Put(path, std::move(body), session_);
    }

private:
    std::string userId_;
    std::string session_;
    devserver::Server server_;
    bool started_ = false;
};

// An answer's "msg"; none when the body is no JSON object that holds one.
std::optional<boost::json::value> MsgOf(const std::string& body) {
    boost::system::error_code error;
    const boost::json::value answer = boost::json::parse(body, error);
    const boost::json::value* msg =
        error || !answer.is_object() ? nullptr : answer.as_object().if_contains("msg");
    return msg != nullptr ? std::optional<boost::json::value>(*msg) : std::nullopt;
}

// The stand-in's own answers to bingo picks, over loopback: a sample player's board picked to its
// end (every cell, the lines and the board completing on the way), then the all-lines reward.
void BingoPicks(devserver::GameApi& api) {
    const LoopbackStandIn standIn(api);
    if (!standIn.Started()) {
        return;
    }
    const std::string& userId = standIn.UserId();
    api.SetUserTable(userId, "user_item",
                     boost::json::array{boost::json::object{
                         {"item_id", 29101}, {"cnt", 30}, {"user_id", userId}}});
    for (int pick = 0; pick < 25; ++pick) {
        Seed("bingo_pick", "pick-" + std::to_string(pick),
             standIn.Post("/v1/event/bingo/reward", {{"event_id", 1}}));
    }
    Seed("bingo_pick", "board-full", standIn.Post("/v1/event/bingo/reward", {{"event_id", 1}}));
    Seed("bingo_pick", "all-lines",
         standIn.Post("/v1/event/bingo/complete", {{"target_reward_id", 21}}));
}

// The guestbook and like answers as the stand-in gives them (their msg): a sample room's
// guestbook before and after an article is written to it, and two likes.
void Guestbook(devserver::GameApi& api) {
    const LoopbackStandIn standIn(api);
    if (!standIn.Started()) {
        return;
    }
    const auto msg = [](const std::string& body) {
        const std::optional<boost::json::value> inner = MsgOf(body);
        return inner ? boost::json::serialize(*inner) : body;
    };
    const std::vector<std::string> users = api.UserIds();
    const std::string visitor = users.front();
    const std::string session = api.OpenSession(visitor);
    int n = 0;
    for (const std::string& owner : users) {
        if (owner == visitor) {
            continue;
        }
        Seed("guestbook", "timeline-" + std::to_string(n),
             msg(standIn.Get("/v2/myspace/timeline/" + owner, session)));
        Seed("guestbook", "like-" + std::to_string(n),
             msg(standIn.Post("/v2/myspace/vote", {{"dest_user_id", std::stoll(owner)}}, session)));
        if (n == 0) {
            Seed("guestbook", "written",
                 msg(standIn.Post(
                     "/v2/myspace/timeline",
                     {{"dest_userid", owner}, {"post_ridx", 0}, {"bodytext", "Lovely room!"},
                      {"profile", boost::json::object{{"userid", visitor}, {"nickname", "Mina"},
                                                      {"using_album", 0}, {"using_entitle_id", 1},
                                                      {"using_name_tag", 0}}}},
                     session)));
        }
        if (++n == 3) {
            break;
        }
    }
}

// The answers read straight from their text, as the stand-in and the record writer make them:
// mission updates, a fresh record written, and the daily missions.
void RecordTexts(devserver::GameApi& api) {
    const LoopbackStandIn standIn(api);
    if (!standIn.Started()) {
        return;
    }
    RecvMissionUpdate update;
    Seed("record_text", "mission-update-fresh",
         Mode(2, "{\"msg\":" + engine::WriteRecordText(update) + "}"));
    const std::string missions = standIn.Get("/v1/daily_mission");
    Seed("record_text", "mission-update", Mode(2, missions));
}

// The club answers as the stand-in gives them: its clubs found by a search (mode 0), a club's
// members with a join request (mode 1), its board with its record lines and a post (mode 2),
// its stamp tour ranking (mode 3), the members again for the raid
// ranking (mode 4) and a raid try judged (mode 5).
void ClubAnswers(devserver::GameApi& api) {
    const LoopbackStandIn standIn(api);
    if (!standIn.Started()) {
        return;
    }
    const auto post = [&](const std::string& user, const std::string& path, boost::json::object body) {
        return standIn.Post(path, std::move(body), api.OpenSession(user));
    };
    const auto get = [&](const std::string& user, const std::string& query) {
        return standIn.Get(query, api.OpenSession(user));
    };
    const std::vector<std::string> users = api.UserIds();
    post(users[0], "/v1/club", {{"club_name", "Rosebud"}, {"public_yn", "Y"}, {"join_type", 1},
                                {"mascot_id", 1}, {"emblem_id", 101}, {"country_id", "FR"},
                                {"hash_tag_list", boost::json::object{{"1", boost::json::array{1, 4}},
                                                                      {"2", boost::json::array{17}}}}});
    post(users[1], "/v1/club/join", {{"club_id", 3}, {"join_type", 1}});
    post(users[0], "/v1/club/board", {{"club_id", 3}, {"msg", "[ff0000]Hello[-] club"}});
    Seed("club_answers", "search-recommend", Mode(0, get(users[1], "/v1/club/search?s_mode=R")));
    Seed("club_answers", "search-name", Mode(0, get(users[1], "/v1/club/search?club_name=Rose&s_mode=S")));
    Seed("club_answers", "members", Mode(1, get(users[0], "/v1/club/member?club_id=3")));
    Seed("club_answers", "board", Mode(2, get(users[0], "/v1/club/board?club_id=3")));
    Seed("club_answers", "stamp-rank", Mode(3, get(users[0], "/v1/club/stamp_tour/rank?club_id=3")));
    Seed("club_answers", "raid-ranking", Mode(4, get(users[0], "/v1/club/member?club_id=3")));
    Seed("club_answers", "raid-play", Mode(5, post(users[0], "/v1/club/boss", {{"trial", 1}, {"top", 20102}})));
}

// The stand-in's own chat frames and mail answers, over loopback: a line sent on the lobby channel
// as the chat page writes it, coming back stamped with its sender and time, and the history a
// later peer gets (mode 0); the mail box, one mail received and a receive-all of a player with
// system, heart and friend mail (mode 1, each answer's "msg").
void ChatMail(devserver::GameApi& api) {
    const LoopbackStandIn standIn(api);
    if (!standIn.Started()) {
        return;
    }
    const std::string& userId = standIn.UserId();
    const auto step = [](const std::function<bool()>& done) {
        for (int frame = 0; frame < 6000 && !done(); ++frame) {
            fuzz::World().Step();
        }
    };
    std::vector<std::string> frames;
    for (int peer = 0; peer < 2; ++peer) {
        engine::WebSocketClient socket;
        socket.SetOnMessage([&frames](const std::string& text) { frames.push_back(text); });
        const size_t before = frames.size();
        socket.Open("ws://127.0.0.1:" + std::to_string(standIn.Port()) + "/ws/0/1",
                    {{"session", standIn.Session()}});
        step([&] { return frames.size() > before; });
        if (peer == 0) {
            UIChat::ChatData line;
            line.profile.nickname = "[b]Mina[/b]";
            line.profile.wear_ids.insert_or_assign("hair", 10101);
            line.msg.text_msg = "Hello <color=red>runway</color> & friends";
            socket.Send(engine::WriteRecordText(line));
            step([&] { return frames.size() > before + 1; });
        }
        socket.Close();
    }
    for (size_t i = 0; i < frames.size(); ++i) {
        Seed("chat_mail", "frame-" + std::to_string(i), Mode(0, frames[i]));
    }
    api.SetUserTable(userId, "user_mail", boost::json::array{
        boost::json::object{{"id", 1}, {"mail_lang_id", 1}, {"reward_type", 2}, {"coin", 500},
                            {"issued_at", "2026-05-10 09:00:00"}, {"expires_at", "2026-05-17 09:00:00"}},
        boost::json::object{{"id", 2}, {"mail_lang_id", 1}, {"reward_type", 11}, {"item_id", 50001},
                            {"item_cnt", 2}, {"issued_at", "2026-05-10 09:00:00"},
                            {"expires_at", "2026-05-17 09:00:00"}},
        boost::json::object{{"id", 3}, {"mail_lang_id", 23}, {"reward_type", 3}, {"heart", 1},
                            {"user_id", "2024030100005"}, {"issued_at", "2026-05-10 23:59:00"},
                            {"expires_at", "2026-05-10 23:59:00"}}});
    const auto msg = [&](const std::string& target) {
        const std::optional<boost::json::value> inner = MsgOf(standIn.Get(target));
        return inner ? boost::json::serialize(*inner) : std::string();
    };
    Seed("chat_mail", "mailbox", Mode(1, msg("/v1/mailbox")));
    Seed("chat_mail", "mail-one", Mode(1, msg("/v1/mailbox/reward?mail_id=2")));
    Seed("chat_mail", "mail-all", Mode(1, msg("/v1/mailbox/reward/all?get_type=N")));
}

// The stand-in's own answers to dice rolls, over loopback: one die at a time round the board past
// the start and the first goals, all the dice at once, and a roll refused for want of dice.
void DiceRolls(devserver::GameApi& api) {
    const LoopbackStandIn standIn(api);
    if (!standIn.Started()) {
        return;
    }
    const std::string& userId = standIn.UserId();
    const auto dice = [&](std::int64_t count) {
        api.SetUserValue(userId, "event_goods",
                         boost::json::array{boost::json::object{{"event_type", 2}, {"cnt", count}}});
    };
    for (int roll = 0; roll < 12; ++roll) {
        dice(5);
        Seed("dice_roll", "one-" + std::to_string(roll),
             standIn.Post("/v1/event/marble", {{"cnt", 1}}));
    }
    dice(5);
    Seed("dice_roll", "all", standIn.Post("/v1/event/marble", {{"cnt", 5}}));
    Seed("dice_roll", "none-left", standIn.Post("/v1/event/marble", {{"cnt", 5}}));
}

// The stand-in's own answers to roulette spins, over loopback: the day's free spin, the paid ones
// to the limit, and a spin refused past it.
void RouletteSpins(devserver::GameApi& api) {
    const LoopbackStandIn standIn(api);
    if (!standIn.Started()) {
        return;
    }
    const std::string& userId = standIn.UserId();
    api.SetUserRecordValue(userId, "free_sapphire", 100);
    for (int spin = 0; spin < 6; ++spin) {
        Seed("roulette_spin", "spin-" + std::to_string(spin),
             standIn.Post("/v1/ads", {{"ads_id", 62}}));
    }
}

// The stand-in's own answers to the quiz's state, over loopback: full, after an answer, after a
// refill came due, and after plays were bought past the ceiling.
void QuizStates(devserver::GameApi& api) {
    const LoopbackStandIn standIn(api);
    if (!standIn.Started()) {
        return;
    }
    const std::string& userId = standIn.UserId();
    api.SetUserRecordValue(userId, "free_sapphire", 100);
    Seed("quiz_state", "full", standIn.Get("/v1/event/quiz"));
    standIn.Post("/v1/event/quiz", {{"question_id", 501}, {"answer_id", 1}});
    Seed("quiz_state", "answered", standIn.Get("/v1/event/quiz"));
    api.SetUserValue(userId, "event_goods",
                     boost::json::array{boost::json::object{{"event_type", 1}, {"season_id", 1}, {"cnt", 0},
                                                            {"last_refill_time", "2020-01-01 00:00:00"}}});
    Seed("quiz_state", "refilled", standIn.Get("/v1/event/quiz"));
    standIn.Post("/v1/recharge/event", {{"event_type", 1}, {"cnt", 5}, {"pay_type", 1}});
    Seed("quiz_state", "bought", standIn.Get("/v1/event/quiz"));
    // The lucky colour's day, its reward, and the reward refused before the next day.
    Seed("lucky_color", "day", standIn.Get("/v1/snack/lucky_color"));
    Seed("lucky_color", "reward", standIn.Post("/v1/snack/lucky_color", {}));
    Seed("lucky_color", "refused", standIn.Post("/v1/snack/lucky_color", {}));
    Seed("lucky_color", "next-day", standIn.Get("/v1/snack/lucky_color"));
}

// The stand-in's own ambassador feed answers, over loopback: the first page (the sample's other
// players' posts) and the page after it, which leaves them out.
void AmbassadorFeeds(devserver::GameApi& api) {
    const LoopbackStandIn standIn(api);
    if (!standIn.Started()) {
        return;
    }
    Seed("ambassador_feed", "first-page", standIn.Get("/v1/amb/feed?rem_uid_list="));
    Seed("ambassador_feed", "next-page",
         standIn.Get("/v1/amb/feed?rem_uid_list=2024030100005,2024030100006"));
    // The sample's hall of fame is its second season, ended on this day.
    api.SetNow("2026-07-12 12:00:00");
    Seed("ambassador_hall", "hall-of-fame", standIn.Get("/v1/amb/celeb?x=0"));
}

// The stand-in's own theatre answers, over loopback: the state, then digs through the sample's
// garden until its prize replants it, and a dig refused for want of shovels.
void TheatreGarden(devserver::GameApi& api) {
    const LoopbackStandIn standIn(api);
    if (!standIn.Started()) {
        return;
    }
    const auto dig = [&](int cell) {
        return standIn.Post("/v1/theatre/garden", {{"dig_id", cell}});
    };
    Seed("theatre_garden", "state", standIn.Get("/v1/theatre"));
    for (int cell : {4, 6, 13, 5}) {
        Seed("theatre_garden", "dig-" + std::to_string(cell), dig(cell));
    }
    for (int cell : {20, 21}) {
        Seed("theatre_garden", "dig-late-" + std::to_string(cell), dig(cell));
    }
}

// The stand-in's own diary answers, over loopback: the player's diary with its feed, a sample
// player's diary and the feeds of both page kinds.
void DiaryPages(devserver::GameApi& api) {
    const LoopbackStandIn standIn(api);
    if (!standIn.Started()) {
        return;
    }
    const std::vector<std::string> users = api.UserIds();
    const std::string me = users.front();
    const std::string session = api.OpenSession(me);
    const auto get = [&](const std::string& path) {
        return MsgOf(standIn.Get(path, session)).value_or(boost::json::value());
    };
    for (int kind : {0, 1}) {
        const std::string type = std::to_string(kind);
        const boost::json::value own =
            get("/v1/diary?target_user_id=" + me + "&get_type=X&d_type=" + type + "&at=0&init_yn=N");
        Seed("diary_pages", "own-" + type, Mode(0, boost::json::serialize(own)));
        if (const auto* trend = own.is_object() ? own.as_object().if_contains("trend_diary") : nullptr;
            trend != nullptr && trend->is_object() && trend->as_object().contains("result_data")) {
            Seed("diary_pages", "feed-" + type, Mode(2, boost::json::serialize(trend->as_object().at("result_data"))));
        }
        for (size_t n = 1; n < users.size(); ++n) {
            const boost::json::value other =
                get("/v1/diary/user?target_user_id=" + users[n] + "&d_type=" + type + "&at=0");
            if (other.is_object() && !other.as_object().at("user_diary_page_data").as_array().empty()) {
                Seed("diary_pages", "other-" + type + "-" + std::to_string(n), Mode(1, boost::json::serialize(other)));
            }
        }
        const boost::json::value popular = get("/v1/diary/search?search_type=P&d_type=" + type + "&at=0");
        if (popular.is_object()) {
            Seed("diary_pages", "popular-" + type, Mode(2, boost::json::serialize(popular.as_object().at("result_data"))));
        }
    }
}

// The stand-in's own dispatch answers, over loopback: the garage and trips, a trip sent with an
// option, finished now and collected, and a trip refused for want of a free slot.
void DispatchAnswers(devserver::GameApi& api) {
    const LoopbackStandIn standIn(api);
    if (!standIn.Started()) {
        return;
    }
    const std::string& userId = standIn.UserId();
    api.SetUserTable(userId, "user_dispatch_vehicle",
                     boost::json::array{boost::json::object{{"vehicle_id", 1}, {"on_dispatch", 0}, {"new_mark", "Y"}}});
    api.SetUserTable(userId, "user_dispatch_teammate",
                     boost::json::array{boost::json::object{{"teammate_id", 1}, {"vehicle_id", 0}},
                                        boost::json::object{{"teammate_id", 2}, {"vehicle_id", 0}}});
    api.SetUserTable(userId, "user_item", boost::json::array{boost::json::object{{"item_id", 15000}, {"cnt", 2}}});
    api.SetUserRecordValue(userId, "free_sapphire", 500);
    const boost::json::object trip{{"vehicle_id", 1}, {"teammate_ids", boost::json::array{1, 2}}, {"wear_id", 502},
                                   {"stage_id", 21101}, {"reduce_time_yn", "Y"}, {"extra_coin_yn", "N"},
                                   {"extra_wear_yn", "N"}};
    Seed("dispatch_answers", "garage", standIn.Get("/v1/dispatch"));
    Seed("dispatch_answers", "sent", standIn.Post("/v1/dispatch", trip));
    Seed("dispatch_answers", "refused", standIn.Post("/v1/dispatch", trip));
    Seed("dispatch_answers", "out", standIn.Get("/v1/dispatch"));
    Seed("dispatch_answers", "finished-now", standIn.Post("/v1/dispatch/slot", {{"slot_num", 1}}));
    Seed("dispatch_answers", "collected", standIn.Put("/v1/dispatch", {{"slot_num", 1}}));
}

// The conversation's answers: Lena's first chat answered wrong, then right (its reward and the
// next chat's missions), her hand-in chat refused without the wears, and an unknown designer.
void TheatreTalk(devserver::GameApi& api) {
    const LoopbackStandIn standIn(api);
    if (!standIn.Started()) {
        return;
    }
    Seed("theatre_talk", "wrong", standIn.Post("/v1/theatre", {{"designer_id", 1}, {"ans", 1}}));
    Seed("theatre_talk", "right", standIn.Post("/v1/theatre", {{"designer_id", 1}, {"ans", 2}}));
    Seed("theatre_talk", "hand-in-refused", standIn.Post("/v1/theatre", {{"designer_id", 1}, {"ans", 1}}));
    Seed("theatre_talk", "unknown-designer", standIn.Post("/v1/theatre", {{"designer_id", 99}, {"ans", 1}}));
}

// The workshop's answers: the slots, a job of the sample's recipe started with a time catalyst,
// finished now, collected, and the second slot bought.
void WorkshopAnswers(devserver::GameApi& api) {
    const LoopbackStandIn standIn(api);
    if (!standIn.Started()) {
        return;
    }
    const std::string& userId = standIn.UserId();
    api.SetUserTable(userId, "user_item",
                     boost::json::array{boost::json::object{{"item_id", 1001}, {"cnt", 2}},
                                        boost::json::object{{"item_id", 1}, {"cnt", 2}},
                                        boost::json::object{{"item_id", 1102}, {"cnt", 1}}});
    api.SetUserTable(userId, "user_wear",
                     boost::json::array{boost::json::object{{"wear_id", 501}, {"cnt", 2}, {"id", 1}}});
    api.SetUserRecordValue(userId, "coin", 1000);
    api.SetUserRecordValue(userId, "free_sapphire", 1000);
    Seed("workshop_answers", "slots", standIn.Get("/v1/workshop"));
    const boost::json::object job{{"target_slot_id", 1}, {"target_wear_id", 621}, {"buff_item", boost::json::array{2}},
                                  {"prob_item_cnt", 0}, {"time_item_cnt", 1}, {"cost_item_cnt", 0}};
    Seed("workshop_answers", "started", standIn.Post("/v1/workshop", job));
    Seed("workshop_answers", "busy", standIn.Post("/v1/workshop", job));
    Seed("workshop_answers", "running", standIn.Get("/v1/workshop"));
    Seed("workshop_answers", "finished-now", standIn.Post("/v1/workshop/sapphire", {{"target_slot_id", 1}}));
    Seed("workshop_answers", "collected", standIn.Post("/v1/workshop/complete", {{"target_slot_id", 1}}));
    Seed("workshop_answers", "slot-bought", standIn.Post("/v1/workshop/slot", {{"target_slot_num", 2}}));
}

// The event set's answers: the season's claims, set 1's reward claimed twice, and its wears made
// (one paid from the purse, one refused for want of coins).
void EventSetAnswers(devserver::GameApi& api) {
    const LoopbackStandIn standIn(api);
    if (!standIn.Started()) {
        return;
    }
    const std::string& userId = standIn.UserId();
    api.SetUserTable(userId, "user_item", boost::json::array{boost::json::object{{"item_id", 22102}, {"cnt", 1}}});
    api.SetUserRecordValue(userId, "coin", 300);
    Seed("event_set_answers", "claims", standIn.Get("/v1/fashion_week/event/reward?season_id=1"));
    Seed("event_set_answers", "claimed", standIn.Post("/v1/fashion_week/event/reward", {{"group_id", 1}}));
    Seed("event_set_answers", "claimed-again", standIn.Post("/v1/fashion_week/event/reward", {{"group_id", 1}}));
    Seed("event_set_answers", "claims-after", standIn.Get("/v1/fashion_week/event/reward?season_id=1"));
    Seed("event_set_answers", "made", standIn.Post("/v1/fashion_week/event/craft", {{"group_id", 1}, {"target_wear_id", 501}}));
    Seed("event_set_answers", "short", standIn.Post("/v1/fashion_week/event/craft", {{"group_id", 1}, {"target_wear_id", 502}}));
}
}  // namespace

int main(int argc, char** argv) {
    const fs::path source =
        argc > 1 ? fs::path(argv[1]) : fs::path(RUNWAY_CONTENT_DIR).parent_path();
    corpus = source / "fuzz/corpus";
    fuzz::SetUpWorld();
    devserver::GameApi api;
    std::string error;
    if (!api.LoadSeed(source / "content/Server", &error)) {
        std::cerr << "fuzz_seeds: " << error << '\n';
        return 1;
    }
    Answers(api);
    BingoPicks(api);
    DiceRolls(api);
    AmbassadorFeeds(api);
    TheatreGarden(api);
    DispatchAnswers(api);
    TheatreTalk(api);
    WorkshopAnswers(api);
    EventSetAnswers(api);
    DiaryPages(api);
    ChatMail(api);
    ClubAnswers(api);
    Guestbook(api);
    RecordTexts(api);
    RouletteSpins(api);
    QuizStates(api);
    Tables(source);
    Formats();
    Archives(source);
    Settings();
    Texts();
    Dates();
    Secrets(api);
    Caches();
    IdTokens(source);
    AnswerFills();
    BrandAnswers();
    Competitions();
    StageRanks();
    Social(api);
    Rooms();
    ClubDevProgress();
    std::cout << "seeds written under " << corpus << '\n';
    return 0;
}
