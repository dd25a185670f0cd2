/*
 * Runs the table check and download against a test HTTP server and compares the requests it
 * received, the log and the files on disk with what is expected. A check reads the published
 * versions, compares them with the local ones and adds up the sizes of the archives to fetch; a
 * download then fetches, unpacks and stores them, and records the versions last. Each step depends
 * on the state the check leaves in the table manager, so the order is publish, mount, check,
 * download. Two tests at the end cover archive addresses and version equality without sending a
 * request.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/GameManager.h"
#include "devserver/faults.h"
#include "engine/archive.h"
#include "engine/disk_writer.h"
#include "host_fixture.h"
#include "tables/TableArchivePassword.h"

namespace tablestest {
namespace {

using Download = HostTest;

TEST_F(Download, FreshInstallFetchesEveryGroupThenAllIsCurrent) {
    PublishAll();
    Mount();
    SceneLogin* login = EnterLoginScene();

    // True does not mean success: the failing cases below also get true from Check and
    // DownloadAll, so catchedError has to be read separately each time.
    ASSERT_TRUE(Check());
    EXPECT_FALSE(Tables().catchedError);
    EXPECT_FALSE(Tables().downloadSizeUnknown);
    EXPECT_GT(Tables().downloadFileSize, 0u);
    // The order is the fixed group order: language, static, client, notice. Numbered versions give
    // a folder such as v3.12, while the notice address adds the language code and puts its version
    // text after a dot, as in v.7.
    EXPECT_EQ(Requests("HEAD"),
              (std::vector<std::string>{
                  "/table/language/v1.0/language_data.zip", "/table/static/v3.12/static_data.zip",
                  "/table/client/v1.0/client_data.zip", "/table/notice/EN/v.7/notice.zip"}));
    for (const auto& request : server.Received()) {
        if (request.method == "GET") {
            EXPECT_EQ(request.headers.at("content-type"), "application/json") << request.path;
        }
    }

    // Forgets the check's requests, whose GETs carry the JSON content type; left in the list, they
    // would fail the zip expectation of the loop below.
    server.ClearReceived();
    ASSERT_TRUE(DownloadAll());
    EXPECT_FALSE(Tables().catchedError);
    // The progress the login scene was given adds up to what the check announced.
    EXPECT_EQ(login->DownloadedFileSize(), Tables().downloadFileSize);
    for (const auto& request : server.Received()) {
        EXPECT_EQ(request.headers.at("content-type"), "application/zip") << request.path;
    }
    EXPECT_EQ(Utils::ReadStringFileWithDecript("Table/cloth_reform.json"),
              R"([{"id": 1, "wear_id": 504, "design_wear_id": 611}])");
    // The banner is compared byte for byte without the decrypting reader, unlike the table above:
    // images are stored just as the archive held them.
    EXPECT_EQ(ReadBytes(folder / "EventBanner" / "banner_01.png"), std::string(5000, 'b'));
    EXPECT_TRUE(fs::is_empty(folder / "Temp"));
    // The local copy holds the published record's keys, in its order.
    EXPECT_EQ(StoredVersion("static"),
              R"({"description":"d","major_version":3,"version_date":"2024-03-01 09:00:00",)"
              R"("id":3,"minor_version":12})");
    EXPECT_EQ(StoredVersion("notice"), R"({"id":1,"version":"7","version_date":""})");

    server.ClearReceived();
    ASSERT_TRUE(Check());
    // With the stored versions equal to the published ones no group is due, so no size is asked
    // for and the total stays 0.
    EXPECT_EQ(Tables().downloadFileSize, 0u);
    EXPECT_TRUE(Requests("HEAD").empty());

    GameManager::Instance().language = eLanguageType::EN;
    auto* process = login->Owner()->AddComponent<UILoginProcess>();
    process->objProgressBar = engine::GameObject::Create("ProgressBar", login->Owner());
    login->uiLoginProcess = process;
    // Loads from the files the download has just stored, which ties both halves together: a table
    // unpacked to the wrong place or left unreadable would show up in the values below.
    RunToEnd(Tables().LoadTables());
    EXPECT_TRUE(Tables().isCompletedLoad);
    EXPECT_FALSE(process->objProgressBar->ActiveSelf());  // the pass hides it at its end
    // The constant comes from a row of constlist.json: the row's name picks the constant and its
    // text value "10" is converted to a number.
    EXPECT_EQ(CommonConstants::max_like_cnt, 10);
    EXPECT_EQ(Tables().languageDataDic.at("hello"), "Hello");
    ASSERT_EQ(Tables().noticeDataList.size(), 1u);
    EXPECT_EQ(Tables().noticeDataList[0].smallBannerPath(),
              (folder / "EventBanner" / "banner_01.png").string());
}

// Only the static version file is spoiled, so the other three groups still match and a single size
// query remains. A local version that cannot be decoded counts as out of date and not as an error,
// which lets the game repair itself by downloading.
TEST_F(Download, DamagedLocalVersionIsFetchedAgain) {
    PublishAll();
    Mount();
    ASSERT_TRUE(Check());
    ASSERT_TRUE(DownloadAll());
    WriteBytes(folder / "Table" / "static_version.json", "not base64 !");
    server.ClearReceived();
    ASSERT_TRUE(Check());
    EXPECT_FALSE(Tables().catchedError);
    EXPECT_EQ(Requests("HEAD"), std::vector<std::string>{"/table/static/v3.12/static_data.zip"});
}

TEST_F(Download, SizeUnknownStillLeadsToTheDownload) {
    PublishAll();
    Mount();
    ASSERT_TRUE(Check());
    ASSERT_TRUE(DownloadAll());

    // A new static version whose host tells no size.
    const fs::path built = folder / "built.zip";
    // The archive is built by hand so that the route below can serve it without a length. It needs
    // the same password the download opens archives with, or unpacking would fail.
    ASSERT_TRUE(engine::ZipWriter::Write(
        built, {{"constlist.json", R"([{"id": 1, "name": "max_like_cnt", "value": "25"}])"}},
        TableArchivePassword()));
    const std::string archive = ReadBytes(built);
    Publish("static", 3, 13, {});
    Mount();
    server.Route("GET", "/table/static/v3.13/static_data.zip",
                 [archive](const devserver::HttpRequest&) {
                     devserver::HttpResponse response;
                     response.body = archive;
                     response.content_type = "application/zip";
                     response.omit_content_length = true;
                     return response;
                 });
    ASSERT_TRUE(Check());
    EXPECT_FALSE(Tables().catchedError);
    EXPECT_TRUE(Tables().downloadSizeUnknown);
    // The total must not be 0 here, because 0 is also what a check with nothing to fetch leaves;
    // the unknown size has its own flag.
    EXPECT_NE(Tables().downloadFileSize, 0u);
    EXPECT_TRUE(LoggedPart("Get File size unknown"));

    ASSERT_TRUE(DownloadAll());
    EXPECT_FALSE(Tables().catchedError);
    // Running this one loader is enough to prove the new archive was unpacked: the first download
    // stored the value 10, the second 25.
    RunToEnd(Tables().MakeLoader("constlist.json"));
    EXPECT_EQ(CommonConstants::max_like_cnt, 25);
    EXPECT_TRUE(StoredVersion("static").find("\"minor_version\":13") != std::string::npos);
}

// Language and static come before client, so their tables are already on disk when the third group
// fails, and notice is never reached. Version files wait until every group has succeeded; had the
// first two been recorded at once, the next check would skip them and announce a smaller size.
TEST_F(Download, FailureOnTheThirdGroupWritesNoVersion) {
    PublishAll();
    Mount();
    server.Route("GET", "/table/client/v1.0/client_data.zip", [](const devserver::HttpRequest&) {
        devserver::HttpResponse response;
        response.status = 404;
        response.body = "{}";
        return response;
    });
    // The size query only asks for headers; let it pass so the download is what fails.
    server.Route("HEAD", "/table/client/v1.0/client_data.zip", [](const devserver::HttpRequest&) {
        devserver::HttpResponse response;
        response.body = std::string(100, 'x');
        return response;
    });
    ASSERT_TRUE(Check());
    const std::uint64_t firstSize = Tables().downloadFileSize;
    ASSERT_TRUE(DownloadAll());
    EXPECT_TRUE(Tables().catchedError);
    EXPECT_TRUE(Logged("[TableManager] downloading table is error") || LoggedPart("HTTP 404"));
    // Table files are written by the disk writer behind the frames, so the queue has to be emptied
    // before looking at what exists.
    engine::DiskWriter::Flush();
    EXPECT_TRUE(fs::exists(folder / "Table" / "language_data.json"));
    EXPECT_TRUE(fs::exists(folder / "Table" / "cloth_reform.json"));
    EXPECT_FALSE(fs::exists(folder / "Table" / "notice.json"));
    for (const char* group : {"language", "static", "client", "notice"}) {
        EXPECT_FALSE(fs::exists(folder / "Table" / (std::string(group) + "_version.json")))
            << group;
    }
    ASSERT_TRUE(Check());
    EXPECT_FALSE(Tables().catchedError);
    // An equal size shows that language and static are counted again although their tables
    // arrived: without version files they are still due.
    EXPECT_EQ(Tables().downloadFileSize, firstSize);
}

TEST_F(Download, ATableThatCannotBeWrittenFailsTheDownloadAndWritesNoVersion) {
    PublishAll();
    Mount();
    ASSERT_TRUE(Check());
    const std::uint64_t firstSize = Tables().downloadFileSize;
    // A folder where the table's file goes: its write fails on the disk writer, after the frame
    // that filed it.
    fs::create_directories(folder / "Table" / "cloth_reform.json" / "in the way");
    ASSERT_TRUE(DownloadAll());
    EXPECT_TRUE(Tables().catchedError);
    EXPECT_TRUE(LoggedPart("cloth_reform.json Failed."));
    EXPECT_TRUE(Logged("[TableManager] downloading table is error"));
    engine::DiskWriter::Flush();
    // One failed write does not undo the others: this table is stored and readable, yet no group
    // gets a version, not even those whose files were all written.
    EXPECT_EQ(Utils::ReadStringFileWithDecript("Table/constlist.json"),
              R"([{"id": 1, "name": "max_like_cnt", "value": "10"}])");
    for (const char* group : {"language", "static", "client", "notice"}) {
        EXPECT_FALSE(fs::exists(folder / "Table" / (std::string(group) + "_version.json")))
            << group;
    }

    fs::remove_all(folder / "Table" / "cloth_reform.json");
    ASSERT_TRUE(Check());
    EXPECT_EQ(Tables().downloadFileSize, firstSize);
    // With the obstacle gone the same download succeeds, so the earlier failure leaves nothing
    // behind that blocks a retry.
    ASSERT_TRUE(DownloadAll());
    EXPECT_FALSE(Tables().catchedError);
    EXPECT_EQ(Utils::ReadStringFileWithDecript("Table/cloth_reform.json"),
              R"([{"id": 1, "wear_id": 504, "design_wear_id": 611}])");
    EXPECT_FALSE(StoredVersion("static").empty());
}

// Language is first in the group order, so its missing version file stops the check after one GET,
// and the published static group is never asked about. The size is then 0 just as when all is
// current; only catchedError tells the two apart.
TEST_F(Download, VersionThatCannotBeFetchedEndsTheCheck) {
    Publish("static", 1, 0, {{"constlist.json", "[]"}});
    Mount();  // no language group: its version file is missing
    ASSERT_TRUE(Check());
    EXPECT_TRUE(Tables().catchedError);
    EXPECT_TRUE(Logged("[TableManager] downloading table version is error : language"));
    EXPECT_TRUE(Requests("HEAD").empty());
    EXPECT_EQ(Tables().downloadFileSize, 0u);
    EXPECT_EQ(Requests("GET"), std::vector<std::string>{"/table/language/version.json"});
}

// A body that has text but is not JSON is an error, in contrast to the blank body tested further
// down, which reads as no version.
TEST_F(Download, UnreadablePublishedVersionIsAnError) {
    PublishAll();
    Mount();
    server.Route("GET", "/table/client/version.json", [](const devserver::HttpRequest&) {
        devserver::HttpResponse response;
        response.body = "<html>maintenance</html>";
        return response;
    });
    ASSERT_TRUE(Check());
    EXPECT_TRUE(Tables().catchedError);
    EXPECT_TRUE(Logged("[TableManager] downloading table version is error : client"));
}

// An answer that names no version must not stand for version 0.0: on a fresh install that
// equals the missing local file, and the game would go on without the group's tables.
TEST_F(Download, APublishedVersionThatDoesNotReadEndsTheCheck) {
    using devserver::Fault;
    devserver::FaultPlan plan;
    // The filter sees every request and can replace the normal answer, which it gets as a
    // callable. It refers to the one plan shared by all cases, so a fault set inside the loop
    // takes effect without installing the filter again.
    server.SetAnswerFilter([&plan](const devserver::HttpRequest& request,
                                   const std::function<devserver::HttpResponse()>& answer) {
        return plan.Filter(request, answer);
    });
    PublishAll();
    Mount();
    struct Case {
        std::string group;
        Fault fault;
    };
    // A notice version given as a number reads as its text, as the tolerant reader takes it.
    for (const auto& [group, fault] :
         {Case{"static", Fault::ErrorCode}, Case{"static", Fault::KeysMissing},
          Case{"static", Fault::WrongTypes}, Case{"client", Fault::ErrorCode},
          Case{"client", Fault::KeysMissing}, Case{"client", Fault::WrongTypes},
          Case{"notice", Fault::ErrorCode}, Case{"notice", Fault::KeysMissing}}) {
        SCOPED_TRACE(group + " " + std::string(devserver::FaultName(fault)));
        const std::string path =
            "/table/" + group + (group == "notice" ? "/notice_version.json" : "/version.json");
        server.ClearReceived();
        // The fault is used up by one answer. The client cases rely on this: static must read well
        // again for the check to get as far as client.
        plan.FailNext("GET", path, fault);
        ASSERT_TRUE(Check());
        EXPECT_TRUE(Tables().catchedError);
        EXPECT_TRUE(Logged("[TableManager] downloading table version is error : " + group));
        // Sizes are queried only after all versions have been read. Language precedes the failing
        // group and is due on a fresh install, yet not even its archive is asked about.
        EXPECT_TRUE(Requests("HEAD").empty());
        EXPECT_EQ(Requests("GET").back(), path) << "the check ends at the group";
    }
    // A version written as text still reads, as the tolerant reader takes a number.
    WriteBytes(host / "static" / "version.json", R"({"major_version": "3", "minor_version": "12"})");
    ASSERT_TRUE(Check());
    EXPECT_FALSE(Tables().catchedError);
    // The text values "3" and "12" come out as numbers and give the folder v3.12.
    EXPECT_EQ(Tables().GetTableUrl("static", "static_data.zip"),
              server.BaseUrl() + "/table/static/v3.12/static_data.zip");
}

// A blank body reads as version 0.0, which is also what a missing local file stands for. The
// client group therefore counts as current and three of the four groups are left to query.
TEST_F(Download, EmptyPublishedVersionEqualsNoLocalVersion) {
    PublishAll();
    Mount();
    server.Route("GET", "/table/client/version.json", [](const devserver::HttpRequest&) {
        devserver::HttpResponse response;
        response.body = "  \n";
        return response;
    });
    ASSERT_TRUE(Check());
    EXPECT_FALSE(Tables().catchedError);
    EXPECT_EQ(Requests("HEAD").size(), 3u);  // every group but the client's
}

// Without a check no published version is known and no address can be formed, so the download
// fails before it sends anything.
TEST_F(Download, DownloadBeforeAnyCheckIsAnError) {
    ASSERT_TRUE(DownloadAll());
    EXPECT_TRUE(Tables().catchedError);
    EXPECT_TRUE(server.Received().empty());
}

// ---- addresses and versions, without the network ----

TEST_F(Download, ArchiveAddressesFollowTheVersionAndTheLanguage) {
    auto& tables = Tables();
    auto staticVersion = std::make_unique<VersionData>();
    staticVersion->major_version = 3;
    staticVersion->minor_version = 12;
    // The versions a check would have stored are put in place directly; the map takes ownership,
    // and the local pointer is null afterwards.
    tables.dicWebVersion.insert_or_assign("static", std::move(staticVersion));
    auto noticeVersion = std::make_unique<NoticeVersionData>();
    noticeVersion->version = "V";
    tables.dicWebVersion.insert_or_assign("notice", std::move(noticeVersion));
    const std::string base = server.BaseUrl() + "/table/";

    EXPECT_EQ(tables.GetTableUrl("static", "static_data.zip"),
              base + "static/v3.12/static_data.zip");
    // LanguageID values and their address codes: 0 and 1 both give EN, so an unset language shares
    // the English notices.
    const std::vector<std::pair<int, std::string>> languages = {{0, "EN"}, {1, "EN"}, {2, "KR"},
                                                                {3, "JP"}, {4, "SC"}, {5, "TC"}};
    EXPECT_EQ(tables.GetTableUrl("notice", "notice.zip"), base + "notice/EN/v.V/notice.zip");
    for (const auto& [id, code] : languages) {
        // The setting is read anew on each call, so changing it moves the notice address without
        // another check.
        engine::Settings::SetInt("LanguageID", id);
        EXPECT_EQ(tables.GetTableUrl("notice", "notice.zip"),
                  base + "notice/" + code + "/v.V/notice.zip");
    }
}

// Major and minor number decide; date, description and id may differ. Were the date compared,
// republishing an unchanged version would force a download on everyone.
TEST(Versions, EqualityComparesOnlyWhatIdentifiesAVersion) {
    VersionData local;
    local.major_version = 3;
    local.minor_version = 12;
    local.version_date = "2024-01-01";
    VersionData published = local;
    published.version_date = "2024-02-02";
    published.description = "other";
    published.id = 9;
    EXPECT_TRUE(local.IsEqual(published));
    published.minor_version = 13;
    EXPECT_FALSE(local.IsEqual(published));
    // Puts the minor number back so that the major number alone makes the difference in the next
    // comparison.
    published.minor_version = 12;
    published.major_version = 4;
    EXPECT_FALSE(local.IsEqual(published));
    EXPECT_EQ(local.GetVersionUri(), "v3.12/");
    EXPECT_TRUE(VersionData().IsEqual(VersionData()));  // both 0.0

    NoticeVersionData noticeLocal;
    NoticeVersionData noticePublished;
    EXPECT_TRUE(noticeLocal.IsEqual(noticePublished));  // neither has a version
    noticePublished.version = "5";
    EXPECT_FALSE(noticeLocal.IsEqual(noticePublished));
    noticeLocal.version = "5";
    EXPECT_TRUE(noticeLocal.IsEqual(noticePublished));
    // Notice versions are compared as text, not as numbers: "5" and "5.0" are different versions.
    noticeLocal.version = "5.0";
    EXPECT_FALSE(noticeLocal.IsEqual(noticePublished));
    EXPECT_EQ(noticePublished.GetVersionUri(), "v.5/");

    // Versions of different kinds are never equal, whichever side is asked.
    EXPECT_FALSE(local.IsEqual(noticePublished));
    EXPECT_FALSE(noticeLocal.IsEqual(local));
}

}  // namespace
}  // namespace tablestest
