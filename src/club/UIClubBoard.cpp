/*
 * Turns the server's board lines into grid cells and draws them. SetData takes the received board
 * from the first parameter, and CreateBoard sorts the lines and makes a cell of each. The grid
 * hands cells to its slots through UpdateData, so one slot shows different lines over time and
 * InitData has to set every state-dependent part again. A click on a player's post goes through
 * ReportLink to the mail app.
 */
#include "club/UIClubBoard.h"

#include <algorithm>

#include "club/ClubRules.h"
#include "core/Utils.h"
#include "engine/build_config.h"
#include "engine/platform/platform.h"
#include "player/DataManager.h"
#include "player/PlayerData.h"
#include "tables/TableManager.h"
#include "tables/TableText.h"
#include "ui/ClubView.h"
#include "ui/ITopBar.h"
#include "ui/UIManager.h"
#include "ui/UIParam.h"

using ClubView::Say;
using ClubView::Show;

namespace {

// The same setting and default as the game's other support mails.
constexpr const char* kSupportAddressKey = "support_address";
constexpr const char* kDefaultSupportAddress = "help@runway.example";
constexpr const char* kSeparator = "\n===============================\n";

}  // namespace

void ClubBoardSlot::UpdateData(const std::shared_ptr<IReuseCellData>& cellData) {
    // Data of another type leaves cell empty; Index then gives 0 and a report click does nothing.
    cell = std::dynamic_pointer_cast<Cell>(cellData);
    if (cell) {
        InitData();
    }
}

void ClubBoardSlot::InitData() {
    const bool user = cell->cellState == Cell::eSlotState::user;
    Show(userConditionObj, user);
    Show(reportButtonObj, user);
    Show(systemConditionObj, !user);
    Show(nickNameLabel, user);
    Show(systemTitleLabel, !user);
    // Posts are other players' text: shown as written, never as markup.
    engine::Label* title = (user ? nickNameLabel : systemTitleLabel).Get();
    // One title text serves both kinds of line and goes to whichever of the two labels was shown
    // above.
    Utils::SetNicknameLabel(title, ClubView::PlainText(cell->titleText));
    Utils::SetNicknameLabel(boardLabel.Get(), ClubView::PlainText(cell->boardText));
    Say(timeStampLabel, "UTC " + cell->timeStamp.ToString("yyyy-MM-dd HH:mm"));
}

std::string ClubBoardSlot::EscapeURL(const std::string& text) {
    return ClubRules::EscapeURL(text);
}

// Builds the mail link from a post: the reporter's user id first, then the post's time, text and
// writer between two separators. It uses the texts as stored in the cell, not the PlainText form
// the slot displays.
std::string ClubBoardSlot::ReportLink(const Cell& post) {
    const DataManager& data = DataManager::Instance();
    const std::string subject = Text("club_board_report_title") + " " + data.serverClubData.detail.name;
    std::string body = Text("txt_setting_bug_etc_email_uid") + ": " + data.m_cMyInfo->user_id;
    body += kSeparator;
    body += Text("club_board_report_time") + " " + post.timeStamp.ToString("yyyy-MM-dd-HH-mm") + "\n";
    body += Text("club_board_report_msg") + " " + post.boardText + "\n";
    body += Text("club_board_report_user") + " " + post.titleText;
    body += kSeparator;
    const std::string address =
        engine::BuildConfig::GetString(kSupportAddressKey, kDefaultSupportAddress);
    // The subject and body are escaped whole, after they are put together, while the link's own
    // "?" and "&" stay raw. An unescaped "&" in a post would end the body early, and a second
    // escaping would show up as codes in the mail.
    return "mailto:" + address + "?subject=" + EscapeURL(subject) + "&body=" + EscapeURL(body);
}

void ClubBoardSlot::OnClickReport() {
    // System lines hide the report button, and this check keeps them out of a report as well.
    if (cell && cell->cellState == Cell::eSlotState::user) {
        engine::Platform::Mail().OpenMailLink(ReportLink(*cell));
    }
}

void UIClubBoard::OnAwake() {
    Say(titleLabel, Text("club_contents_board"));
    if (ITopBar* bar = UIManager::Instance().TopBar()) {
        bar->SetHUDState(eHUDState::ONLY_BACK_BUTTON);
    }
}

void UIClubBoard::SetData(const ParameterArray& param) {
    if (const auto* board = UIParam::Get<RecvBoardData>(param, 0)) {
        CreateBoard(*board);
    }
}

// Takes the board by value because sorting reorders it; SetData passes a copy of what the
// parameter holds.
void UIClubBoard::CreateBoard(RecvBoardData board) {
    if (!reuseGridTov) {
        return;
    }
    reuseGridTov->ClearItem(false);
    // Ascending ids give the display order, and the created dates play no part in it.
    std::sort(board.board_data.begin(), board.board_data.end(),
              [](const ServerBoardData& a, const ServerBoardData& b) { return a.id < b.id; });
    const int mascot = DataManager::Instance().serverClubData.detail.club_mascot_id;
    for (const ServerBoardData& line : board.board_data) {
        auto row = std::make_shared<ClubBoardSlot::Cell>();
        row->cellSize = ClubBoardSlot::kCellHeight;
        // A line without a readable date is shown without its time.
        row->timeStamp = DateTime::TryParse(line.created_date).value_or(DateTime::MinValue());
        // Type 0 is a club record whose text is composed from the line and the club's mascot; any
        // other type is a member's post, taken as written.
        if (line.msg_type != 0) {
            row->cellState = ClubBoardSlot::Cell::eSlotState::user;
            row->titleText = line.nickname;
            row->boardText = line.msg;
        } else {
            row->cellState = ClubBoardSlot::Cell::eSlotState::system;
            row->titleText = Text("txt_information");
            row->boardText = ClubRules::BoardRecordText(line, mascot);
        }
        reuseGridTov->AddItem(row, false);
    }
    reuseGridTov->UpdateAllCellData(true);
    // Positions count from 0, so 20 lines open at 19. An empty board is skipped, as it would ask
    // for position -1.
    if (reuseGridTov->MaxCellData() > 0) {
        reuseGridTov->SetPosition(reuseGridTov->MaxCellData() - 1);
    }
}
