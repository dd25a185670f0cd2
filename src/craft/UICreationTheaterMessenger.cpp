/*
 * Plays a designer's conversation as a chat the player moves forward by picking answers. SetData
 * loads the script, rebuilds the history up to the open chat and offers its answers. A tapped
 * answer passes the checks in OnClickedAnswer, goes to the server and comes back in OnAnswered,
 * which either shows a wrong answer briefly or advances the conversation, hands in what was asked
 * and plays the next chat through PlayAnswer and PlayMsg. The shared state is _currConvId, the
 * open chat counted from 1: chats below it are cleared, and its settings sit at position
 * _currConvId - 1. Rows get their height when they are added, before a slot draws them.
 */
#include "craft/UICreationTheaterMessenger.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "analytics/FirebaseLogManager.h"
#include "core/ResourceManager.h"
#include "core/SoundManager.h"
#include "core/TutorialGate.h"
#include "core/Utils.h"
#include "craft/TheatreRules.h"
#include "engine/log.h"
#include "net/NetworkManager.h"
#include "player/DataManager.h"
#include "tables/TableText.h"
#include "ui/IContentsMove.h"
#include "ui/ITopBar.h"
#include "ui/UIBaseInfo.h"
#include "ui/UIManager.h"
#include "ui/UIParam.h"
#include "ui/UIRefs.h"

namespace {

constexpr const char* kTag = "UICreationTheaterMessenger";
constexpr float kLineStep = 0.8f;     // seconds between two lines of a chat played anew
constexpr float kWrongShown = 1.0f;  // seconds a wrong answer stays

TableManager& Tables() { return TableManager::Instance(); }
DataManager& Data() { return DataManager::Instance(); }

using UIRefs::SetShown;

using UIRefs::SetText;

// Whoever turns the block on must turn it off on each way out, early returns included, or the
// player is left with a screen that takes no taps.
void BlockTouches(bool block) {
    if (ITopBar* bar = UIManager::Instance().TopBar()) {
        bar->SetTouchBlock(block);
    }
}

// Without the settings row the cap is 0.
int EnergyMax() {
    const auto& setting = Tables().theatreSetting;
    return setting ? setting->conversation_max_cnt : 0;
}

// The key is the chat's row id, not its chat_id. Null means the chat has no detail rows, which is
// normal for one that asks for nothing.
const std::vector<TableManager::TheatreConvDetail>* DetailsOf(int chatRowId) {
    const auto& details = Tables().theatreConvDetailDic;
    const auto found = details.find(chatRowId);
    return found != details.end() ? &found->second : nullptr;
}

// Progress is matched by the id of the detail row, not by the chat or the designer.
const ServerTheatreMissionData* MissionOf(int detailId) {
    for (const ServerTheatreMissionData& mission : Data().serverTheatreData.mission_prog_data) {
        if (mission.conv_detail_id == detailId) {
            return &mission;
        }
    }
    return nullptr;
}

// Points into the player's data and not at a copy, because OnAnswered writes the new progress
// through it. Null when the designer has no record.
ServerUserConvData* ConversationOf(int designerId) {
    for (ServerUserConvData& conv : Data().serverTheatreData.user_conv_data) {
        if (conv.designer_id == designerId) {
            return &conv;
        }
    }
    return nullptr;
}

int Height(const engine::Ref<engine::Widget>& widget) {
    return widget ? static_cast<int>(widget->Size().y) : 0;
}

}  // namespace

void DressConversationModel(UIMultiRoleCharacter* model, const tsl::ordered_map<eWearType, int>& wears) {
    if (model == nullptr) {
        return;
    }
    // Defaults first, then the set over them. Foreground and background objects are left out, so
    // only what the character wears is changed.
    model->SetDefaultWear();
    for (const auto& [type, wear] : wears) {
        if (type != eWearType::foregroundobject && type != eWearType::backgroundobject) {
            model->SetWearByPrefab(wear, false, true);
        }
    }
}

// ---- the hand-in slot ----

void MessangerItemListSlot::Set(const TableManager::TheatreConvDetail* data) {
    // A slot without data hides itself, which is how ShowNeedWear clears the slots it has no use
    // for.
    _hasData = data != nullptr;
    Owner()->SetActive(_hasData);
    if (!_hasData) {
        return;
    }
    _data = *data;
    // Only type_spec 1, a wear, and 2, an item, can be handed in; another value is logged and
    // leaves the slot unfilled.
    const bool item = data->type_spec == 2;
    if (!item && data->type_spec != 1) {
        engine::Log::Error(kTag, "wrong type spec : " + std::to_string(data->type_spec));
        return;
    }
    const eUserItemType kind = item ? eUserItemType::item : eUserItemType::wear;
    _count = item ? Data().GetHaveItemCount(data->type_id) : Data().GetHaveWearCount(data->type_id);
    // A wear with type_cnt 2 needs 3 copies: owning 2 shows "2/3" in red, and 3 turns the colour
    // back. An item with type_cnt 2 needs just 2.
    _missionCnt = item ? data->type_cnt : data->type_cnt + 1;  // one copy stays with the player
    if (texIcon) {
        texIcon->SetImage(item ? ResourceManager::Instance().GetItemIcon(data->type_id, eIconSize::icon)
                               : ResourceManager::Instance().GetWearIcon(data->type_id));
    }
    SetText(lbName, Tables().GetStringName(kind, data->type_id));
    if (lbCount) {
        lbCount->SetText(Utils::CreateStringBuilderStrFormat("{0:N0}/{1:N0}", {_count, _missionCnt}));
        lbCount->SetColor(_count < _missionCnt ? engine::Color{1.0f, 0.0f, 0.0f, 1.0f}
                                               : Utils::HexToColor("555555"));
    }
    // Appears from the first piece owned, even while the count is still short and red.
    SetShown(objGet, _count >= 1);
}

void MessangerItemListSlot::OnClickedSlot() {
    if (!_hasData) {
        return;
    }
    const eUserItemType kind = _data.type_spec == 2 ? eUserItemType::item : eUserItemType::wear;
    ParameterArray param = Utils::ToParameter(_data.type_id, kind);
    // The third parameter is the number still missing, 1 when 2 of 3 are owned. It is left out
    // altogether once there are enough.
    if (_count < _missionCnt) {
        param.emplace_back(_missionCnt - _count);
    }
    UIManager::Instance().AddPopup(eUIPopup::UIPopupGetPath, std::move(param), false);
}

// ---- the answer slot ----

void CreationTheaterAnswerSlot::Set(int idx, const TableManager::TheatreConvChoice* data) {
    _idx = idx;
    _hasData = data != nullptr;
    // The choice is copied, so the slot does not depend on the page's choice list, which
    // LoadScript replaces.
    if (data != nullptr) {
        _data = *data;
    }
    SetShown(objActive, _hasData);
    SetShown(objInactive, !_hasData);
    // An empty slot also clears its text, so the answer of an earlier chat does not linger.
    SetText(lbMsg, _hasData ? Text("theatre_interview_choicetext_" + std::to_string(_data.id)) : "");
}

void CreationTheaterAnswerSlot::OnClickedSlot() {
    if (!_hasData) {
        return;
    }
    if (auto* page = UIManager::Instance().GetCurrentPageInstance<UICreationTheaterMessenger>()) {
        page->OnClickedAnswer(&_data);
    }
}

// ---- the row ----

int MessageSlot::CalcHeight(const engine::Label* lbTarget, const std::string& msg, int outArea,
                            int minHeight, int& labelHeight) {
    // Without a sample label there is nothing to measure by, so the row takes its minimum height.
    if (lbTarget == nullptr) {
        labelHeight = 0;
        return minHeight;
    }
    // A scratch label of the sample's look wraps the text as the row's own label will.
    static engine::Ref<engine::Label> kept;
    if (!kept) {
        kept = engine::GameObject::Create("MessageSlotMeasure")->AddComponent<engine::Label>();
        // It only measures: drawn, it would show the last message at the screen's corner.
        kept->Owner()->SetActive(false);
    }
    // The scratch label is shared by all calls, so its font, spacing and width are set again each
    // time: the player's and the designer's labels may differ in them.
    engine::Label* scratch = kept.Get();
    scratch->SetFontSize(lbTarget->FontSize());
    scratch->SetSpacingY(lbTarget->SpacingY());
    scratch->SetOverflow(engine::Label::Overflow::ResizeHeight);
    scratch->SetSize({lbTarget->Size().x, static_cast<float>(lbTarget->FontSize())});
    scratch->SetText(msg);
    // Counts at least one line, so an empty message still takes up the height of one.
    const int lines = std::max(1, scratch->LineCount());
    // With font size 24 and spacing 4, 3 lines give 3 * 28 = 84. An outArea of 72 makes the row
    // 156 high; a single line gives 100, or minHeight if that is more.
    labelHeight = static_cast<int>(static_cast<float>(lines) *
                                   (static_cast<float>(lbTarget->FontSize()) + lbTarget->SpacingY()));
    return std::max(outArea + labelHeight, minHeight);
}

// A cell already on show is drawn again and not skipped, because RefreshPurchasedItem relies on
// this to bring new item counts into the hand-in slots.
void MessageSlot::UpdateData(const std::shared_ptr<IReuseCellData>& cellData) {
    auto cell = std::dynamic_pointer_cast<Cell>(cellData);
    if (!cell) {
        return;
    }
    _data = cell;
    // Slots are reused for rows of other kinds, so each part is hidden before the one this row
    // needs is shown.
    for (const auto* part : {&objDesigner, &objNormal, &objNeedWear, &objMission, &objMyMsg}) {
        SetShown(*part, false);
    }
    // Teller 1 is the player's side of the chat and 2 the designer's. Another value leaves the row
    // blank.
    switch (cell->convClientData.teller) {
        case 1:
            SetShown(objMyMsg, true);
            SetText(lbMyMsg, cell->msg);
            return;
        case 2:
            ShowDesigner(*cell);
            return;
        default:
            engine::Log::Error(kTag, "wrong tellder : " + std::to_string(cell->convClientData.teller));
            return;
    }
}

void MessageSlot::ShowDesigner(const Cell& cell) {
    SetShown(objDesigner, true);
    // The model is dressed once per slot, not once per row, since each designer row on the page
    // shows the same character. The page must have filled its wears before it adds rows.
    if (!_initModel && cell.uiMessenger != nullptr) {
        _initModel = true;
        DressConversationModel(model.Get(), cell.uiMessenger->GetModelWears());
    }
    // Output 1 is plain text, 3 a request for wears or items and 4 a mission. The same numbers
    // pick the row height in AddMsg, so a new kind has to be added in both places.
    switch (cell.convClientData.output) {
        case 1:
            SetShown(objNormal, true);
            SetText(lbNormal, cell.msg);
            break;
        case 3:
            ShowNeedWear(cell);
            break;
        case 4:
            ShowMission(cell);
            break;
        default:
            break;
    }
}

void MessageSlot::ShowNeedWear(const Cell& cell) {
    SetShown(objNeedWear, true);
    SetText(lbNeedWear, cell.msg);
    // A cleared request keeps its message and loses the hand-in part, matching the minimum height
    // AddMsg gives such a row.
    SetShown(objNeedWearProc, !cell.isCleared);
    if (cell.isCleared) {
        return;
    }
    const auto* details = DetailsOf(cell.convSettingId);
    if (details == nullptr) {
        engine::Log::Error(kTag, "can not found conv id : " + std::to_string(cell.convClientData.id));
    }
    // Runs over the slots, not the details, so slots beyond the last detail get null and hide, as
    // do all of them when the details are missing.
    for (size_t i = 0; i < needWearSlots.size(); ++i) {
        if (needWearSlots[i]) {
            needWearSlots[i]->Set(details != nullptr && i < details->size() ? &(*details)[i] : nullptr);
        }
    }
}

void MessageSlot::ShowMission(const Cell& cell) {
    SetShown(objMission, true);
    SetText(lbMission, cell.msg);
    SetShown(objMissionProc, !cell.isCleared);
    if (cell.isCleared) {
        return;
    }
    const auto* details = DetailsOf(cell.convSettingId);
    // The mission part has one title and one bar, so exactly one detail row is required.
    if (details == nullptr || details->size() != 1) {
        engine::Log::Error(kTag, details == nullptr
                                     ? "can not found conv id : " + std::to_string(cell.convClientData.id)
                                     : "wrong mission cnt conv setting id : " + std::to_string(cell.convSettingId));
        return;
    }
    const TableManager::TheatreConvDetail& detail = details->front();
    // Specs 5 and 4 put the wanted count into a text; spec 3 names a stage by type_id instead.
    switch (detail.type_spec) {
        case 5:
            SetText(lbMissionTitle, Utils::CreateStringBuilderStrFormat(Text("theatre_interview_mission_2"), {detail.type_cnt}));
            break;
        case 4:
            SetText(lbMissionTitle, Utils::CreateStringBuilderStrFormat(Text("theatre_interview_mission_1"), {detail.type_cnt}));
            break;
        case 3:
            SetText(lbMissionTitle, Tables().GetStringStageClear(detail.type_id));
            break;
        default:
            engine::Log::Error(kTag, "wrong mission type conv setting id : " + std::to_string(cell.convSettingId));
            break;
    }
    const ServerTheatreMissionData* mission = MissionOf(detail.id);
    if (mission == nullptr) {
        engine::Log::Error(kTag, "can not found mission prog data : " + std::to_string(detail.id));
        return;
    }
    const bool complete = Utils::ConvertYN(mission->complete_yn);
    // A completed mission shows its full target whatever count is stored: with a target of 5 it
    // reads "5/5" even if reaching_cnt lags behind.
    const int reached = complete ? detail.type_cnt : mission->reaching_cnt;
    if (sliderMissionValue) {
        // 3 reached of 5 gives 0.6. A target of 0 or less fills the bar, which also keeps the
        // division from being done with 0.
        sliderMissionValue->SetValue(complete || detail.type_cnt <= 0
                                         ? 1.0f
                                         : static_cast<float>(reached) / static_cast<float>(detail.type_cnt));
    }
    SetText(lbMissionSliderValue, std::to_string(reached) + "/" + std::to_string(detail.type_cnt));
}

// The slot hands its whole cell to the page, which needs the cell's convSettingId to find the
// mission.
void MessageSlot::OnClickedGoToContent() {
    if (_data && _data->uiMessenger != nullptr) {
        _data->uiMessenger->OnClickedMoveToContent(*_data);
    }
}

// ---- the page: opening and history ----

const TableManager::TheatreConvSetting* UICreationTheaterMessenger::ChatOf(int chatId) const {
    // Searches by chat_id, the chat's number within the conversation, which the choices and lines
    // also carry. ChatById below searches by the row id that the details are keyed by; the two are
    // not interchangeable.
    for (const TableManager::TheatreConvSetting& chat : _convSettingData) {
        if (chat.chat_id == chatId) {
            return &chat;
        }
    }
    return nullptr;
}

const TableManager::TheatreConvSetting* UICreationTheaterMessenger::ChatById(int rowId) const {
    for (const TableManager::TheatreConvSetting& chat : _convSettingData) {
        if (chat.id == rowId) {
            return &chat;
        }
    }
    return nullptr;
}

// The reaction is the player's line that closes a chat once it is answered: teller 1 with an
// output other than 1. Lines before it are shown while the chat is open, and it is added only when
// an answer arrives. Asking for the chat_id lets the reactions of older chats through.
bool UICreationTheaterMessenger::IsReactionMsg(int chatId, const TableManager::TheatreConvClient& clientData) {
    return clientData.chat_id == chatId && clientData.teller == 1 && clientData.output != 1;
}

void UICreationTheaterMessenger::OnAwake() {
    if (grid && !grid->IsInit()) {
        grid->InitData();
    }
    SoundManager::Instance().PlayBGM(eSoundID::bgm_main, true);
}

// Takes the heights from the sample row before any row is added, because AddMsg sizes the rows
// with them.
void UICreationTheaterMessenger::MeasureSample() {
    if (!messageSlotSample) {
        return;
    }
    _chatSlotMinHeight = Height(messageSlotSample->widgetMin);
    _chatSlotNeedWearHeight = Height(messageSlotSample->widgetNeedWear);
    _chatSlotMissionHeight = Height(messageSlotSample->widgetMission);
    const engine::Label* normal = messageSlotSample->lbNormal.Get();
    // What is left of the minimum height around the text: a row 100 high with a label of 28 gives
    // 72, which CalcHeight adds to the text of each message.
    _chatSlotOutArea = _chatSlotMinHeight - (normal != nullptr ? static_cast<int>(normal->Size().y) : 0);
}

// Returns false when the designer lacks settings, lines or choices, or has no progress. SetData
// then stops before it builds anything from a partial script.
bool UICreationTheaterMessenger::LoadScript(const TableManager::TheatreChapter& designer) {
    const int id = designer.designer_id;
    const auto settings = Tables().theatreConvSettingDic.find(id);
    const auto lines = Tables().theatreConvClientDic.find(id);
    const auto choices = Tables().theatreConvChoiceDic.find(id);
    if (settings == Tables().theatreConvSettingDic.end() || lines == Tables().theatreConvClientDic.end() ||
        choices == Tables().theatreConvChoiceDic.end()) {
        engine::Log::Error(kTag, "can not found designer id : " + std::to_string(id));
        return false;
    }
    _convSettingData = settings->second;
    _convClientData = lines->second;
    _convChoiceData = choices->second;
    const ServerUserConvData* conv = ConversationOf(id);
    // Progress counts from 1, so 0 stands for no conversation to show, whether the record is
    // missing or holds 0.
    _currConvId = conv != nullptr ? conv->conv_prog_id : 0;
    if (_currConvId == 0) {
        engine::Log::Error(kTag, "can not found conv id : " + std::to_string(id));
        return false;
    }
    return true;
}

void UICreationTheaterMessenger::SetData(const ParameterArray& param) {
    MeasureSample();
    if (ITopBar* bar = UIManager::Instance().TopBar()) {
        bar->SetHUDState(eHUDState::BACK_BUTTON_WITH_WEALTH);
    }
    // The pointer form of any_cast gives null when the parameter holds another type, so a wrong
    // parameter ends here without an exception.
    const auto* designer = param.empty() ? nullptr : std::any_cast<TableManager::TheatreChapter>(&param[0]);
    if (designer == nullptr || !LoadScript(*designer)) {
        return;
    }
    _theatreData = *designer;
    SetText(lbSliderTitle, Text("theatre_conversation"));
    // The wears have to be ready before InitChatMsg, since the message rows dress their own models
    // from them.
    _modelWears.clear();
    const auto& sets = Tables().wearSetDataDic;
    if (const auto set = sets.find(_theatreData.wear_set_id); set != sets.end()) {
        _modelWears = set->second.GetWearSetDic();
    } else {
        engine::Log::Error(kTag, "can not found set id : " + std::to_string(_theatreData.wear_set_id));
    }
    DressConversationModel(model.Get(), _modelWears);
    SetText(lbDesigner, Tables().GetStringTheatreDesignerName(_theatreData.theatre_id, _theatreData.designer_id));
    if (param.size() > 1) {
        const bool afterContest = UIParam::GetOr<bool>(param, 1, false);
        // A later rebuild (the back key from a further page) must not replay the contest's chat.
        UIManager::Instance().SetCurrentBasePageParam(Utils::ToParameter(_theatreData));
        InitChatMsg(afterContest);
        if (afterContest) {
            // The answers stay hidden while the contest's chat plays; PlayMsg calls SetAnswerMsg
            // once the next chat is out.
            SetShown(objAnswer, false);
            SetShown(lbAnswerDone ? lbAnswerDone->Owner() : nullptr, false);
        } else {
            SetAnswerMsg();
        }
    } else {
        InitChatMsg(false);
        SetAnswerMsg();
    }
    RefreshSliderBar();
    RefreshBattary();
}

// The grid is updated before it is scrolled, so that the end it moves to includes a row just added
// or leaves out one just removed.
void UICreationTheaterMessenger::ScrollToEnd() {
    if (grid) {
        grid->UpdateAllCellData(false);
        grid->SetLastPosision();
    }
}

void UICreationTheaterMessenger::InitChatMsg(bool afterContest) {
    if (grid) {
        grid->ClearItem(false);
    }
    // With _currConvId 4 the history covers chats 1 to 4. After a contest it stops at chat 3,
    // whose reaction is then played along with chat 4. When the conversation is over the limit
    // passes the last chat, and the size check ends the loop.
    const int limit = _currConvId - (afterContest ? 1 : 0);
    for (int i = 0; i < limit && i < static_cast<int>(_convSettingData.size()); ++i) {
        const TableManager::TheatreConvSetting& chat = _convSettingData[static_cast<size_t>(i)];
        const auto lines = _convClientData.find(chat.chat_id);
        if (lines == _convClientData.end()) {
            engine::Log::Error(kTag, "can not found chat id : " + std::to_string(chat.chat_id));
            continue;
        }
        for (const TableManager::TheatreConvClient& line : lines->second) {
            // Only the chat at the limit stops before its reaction; earlier ones are shown in
            // full. Without the break the open chat would look answered already.
            if (IsReactionMsg(limit, line)) {
                break;
            }
            AddMsg(chat, line, 0);
        }
    }
    ScrollToEnd();
    // Answer number 0 stands for a right answer, so this plays the same steps as one just given,
    // with no rewards to show.
    if (afterContest) {
        DoPlayAnswer(limit, 0, {});
    }
}

// Builds one row and its height. wrongAnswerNum is 0 for a scripted line; otherwise it is the
// number of the wrong choice, whose text replaces the script's.
void UICreationTheaterMessenger::AddMsg(const TableManager::TheatreConvSetting& settingData,
                                        const TableManager::TheatreConvClient& clientData,
                                        int wrongAnswerNum) {
    auto cell = std::make_shared<MessageSlot::Cell>();
    cell->uiMessenger = this;
    cell->convClientData = clientData;
    cell->convSettingId = settingData.id;
    // Fixed when the row is made, and the row's height is chosen by it further down. OnAnswered
    // therefore advances _currConvId before it adds the reaction.
    cell->isCleared = clientData.chat_id < _currConvId;
    if (wrongAnswerNum == 0) {
        cell->msg = Text("theatre_interview_text_" + std::to_string(clientData.id));
    } else if (const auto choices = _convChoiceData.find(clientData.chat_id); choices != _convChoiceData.end()) {
        for (const TableManager::TheatreConvChoice& choice : choices->second) {
            if (choice.choice_num == wrongAnswerNum) {
                cell->msg = Text("theatre_interview_choicetext_" + std::to_string(choice.id));
                break;
            }
        }
    }
    const engine::Label* mine = messageSlotSample ? messageSlotSample->lbMyMsg.Get() : nullptr;
    const engine::Label* normal = messageSlotSample ? messageSlotSample->lbNormal.Get() : nullptr;
    const int teller = clientData.teller;
    const int output = clientData.output;
    // Player rows are measured with the player's own label and designer rows with the normal one,
    // since the wrapping depends on the label's width and font.
    if (teller == 1 && (output == 1 || output == 2)) {
        cell->cellSize = MessageSlot::CalcHeight(mine, cell->msg, _chatSlotOutArea, _chatSlotMinHeight,
                                                 cell->savedChatLabelHeight);
    } else if (teller != 1 && output == 4) {
        cell->cellSize = cell->isCleared ? _chatSlotMinHeight : _chatSlotMissionHeight;
    } else if (teller != 1 && output == 3) {
        cell->cellSize = cell->isCleared ? _chatSlotMinHeight : _chatSlotNeedWearHeight;
    } else if (teller != 1 && output == 1) {
        cell->cellSize = MessageSlot::CalcHeight(normal, cell->msg, _chatSlotOutArea, _chatSlotMinHeight,
                                                 cell->savedChatLabelHeight);
    } else {
        engine::Log::Error(kTag, "not matched teller and ouput : " + std::to_string(teller) + " / " +
                                     std::to_string(output));
        // No row is added for a pair that has no layout, as its height would be unknown.
        return;
    }
    if (grid) {
        // The index is the number of rows so far, which keeps them in sequence. After a wrong
        // answer's row is removed, the next row takes over its index.
        cell->m_Index = grid->MaxCellData();
        grid->AddItem(cell, false);
    }
}

void UICreationTheaterMessenger::SetAnswerMsg() {
    SetShown(objAnswer, false);
    SetShown(lbAnswerDone ? lbAnswerDone->Owner() : nullptr, false);
    // Compares the last chat that has choices with the open one: with choices up to chat 10,
    // progress 11 means there is nothing left to answer, so the closing label shows instead.
    if (!_convChoiceData.empty() && std::prev(_convChoiceData.end())->first < _currConvId) {
        SetShown(lbAnswerDone ? lbAnswerDone->Owner() : nullptr, true);
        return;
    }
    const auto choices = _convChoiceData.find(_currConvId);
    if (choices == _convChoiceData.end()) {
        engine::Log::Error(kTag, "can not found chat id " + std::to_string(_currConvId));
        return;
    }
    SetShown(objAnswer, true);
    for (size_t i = 0; i < answerSlots.size(); ++i) {
        if (answerSlots[i]) {
            // Slots beyond the last choice get null and switch to their inactive look.
            answerSlots[i]->Set(static_cast<int>(i), i < choices->second.size() ? &choices->second[i] : nullptr);
        }
    }
}

void UICreationTheaterMessenger::RefreshSliderBar() {
    const int all = static_cast<int>(_convSettingData.size());
    // The open chat is not counted as done: with 10 chats and _currConvId 4, 3 are done, which
    // gives 30% and a bar at 0.3. 2 of 3 rounds to 67%.
    const int done = _currConvId - 1;
    const int percent = done >= all ? 100
                                    : static_cast<int>(std::lround(static_cast<double>(done) / all * 100.0));
    SetText(lbSliderValue, Utils::CreateStringBuilderStrFormat("{0:N0}%", {percent}));
    if (sliderBar) {
        sliderBar->SetValue(all > 0 ? std::min(1.0f, static_cast<float>(done) / static_cast<float>(all)) : 0.0f);
    }
}

// Lights the fills from the first one on: with energy 3 and 5 fills, indexes 0 to 2 are shown.
void UICreationTheaterMessenger::RefreshBattary() {
    const int energy = TheatreRules::EnergyLeft(EnergyMax(), Data().m_cMyInfo->daily_chat_cnt);
    SetText(lbBattery, std::to_string(energy));
    for (size_t i = 0; i < batteryFills.size(); ++i) {
        SetShown(batteryFills[i], static_cast<int>(i) < energy);
    }
}

// Draws the rows again without adding any or scrolling, so the hand-in slots read the player's
// current counts.
void UICreationTheaterMessenger::RefreshPurchasedItem() {
    if (grid) {
        grid->UpdateAllCellData(false);
    }
}

// ---- the page: answering ----

void UICreationTheaterMessenger::OnClickedAnswer(const TableManager::TheatreConvChoice* data) {
    SoundManager::Instance().PlaySFX(eSoundID::sfx_tap_touch);
    if (data == nullptr) {
        return;
    }
    // Checked before anything is sent, as an answer uses up one talk whether it turns out right or
    // wrong.
    if (!TheatreRules::CanTalk(EnergyMax(), Data().m_cMyInfo->daily_chat_cnt)) {
        UIManager::Instance().SetToastPopup(Text("toast_conv_energy"));
        return;
    }
    const TableManager::TheatreConvSetting* chat = ChatOf(data->chat_id);
    if (chat == nullptr) {
        engine::Log::Error(kTag, "can not found conv setting data chat id : " + std::to_string(data->chat_id));
        return;
    }
    const auto* details = DetailsOf(chat->id);
    // Mission type 1 may do without details. For the other types the gate below has to judge them,
    // so missing rows end the attempt here.
    if (chat->mission_type != 1 && details == nullptr) {
        engine::Log::Error(kTag, "can not found conv detail data conv id : " + std::to_string(chat->id));
        return;
    }
    // Stop ends the attempt without a message, while NotReady points the player to what is still
    // to be done. Only Send goes on to the server.
    switch (TheatreRules::AnswerGate(*chat, details, Data().serverTheatreData)) {
        case TheatreRules::eGate::Stop:
            return;
        case TheatreRules::eGate::NotReady:
            LeadToMission(*chat, details);
            return;
        case TheatreRules::eGate::Send:
            break;
    }
    // Copied, because data points into the tapped slot and the slot may be filled with another
    // choice before the answer arrives.
    const TableManager::TheatreConvChoice choice = *data;
    // The page may be gone by the time the server answers, so the callback holds a reference and
    // checks it instead of using this directly.
    engine::Ref<UICreationTheaterMessenger> self(this);
    NetworkManager::Instance().RequestPostTheatre(choice.designer_id, choice.choice_num,
                                                  [self, choice](const ParameterArray& answer) {
                                                      if (UICreationTheaterMessenger* page = self.Get()) {
                                                          page->OnAnswered(choice, answer);
                                                      }
                                                  });
}

void UICreationTheaterMessenger::LeadToMission(const TableManager::TheatreConvSetting& chat,
                                               const std::vector<TableManager::TheatreConvDetail>* details) {
    FirebaseLogManager::TPTheaterData context{_theatreData.theatre_id, _theatreData.designer_id, _currConvId};
    // The context is set before the player is led away, while the designer and the open chat are
    // still at hand.
    FirebaseLogManager::Instance().AddTentuDictionary(context);
    // Mission type 6 is done in the dress room, so that page opens with this page, the designer's
    // row and the first detail's type_id. Other types get only a toast.
    if (chat.mission_type == 6 && details != nullptr && !details->empty()) {
        UIManager::Instance().AddUIBaseInfo(
            UIBaseInfo::Make(eUIPage::UIDressRoom),
            Utils::ToParameter(eUIPage::UICreationTheaterMessenger, _theatreData, details->front().type_id));
        return;
    }
    UIManager::Instance().SetToastPopup(Text("toast_conv_mission"));
}

// Takes the pieces asked for off the player's local counts and returns the rows for the event log.
// Only mission type 2 hands anything in; for other types the list is empty.
std::vector<TableManager::TheatreConvDetail> UICreationTheaterMessenger::HandIn(
    const TableManager::TheatreConvSetting& chat) {
    std::vector<TableManager::TheatreConvDetail> handed;
    const auto* details = DetailsOf(chat.id);
    if (chat.mission_type != 2 || details == nullptr) {
        return handed;
    }
    for (const TableManager::TheatreConvDetail& detail : *details) {
        if (detail.type_spec == 1) {
            // Uses type_cnt and not the count the slot shows: a wear with type_cnt 2 needs 3
            // copies owned, and the third one stays.
            Data().UseWearItem(detail.type_id, detail.type_cnt);
        } else if (detail.type_spec == 2) {
            Data().ChangeNormalItemNum(detail.type_id, -detail.type_cnt);
        }
        handed.push_back(detail);
    }
    RefreshPurchasedItem();
    return handed;
}

void UICreationTheaterMessenger::OnAnswered(const TableManager::TheatreConvChoice& choice,
                                            const ParameterArray& answer) {
    // An answer that lacks the flag is taken as wrong, so nothing is handed in and the
    // conversation does not move on.
    const bool wrong = UIParam::GetOr<bool>(answer, 0, true);
    // Counted for wrong answers too, and before RefreshBattary, which reads it.
    Data().m_cMyInfo->daily_chat_cnt += 1;
    RefreshBattary();
    const int chatId = _currConvId;
    std::vector<RewardInfo> rewards;
    std::vector<TableManager::TheatreConvDetail> handed;
    if (wrong) {
        DoPlayAnswer(chatId, choice.choice_num, {});
    } else {
        // The page and the player's data must advance together: the page goes by its own copy,
        // while a later LoadScript reads the stored one.
        _currConvId = chatId + 1;
        if (ServerUserConvData* conv = ConversationOf(_theatreData.designer_id)) {
            conv->conv_prog_id = _currConvId;
        }
        if (const TableManager::TheatreConvSetting* chat = ChatOf(chatId)) {
            handed = HandIn(*chat);
        }
        const auto* record = answer.size() > 1 ? std::any_cast<RecvPostTheatre>(&answer[1]) : nullptr;
        RecvReward reward;
        // Without a readable record the reward list stays empty, and PlayMsg then opens no popup;
        // the conversation still goes on.
        if (record != nullptr && ReadGameRecord(record->reward_data, reward)) {
            rewards = RewardInfo::CreateRewardList2(&reward);
        }
        // The rewards are credited at once. Only their popup waits for the end of the chat, so
        // closing the page midway does not lose them.
        Data().OnGainedReward(&rewards, true, false);
        // The chat just answered, as _currConvId is already one ahead: after chat 3 it is 4, so
        // the reaction of 3 is added and PlayMsg goes on with 4.
        DoPlayAnswer(_currConvId - 1, 0, rewards);
    }
    RefreshSliderBar();
    FirebaseLogManager::Instance().OnEventTheaterSendChat(
        Tables().GetStringTheatreDesignerName(_theatreData.theatre_id, _theatreData.designer_id), !wrong,
        chatId, _currConvId, wrong ? nullptr : &rewards, handed.empty() ? nullptr : &handed);
}

void UICreationTheaterMessenger::DoPlayAnswer(int chatId, int answerNum, std::vector<RewardInfo> rewards) {
    StartRoutine(PlayAnswer(chatId, answerNum, std::move(rewards)));
}

// Adds the player's answer to the chat. Both parameters are taken by value because the routine
// outlives the call that starts it.
engine::Routine UICreationTheaterMessenger::PlayAnswer(int chatId, int answerNum,
                                                       std::vector<RewardInfo> rewards) {
    BlockTouches(true);
    co_await engine::NextFrame{};
    // Relies on chat_id n standing at position n - 1: the chat is found by position, but
    // IsReactionMsg then compares its lines with chatId.
    const int position = chatId - 1;
    const TableManager::TheatreConvSetting* chat =
        position >= 0 && position < static_cast<int>(_convSettingData.size())
            ? &_convSettingData[static_cast<size_t>(position)]
            : nullptr;
    const auto lines = chat != nullptr ? _convClientData.find(chat->chat_id) : _convClientData.end();
    if (lines == _convClientData.end()) {
        engine::Log::Error(kTag, "can not found chat id : " + std::to_string(chat != nullptr ? chat->chat_id : chatId));
        BlockTouches(false);
        co_return;
    }
    const auto point = std::find_if(lines->second.begin(), lines->second.end(),
                                    [chatId](const auto& line) { return IsReactionMsg(chatId, line); });
    if (point == lines->second.end()) {
        engine::Log::Error(kTag, "can not found answer data");
        BlockTouches(false);
        co_return;
    }
    const TableManager::TheatreConvSetting answered = *chat;
    // A wrong answer borrows the reaction line for its place and look, and takes its text from the
    // choice.
    AddMsg(answered, *point, answerNum);
    ScrollToEnd();
    // A right answer stays in the chat. PlayMsg sets a touch block of its own, so this one is
    // lifted first.
    if (answerNum == 0) {
        BlockTouches(false);
        StartRoutine(PlayMsg(std::move(rewards)));
        co_return;
    }
    SetShown(objWrongEfx, true);
    co_await engine::WaitForSeconds{kWrongShown};
    SetShown(objWrongEfx, false);
    // The wrong answer is the last row, as touches are blocked while it shows. Taking it out
    // leaves the chat as it was, ready for another try.
    if (grid && grid->MaxCellData() > 0) {
        grid->RemoveItem(grid->GetCellData(grid->MaxCellData() - 1), false);
    }
    ScrollToEnd();
    BlockTouches(false);
}

// Plays the lines of the open chat one by one, then shows the rewards and the answers. Past the
// last chat there are no lines, but both of those steps still run.
engine::Routine UICreationTheaterMessenger::PlayMsg(std::vector<RewardInfo> rewards) {
    const int idx = _currConvId - 1;
    SetShown(objAnswer, false);
    SetShown(lbAnswerDone ? lbAnswerDone->Owner() : nullptr, false);
    if (idx >= 0 && idx < static_cast<int>(_convSettingData.size())) {
        const TableManager::TheatreConvSetting chat = _convSettingData[static_cast<size_t>(idx)];
        const auto found = _convClientData.find(chat.chat_id);
        if (found == _convClientData.end()) {
            engine::Log::Error(kTag, "can not found chat id : " + std::to_string(chat.chat_id));
        } else {
            // Copied because the loop waits between lines, and the page may load another script
            // into _convClientData in the meantime.
            const std::vector<TableManager::TheatreConvClient> lines = found->second;
            BlockTouches(true);
            for (const TableManager::TheatreConvClient& line : lines) {
                // The chat's own reaction is held back until the player answers it.
                if (IsReactionMsg(_currConvId, line)) {
                    break;
                }
                co_await engine::WaitForSeconds{kLineStep};
                AddMsg(chat, line, 0);
                ScrollToEnd();
            }
            BlockTouches(false);
        }
    }
    if (!rewards.empty()) {
        UIManager::Instance().SetCommonRewardPopup(std::make_shared<std::vector<RewardInfo>>(rewards));
    }
    // Comes last, so the choices appear only after the whole question has been shown, or the
    // closing label if no chat is left.
    SetAnswerMsg();
}

// ---- the page: leading elsewhere ----

void UICreationTheaterMessenger::OnClickedSewing() {
    UIManager::Instance().AddUIBaseInfo(UIBaseInfo::Make(eUIPage::UIExchangeShop),
                                        Utils::ToParameter(eUIPage::UICreationTheaterMessenger, _theatreData));
}

void UICreationTheaterMessenger::OnClickedMoveToContent(const MessageSlot::Cell& cell) {
    const TableManager::TheatreConvSetting* chat = ChatById(cell.convSettingId);
    // Details are looked up only when the chat was found, so past the next check chat cannot be
    // null and the log can read its id.
    const auto* details = chat != nullptr ? DetailsOf(chat->id) : nullptr;
    if (details == nullptr || details->empty()) {
        return;
    }
    // A mission leads to a single place, so more than one detail gives no clear target.
    if (details->size() != 1) {
        engine::Log::Error(kTag, "not matched detail count : " + std::to_string(chat->id));
        return;
    }
    const TableManager::TheatreConvDetail& detail = details->front();
    switch (detail.type_spec) {
        case 5:
            IContentsMove::Get().MoveContents(eMoveContents::FashionWeek);
            return;
        case 4:
            IContentsMove::Get().MoveContents(eMoveContents::StyleArena);
            return;
        // Spec 3 asks for a stage, which needs the checks below; the two contests are opened
        // without them.
        case 3:
            break;
        default:
            engine::Log::Error(kTag, "wrong mission type : " + std::to_string(detail.type_spec));
            return;
    }
    const auto stage = Tables().stageDataDic.find(detail.type_id);
    if (stage == Tables().stageDataDic.end()) {
        engine::Log::Error(kTag, "can not found stage id : " + std::to_string(detail.type_id));
        return;
    }
    const int chapter = stage->second.chapter_id;
    bool allowed = Data().CheckCanJoinTargetStage(detail.type_id);
    if (allowed && !TutorialGate::Get().IsClearPrecedingTutorialBeforeJourney()) {
        // Before the story's tutorials are done only the first story chapter opens.
        int first = 0;
        for (const auto& [id, row] : Tables().chapterDataDic) {
            if (row.chapter_type == 2) {
                first = id;
                break;
            }
        }
        // If the first chapter of type 2 has id 101, a stage in 101 opens and one in 102 gives the
        // toast. Without such a chapter, first stays 0.
        allowed = chapter == first;
    }
    if (!allowed) {
        UIManager::Instance().SetToastPopup(Text("route_type_msg_type2"));
        return;
    }
    IContentsMove::Get().MoveContents(eMoveContents::Journey, Utils::ToParameter(chapter));
    // Follows the move, because it points out the wanted stage within the chapter that is being
    // opened.
    IContentsMove::Get().GuideMissionWait(eMoveContents::Journey, detail.type_id, 1);
}
