// The login's load reads the server's red-dot flags: a player signed in on a fresh install finds
// the account's flags in the red-dot manager once the lobby is reached.

#include <memory>
#include <optional>

#include <boost/json.hpp>

#include "engine/platform/platform.h"
#include "lobby/CorvenaNewMarkManager.h"
#include "login_fixture.h"

namespace logintest {
namespace {

using Flag = CorvenaNewMarkManager::eNewMarkContents;

// A device whose Google account is the sample player's.
class LoginNewMarks : public LoginTest {};

TEST_F(LoginNewMarks, TheLoadKeepsTheAccountsFlags) {
    support::StandIn standIn;
    ASSERT_NO_FATAL_FAILURE(StartStandIn(standIn));
    standIn.game.SetUserValue("2024030100001", "new_mark",
                              boost::json::parse(R"({"2":"Y","4":"Y","5":"y","6":"N"})"));
    // The flags of whoever played on the device before are replaced, not merged.
    CorvenaNewMarkManager::Instance().serverNewMarkDataDic[Flag::ClubJoinRequest] = true;
    engine::Platform::SetSignIn(std::make_unique<MinasGoogleAccount>());
    player.Start();
    for (const char* step : {kStart, kCountry, kCountryConfirm, kAllAgree, kGoogle}) {
        ASSERT_TRUE(player.Tap(step)) << step;
    }
    ASSERT_TRUE(player.Tap(kNoticeLeft));
    ASSERT_TRUE(player.PlayToLobby());

    const auto& flags = CorvenaNewMarkManager::Instance().serverNewMarkDataDic;
    ASSERT_EQ(flags.size(), 8u);
    for (const auto& [flag, set] : flags) {
        const bool expected = flag == Flag::DiaryFavoriteReward || flag == Flag::Mailbox;
        EXPECT_EQ(set, expected) << static_cast<int>(flag);
    }
    EXPECT_TRUE(CorvenaNewMarkManager::Instance().CheckMailBoxNewMark());
}

}  // namespace
}  // namespace logintest
