// What other players put in the friend and profile answers: a friend record built from one element
// of a friend, search or recommendation list, and a profile answer read as its record. The first
// byte picks the reader, the rest is the JSON text. Neither may throw on anything; a friend record
// holds a whole look or none, and a profile look always gives every wear slot back.

#include <optional>
#include <string>

#include <boost/json.hpp>

#include "engine/json_record.h"
#include "fuzz_target.h"
#include "player/answers/RecvGetProfile.h"
#include "player/state/social/FriendItemCellData.h"
#include "support/targets.h"
#include "support/world.h"

namespace fuzz {

namespace {

std::optional<boost::json::value> Parse(std::string_view text) {
    boost::system::error_code error;
    boost::json::value value = boost::json::parse(text, error);
    if (error) {
        return std::nullopt;
    }
    return value;
}

void OneFriend(const boost::json::value& element) {
    const FriendItemCellData record(element);
    if (!element.is_object()) {
        Require(record.id == 0 && record.status == FriendItemCellData::kNoRelation &&
                    !record.userProfileSet,
                "anything but an object gives the empty record");
        return;
    }
    const boost::json::value* set = element.as_object().if_contains("profile_set");
    Require(record.userProfileSet.has_value() == (set != nullptr && set->is_object()),
            "a record holds a look exactly when its element has one");
    if (record.userProfileSet && !set->as_object().contains("description")) {
        Require(record.userProfileSet->size() == 29 && record.userSetName.empty(),
                "an unnamed look holds every wear slot and no name");
    }
    if (record.userProfileSet) {
        for (const auto& [type, id] : *record.userProfileSet) {
            Require(type >= eWearType::hair && type <= eWearType::skin,
                    "a look holds only wear slots");
        }
    }
    const FriendItemCellData copy(record);
    Require(copy.id == record.id && copy.userProfileSet == record.userProfileSet,
            "a copy holds the same player and look");
}

void OneProfile(const boost::json::value& answer) {
    RecvGetProfile profile;
    if (!engine::ReadRecord(answer, profile)) {
        return;
    }
    if (profile.user_set_data) {
        const UserProfileSetData::WearDic wears = profile.user_set_data->GetUserWearDic();
        Require(wears.size() == 29, "a profile look gives every wear slot back");
        const UserProfileSetData back =
            UserProfileSetData::Convert(wears, profile.user_set_data->description);
        Require(back.GetUserWearDic() == wears, "a look converted back holds the same wears");
    }
}

}  // namespace

void SetUpSocial() {
    SetUpWorld();
}

void OneSocial(Bytes input) {
    if (input.empty()) {
        return;
    }
    const std::optional<boost::json::value> value = Parse(Text(input.subspan(1)));
    if (!value) {
        return;
    }
    if (input[0] % 2 == 0) {
        OneFriend(*value);
    } else {
        OneProfile(*value);
    }
}

}  // namespace fuzz
