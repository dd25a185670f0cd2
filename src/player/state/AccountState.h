#pragma once
// The account: its record and the player's own profile, once fetched.

#include <memory>
#include <optional>

#include <boost/describe/class.hpp>

#include "player/PlayerData.h"
#include "player/answers/RecvGetProfile.h"

struct AccountState {
    // The account record; never null once the manager exists.
    std::shared_ptr<PlayerData> m_cMyInfo = std::make_shared<PlayerData>();
    std::optional<RecvGetProfile> _myCommonProfile;

    // By the account record's contents: a fresh state holds a record of its own.
    bool operator==(const AccountState& other) const {
        const bool sameInfo = m_cMyInfo && other.m_cMyInfo ? *m_cMyInfo == *other.m_cMyInfo
                                                           : m_cMyInfo == other.m_cMyInfo;
        return sameInfo && _myCommonProfile == other._myCommonProfile;
    }
};
BOOST_DESCRIBE_STRUCT(AccountState, (), (m_cMyInfo, _myCommonProfile))
