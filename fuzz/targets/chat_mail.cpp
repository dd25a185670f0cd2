// What other players put in the chat frames and the mail: a chat socket frame read as the chat
// page reads it (mode 0), and a mail box answer's "msg" filled into the mail maps and received
// (mode 1). The first byte picks the reader, the rest is the text. Neither may throw on
// anything; a history frame holds exactly its array's messages, a row is never lower than the
// smallest row, and the mail maps hold no placeholder mail after the mail box fills them.

#include <string>

#include <boost/json.hpp>

#include "fuzz_target.h"
#include "player/DataManager.h"
#include "social/ChatSlot.h"
#include "social/MailRewards.h"
#include "social/UIChat.h"
#include "support/targets.h"
#include "support/world.h"

namespace fuzz {

namespace {

void OneFrame(std::string_view text) {
    const std::optional<UIChat::Frame> frame = UIChat::ParseFrame(text);
    if (!frame) {
        return;
    }
    Require(frame->history || frame->messages.size() == 1, "a single frame is one message");
    static engine::Ref<engine::Label> kept;
    if (!kept) {
        kept = engine::GameObject::Create("label")->AddComponent<engine::Label>();
        kept->SetFontSize(22);
        kept->SetSize({380.0f, 26.0f});
    }
    engine::Label* label = kept.Get();
    for (const UIChat::ChatData& message : frame->messages) {
        int labelHeight = 0;
        const int height = ChatSlot::CalcHeight(label, message.msg.text_msg, 60, 120, labelHeight);
        Require(height >= 120 && labelHeight >= 0, "a row is never lower than the smallest row");
        Require(ChatSlot::EscapeURL(message.msg.text_msg).find(" ") == std::string::npos,
                "a report link holds no space");
    }
}

void OneMail(std::string_view text) {
    boost::system::error_code error;
    const boost::json::value msg = boost::json::parse(text, error);
    if (error) {
        return;
    }
    DataManager& data = DataManager::Instance();
    if (const boost::json::value* mail = msg.is_object() ? msg.as_object().if_contains("mail_data")
                                                         : nullptr) {
        data.InitUserMailBoxData(boost::json::serialize(*mail));
        for (const auto& [id, record] : data.serverFriendMailItemDataDic) {
            Require(record.mail_lang_id == ServerMailItemData::kFriendMailLangId,
                    "the friend map holds friend mail only");
        }
    }
    const RewardInfoList all = MailRewards::ReceiveAll(msg);
    ServerMailItemData one;
    const RewardInfoList single = MailRewards::ReceiveOne(msg, one, true);
    Require(all != nullptr && single != nullptr, "a receive always gives a list");
}

}  // namespace

void SetUpChatMail() {
    SetUpWorld();
}

void OneChatMail(Bytes input) {
    if (input.empty()) {
        return;
    }
    const std::string text(Text(input.subspan(1)));
    if (input[0] % 2 == 0) {
        OneFrame(text);
    } else {
        OneMail(text);
    }
}

}  // namespace fuzz
