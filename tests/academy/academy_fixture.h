#pragma once
// The academy's tests: the lobby tests' start (Mina signed in on the stand-in, a Sunday of a
// running week on the server clock), the academy's tables of the sample kind, the stand-in's
// academy state seeded as a test wants it, and the academy page opened through the content hub.

#include <cmath>
#include <memory>
#include <string>

#include <boost/json.hpp>

#include "academy/UIFashionAcademyReady.h"
#include "engine/input.h"
#include "ui/ContestWidgets.h"
#include "support/tutorial_pointer.h"
#include "tutorial/TutorialBuilder.h"
#include "tutorial/TutorialGuideObj.h"
#include "tutorial/TutorialManager2.h"
#include "lobby/lobby_fixture.h"
#include "player/DataManager.h"
#include "player/PlayerData.h"
#include "tables/TableManager.h"
#include "ui/IContentsMove.h"
#include "ui/UIManager.h"
#include "ui/eMoveContents.h"

namespace academytest {

using nettest::kMina;
namespace json = boost::json;

class AcademyTest : public lobbytest::LobbyTest {
protected:
    void SetUp() override {
        lobbytest::LobbyTest::SetUp();
        TableManager& tables = TableManager::Instance();
        tables.fashionAcademyTierMapDataDic.clear();
        for (int id = 1; id <= 20; ++id) {
            tables.fashionAcademyTierMapDataDic[id] = TierRow(id, 0, 0, -1, -1);
        }
        tables.fashionAcademyTierMapDataDic[21] = TierRow(21, 1, 3, 1, 59);
        tables.fashionAcademyTierMapDataDic[22] = TierRow(22, 1, 2, 60, 119);
        tables.fashionAcademyTierMapDataDic[23] = TierRow(23, 1, 1, 120, 99999);
        tables.fashionAcademySubjectDataDic[101] = {101, "fa_subject_101"};
        tables.fashionAcademyDetailData.recharge_cost = 50;
        tables.fashionAcademyDetailData.recharge_additional_cost = 10;
        TableManager::RewardData crown;
        crown.id = 9101;
        crown.honor_coin = 100;
        tables.rewardDataDic[9101] = crown;
        SetTexts({{"fa_subject_101", "Spring picnic"},
                  {"txt_season_finished", "The season has finished."},
                  {"fasionacademy_win_reward_msg", "Win five battles first."},
                  {"fa_recharge_cnt_limit", "No more recharges today."},
                  {"fa_charge_des", "One more battle for {0}."},
                  {"rank_tier_1", "Bronze"},
                  {"rank_tier_{0}", "Tier {0}"}});
        SetServerTime("2026-05-10 12:00:00");  // a Sunday: the week of Monday the 4th runs
    }

    static TableManager::FashionAcademyTierMapData TierRow(int id, int tier, int step, int min, int max) {
        TableManager::FashionAcademyTierMapData row;
        row.id = id;
        row.tier = tier;
        row.tier_step = step;
        row.min_point = min;
        row.max_point = max;
        row.reward_id = 9101;
        return row;
    }

    // The stand-in's academy state of Mina, its defaults overridden by `fields`; `best` is the
    // number of wears of her best look for the week's theme (none without).
    void Seed(const json::object& fields, int bestWears = 0) {
        json::object state{{"point", 0},          {"ranking", 0},          {"daily_play_cnt", 0},
                           {"season_play_cnt", 0}, {"play_recharge_cnt", 0}, {"winning_crown", 0},
                           {"init_tier_reward_step", 0}, {"reward_yn", "N"}, {"exam_fin_yn", "N"},
                           {"tag_set_id", 101},    {"exam_result", json::array()},
                           {"recent", json::array()}, {"best", json::array()}};
        for (const auto& [key, value] : fields) {
            state[key] = value;
        }
        if (bestWears > 0) {
            json::object look{{"tag_set_id", 101}, {"score", 100 * bestWears + 50}};
            const char* types[] = {"hair", "top", "bottom", "shoes"};
            const int ids[] = {503, 501, 502, 702};
            for (int i = 0; i < bestWears; ++i) {
                look[types[i]] = ids[i];
            }
            state["best"] = json::array{look};
        }
        ASSERT_TRUE(game.SetUserValue(kMina, "fashion_academy", state));
    }

    // Opens the academy page as the lobby's menu does, and waits for it to be built.
    UIFashionAcademyReady* OpenAcademy() {
        IContentsMove::Get().MoveContents(eMoveContents::StyleArena);
        RunUntil([] { return Page() != nullptr && !NetworkManager::Instance().HasPendingRequest(); });
        engine.RunFrames(3);
        return Page();
    }
    static UIFashionAcademyReady* Page() {
        return UIManager::Instance().GetCurrentPageInstance<UIFashionAcademyReady>();
    }
    static ServerAcademyData& Academy() { return DataManager::Instance().serverAcademyData; }
    bool TapPage(const std::string& path) { return Tap("Page/UIFashionAcademyReady/" + path); }
    bool TapPopup(const std::string& name, const std::string& path) {
        return Tap("Popup/" + name + "/UIPopupNormal/" + path);
    }
    bool Settle() {
        return RunUntil([] { return !NetworkManager::Instance().HasPendingRequest(); });
    }
    // Plays one tutorial step of that code on the live page; `tap` taps its pointer where it is
    // drawn. The test clears the tutorial manager at its end.
    std::shared_ptr<TutorialAction::PlayResult> PlayTutorialStep(int code, bool tap) {
        TableManager::TutorialClientData2 row;
        row.tutorial_id = 11;
        row.action = code;
        TutorialBuilder builder;
        builder.Create(11).Append(row, code, {});
        tutorialSteps = builder.Build();
        auto result = std::make_shared<TutorialAction::PlayResult>();
        TutorialManager2::Instance().StartRoutine(tutorialSteps->Play(result));
        engine.RunFrames(4);
        if (tap) {
            const std::string pointer = support::TutorialPointerPath();
            EXPECT_TRUE(!pointer.empty() && engine::Input::TapObject(pointer)) << code << ": " << pointer;
            engine.RunFrames(4);
        }
        return result;
    }
    // Whether the guide's last highlight stands over that label.
    static bool LastHighlightOn(const engine::Ref<engine::Label>& label) {
        TutorialGuideObj* guide = TutorialManager2::Instance().PeekGuideObj();
        if (guide == nullptr || guide->highlightObjList.empty() || !label || !guide->highlightObjList.back()) {
            return false;
        }
        const engine::Vec2 at = guide->highlightObjList.back()->WorldPosition();
        const engine::Vec2 centre = label->Owner()->WorldPosition();
        return std::abs(at.x - centre.x) < 1.0f && std::abs(at.y - centre.y) < 1.0f;
    }
    std::shared_ptr<TutorialAction> tutorialSteps;
    // The body of the last request the stand-in received at `path`.
    json::object LastBody(const std::string& path) const {
        const auto received = server.Received();
        for (auto it = received.rbegin(); it != received.rend(); ++it) {
            if (it->path == path && it->method == "POST") {
                return nettest::BodyOf(*it);
            }
        }
        return {};
    }
    static std::string Shown(const engine::Ref<engine::Label>& label) {
        return label ? label->Text() : "<no label>";
    }
    // The stage backdrop a page stands on, where it is drawn.
    static UICurtainBackground* CurtainOf(const std::string& page) {
        engine::GameObject* curtain = engine::GameObject::Find("UI Root/Page/" + page + "/curtainBackground");
        return curtain != nullptr ? curtain->GetComponent<UICurtainBackground>() : nullptr;
    }
    static constexpr engine::Color Tint(int r, int g, int b) {
        return {static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f, static_cast<float>(b) / 255.0f, 1.0f};
    }
};

}  // namespace academytest
