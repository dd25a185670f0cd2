#pragma once
// Receiving mail from the mail box: one mail, or every mail of a tab. The answer's mission state
// reaches the mission hub here, before the caller builds its reward list from the same answer, so
// that every opener of a mail (the mail box's rows, its receive-all button) hands it over once.
//
// A wear-ticket or pet-ticket mail plays its gacha cut scene first and moves no mission: its
// answer is not handed over. The callback gets [envelope] (a boost::json::value) on code 0; on
// another code the common error popup shows and the callback is dropped.

#include <functional>

#include "core/Utils.h"
#include "player/ServerMailItemData.h"

class MailReceive {
public:
    using CallBack = std::function<void(const ParameterArray& reply)>;

    // GET mailbox/reward with the mail's id.
    static void Receive(const ServerMailItemData& mail, CallBack callBack);
    // GET mailbox/reward/all: the friend tab's mails, or the system tab's with or without hearts.
    static void ReceiveAll(bool isFriendMail, bool heartInclude, CallBack callBack);

    // Whether receiving `mail` hands its answer to the mission hub.
    static bool UpdatesMissions(const ServerMailItemData& mail);
};
