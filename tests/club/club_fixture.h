/*
 * Puts a scene test into a known club state, with tables filled from the sample rows, both clocks
 * on the same noon and a player with fixed sapphire amounts, then plays the pages by tapping and
 * waiting. SetUp has to finish before a club page is entered, since the tables and texts are put
 * in place there. The entering, tapping and confirming helpers let the server's answers settle and
 * then run frames, so a test can look at the page straight after them. Another player is played
 * either by Become, which rewrites the client's own player, or by As, which borrows the session
 * for one request.
 */
#pragma once
// The club tests over loopback: the stand-in with its sample clubs (Rosa's "Petal Parade",
// anyone joins; Juno's "Velvet Hour", by approval), the lobby scene, and helpers that play the
// club pages through taps.

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <boost/json.hpp>

#include "club/UIClubList.h"
#include "club/UIClubMain.h"
#include "core/GameManager.h"
#include "core/TolerantConverters.h"
#include "support/sample_rewards.h"
#include "lobby/ContentsMoveManager.h"
#include "lobby/lobby_fixture.h"
#include "player/DataManager.h"
#include "player/PlayerData.h"
#include "runway/content_dir.h"
#include "ui/UIManager.h"
#include "ui/eMoveContents.h"

namespace clubtest {

using nettest::kMina;
using nettest::kTester;
inline constexpr const char* kJuno = "2024030100006";
inline constexpr const char* kRosa = "2024030100005";
inline constexpr const char* kFourth = "2024030100004";

class ClubTest : public lobbytest::LobbyTest {
protected:
    void SetUp() override {
        LobbyTest::SetUp();
        SetTexts({{"club_rejoin_rest_time", "Back in {0} h"},
                  {"club_member_submaster_error", "Two sub-masters at most"},
                  {"club_ranking_error_1", "Taken"},
                  {"club_ranking_error_2", "Not ranked"},
                  {"club_name_outofrange", "2 to 12"}});
        LoadClubTables();
        SetBoth("2026-05-13 12:00:00");  // a Wednesday
        // The total is written by hand as the sum of the two parts, 120 + 300 = 420. Nothing here
        // adds them up, so a test that changes one part has to change the total as well.
        Me().free_sapphire = 120;
        Me().inapp_sapphire = 300;
        Me().sapphire = 420;
    }

    // Record has to be named by the caller, as it cannot be deduced; Put is deduced from the
    // lambda. A new record is made for each row, so no field carries over from the row before.
    template <class Record, class Put>
    static void Load(const char* file, Put put) {
        for (const boost::json::value& row : support::SampleRows(file)) {
            Record record;
            ReadGameRecord(row, record);
            put(record);
        }
    }

    // The same from the sample's client tables.
    template <class Record, class Put>
    static void LoadClient(const char* file, Put put) {
        std::ifstream in(std::filesystem::path(RUNWAY_CONTENT_DIR) / "Tables/client/client_data" / file);
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // A file that cannot be opened leaves the text empty, and the parse throws on that, so the
        // test stops here instead of going on with an empty table.
        const boost::json::value rows = boost::json::parse(text);
        for (const boost::json::value& row : rows.as_array()) {
            Record record;
            ReadGameRecord(row, record);
            put(record);
        }
    }

    // The sample's club tables, as the game loads them.
    static void LoadClubTables() {
        TableManager& t = TableManager::Instance();
        // A single record, not a map: each row overwrites the one before, so the last row of the
        // file stays.
        Load<TableManager::ClubData>("club_table.json", [&t](const auto& r) { t.clubData = r; });
        // The table manager is one shared instance, so each map is emptied before it is filled;
        // otherwise rows put in by an earlier test would remain.
        t.clubEmblemDataDic.clear();
        t.clubEmblemMascotDataDic.clear();
        t.clubEmblemFrameDataDic.clear();
        Load<TableManager::ClubEmblemData>("club_emblem.json", [&t](const auto& r) {
            // Each emblem is stored twice, in the map of all emblems and in one of the two halves:
            // type 1 goes to the mascots, any other type to the frames.
            t.clubEmblemDataDic[r.id] = r;
            (r.emblem_type == 1 ? t.clubEmblemMascotDataDic : t.clubEmblemFrameDataDic)[r.id] = r;
        });
        t.clubLevelDataDic.clear();
        Load<TableManager::ClubLevelData>("club_level.json", [&t](const auto& r) { t.clubLevelDataDic[r.id] = r; });
        t.clubMoodLevelDataDic.clear();
        Load<TableManager::ClubMoodLevel>("club_mood_level.json",
                                          [&t](const auto& r) { t.clubMoodLevelDataDic[r.club_mood_level] = r; });
        t.clubAttendanceDataDic.clear();
        Load<TableManager::ClubAttendance>("club_attendance.json",
                                           [&t](const auto& r) { t.clubAttendanceDataDic[r.id] = r; });
        t.clubActivityDataDic.clear();
        Load<TableManager::ClubActivity>("club_activity_level.json",
                                         [&t](const auto& r) { t.clubActivityDataDic[r.id] = r; });
        Load<TableManager::ClubRankDetail>("club_weekly_rank_detail.json",
                                           [&t](const auto& r) { t.clubRankDetail = r; });
        t.clubHashTagDataDic.clear();
        for (int id = 1; id <= 6; ++id) {
            // Six made-up tags: the second value runs 1, 1, 2, 2, 3, 3 and the third alternates 1,
            // 2, so each pair of the two values occurs once.
            t.clubHashTagDataDic[id] = {id, (id + 1) / 2, 2 - id % 2};
        }
        t.clientBrandDataDic.clear();
        for (int id : {17, 18, 1001}) {
            t.clientBrandDataDic[id].id = id;
        }
    }

    static PlayerData& Me() { return *DataManager::Instance().m_cMyInfo; }
    static DataManager& Data() { return DataManager::Instance(); }

    // The client's and the stand-in's clocks together.
    void SetBoth(const std::string& now) {
        SetServerTime(now);
        game.SetNow(now);
    }

    // Signs in as another sample player, as the client knows them.
    void Become(const std::string& id, const char* nickname) {
        // The fields are written after Init, to the player data that stands then. The id matters
        // beyond the page: As signs back in with it, so after Become it returns to this player.
        SignIn(id);
        Data().Init();
        Me().user_id = id;
        Me().nickname = nickname;
        Me().tutorial_complete_yn = "Y";
    }

    template <class T>
    T* Page() {
        return UIManager::Instance().GetCurrentPageInstance<T>();
    }

    // The club content from the lobby's move, as the menu enters it.
    void EnterClub() {
        ContentsMoveManager::Instance().MoveContents(eMoveContents::Club);
        Settle();
        engine.RunFrames(3);
    }

    // A tap whose handler asks the server first.
    bool TapSettled(const std::string& path) {
        // The waiting happens whether or not the path was found. The result speaks only of the
        // tap, not of the server's answer.
        const bool found = Tap(path);
        Settle();
        engine.RunFrames(3);
        return found;
    }

    void Confirm() {
        UIPopup* popup = UIManager::Instance().commonSelectPopup.Get();
        // A failed assertion leaves only this helper; the calling test runs on unless it checks
        // for the failure itself.
        ASSERT_NE(popup, nullptr);
        popup->OnClickConfirm();
        engine.RunFrames(2);
        Settle();
        engine.RunFrames(3);
    }

    std::string ToastText() const {
        // A missing label or text component gives an empty text, so a comparison fails in the test
        // instead of crashing it.
        engine::GameObject* label =
            uiRoot->Owner()->FindChild("TOAST/UIPopupToastMsg/sprBG/lbMsg");
        auto* text = label != nullptr ? label->GetComponent<engine::Label>() : nullptr;
        return text != nullptr ? text->Text() : "";
    }

    // A request as another player, outside the pages.
    template <class Send>
    void As(const std::string& id, Send send) {
        // A new session ends the player's earlier one: the client signs in again after.
        SignIn(id);
        nettest::Results results;
        send(results.Catch());
        // The wait also keeps the local results alive until the answer has been written into them.
        ASSERT_TRUE(RunUntil([&results] { return results.called; }));
        SignIn(Me().user_id);
    }

    // The list's row of a club, drawn.
    static ClubJoinSlot* Row(UIReuseGrid* grid, const std::string& name) {
        // A cell counts only while it is active, so a hidden one that still holds the name is
        // passed over. Null therefore means that no visible row has the name, not that the club is
        // absent from the list's data.
        for (const auto& cell : grid->CellListData()) {
            auto* slot = dynamic_cast<ClubJoinSlot*>(cell.Get());
            if (slot != nullptr && slot->cell && slot->cell->data.detail.name == name &&
                slot->Owner()->ActiveInHierarchy()) {
                return slot;
            }
        }
        return nullptr;
    }
};

}  // namespace clubtest
