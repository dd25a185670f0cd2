/*
 * Sends the receive requests for mail and passes each answer on in a fixed order, first to the
 * achievement manager and then to the caller's callback. Receive skips the first step for ticket
 * mails, while ReceiveAll takes it for every answer.
 */
#include "social/MailReceive.h"

#include <boost/json/value.hpp>

#include "core/eRewardType.h"
#include "net/NetworkManager.h"
#include "ui/AchievementEventManager.h"
#include "ui/UIParam.h"

namespace {

void HandOver(const ParameterArray& reply) {
    // An answer whose first value is not a JSON value is passed over without an update.
    if (const auto* envelope = UIParam::Get<boost::json::value>(reply, 0)) {
        AchievementEventManager::Instance().MissionUpdate(*envelope);
    }
}

}  // namespace

bool MailReceive::UpdatesMissions(const ServerMailItemData& mail) {
    const auto type = static_cast<eRewardType>(mail.reward_type);
    return type != eRewardType::WearTicket && type != eRewardType::PetTicket;
}

void MailReceive::Receive(const ServerMailItemData& mail, CallBack callBack) {
    // Worked out before the request, so the callback does not depend on the caller's mail object
    // still existing.
    const bool missions = UpdatesMissions(mail);
    NetworkManager::Instance().RequestMailReceive(
        mail.id, [missions, callBack = std::move(callBack)](const ParameterArray& reply) {
            if (missions) {
                HandOver(reply);
            }
            if (callBack) {
                callBack(reply);
            }
        });
}

void MailReceive::ReceiveAll(bool isFriendMail, bool heartInclude, CallBack callBack) {
    NetworkManager::Instance().RequestMailReceiveAll(
        isFriendMail, heartInclude, [callBack = std::move(callBack)](const ParameterArray& reply) {
            HandOver(reply);
            if (callBack) {
                callBack(reply);
            }
        });
}
