/*
 * Serves table content over HTTP from a folder inside the test's own, so that version checks and
 * downloads run against a real server. SetUp starts the server and points the client at it, but
 * mounts nothing. A test publishes groups, calls Mount to serve them under /table, runs Check or
 * DownloadAll, and then compares Requests and StoredVersion with what it expects.
 */
#pragma once
// A tables test with the stand-in server running in-process on an ephemeral port, its content
// host serving table groups that the test publishes into a folder of its own.

#include <map>
#include <string>
#include <vector>

#include "devserver/content_host.h"
#include "devserver/server.h"
#include "engine/build_config.h"
#include "login/SceneLogin.h"
#include "net/NetworkManager.h"
#include "tables/TableArchivePassword.h"
#include "tables_fixture.h"

namespace tablestest {

using Files = std::map<std::string, std::string>;

class HostTest : public TablesTest {
protected:
    void SetUp() override {
        TablesTest::SetUp();
        host = folder / "host";
        ASSERT_TRUE(server.Start());
        // BaseUrl is read only after Start, because the ephemeral port is not known before.
        NetworkManager::Instance().tableUri = server.BaseUrl() + "/table";
        // The login scene selects its server when it starts, from the build settings.
        engine::BuildConfig::Set("server_content", server.BaseUrl() + "/table");
    }

    void TearDown() override {
        // The server stops first, so it answers no request while the base tears down.
        server.Stop();
        TablesTest::TearDown();
    }

    // Replaces the whole group: its folder is removed first, so a file left out of the new set is
    // gone. Publishing "static" as 3, 12 writes static/version.json with major 3 and minor 12, and
    // puts the files under static/static_data.
    void Publish(const std::string& group, int major, int minor, const Files& files) {
        const std::string archive = group == "language" ? "language_data" : group + "_data";
        fs::remove_all(host / group);
        WriteBytes(host / group / "version.json",
                   R"({"description": "d", "major_version": )" + std::to_string(major) +
                       R"(, "version_date": "2024-03-01 09:00:00", "id": 3, "minor_version": )" +
                       std::to_string(minor) + "}");
        for (const auto& [name, text] : files) {
            WriteBytes(host / group / archive / name, text);
        }
    }

    // Removes nothing, unlike Publish. The one version file stands for every language, so
    // publishing a second language also replaces the version given with the first.
    void PublishNotice(const std::string& version, const std::string& language,
                       const Files& files) {
        WriteBytes(host / "notice" / "notice_version.json",
                   R"({"id": 1, "version": ")" + version + R"(", "version_date": ""})");
        for (const auto& [name, text] : files) {
            WriteBytes(host / "notice" / language / "notice" / name, text);
        }
    }

    void PublishAll() {
        Publish("language", 1, 0,
                {{"language_data.json", R"([{"key": "hello", "EN": "Hello", "KR": "안녕"}])"}});
        Publish("static", 3, 12,
                {{"constlist.json", R"([{"id": 1, "name": "max_like_cnt", "value": "10"}])"},
                 {"cloth_reform.json", R"([{"id": 1, "wear_id": 504, "design_wear_id": 611}])"}});
        Publish("client", 1, 0, {{"tagtypedata.json", "[]"}});
        PublishNotice("7", "EN",
                      {{"notice.json", R"([{"id": 5, "small_image_link": "a/banner_01.png"}])"},
                       {"banner_01.png", std::string(5000, 'b')}});
    }

    // A failed ASSERT_TRUE leaves only this function; a test that must stop as well has to call it
    // through ASSERT_NO_FATAL_FAILURE.
    void Mount() {
        std::string error;
        ASSERT_TRUE(
            devserver::MountTableContent(server, host, TableArchivePassword(), "/table", &error))
            << error;
    }

    SceneLogin* EnterLoginScene() {
        auto* login = engine::GameObject::Create("SceneLogin")->AddComponent<SceneLogin>();
        engine.RunFrames(1);  // its first frame initialises it
        return login;
    }

    // Keeps the server's order and any repeats, so a test can check how often a path was asked for
    // as well as which.
    std::vector<std::string> Requests(const std::string& method) const {
        std::vector<std::string> paths;
        for (const auto& request : server.Received()) {
            if (request.method == method) {
                paths.push_back(request.path);
            }
        }
        return paths;
    }

    // True says only that the routine ended before patience ran out. Whether the tables were
    // current or arrived has to be read from the manager, the files or the requests.
    bool Check() { return RunToEndOverNetwork(Tables().CheckTable()); }
    bool DownloadAll() { return RunToEndOverNetwork(Tables().DownloadTables()); }

    std::string StoredVersion(const std::string& group) {
        return Utils::ReadStringFileWithDecript("Table/" + group + "_version.json");
    }

    devserver::Server server;
    fs::path host;
};

}  // namespace tablestest
