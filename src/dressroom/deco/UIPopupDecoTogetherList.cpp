/*
 * Shows one row for each user in a server reply, with the author on one side and that user on the
 * other. SetData reads the users and their looks from two separate arrays, joins them by user_id
 * and fills the grid; DecoTogetherSlot draws each pair. Tapping a row's home button requests the
 * other user's diary, stores the reply and then jumps there. The parameters are, in order, the
 * reply, the author's name, country code and look.
 */
#include "dressroom/deco/UIPopupDecoTogetherList.h"

#include <utility>
#include <vector>

#include <boost/describe/enum_to_string.hpp>
#include <boost/json.hpp>

#include "dressroom/deco/DecoUi.h"
#include "core/TolerantConverters.h"
#include "core/Utils.h"
#include "ui/DecoFigures.h"
#include "dressroom/deco/UIPopupDecoWearInfo.h"
#include "net/NetworkManager.h"
#include "player/DataManager.h"
#include "ui/UIManager.h"
#include "ui/UIParam.h"

namespace {

using DecoUi::Say;
using DecoUi::TextAt;

using Look = tsl::ordered_map<eWearType, int>;

// One "user_ref_data_list" entry's look: every wear type by its name.
Look LookOf(const boost::json::object& entry) {
    // Walks the enum by number from hair to skin, both included, so it depends on the order of the
    // enumerators. A type the entry does not name stays out of the look rather than being set to
    // 0.
    Look look;
    for (int type = static_cast<int>(eWearType::hair); type <= static_cast<int>(eWearType::skin); ++type) {
        const auto wearType = static_cast<eWearType>(type);
        if (const boost::json::value* wear = entry.if_contains(boost::describe::enum_to_string(wearType, ""))) {
            look[wearType] = Utils::IntConvert(JsonScalarText(*wear));
        }
    }
    return look;
}

}  // namespace

void DecoTogetherSlot::UpdateData(const std::shared_ptr<IReuseCellData>& cellData) {
    auto bound = std::dynamic_pointer_cast<Cell>(cellData);
    if (!bound) {
        return;
    }
    // A cell already showing the same pair is left as drawn.
    const bool same = cell && cell->myName == bound->myName && cell->otherName == bound->otherName;
    // Taken over even when nothing is redrawn, so that OnClickHome and Index() use the new cell's
    // user id and index. The comparison above has to come first, as this move empties bound.
    cell = std::move(bound);
    if (same) {
        return;
    }
    Utils::SetNicknameLabel(myNickNameLabel.Get(), cell->myName);
    Utils::SetNicknameLabel(otherNickNameLabel.Get(), cell->otherName);
    if (NationalFlagTexture* flag = myFlag.Get()) {
        flag->Set(cell->myCoutnry);
    }
    if (NationalFlagTexture* flag = otherFlag.Get()) {
        flag->Set(cell->otherCoutnry);
    }
    DecoFigures::Dress(myCharacter.Get(), cell->myWearSet);
    DecoFigures::Dress(otherCharacter.Get(), cell->otherWearSet);
}

void DecoTogetherSlot::OnClickHome() {
    if (!cell) {
        return;
    }
    // Copied, because the slot may be bound to another user, or be gone, when the reply arrives;
    // the callback touches no slot at all.
    const std::string userId = cell->otherUserId;
    NetworkManager::Instance().RequestDiaryUserData(userId, 1, 0, [userId](const ParameterArray& reply) {
        boost::system::error_code error;
        // With an error code passed in, malformed text is reported there instead of thrown; the
        // tap then ends without storing anything or jumping.
        const boost::json::value diary = boost::json::parse(UIParam::Text(reply, 0), error);
        if (error) {
            return;
        }
        // Stored before the jump, so the fetched diary is already in place when the other page is
        // asked for.
        DataManager::Instance().InitServerDiaryData(diary, true);
        // The diary page on show stays the page the hub comes back to.
        const auto current = UIManager::Instance().GetCurrentUIBaseInfo();
        int shownPage = 0;
        if (current) {
            // Reads the third parameter of the current page; without a current page or that
            // parameter, 0 is passed on.
            shownPage = UIParam::GetOr<int>(current->pageParam, 2, 0);
        }
        UIPopupDecoWearInfo::JumpToUserDiary(userId, shownPage, false);
    });
}

void UIPopupDecoTogetherList::SetData(const ParameterArray& param) {
    Say(titleLabel, Text("magazine_share_log_title"));
    Say(descLabel, Text("magazine_share_log_desc"));
    Say(confirmLabel, Text("common_confirm"));
    // A missing reply becomes a JSON null, which leaves msg null; the popup then opens with its
    // labels and an empty list.
    const boost::json::value reply = UIParam::GetOr<boost::json::value>(param, 0, boost::json::value());
    const boost::json::object* msg = nullptr;
    if (const boost::json::object* whole = reply.if_object()) {
        const boost::json::value* inner = whole->if_contains("msg");
        msg = inner != nullptr ? inner->if_object() : nullptr;
    }
    std::vector<OtherUser> users;
    tsl::ordered_map<std::string, Look> looks;
    if (msg != nullptr) {
        if (const boost::json::value* list = msg->if_contains("user_data_list"); list && list->is_array()) {
            for (const boost::json::value& entry : list->get_array()) {
                // Array entries that are not objects are skipped, here and in the second list.
                if (const boost::json::object* object = entry.if_object()) {
                    users.push_back({TextAt(*object, "user_id"), TextAt(*object, "nickname"),
                                     TextAt(*object, "profile_country_code")});
                }
            }
        }
        if (const boost::json::value* list = msg->if_contains("user_ref_data_list"); list && list->is_array()) {
            for (const boost::json::value& entry : list->get_array()) {
                if (const boost::json::object* object = entry.if_object()) {
                    // try_emplace keeps the first look when a user_id turns up twice.
                    looks.try_emplace(TextAt(*object, "user_id"), LookOf(*object));
                }
            }
        }
    }
    UIReuseGrid* grid = reuseGrid.Get();
    if (grid == nullptr) {
        return;
    }
    // Removes the rows of an earlier call, so that opening again does not add to them.
    grid->ClearItem(false);
    // Read once and copied into each cell, since the author's side is the same in every row.
    const Look authorLook = UIParam::GetOr<Look>(param, 3, Look{});
    for (const OtherUser& user : users) {
        auto cell = std::make_shared<DecoTogetherSlot::Cell>();
        cell->myName = UIParam::Text(param, 1);
        cell->myCoutnry = UIParam::Text(param, 2);
        cell->myWearSet = authorLook;
        cell->otherCoutnry = user.profile_country_code;
        cell->otherName = user.nickname;
        cell->otherUserId = user.user_id;
        // A user without an entry in the second array still gets a row, with otherWearSet left as
        // the new cell had it.
        if (const auto look = looks.find(user.user_id); look != looks.end()) {
            cell->otherWearSet = look->second;
        }
        grid->AddItem(std::move(cell), false);
    }
    grid->UpdateAllCellData(true);
}
