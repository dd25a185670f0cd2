#pragma once
// The chat page: one room, the lobby's (channel 1) or the player's club's (the club id), over the
// chat socket that NetworkManager keeps. Whoever enters the room opens the socket first and
// pushes the page once it reports open; the page opens it again only on resume after a pause,
// and closes and drops it when it is destroyed.
//
// Every row comes from a frame received, the player's own lines included: a send only writes the
// frame to the socket. The rows live for the page's life in `rows`, each with its height worked
// out once when it is appended; `rowTops` keeps the running sum of the heights so that laying out
// or finding a row never walks the whole list.
//
// The text of a frame is another client's: it is shown as it stands (its labels read no markup)
// and its ids are only ever sent on as decimal numbers (the profile and friend requests refuse
// anything else).

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <boost/describe/class.hpp>
#include <tsl/ordered_map.h>

#include "core/IReuseCellData.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/label.h"
#include "player/state/social/eChatType.h"
#include "ui/TextInputController.h"
#include "ui/UIPage.h"
#include "ui/UIReuseGridTov.h"

class ChatSlot;

class UIChat : public UIPage {
public:
    using eType = eChatType;

    struct ProfileData {
        std::string nickname;
        std::string country_code;
        int appellation = 0;
        int frame = 0;
        int namebox = 0;
        int club_member_type = 0;
        // eWearType value name → wear id.
        tsl::ordered_map<std::string, int> wear_ids;
    };
    struct MsgData {
        std::string text_msg;
        int emoticon_id = 0;
    };
    struct ChatData {
        ProfileData profile;
        MsgData msg;
        std::string user_id;
        std::string datetime;
    };
    struct PrevChatData {
        std::vector<ChatData> prev_msg;
    };

    static constexpr int MSG_LENGTH_MAX = 300;
    static constexpr const char* OPEN_DAY_KEY = "entry_chat_day_key";

    engine::Ref<engine::Label> lbTitle;
    engine::Ref<engine::Label> lbSend;
    engine::Ref<UIReuseGridTov> reuseGird;
    engine::Ref<engine::InputField> input;
    std::unique_ptr<TextInputController> inputCtrl = std::make_unique<TextInputController>();
    eType type = eType::lobby;
    int channelId = 1;
    engine::Ref<ChatSlot> chatSlotSample;
    engine::Ref<engine::Label> chatLabelSample;
    int chatSlotOutArea = 0;
    int chatSlotMinHeight = 0;
    int chatSlotEmoticonHeight = 0;
    int chatIdx = 0;

    eType Type() const { return type; }

    void OnAwake() override;
    // [room kind, channel id].
    void SetData(const ParameterArray& param) override;
    void OnClose() override;
    void OnDestroying() override;
    void OnApplicationPause(bool paused) override;

    // A frame for the player: the profile filled, an empty text, emoticon 0, empty id and time.
    ChatData CreateChatProfileData() const;
    void OnClickedSend();
    void OnClickedEmoticon();
    void OpenEmoticonPopup();
    void OnClickedSendEmoticon(int emoticonId);

    virtual void OnReceivedWebSocket(const std::string& text);
    virtual void OnClosedWebSocket();
    virtual void OnErrorWebSocket(int state);

    // Translates one row (a ChatSlot::Cell) through the platform, one call at a time.
    void SendTranslate(const std::shared_ptr<IReuseCellData>& cell);

    // The y of the top of row `index` (0 for the first), from the running sums.
    int RowTop(int index) const;
    const ReuseCellDataList& Rows() const { return *rows; }

    // A frame as the socket gave it: a history (every message, oldest last as sent) or one
    // message. None for a text that is no JSON object.
    struct Frame {
        bool history = false;
        std::vector<ChatData> messages;
    };
    static std::optional<Frame> ParseFrame(std::string_view text);

    // "yyyyMMdd" of the present server date, as the notice's once-a-day key holds it.
    static int NoticeDay();

private:
    std::shared_ptr<ReuseCellDataList> rows = std::make_shared<ReuseCellDataList>();
    std::vector<int> rowTops{0};
    bool measured = false;

    void MeasureTemplate();
    void AppendRow(ChatData data);
    void ReplaceHistory(std::vector<ChatData> history);
    void ShowNoticeOncePerDay();
    // Sends one frame; false (and the notice that closes the page) when no socket takes it.
    bool SendFrame(const ChatData& frame);
    void ShowClosingNotice(const char* textKey);
    void Reconnect();
};

BOOST_DESCRIBE_STRUCT(UIChat::ProfileData, (),
                      (nickname, country_code, appellation, frame, namebox, club_member_type,
                       wear_ids))
BOOST_DESCRIBE_STRUCT(UIChat::MsgData, (), (text_msg, emoticon_id))
BOOST_DESCRIBE_STRUCT(UIChat::ChatData, (), (profile, msg, user_id, datetime))
BOOST_DESCRIBE_STRUCT(UIChat::PrevChatData, (), (prev_msg))
