/*
 * Runs a chat room page over the socket that NetworkManager owns. Received text goes through
 * ParseFrame and becomes either a whole new list (ReplaceHistory) or one more row (AppendRow), and
 * the grid is then refreshed from the shared `rows`. Sending builds a frame from the player's data
 * and hands it to the socket without adding a row. Heights are measured from a sample slot before
 * the first frame is laid out. Callbacks that can outlive the page hold an engine::Ref and check
 * it before touching the page.
 */
#include "social/UIChat.h"

#include <algorithm>
#include <cctype>

#include <boost/describe/enum_to_string.hpp>
#include <boost/json.hpp>

#include "core/TimeManager.h"
#include "core/TolerantConverters.h"
#include "core/Utils.h"
#include "engine/json_record.h"
#include "engine/log.h"
#include "engine/settings_store.h"
#include "engine/widgets/widget.h"
#include "net/NetworkManager.h"
#include "net/PlatformManager.h"
#include "player/DataManager.h"
#include "social/ChatSlot.h"
#include "tables/TableManager.h"
#include "tables/TableText.h"
#include "ui/INewMarks.h"
#include "ui/ITopBar.h"
#include "ui/UIManager.h"
#include "ui/UIParam.h"
#include "ui/UIReuseScrollView.h"

namespace {

constexpr const char* kTag = "UIChat";
// Serves both as the member type number to compare with and as the value sent in club_member_type,
// where 0 stands for everyone else and for rooms that are not a club's.
constexpr int kMasterMember = 1;

// A free function rather than a method, so that a late callback can lift the block even when the
// page is gone. Without a top bar it does nothing.
void TouchBlock(bool block) {
    if (ITopBar* bar = UIManager::Instance().PeekTopBar()) {
        bar->SetTouchBlock(block);
    }
}

void Notice(const char* textKey, UIAction confirm) {
    UIManager::Instance().SetCommonNoticePopup(Text("common_noti"), Text(textKey),
                                               Text("common_confirm"), std::move(confirm));
}

// Drops the fraction, 91.8 becoming 91, so that row heights and their running sums stay whole
// numbers.
int WholePixels(float value) { return static_cast<int>(value); }

}  // namespace

void UIChat::OnAwake() {
    UIPage::OnAwake();
    // The lambdas call the handlers through `this`, and the handlers are virtual, so a derived
    // page's overrides receive the socket events too.
    NetworkManager::chatReceived.Connect(*this,
                                         [this](const std::string& text) { OnReceivedWebSocket(text); });
    NetworkManager::chatClosed.Connect(*this, [this] { OnClosedWebSocket(); });
    NetworkManager::chatFailed.Connect(*this, [this](int state) { OnErrorWebSocket(state); });
}

void UIChat::SetData(const ParameterArray& param) {
    UIPage::SetData(param);
    // Callers hand the kind either as the enum or as its number.
    if (const eType* kind = UIParam::Get<eType>(param, 0)) {
        // The room kind is settled before anything else, because the title, the club mark, the
        // outgoing profile and a later reconnect all depend on it. With neither form given, the
        // page falls back to the lobby and channel 1.
        type = *kind;
    } else {
        type = static_cast<eType>(UIParam::GetOr<int>(param, 0, static_cast<int>(eType::lobby)));
    }
    channelId = UIParam::GetOr<int>(param, 1, 1);
    if (ITopBar* bar = UIManager::Instance().PeekTopBar()) {
        bar->SetHUDState(eHUDState::ONLY_BACK_BUTTON);
    }
    if (input) {
        input->SetPlaceholder(Text("chat_base_text"));
        input->SetCharacterLimit(MSG_LENGTH_MAX);
    }
    if (lbSend) {
        lbSend->SetText(Text("chat_send"));
    }
    if (type == eType::club) {
        if (lbTitle) lbTitle->SetText(Text("chat_club"));
        INewMarks::Get().ReleaseClubChat();
    } else if (lbTitle) {
        lbTitle->SetText(Text("chat_main"));
    }
    // The grid gets the same shared list that AppendRow fills. The IsInit check keeps a second
    // SetData from setting the grid up again.
    if (reuseGird && !reuseGird->IsInit()) {
        reuseGird->InitData();
        reuseGird->ChangeItem(rows);
    }
    ShowNoticeOncePerDay();
}

int UIChat::NoticeDay() {
    const DateTime now = TimeManager::Instance().presentServerTime();
    // Month and day take two digits each, so the seventh day of the third month ends in 0307 and
    // no two dates give the same number.
    return now.Year() * 10000 + now.Month() * 100 + now.Day();
}

void UIChat::ShowNoticeOncePerDay() {
    // The whole date, so that the same day of a later year shows the notice again.
    const int today = NoticeDay();
    // The test is for equality, so any other stored day, earlier or later, shows the notice. The
    // default of 0 matches no real date, which makes the first visit show it.
    if (engine::Settings::GetInt(OPEN_DAY_KEY, 0) == today) {
        return;
    }
    engine::Settings::SetInt(OPEN_DAY_KEY, today);
    Notice("chat_notice", {});
}

void UIChat::OnClose() { UIPage::OnClose(); }

void UIChat::OnDestroying() {
    UIPage::OnDestroying();
    // Passes true, where the pause passes false: the page is going for good and will not reopen
    // this socket.
    NetworkManager::Instance().CloseWebSocket(true);
}

// Needs m_cMyInfo to be set, as it is dereferenced without a check. The caller then fills in
// either the text or the emoticon id.
UIChat::ChatData UIChat::CreateChatProfileData() const {
    const DataManager& data = DataManager::Instance();
    const PlayerData& me = *data.m_cMyInfo;
    ChatData frame;
    frame.profile.nickname = me.nickname;
    frame.profile.country_code = me.profile_country_code;
    frame.profile.appellation = me.using_entitle_id;
    frame.profile.frame = me.using_album;
    frame.profile.namebox = me.using_name_tag;
    if (type == eType::club && data.serverUserClubMember &&
        static_cast<int>(data.serverUserClubMember->GetMemberType()) == kMasterMember) {
        frame.profile.club_member_type = kMasterMember;
    }
    for (const auto& [slot, wear] : data.wearUserDic) {
        // enum_to_string gives the null passed as its default for a value with no described name;
        // such an entry is left out, since the map is keyed by name.
        if (const char* name = boost::describe::enum_to_string(slot, nullptr)) {
            frame.profile.wear_ids.insert_or_assign(name, wear);
        }
    }
    return frame;
}

void UIChat::ShowClosingNotice(const char* textKey) {
    // The popup may be confirmed after the page has gone, so the callback holds a Ref and does
    // nothing if it has become null.
    engine::Ref<UIChat> self(this);
    Notice(textKey, [self] {
        if (UIChat* page = self.Get()) {
            page->OnClose();
        }
    });
}

bool UIChat::SendFrame(const ChatData& frame) {
    if (NetworkManager::Instance().SendMsgWebSocket(engine::WriteRecordText(frame))) {
        return true;
    }
    ShowClosingNotice("chat_error_unknown");
    return false;
}

void UIChat::OnClickedSend() {
    if (!input) {
        return;
    }
    // The replacements run first, so that the trimming and the checks below see the very text that
    // will be sent.
    std::string text = TextInputController::ReplaceNextLineText(
        TextInputController::ReplaceEmojiText(input->Text()));
    // Only trailing white space is cut; leading spaces stay. The cast matters because isspace is
    // undefined for negative values, which bytes of UTF-8 text can be where char is signed. A line
    // of nothing but spaces ends up empty and is dropped without a message.
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) {
        text.pop_back();
    }
    if (text.empty()) {
        return;
    }
    // The limit counts UTF-16 units, not bytes or visible characters: 300 units pass and 301 bring
    // the toast, and a character outside the basic plane counts as two.
    if (TextInputController::Utf16Length(text) > static_cast<size_t>(MSG_LENGTH_MAX)) {
        UIManager::Instance().SetToastPopup(
            Utils::CreateStringBuilderStrFormat(Text("toast_chat_002"), {MSG_LENGTH_MAX}));
        return;
    }
    if (inputCtrl->CheckIllegalityText(text)) {
        UIManager::Instance().SetToastPopup(Text("toast_chat_003"));
        return;
    }
    ChatData frame = CreateChatProfileData();
    frame.msg.text_msg = text;
    // The line stays in the field until a socket has taken it, so a failed send loses nothing.
    if (SendFrame(frame)) {
        input->SetText("");
    }
}

void UIChat::OnClickedEmoticon() {
    // An empty store is taken as not yet loaded, so the list is requested on a click for as long
    // as it stays empty.
    if (!DataManager::Instance().serverChatEmoticonData.empty()) {
        OpenEmoticonPopup();
        return;
    }
    engine::Ref<UIChat> self(this);
    NetworkManager::Instance().RequestGetChatEmoticon([self](const ParameterArray& reply) {
        const auto* owned = UIParam::Get<RecvGetChatEmoticon>(reply, 0);
        UIChat* page = self.Get();
        if (owned == nullptr || page == nullptr) {
            return;
        }
        // The store is filled before the popup is opened, so the popup finds the data in place. A
        // reply without a record, or one for a page that has gone, is dropped before either step.
        DataManager::Instance().InitServerEmoticonData(&owned->emoticon);
        page->OpenEmoticonPopup();
    });
}

void UIChat::OpenEmoticonPopup() {
    UIManager::Instance().AddPopup(eUIPopup::UIPopupChatEmoticonSelect, {}, true);
}

void UIChat::OnClickedSendEmoticon(int emoticonId) {
    ChatData frame = CreateChatProfileData();
    frame.msg.emoticon_id = emoticonId;
    // The result can be ignored: there is no input to keep, and SendFrame has already raised the
    // notice on failure.
    SendFrame(frame);
}

void UIChat::MeasureTemplate() {
    // Set before the sample is looked for, so measuring is tried once and a missing slot is logged
    // once rather than for every frame.
    measured = true;
    if (!chatSlotSample && reuseGird) {
        chatSlotSample = reuseGird->Owner()->GetComponentInChildren<ChatSlot>(true);
    }
    ChatSlot* sample = chatSlotSample.Get();
    if (sample == nullptr) {
        engine::Log::Error(kTag, "no ChatSlot to measure");
        return;
    }
    if (!chatLabelSample) {
        chatLabelSample = sample->lbChat;
    }
    if (sample->widgetMin) chatSlotMinHeight = WholePixels(sample->widgetMin->Size().y);
    if (sample->widgetEmoticon) {
        chatSlotEmoticonHeight = WholePixels(sample->widgetEmoticon->Size().y);
    }
    const int labelHeight = chatLabelSample ? WholePixels(chatLabelSample->Size().y) : 0;
    // What a row needs besides its text: a minimum height of 90 with a label of 30 leaves 60,
    // which CalcHeight receives along with the message.
    chatSlotOutArea = chatSlotMinHeight - labelHeight;
}

int UIChat::RowTop(int index) const {
    if (index <= 0) {
        return 0;
    }
    // rowTops holds one entry more than there are rows. Heights of 80 and 120 give 0, 80, 200, so
    // index 1 answers 80, and any index past the end answers 200, the bottom of the list.
    const size_t at = std::min(static_cast<size_t>(index), rowTops.size() - 1);
    return rowTops[at];
}

void UIChat::AppendRow(ChatData data) {
    auto cell = std::make_shared<ChatSlot::Cell>();
    // The index equals the row's position in `rows`, because ReplaceHistory resets the counter and
    // the list together.
    cell->m_Index = chatIdx++;
    // A nonzero emoticon id decides the height even if the frame carries text as well.
    if (data.msg.emoticon_id != 0) {
        cell->cellSize = chatSlotEmoticonHeight;
    } else {
        int labelHeight = 0;
        cell->cellSize = ChatSlot::CalcHeight(chatLabelSample.Get(), data.msg.text_msg,
                                              chatSlotOutArea, chatSlotMinHeight, labelHeight);
        cell->savedChatLabelHeight = labelHeight;
    }
    // Moved last, because the height is worked out from the text in `data`. The sum below relies
    // on rowTops never being empty: it starts with a single 0.
    cell->chatData = std::move(data);
    rowTops.push_back(rowTops.back() + cell->cellSize);
    rows->push_back(std::move(cell));
}

void UIChat::ReplaceHistory(std::vector<ChatData> history) {
    // A page without rows skips the reset. Otherwise the list, the sums and the counter go back to
    // their starting state together, since RowTop and the cell indexes are only right while the
    // three agree.
    if (chatIdx != 0) {
        rows->clear();
        rowTops.assign(1, 0);
        chatIdx = 0;
        if (reuseGird) {
            reuseGird->RemoveCellAll();
            reuseGird->ChangeItem(rows);
        }
    }
    // The history comes newest first: its last element is the top row.
    for (auto it = history.rbegin(); it != history.rend(); ++it) {
        AppendRow(std::move(*it));
    }
    if (reuseGird) {
        // The grid is refreshed once, after the whole history is in, and then moved to the end
        // where the newest message is.
        reuseGird->UpdateAllCellData(false);
        reuseGird->SetLastPosision();
    }
}

std::optional<UIChat::Frame> UIChat::ParseFrame(std::string_view text) {
    boost::system::error_code error;
    // With an error code passed in, malformed text is reported through it instead of being thrown.
    const boost::json::value frame = boost::json::parse(text, error);
    if (error || !frame.is_object()) {
        return std::nullopt;
    }
    Frame read;
    // The key must hold an array to count as a history. An empty array is still one and clears the
    // page, while a prev_msg of null makes the frame read as a single message.
    if (const boost::json::value* history = frame.as_object().if_contains("prev_msg");
        history != nullptr && history->is_array()) {
        PrevChatData prev;
        ReadGameRecord(frame, prev);
        read.history = true;
        read.messages = std::move(prev.prev_msg);
        return read;
    }
    ChatData message;
    ReadGameRecord(frame, message);
    read.messages.push_back(std::move(message));
    return read;
}

void UIChat::OnReceivedWebSocket(const std::string& text) {
    // Must come before any row is appended, since AppendRow stores heights worked out from these
    // measurements and they are not worked out again.
    if (!measured) {
        MeasureTemplate();
    }
    std::optional<Frame> frame = ParseFrame(text);
    if (!frame) {
        engine::Log::Warning(kTag, "a chat frame that is no JSON object, dropped");
        return;
    }
    if (frame->history) {
        ReplaceHistory(std::move(frame->messages));
        return;
    }
    // A frame that is no history carries exactly one message, so front() has an element here.
    ChatData message = std::move(frame->messages.front());
    const bool dragging = reuseGird && reuseGird->m_ReuseScrollView &&
                          reuseGird->m_ReuseScrollView->IsDragging();
    // Asked before the row is added, while the position still refers to the old end of the list. A
    // reader who has scrolled up, or is dragging, is not pulled down by a new message.
    const bool follow = reuseGird && !dragging && reuseGird->IsLastPosition(chatSlotMinHeight);
    // Copied out first, because the message is moved into its row on the next line and the club
    // mark below still needs the time.
    const std::string datetime = message.datetime;
    AppendRow(std::move(message));
    if (reuseGird) {
        reuseGird->UpdateAllCellData(false);
        if (follow) {
            reuseGird->SetLastPosision();
        }
    }
    if (type == eType::club) {
        INewMarks::Get().SetClubChat(datetime);
    }
}

// A close by itself leaves the page open with its rows; a failure, handled below, brings up the
// notice that closes it.
void UIChat::OnClosedWebSocket() {
    if (IsActiveAndEnabled()) {
        engine::Log::Info(kTag, "OnClosedWebSocket");
    }
}

void UIChat::OnErrorWebSocket(int state) {
    engine::Log::Info(kTag, "OnErrorWebSocket : " + std::to_string(state));
    ShowClosingNotice("chat_error_unknown");
}

void UIChat::SendTranslate(const std::shared_ptr<IReuseCellData>& row) {
    auto cell = std::dynamic_pointer_cast<ChatSlot::Cell>(row);
    if (!cell) {
        return;
    }
    TouchBlock(true);
    engine::Ref<UIChat> self(this);
    // The callback holds the cell itself, so the translation has a place to go even if the row has
    // left the list by then.
    PlatformManager::Instance().Translate(
        cell->chatData.msg.text_msg, [self, cell](bool ok, const std::string& translated) {
            // Comes before every early return, so that a failed translation or a page already gone
            // still gives touch back.
            TouchBlock(false);
            UIChat* page = self.Get();
            if (!ok || page == nullptr) {
                return;
            }
            cell->translatedMsg = translated;
            if (!page->reuseGird) {
                return;
            }
            // Slots are reused while scrolling, so the one to refresh is found by the index it
            // shows now and must be active. If none matches, the text stays stored in the cell.
            for (const auto& slot : page->reuseGird->CellListData()) {
                auto* chat = dynamic_cast<ChatSlot*>(slot.Get());
                if (chat != nullptr && chat->Owner()->ActiveInHierarchy() &&
                    chat->GetCellIndex() == cell->m_Index) {
                    chat->OnRecevedTranslate();
                }
            }
        });
}

void UIChat::OnApplicationPause(bool paused) {
    NetworkManager& net = NetworkManager::Instance();
    using State = NetworkManager::eWebSocketState;
    const auto state = static_cast<State>(net.GetWebSocketState());
    if (paused) {
        // An open socket is closed on pause; in any other state there is nothing to do here. On
        // resume only Closed and Unknown lead to a reconnect, so a socket in another state is left
        // alone.
        if (state == State::Open) {
            net.CloseWebSocket(false);
        }
        return;
    }
    if (state == State::Closed || state == State::Unknown) {
        Reconnect();
    }
}

void UIChat::Reconnect() {
    NetworkManager& net = NetworkManager::Instance();
    TouchBlock(true);
    // Both blocks go up before the socket is asked for, and the callback lifts both before it
    // looks at the page, so neither outlasts the attempt if the page is destroyed meanwhile.
    net.SetNetworkBlock(true);
    engine::Ref<UIChat> self(this);
    net.OpenWebSocket(static_cast<int>(type), channelId, [self](bool opened) {
        TouchBlock(false);
        NetworkManager::Instance().SetNetworkBlock(false);
        UIChat* page = self.Get();
        if (!opened && page != nullptr) {
            page->ShowClosingNotice("chat_error_connection");
        }
    });
}
