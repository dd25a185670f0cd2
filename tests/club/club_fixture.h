#pragma once
// The club tests over loopback: the stand-in with its sample clubs (Rosa's "Petal Parade",
// anyone joins; Juno's "Velvet Hour", by approval), the lobby scene, and helpers that play the
// club pages through taps.

#include <string>

#include "club/UIClubList.h"
#include "club/UIClubMain.h"
#include "core/GameManager.h"
#include "lobby/ContentsMoveManager.h"
#include "lobby/lobby_fixture.h"
#include "player/DataManager.h"
#include "player/PlayerData.h"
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
        SetBoth("2026-05-13 12:00:00");  // a Wednesday
        Me().free_sapphire = 120;
        Me().inapp_sapphire = 300;
        Me().sapphire = 420;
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

    void Confirm() {
        UIPopup* popup = UIManager::Instance().commonSelectPopup.Get();
        ASSERT_NE(popup, nullptr);
        popup->OnClickConfirm();
        engine.RunFrames(2);
        Settle();
        engine.RunFrames(3);
    }

    std::string ToastText() const {
        engine::GameObject* label =
            uiRoot->Owner()->FindChild("TOAST/UIPopupToastMsg/sprBG/lbMsg");
        auto* text = label != nullptr ? label->GetComponent<engine::Label>() : nullptr;
        return text != nullptr ? text->Text() : "";
    }

    // A request as another player, outside the pages.
    template <class Send>
    void As(const std::string& id, Send send) {
        const std::string before = GameManager::Instance().GetSession();
        SignIn(id);
        nettest::Results results;
        send(results.Catch());
        ASSERT_TRUE(RunUntil([&results] { return results.called; }));
        GameManager::Instance().SetSession(before);
    }

    // The list's row of a club, drawn.
    static ClubJoinSlot* Row(UIReuseGrid* grid, const std::string& name) {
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
