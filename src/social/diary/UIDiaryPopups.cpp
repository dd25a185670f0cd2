/*
 * Fills the follow manager and the chooser for a new page or style. The follow manager copies a
 * follow list from DataManager into userList, narrows it as the player types and builds the grid
 * rows from it; in search mode userList is filled from a server reply instead. popupState decides
 * between these, so SetData has to run before the other handlers. The chooser clears the new mark
 * of the kind that was tapped, has the hub redraw its marks and opens the next popup with
 * parameters that pick its mode.
 */
#include "social/diary/UIDiaryPopups.h"

#include <algorithm>
#include <cctype>

#include <boost/json.hpp>

#include "core/SoundManager.h"
#include "core/Utils.h"
#include "net/NetworkManager.h"
#include "player/AnswerReading.h"
#include "player/DataManager.h"
#include "social/diary/DiaryCells.h"
#include "social/diary/DiaryRules.h"
#include "social/diary/UIDiaryMain.h"
#include "tables/TableText.h"
#include "ui/IDiaryNewMarks.h"
#include "ui/UIManager.h"
#include "ui/UIRefs.h"

namespace {

using UIRefs::SetText;

using UIRefs::SetShown;

void Touch() {
    SoundManager::Instance().PlaySFX(eSoundID::sfx_button_touch_01);
}

// Callers test the result for null, since a page other than the hub may be current.
UIDiaryMain* Hub() {
    return UIManager::Instance().GetCurrentPageInstance<UIDiaryMain>();
}

// An empty text counts as blank too, because all_of is true for an empty range. The unsigned char
// matters: isspace is undefined for negative values, which bytes of non-ASCII nicknames can be
// where char is signed.
bool IsBlank(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c); });
}

}  // namespace

// ---- the follow manager ----

void UIPopupDiaryFollowManage::OnAwake() {
    UIPopup::OnAwake();
    textInputController = std::make_unique<TextInputController>();
}

void UIPopupDiaryFollowManage::SetData(const ParameterArray& param) {
    // The number follows the enum's order: 0 for following, 1 for followers, 2 for search. Without
    // a parameter the following list is shown.
    popupState = static_cast<eState>(UIParam::GetOr<int>(param, 0, 0));
    isPage = UIParam::GetOr<bool>(param, 1, true);
    switch (popupState) {
        case eState::follwing: SetText(titleLabel, Text("txt_diary_following_list")); break;
        case eState::follower: SetText(titleLabel, Text("txt_diary_follower_list")); break;
        case eState::search: SetText(titleLabel, Text("dressroom_search")); break;
    }
    // Search mode builds no rows here; they come from ShowFound once a reply arrives.
    if (IsList()) {
        CreateUserList();
        ScaleRows();
    }
}

void UIPopupDiaryFollowManage::CreateUserList() {
    const DataManager& data = DataManager::Instance();
    // userList is a copy, so filtering it leaves DataManager's lists whole.
    userList = popupState == eState::follwing ? data.diaryMyFollowingUserList : data.diaryMyFollowerUserList;
    FillGrid();
}

void UIPopupDiaryFollowManage::FillGrid() {
    if (!reuseGrid) {
        return;
    }
    reuseGrid->ClearItem(false);
    for (const DiaryUserSearchData& user : userList) {
        auto row = std::make_shared<DiaryUserCellData>();
        row->userSearchData = user;
        reuseGrid->AddItem(row, false);
    }
    reuseGrid->UpdateAllCellData(true);
}

// Works on the cells the grid holds at this moment, so it has to come after FillGrid. The scale is
// set, not multiplied, so a second call leaves it at 0.88.
void UIPopupDiaryFollowManage::ScaleRows() {
    if (!reuseGrid) {
        return;
    }
    for (const auto& cell : reuseGrid->CellListData()) {
        if (cell) cell->Owner()->GetTransform().localScale = {kRowScale, kRowScale};
    }
}

void UIPopupDiaryFollowManage::OnChangeSearch() {
    if (!IsList() || !input) {
        return;
    }
    userList.clear();
    const std::string typed = input->Text();
    if (TextInputController::CalculateEnterText(typed) > 0) {
        UIManager::Instance().SetToastPopup(Text("txt_edit_enter_error"));
        // The last accepted text goes back into the field, so a line break does not stay in it.
        input->SetText(beforeStr);
        return;
    }
    beforeStr = typed;
    const DataManager& data = DataManager::Instance();
    // The filter starts from the full list and not from the last result, so deleting a letter
    // brings back the rows it had ruled out.
    userList = DiaryRules::FilterUsers(
        popupState == eState::follower ? data.diaryMyFollowerUserList : data.diaryMyFollowingUserList, typed);
    FillGrid();
}

void UIPopupDiaryFollowManage::OnClickCancelBtn() {
    if (input) {
        input->SetText("");
    }
    // Cleared along with the field, or a later rejected input would bring the old text back. In
    // list mode the full list returns, while search mode keeps the rows it found.
    beforeStr.clear();
    if (IsList()) {
        CreateUserList();
    }
}

void UIPopupDiaryFollowManage::OnClickSearchBtn() {
    if (popupState != eState::search) {
        return;
    }
    const std::string typed = input ? input->Text() : "";
    if (IsBlank(typed)) {
        UIManager::Instance().SetToastPopup(Text("txt_friend_nick_searchpopup"));
        return;
    }
    // The Ref lets the reply find out whether the popup still exists; a late answer is dropped.
    engine::Ref<UIPopupDiaryFollowManage> self(this);
    NetworkManager::Instance().RequestDiaryUserSearch(isPage ? 0 : 1, typed, [self](const ParameterArray& result) {
        if (UIPopupDiaryFollowManage* live = self.Get()) live->ShowFound(UIParam::Text(result, 0));
    });
}

void UIPopupDiaryFollowManage::ShowFound(const std::string& reply) {
    const boost::json::value rows = DiaryRules::Nested(DiaryRules::Parsed(reply), {"msg", "result_data", "user_detail"});
    const boost::json::array* users = rows.if_array();
    // A missing path, a value that is not an array and an empty array are all treated as no
    // result. The rows of an earlier search stay in place then.
    if (users == nullptr || users->empty()) {
        UIManager::Instance().SetCommonSelectPopup(Text("search_results"), Text("toast_search_0002"), {}, {});
        return;
    }
    DataManager& data = DataManager::Instance();
    const std::string me = data.m_cMyInfo ? data.m_cMyInfo->user_id : "";
    userList.clear();
    for (const boost::json::value& row : *users) {
        const std::optional<DiaryUserSearchData> user = answer::Read<DiaryUserSearchData>(row, "diary user search");
        // Rows that cannot be read are skipped, and so is the player. The ids are compared as text
        // because the player's own is kept as a string: 123 matches "123".
        if (!user || std::to_string(user->user_id) == me) {
            continue;
        }
        // emplace keeps an entry already stored under this id, while userList takes the row just
        // read.
        data.diarySearchUserDataDic.emplace(user->user_id, *user);
        userList.push_back(*user);
    }
    FillGrid();
    ScaleRows();
}

// Follows may have changed through the rows, so the lists bring the hub up to date before closing.
// The count is refreshed before the hub's labels are set. Search mode skips all of this.
void UIPopupDiaryFollowManage::OnClose() {
    if (IsList()) {
        UIDiaryMain* hub = Hub();
        if (hub != nullptr && hub->currDiaryState.selectedSubCat == eUISubCategory::FollowTab) {
            hub->OnClickFollowTabButton();
        }
        DataManager::Instance().RefreshDiaryFollowCount(popupState == eState::follwing);
        if (hub != nullptr) {
            hub->SetDynamicLabels();
        }
    }
    UIPopup::OnClose();
}

// ---- the content chooser ----

void UIPopupDiaryContentsSelect::SetData(const ParameterArray& /*param*/) {
    SetText(titleLabel, Text("txt_diary_create"));
    SetText(pageLabel, Text("txt_diary_page"));
    SetText(styleLabel, Text("txt_diary_style"));
    for (const auto& count : {pageCountLabel, styleCountLabel}) {
        if (count) count->Owner()->SetActive(false);
    }
    const IDiaryNewMarks& marks = IDiaryNewMarks::Get();
    SetShown(pageNewMarkObj, marks.CheckDiaryNewLayout());
    SetShown(styleNewMarkObj, marks.CheckDiaryNewStyle());
}

void UIPopupDiaryContentsSelect::OnClickSelectPageBtn() {
    Touch();
    // The mark is released before the hub is asked to redraw, so that the hub no longer sees it as
    // new.
    IDiaryNewMarks::Get().ReleaseLayoutNewMark();
    if (UIDiaryMain* hub = Hub()) hub->SetNewLayoutStyleNewMark();
    UIManager::Instance().AddPopup(eUIPopup::UIPopupDiaryLayoutSelect, Utils::ToParameter(true));
}

void UIPopupDiaryContentsSelect::OnClickSelectStyleBtn() {
    Touch();
    IDiaryNewMarks::Get().ReleaseStyleNewMark();
    if (UIDiaryMain* hub = Hub()) hub->SetNewLayoutStyleNewMark();
    // false picks the style titles, and the second value, true, starts a new style page on confirm
    // instead of changing a title.
    UIManager::Instance().AddPopup(eUIPopup::UIPopupDiaryLayoutSelect, Utils::ToParameter(false, true));
}
